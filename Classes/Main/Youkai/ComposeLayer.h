#pragma once
// The compose frame: the base picker, then the confirmation for the chosen base, then the picker again.
// Changing the base keeps the chosen materials, which the new picker shows as taken; cancelling the
// confirmation drops them.

#include "CCArray.h"
#include "YoukaiFrameLayer.h"

class ComposeLayer : public YoukaiFrameLayer {
public:
    static constexpr const char* kTutorialText = "first_gocon";
    static constexpr int kTutorialStep = 5;

    CREATE_FUNC(ComposeLayer)
    virtual void responseCallback(CCObject*) {}
    virtual CCArray* getTmpSozai() const { return m_tmpSozai; }
    virtual void setTmpSozai(CCArray* list) { m_tmpSozai = list; }

protected:
    ComposeLayer() = default;
    ~ComposeLayer() override = default;
    bool firstVisit() override;
    int tutorialStep() const override { return kTutorialStep; }
    const char* tutorialText() const override { return kTutorialText; }
    PopupLayer* createFirstLayer() override;
    PopupLayer* createConfirmLayer(PopupLayer* picker) override;
    PopupLayer* createPickerAfter(PopupLayer* confirmation) override;

private:
    CCRefPtr<CCArray> m_tmpSozai;
};
