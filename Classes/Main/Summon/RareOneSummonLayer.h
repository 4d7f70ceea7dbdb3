#pragma once
// The single gem pull's start screen (304): it leads to the single pull (305).

#include "RareSummonStartLayer.h"

class RareOneSummonLayer : public RareSummonStartLayer {
public:
    static constexpr int kScreen = 304;
    static constexpr Kind kKind{4, 5, 6, 7, 14, 305, false};

    static RareOneSummonLayer* create(MainScene* scene);

protected:
    RareOneSummonLayer() : RareSummonStartLayer(kKind) {}
    ~RareOneSummonLayer() override = default;
    RareSummonConfirmDialog* createConfirm() override;
};
