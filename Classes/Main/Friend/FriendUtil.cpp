/*
 * Builds one row of a friend list from a player: the texts go straight into the row's animation,
 * then the leader's face is built from a second animation and placed in the row. Only a missing
 * player or row animation gives null; if the face cannot be made, the row is returned without it.
 */
#include "FriendUtil.h"

#include <string>

#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "FriendUtil";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kFaceLevelTag = 6, kFaceBonusTag = 7;
constexpr float kPressScale = 1.05f;
constexpr int kCentre = 1;
}  // namespace

CCFlashPlayer* FriendUtil::createFriendList(int, FriendInfo* player, bool exchangeAnimation) {
    if (!player) return nullptr;
    CCFlashPlayer* row = CCFlashPlayer::create(kPanelAnimation);
    if (!row) {
        CCLogError(kTag, "animation '%s' could not be loaded", kPanelAnimation);
        return nullptr;
    }
    row->setSceneForIndex(kRowScene);
    // Gives the row the size of its size symbol, so that code placing rows can read it from the
    // content size.
    if (CCNode* size = row->getObjectFromIndex(kSymbolSize)) row->setContentSize(size->boundingBox().size);
    FontManager* fonts = FontManager::sharedFontManager();
    FlashManager* flash = FlashManager::sharedFlashManager();
    fonts->setTTFontToFlash(row, kSymbolName, player->getName(), FontManager::kTTFFontSystem, kNameFontSize, kWhite, 0,
                            0, 0);
    fonts->setBMFontToFlash(row, kSymbolLevel, std::to_string(player->getLevel()), FontManager::kBMFontFriendRank,
                            kCentre, 0);
    fonts->addBMFontToFlash(row, kSymbolLastLogin, player->getLastLoginString(), FontManager::kBMFont20, 0, 0);
    flash->removeFlashObject(row, kSymbolDropped);

    CCFlashPlayer* parts = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    CCArray* labels = CCArray::create();
    CCFlashPlayer* face =
        parts ? flash->createFaceSet2(parts, player->getLeader(), kFaceLevelTag, kFaceBonusTag, true, labels, false)
              : nullptr;
    if (!face) return row;
    // Works on the labels array that was passed to createFaceSet2, so it has to follow that call.
    if (exchangeAnimation) flash->setExchangeAnimation(labels);
    TouchSprite* wrapped = TouchSprite::create(face, nullptr, nullptr, 0, kPressScale);
    if (!wrapped) return row;
    // The face is for display only here and must not take touches meant for the row.
    wrapped->setTouchDisable();
    if (CCNode* place = row->getObjectFromIndex(kSymbolFace)) {
        const CCSize s = place->getContentSize();
        // Centres the face in its place: a place of 100 by 80 puts it at 50, 40.
        wrapped->setPosition(CCPoint(s.width / 2, s.height / 2));
        place->addChild(wrapped);
    }
    return row;
}
