#pragma once
// What the cat collected (screen 122): per material its icon, the count and the gain. The drops join the
// player's materials once, when the screen takes the reply out of the visit's record.

#include "CCObject.h"
#include "PickupMaterials.h"
#include "ResidenceLargeCatLayer.h"

class ResidencePickupLayer : public ResidenceLargeCatLayer {
public:
    static constexpr int kScreen = 122;
    static constexpr int kScene = 0;
    static constexpr const char* kText = "收取了。";
    // Objects of a row: the icon, the count, the gain.
    enum RowObjects : int { kRowIcon = 0, kRowCount = 1, kRowGain = 2 };
    static constexpr int kCountFont = 4;

    static ResidencePickupLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    PickupMaterials* getPickup() const { return m_pickup.get(); }

protected:
    ResidencePickupLayer() = default;
    ~ResidencePickupLayer() override = default;
    int scene() const override { return kScene; }
    std::string text() const override { return kText; }
    void fill(CCFlashPlayer* player) override;

private:
    CCRefPtr<PickupMaterials> m_pickup;
};
