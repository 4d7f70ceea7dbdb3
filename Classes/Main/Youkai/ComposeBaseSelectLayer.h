#pragma once
// The compose base picker: the owned-youkai list in its compose scenes, where a tap chooses the youkai
// at once (selected 1, its card in passStr1) and return closes with selected 0.

#include "CharacterSelectLayer.h"

class ComposeBaseSelectLayer : public CharacterSelectLayer {
public:
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;

    CREATE_FUNC(ComposeBaseSelectLayer)

    void onClickKeyBackCallBack() override;
    void onButtonCallBack(CCNode* node, void* data) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

protected:
    ComposeBaseSelectLayer();
    ~ComposeBaseSelectLayer() override = default;
    void procCancelClose();
};
