#pragma once
// The plain youkai list of the youkai menu: browse, sort, open and close groups, and open the detail
// popup of any youkai with a tap; it chooses nothing. Its offset and partition flags are its own.

#include "CharacterSelectLayer.h"

class YoukaiListLayer : public CharacterSelectLayer {
public:
    CREATE_FUNC(YoukaiListLayer)
    bool init() override;

    void endAnimeOut(CCNode* node) override;
    void onButtonCallBack(CCNode* node, void* data) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

protected:
    YoukaiListLayer() = default;
    ~YoukaiListLayer() override = default;
};
