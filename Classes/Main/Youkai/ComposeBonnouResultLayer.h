#pragma once
// The bonnou the compose added: before and after, with the life, attack and defence bonus they bring,
// over the "out_bon-no" effect (its second scene when the bonnou reached the top).

#include <string>

#include "ComposeResultPopup.h"

class ComposeBonnouResultLayer : public ComposeResultPopup {
public:
    static constexpr int kSceneIn = 6, kSceneWait = 7, kSceneOut = 8;
    // Waiting-scene symbols: OK, then before and after of bonnou, life, attack and defence, the effect.
    static constexpr int kSymbolOk = 0, kSymbolFirstValue = 1, kSymbolEffect = 9;

    static ComposeBonnouResultLayer* create();

#define LV_BONNOU_RESULT_FIELD(Type, Name)                         \
    virtual Type get##Name() const { return m_##Name; }           \
    virtual void set##Name(Type value) { m_##Name = value; }
#define LV_BONNOU_RESULT_FIELDS(X)                                                                  \
    X(int, PreBonnou) X(int, ResBonnou) X(int, PreLife) X(int, ResLife) X(int, PreAttack)          \
    X(int, ResAttack) X(int, PreDefense) X(int, ResDefense) X(bool, BonnouLevelup) X(bool, BonnouMax) \
    X(bool, GreatBonnou)
    LV_BONNOU_RESULT_FIELDS(LV_BONNOU_RESULT_FIELD)

protected:
    ComposeBonnouResultLayer() = default;
    ~ComposeBonnouResultLayer() override = default;
    void fill(CCFlashPlayer* player) override;
    Scenes scenes() const override;
    const char* logName() const override { return "ComposeBonnouResultLayer"; }

private:
#define LV_BONNOU_RESULT_MEMBER(Type, Name) Type m_##Name{};
    LV_BONNOU_RESULT_FIELDS(LV_BONNOU_RESULT_MEMBER)
};
