#pragma once
// The ten pull's start screen (306): it leads to the ten pull (307), which brings eleven youkai.

#include "RareSummonStartLayer.h"

class RareTenSummonLayer : public RareSummonStartLayer {
public:
    static constexpr int kScreen = 306;
    static constexpr Kind kKind{8, 9, 10, 11, 26, 307, true};

    static RareTenSummonLayer* create(MainScene* scene);

protected:
    RareTenSummonLayer() : RareSummonStartLayer(kKind) {}
    ~RareTenSummonLayer() override = default;
    RareSummonConfirmDialog* createConfirm() override;
};
