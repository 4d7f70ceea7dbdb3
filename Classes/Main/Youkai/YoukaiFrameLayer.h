#pragma once
// What the compose and evolution frames share: an invisible popup that shows, one at a time, a picker
// of the base youkai and the confirmation for the youkai chosen there, going back to the picker when
// the confirmation closes, until the picker is cancelled. The first visit shows its tutorial text once
// and reports its tutorial step to the server.
//
// Children by tag: 4 the picker or the confirmation (chained).

#include <string>

#include "PopupLayer.h"

class YoukaiFrameLayer : public PopupLayer {
public:
    // 0 while the picker is shown, 1 while the confirmation is.
    int getStep() const { return m_step; }

    void animeIn() override;
    void endAnimeIn(CCNode*) override {}
    void endAnimeOut(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override {}

protected:
    YoukaiFrameLayer() = default;
    ~YoukaiFrameLayer() override = default;
    // The first visit: whether it was shown already (and marks it), its step and text.
    virtual bool firstVisit() = 0;
    virtual int tutorialStep() const = 0;
    virtual const char* tutorialText() const = 0;
    virtual PopupLayer* createFirstLayer() = 0;
    // The confirmation for the youkai the picker chose.
    virtual PopupLayer* createConfirmLayer(PopupLayer* picker) = 0;
    // The next picker after the confirmation closed with the result.
    virtual PopupLayer* createPickerAfter(PopupLayer* confirmation) = 0;

private:
    void show(PopupLayer* popup, int step);

    int m_step = 0;
};
