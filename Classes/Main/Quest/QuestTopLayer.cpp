/*
 * Shows one map of normal quests with its areas, a walking cat, an effect badge and arrows to the
 * neighbouring maps. init chooses the map from the stored selection or the player's newest quest.
 * Each scene change goes through changeSceneIndex, which clears the arrows and builds the
 * interactive parts only for the wait scene. From then on the area strip drives the screen: a new
 * index moves the cat and refreshes the percentage and the badge. Changing maps plays the out
 * scene on the old map and comes back in on the new one, with m_reentering linking the two halves.
 */
#include "QuestTopLayer.h"

#include "AreaScrollLayer.h"

#include <cstdio>

#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMenuItemFlashSprite.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "NormalQuestDetailInfo.h"
#include "NormalQuestInfo.h"
#include "PopupLayer.h"
#include "QuestUtil.h"
#include "SettingData.h"
#include "SpecialPeriodInfos.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "QuestTopLayer";
constexpr float kPressScale = 1.05f;
constexpr int kNumberFont = 1, kMapNameFont = 8;
constexpr int kBondScreen = 206, kSpecialScreen = 207, kListScreen = 202;
const QuestFirstVisit kFirstVisit{&SettingData::getShownDaiArea, &SettingData::setShownDaiArea, 0, "first_dai_area"};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
std::string mapPicture(int image) { return "png/quest/topmap/" + std::to_string(image) + "_base.png"; }
// Image 12 in state 3 gives "png/quest/top/12_btn_3.png". The state comes from buttonState.
std::string areaPicture(int image, int state) {
    return "png/quest/top/" + std::to_string(image) + "_btn_" + std::to_string(state) + ".png";
}
std::string markerPicture(int status) {
    // The number is padded to two digits, so status 2 gives quest_parts02.png. Even the longest
    // int needs only 37 characters with the ending null, which fits the 40 here.
    char name[40];
    std::snprintf(name, sizeof name, "png/quest/quest_parts%02d.png", status);
    return name;
}

}  // namespace

QuestTopLayer* QuestTopLayer::create(MainScene* scene) {
    auto* layer = new QuestTopLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool QuestTopLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    GameManager* gm = hub();
    m_quests = gm->getNormalQuests();
    m_records = gm->getMyQuestData();
    m_arrows = CCArray::create();
    if (!m_quests) {
        CCLogError(kTag, "no normal quest table");
        return false;
    }
    const std::string storedMap = gm->getSelectedNormalQuestMapId();
    // A stored map wins, and the stored area is then left as it is. With none stored, the player's
    // newest quest decides both map and area.
    if (!storedMap.empty()) {
        m_map = m_quests->getNormalQuestMapInfoById(storedMap);
    } else if (m_records) {
        const std::string newest = m_records->getCurrentNormalDetailId();
        m_map = m_quests->getNormalQuestMapInfoByDetailId(newest);
        if (NormalQuestInfo* area = m_map ? m_map->getNormalQuestInfoByDetailId(newest) : nullptr)
            gm->setSelectedNormalQuestId(area->getid());
    }
    // An id the tables no longer hold starts again on the first map.
    if (!m_map) {
        m_map = m_quests->getNormalQuestMapInfoByIndex(0);
        // The area selection belongs to the map that was not found, so it is cleared, and
        // selectedAreaIndex then starts at area 0.
        gm->setSelectedNormalQuestId("");
    }
    if (!m_map) {
        CCLogError(kTag, "the normal quest table has no map");
        return false;
    }
    m_mapIndex = m_quests->getIndexById(m_map->getid());
    // The map actually chosen is written back, so a stored id that was unknown is replaced and the
    // next visit starts from a valid one.
    gm->setSelectedNormalQuestMapId(m_map->getid());

    kFirstVisit.showOnce(scene, this);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* QuestTopLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
AreaScrollLayer* QuestTopLayer::getStrip() { return dynamic_cast<AreaScrollLayer*>(getChildByTag(kTagStrip)); }
CCFlashPlayer* QuestTopLayer::getBadge() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBadge)); }
CCFlashSprite* QuestTopLayer::getMapSprite() {
    CCFlashPlayer* player = getPlayer();
    return player ? dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(kSymbolMap)) : nullptr;
}
// The cat is a child of the map symbol's sprite, not of this layer, so it is looked up there. The
// result is null outside the time when both exist, and callers must check.
CCNode* QuestTopLayer::getCat() {
    CCFlashSprite* map = getMapSprite();
    return map ? map->getChildByTag(kTagCat) : nullptr;
}

bool QuestTopLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return scene && !scene->getDialog();
}

// A locked area keeps its locked picture even when a campaign is running. Otherwise a campaign
// replaces the status with picture state 3.
int QuestTopLayer::buttonState(int status, bool campaign) {
    if (status == NormalQuestDetailInfo::kStatusLocked) return status;
    return campaign ? 3 : status;
}

// Counts from 1 and counts only menu items: for the objects sprite, button, sprite, button, the
// last one is at position 2. 0 means not found. onPushBtnCallBack compares the result with fixed
// positions, so adding or reordering buttons in the animation changes what they do.
int QuestTopLayer::buttonPosition(CCFlashPlayer* player, CCObject* button) {
    if (!player || !button) return 0;
    int position = 0;
    for (unsigned int i = 0; i < player->getObjectCount(); ++i) {
        CCNode* object = player->getObjectFromIndex(i);
        if (!dynamic_cast<CCMenuItemFlashSprite*>(object)) continue;
        ++position;
        if (object == button) return position;
    }
    return 0;
}

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestTopLayer::animeIn() {
    setAllTouchEnabled(m_arrows, false, false);
    if (CCFlashPlayer* player = getPlayer()) player->setEndCallbackOnce(this, callfuncN_selector(QuestTopLayer::endAnimeIn));
    changeSceneIndex(kSceneIn);
}

void QuestTopLayer::endAnimeIn(CCNode*) {
    changeSceneIndex(kSceneWait);
    if (CCFlashPlayer* player = getPlayer())
        player->setButtonPushCallback(this, callfuncO_selector(QuestTopLayer::onPushBtnCallBack));
    setAllTouchEnabled(m_arrows, true, false);
}

void QuestTopLayer::animeOut() {
    setAllTouchEnabled(m_arrows, false, false);
    if (CCFlashPlayer* player = getPlayer()) {
        player->setButtonPushCallback(nullptr, nullptr);
        player->setEndCallbackOnce(this, callfuncN_selector(QuestTopLayer::endAnimeOut));
    }
    changeSceneIndex(kSceneOut);
}

void QuestTopLayer::endAnimeOut(CCNode*) {
    // The out scene ends here both when the screen is left and when the map changes. Only
    // onClickArrowButton sets the flag, and only then does the screen come in again.
    if (!m_reentering) return;
    m_reentering = false;
    animeIn();
}

void QuestTopLayer::changeSceneIndex(QuestAnimeTypes type) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The arrow sprites belong to the scene being replaced. They are taken off their parent before
    // the array is emptied, while the array can still reach them.
    for (unsigned int i = 0; i < m_arrows->count(); ++i)
        if (auto* arrow = dynamic_cast<CCNode*>(m_arrows->objectAtIndex(i))) arrow->removeFromParentAndCleanup(true);
    m_arrows->removeAllObjects();
    player->setSceneForIndex(static_cast<unsigned int>(type));
    // The picture is set again after every scene change and is taken from m_map, so m_map must
    // still be the old map while the out scene starts.
    flash()->changeDisplayFrameOfFlashSprite(player, kSymbolMap, mapPicture(m_map->getimage_id()));
    const bool first = m_mapIndex == 0;
    const bool last = !m_quests->getNormalQuestMapInfoByIndex(m_mapIndex + 1);
    // The way right opens only when this map is cleared and another follows. On the first of three
    // maps, uncleared, both arrows are missing; once it is cleared, the right one appears.
    const bool rightOpen = !last && m_map->getNormalQuestMapStatus(m_records) == NormalQuestDetailInfo::kStatusCleared;
    if (first) flash()->removeFlashObject(player, kSymbolLeft);
    if (!rightOpen) flash()->removeFlashObject(player, kSymbolRight);
    if (type != kSceneWait) {
        // The moved symbol, the badge and the strip are children of this layer, not of the player,
        // so a scene change does not take them along. They are removed by hand for the in and out
        // scenes.
        for (int tag : {kTagMoved, kTagBadge, kTagStrip})
            if (getChildByTag(tag)) removeChildByTag(tag, true);
        return;
    }
    createWaitScene();
    const int priority = getTouchPriority() - 1;
    if (!first)
        if (TouchSprite* left = flash()->addTouchSpriteToFlashSprite(
                player, kSymbolLeft, kLeftPicture, this, callfuncND_selector(QuestTopLayer::onLeftButtonCallBack), kTagLeft,
                priority, kPressScale))
            m_arrows->addObject(left);
    if (rightOpen)
        if (TouchSprite* right = flash()->addTouchSpriteToFlashSprite(
                player, kSymbolRight, kRightPicture, this, callfuncND_selector(QuestTopLayer::onRightButtonCallBack),
                kTagRight, priority, kPressScale))
            m_arrows->addObject(right);
}

int QuestTopLayer::selectedAreaIndex() const {
    const std::string id = hub()->getSelectedNormalQuestId();
    if (id.empty()) return 0;
    const int index = m_map->getIndexById(id);
    // An id that is not on this map falls back to the first area, so the result can be used as an
    // index without a sign check.
    return index < 0 ? 0 : index;
}

// Order matters here. The effects must be set before the badge is created with the first of them,
// and createAreaParts must run before the strip can be given its index. The cat, the strip and the
// percentage all start from the same area index.
void QuestTopLayer::createWaitScene() {
    CCFlashPlayer* player = getPlayer();
    FontManager* fonts = FontManager::sharedFontManager();
    for (int symbol : kHiddenSymbols) flash()->setVisibleToNode(player, symbol, false);
    const int bonds = m_records ? m_records->getNotClearedBondQuestCount() : 0;
    if (bonds > 0) fonts->setBMFontToFlash(player, kSymbolBondCount, std::to_string(bonds), kNumberFont, 1, 0);
    else flash()->setVisibleToNode(player, kSymbolBondCount, false);
    SpecialPeriodInfos* periods = hub()->getSpecialPeriodInfos();
    if (!periods || !periods->isSpecialQuestInSpecialPeriod())
        for (int symbol : kSpecialPeriodSymbols) flash()->setVisibleToNode(player, symbol, false);

    if (!getChildByTag(kTagMoved)) flash()->addFlashSpriteToOtherNode(player, kSymbolMoved, this, kZMoved, kTagMoved);
    if (getChildByTag(kTagBadge)) removeChildByTag(kTagBadge, true);
    const int area = selectedAreaIndex();
    setQuestEffects(area);
    if (CCFlashPlayer* badge = QuestUtil::createBtnTap(player, kSymbolBadge, this,
                                                       callfuncN_selector(QuestTopLayer::endAnimeTap), m_effects[0])) {
        addChild(badge, kZBadge, kTagBadge);
        // A player plays (and ends) only on the stage: its first run starts there.
        playBadge(m_effects[0]);
    }
    fonts->setBMFontToFlash(player, kSymbolMapName, m_map->getname(), kMapNameFont, 1, 0);
    createAreaParts();
    if (CCFlashSprite* map = getMapSprite()) {
        if (CCFlashPlayer* cat = CCFlashPlayer::create(kCatAnimation)) {
            cat->setSceneForIndex(1);
            cat->setPosition(catPlace(area));
            map->addChild(cat, kZCat, kTagCat);
        } else {
            CCLogError(kTag, "animation '%s' could not be loaded", kCatAnimation);
        }
    }
    if (AreaScrollLayer* strip = getStrip()) strip->setButtonIndex(area);
    updatePercentage(area);
}

void QuestTopLayer::createAreaParts() {
    CCArray* buttons = CCArray::create();
    CCFlashSprite* map = getMapSprite();
    CCArray* areas = m_map->getmst_normal_quest();
    SpecialPeriodInfos* periods = hub()->getSpecialPeriodInfos();
    int selectable = 0;
    for (unsigned int i = 0; areas && i < areas->count(); ++i) {
        auto* area = dynamic_cast<NormalQuestInfo*>(areas->objectAtIndex(i));
        if (!area) continue;
        const int status = area->getNormalQuestStatus(m_records);
        bool campaign = false;
        if (status != NormalQuestDetailInfo::kStatusLocked) {
            // Each unlocked area overwrites the last, so this ends as the highest unlocked index:
            // unlocked, unlocked, locked gives 1. It becomes the strip's selectable limit, and
            // stays 0 if everything is locked.
            selectable = static_cast<int>(i);
            NormalQuestDetailInfo* first = area->getNormalQuestDetailInfoByIndex(0);
            // The campaign is looked up by the map id and quest number of the area's first detail.
            // No details, no period table or an empty result all mean no campaign.
            CCArray* rows = first && periods ? periods->getNormalExpPercentage(first->getmst_normal_quest_map_id(),
                                                                                  first->getmst_normal_quest_num())
                                             : nullptr;
            campaign = rows && rows->count() > 0;
        }
        // Button and marker tags both carry the area's position, so the third area uses
        // kTagFirstArea + 2 and kTagFirstMarker + 2. onAreaButtonCallBack turns the tag back into
        // an index.
        const int tag = kTagFirstArea + static_cast<int>(i);
        TouchSprite* button = TouchSprite::create(areaPicture(area->getimage_id(), buttonState(status, campaign)).c_str(), this,
                                                  callfuncND_selector(QuestTopLayer::onAreaButtonCallBack), tag, kPressScale);
        // If the picture cannot be loaded, a blank 100 by 100 touch area stands in. The area stays
        // selectable, and the buttons after it keep their places in the strip.
        if (!button) button = TouchSprite::create(CCSize(100, 100), this, callfuncND_selector(QuestTopLayer::onAreaButtonCallBack),
                                                 tag, kPressScale);
        button->setTag(tag);
        button->setTouchPriority(getTouchPriority() - 1);
        buttons->addObject(button);
        if (!map) continue;
        // A marker left under this tag is removed first, so that a rebuild does not stack a second
        // one on the same spot.
        if (map->getChildByTag(kTagFirstMarker + static_cast<int>(i))) map->removeChildByTag(kTagFirstMarker + static_cast<int>(i), true);
        if (CCSprite* marker = CCSprite::create(markerPicture(status).c_str())) {
            marker->setPosition(CCPoint(static_cast<float>(area->getx_coord()), static_cast<float>(area->gety_coord())));
            map->addChild(marker, kZMarker, kTagFirstMarker + static_cast<int>(i));
        }
    }
    if (getChildByTag(kTagStrip)) removeChildByTag(kTagStrip, true);
    AreaScrollLayer* strip = AreaScrollLayer::create(this, buttons);
    if (!strip) return;
    strip->setSelectableIndex(selectable);
    addChild(strip, kZStrip, kTagStrip);
    strip->addIndexChangedHandler(this, callfunc_selector(QuestTopLayer::onAreaChangeCallBack));
}

CCPoint QuestTopLayer::catPlace(int areaIndex) {
    NormalQuestInfo* area = m_map->getNormalQuestInfoByIndex(areaIndex);
    if (!area) return CCPoint(0, 0);
    // The cat uses the same coordinates as the area's marker, raised by kCatLift: an area at (120,
    // 300) puts it at (120, 300 + kCatLift).
    return CCPoint(static_cast<float>(area->getx_coord()), static_cast<float>(area->gety_coord()) + kCatLift);
}

void QuestTopLayer::updatePercentage(int areaIndex) {
    CCFlashPlayer* player = getPlayer();
    NormalQuestInfo* area = m_map->getNormalQuestInfoByIndex(areaIndex);
    if (!player || !area) return;
    // The text is created anew for each area, so the previous one has to go first or the two would
    // overlap.
    if (player->getChildByTag(kTagPercentage)) player->removeChildByTag(kTagPercentage, true);
    QuestUtil::createPercentageFont(player, kSymbolPercentage, area->getname(), area->getPercentageOfFoundEnemy(m_records),
                                    kTagPercentage);
}

void QuestTopLayer::setQuestEffects(int areaIndex) {
    // The list starts with scene 0 and is therefore never empty, which the m_effects[0] reads and
    // the modulo in endAnimeTap rely on. An area with effects 2 and 5 gives {0, 2, 5}.
    m_effects.assign(1, 0);
    if (NormalQuestInfo* area = m_map->getNormalQuestInfoByIndex(areaIndex)) {
        const std::vector<int> effects = area->getQuestCharmEffects();
        m_effects.insert(m_effects.end(), effects.begin(), effects.end());
    }
    m_effectCursor = 0;
}

void QuestTopLayer::endAnimeTap(CCNode*) {
    CCFlashPlayer* badge = getBadge();
    if (!badge) return;
    // Each finished run starts the next scene and wraps at the end: with three entries the cursor
    // goes 0, 1, 2, 0. This repeats until the badge is removed.
    m_effectCursor = (m_effectCursor + 1) % static_cast<int>(m_effects.size());
    playBadge(m_effects[static_cast<std::size_t>(m_effectCursor)]);
}

void QuestTopLayer::playBadge(int scene) {
    CCFlashPlayer* badge = getBadge();
    if (!badge) return;
    // Cleared first, so that the same scene runs (and ends) again.
    badge->removeScene();
    // The callback fires once, so it is set again for every run. Without this the badge would stop
    // after its first scene.
    badge->setEndCallbackOnce(this, callfuncN_selector(QuestTopLayer::endAnimeTap));
    badge->setSceneForIndex(static_cast<unsigned int>(scene));
}

void QuestTopLayer::onAreaChangeCallBack() {
    AreaScrollLayer* strip = getStrip();
    if (!strip) return;
    const int index = strip->getCurrentIndex();
    if (CCNode* cat = getCat()) {
        // A walk still under way is stopped first. Otherwise two moves would run together and pull
        // the cat towards different areas when the strip is scrolled quickly.
        cat->stopAllActions();
        cat->runAction(CCMoveTo::create(kCatWalk, catPlace(index)));
    }
    updatePercentage(index);
    // The effects belong to the area, so the list is rebuilt and the badge restarts from its first
    // entry instead of continuing at the old cursor.
    setQuestEffects(index);
    playBadge(m_effects[0]);
}

// --- buttons -----------------------------------------------------------------------------------------------------

void QuestTopLayer::onAreaButtonCallBack(CCNode* node, void* state) {
    if (!isTap(state) || !node) return;
    NormalQuestInfo* area = m_map->getNormalQuestInfoByIndex(node->getTag() - kTagFirstArea);
    MainScene* scene = getMainScene();
    if (!area || !scene) return;
    PopupLayer::playSESelect();
    // The selection is stored before the screen changes. selectedAreaIndex reads it when this
    // screen is built again, so the player comes back to the same area.
    hub()->setSelectedNormalQuestId(area->getid());
    scene->prepareMainLayer(kListScreen);
}

void QuestTopLayer::onLeftButtonCallBack(CCNode*, void* state) {
    // The release already turns both arrows off, before the tap starts the change, so a second
    // arrow press cannot begin in between.
    if (isRelease(state)) setAllTouchEnabled(m_arrows, false, false);
    if (isTap(state)) onClickArrowButton(m_mapIndex - 1);
}

void QuestTopLayer::onRightButtonCallBack(CCNode*, void* state) {
    if (isRelease(state)) setAllTouchEnabled(m_arrows, false, false);
    if (isTap(state)) onClickArrowButton(m_mapIndex + 1);
}

void QuestTopLayer::onClickArrowButton(int mapIndex) {
    NormalQuestMapInfo* next = m_quests->getNormalQuestMapInfoByIndex(mapIndex);
    if (!next) return;
    PopupLayer::playSESelect();
    m_reentering = true;
    // The out scene must start while m_map is still the old map, since changeSceneIndex draws its
    // picture and arrows from it. The fields are switched afterwards, and endAnimeOut then brings
    // the new map in.
    animeOut();
    m_mapIndex = mapIndex;
    m_map = next;
    hub()->setSelectedNormalQuestMapId(next->getid());
    // The selected area belonged to the old map, so it is cleared and the new map opens at its
    // first area.
    hub()->setSelectedNormalQuestId("");
}

void QuestTopLayer::onPushBtnCallBack(CCObject* button) {
    // Any button at another position, and a result of 0 for one not found, falls to the default
    // and does nothing.
    switch (buttonPosition(getPlayer(), button)) {
        case kBondButton: onKizunaButtonCallBack(); break;
        case kSpecialButton: onSpecialButtonCallBack(); break;
        default: break;
    }
}

void QuestTopLayer::onKizunaButtonCallBack() {
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kBondScreen);
}

void QuestTopLayer::onSpecialButtonCallBack() {
    PopupLayer::playSESelect();
    MainScene* scene = getMainScene();
    if (!scene) return;
    // The mission flag and arguments may still hold values from an earlier route, so they are
    // reset before the special quest screen is prepared.
    scene->setIsFromMission(false);
    scene->setMissionArgs(nullptr);
    scene->prepareMainLayer(kSpecialScreen);
}
