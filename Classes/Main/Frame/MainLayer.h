#pragma once
// The base of every full screen the main scene shows: it ties the screen to its scene (footer, back key,
// touch) and offers the static helpers screens and the UI kit use to put buttons and pictures into the
// symbols of their animations.

#include <string>

#include "CCLayer.h"
#include "CCObject.h"
#include "CCSprite.h"
#include "CCSelectors.h"

class CCArray;
class CCFlashPlayer;
class CCFlashSprite;
class MainScene;
class MyPartyDetail;
class TouchSprite;

class MainLayer : public CCLayer {
public:
    // An offset below the screen's own touch priority.
    using TouchPriorityTypes = int;
    // The mark of a face tile: the leader mark shown, removed, or the tile's own part left as drawn.
    using CharacterTypes = int;
    static constexpr CharacterTypes kCharacterLeader = 1;
    static constexpr CharacterTypes kCharacterNoLeaderMark = 2;
    // The tile number that shows a face alone: no level, the lower parts kept.
    static constexpr int kFaceSetOnly = 901;
    static constexpr int kFaceSetQuestParty = 205;

    [[nodiscard]] virtual bool init(MainScene* scene);
    MainScene* getMainScene() const { return m_mainScene; }
    bool isAllTouchEnabled() const { return m_touchEnabled; }

    virtual void endAnimeIn(CCNode* node) = 0;
    virtual void endAnimeOut(CCNode* node) = 0;
    // The footer (dimmed when disabling with dim), the back key, and the touch sprites of the array up
    // to its first null entry follow enabled.
    virtual void setAllTouchEnabled(CCArray* touchSprites, bool enabled, bool dim);
    // The screen's own touch priority minus the type: larger types are asked first.
    virtual int getPartsTouchPriority(TouchPriorityTypes type);
    virtual void animeIn() = 0;
    virtual void animeOut() = 0;
    virtual void onClickKeyBackCallBack() = 0;
    // Whether the date-changed dialog may interrupt the screen now.
    virtual bool canDateChanged() { return false; }

    void keyBackClicked() override { onClickKeyBackCallBack(); }

    // Replaces the background by the picture of the screen number, behind everything (z -1).
    void changeBackground(int number);
    CCSprite* getBackground() const { return m_background.get(); }

    // Symbol i of a player is its object at index i. Each does nothing for a missing player or symbol.
    static void setFlashSpriteSizeToPlayer(CCFlashPlayer* player, int index);
    static void removeFlashSprite(CCFlashPlayer* player, int index);
    // The other player at the centre of symbol i.
    static void setFlashPlayerOnFlashPlayer(CCFlashPlayer* player, int index, CCFlashPlayer* other);
    // Symbol i moved (not cleaned up) under the node.
    static void addFlashSpriteToOtherNode(CCFlashPlayer* player, int index, CCNode* node, int zOrder, int tag);
    static void changeDisplayFrameOfFlashSprite(CCFlashPlayer* player, int index, const std::string& file);
    static void setAttributeIcon(CCFlashPlayer* player, int index, int attribute);
    // Symbol i shows the attribute's plate.
    static void setAttributeBack(CCFlashPlayer* player, int index, int attribute);
    // A number badge on the button: the shared parts' badge scene placed at the point (in the button's
    // space), the number over its symbol 1 in bitmap font 1, centred.
    static void setNumberIconOnTouchSprite(TouchSprite* sprite, const CCPoint& point, int number);
    // The face tile of a party member for the screen number; null without the member, its youkai or the
    // parts animation.
    static CCFlashPlayer* createFaceSet(int number, MyPartyDetail* member, CharacterTypes mark);

    // The sprite shows the whole picture of the file; nothing for a null sprite or a missing file.
    static void setButtonForDisplay(CCFlashSprite* sprite, const std::string& file);
    // A touch button of the picture (press scale 1.05) over the Flash sprite's place in the animation,
    // with the tag and touch priority; returned without a parent. Null when the picture or the sprite is
    // missing.
    static TouchSprite* createButtonForTouch(CCFlashSprite* sprite, const std::string& file, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority);

protected:
    MainLayer() = default;
    ~MainLayer() override = default;

private:
    // The scene owns the screen, so the link is plain.
    MainScene* m_mainScene = nullptr;
    bool m_touchEnabled = true;
    // Held as well as being a child, so the link stays valid even if the picture leaves the screen.
    CCRefPtr<CCSprite> m_background;
};
