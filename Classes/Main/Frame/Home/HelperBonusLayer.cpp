/*
 * Shows the helpers as a list whose rows are empty buttons until they scroll into view. buildList
 * sorts the help log into m_rows and makes one button per helper; touchSpriteWasExposed then fills
 * a button from the same index of m_rows, and touchSpriteWasHidden empties it again. Row and face
 * callbacks turn the button's tag back into that index to find the helper. Scenes run from animeIn
 * through the waiting scene to animeOut, with all buttons locked while the popup opens or closes.
 */
#include "HelperBonusLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "BlinkLabelManager.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCValue.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "FriendMaterialInfo.h"
#include "FriendPopupLayer.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "MainLayer.h"
#include "MyCharacter.h"
#include "SoundManager.h"
#include "TouchMaskLayer.h"
#include "TouchSprite.h"

namespace {
constexpr int kSeConfirm = 7;
constexpr float kPressScale = 1.05f;
constexpr float kRowScale = 0.95f;
constexpr float kListMargin = 20;
constexpr int kInitialRows = 8;
constexpr const char* kOkGroup = "1";
constexpr const char* kFaceGroup = "2";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kFaceSetLevelTag = 6, kFaceSetBonusTag = 7, kFaceSetFavorite = 5, kFaceSetWidthSymbol = 27;

// Touch callbacks pass their state as a pointer to int; a null pointer counts as no tap here and
// as -1 in stateOf.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
int stateOf(void* state) { return state ? *static_cast<int*>(state) : -1; }
}  // namespace

HelperBonusLayer* HelperBonusLayer::create(CCNode* parent) {
    auto* layer = new HelperBonusLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool HelperBonusLayer::init(CCNode* parent) {
    // Everything is layered from the parent's priority, lower numbers being asked first. With a
    // parent at -128 the popup gets -138, its rows -139, the faces -140, the list's mask -141, the
    // OK button -142 and a detail page -148. A parent that is no layer counts as 0.
    const int priority = (dynamic_cast<CCLayer*>(parent) ? static_cast<CCLayer*>(parent)->getTouchPriority() : 0) - 10;
    if (!initPopup(parent, kAnimation, priority)) return false;
    // Both groups must exist before any other method runs, because buildList and
    // setAllTouchEnabled use the result of group without a null check.
    m_buttons = CCDictionary::create();
    m_buttons->setObject(CCArray::create(), kOkGroup);
    m_buttons->setObject(CCArray::create(), kFaceGroup);
    m_basePlayer = CCFlashPlayer::create(kRowAnimation);
    m_baseFaceSet = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    m_blink = BlinkLabelManager::create();
    m_list = TouchListLayer::create(this);
    // Only the list is indispensable here. Without the row animation the rows have no size and
    // stay empty, since touchSpriteWasExposed returns early.
    if (!m_list) return false;
    m_list->setMargin(kListMargin);
    m_list->setInitDisplayCount(kInitialRows);
    m_list->setMaskTouchPriority(priority - 3);
    m_list->setWasExposedDelegate(this);
    return true;
}

CCArray* HelperBonusLayer::group(const char* key) { return dynamic_cast<CCArray*>(m_buttons->objectForKey(key)); }

void HelperBonusLayer::animeIn() {
    setAllTouchEnabled(false);
    show(kSceneIn, callfuncN_selector(HelperBonusLayer::endAnimeIn));
}

void HelperBonusLayer::endAnimeIn(CCNode*) {
    setAllTouchEnabled(true);
    show(kSceneWait, nullptr);
}

void HelperBonusLayer::animeOut() {
    // Turns the keypad off as well, so neither the OK button nor the back key can start the
    // closing scene twice.
    setAllTouchEnabled(false);
    show(kSceneOut, callfuncN_selector(HelperBonusLayer::endAnimeOut));
}

void HelperBonusLayer::endAnimeOut(CCNode*) {
    setAllTouchEnabled(true);
    notifyClosed();
}

// Serves all three scenes. The entrance and the waiting scene both build the list anew and place
// it; the message and the OK button are added only once the popup waits.
void HelperBonusLayer::show(int scene, SEL_CallFuncN end) {
    showScene(scene, end);
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    if (scene != kSceneIn && scene != kSceneWait) {
        // Only detaches the list from the layer; m_list still holds a reference, so the pointer
        // stays valid during the closing scene.
        if (m_list) m_list->removeFromParentAndCleanup(true);
        return;
    }
    buildList();
    if (CCNode* place = FlashSymbol::at(player, kSymbolListPlace, "HelperBonusLayer")) {
        // The symbol merely marks where the list goes: its box is taken over as the list's
        // rectangle and the drawing itself is hidden.
        place->setVisible(false);
        const CCRect box = place->boundingBox();
        m_list->setListRect(CCRect(box.getMinX(), box.getMinY(), box.size.width, box.size.height));
    }
    // The waiting scene finds the list already attached by the entrance, and a node that has a
    // parent must not be added again.
    if (!m_list->getParent()) addChild(m_list, kZList, kTagList);
    if (scene != kSceneWait) return;
    FontManager::sharedFontManager()->setTTFontToFlash(player, kSymbolMessage, m_bonus ? m_bonus->getMessage() : "",
                                                        FontManager::kTTFFontChiauHei, 22, kWhite, 0, kTagMessage, 0);
    if (TouchSprite* ok = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
            player, kSymbolOk, kOkPicture, this, callfuncND_selector(HelperBonusLayer::onClickOk), kTagOk,
            getTouchPriority() - 4, kPressScale))
        group(kOkGroup)->addObject(ok);
}

CCArray* HelperBonusLayer::sortedHelpers() const {
    std::vector<FriendInfo*> helpers;
    // Entries of another type are dropped here, which is what makes the static casts on m_rows
    // elsewhere valid.
    if (CCArray* log = m_bonus ? m_bonus->gethelp_log() : nullptr)
        for (CCObject* o : *log)
            if (auto* f = dynamic_cast<FriendInfo*>(o)) helpers.push_back(f);
    // The sort is stable, so helpers with an equal last login keep their order from the log.
    std::stable_sort(helpers.begin(), helpers.end(),
                     [](FriendInfo* a, FriendInfo* b) { return a->getLastLogin() > b->getLastLogin(); });
    CCArray* sorted = CCArray::create();
    for (FriendInfo* f : helpers) sorted->addObject(f);
    return sorted;
}

void HelperBonusLayer::buildList() {
    // The face buttons belong to the rows about to be replaced; new ones join the group as rows
    // are exposed.
    group(kFaceGroup)->removeAllObjects();
    // Replaced before the list is refreshed, because an exposed row reads its helper from m_rows.
    m_rows = sortedHelpers();
    CCArray* rows = CCArray::create();
    CCSize rowSize;
    if (m_basePlayer && m_basePlayer->setSceneForIndex(kRowScene) >= 0)
        if (CCNode* base = m_basePlayer->getObjectFromIndex(0)) rowSize = base->boundingBox().size;
    int position = 0;
    for (CCObject* o : *m_rows) {
        auto* helper = static_cast<FriendInfo*>(o);
        // The tag carries the row's index: the third row gets 1003, and onClickHelperCallBack
        // subtracts 1001 to get 2.
        TouchSprite* row = TouchSprite::create(rowSize, this, callfuncND_selector(HelperBonusLayer::onClickHelperCallBack),
                                               kFirstRowTag + position, kRowScale);
        if (!row) continue;
        row->setInitScale(kRowScale);
        row->setScale(kRowScale);
        row->setTouchPriority(getTouchPriority() - 1);
        // Attached to the button rather than to the row's contents, so it survives scrolling out
        // of view. It gets its place only on exposure, when the face beside it exists.
        if (CCFlashPlayer* icon = FlashManager::sharedFlashManager()->getUchotenIcon(helper->getLeader(), m_baseFaceSet))
            row->addChild(icon, 2, kTagSpecialIcon);
        rows->addObject(row);
        ++position;
    }
    m_list->refresh(rows, true);
    // The offset is saved when a friend popup opens. It is applied after the refresh and then
    // cleared, so it serves one rebuild only.
    if (m_listOffset != 0) {
        m_list->setInitialOffset(CCPoint(0, m_listOffset));
        m_listOffset = 0;
    }
}

void HelperBonusLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    if (!m_rows || index < 0 || index >= static_cast<int>(m_rows->count()) || !m_basePlayer) return;
    auto* helper = static_cast<FriendInfo*>(m_rows->objectAtIndex(static_cast<unsigned int>(index)));
    // m_basePlayer is only the template; each exposed row gets its own copy to write into.
    CCFlashPlayer* row = m_basePlayer->copySceneWithIndex(kRowScene);
    if (!row) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    flash->setFlashSpriteSizeToPlayer(row, 0);
    fonts->setTTFontToFlash(row, kRowName, helper->getName(), FontManager::kTTFFontSystem, 20, kWhite, 0, 0, 0);
    flash->setVisibleToNode(row, kRowFriendMark, helper->getIsFriend());
    fonts->setBMFontToFlash(row, kRowLevel, std::to_string(helper->getLevel()), FontManager::kBMFontFriendRank, 1, 0);
    fonts->setBMFontToFlash(row, kRowLastLogin, helper->getLastLoginString(), FontManager::kBMFont20, 0, 0);
    MyCharacter* leader = helper->getLeader();
    // Passed empty to createFaceSet2 and afterwards handed to the blink manager under the row's
    // index.
    CCArray* labels = CCArray::create();
    if (CCFlashPlayer* face = flash->createFaceSet2(m_baseFaceSet, leader, kFaceSetLevelTag, kFaceSetBonusTag, true,
                                                    labels, false)) {
        flash->setVisibleToNode(face, kFaceSetFavorite, helper->getIsFavorite() == 1);
        // The face lies inside the row button, so its priority is one lower than the row's;
        // otherwise the row would take the touch first. Its tag is 2001 plus the index.
        if (TouchSprite* faceButton = flash->addTouchSpriteToFlashSprite(
                row, kRowFace, face, this, callfuncND_selector(HelperBonusLayer::onClickYoukaiCallBack),
                kFirstFaceTag + index, getTouchPriority() - 2, kPressScale)) {
            faceButton->enableLongTouch();
            group(kFaceGroup)->addObject(faceButton);
            if (CCNode* icon = button->getChildByTag(kTagSpecialIcon)) {
                CCNode* width = face->getObjectFromIndex(kFaceSetWidthSymbol);
                const float extra = width ? width->boundingBox().size.width : 0;
                icon->setScale(faceButton->getScale());
                // Puts the icon right of the face: with a button 80 wide and a symbol 20 wide it
                // sits 40 + 20 + 8 = 68 to the right of the button's position and 12 below it.
                icon->setPosition(faceButton->getPosition() +
                                  CCPoint(faceButton->getContentSize().width / 2 + extra + 8, -12));
            }
        }
    }
    if (m_blink) m_blink->addLabelArray(static_cast<unsigned int>(index), labels);
    CCArray* materials = helper->getMaterialInfos();
    IconImageInfos* icons = GameManager::sharedGameManager()->getIconImageInfos();
    CharacterInfo* info = leader ? leader->getCharacterInfo() : nullptr;
    for (int i = 0; i < kMaterialPlaces; ++i) {
        auto* material = materials && i < static_cast<int>(materials->count())
                             ? dynamic_cast<FriendMaterialInfo*>(materials->objectAtIndex(static_cast<unsigned int>(i)))
                             : nullptr;
        // A place without a material is hidden in all its parts: with one material, i = 1 hides
        // symbols 8, 10 and 12.
        if (!material) {
            for (int symbol : {kRowFirstMaterialPlace + i, kRowFirstMaterialIcon + i, kRowFirstMaterialCount + i})
                flash->setVisibleToNode(row, symbol, false);
            continue;
        }
        // The picture follows the attribute of the helper's leader, not the material, so both
        // places of a row show the same one. Without a leader or icon data it stays as drawn,
        // while the count is still written.
        IconImageInfo* icon =
            icons && info ? icons->getMaterialIconImageInfoByAttribute(info->getattribute()) : nullptr;
        if (icon) flash->changeDisplayFrameOfFlashSprite(row, kRowFirstMaterialIcon + i, icon->getIconFile());
        fonts->setBMFontToFlash(row, kRowFirstMaterialCount + i, "×" + std::to_string(material->getNum()) + "個",
                                FontManager::kBMFont20, 0, 0);
    }
    row->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
    button->addChild(row, 1, kTagRowContents);
}

void HelperBonusLayer::touchSpriteWasHidden(TouchListLayer*, TouchSprite* button, int) {
    // Removing the contents lets the next exposure add a fresh copy under the same tag instead of
    // a second one on top. The special icon has its own tag and stays.
    BonusPopupLayer::removeTagged(button, kTagRowContents);
}

// Buttons are reached along two ways: the OK button and the faces through their groups, the rows
// through the list. The list's touch mask and the back key are switched along with them.
void HelperBonusLayer::setAllTouchEnabled(bool enabled) {
    setKeypadEnabled(enabled);
    for (const char* key : {kOkGroup, kFaceGroup})
        for (CCObject* o : *group(key))
            if (auto* sprite = dynamic_cast<TouchSprite*>(o)) enabled ? sprite->setTouchEnable() : sprite->setTouchDisable();
    if (CCArray* rows = m_list ? m_list->getButtons() : nullptr)
        for (CCObject* o : *rows)
            if (auto* sprite = dynamic_cast<TouchSprite*>(o)) enabled ? sprite->setTouchEnable() : sprite->setTouchDisable();
    if (m_list && m_list->getTouchMaskLayer()) m_list->getTouchMaskLayer()->setTouchEnabled(enabled);
}

void HelperBonusLayer::onClickOk(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    animeOut();
}

void HelperBonusLayer::onClickHelperCallBack(CCNode* node, void* state) {
    // The release locks every button and the tap branch below unlocks them, so no second button
    // can react in between.
    if (stateOf(state) == TouchSprite::kCallbackReleased) {
        setAllTouchEnabled(false);
        return;
    }
    if (!isTap(state) || !node || !m_rows) return;
    setAllTouchEnabled(true);
    const int index = node->getTag() - kFirstRowTag;
    if (index < 0 || index >= static_cast<int>(m_rows->count())) return;
    auto* helper = static_cast<FriendInfo*>(m_rows->objectAtIndex(static_cast<unsigned int>(index)));
    FriendPopupLayer* popup =
        FriendPopupLayer::create(this, helper->getIsFriend() ? kFriendPopupFriend : kFriendPopupStranger);
    if (!popup) return;
    popup->addHandler(this, callfunc_selector(HelperBonusLayer::onClosedFriendPopupCallBack));
    // Clears a popup left under this tag, so that the tag keeps naming a single child.
    BonusPopupLayer::removeTagged(this, kTagFriendPopup);
    addChild(popup, kZChildPopup, kTagFriendPopup);
    // Kept for the rebuild after the popup closes, which would otherwise lose the scroll position.
    m_listOffset = m_list ? m_list->getInitialOffset().y : 0;
    popup->animeIn(helper);
}

void HelperBonusLayer::onClickYoukaiCallBack(CCNode* node, void* state) {
    // A tap on the face opens nothing and just makes the button touchable again; the detail page
    // needs a long touch.
    if (isTap(state)) {
        if (auto* sprite = dynamic_cast<TouchSprite*>(node)) sprite->setTouchEnable();
        return;
    }
    if (stateOf(state) != TouchSprite::kCallbackLongTouch || !node || !m_rows) return;
    const int index = node->getTag() - kFirstFaceTag;
    if (index < 0 || index >= static_cast<int>(m_rows->count())) return;
    auto* helper = static_cast<FriendInfo*>(m_rows->objectAtIndex(static_cast<unsigned int>(index)));
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) return;
    // The character belongs to another player, so the page is set up as a friend's character with
    // favourite changes off.
    detail->setMyCharacter(helper->getLeader());
    detail->setIsFooterCtrl(false);
    detail->setEnableFavoriteChange(false);
    detail->setNewChecIsBookList(false);
    detail->setIsFriendCharacter(true);
    // Ten below the popup, and therefore asked before its own buttons, which reach down only to
    // four below.
    detail->setTouchPriority(getTouchPriority() - 10);
    BonusPopupLayer::removeTagged(this, kTagDetail);
    addChild(detail, kZChildPopup, kTagDetail);
    detail->animeIn();
}

void HelperBonusLayer::onClosedFriendPopupCallBack() {
    BonusPopupLayer::removeTagged(this, kTagFriendPopup);
    // The rows are made afresh, so each reads its friend mark again when exposed, and the saved
    // offset brings the list back to where it was.
    buildList();
}

void HelperBonusLayer::closeFinishCallback(CCNode*) { BonusPopupLayer::removeTagged(this, kTagDetail); }

void HelperBonusLayer::keyBackClicked() {
    // With a detail page or friend popup on top, the back key must not close the sheet underneath
    // it.
    if (getChildByTag(kTagDetail) || getChildByTag(kTagFriendPopup)) return;
    animeOut();
}

void HelperBonusLayer::onExit() {
    if (m_blink) m_blink->purge();
    BonusPopupLayer::onExit();
}
