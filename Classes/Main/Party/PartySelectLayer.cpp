/*
 * Runs the party pages as a small state machine: a tap, flick, button or back key is acted on only
 * while m_state is idle, and a child popup holds another state until its close arrives in
 * endAnimeOut. Once the entry scene has ended, endAnimeIn builds one page player per party and
 * draws the frame for m_nowPage. The pages hold the slots, the frame holds name, cost, leader
 * skill and buttons, so turning a page redraws just the frame, while a changed slot redraws its
 * page first. The result leaves through closeWith, which stores the selected value before closing
 * begins.
 */
#include "PartySelectLayer.h"

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCValue.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LeaderSkillInfo.h"
#include "LeaderSkillInfos.h"
#include "LeaderSkillBalloon.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PageScrollLayer.h"
#include "PartyMakeLayer.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kLog = "PartySelectLayer";
constexpr const char* kEmptySlot = "png/party/plate_z006.png";
constexpr const char* kDisbandText = "\n即將解散隊伍。\n\n確定嗎？";
constexpr const char* kCostOverText = "\n部分隊伍已超過COST上限。\n請重新組隊。";
constexpr const char* kTutorialText = "first_hensei";
constexpr int kTutorialStep = 4;
constexpr float kMessageSize = 28;
constexpr float kSkillSize = 22;
constexpr float kPressScale = 1.05f;
constexpr int kLabelFont = 3;
constexpr int kTagLabels = 300;
// Idle is the one state that accepts input. The others also tell endAnimeOut which child has just
// closed, so a new child popup needs a state of its own if its answer matters.
constexpr int kStateIdle = 1, kStateQuestion = 2, kStateNotice = 5, kStateDetail = 6, kStateClosing = 7;

GameManager* hub() { return GameManager::sharedGameManager(); }

// Null when there is no box; the two checks below test for that and answer false.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

bool PartySelectLayer::isFavoriteCheck(const std::string& cardNo) {
    MyCharacter* card = owned(cardNo);
    return card && card->getIsFavorite() != 0;
}

bool PartySelectLayer::isEnabledCheck(const std::string& cardNo) {
    MyCharacter* card = owned(cardNo);
    return card && card->getStatus() == static_cast<int>(MyCharacter::Tags::Owned);
}

void PartySelectLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "the party pages' animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
    // Order 2 puts the balloon above the pages at 1 and the frame at 0. It gets its text later,
    // from showPage.
    if (LeaderSkillBalloon* balloon =
            LeaderSkillBalloon::create(kAnimation, {kFukidasiIn, kFukidasiWait, kFukidasiOut}))
        addChild(balloon, 2, kTagBalloon);
}

CCFlashPlayer* PartySelectLayer::getAnimation() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

PageScrollLayer* PartySelectLayer::getPages() { return dynamic_cast<PageScrollLayer*>(getChildByTag(kTagPages)); }

LeaderSkillBalloon* PartySelectLayer::getBalloon() { return dynamic_cast<LeaderSkillBalloon*>(getChildByTag(kTagBalloon)); }

CCFlashPlayer* PartySelectLayer::getFukidashiParts() {
    LeaderSkillBalloon* balloon = getBalloon();
    return balloon ? balloon->getPlayer() : nullptr;
}

// Pages are tagged by party index inside the scroll view's container, not under this layer. A
// missing link on the way (pages not built yet, no view, no such party) gives null.
CCFlashPlayer* PartySelectLayer::getPagePlayer(int party) {
    PageScrollLayer* pages = getPages();
    CCScrollViewPage* view = pages ? pages->getScrollView() : nullptr;
    CCNode* container = view ? view->getContainer() : nullptr;
    return container ? dynamic_cast<CCFlashPlayer*>(container->getChildByTag(party)) : nullptr;
}

// Looked up through the parent on each call, so it is null before this popup is added or when the
// parent is of another type.
PartyMakeLayer* PartySelectLayer::frame() { return dynamic_cast<PartyMakeLayer*>(getParent()); }

int PartySelectLayer::partyCount() const {
    MyPartyArray* parties = hub()->getMyParties();
    return parties ? parties->getPartyCount() : 0;
}

void PartySelectLayer::animeIn() {
    PopupLayer::animeIn();
    m_state = kStateIdle;
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // Without an animation no end callback will come, so the entry is finished by hand; null
        // passes the sender test in endAnimeIn.
        endAnimeIn(nullptr);
        return;
    }
    // The callback is registered before the scene starts, so it is in place whenever that scene
    // ends.
    player->setEndCallbackOnce(this, callfuncN_selector(PartySelectLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void PartySelectLayer::endAnimeIn(CCNode* node) {
    if (node && node != getAnimation()) return;
    // The rest runs once per popup; a repeated callback must not raise the notice or draw the
    // frame again.
    if (m_shown) return;
    m_shown = true;
    buildPages();
    showPage();
    firstVisit();
    MyPartyArray* parties = hub()->getMyParties();
    // Zero already counts as over the limit; only a negative result passes without a notice. The
    // flag is cleared before the popup is made, so the notice is tried at most once.
    if (m_initialAlert && parties && parties->costOverCheck() >= 0) {
        m_initialAlert = false;
        if (ShopCheckLayer* notice = ShopCheckLayer::create()) {
            notice->setMessage(kCostOverText, kMessageSize);
            m_state = kStateNotice;
            chainLayer(notice);
        }
    }
}

void PartySelectLayer::firstVisit() {
    SettingData* settings = hub()->getSettingData();
    if (!settings || settings->getShownHensei()) return;
    // Set before the request and the popup, so a later visit returns early even if no scene was
    // found or no popup could be made this time.
    settings->setShownHensei(true);
    AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(nullptr, nullptr, kTutorialStep);
    MainLayer* screen = searchMainLayer();
    MainScene* scene = screen ? screen->getMainScene() : nullptr;
    TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr;
    if (!popup) return;
    scene->addDialog(popup);
    popup->show(kTutorialText, false, false);
}

void PartySelectLayer::buildPages() {
    const int count = partyCount();
    // An index outside the list, such as 5 with four parties, falls back to the first page. This
    // has to come before the start offset is worked out from it below.
    if (m_nowPage < 0 || m_nowPage >= count) m_nowPage = 0;
    if (count == 0 || getPages()) return;
    CCLayer* container = CCLayer::create();
    // Four parties make a container 2560 wide with party 2 at x 1280; the view shows that page at
    // offset -1280.
    container->setContentSize(CCSize(kPageWidth * static_cast<float>(count), kPageHeight));
    for (int party = 0; party < count; ++party) {
        CCFlashPlayer* page = CCFlashPlayer::create(kAnimation);
        if (!page) break;
        // getPartyTip finds the slots by their symbols, so the page scene is set before it is
        // called.
        page->setSceneForIndex(kScenePage);
        page->setPosition(CCPoint(kPageWidth * static_cast<float>(party), 0));
        container->addChild(page, 0, party);
        getPartyTip(page, party);
    }
    PageScrollLayer* pages = PageScrollLayer::create(CCSize(kPageWidth, kPageHeight), container);
    if (!pages) {
        CCLogError(kLog, "the party pages cannot be laid out: one party at a time");
        return;
    }
    // Above the popup's own swallowing and below the tips and buttons: a swipe that begins on a member
    // flicks it, elsewhere it turns the page.
    pages->setScrollViewTouchPriority(getBtnTouchPriorityIs());
    pages->m_pageTarget = this;
    pages->m_pageSelector = callfuncO_selector(PartySelectLayer::onPageMoved);
    pages->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(m_nowPage), 0), false);
    addChild(pages, 1, kTagPages);
}

void PartySelectLayer::onPageMoved(CCObject* page) {
    auto* index = dynamic_cast<CCInteger*>(page);
    // An arrow sets m_nowPage before its scroll begins, so a report of that same page changes
    // nothing here. The range test guards against a list that no longer has the page.
    if (!index || index->getValue() == m_nowPage || index->getValue() < 0 || index->getValue() >= partyCount()) return;
    m_nowPage = index->getValue();
    showPage();
}

void PartySelectLayer::redrawPage() {
    // The slots go first and the frame second, because cost and leader skill are read from the
    // same party and have to match what the slots show.
    if (CCFlashPlayer* page = getPagePlayer(m_nowPage)) getPartyTip(page, m_nowPage);
    showPage();
}

// Follows the shown party to its leader's data. A missing link passes null on to entryOf instead
// of returning, so the balloon is hidden or filled anew and does not keep the entry of the page
// shown before.
void PartySelectLayer::createFukidasiSceneIndex() {
    LeaderSkillBalloon* balloon = getBalloon();
    if (!balloon) return;
    MyPartyArray* parties = hub()->getMyParties();
    MyParty* party = parties ? parties->getParty(m_nowPage) : nullptr;
    MyPartyDetail* leaderSlot = party ? party->getLeader() : nullptr;
    MyCharacter* leader = leaderSlot ? leaderSlot->getMyCharacter() : nullptr;
    const LeaderSkillBalloon::Entry entry =
        LeaderSkillBalloon::entryOf(LeaderSkillBalloon::kLeaderHeading, leader ? leader->getCharacterInfo() : nullptr);
    // A leader without a leader skill has nothing to tell.
    if (entry.heading.empty())
        balloon->hide();
    else
        balloon->show({entry});
}

void PartySelectLayer::showPage() {
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    const int count = partyCount();
    if (m_nowPage < 0 || m_nowPage >= count) m_nowPage = 0;
    // The labels and buttons below are placed on symbols of the waiting scene, so it is set before
    // any of them is looked up.
    player->setSceneForIndex(kSceneWait);
    getPartyInfo(player);
    createFukidasiSceneIndex();
    FlashManager* flash = FlashManager::sharedFlashManager();
    struct Button {
        int symbol;
        const char* file;
        int tag;
    } buttons[] = {{kSymbolReturn, "png/button/btn_return.png", kTagReturn},
                   {kSymbolPrev, "png/button/btn_arrow_left.png", kTagPrev},
                   {kSymbolNext, "png/button/btn_arrow_right.png", kTagNext},
                   {kSymbolDisband, "png/button/btn_rgr_m017.png", kTagDisband}};
    // The old button is removed before the skip tests, so an arrow left from the previous page
    // goes even when no new one is made. With three parties page 0 gets no left arrow and page 2
    // no right one; a single party gets neither.
    for (const Button& b : buttons) {
        if (CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(b.symbol))) removeChildIfAny(place, b.tag);
        if (b.tag == kTagPrev && m_nowPage == 0) continue;
        if (b.tag == kTagNext && m_nowPage >= count - 1) continue;
        flash->addTouchSpriteToFlashSprite(player, b.symbol, b.file, this,
                                           callfuncND_selector(PartySelectLayer::onButton), b.tag,
                                           getPartitionTouchPriorityIs(), kPressScale);
    }
    // Both ways: an arrow hidden on the first or last page comes back once the player turns away from it.
    setFlashObjectVisible(player, kSymbolPrev, m_nowPage > 0);
    setFlashObjectVisible(player, kSymbolNext, m_nowPage < count - 1);
}

void PartySelectLayer::getPartyInfo(CCFlashPlayer* player) {
    MyPartyArray* parties = hub()->getMyParties();
    MyParty* party = parties ? parties->getParty(m_nowPage) : nullptr;
    if (!party) return;
    UserInfo* user = hub()->getUserInfo();
    PlayerInfo* profile = user ? user->getPlayerInfo() : nullptr;
    FontManager* fonts = FontManager::sharedFontManager();
    // The four labels use tags 300 to 303 and are taken off before being set again. When the party
    // is missing, the return above leaves the old ones standing.
    for (int tag = kTagLabels; tag < kTagLabels + 4; ++tag) removeChildIfAny(player, tag);
    fonts->setTTFontToFlash(player, kSymbolName, party->getPartyName(), 1, kMessageSize, {255, 255, 255}, 0, kTagLabels, 1);
    // Without a profile the limit is 0, so any positive cost counts as over. A cost of 105 against
    // 100 is written "105/100" and takes the value 2 below; exactly 100 keeps 0.
    const int cost = party->getTotalCost(""), limit = profile ? profile->getMaxCost() : 0;
    fonts->setColoredBMFontToFlash(player, kSymbolCost, std::to_string(cost) + "/" + std::to_string(limit), kLabelFont,
                                   cost > limit ? 2 : 0, 0, kTagLabels + 1);
    MyPartyDetail* leaderSlot = party->getLeader();
    MyCharacter* leader = leaderSlot ? leaderSlot->getMyCharacter() : nullptr;
    CharacterInfo* row = leader ? leader->getCharacterInfo() : nullptr;
    LeaderSkillInfos* skills = hub()->getLeaderSkills();
    LeaderSkillInfo* skill =
        row && skills ? skills->getLeaderSkillInfoById(std::to_string(row->getmst_leader_skill_id())) : nullptr;
    // A leader without a skill, or no leader at all, still sets both labels, with empty text.
    fonts->setTTFontToFlash(player, kSymbolSkillName, skill ? "隊長妖術：" + skill->getname() : std::string(), 1,
                            kSkillSize, {255, 255, 255}, 0, kTagLabels + 2, 1);
    fonts->setTTFontToFlash(player, kSymbolSkillText, skill ? skill->getdescription() : std::string(), 1, kSkillSize,
                            {255, 255, 255}, 0, kTagLabels + 3, 1);
}

void PartySelectLayer::getPartyTip(CCFlashPlayer* player, int partyIndex) {
    MyPartyArray* parties = hub()->getMyParties();
    MyParty* party = parties ? parties->getParty(partyIndex) : nullptr;
    if (!party) return;
    party->setMemberParamWithLSEffect("");
    FlashManager* flash = FlashManager::sharedFlashManager();
    CCArray* details = party->getPartyDetails();
    for (int slot = 0; slot < kSlots; ++slot) {
        // Tips live inside their slot's symbol, with the tag of the page they were drawn for.
        if (CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(slotSymbol(slot)))) {
            // A slot that turns from member to empty, or back, changes its tag, so both kinds are
            // cleared. Removing only the tag about to be used would leave the old face in place
            // under the new tip.
            for (int page = 0; page < partyCount(); ++page) removeChildIfAny(place, kTagMemberBase + page * 10 + slot);
            removeChildIfAny(place, kTagFirstEmpty + slot);
        }
        auto* detail = details && slot < static_cast<int>(details->count())
                           ? dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned>(slot)))
                           : nullptr;
        // A slot with no detail is hidden altogether, while a detail without a member is drawn as
        // an empty plate that can still be tapped.
        if (!detail) {
            setFlashObjectVisible(player, slotSymbol(slot), false);
            continue;
        }
        const std::string cardNo = detail->getMyCardNo();
        CCNode* tip = detail->isExists() ? flash->createFaceSet2(cardNo, true) : nullptr;
        const bool member = tip != nullptr;
        // The plate also stands in when the face cannot be made; the slot then carries the empty
        // tag and is handled as empty.
        if (!tip) tip = CCSprite::create(kEmptySlot);
        if (!tip) continue;
        // Party 2, slot 4 gives 30024 for a member; an empty slot 4 gives 55 whatever the party.
        // Slots run from 0 to 8, so a factor of ten keeps the parties apart, and the callbacks get
        // both numbers back by division and remainder.
        const int tag = member ? kTagMemberBase + partyIndex * 10 + slot : kTagFirstEmpty + slot;
        TouchSprite* touch = flash->addTouchSpriteToFlashSprite(player, slotSymbol(slot), tip, this,
                                                                callfuncND_selector(PartySelectLayer::onTip), tag,
                                                                getPartitionTouchPriorityIs(), kPressScale);
        if (!touch || !member) continue;
        touch->enableLongTouch();
        // Slot 0 is the leader: it gets the long press but no flick, so it cannot be thrown out
        // this way.
        if (slot > 0) {
            touch->setFlickEnable(true);
            touch->setFlickCallback(this, callfuncND_selector(PartySelectLayer::onFlick));
        }
    }
}

CCNode* PartySelectLayer::getSlotTip(int slot) {
    CCFlashPlayer* player = getPagePlayer(m_nowPage);
    if (!player) return nullptr;
    CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(slotSymbol(slot)));
    if (!place) return nullptr;
    // getPartyTip clears both tags before drawing, so at most one of the two is found here.
    CCNode* member = place->getChildByTag(kTagMemberBase + m_nowPage * 10 + slot);
    return member ? member : place->getChildByTag(kTagFirstEmpty + slot);
}

void PartySelectLayer::onTip(CCNode* node, void* data) {
    if (!data || m_state != kStateIdle || m_touchLocked) return;
    // A touch that turned into a swipe of the pages chooses nothing.
    if (PageScrollLayer* pages = getPages(); pages && pages->isDragging()) return;
    const int kind = *static_cast<int*>(data);
    const int tag = node->getTag();
    // Empty tags run from 51 to 59, far below the member base, so this one comparison separates
    // the two kinds.
    const bool member = tag >= kTagMemberBase;
    // A member tip drawn for another page would otherwise have its slot read against the shown
    // party, giving the wrong card.
    if (member && (tag - kTagMemberBase) / 10 != m_nowPage) return;
    const int slot = member ? (tag - kTagMemberBase) % 10 : tag - kTagFirstEmpty;
    MyPartyArray* parties = hub()->getMyParties();
    MyParty* party = parties ? parties->getParty(m_nowPage) : nullptr;
    CCArray* details = party ? party->getPartyDetails() : nullptr;
    auto* detail = details && slot < static_cast<int>(details->count())
                       ? dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned>(slot)))
                       : nullptr;
    const std::string cardNo = detail && member ? detail->getMyCardNo() : std::string();
    if (kind == TouchSprite::kCallbackLongTouch && member) {
        CharacterDetailLayer* popup = CharacterDetailLayer::create();
        if (!popup) return;
        popup->initTouchPriority(getTouchPriority());
        popup->setCardNo(cardNo);
        popup->setMyCharacter(owned(cardNo));
        popup->setIsFooterCtrl(false);
        // Set before the popup appears, so further touches on the pages are refused and
        // endAnimeOut later knows to redraw the slots.
        m_state = kStateDetail;
        setChildLayer(popup, kTagChild);
        popup->animeIn();
        return;
    }
    // A long touch that did not come from a member also ends here without closing the pages.
    if (kind != TouchSprite::kCallbackTap) return;
    // Slot and card are stored before closeWith, since they belong to the result that goes with
    // selected 1.
    setPassInt1(slot);
    setPassStr1(cardNo);
    playSESelect();
    closeWith(1);
}

void PartySelectLayer::onFlick(CCNode* node, void*) {
    if (m_state != kStateIdle || !node) return;
    const int slot = (node->getTag() - kTagMemberBase) % 10;
    // Tag 30024 gives slot 4 and page 2. The leader's slot 0 is refused here too, and an empty tag
    // such as 55 leaves a negative remainder, which the same test turns away.
    if (slot <= 0 || (node->getTag() - kTagMemberBase) / 10 != m_nowPage) return;
    MyPartyArray* parties = hub()->getMyParties();
    MyParty* party = parties ? parties->getParty(m_nowPage) : nullptr;
    CCArray* details = party ? party->getPartyDetails() : nullptr;
    auto* detail = details && slot < static_cast<int>(details->count())
                       ? dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned>(slot)))
                       : nullptr;
    if (!detail) return;
    // The card is replaced in the party's own data at once, without a question; markChanged then
    // tells the enclosing layer which party was altered.
    detail->setMyCardNo("0");
    if (PartyMakeLayer* owner = frame()) owner->markChanged(m_nowPage);
    // The flicked tip is on its way out; the page is drawn anew from the next frame.
    runAction(CCCallFunc::create(this, callfunc_selector(PartySelectLayer::redrawPage)));
}

void PartySelectLayer::onButton(CCNode* node, void* data) {
    if (!data || *static_cast<int*>(data) != TouchSprite::kCallbackTap || m_state != kStateIdle || m_touchLocked) return;
    switch (node->getTag()) {
        case kTagReturn:
            playSECancel();
            closeWith(0);
            return;
        case kTagPrev:
        case kTagNext: {
            const int next = m_nowPage + (node->getTag() == kTagNext ? 1 : -1);
            if (next < 0 || next >= partyCount()) return;
            playSESelect();
            m_nowPage = next;
            if (PageScrollLayer* pages = getPages())
                pages->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(next), 0), true);
            // showPage removes the arrow whose callback is still running, so it is left to an
            // action instead of being called directly.
            runAction(CCCallFunc::create(this, callfunc_selector(PartySelectLayer::showPage)));
            return;
        }
        case kTagDisband: {
            ShopAgreeLayer* question = ShopAgreeLayer::create();
            if (!question) return;
            question->setMode(1);
            question->setMessage(kDisbandText, kMessageSize);
            playSESelect();
            // Nothing is disbanded here. The answer comes back through endAnimeOut, where 1 closes
            // the pages with 3 and anything else returns to idle.
            m_state = kStateQuestion;
            chainLayer(question);
            return;
        }
        default:
            playSECancel();
            closeWith(-1);
            return;
    }
}

void PartySelectLayer::onClickKeyBackCallBack() {
    // The first-visit popup is added to the scene and not chained to this layer, so m_state stays
    // idle beneath it; the dialog check covers what the state cannot tell.
    if (m_state != kStateIdle || m_touchLocked || checkMainLayerDialogOpen()) return;
    playSECancel();
    closeWith(0);
}

void PartySelectLayer::closeWith(int selected) {
    setSelected(selected);
    // Leaving idle before closeBegin refuses a second tap or back key, which could otherwise
    // overwrite the selected value while the pages are going out.
    m_state = kStateClosing;
    closeBegin();
}

// Serves two endings: that of this layer's own out scene and that of a child popup. A sender that
// is not another popup means this layer is done, and the base class finishes the close.
void PartySelectLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this || node == getAnimation()) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // The answer and the state are copied first: taking the child off can free it, and m_state is
    // reset before it is compared.
    const int selected = child->getSelected();
    const int state = m_state;
    if (child == getChainLayer()) chainLayer();
    if (child == getChildLayer()) removeChildLayer(kTagChild);
    m_state = kStateIdle;
    if (state == kStateQuestion && selected == 1) {
        closeWith(3);
        return;
    }
    // After the detail popup the slots are drawn anew; a closed notice or a declined question
    // needs nothing more than the idle state.
    if (state == kStateDetail) runAction(CCCallFunc::create(this, callfunc_selector(PartySelectLayer::redrawPage)));
}

void PartySelectLayer::animeOut() {
    if (isClosing()) return;
    PopupLayer::animeOut();
    // The pages and the balloon leave with the frame's out scene.
    if (PageScrollLayer* pages = getPages()) pages->setVisible(false);
    if (LeaderSkillBalloon* balloon = getBalloon()) balloon->hide();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // With no out scene to wait for, the close is completed directly.
        PopupLayer::endAnimeOut(this);
        return;
    }
    // The sender will be the frame's player, which is how endAnimeOut tells this ending from a
    // child's.
    player->setEndCallbackOnce(this, callfuncN_selector(PartySelectLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}
