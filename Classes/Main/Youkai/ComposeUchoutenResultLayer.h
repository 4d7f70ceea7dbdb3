#pragma once
// The skill extensions (uchouten) the compose opened: the icon of each one between the counts before
// and after, over the "out_U-top" effect.

#include <string>

#include "ComposeResultPopup.h"

class ComposeUchoutenResultLayer : public ComposeResultPopup {
public:
    static constexpr int kSceneIn = 12, kSceneWait = 13, kSceneOut = 14;
    // Waiting-scene symbols: OK, five icon places, the effect.
    static constexpr int kSymbolOk = 0, kSymbolFirstIcon = 1, kIcons = 5, kSymbolEffect = 6;

    static ComposeUchoutenResultLayer* create();

    virtual int getPreUchoutenNum() const { return m_pre; }
    virtual void setPreUchoutenNum(int value) { m_pre = value; }
    virtual int getResUchoutenNum() const { return m_res; }
    virtual void setResUchoutenNum(int value) { m_res = value; }
    virtual const std::string& getCardNo() const { return m_cardNo; }
    virtual void setCardNo(const std::string& value) { m_cardNo = value; }

protected:
    ComposeUchoutenResultLayer() = default;
    ~ComposeUchoutenResultLayer() override = default;
    void fill(CCFlashPlayer* player) override;
    Scenes scenes() const override;
    const char* logName() const override { return "ComposeUchoutenResultLayer"; }

private:
    int m_pre = 0;
    int m_res = 0;
    std::string m_cardNo;
};
