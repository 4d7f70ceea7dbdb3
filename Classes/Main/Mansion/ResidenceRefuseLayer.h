#pragma once
// A pick-up refused because the player's store is full (screen 123): the cat says so.

#include "ResidenceLargeCatLayer.h"

class ResidenceRefuseLayer : public ResidenceLargeCatLayer {
public:
    static constexpr int kScreen = 123;
    static constexpr int kScene = 2;
    static constexpr const char* kText = "所持數量已超過上限。";
    static constexpr const char* kBodyPicture = "ya_bakeneko_bodyL_h.png";
    static constexpr int kVoice = 11;

    static ResidenceRefuseLayer* create(MainScene* scene);

protected:
    ResidenceRefuseLayer() = default;
    ~ResidenceRefuseLayer() override = default;
    int scene() const override { return kScene; }
    std::string text() const override { return kText; }
    void fill(CCFlashPlayer* player) override;
};
