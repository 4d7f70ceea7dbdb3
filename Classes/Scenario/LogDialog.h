#pragma once
// The message log of a story: the texts shown so far, newest at the bottom, over the story; its close
// button and the back key close it. The owner (the player) hears it closed through its close check.

#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;

class LogDialog : public PopupLayer {
public:
    static constexpr const char* kAnimation = "y_adv_pop_window";
    enum Scenes : int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2 };
    enum Symbols : int { kSymbolWindow = 0, kSymbolText = 1, kSymbolClose = 2 };
    enum Tags : int { kTagText = 20, kTagClose = 21 };
    static constexpr const char* kClosePicture = "png/adv/btn_close.png";
    // The text's box inside the window: the window's less this margin on each side.
    static constexpr float kTextMargin = 20;
    // The newest texts that fit the window are shown.
    static constexpr int kShownLines = 12;
    static constexpr int kCharactersPerLine = 18;

    // Null when the animation cannot be loaded.
    static LogDialog* create();

    void setLogText(const std::string& text) { m_text = text; }
    // The part of the log the window shows: whole entries from the newest back, as many as fit.
    static std::string shownText(const std::string& log);

    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void onClose(CCNode* node, void* state);
    CCFlashPlayer* getPlayer() const { return m_player; }

protected:
    LogDialog() = default;
    ~LogDialog() override = default;
    bool init() override;

private:
    void inEnded(CCNode* node);
    void outEnded(CCNode* node);

    CCFlashPlayer* m_player = nullptr;  // child
    std::string m_text;
    bool m_closing = false;
};
