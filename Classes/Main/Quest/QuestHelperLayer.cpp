/*
 * Offers helpers for the selected quest and stores the picked one before moving to the party
 * screen. After the entry scene the candidates come from the cache in GameManager or from a server
 * request, which is followed by a random draw from friends and strangers; they are then sorted and
 * turned into rows. Rows start almost bare and are filled when the list reports them exposed. Row
 * tags, face tags and list indexes are positions in the sorted m_helpers, so a new order needs new
 * rows. update pulses the red sheets over leaders that fail the quest's conditions.
 */
#include "QuestHelperLayer.h"

#include <random>

#include "AmfLoader.h"
#include "BlinkLabelManager.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCUserDefault.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyCharacter.h"
#include "PlayerInfo.h"
#include "QuestDialogLayer.h"
#include "QuestHelperSortLayer.h"
#include "QuestPartyLayer.h"
#include "QuestUtil.h"
#include "SettingData.h"
#include "SpecialQuestBaseConditionInfo.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "QuestHelperLayer";
constexpr float kPressScale = 1.05f;
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kNumberFont = 1, kMaterialFont = 3;
const QuestFirstVisit kFirstVisit{&SettingData::getShownSuketo, &SettingData::setShownSuketo, 2, "first_suketo"};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
bool isLongTouch(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackLongTouch; }
// Gives null when there is no user information; onRowCallBack then goes on without the material
// check.
PlayerInfo* playerInfo() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// A helper without a leader or character data counts as attribute 0. The value selects the
// material icon as well as the player's amount and limit of that material.
int leaderAttribute(FriendInfo* helper) {
    MyCharacter* leader = helper ? helper->getLeader() : nullptr;
    CharacterInfo* youkai = leader ? leader->getCharacterInfo() : nullptr;
    return youkai ? youkai->getattribute() : 0;
}
double uniform() {
    // The engine is static, so it is seeded once and later calls continue one sequence instead of
    // starting a new one.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

QuestHelperLayer* QuestHelperLayer::create(MainScene* scene) {
    auto* layer = new QuestHelperLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

QuestHelperLayer::~QuestHelperLayer() {
    // init can fail in the base class before the manager is made, and create then destroys the
    // layer, so the pointer may be null here.
    if (m_blinkLabels) m_blinkLabels->purge();
}

bool QuestHelperLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    m_helperButtons = CCArray::create();
    m_helpers = CCArray::create();
    m_blinkLabels = BlinkLabelManager::create();
    m_redSprites = CCDictionary::create();
    // Stays an empty list unless the selected quest is a special one with conditions.
    // leaderKeepsConditions accepts a leader when the list is empty or null.
    m_conditions = CCArray::create();
    std::string detailId;
    if (QuestPartyLayer::questKind(&detailId) == QuestPartyLayer::kKindSpecial)
        if (SpecialQuestInfos* specials = hub()->getSpecialQuests())
            if (SpecialQuestInfo* quest = specials->getSpecialQuestInfoByDetailId(detailId)) {
                // The id also serves as the sign of a special quest: addLeaderMarks looks for a
                // virtue text only when it is not empty.
                m_specialQuestId = quest->getid();
                if (SpecialQuestConditionInfo* conditions = quest->getSpecialQuestConditionInfo())
                    m_conditions = conditions->getSpecialQuestBaseConditionInfos();
            }
    // These two players are not added to the layer. They are patterns from which rows, faces and
    // marks are made later, so the members have to keep them as long as the layer lives.
    m_basePlayer = CCFlashPlayer::create(QuestUtil::kListAnimation);
    m_baseFaceSet = CCFlashPlayer::create(QuestUtil::kPartsAnimation);
    kFirstVisit.showOnce(scene, this);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player || !m_basePlayer || !m_baseFaceSet) {
        CCLogError(kTag, "animation '%s', '%s' or '%s' could not be loaded", kAnimation, QuestUtil::kListAnimation,
                   QuestUtil::kPartsAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    // Asks cocos2d-x to call update on each frame, which drives the red pulse.
    scheduleUpdate();
    return true;
}

CCFlashPlayer* QuestHelperLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* QuestHelperLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

int QuestHelperLayer::backScreen() {
    // The first id that is not empty decides, so a normal quest wins over a special one and a
    // special one over a bond quest. With the normal id empty and a special id set the answer is
    // 208; with none set it is 201.
    GameManager* gm = hub();
    if (!gm->getSelectedNormalQuestDetailId().empty()) return 202;
    if (!gm->getSelectedSpecialQuestDetailId().empty()) return 208;
    if (!gm->getSelectedBondQuestDetailId().empty()) return 206;
    return 201;
}

void QuestHelperLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    setAllTouchEnabled(m_helperButtons, enabled, false);
}

bool QuestHelperLayer::dialogOpen() {
    // Guards the long touch on a face, the sort button and the back key, so that they do nothing
    // while a popup of this layer or a dialog of the scene is up.
    MainScene* scene = getMainScene();
    return (scene && scene->getDialog()) || getChildByTag(kTagQuestDialog) || getChildByTag(kTagMaterialDialog) ||
           getChildByTag(kTagDetail) || getChildByTag(kTagSortPopup);
}

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestHelperLayer::animeIn() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer()) {
        player->setEndCallbackOnce(this, callfuncN_selector(QuestHelperLayer::endAnimeIn));
        player->setSceneForIndex(kSceneIn);
    }
}

void QuestHelperLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The wait scene is set before the buttons are attached to its symbols. The helpers are
    // requested last, because createHelperList gives touch back to the buttons already held in
    // m_buttons.
    player->setSceneForIndex(kSceneWait);
    const int priority = getTouchPriority() - 1;
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolBack, kBackPicture, this, callfuncND_selector(QuestHelperLayer::onBackButtonCallBack), kTagBack,
            priority, kPressScale))
        m_buttons->addObject(back);
    // The button starts with the same stored sort type that createHelperList sorts by, so its
    // label and the order of the rows agree.
    if (TouchSortButton* sortButton = flash()->createBtnSort(player, kSymbolSort, this,
                                                             callfuncND_selector(QuestHelperLayer::onSortButtonCallBack),
                                                             QuestHelperSortLayer::storedSortType(), priority, kTagSort))
        m_buttons->addObject(sortButton);
    requestHelperList();
}

void QuestHelperLayer::animeOut() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(kSceneOut);
    mission::releaseButtons(m_buttons.get());
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

// --- the candidates ----------------------------------------------------------------------------------------------

void QuestHelperLayer::requestHelperList() {
    if (CCArray* cached = hub()->getMyHelper()) {
        // A new array around the same FriendInfo objects, so what happens to the order here leaves
        // the cached array as it is.
        m_helpers = CCArray::createWithArray(cached);
        createHelperList();
        return;
    }
    setButtonsEnabled(false);
    // Switching the buttons off does not stop the back key; this flag makes onClickKeyBackCallBack
    // ignore it until the reply has arrived.
    m_requesting = true;
    AmfLoader::sharedAmfLoader()->requestGetHelper(this, callfuncO_selector(QuestHelperLayer::endRequestHelperList));
}

void QuestHelperLayer::endRequestHelperList(CCObject* reply) {
    m_requesting = false;
    setButtonsEnabled(true);
    m_helpers = CCArray::create();
    auto* helpers = dynamic_cast<FriendInfos*>(reply);
    // A reply that is not a FriendInfos, null included, is given status 0 instead of being read.
    const int status = helpers ? helpers->getStatus() : 0;
    if (status == ServerObject::kStatusCodeSuccess) {
        selectDisplayedHelper(helpers);
        createHelperList();
    } else if (status == kStatusNoHelper) {
        showQuestDialog(nullptr, kDialogNoHelper);
    } else {
        showQuestDialog(reply ? reply : nullptr, 0);
    }
}

void QuestHelperLayer::showQuestDialog(CCObject* reply, int type) {
    QuestDialogLayer* dialog = QuestDialogLayer::create(this);
    // With no dialog to show, the layer goes straight to the screen that closing the dialog would
    // have led to, rather than staying without helpers.
    if (!dialog) {
        if (MainScene* scene = getMainScene()) scene->prepareMainLayer(backScreen());
        return;
    }
    addChild(dialog, kZPopup, kTagQuestDialog);
    dialog->addCloseHandler(this, callfunc_selector(QuestHelperLayer::onQuestDialogClosed));
    // A type other than 0 selects a fixed message. Type 0 passes the server's reply on, with the
    // same handler given twice, so either callback just closes the dialog.
    if (type != 0)
        dialog->animeIn(type, this, callfuncND_selector(QuestHelperLayer::onQuestDialogOk), nullptr);
    else
        dialog->animeIn(dynamic_cast<ServerObject*>(reply), getMainScene(), this,
                        callfuncND_selector(QuestHelperLayer::onQuestDialogOk),
                        callfuncND_selector(QuestHelperLayer::onQuestDialogOk));
}

void QuestHelperLayer::onQuestDialogOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // Starts the closing only. onQuestDialogClosed, registered as the close handler, then removes
    // the dialog and leaves the screen.
    if (auto* dialog = dynamic_cast<QuestDialogLayer*>(getChildByTag(kTagQuestDialog))) dialog->animeOut();
}

void QuestHelperLayer::onQuestDialogClosed() {
    mission::removeLater(getChildByTag(kTagQuestDialog));
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(backScreen());
}

void QuestHelperLayer::shuffle(CCArray* array, const Random& random) {
    if (!array) return;
    // Fisher-Yates shuffle from the end. With four entries and random() at 0.6, n = 4 picks 2 (2.4
    // cut down) and swaps places 3 and 2, then n = 3 picks 1 and swaps places 2 and 1. An empty
    // array skips the loop, and stopping at 1 keeps n - 1 from wrapping round.
    for (unsigned int n = array->count(); n >= 1; --n) {
        auto pick = static_cast<unsigned int>(random() * n);
        // A random value of exactly 1.0 would pick n, one place past the entries still in play, so
        // it is pulled back to the last of them.
        if (pick >= n) pick = n - 1;
        array->exchangeObjectAtIndex(n - 1, pick);
    }
}

CCArray* QuestHelperLayer::selectDisplayedHelper(FriendInfos* reply, const Random& random) {
    CCArray* shown = CCArray::create();
    if (!reply) return shown;
    // The shuffle works on copies, so the arrays inside the reply keep their order. A missing list
    // counts as an empty one.
    CCArray* friends = reply->getFriends() ? CCArray::createWithArray(reply->getFriends()) : CCArray::create();
    CCArray* strangers = reply->getStrangers() ? CCArray::createWithArray(reply->getStrangers()) : CCArray::create();
    shuffle(friends, random);
    // Friends are taken first, up to kMaxFriends. Strangers then fill up to kMaxHelpers in total,
    // so each friend short of the first limit leaves room for one more stranger. With too few
    // strangers the result is simply shorter.
    for (unsigned int i = 0; i < friends->count() && shown->count() < kMaxFriends; ++i)
        shown->addObject(friends->objectAtIndex(i));
    shuffle(strangers, random);
    for (unsigned int i = 0; i < strangers->count() && shown->count() < kMaxHelpers; ++i)
        shown->addObject(strangers->objectAtIndex(i));
    return shown;
}

void QuestHelperLayer::selectDisplayedHelper(FriendInfos* reply) {
    m_helpers = selectDisplayedHelper(reply, &uniform);
    // Caching the draw means that requestHelperList finds it next time and offers the same helpers
    // without asking the server or drawing again.
    hub()->setMyHelper(m_helpers);
}

void QuestHelperLayer::sort(int sortType) {
    m_helpers = FriendInfo::sortList(m_helpers, static_cast<SortTypes>(sortType));
}

void QuestHelperLayer::createHelperList() {
    // Sorting has to come before the rows are made, because their tags are positions in m_helpers.
    sort(QuestHelperSortLayer::storedSortType());
    if (getChildByTag(kTagList)) removeChildByTag(kTagList, true);
    // The labels and red sprites belong to the rows being replaced. If they stayed registered,
    // update would go on pulsing sprites that are no longer shown, and old entries would mix with
    // those of the new rows.
    m_blinkLabels->purge();
    m_blinkLabels = BlinkLabelManager::create();
    m_redSprites->removeAllObjects();
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setListRect(CCRect(kListX, kListY, kListWidth, kListHeight));
    list->setMaskTouchPriority(getTouchPriority() - 3);
    list->setOutFrameNum(kListOutFrames);
    // The delegate has to be known before the rows are handed over, since touchSpriteWasExposed is
    // what fills them with name, level and face.
    list->setWasExposedDelegate(this);
    addChild(list, kZList, kTagList);
    createListButtons();
    list->animeIn(m_helperButtons, nullptr, nullptr, true);
    setButtonsEnabled(true);
}

void QuestHelperLayer::createListButtons() {
    m_helperButtons = CCArray::create();
    for (unsigned int i = 0; i < m_helpers->count(); ++i) {
        CCFlashPlayer* row = m_basePlayer->copySceneWithIndex(kRowScene);
        if (!row) continue;
        MainLayer::setFlashSpriteSizeToPlayer(row, 0);
        // The tag lets onRowCallBack find the helper again: the row at position 4 carries
        // kTagFirstRow + 4, and subtracting kTagFirstRow gives 4 back.
        const int tag = kTagFirstRow + static_cast<int>(i);
        TouchSprite* button = TouchSprite::create(row, this, callfuncND_selector(QuestHelperLayer::onRowCallBack), tag,
                                                  kPressScale);
        if (!button) continue;
        button->setTag(tag);
        button->setTouchPriority(getTouchPriority() - 1);
        addLeaderMarks(button, row, dynamic_cast<FriendInfo*>(m_helpers->objectAtIndex(i)));
        m_helperButtons->addObject(button);
    }
}

void QuestHelperLayer::addLeaderMarks(TouchSprite* button, CCFlashPlayer* row, FriendInfo* helper) {
    MyCharacter* leader = helper ? helper->getLeader() : nullptr;
    CCNode* place = leader ? FlashSymbol::at(row, kRowFace, kTag) : nullptr;
    if (!place) return;
    // Both marks stand over the face the row fills in later, where a face plate has them.
    const CCSize room = place->getContentSize();
    // The middle of the face place is taken in its own space, for example (50, 40) for a room of
    // 100 by 80. It goes through world space into the button's space, because the marks are
    // children of the button and not of the place.
    const CCPoint centre = button->convertToNodeSpace(place->convertToWorldSpace(CCPoint(room.width / 2, room.height / 2)));
    if (CCFlashPlayer* icon = flash()->getUchotenIcon(leader, m_baseFaceSet)) {
        icon->setPosition(centre);
        button->addChild(icon, 2, kTagRowUchouten);
    }
    // Outside a special quest no character is looked up, the virtue stays empty and the method
    // ends with just the first mark.
    CharacterInfo* youkai = m_specialQuestId.empty() ? nullptr : leader->getCharacterInfo();
    const std::string virtue = youkai ? youkai->getDisplayedVirtue(m_specialQuestId) : std::string();
    if (virtue.empty()) return;
    if (CCFlashPlayer* mark = m_baseFaceSet->copySceneWithIndex(kVirtueScene)) {
        FontManager::sharedFontManager()->setColoredBMFontToFlash(mark, 0, virtue, kVirtueFont, kVirtueColour, 1, kTagVirtueText);
        mark->setPosition(centre);
        button->addChild(mark, 2, kTagRowVirtue);
    }
}

bool QuestHelperLayer::leaderKeepsConditions(CCArray* conditions, MyCharacter* leader) {
    if (!conditions) return true;
    // One failed condition is enough to refuse the leader. Entries of another type are skipped and
    // do not count against the leader.
    for (CCObject* o : *conditions)
        if (auto* condition = dynamic_cast<SpecialQuestBaseConditionInfo*>(o); condition && !condition->isConditionClear(leader))
            return false;
    return true;
}

void QuestHelperLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    // An index outside m_helpers gives no helper, and the row is then left as it is.
    auto* helper = dynamic_cast<FriendInfo*>(index >= 0 && static_cast<unsigned int>(index) < m_helpers->count()
                                                 ? m_helpers->objectAtIndex(static_cast<unsigned int>(index))
                                                 : nullptr);
    auto* row = button ? dynamic_cast<CCFlashPlayer*>(button->getChildNode()) : nullptr;
    // A row is filled once: scrolling it out and back in keeps what it shows.
    if (!helper || !row || isRowFilled(row, index)) return;
    CCArray* labels = CCArray::create();
    fillRow(row, helper, m_baseFaceSet, labels, index, this, callfuncND_selector(QuestHelperLayer::onFaceCallBack),
            getTouchPriority() - 2, m_conditions, m_redSprites);
    m_blinkLabels->addLabelArray(static_cast<unsigned int>(index), labels);
}

bool QuestHelperLayer::isRowFilled(CCFlashPlayer* row, int index) {
    // There is no separate flag for a filled row. The face button that fillRow puts on this
    // symbol, tagged kTagFirstFace + index, is the sign, so both places must keep using the same
    // tag.
    CCNode* place = row ? FlashSymbol::at(row, kRowFace, kTag) : nullptr;
    return place && place->getChildByTag(kTagFirstFace + index);
}

// Works from its arguments and the shared managers, without the layer's own fields, so everything
// that varies, such as the callback target and the red sprite store, has to be passed in.
void QuestHelperLayer::fillRow(CCFlashPlayer* row, FriendInfo* helper, CCFlashPlayer* faceBase, CCArray* labels, int index,
                               CCObject* target, SEL_CallFuncND faceCallback, int touchPriority, CCArray* conditions,
                               CCDictionary* redSprites) {
    if (!row || !helper) return;
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setTTFontToFlash(row, kRowName, helper->getName(), FontManager::kTTFFontChiauHei, 24, kWhite, 0, 0, 1);
    fonts->setBMFontToFlash(row, kRowLevel, std::to_string(helper->getLevel()), kNumberFont, 0, 0);
    if (CCFlashPlayer* face = flash()->createFaceSet2(faceBase, helper->getLeader(), kFaceLevelTag, kFaceBonusTag, true,
                                                      labels, false)) {
        if (helper->getIsFriend() != 1) flash()->setVisibleToNode(face, kFaceFriendMark, false);
        // A leader that fails the conditions is marked but not barred: the row can still be
        // tapped. The black cover dims the face at level 8, and the red sheet lies above it at
        // level 9, starting invisible until update raises its opacity.
        if (!leaderKeepsConditions(conditions, helper->getLeader())) {
            flash()->setVisibleToNode(face, kFaceConditionMark, true);
            const CCSize size = face->getContentSize();
            CCSprite* cover = CCSprite::create();
            cover->setTextureRect(CCRect(0, 0, size.width, size.height));
            cover->setColor(ccColor3B{0, 0, 0});
            cover->setOpacity(kCoverOpacity);
            face->addChild(cover, 8, kTagFaceCover);
            CCSprite* red = CCSprite::create();
            red->setTextureRect(CCRect(0, 0, size.width, size.height));
            red->setColor(ccColor3B{255, 0, 0});
            red->setOpacity(0);
            face->addChild(red, 9, kTagFaceRed);
            // Keyed by row position, so each marked row has its own entry and update reaches them
            // all through the dictionary.
            if (redSprites) redSprites->setObject(red, index);
        }
        if (TouchSprite* faceButton = flash()->addTouchSpriteToFlashSprite(row, kRowFace, face, target, faceCallback,
                                                                           kTagFirstFace + index, touchPriority, kPressScale)) {
            // The face answers a long touch only, which opens the leader's details, while choosing
            // the helper stays with the row button.
            faceButton->setTag(kTagFirstFace + index);
            faceButton->enableLongTouch();
            faceButton->disableShortTouch();
        }
    }
    // An amount of 0 leaves the material place as the animation draws it. An amount of 5 is
    // written as ×5個, and a missing icon changes just the picture, not the number.
    if (helper->getMaterialAmount() != 0) {
        IconImageInfos* icons = hub()->getIconImageInfos();
        if (IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(leaderAttribute(helper)) : nullptr)
            flash()->changeDisplayFrameOfFlashSprite(row, kRowMaterial, icon->getIconFile());
        fonts->addBMFontToFlash(row, kRowMaterial, "×" + std::to_string(helper->getMaterialAmount()) + "個", kMaterialFont,
                                1, 0);
    }
}

void QuestHelperLayer::update(float dt) {
    m_pulseTimer += dt;
    // At the end of a pulse the timer starts from 0 and the phase flips between 0 and 1. Time
    // beyond the limit is dropped, so a very long frame causes one flip, not several.
    if (m_pulseTimer >= kPulseSeconds) {
        m_pulseTimer = 0;
        m_pulsePhase = 1 - m_pulsePhase;
    }
    const float t = m_pulseTimer;
    // Phase 0 rises: 0.25 s gives 64 and 0.5 s gives 128. Phase 1 falls: 0.25 s gives 64 and 0.5 s
    // gives 0. Later in phase 1 the value would turn negative, which the cast to an unsigned byte
    // cannot represent, so it is held at 0.
    const float opacity = m_pulsePhase == 0 ? 128 * 2 * t : 128 * (1 - 2 * t);
    for (const CCDictElement& element : *m_redSprites)
        if (auto* sprite = dynamic_cast<CCSprite*>(element.getObject()))
            sprite->setOpacity(static_cast<GLubyte>(opacity < 0 ? 0 : opacity));
}

// --- choosing ----------------------------------------------------------------------------------------------------

void QuestHelperLayer::onRowCallBack(CCNode* node, void* state) {
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state) || !node) return;
    setButtonsEnabled(true);
    PopupLayer::playSESelect();
    // Kept in a field because the answer to the material question arrives later, in onMaterialYes,
    // without the row that was tapped.
    m_chosen = node->getTag() - kTagFirstRow;
    auto* helper = dynamic_cast<FriendInfo*>(
        m_chosen >= 0 && static_cast<unsigned int>(m_chosen) < m_helpers->count() ? m_helpers->objectAtIndex(m_chosen) : nullptr);
    PlayerInfo* player = playerInfo();
    if (!helper) return;
    const auto attribute = static_cast<AttributeTypes>(leaderAttribute(helper));
    // The question is a warning, not a bar: when the material fits, the player data is missing or
    // the dialog cannot be made, the choice goes through directly.
    if (!player || materialsFit(player->getMaterialNum(attribute), player->getMaxMaterialNum(attribute),
                                helper->getMaterialAmount())) {
        moveToPartyLayer();
        return;
    }
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        moveToPartyLayer();
        return;
    }
    IconImageInfos* icons = hub()->getIconImageInfos();
    IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(attribute) : nullptr;
    // The tap has just switched the rows on again, so they are turned off while the question is
    // open. onMaterialDialogClosed turns them back on.
    setButtonsEnabled(false);
    addChild(dialog, kZPopup, kTagMaterialDialog);
    dialog->addCloseHandler(this, callfunc_selector(QuestHelperLayer::onMaterialDialogClosed));
    dialog->animeIn(kDialogMaterialOver, {icon ? icon->getview_name() : std::string()}, this,
                    callfuncND_selector(QuestHelperLayer::onMaterialYes), callfuncND_selector(QuestHelperLayer::onMaterialNo));
}

void QuestHelperLayer::onMaterialYes(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    moveToPartyLayer();
}

void QuestHelperLayer::onMaterialNo(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // Refusing keeps the player on this screen. The dialog plays its exit, and its close handler
    // then removes it.
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagMaterialDialog))) dialog->animeOut();
}

void QuestHelperLayer::onMaterialDialogClosed() {
    mission::removeLater(getChildByTag(kTagMaterialDialog));
    setButtonsEnabled(true);
}

void QuestHelperLayer::moveToPartyLayer() {
    // Looks the helper up again from m_chosen, as this is reached both directly from a row and
    // from the dialog. An index out of range ends here, before touch is switched off.
    auto* helper = dynamic_cast<FriendInfo*>(
        m_chosen >= 0 && static_cast<unsigned int>(m_chosen) < m_helpers->count() ? m_helpers->objectAtIndex(m_chosen) : nullptr);
    MainScene* scene = getMainScene();
    if (!helper || !scene) return;
    setButtonsEnabled(false);
    // The helper is stored before the party screen is asked for, so the choice is already in place
    // when that screen is prepared.
    hub()->setBattleHelper(helper);
    scene->prepareMainLayer(kPartyScreen);
}

void QuestHelperLayer::onFaceCallBack(CCNode* node, void* state) {
    if (!isLongTouch(state) || !node || dialogOpen()) return;
    const int index = node->getTag() - kTagFirstFace;
    auto* helper = dynamic_cast<FriendInfo*>(
        index >= 0 && static_cast<unsigned int>(index) < m_helpers->count() ? m_helpers->objectAtIndex(index) : nullptr);
    if (!helper || !helper->getLeader()) return;
    PopupLayer::playSESelect();
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) return;
    detail->setMyCharacter(helper->getLeader());
    detail->setIsFooterCtrl(false);
    detail->setEnableFavoriteChange(false);
    detail->setNewChecIsBookList(false);
    detail->setIsFriendCharacter(true);
    // One popup step below this layer's number puts the details ahead of the rows and buttons in
    // the touch order.
    detail->initTouchPriority(getTouchPriority() - PopupLayer::kPriorityStep);
    addChild(detail, kZPopup, kTagDetail);
    detail->animeIn();
    setButtonsEnabled(false);
}

void QuestHelperLayer::closeFinishCallback(CCNode* node) {
    // The node is removed only if it is the detail layer opened by onFaceCallBack; touch comes
    // back in either case.
    if (node && node == getChildByTag(kTagDetail)) mission::removeLater(node);
    setButtonsEnabled(true);
}

// --- sorting and leaving -------------------------------------------------------------------------------------------

void QuestHelperLayer::onSortButtonCallBack(CCNode*, void* state) {
    if (!isTap(state) || dialogOpen()) return;
    PopupLayer::playSESelect();
    QuestHelperSortLayer* popup = QuestHelperSortLayer::create(this);
    if (!popup) return;
    addChild(popup, kZPopup, kTagSortPopup);
    popup->addHandler(this, callfuncND_selector(QuestHelperLayer::onSortChosen), callfunc_selector(QuestHelperLayer::onSortClosed));
    popup->animeIn();
    setButtonsEnabled(false);
}

void QuestHelperLayer::onSortChosen(CCNode* node, void* state) {
    if (!isTap(state) || !node) return;
    PopupLayer::playSESelect();
    const int sortType = node->getTag();
    // Stored before the popup closes, because the rebuild in onSortClosed takes its order from the
    // stored type and not from this callback.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(QuestHelperSortLayer::kSortKey, sortType);
    CCUserDefault::sharedUserDefault()->flush();
    if (auto* sortButton = dynamic_cast<TouchSortButton*>(getPlayer() ? getPlayer()->getChildByTag(kTagSort) : nullptr))
        sortButton->setSortType(sortType);
    if (auto* popup = dynamic_cast<QuestHelperSortLayer*>(getChildByTag(kTagSortPopup))) popup->animeOut();
}

void QuestHelperLayer::onSortClosed() {
    mission::removeLater(getChildByTag(kTagSortPopup));
    // The old row buttons are released while m_helperButtons still holds them, since
    // createListButtons replaces that array. The rebuild also runs when the popup closes without a
    // choice, using the type already stored.
    mission::releaseButtons(m_helperButtons.get());
    createHelperList();
}

void QuestHelperLayer::onBackButtonCallBack(CCNode*, void* state) {
    // Touch goes off on the release and is not given back on the tap, since the tap leaves this
    // screen.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state)) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(backScreen());
}

void QuestHelperLayer::onClickKeyBackCallBack() {
    // The key does not depend on the touch switches, so open popups and a running request have to
    // be checked here.
    if (dialogOpen() || m_requesting) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(backScreen());
}
