#pragma once
// The evolution frame: the evolution picker, then the confirmation for the chosen youkai, then the
// picker again (anew, since an evolution changes the list).

#include "YoukaiFrameLayer.h"

class EvolveLayer : public YoukaiFrameLayer {
public:
    static constexpr const char* kTutorialText = "first_syouka";
    static constexpr int kTutorialStep = 6;

    CREATE_FUNC(EvolveLayer)

protected:
    EvolveLayer() = default;
    ~EvolveLayer() override = default;
    bool firstVisit() override;
    int tutorialStep() const override { return kTutorialStep; }
    const char* tutorialText() const override { return kTutorialText; }
    PopupLayer* createFirstLayer() override;
    PopupLayer* createConfirmLayer(PopupLayer* picker) override;
    PopupLayer* createPickerAfter(PopupLayer*) override { return createFirstLayer(); }
};
