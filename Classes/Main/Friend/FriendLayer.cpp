/*
 * Drives the hub by switching one flash animation between its arriving, waiting and leaving
 * scenes. animeIn starts the first scene and its end callback leads to endAnimeIn, which shows the
 * waiting scene, where showScene builds the touch buttons. A tap comes back through onButton,
 * which turns the button's tag into a screen number and hands it to the main scene. The button
 * array is emptied and refilled on scene changes, so pointers to its buttons must not be kept
 * across showScene.
 */
#include "FriendLayer.h"

#include <cstdio>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CTwTool.h"
#include "ConfigInfos.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "FriendLayer";
constexpr float kPressScale = 1.05f;
constexpr int kButtonPriority = -128;
}  // namespace

FriendLayer* FriendLayer::create(MainScene* scene) {
    auto* layer = new FriendLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The array is created before the player is added, so showScene's check for a player also covers
// the array it walks.
bool FriendLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    m_buttons = CCArray::create();
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* FriendLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// For i = 1 the result is "png/friend/f_btn_m01.png".
std::string FriendLayer::buttonPicture(int i) {
    char name[64];
    std::snprintf(name, sizeof name, kButtonFormat, kButtonFolder, i);
    return name;
}

// The three conditions must hold together; without configs the answer is false.
bool FriendLayer::invitationsShown() {
    GameManager* game = GameManager::sharedGameManager();
    ConfigInfos* configs = game->getConfigs();
    return game->getAppType() != GameManager::AppTypes::ServerOlder && CTwTool::Instance()->GetButtonSwitch() == 1 &&
           configs && configs->isSerialCodeDisplayed();
}

void FriendLayer::animeIn() {
    setAllTouchEnabled(m_buttons, false, false);
    // The callback is registered before the scene starts, and it serves for one ending, so a new
    // animeIn has to set it again.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(FriendLayer::endAnimeIn));
    showScene(kSceneIn);
}

void FriendLayer::endAnimeIn(CCNode*) {
    showScene(kSceneWait);
    // Enabling comes after showScene, because that call has just replaced the buttons in the
    // array.
    setAllTouchEnabled(m_buttons, true, false);
}

void FriendLayer::animeOut() {
    setAllTouchEnabled(m_buttons, false, false);
    showScene(kSceneOut);
}

void FriendLayer::endAnimeOut(CCNode*) {}

void FriendLayer::showScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    for (CCObject* o : *m_buttons)
        if (auto* button = dynamic_cast<CCNode*>(o)) button->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    FlashManager* flash = FlashManager::sharedFlashManager();
    const bool invitations = invitationsShown();
    if (scene != kSceneWait) {
        // Button i sits on symbol i + 1, so the fourth button's symbol is 5. It is taken out here
        // too, or the invitations picture would show while the screen moves in or out.
        if (!invitations) flash->removeFlashObject(player, kButtons + 1);
        return;
    }
    NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation();
    for (int i = 1; i <= kButtons; ++i) {
        if (i == kButtons && !invitations) {
            flash->removeFlashObject(player, i + 1);
            continue;
        }
        // The tag carries the button's number: i = 1 to 4 becomes 101 to 104, which onButton
        // reverses.
        TouchSprite* button =
            flash->addTouchSpriteToFlashSprite(player, i + 1, buttonPicture(i), this,
                                               callfuncND_selector(FriendLayer::onButton), kFirstTag + i - 1,
                                               kButtonPriority, kPressScale);
        if (!button) continue;
        m_buttons->addObject(button);
        const int badge = !news ? 0 : i == 1 ? news->getnew_friend() : i == 2 ? news->getpending_friend() : 0;
        if (badge != 0) {
            const CCSize size = button->getContentSize();
            // Measured from the button's own corner: a button of 200 by 80 gets its badge at (200,
            // 25).
            setNumberIconOnTouchSprite(button, CCPoint(100 + size.width / 2, size.height / 2 - 15), badge);
        }
    }
}

void FriendLayer::onButton(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node) return;
    const int i = node->getTag() - kFirstTag;
    // Keeps the index inside kScreens. Tag 103, for example, gives i = 2 and opens screen 404.
    if (i < 0 || i >= kButtons) return;
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kScreens[i]);
}
