#pragma once
// The material summon itself (screen 303): the five amounts the material summon remembered go to the
// server, and the youkai it brings is shown as a single gem pull's is. Afterwards the player goes back to
// the material summon while every material still reaches 30 and the box has room, else to the top.

#include "RareOneSummonEffectLayer.h"

class NormalSummonEffectLayer : public RareOneSummonEffectLayer {
public:
    static constexpr int kScreen = 303;

    static NormalSummonEffectLayer* create(MainScene* scene);
    int nextScreen() const override;

protected:
    NormalSummonEffectLayer() = default;
    ~NormalSummonEffectLayer() override = default;
    void sendRequest() override;
    bool takeReply(ServerObject* reply) override;
};
