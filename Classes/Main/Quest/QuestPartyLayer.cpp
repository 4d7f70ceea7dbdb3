/*
 * Shows the player's usable parties as pages, each with the chosen helper added as its last place,
 * and starts the quest with the party on the shown page. init works out the quest's kind and
 * builds the pages up front, noting the parties a special quest refuses; endAnimeIn then adds the
 * buttons and texts. m_page ties the pages, the marker, the start button and the request together.
 * A tap on start puts the battle party and the story data in the hub before the request goes out,
 * and closeFinishCallback changes the scene once the waiting overlay has closed.
 */
#include "QuestPartyLayer.h"

#include <algorithm>
#include <vector>

#include "AmfLoader.h"
#include "BattleInfo.h"
#include "BondQuestInfo.h"
#include "BondQuestInfos.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCTextureCache.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CharacterInfo.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "LeaderSkillBalloon.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyCharacter.h"
#include "MyPartyArray.h"
#include "NormalQuestDetailInfo.h"
#include "NormalQuestInfos.h"
#include "PageScrollLayer.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "QuestTopLayer.h"
#include "QuestUtil.h"
#include "RankingInfos.h"
#include "ScenarioData.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SpecialQuestBaseConditionInfo.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "QuestPartyLayer";
constexpr float kPressScale = 1.05f;
constexpr ccColor3B kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr int kNumberFont = 1;
constexpr int kCostOverColour = 2;
constexpr const char* kNavigatorVoice = "nekonavi";
const QuestFirstVisit kFirstVisit{&SettingData::getShownKaisi, &SettingData::setShownKaisi, 3, "first_kaisi_junbi"};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The state comes as a pointer to an int; a null one counts as neither a tap nor a release.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
PlayerInfo* playerInfo() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// Ids are kept as CCString objects, so they are compared by text and not by pointer; a null list
// holds nothing.
bool holds(CCArray* ids, const std::string& id) {
    if (!ids) return false;
    for (CCObject* object : *ids)
        if (auto* text = dynamic_cast<CCString*>(object); text && id == text->getCString()) return true;
    return false;
}
// One round lasts a second, half fading in and half fading out. CCShow has to open it because
// CCHide ends it: without it the second round would fade in a node that is still invisible.
CCAction* blinkAction() {
    return CCRepeatForever::create(CCSequence::create(CCShow::create(), CCFadeIn::create(0.5f), CCFadeOut::create(0.5f),
                                                      CCHide::create(), nullptr));
}

}  // namespace

// On success the reference from new is handed to the autorelease pool, so the caller must add the
// layer to a parent or retain it. On failure that reference is dropped here and null is returned.
QuestPartyLayer* QuestPartyLayer::create(MainScene* scene) {
    auto* layer = new QuestPartyLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The hub keeps one chosen detail id per kind. They are tried in the order normal, special, bond,
// and the first that isn't empty decides. With none chosen, detailId is left untouched.
QuestPartyLayer::QuestKinds QuestPartyLayer::questKind(std::string* detailId) {
    GameManager* gm = hub();
    const std::pair<QuestKinds, std::string> kinds[] = {{kKindNormal, gm->getSelectedNormalQuestDetailId()},
                                                        {kKindSpecial, gm->getSelectedSpecialQuestDetailId()},
                                                        {kKindBond, gm->getSelectedBondQuestDetailId()}};
    for (const auto& [kind, id] : kinds)
        if (!id.empty()) {
            if (detailId) *detailId = id;
            return kind;
        }
    return kKindNone;
}

// Picks the colour number of a stat by comparing it with the youkai's value without leader skills:
// with a base of 100, a shown 90 gives 2, 110 gives 6 and 100 gives 0.
int QuestPartyLayer::getParamBMFontColor(int base, int shown) {
    if (shown < base) return 2;
    if (shown > base) return 6;
    return 0;
}

// Fails only when the base layer or one of the two animations can't be set up. A missing quest or
// helper doesn't fail it: the helper choice is asked for and the building goes on, so the code
// below has to cope with a null helper and with kKindNone.
bool QuestPartyLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    GameManager* gm = hub();
    // These containers must exist before createPageLayer runs, because createPartyPlayer fills
    // them while it builds each page.
    m_buttons = CCArray::create();
    m_invalid = CCArray::create();
    m_costOver = CCArray::create();
    m_levelLabels = CCArray::create();
    m_bonusLabels = CCArray::create();
    m_faceSets = CCDictionary::create();
    m_parties = CCArray::create();
    m_basePlayer = CCFlashPlayer::create(QuestUtil::kPartsAnimation);
    SoundManager::GetInstance()->PreloadJingle(kStartJingle);

    // The kind and the detail id are read once and kept, so the conditions, the request and the
    // story data all speak of the same quest.
    m_kind = questKind(&m_detailId);
    if (m_kind == kKindSpecial)
        if (SpecialQuestInfos* specials = gm->getSpecialQuests())
            if (SpecialQuestInfo* quest = specials->getSpecialQuestInfoByDetailId(m_detailId)) m_specialQuestId = quest->getid();
    FriendInfo* helper = gm->getBattleHelper();
    if (m_kind == kKindNone || !helper || !helper->getLeader()) {
        // Nothing to start with: the helper choice comes again (it leads back to the lists when it has no quest).
        CCLogError(kTag, "opened without %s; back to the helper choice", m_kind == kKindNone ? "a chosen quest" : "a helper");
        if (scene) scene->prepareMainLayer(kHelperScreen, true);
    }
    // The helper's place carries the id \"-1\" to stand apart from the party's own places. Card
    // number \"0\" marks a place without a youkai, which createPartyPlayer leaves empty.
    m_helperPlace = MyPartyDetail::create();
    m_helperPlace->setId("-1");
    m_helperPlace->setMyCardNo(helper && helper->getLeader() ? helper->getLeader()->getMyCardNo() : "0");
    m_helperPlace->setIsHelper(true);

    if (MyPartyArray* parties = gm->getMyParties()) {
        CCArray* all = parties->getMyParties();
        for (unsigned int i = 0; all && i < all->count(); ++i) {
            auto* party = dynamic_cast<MyParty*>(all->objectAtIndex(i));
            if (!party || !party->isAvailableParty()) continue;
            // The count before adding is the index this party is about to get. If the first party
            // is unusable and the third has status 1, m_parties holds only the second at that
            // moment, so m_page becomes 1 and not 2.
            if (party->getStatus() == 1) m_page = static_cast<int>(m_parties->count());
            m_parties->addObject(party);
        }
    }

    kFirstVisit.showOnce(scene, this);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    // The base animation is checked as well, since the faces and the virtue marks on the pages are
    // copied out of it.
    if (!player || !m_basePlayer) {
        CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, QuestUtil::kPartsAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    // The menu's own buttons report through these two callbacks, apart from the touch sprites in
    // m_buttons; isBalloonButton picks out the one that is answered.
    player->setButtonSelectedCallback(this, callfuncO_selector(QuestPartyLayer::onMenuButtonPressed));
    player->setButtonUnselectedCallback(this, callfuncO_selector(QuestPartyLayer::onMenuButtonReleased));
    if (LeaderSkillBalloon* balloon = LeaderSkillBalloon::create(kBalloonAnimation, {kBalloonIn, kBalloonWait, kBalloonOut}))
        addChild(balloon, kZBalloon, kTagBalloon);
    // Comes after the quest kind, the helper's place, the list of parties and the base animation
    // are set, because the pages are built from all of them.
    createPageLayer();
    return true;
}

CCFlashPlayer* QuestPartyLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

LeaderSkillBalloon* QuestPartyLayer::getBalloon() { return dynamic_cast<LeaderSkillBalloon*>(getChildByTag(kTagBalloon)); }

// Gives null for a button that was not made, such as start when there is no usable party, so
// callers have to test the result.
TouchSprite* QuestPartyLayer::getButton(int tag) {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* button = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i)); button && button->getTag() == tag)
            return button;
    return nullptr;
}

// Reads the ids noted by createPartyPlayer; the conditions are not checked again. A null party
// counts as not refused.
bool QuestPartyLayer::isInvalid(MyParty* party) const { return party && holds(m_invalid, party->getId()); }

// Makes a new party out of the given one, so the helper and the leader-skill values don't end up
// in the player's own party. Ids and card numbers are copied place by place, then the helper is
// added: five places become six, with the helper at index 5. A null party gives one that holds the
// helper alone.
MyParty* QuestPartyLayer::createBattleParty(MyParty* party) {
    MyParty* battle = MyParty::create();
    CCArray* places = CCArray::create();
    if (party) {
        battle->setId(party->getId());
        CCArray* details = party->getPartyDetails();
        for (unsigned int i = 0; details && i < details->count(); ++i) {
            auto* place = dynamic_cast<MyPartyDetail*>(details->objectAtIndex(i));
            MyPartyDetail* copy = MyPartyDetail::create();
            if (place) {
                copy->setId(place->getId());
                copy->setMyCardNo(place->getMyCardNo());
            } else {
                // An unreadable place still gets an entry, marked empty, so the places after it
                // keep their positions.
                copy->setMyCardNo("0");
            }
            places->addObject(copy);
        }
    }
    // The helper must stay last: createPartyPlayer takes the last place for the helper's and
    // everything before it for the party's own.
    places->addObject(m_helperPlace);
    battle->setPartyDetails(places);
    return battle;
}

// --- pages -------------------------------------------------------------------------------------------------------

void QuestPartyLayer::createPageLayer() {
    const unsigned int count = m_parties->count();
    // No usable party: no page and no start button.
    if (count == 0) return;
    CCLayer* container = CCLayer::create();
    container->setContentSize(CCSize(kPageWidth * static_cast<float>(count), kPageHeight));
    for (unsigned int i = 0; i < count; ++i) {
        auto* party = dynamic_cast<MyParty*>(m_parties->objectAtIndex(i));
        if (CCFlashPlayer* page = createPartyPlayer(party)) {
            // Page i is centred half a page plus i pages from the left, so page 1 sits at one and
            // a half page widths. The position comes from the index, so a page that couldn't be
            // made leaves a gap and the later ones still match m_parties.
            page->setPosition(CCPoint(kPageWidth / 2 + kPageWidth * static_cast<float>(i), kPageHeight / 2));
            container->addChild(page);
        }
    }
    m_pages = PageScrollLayer::create(CCSize(kPageWidth, kPageHeight), container);
    if (!m_pages) return;
    m_pages->setScrollViewTouchPriority(getTouchPriority());
    m_pages->m_pageTarget = this;
    m_pages->m_pageSelector = callfuncO_selector(QuestPartyLayer::onPageMoved);
    // Scrolling moves the container left, hence the minus: page 2 means an offset of minus two
    // page widths. It is set without animation so the screen opens on the chosen page.
    m_pages->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(m_page), 0), false);
    // Kept hidden until endAnimeIn, so the pages don't stand over the coming animation.
    m_pages->setVisible(false);
    addChild(m_pages, kZPages, kTagPages);
}

// Builds one party's page and, on the way, records what other methods use later: refused and
// over-cost ids for updatePageContents, label pairs for endAnimeIn, and the faces for
// setStatsVisible. createPageLayer calls it once for each party; another call for the same party
// would add its labels a second time.
CCFlashPlayer* QuestPartyLayer::createPartyPlayer(MyParty* party) {
    if (!party) return nullptr;
    CCFlashPlayer* page = CCFlashPlayer::create(kPageAnimation);
    if (!page) {
        CCLogError(kTag, "animation '%s' could not be loaded", kPageAnimation);
        return nullptr;
    }
    page->setSceneForIndex(kPageScene);
    // The conditions and the stats work on this copy, so the helper counts in both.
    MyParty* battle = createBattleParty(party);
    std::vector<std::string> failed;
    if (m_kind == kKindSpecial) {
        SpecialQuestInfos* specials = hub()->getSpecialQuests();
        SpecialQuestInfo* quest = specials ? specials->getSpecialQuestInfoByDetailId(m_detailId) : nullptr;
        SpecialQuestConditionInfo* conditions = quest ? quest->getSpecialQuestConditionInfo() : nullptr;
        CCArray* bases = conditions ? conditions->getSpecialQuestBaseConditionInfos() : nullptr;
        bool anyFailed = false;
        for (unsigned int i = 0; bases && i < bases->count(); ++i) {
            auto* base = dynamic_cast<SpecialQuestBaseConditionInfo*>(bases->objectAtIndex(i));
            // The loop doesn't stop at the first failure: failed is handed to each condition in
            // turn, and the cost condition has to be noted even when another one has failed before
            // it.
            if (!base || base->isConditionClear(battle, failed)) continue;
            anyFailed = true;
            // A cost failure is listed apart from the other refusals because it also makes the
            // cost numbers blink. The test with holds keeps the id in the list once.
            if (base->getcondition_type() == kCostOverCondition && !holds(m_costOver, party->getId()))
                m_costOver->addObject(CCString::create(party->getId()));
        }
        if (anyFailed) m_invalid->addObject(CCString::create(party->getId()));
    }
    // Has to come before the leader-skill values are read, both for the helper just below and for
    // the faces further down.
    battle->setMemberParamWithLSEffect(m_specialQuestId);
    CCArray* places = battle->getPartyDetails();
    if (auto* helper = dynamic_cast<MyPartyDetail*>(places->lastObject())) {
        m_helperPlace->setLifeWithLS(helper->getLifeWithLS());
        m_helperPlace->setAtkWithLS(helper->getAtkWithLS());
        m_helperPlace->setDefWithLS(helper->getDefWithLS());
        m_helperPlace->setLuckWithLS(helper->getLuckWithLS());
        m_helperPlace->setSpdWithLS(helper->getSpdWithLS());
    }
    CCArray* faces = CCArray::create();
    FontManager* fonts = FontManager::sharedFontManager();
    // Fewer places than the page has leave the rest empty.
    // The helper is always the last place; fewer than nine of the party's own leave the rest empty.
    const unsigned int own = std::min<unsigned int>(places->count() - 1, 9);
    // createBattleParty puts in at least the helper, so the count less one can't wrap around. With
    // five own places, own is 5 and the loop goes over indexes 5 to 8; index 9 belongs to the
    // helper. Only symbols numbered above 10 are removed from the page.
    for (int s = static_cast<int>(own); s < 9; ++s)
        if (kPlaceSymbols[s] > 10) flash()->removeFlashObject(page, kPlaceSymbols[s]);
    // The bound is inclusive because the extra last round is the helper's. With own at 5, rounds 0
    // to 4 are the party's places and round 5 takes the last entry of places and the symbol at
    // index 9.
    for (unsigned int i = 0; i <= own; ++i) {
        const bool helper = i == own;
        auto* place = dynamic_cast<MyPartyDetail*>(places->objectAtIndex(helper ? places->count() - 1 : i));
        const int at = helper ? kPlaceSymbols[9] : kPlaceSymbols[i];
        MyCharacter* youkai = place ? place->getMyCharacter() : nullptr;
        // A place counts as empty when it carries card number \"0\" or its youkai can't be found;
        // it gets no face and no entry in faces.
        if (!place || place->getMyCardNo() == "0" || !youkai) {
            if (at > 10) flash()->removeFlashObject(page, at);
            continue;
        }
        CCFlashPlayer* face = flash()->createFaceSet2(m_basePlayer, youkai, kFaceLevelTag, kFaceBonusTag, true, nullptr, false);
        if (!face) continue;
        if (CCNode* level = face->getChildByTag(kFaceLevelTag)) {
            CCNode* bonus = face->getChildByTag(kFaceBonusTag);
            m_levelLabels->addObject(level);
            // An empty sprite takes the place of a missing bonus label, so both arrays stay
            // equally long and endAnimeIn can pair them by index.
            m_bonusLabels->addObject(bonus ? bonus : CCSprite::create());
        }
        // One mark on the face serves three cases: shown for the first place, given another
        // picture for the helper, and removed for everyone else.
        if (i == 0) {
            flash()->setVisibleToNode(face, kFaceLeaderMark, true);
        } else if (helper) {
            flash()->changeDisplayFrameOfFlashSprite(face, kFaceLeaderMark, kHelperLeaderPicture);
        } else {
            flash()->removeFlashObject(face, kFaceLeaderMark);
        }
        if (CharacterInfo* info = youkai->getCharacterInfo()) {
            // The virtue depends on the special quest's id; an empty answer means the face gets no
            // mark.
            const std::string virtue = info->getDisplayedVirtue(m_specialQuestId);
            if (!virtue.empty())
                if (CCFlashPlayer* mark = m_basePlayer->copySceneWithIndex(16)) {
                    fonts->setColoredBMFontToFlash(mark, 0, virtue, 3, 3, 1, 0);
                    face->addChild(mark, 6);
                }
        }
        // values and base must list the stats in the same order: life, attack, defence, luck,
        // speed. The index also selects the symbol and the tag, so swapping two entries in one
        // array would colour and place them wrongly.
        const int values[5] = {place->getLifeWithLS(), place->getAtkWithLS(), place->getDefWithLS(), place->getLuckWithLS(),
                               place->getSpdWithLS()};
        // The youkai's own values for this quest, without leader skills. They serve only for the
        // comparison: a base of 100 against a shown 120 gets colour 6.
        const int base[5] = {youkai->getLife(m_specialQuestId), youkai->getAttack(m_specialQuestId),
                            youkai->getDefense(m_specialQuestId), youkai->getLuck(m_specialQuestId),
                            youkai->getSpeed(m_specialQuestId)};
        // The stats show only while the leader skills are asked about: made now, hidden.
        for (int s = 0; s < 5; ++s) {
            const int tag = kFaceFirstStatTag + s;
            fonts->setColoredBMFontToFlash(face, kFaceFirstStat + s, std::to_string(values[s]), kNumberFont,
                                           getParamBMFontColor(base[s], values[s]), 1, tag);
            if (CCNode* label = face->getChildByTag(tag)) label->setVisible(false);
        }
        // The symbols are put on the face as children with consecutive tags, the first one getting
        // kFaceFirstMovedTag. Through these tags setStatsVisible can show and hide them together
        // with the numbers.
        for (int s = kFaceFirstMoved; s <= kFaceLastMoved; ++s)
            flash()->addFlashSpriteToOtherNode(face, s, face, 7, kFaceFirstMovedTag + (s - kFaceFirstMoved));
        for (int tag = kFaceFirstMovedTag; tag <= kFaceFirstMovedTag + (kFaceLastMoved - kFaceFirstMoved); ++tag)
            if (CCNode* moved = face->getChildByTag(tag)) moved->setVisible(false);
        // failed holds place ids, so only the members that broke a condition are marked, not the
        // whole party.
        if (std::find(failed.begin(), failed.end(), place->getId()) != failed.end()) {
            flash()->setVisibleToNode(face, kFaceFailedMark, true);
            // A sprite without a picture, sized to the face and painted black at opacity 128 of
            // 255, darkens the face by about half. Its order 8 puts it above the virtue mark at 6
            // and the stat symbols at 7.
            CCSprite* cover = CCSprite::create();
            cover->setTextureRect(CCRect(0, 0, face->getContentSize().width, face->getContentSize().height));
            cover->setColor(ccColor3B{0, 0, 0});
            cover->setOpacity(128);
            face->addChild(cover, 8);
        }
        TouchSprite* holder = flash()->addTouchSpriteToFlashSprite(page, at, face, nullptr, nullptr, 0, getTouchPriority(),
                                                                   kPressScale);
        if (holder) {
            // The faces are for display only on this screen, so their touch sprites are switched
            // off.
            holder->setTouchDisable();
            // Symbols numbered below 10 are the ones moved by kFrontLift; the others stay where
            // the page animation has them.
            if (at < 10) holder->setPosition(holder->getPosition() + CCPoint(0, kFrontLift));
        }
        faces->addObject(face);
    }
    // Stored under the party's id with the faces that were made, which may be fewer than the
    // places.
    m_faceSets->setObject(faces, party->getId());
    return page;
}

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestPartyLayer::animeIn() {
    setButtonsEnabled(false);
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(QuestPartyLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    flash()->removeFlashObject(player, kSymbolConditions);
    if (m_pages) m_pages->setVisible(false);
}

// The order matters: the waiting scene is set first because the symbols are taken from it, and the
// buttons and the moved symbols must exist before updatePageContents looks them up by tag. Touches
// come on last, when everything is in place.
void QuestPartyLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(kSceneWait);
    // From here on onMenuButtonPressed answers the balloon button; animeOut ends that again.
    m_waiting = true;
    if (m_pages) m_pages->setVisible(true);
    // The name and the refusal mark become children of this layer with tags of their own, so they
    // can be ordered against the pages, which are also its children.
    flash()->addFlashSpriteToOtherNode(player, kSymbolName, this, kZMoved, kTagName);
    createConditions();
    flash()->addFlashSpriteToOtherNode(player, kSymbolInvalid, this, kZMoved, kTagInvalid);
    createButtons();
    updatePageContents();
    for (unsigned int i = 0; i < m_levelLabels->count() && i < m_bonusLabels->count(); ++i) {
        // Each face's level label and bonus label go over as one pair; index i in both arrays
        // belongs to the same face.
        CCArray* pair = CCArray::create();
        pair->addObject(m_levelLabels->objectAtIndex(i));
        pair->addObject(m_bonusLabels->objectAtIndex(i));
        flash()->setExchangeAnimation(pair);
    }
    setButtonsEnabled(true);
}

// Undoes what endAnimeIn set up. m_waiting is cleared so the balloon button stops answering, and
// the stats and the balloon are hidden in case it is still held down.
void QuestPartyLayer::animeOut() {
    setButtonsEnabled(false);
    m_waiting = false;
    setStatsVisible(false);
    if (LeaderSkillBalloon* balloon = getBalloon()) balloon->hide();
    mission::releaseButtons(m_buttons.get());
    // Removes everything tagged from kTagMarker to kTagInvalid. This relies on the tags following
    // one another, so a node that is added to the layer and has to leave with it needs a tag
    // within that range.
    for (int tag = kTagMarker; tag <= kTagInvalid; ++tag)
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(kSceneOut);
    if (m_pages) m_pages->setVisible(false);
}

// Called from endAnimeIn, which has already made sure there is a player. The stage name stays
// empty when the chosen quest isn't found in its list.
void QuestPartyLayer::createConditions() {
    CCFlashPlayer* player = getPlayer();
    auto* panel = dynamic_cast<CCMovieClip*>(player->getObjectFromIndex(kSymbolConditions));
    // The default condition text means \"none\". Only a special quest with condition data replaces
    // it, so normal and bond quests keep it.
    std::string stage, condition = "無";
    GameManager* gm = hub();
    if (m_kind == kKindNormal) {
        NormalQuestInfos* quests = gm->getNormalQuests();
        if (NormalQuestDetailInfo* d = quests ? quests->getNormalQuestDetailInfoByDetailId(m_detailId) : nullptr)
            stage = d->getStageName();
    } else if (m_kind == kKindSpecial) {
        SpecialQuestInfos* specials = gm->getSpecialQuests();
        if (SpecialQuestDetailInfo* d = specials ? specials->getSpecialQuestDetailInfoByDetailId(m_detailId) : nullptr)
            stage = d->getStageName();
        SpecialQuestInfo* quest = specials ? specials->getSpecialQuestInfoByDetailId(m_detailId) : nullptr;
        if (SpecialQuestConditionInfo* c = quest ? quest->getSpecialQuestConditionInfo() : nullptr) condition = c->getname();
    } else if (m_kind == kKindBond) {
        BondQuestInfos* bonds = gm->getBondQuests();
        if (BondQuestInfo* b = bonds ? bonds->getBondQuestInfoByDetailId(m_detailId) : nullptr) stage = b->getStageName();
    }
    if (!panel) return;
    FontManager* fonts = FontManager::sharedFontManager();
    if (auto* stageSymbol = dynamic_cast<CCFlashSprite*>(panel->getObjectFromIndex(kConditionStage)))
        fonts->addTTFontToFlash(stageSymbol, stage, FontManager::kTTFFontChiauHei, 24, kBlack, 0, 0, 1);
    if (auto* textSymbol = dynamic_cast<CCFlashSprite*>(panel->getObjectFromIndex(kConditionText)))
        fonts->addTTFontToFlash(textSymbol, "探索的條件\n" + condition, FontManager::kTTFFontChiauHei, 20, kBlack, 0, 0, 0);
}

// Runs after the waiting scene is set, since each touch sprite is attached to one of the player's
// symbols. A button that couldn't be made is left out, and getButton then gives null for its tag.
void QuestPartyLayer::createButtons() {
    CCFlashPlayer* player = getPlayer();
    const struct {
        int symbol;
        const char* picture;
        int tag;
    } buttons[] = {{kSymbolBack, "png/button/btn_return.png", kTagBack},
                   {kSymbolStart, kStartPicture, kTagStart},
                   {kSymbolLeftArrow, "png/button/btn_arrow_left.png", kTagLeftArrow},
                   {kSymbolRightArrow, "png/button/btn_arrow_right.png", kTagRightArrow},
                   {kSymbolLeftSelector, "png/party/selector_btn_left.png", kTagLeftSelector},
                   {kSymbolRightSelector, "png/party/selector_btn_right.png", kTagRightSelector}};
    for (const auto& b : buttons) {
        // Without a usable party there is nothing to start.
        if (b.tag == kTagStart && m_parties->count() == 0) {
            // The symbol in the animation is hidden too, or the start picture would still be there
            // with nothing behind it.
            flash()->setVisibleToNode(player, b.symbol, false);
            continue;
        }
        // The buttons' priority is one below that of the pages. In cocos2d-x a lower number is
        // asked first, so a touch on an arrow reaches the button before the scroll layer.
        if (TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
                player, b.symbol, b.picture, this, callfuncND_selector(QuestPartyLayer::onButtonCallBack), b.tag,
                getTouchPriority() - 1, kPressScale))
            m_buttons->addObject(button);
    }
}

// Brings everything outside the pages in line with m_page. It runs again on each page change, so
// the marker, the name and the cost numbers are removed before they are made anew; otherwise they
// would pile up.
void QuestPartyLayer::updatePageContents() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    const int count = static_cast<int>(m_parties->count());
    // With three parties, page 0 shows only the right side, page 1 both, and page 2 only the left,
    // since 2 + 1 is not below 3. With none or one, neither side shows.
    const bool left = m_page > 0, right = m_page + 1 < count;
    for (int tag : {kTagLeftArrow, kTagLeftSelector})
        if (TouchSprite* b = getButton(tag)) b->setVisible(left);
    for (int tag : {kTagRightArrow, kTagRightSelector})
        if (TouchSprite* b = getButton(tag)) b->setVisible(right);
    // The symbols in the animation are switched along with the touch sprites that stand on them.
    flash()->setVisibleToNode(player, kSymbolLeftArrow, left);
    flash()->setVisibleToNode(player, kSymbolLeftSelector, left);
    flash()->setVisibleToNode(player, kSymbolRightArrow, right);
    flash()->setVisibleToNode(player, kSymbolRightSelector, right);
    auto* party = dynamic_cast<MyParty*>(m_page < count ? m_parties->objectAtIndex(static_cast<unsigned int>(m_page)) : nullptr);
    if (getChildByTag(kTagMarker)) removeChildByTag(kTagMarker, true);
    // The marker symbols are numbered in a row, so page 2 uses the third one, kSymbolFirstMarker +
    // 2.
    if (CCNode* place = party ? player->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstMarker + m_page)) : nullptr)
        if (CCSprite* marker = CCSprite::create(kMarkerPicture)) {
            marker->setAnchorPoint(CCPoint(0, 1));
            marker->setPosition(place->getPosition());
            addChild(marker, kZMoved, kTagMarker);
        }
    if (!party) return;
    if (auto* name = dynamic_cast<CCFlashSprite*>(getChildByTag(kTagName))) {
        if (name->getChildByTag(kTagNameLabel)) name->removeChildByTag(kTagNameLabel, true);
        FontManager::sharedFontManager()->addTTFontToFlash(name, party->getPartyName(), FontManager::kTTFFontChiauHei, 20,
                                                           kWhite, 1, kTagNameLabel, 1);
    }
    // Both the party's cost and the player's maximum change colour and blink when the cost
    // condition is what the party failed.
    const bool over = holds(m_costOver, party->getId());
    PlayerInfo* profile = playerInfo();
    FontManager* fonts = FontManager::sharedFontManager();
    // The symbol's number doubles as the tag of its label, which is how the old number is found
    // and removed. Without player data the maximum shows as 0.
    for (auto [symbol, value] : {std::pair{kSymbolCost, party->getTotalCost("")},
                                 std::pair{kSymbolMaxCost, profile ? profile->getMaxCost() : 0}}) {
        if (player->getChildByTag(symbol)) player->removeChildByTag(symbol, true);
        fonts->setColoredBMFontToFlash(player, symbol, std::to_string(value), kNumberFont, over ? kCostOverColour : 0, 2,
                                       symbol);
        // The action goes on a label made just now, so a party within the cost gets a still one
        // and blinking never adds up.
        if (CCNode* label = player->getChildByTag(symbol); label && over) label->runAction(blinkAction());
    }
    const bool invalid = isInvalid(party);
    if (CCNode* mark = getChildByTag(kTagInvalid)) mark->setVisible(invalid);
    if (TouchSprite* start = getButton(kTagStart)) {
        // If the picture can't be loaded the button keeps its texture; whether it can be touched
        // is settled separately below.
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(invalid ? kStartOffPicture : kStartPicture))
            start->setTexture(texture);
        // Start is switched on only while the screen's touches as a whole are on. Without that
        // test, a page change arriving while the buttons are off would make start live again.
        if (invalid) start->setTouchDisable();
        else if (isAllTouchEnabled()) start->setTouchEnable();
    }
}

// Switches the buttons and the page scrolling together, so that the page can't change while the
// buttons are off.
void QuestPartyLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    if (m_pages) m_pages->setScrollViewTouchEnabled(enabled);
    // A party that breaks the quest's conditions keeps its start button off.
    if (enabled) {
        auto* party = dynamic_cast<MyParty*>(
            m_page < static_cast<int>(m_parties->count()) ? m_parties->objectAtIndex(static_cast<unsigned int>(m_page)) : nullptr);
        // Has to follow setAllTouchEnabled, which switches start on along with the rest.
        if (TouchSprite* start = getButton(kTagStart); start && isInvalid(party)) start->setTouchDisable();
    }
}

// A page outside the list is ignored, so the arrows can ask for m_page - 1 or m_page + 1 without a
// check. m_page is set before the scrolling, so that a report of the same page finds nothing left
// to do in onPageMoved.
void QuestPartyLayer::setPage(int page, bool animated) {
    if (page < 0 || page >= static_cast<int>(m_parties->count())) return;
    m_page = page;
    if (m_pages) m_pages->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(page), 0), animated);
    updatePageContents();
}

// Called by the scroll layer with the page's index in a CCInteger. An unchanged index is dropped,
// which spares rebuilding the labels.
void QuestPartyLayer::onPageMoved(CCObject* page) {
    auto* index = dynamic_cast<CCInteger*>(page);
    if (!index || index->getValue() == m_page) return;
    m_page = index->getValue();
    updatePageContents();
}

// --- buttons -----------------------------------------------------------------------------------------------------

void QuestPartyLayer::onButtonCallBack(CCNode* node, void* state) {
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state) || !node) return;
    switch (node->getTag()) {
        case kTagBack:
            PopupLayer::playSECancel();
            if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kHelperScreen);
            return;
        case kTagStart:
            SoundManager::GetInstance()->PlayJingle(kStartJingle);
            // Must come before the request, which reads the battle party back from the hub.
            prepareGetQuestInfo();
            requestGetQuestInfo();
            return;
        case kTagLeftArrow:
        case kTagLeftSelector:
            PopupLayer::playSESelect();
            setPage(m_page - 1, true);
            break;
        case kTagRightArrow:
        case kTagRightSelector:
            PopupLayer::playSESelect();
            setPage(m_page + 1, true);
            break;
        default: break;
    }
    setButtonsEnabled(true);
}

// --- the leader-skill balloon ------------------------------------------------------------------------------------

bool QuestPartyLayer::isBalloonButton(CCObject* button) {
    return QuestTopLayer::buttonPosition(getPlayer(), button) == kBalloonButton + 1;
}

void QuestPartyLayer::onMenuButtonPressed(CCObject* button) {
    // The menu's buttons stand in its coming and going scenes too; only the waiting screen answers, and
    // not while a start is under way or its failure is shown.
    if (!m_waiting || m_starting || dialogOpen() || !isBalloonButton(button)) return;
    LeaderSkillBalloon* balloon = getBalloon();
    if (!balloon) return;
    PopupLayer::playSESelect();
    setStatsVisible(true);
    auto* party = dynamic_cast<MyParty*>(
        m_page < static_cast<int>(m_parties->count()) ? m_parties->objectAtIndex(static_cast<unsigned int>(m_page)) : nullptr);
    MyPartyDetail* leaderPlace = party ? party->getLeader() : nullptr;
    MyCharacter* leader = leaderPlace ? leaderPlace->getMyCharacter() : nullptr;
    FriendInfo* helper = hub()->getBattleHelper();
    MyCharacter* helperLeader = helper ? helper->getLeader() : nullptr;
    // The party's own leader comes first, then the helper's; a leader without data is passed as
    // null.
    balloon->show({LeaderSkillBalloon::entryOf(LeaderSkillBalloon::kLeaderHeading, leader ? leader->getCharacterInfo() : nullptr),
                   LeaderSkillBalloon::entryOf(LeaderSkillBalloon::kHelperHeading,
                                               helperLeader ? helperLeader->getCharacterInfo() : nullptr)});
}

// Unlike the press, this doesn't ask whether the screen is still waiting, so letting go clears the
// stats and the balloon whatever has happened since the press.
void QuestPartyLayer::onMenuButtonReleased(CCObject* button) {
    if (!isBalloonButton(button)) return;
    setStatsVisible(false);
    if (LeaderSkillBalloon* balloon = getBalloon()) balloon->hide();
}

// Goes through the faces of all pages and not just the shown one, so they agree if the page
// changes while the button is held. The tag ranges are those createPartyPlayer gave out.
void QuestPartyLayer::setStatsVisible(bool visible) {
    if (!m_faceSets) return;
    for (const CCDictElement& page : *m_faceSets) {
        auto* faces = dynamic_cast<CCArray*>(page.getObject());
        for (unsigned int i = 0; faces && i < faces->count(); ++i) {
            auto* face = dynamic_cast<CCNode*>(faces->objectAtIndex(i));
            if (!face) continue;
            for (int tag = kFaceFirstMovedTag; tag <= kFaceFirstMovedTag + (kFaceLastMoved - kFaceFirstMoved); ++tag)
                if (CCNode* moved = face->getChildByTag(tag)) moved->setVisible(visible);
            for (int s = 0; s < 5; ++s)
                if (CCNode* label = face->getChildByTag(kFaceFirstStatTag + s)) label->setVisible(visible);
        }
    }
}

// --- the start ---------------------------------------------------------------------------------------------------

void QuestPartyLayer::prepareGetQuestInfo() {
    GameManager* gm = hub();
    auto* party = dynamic_cast<MyParty*>(
        m_page < static_cast<int>(m_parties->count()) ? m_parties->objectAtIndex(static_cast<unsigned int>(m_page)) : nullptr);
    MyPartyArray* parties = gm->getMyParties();
    // The page's party is made the active one by its place among all the player's parties: the pages leave
    // out unusable ones, so the page index would name another party.
    if (parties && party) {
        CCArray* all = parties->getMyParties();
        // The search is by object, which works because m_parties holds the same objects. If the
        // first of three parties is unusable, page 1 shows the third, and the index found here is
        // 2. UINT_MAX means it wasn't found, and the active party then stays as it is.
        const unsigned int at = all ? all->indexOfObject(party) : UINT_MAX;
        if (at != UINT_MAX) parties->setActiveParty(static_cast<int>(at));
    }
    gm->setBattleParty(createBattleParty(party));
    gm->setScenarioData(getScenarioData());
}

// Used for the first try and for a retry. A retry skips prepareGetQuestInfo, so the party and the
// story data already in the hub are used again.
void QuestPartyLayer::requestGetQuestInfo() {
    // The overlay's tag is looked up first so that a second one isn't laid over it. If it can't be
    // made the request still goes out, and endRequestGetQuestInfo copes without it.
    if (!getChildByTag(kTagProceed))
        if (ProceedLayer* busy = ProceedLayer::create()) {
            busy->setType(ProceedLayer::kTypeAnimation);
            busy->setShow(true);
            addChild(busy, kZProceed, kTagProceed);
            busy->animeIn();
        }
    // Marks the start as under way: the balloon button stops answering, and closeFinishCallback
    // will act when the overlay closes.
    m_starting = true;
    GameManager* gm = hub();
    gm->serialize();
    FriendInfo* helper = gm->getBattleHelper();
    MyCharacter* leader = helper ? helper->getLeader() : nullptr;
    CharacterInfo* leaderInfo = leader ? leader->getCharacterInfo() : nullptr;
    MyParty* battle = gm->getBattleParty();
    const std::string helperId = helper ? helper->getId() : std::string();
    const int attribute = leaderInfo ? leaderInfo->getattribute() : 0;
    // createBattleParty copied this id from the player's own party, so the request names the party
    // shown on the page.
    const std::string partyId = battle ? battle->getId() : std::string();
    const std::string characterId = leaderInfo ? leaderInfo->getid() : std::string();
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    const SEL_CallFuncO done = callfuncO_selector(QuestPartyLayer::endRequestGetQuestInfo);
    switch (m_kind) {
        case kKindNormal: loader->requestNormalQuest(this, done, m_detailId, helperId, attribute, partyId, characterId); break;
        case kKindSpecial:
            loader->requestSpecialQuest(this, done, m_detailId, helperId, attribute, partyId, characterId,
                                        gm->getIsSealsQuestSelected());
            break;
        case kKindBond: loader->requestBondQuest(this, done, m_detailId, helperId, attribute, partyId, characterId); break;
        // Without a quest nothing is sent; the null reply leads straight to the failure dialog.
        case kKindNone: endRequestGetQuestInfo(nullptr); break;
    }
}

// A reply that is null, of another type or without the success status counts as a failure. On
// success the scene doesn't change here: the overlay plays its closing first and
// closeFinishCallback follows. When there is no overlay, that method is called directly.
void QuestPartyLayer::endRequestGetQuestInfo(CCObject* reply) {
    auto* battle = dynamic_cast<BattleInfo*>(reply);
    auto* busy = dynamic_cast<ProceedLayer*>(getChildByTag(kTagProceed));
    if (battle && battle->getStatus() == ServerObject::kStatusCodeSuccess) {
        // Picks voice 10 or 11 at random.
        SoundManager::GetInstance()->PlayVoice(kNavigatorVoice, 10 + static_cast<int>(lrand48() % 2), nullptr, nullptr, false);
        battle->setQuestDetailId(m_detailId);
        if (m_kind == kKindSpecial) {
            RankingInfos* rankings = hub()->getRankingInfos();
            // True only when the rankings are there and one of them is available for this detail
            // id; for other kinds the flag isn't touched.
            battle->setIsRanking(rankings && rankings->getAvailableRankingInfoBySpecialQuestDetailId(m_detailId));
        }
        hub()->setBattleInfo(battle);
        if (busy) busy->animeOut();
        else closeFinishCallback(nullptr);
        return;
    }
    // Cleared before the overlay is removed, so its leaving can't be taken for a successful start
    // and change the scene.
    m_starting = false;
    mission::removeLater(busy);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        // With no dialog there would be no close event to turn the buttons back on, so it is done
        // at once.
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, kZDialog, kTagDialog);
    dialog->addCloseHandler(this, callfunc_selector(QuestPartyLayer::onDialogClosed));
    // A reply that isn't a ServerObject reaches the dialog as null.
    dialog->animeIn(dynamic_cast<ServerObject*>(reply), getMainScene(), this, callfuncND_selector(QuestPartyLayer::onDialogClose),
                    callfuncND_selector(QuestPartyLayer::onDialogRetry));
}

// Unlike closing, a retry leaves the buttons off, since another request starts at once.
void QuestPartyLayer::onDialogRetry(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    mission::removeLater(getChildByTag(kTagDialog));
    requestGetQuestInfo();
}

// Only starts the dialog's closing animation; onDialogClosed, registered as the close handler,
// removes it and turns the buttons back on.
void QuestPartyLayer::onDialogClose(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) dialog->animeOut();
}

void QuestPartyLayer::onDialogClosed() {
    mission::removeLater(getChildByTag(kTagDialog));
    setButtonsEnabled(true);
}

// The overlay's closing after a successful reply ends up here. m_starting lets it act only while a
// start is under way, and clearing it first makes a second call do nothing.
void QuestPartyLayer::closeFinishCallback(CCNode*) {
    if (!m_starting) return;
    m_starting = false;
    MainScene* scene = getMainScene();
    ScenarioData* story = hub()->getScenarioData();
    // The story scene comes first only when the prologue is due and has a script. A new quest with
    // an empty script goes straight to the battle.
    const bool prologue = story && story->getIsPlayPrologue() && !story->getprologue_script().empty();
    if (scene) {
        scene->prepareChangeScene(prologue ? MainScene::kSceneScenario : MainScene::kSceneBattleResume);
        scene->CloseQorMessage();
    }
    hub()->serialize();
}

// Collects the scripts of the chosen quest and the player's own record of it, each from the list
// that fits the kind. If a list or a row is missing its part is skipped, and data is still
// returned.
ScenarioData* QuestPartyLayer::getScenarioData() {
    ScenarioData* data = ScenarioData::create();
    data->setDestScene(ScenarioData::kTransitionBattle);
    data->setScriptType(ScenarioData::kScriptPrologue);
    GameManager* gm = hub();
    QuestDataArray* records = gm->getMyQuestData();
    QuestData* record = nullptr;
    if (m_kind == kKindNormal) {
        NormalQuestInfos* quests = gm->getNormalQuests();
        if (NormalQuestDetailInfo* row = quests ? quests->getNormalQuestDetailInfoByDetailId(m_detailId) : nullptr) {
            data->setprologue_script(row->getprologue_script());
            data->setepilogue_script(row->getepilogue_script());
        }
        data->setScenarioType(ScenarioData::kScenarioNormal);
        record = records ? records->getNormalQuestDataByDetailId(m_detailId) : nullptr;
    } else if (m_kind == kKindSpecial) {
        SpecialQuestInfos* specials = gm->getSpecialQuests();
        if (SpecialQuestDetailInfo* row = specials ? specials->getSpecialQuestDetailInfoByDetailId(m_detailId) : nullptr) {
            data->setprologue_script(row->getprologue_script());
            data->setepilogue_script(row->getepilogue_script());
        }
        data->setScenarioType(ScenarioData::kScenarioSpecial);
        record = records ? records->getSpecialQuestDataByDetailId(m_detailId) : nullptr;
    } else if (m_kind == kKindBond) {
        BondQuestInfos* bonds = gm->getBondQuests();
        if (BondQuestInfo* row = bonds ? bonds->getBondQuestInfoByDetailId(m_detailId) : nullptr) {
            data->setprologue_script(row->getprologue_script());
            data->setepilogue_script(row->getepilogue_script());
            // Only bond quests name a character for the story.
            data->setcharacter_id(row->getmst_character_id());
        }
        data->setScenarioType(ScenarioData::kScenarioBond);
        record = records ? records->getBondQuestDataByDetailId(m_detailId) : nullptr;
    }
    // A quest without a record counts as never played, so both parts are due. With a record, the
    // prologue depends on the quest being new and the epilogue on its status still being open.
    data->setIsPlayPrologue(!record || record->getIsNewQuest());
    data->setIsPlayEpilogue(!record || record->getQuestStatus() == QuestData::kQuestOpen);
    return data;
}

// The waiting overlay counts as a dialog too, so neither the back key nor the balloon button
// answers while a request is running.
bool QuestPartyLayer::dialogOpen() {
    MainScene* scene = getMainScene();
    return (scene && scene->getDialog()) || getChildByTag(kTagDialog) || getChildByTag(kTagProceed);
}

// Leads to the same screen as the back button, but has to check for dialogs itself because
// switching the buttons off doesn't stop the key.
void QuestPartyLayer::onClickKeyBackCallBack() {
    if (dialogOpen()) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kHelperScreen);
}

void QuestPartyLayer::onExit() {
    // The scene may be tearing its bars down too: an overlay that leaves with the screen leaves the footer
    // as it is.
    if (auto* busy = dynamic_cast<ProceedLayer*>(getChildByTag(kTagProceed))) {
        // Has to be set before the removal, because it is the overlay's leaving that would
        // otherwise touch the footer.
        busy->setProcFooter(false);
        busy->removeFromParentAndCleanup(true);
    }
    MainLayer::onExit();
}
