/*
 * Runs party building as a state machine on m_flow. Each open function puts one child popup on the
 * frame; when that child has closed, endAnimeOut reads its result, applies it to the shared party
 * objects and chooses the next step. Leaving goes through closingFlow, which turns back to the
 * pages if a party is over the cost limit and otherwise starts the sending. comControl and
 * responseCallback then take turns, one request at a time, until nothing is left, and closeBegin
 * opens the screen asked for in the footer and ends the frame.
 */
#include "PartyMakeLayer.h"

#include "AmfLoader.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "CommonFunctions.h"
#include "CreatePartyLayer.h"
#include "GameManager.h"
#include "FooterLayer.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PartySelectLayer.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "ServerObject.h"
#include "ShopCheckLayer.h"
#include "UserInfo.h"

namespace {

constexpr const char* kLog = "PartyMakeLayer";
constexpr const char* kBackdrop = "png/menu/wall_menu.webp";
constexpr const char* kUnknownError = "不明錯誤";
constexpr float kMessageSize = 28;

GameManager* hub() { return GameManager::sharedGameManager(); }

// Gives 0 while the user or player data is absent, which leaves the pickers no cost to spend.
int maxCost() {
    UserInfo* user = hub()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    return player ? player->getMaxCost() : 0;
}

// A card that is not in the box, or has no character row, counts as cost 0.
int costOf(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    MyCharacter* card = box ? box->getMyCharacter(cardNo) : nullptr;
    CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
    return row ? row->getcost() : 0;
}

// "0" marks an empty slot. With skipEmpty the slots "12", "0", "7" give the list "12", "7", so a
// position in the list is no longer a slot number.
CCArray* idsOf(const std::vector<std::string>& ids, bool skipEmpty) {
    CCArray* out = CCArray::create();
    for (const std::string& id : ids)
        if (!skipEmpty || id != "0") out->addObject(CCString::create(id));
    return out;
}

}  // namespace

MainScene* PartyMakeLayer::mainScene() {
    MainLayer* screen = searchMainLayer();
    return screen ? screen->getMainScene() : nullptr;
}

bool PartyMakeLayer::init() {
    if (!PopupLayer::init()) return false;
    // The frame is invisible; its children dim what lies below.
    setIsExclusiveTouch(false);
    return true;
}

MyParty* PartyMakeLayer::party(int index) const {
    MyPartyArray* parties = hub()->getMyParties();
    return parties ? parties->getParty(index) : nullptr;
}

// Returns a copy of the card numbers; changes to it reach the party only through setSlots. An
// unknown party gives an empty list.
std::vector<std::string> PartyMakeLayer::slotsOf(int index) const {
    std::vector<std::string> slots;
    MyParty* p = party(index);
    CCArray* details = p ? p->getPartyDetails() : nullptr;
    for (unsigned i = 0; details && i < details->count(); ++i)
        if (auto* d = dynamic_cast<MyPartyDetail*>(details->objectAtIndex(i))) slots.push_back(d->getMyCardNo());
    return slots;
}

// Writes only as far as both lists reach: slots beyond the given numbers keep their card, and
// surplus numbers are dropped.
void PartyMakeLayer::setSlots(int index, const std::vector<std::string>& slots) {
    MyParty* p = party(index);
    CCArray* details = p ? p->getPartyDetails() : nullptr;
    for (unsigned i = 0; details && i < details->count() && i < slots.size(); ++i)
        if (auto* d = dynamic_cast<MyPartyDetail*>(details->objectAtIndex(i))) d->setMyCardNo(slots[i]);
}

// The flags get their size in animeIn, one for each party; an index outside them, such as the
// initial page -1, is ignored.
void PartyMakeLayer::markChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_send.changed.size())) return;
    m_anyChanged = true;
    m_send.changed[static_cast<size_t>(index)] = true;
}

bool PartyMakeLayer::isChanged(int index) const {
    return index >= 0 && index < static_cast<int>(m_send.changed.size()) && m_send.changed[static_cast<size_t>(index)];
}

// Paired with onExit, which takes the handler off again.
void PartyMakeLayer::onEnter() {
    PopupLayer::onEnter();
    if (MainScene* scene = mainScene()) scene->addFooterInterruptHandler(this, callfuncO_selector(PartyMakeLayer::onFooter));
}

void PartyMakeLayer::onExit() {
    // The footer holds its handler strongly: it must let go with the frame.
    if (MainScene* scene = mainScene())
        if (FooterLayer* footer = scene->getFooter()) footer->removeInterruptHandler();
    PopupLayer::onExit();
}

// Resets the sending state for the parties as they are now, then picks the first page: a party
// over the cost limit, else the active party, else page 0. With three parties, none over the limit
// and party 2 active, it opens page 2; an active index of 3 would fall back to 0.
void PartyMakeLayer::animeIn() {
    PopupLayer::animeIn();
    MyPartyArray* parties = hub()->getMyParties();
    const int count = parties ? parties->getPartyCount() : 0;
    m_send = party::SendState{};
    m_send.changed.assign(static_cast<size_t>(count), false);
    m_anyChanged = false;
    int start = parties ? parties->costOverCheck() : -1;
    if (start < 0) start = parties ? parties->getActivePartyIndex() : -1;
    if (start < 0 || start >= count) start = 0;
    // Stays as it is for the rest of the flow while m_nowPage follows the player; nextSend is
    // given both.
    m_startPage = start;
    openPages(start, m_initialAlert, -1);
}

// Every return to the pages comes through here, with a new layer each time. slot is the one just
// chosen for in the member picker, or -1 when there is none.
void PartyMakeLayer::openPages(int page, bool initialAlert, int slot) {
    PartySelectLayer* pages = PartySelectLayer::create();
    if (!pages) {
        CCLogError(kLog, "the party pages cannot be made; party building closes");
        closeBegin();
        return;
    }
    pages->initTouchPriority(getTouchPriority());
    pages->setBeginPage(page);
    pages->setNowPage(page);
    pages->setInitialAlert(initialAlert);
    pages->setPassInt1(slot);
    // The page and the flow state are set before the child starts, because endAnimeOut goes by
    // them when it closes.
    m_nowPage = page;
    m_flow = Flow::Pages;
    setChildLayer(pages, kTagChild);
    pages->animeIn();
}

// Works on m_nowPage and m_subIndex, which endAnimeOut must have taken from the closed pages
// first. If the picker or the party is not there, the pages open again.
void PartyMakeLayer::openMemberPicker(const std::string& slotCardNo) {
    MyParty* p = party(m_nowPage);
    CharacterSelectLayer* picker = CharacterSelectLayer::create();
    if (!picker || !p) {
        openPages(m_nowPage, false, -1);
        return;
    }
    picker->initTouchPriority(getTouchPriority());
    const std::vector<std::string> slots = slotsOf(m_nowPage);
    const bool leaderSlot = m_subIndex == 0;
    // An empty slot may come as "0" or as an empty string.
    const bool filled = slotCardNo != "0" && !slotCardNo.empty();
    // Only a filled slot other than the leader's can be emptied from the picker.
    picker->setAddRemove(!leaderSlot && filled);
    CCArray* current = CCArray::create();
    // For the leader slot or an empty one, the present leader is handed over as the card not to
    // select; for any other filled slot, the slot's own card is handed over as the selected one.
    if (leaderSlot || !filled) {
        if (!slots.empty() && slots[0] != "0") current->addObject(CCString::create(slots[0]));
        picker->setLeaderUnselectList(current);
    } else {
        current->addObject(CCString::create(slotCardNo));
        picker->setSelectedNo(current);
    }
    // The new card may use what the party leaves free plus the cost of the card it replaces. With
    // a limit of 100, a party total of 90 and a card of 15 in the slot, that is 100 - 90 + 15 =
    // 25; for an empty slot it is 10.
    picker->setMaxCost(maxCost() - p->getTotalCost("") + (filled ? costOf(slotCardNo) : 0));
    picker->setMemberList(idsOf(slots, true));
    picker->setNoCheckMaxCostList(idsOf(slots, true));
    CCArray* leader = CCArray::create();
    if (!slots.empty() && slots[0] != "0") leader->addObject(CCString::create(slots[0]));
    picker->setLeaderList(leader);
    m_flow = Flow::Member;
    setChildLayer(picker, kTagChild);
    picker->animeIn();
}

// This picker gets the full cost limit, not the remainder, since the whole party is chosen again.
void PartyMakeLayer::openWholePicker() {
    CreatePartyLayer* picker = CreatePartyLayer::create();
    if (!picker) {
        openPages(m_nowPage, false, -1);
        return;
    }
    picker->initTouchPriority(getTouchPriority());
    picker->setTotalMaxCost(maxCost());
    m_flow = Flow::Whole;
    setChildLayer(picker, kTagChild);
    picker->animeIn();
}

// The screen number is kept even when the tap comes during sending: the running requests go on,
// and closeBegin opens that screen afterwards. A value that is no number becomes -1, which opens
// no screen.
void PartyMakeLayer::onFooter(CCObject* screen) {
    auto* number = dynamic_cast<CCInteger*>(screen);
    m_nextScreen = number ? number->getValue() : -1;
    if (m_flow == Flow::Sending || m_flow == Flow::Sent || m_flow == Flow::Error || m_flow == Flow::Closing) return;
    // The open child closes first; its closing leads to leaving.
    m_leaveAsked = true;
    if (PopupLayer* child = getChildLayer()) {
        // 0 is not the member picker's choice value, so no card is applied there. For the
        // whole-party picker 0 means decided, and m_leaveAsked is what keeps endAnimeOut from
        // rebuilding the party.
        child->setSelected(0);
        child->closeBegin();
    } else {
        closingFlow();
    }
}

// Called with a child popup when that one has closed; any other node, or the frame itself, ends
// the frame.
void PartyMakeLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // The child's results are read before removeChildLayer in each case, because the child may be
    // freed there.
    const int selected = child->getSelected();
    const bool leave = m_leaveAsked;
    // Cleared at once: if closingFlow turns back to the pages, their next closing must count as an
    // ordinary one.
    m_leaveAsked = false;
    switch (m_flow) {
        case Flow::Pages: {
            auto* pages = dynamic_cast<PartySelectLayer*>(child);
            if (pages) m_nowPage = pages->getNowPage();
            m_subIndex = child->getPassInt1();
            // An empty slot is passed on as "0", the form the slots themselves use.
            const std::string slotCard = child->getPassStr1().empty() ? "0" : child->getPassStr1();
            removeChildLayer(kTagChild);
            // The pages close with 1 for a single slot and 3 for the whole party; any other value
            // leaves party building.
            if (!leave && selected == 1) {
                openMemberPicker(slotCard);
            } else if (!leave && selected == 3) {
                openWholePicker();
            } else {
                // A plain cancel of the pages opens no other screen.
                if (selected == -1 && !leave) m_nextScreen = -1;
                closingFlow();
            }
            return;
        }
        case Flow::Member: {
            const std::string chosen = child->getPassStr1();
            removeChildLayer(kTagChild);
            // Stays -1 after a cancel, so the pages open without a slot. A confirmed choice passes
            // its slot on even when it changed nothing.
            int slot = -1;
            if (selected == 1 && !chosen.empty()) {
                std::vector<std::string> slots = slotsOf(m_nowPage);
                // Only a choice that altered the slots is written back and marked for sending.
                if (party::applyMemberChoice(slots, m_subIndex, chosen)) {
                    setSlots(m_nowPage, slots);
                    markChanged(m_nowPage);
                }
                slot = m_subIndex;
            }
            if (leave)
                closingFlow();
            else
                openPages(m_nowPage, false, slot);
            return;
        }
        case Flow::Whole: {
            auto* picker = dynamic_cast<CreatePartyLayer*>(child);
            std::vector<std::string> chosen;
            // The numbers are copied into chosen first, since the list comes from the picker that
            // is about to be removed.
            CCArray* list = picker ? picker->getNumberdList() : nullptr;
            for (unsigned i = 0; list && i < list->count(); ++i)
                if (auto* s = dynamic_cast<CCString*>(list->objectAtIndex(i))) chosen.push_back(s->getCString());
            removeChildLayer(kTagChild);
            if (selected == 0 && !leave) {
                std::vector<std::string> slots = slotsOf(m_nowPage);
                // The decided members are put into the present slots, and the party is marked
                // changed without comparing it with the old one.
                party::rebuildParty(slots, chosen);
                setSlots(m_nowPage, slots);
                markChanged(m_nowPage);
                openPages(m_nowPage, false, -1);
            } else {
                closingFlow();
            }
            return;
        }
        case Flow::Sent:
            chainLayer();
            m_flow = Flow::Closing;
            closeBegin();
            return;
        case Flow::Error:
            // The error popup has to go first: the busy overlay takes the same chained place.
            chainLayer();
            if (commonComProc(false)) {
                // Back on the road: the changes not yet confirmed go again.
                m_flow = Flow::Sending;
                if (ProceedLayer* busy = ProceedLayer::create()) chainLayer(busy);
                comControl();
            } else {
                m_flow = Flow::Closing;
                closeBegin();
            }
            return;
        default:
            removeChildLayer(kTagChild);
            return;
    }
}

// The one way from the popups to leaving. It checks the cost of the parties before anything is
// sent.
void PartyMakeLayer::closingFlow() {
    MyPartyArray* parties = hub()->getMyParties();
    const int over = parties ? parties->costOverCheck() : -1;
    if (over >= 0) {
        // The footer's request is dropped here: after mending the party the player has to choose
        // the screen again.
        m_nextScreen = -1;
        openPages(over, true, -1);
        return;
    }
    setFooterEnabled(true, false);
    // Sending starts again from the first party; the changed flags stay as the popups left them.
    m_send.nextParty = 0;
    m_send.sentAny = false;
    m_send.currentSent = false;
    // Only a look ahead: the step is not stored, and comControl asks for it again. With nothing to
    // send the frame closes without backdrop or overlay.
    if (party::nextSend(m_send, m_nowPage, m_startPage).kind == party::SendStep::Kind::Nothing) {
        m_flow = Flow::Closing;
        closeBegin();
        return;
    }
    if (CCSprite* backdrop = CCSprite::create(kBackdrop)) {
        backdrop->setAnchorPoint(CCPointZero);
        removeChildIfAny(this, kTagBackdrop);
        addChild(backdrop, 0, kTagBackdrop);
    }
    m_flow = Flow::Sending;
    if (ProceedLayer* busy = ProceedLayer::create()) chainLayer(busy);
    comControl();
}

// Sends one request and returns; the next step is taken only when responseCallback calls this
// again. m_sending keeps the step under way so that the reply can be matched to it.
void PartyMakeLayer::comControl() {
    m_sending = party::nextSend(m_send, m_nowPage, m_startPage);
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    using K = party::SendStep::Kind;
    MyParty* p = party(m_sending.party);
    // Both requests need the party's id, so a party that no longer exists turns the step into Done
    // and ends the sending.
    if ((m_sending.kind == K::Member || m_sending.kind == K::Current) && !p) {
        CCLogError(kLog, "party %d to send is gone", m_sending.party);
        m_sending.kind = K::Done;
    }
    switch (m_sending.kind) {
        case K::Member:
            loader->requestChangePartyMember(this, callfuncO_selector(PartyMakeLayer::responseCallback), p->getId(),
                                             p->getMemberJson());
            return;
        case K::Current:
            loader->requestChangeCurrentParty(this, callfuncO_selector(PartyMakeLayer::responseCallback), p->getId());
            return;
        case K::Nothing:
        case K::Done:
            // Everything is confirmed: the busy overlay goes with the frame.
            chainLayer(nullptr);
            closeBegin();
            return;
    }
}

// Each reply either moves the sending one step on or stops it with an error popup.
void PartyMakeLayer::responseCallback(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    setComStatus(reply);
    if (!reply) {
        showError(kUnknownError);
        return;
    }
    if (reply->getStatus() != ServerObject::kStatusCodeSuccess) {
        showError(getSeverErrorMessage(reply));
        return;
    }
    // Only a successful reply confirms the step; after an error m_send is unchanged, so a retry
    // asks for the step from the same state.
    party::confirmSend(m_send, m_sending);
    // The active party changes locally only once the server has accepted it.
    if (m_sending.kind == party::SendStep::Kind::Current)
        if (MyPartyArray* parties = hub()->getMyParties()) parties->setActiveParty(m_sending.party);
    comControl();
}

// The flow state must be Error before the popup can close, since endAnimeOut decides by it whether
// to retry or leave. If the popup cannot be made, the frame closes straight away.
void PartyMakeLayer::showError(const std::string& message) {
    ShopCheckLayer* error = ShopCheckLayer::create();
    m_flow = Flow::Error;
    if (!error) {
        m_flow = Flow::Closing;
        closeBegin();
        return;
    }
    error->setMessage(message, kMessageSize);
    chainLayer(error);
}

void PartyMakeLayer::closeBegin() {
    m_flow = Flow::Closing;
    setFooterEnabled(true, false);
    if (m_nextScreen >= 0) {
        if (MainScene* scene = mainScene()) scene->prepareMainLayer(m_nextScreen);
        // Reset after use, so that a second call does not prepare the screen again.
        m_nextScreen = -1;
    }
    animeOut();
}

// The check comes before the base call, which begins the closing; a repeated call must not end the
// frame twice.
void PartyMakeLayer::animeOut() {
    if (isClosing()) return;
    PopupLayer::animeOut();
    // The frame has no animation of its own: it is gone once its children are.
    PopupLayer::endAnimeOut(this);
}
