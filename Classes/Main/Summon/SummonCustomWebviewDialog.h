#pragma once
// The summon contents: a dialog that is to fetch the contents of the running summons from the server
// for a page and a text and show them in the web view. So far only what its openers call: it is shown
// through the main scene's dialog slot and asked for a page; with no contents page to show yet it gives
// the slot back on the next frame, so the opener goes on.

#include <string>

#include "CCLayer.h"

class MainScene;

class SummonCustomWebviewDialog : public CCLayer {
public:
    // Page 0 from the summon top, 1 from the gem summons' start screens.
    enum Pages : int { kPageTop = 0, kPageGemStart = 1 };

    static SummonCustomWebviewDialog* create(MainScene* scene);
    [[nodiscard]] virtual bool init(MainScene* scene);
    virtual void requestContent(int page, const std::string& text);

protected:
    SummonCustomWebviewDialog() = default;
    ~SummonCustomWebviewDialog() override = default;

private:
    void closeNow(float dt);
    // The scene owns the dialog slot this dialog sits in.
    MainScene* m_scene = nullptr;
};
