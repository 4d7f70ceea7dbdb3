#pragma once
// The page of a youkai just obtained (a summon, a reward, a battle's drop): the detail page's information
// in a layout of its own over the dimmed screen — the body picture in the middle, the face icon, name,
// attribute and experience gauge above it, the skill and the leader skill below — without buttons; any
// touch closes it and tells the owner through its close check.

#include "CharacterDetailEntityLayer.h"

class NewCharacterDetailLayer : public CharacterDetailEntityLayer {
public:
    enum NewTags : int {
        kTagPicture = 2,
        kTagIcon = 400,
        kTagName = 401,
        kTagAttribute = 402,
        kTagGaugeFrame = 403,
        kTagSkill = 404,
        kTagLeaderSkill = 405,
    };

    CREATE_FUNC(NewCharacterDetailLayer)
    bool init() override;

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    bool isOpen() const { return m_open; }

protected:
    NewCharacterDetailLayer() = default;
    ~NewCharacterDetailLayer() override = default;

private:
    void addText(const std::string& text, float size, const CCPoint& at, const CCSize& box, int tag);
    bool m_open = false;
};
