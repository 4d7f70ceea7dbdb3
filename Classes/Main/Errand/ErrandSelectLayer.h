#pragma once
// The youkai picker of the errand preparation: the owned-youkai list on the errand scenes of the list
// animation, where party leaders cannot be taken and youkai already away are covered. A tap on a youkai
// hands its card number back (PassStr1, Selected 1); return cancels (Selected −1). It remembers its own
// scroll place, which resetting the other lists leaves alone.

#include "CharacterSelectLayer.h"

class ErrandSelectLayer : public CharacterSelectLayer {
public:
    static constexpr int kSceneIn = 18, kSceneWait = 19, kSceneOut = 20;

    CREATE_FUNC(ErrandSelectLayer)

    void endAnimeOut(CCNode* node) override;
    void animeOut() override;
    void onButtonCallBack(CCNode* node, void* data) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

protected:
    ErrandSelectLayer();
    ~ErrandSelectLayer() override = default;
};
