/*
 * Runs a sale from the choice of youkai to the server's reply. The sell button enters sellFrom,
 * which either stops with a message, opens a question or sends the request; endAnimeOut takes each
 * answer and re-enters sellFrom at the next check. m_step is the state they share: it blocks taps
 * while a question or request is open, tells endAnimeOut which question closed, and lets
 * responseCallback accept a reply only while one is awaited. The amounts drawn and the cap check
 * both read m_totals, which caliculate refills from the current choice.
 */
#include "YoukaiSaleSelectLayer.h"

#include <algorithm>
#include <utility>

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterListRules.h"
#include "CommonFunctions.h"
#include "ComposeAgreeLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfos.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "SaleAdjustmentInfos.h"
#include "SaleRules.h"
#include "SettingData.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kMaterialKeys[sale::kElements] = {"material_wood", "material_fire", "material_earth",
                                                        "material_metal", "material_water"};
constexpr int kSuccess = 10000;
constexpr int kTagBusy = 4;
constexpr int kZTutorial = 10;

GameManager* hub() { return GameManager::sharedGameManager(); }
// Null while there is no user or player data, so callers test the result before reading or writing
// materials.
PlayerInfo* player() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// Looks the youkai up afresh by card number, since the choice is kept as numbers and not as
// pointers. Callers must handle null.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

YoukaiSaleSelectLayer::YoukaiSaleSelectLayer() {
    m_inSceneIndex = 15;
    m_waitSceneIndex = 16;
    m_outSceneIndex = 17;
    m_panelIn = kPanelIn;
    m_panelWait = kPanelWait;
    m_panelOut = kPanelOut;
    m_raritySlot = 17;
    m_speciesSlot = 18;
    m_bondSlot = 19;
    m_attributeSlot = 20;
    m_favouriteSlot = 33;
    m_gridRect = CCRect(10, 380, 620, 500);
}

bool YoukaiSaleSelectLayer::init() {
    if (!ComposeSozaiSelectLayer::init()) return false;
    setNumberdList(CCArray::create());
    return true;
}

void YoukaiSaleSelectLayer::animeIn() {
    createLayer();
    // The amounts stand where the material picker has its chance marks: they are not hidden here.
    if (CCFlashPlayer* panel = getPanel()) panel->setSceneForIndex(static_cast<unsigned int>(m_panelIn));
    // Calls the list's own version directly, passing over the material picker's, so the panel's
    // scene is set here instead.
    CharacterSelectLayer::animeIn();
}

void YoukaiSaleSelectLayer::animeOut() {
    // A second call while already closing would restart the closing scenes.
    if (isClosing()) return;
    CharacterSelectLayer::animeOut();
    removePanelButtons();
    if (CCFlashPlayer* panel = getPanel()) panel->setSceneForIndex(static_cast<unsigned int>(m_panelOut));
}

int YoukaiSaleSelectLayer::isTouchDarkDisableCheck(const std::string& cardNo) {
    // No base to protect: the list's own rule, favourites included (the player unmarks them first).
    return CharacterSelectLayer::isTouchDarkDisableCheck(cardNo);
}

void YoukaiSaleSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* button = dynamic_cast<TouchSprite*>(node);
    const bool tap = data && *static_cast<int*>(data) == TouchSprite::kCallbackTap;
    const int tag = button ? button->getTag() : -1;
    // The taps that could change or sell the choice: clear, sell and the youkai cells. These are
    // dropped while a question is open, a request is running or the layer is closing; other
    // buttons still reach the base class.
    const bool own = tag == kTagClear || tag == kTagSell || (tag >= kTagFirstYoukai && tag < kTagFirstYoukai + 10000);
    if (button && tap && own && (m_step != kIdle || m_actionLocked || isClosing())) return;
    if (button && tap && tag == kTagSell) {
        playSESelect();
        // The lowest step, so the empty-choice and cap checks run before the first question.
        sellFrom(kBonnouWarning);
        return;
    }
    ComposeSozaiSelectLayer::onButtonCallBack(node, data);
}

// Null when the panel, the symbol or the button itself is absent. endAnimeIn relies on this to
// tell its first run from later ones.
TouchSprite* YoukaiSaleSelectLayer::getPanelButton(int tag) {
    CCFlashPlayer* panel = getPanel();
    CCNode* place = panel ? panel->getObjectFromIndex(tag == kTagClear ? kSymbolClear : kSymbolSell) : nullptr;
    return place ? dynamic_cast<TouchSprite*>(place->getChildByTag(tag)) : nullptr;
}

void YoukaiSaleSelectLayer::closeFinishCallback2(CCNode*) { removeChildIfAny(this, kTagTutorial); }

void YoukaiSaleSelectLayer::endAnimeIn(CCNode* node) {
    // Read before the base call, because afterwards the sell button may exist and the first run
    // could no longer be told apart.
    const bool first = !getPanelButton(kTagSell);
    ComposeSozaiSelectLayer::endAnimeIn(node);
    if (isClosing() || !first) return;
    if (!getPanel()) CCLogError("YoukaiSaleSelectLayer", "animation '%s' cannot be loaded: no sale panel", kPanelAnimation);
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (settings && !settings->getShownOharai()) {
        // Shown once: the flag is set before the popup, so leaving early does not show it again.
        settings->setShownOharai(true);
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(nullptr, nullptr, kExtraTutorialSale);
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, kZTutorial, kTagTutorial);
            popup->show(kFirstVisitText, false, false);
        }
    }
}

void YoukaiSaleSelectLayer::updateDisplay() {
    updateDisplayValues();
    refreshDarkedState();
}

// Fills all five entries in every case: a card number that is not in the box gives zeros, not
// leftovers from the caller's array.
void YoukaiSaleSelectLayer::caliculate(const std::string& cardNo, int yields[sale::kElements]) {
    const MyCharacter* youkai = owned(cardNo);
    const sale::Amounts y = youkai ? sale::yields(*youkai, hub()->getSaleAdjustment()) : sale::Amounts{};
    for (int i = 0; i < sale::kElements; ++i) yields[i] = y[static_cast<std::size_t>(i)];
}

// Rebuilds m_totals from scratch. Without a player the stock and caps stay 0, so a positive gain
// then counts as an overflow.
void YoukaiSaleSelectLayer::caliculate() {
    PlayerInfo* info = player();
    sale::Amounts current{}, caps{};
    for (int i = 0; info && i < sale::kElements; ++i) {
        // Arrays count elements from 0 and AttributeTypes from 1, so index 0 reads kind 1 and
        // index 4 reads kind 5.
        current[static_cast<std::size_t>(i)] = info->getMaterialNum(static_cast<AttributeTypes>(i + 1));
        caps[static_cast<std::size_t>(i)] = info->getMaxMaterialNum(static_cast<AttributeTypes>(i + 1));
    }
    std::vector<const MyCharacter*> chosen;
    // May push null for a card that is gone; sale::totals skips such entries.
    for (const std::string& cardNo : getChosen()) chosen.push_back(owned(cardNo));
    m_totals = sale::totals(chosen, current, caps, hub()->getSaleAdjustment());
}

// Refreshes the totals itself, so the answer never depends on an earlier redraw. If indices 1 and
// 3 overflow, it returns 1 and names both; an element without an icon entry is named by its
// number, here "2" or "4".
int YoukaiSaleSelectLayer::checkMax(std::string& names) {
    caliculate();
    const std::vector<int> over = sale::overflowing(m_totals);
    std::vector<std::string> named;
    IconImageInfos* icons = hub()->getIconImageInfos();
    for (int element : over) {
        IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(element + 1) : nullptr;
        named.push_back(icon ? icon->getview_name() : std::to_string(element + 1));
    }
    names.clear();
    for (const std::string& name : named) names += (names.empty() ? "" : ",") + name;
    return over.empty() ? -1 : over.front();
}

// The element's digit is appended to a fixed stem: element 3 gives "png/item/i_item_013.png".
// Callers holding a 0-based index must add 1.
std::string YoukaiSaleSelectLayer::materialIconFile(int element) {
    return "png/item/i_item_01" + std::to_string(element) + ".png";
}

void YoukaiSaleSelectLayer::putMaterialIcons(CCFlashPlayer* panel) {
    for (int i = 0; i < sale::kElements; ++i) {
        CCNode* place = panel->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstIcon + i));
        if (!place) continue;
        // The panel's scenes change under the icons: each redraw lays them afresh, never twice.
        removeChildIfAny(place, kTagFirstIcon + i);
        CCSprite* icon = CCSprite::create(materialIconFile(i + 1).c_str());
        if (!icon) {
            CCLogError("YoukaiSaleSelectLayer", "no material icon '%s'", materialIconFile(i + 1).c_str());
            continue;
        }
        icon->setAnchorPoint(CCPointZero);
        const CCSize& want = place->getContentSize();
        const CCSize& have = icon->getContentSize();
        // Width and height are fitted separately, so the icon fills its place even if that changes
        // its proportions: 40 wide in a place 60 wide scales by 1.5. An empty image is left
        // unscaled to avoid dividing by zero.
        if (have.width > 0 && have.height > 0) {
            icon->setScaleX(want.width / have.width);
            icon->setScaleY(want.height / have.height);
        }
        place->addChild(icon, 0, kTagFirstIcon + i);
    }
}

void YoukaiSaleSelectLayer::updateDisplayValues() {
    // Done before the panel is looked up, so getTotals stays current even when there is no panel
    // to draw on.
    caliculate();
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    putMaterialIcons(panel);
    if (!player()) return;
    FontManager* fonts = FontManager::sharedFontManager();
    for (int i = 0; i < sale::kElements; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (CCNode* place = panel->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstAmount + i)))
            removeChildIfAny(place, kTagFirstAmount + i);
        // Stock 120, gain 6 and cap 999 read "120+6" with "/999" on the line below.
        fonts->addBMFontToFlash(panel, kSymbolFirstAmount + i,
                                std::to_string(m_totals.current[k]) + "+" + std::to_string(m_totals.gains[k]) + "\n/" +
                                    std::to_string(m_totals.caps[k]),
                                FontManager::kBMFont20, 1, kTagFirstAmount + i);
    }
}

// True as soon as one chosen youkai matches. Cards no longer in the box are skipped, and an empty
// choice gives false, so no question is raised for it.
bool YoukaiSaleSelectLayer::characterCheck(const Predicate& predicate) const {
    for (const std::string& cardNo : getChosen())
        if (MyCharacter* youkai = owned(cardNo); youkai && predicate(*youkai)) return true;
    return false;
}

// Collects the matches in the order they were chosen. It must get the same predicate as the check
// before it, or the faces shown would not be those that raised the question.
CCArray* YoukaiSaleSelectLayer::characterListMake(const Predicate& predicate) const {
    std::vector<std::string> ids;
    for (const std::string& cardNo : getChosen())
        if (MyCharacter* youkai = owned(cardNo); youkai && predicate(*youkai)) ids.push_back(cardNo);
    return arrayOf(ids);
}

namespace {

// Skill level 1 does not count as raised; level 2 or a single bonus point is enough.
bool hasBonnou(const MyCharacter& y) { return y.getBonusNum() > 0 || y.getSkillLevel() > 1; }
// Leaders and members are looked up separately, so both must be asked. Without party data nobody
// counts as being in a party.
bool inParty(const MyCharacter& y) {
    MyPartyArray* parties = hub()->getMyParties();
    return parties && (parties->isPartiesLeader(y.getMyCardNo()) || parties->isPartiesMember(y.getMyCardNo()));
}

}  // namespace

bool YoukaiSaleSelectLayer::checkBonnou() const { return characterCheck(hasBonnou); }
bool YoukaiSaleSelectLayer::checkRarity() const {
    return characterCheck([](const MyCharacter& y) { return y.rarityCheck(); });
}
bool YoukaiSaleSelectLayer::checkParties() const { return characterCheck(inParty); }
CCArray* YoukaiSaleSelectLayer::makeBonnouCharaList() const { return characterListMake(hasBonnou); }
CCArray* YoukaiSaleSelectLayer::makePartiesCharaList() const { return characterListMake(inParty); }

void YoukaiSaleSelectLayer::createWarningParties() { askByFace(kAgreeParties, makePartiesCharaList(), kPartyWarning); }

// Resumes the checks at the given step and stops at the first one that has something to say. For a
// rare youkai in a party but without bonnou, the first call asks about rarity; a yes re-enters
// with the party step, and a second yes re-enters with kSending and sends the request.
void YoukaiSaleSelectLayer::sellFrom(int step) {
    if (step <= kBonnouWarning) {
        if (getChosen().empty()) {
            showMessage(kNothingChosen);
            return;
        }
        std::string names;
        if (checkMax(names) >= 0) {
            // checkMax has already joined the names, so they go in as a single entry.
            showMessage(sale::overflowMessage({names}));
            return;
        }
        if (checkBonnou()) {
            askByFace(kAgreeBonnou, makeBonnouCharaList(), kBonnouWarning);
            return;
        }
    }
    if (step <= kRarityWarning && checkRarity()) {
        ask(kRarityQuestion, kRarityWarning);
        return;
    }
    // kSending is 6 and kPartyWarning is 7, so the comparison alone would let kSending in and ask
    // the party question again after each yes. The extra test lets the confirmed sale through.
    if (step <= kPartyWarning && step != kSending && checkParties()) {
        createWarningParties();
        return;
    }
    comControl();
}

// Uses the step kMessage, which endAnimeOut treats as a plain OK: closing the popup returns to
// idle and the sale does not go on.
void YoukaiSaleSelectLayer::showMessage(const std::string& text) {
    ShopCheckLayer* check = ShopCheckLayer::create();
    if (check) check->setMessage(text, 28);
    openQuestion(check, kMessage);
}

void YoukaiSaleSelectLayer::ask(const std::string& text, int step) {
    ShopAgreeLayer* question = ShopAgreeLayer::create();
    if (question) {
        question->setMode(1);
        question->setMessage(text, 28);
    }
    openQuestion(question, step);
}

void YoukaiSaleSelectLayer::askByFace(int mode, CCArray* youkai, int step) {
    ComposeAgreeLayer* question = ComposeAgreeLayer::create(mode);
    if (question) question->setShowList(youkai);
    openQuestion(question, step);
}

void YoukaiSaleSelectLayer::openQuestion(PopupLayer* popup, int step) {
    // If the popup could not be created the step stays as it was, so the layer does not wait for
    // an answer that cannot come.
    if (!popup) return;
    m_step = step;
    // Above the list and its panel, so the question's own buttons take the touches.
    popup->initTouchPriority(getChildTouchPriority(1));
    setChildLayer(popup, kTagChild);
    m_childState = kChildNone;
    popup->animeIn();
}

void YoukaiSaleSelectLayer::comControl() {
    // Set before the request goes out, because responseCallback drops a reply that arrives in
    // another step.
    m_step = kSending;
    m_actionLocked = true;
    setFooterEnabled(false, false);
    if (ProceedLayer* busy = ProceedLayer::create()) {
        addChild(busy, 10, kTagBusy);
        busy->animeIn();
    }
    AmfLoader::sharedAmfLoader()->requestSellCharacter(this, callfuncO_selector(YoukaiSaleSelectLayer::responseCallback),
                                                       youkailist::idsText(getChosen()));
}

void YoukaiSaleSelectLayer::responseCallback(CCObject* object) {
    // Tested before anything is touched, so a stray reply can neither unlock the list nor mark the
    // current choice as sold.
    if (m_step != kSending) {
        CCLogError("YoukaiSaleSelectLayer", "a sale reply while not waiting: 不明錯誤");
        return;
    }
    removeChildIfAny(this, kTagBusy);
    setFooterEnabled(true, false);
    m_actionLocked = false;
    auto* reply = dynamic_cast<ServerObject*>(object);
    // The tests run left to right: the status is read only from a real reply, and
    // beginAMFResponseCheck runs only after a success status. On failure the choice is kept, so
    // the player can try again.
    if (!reply || reply->getStatus() != kSuccess || !beginAMFResponseCheck(reply)) {
        m_step = kIdle;
        showMessage(getSeverErrorMessage(reply));
        return;
    }
    if (PlayerInfo* info = player())
        for (int i = 0; i < sale::kElements; ++i) {
            int amount = 0;
            // The reply's amounts replace the stock instead of the local gains being added to it.
            // A key missing from the reply leaves that material as it was.
            if (amfGetValueArraysInt("player", kMaterialKeys[i], amount))
                info->setMaterialNum(static_cast<AttributeTypes>(i + 1), amount);
        }
    fullResetScrollPosition();
    // Must come before the numbered list is replaced, since getChosen would then be empty and
    // nothing would be marked as sold. The list is rebuilt only after both, so it sees the new
    // states.
    updateForResult(getChosen());
    setNumberdList(CCArray::create());
    rebuildList();
    updateDisplayValues();
    m_step = kIdle;
}

// Takes each sold youkai out of the parties, then marks it Sold. Without party data only the
// marking is done.
void YoukaiSaleSelectLayer::updateForResult(const std::vector<std::string>& sold) {
    MyPartyArray* parties = hub()->getMyParties();
    for (const std::string& cardNo : sold) {
        if (parties && (parties->isPartiesMember(cardNo) || parties->isPartiesLeader(cardNo)))
            parties->outAllPartyMember(cardNo);
        if (MyCharacter* y = owned(cardNo)) y->changeStatus(MyCharacter::Tags::Sold);
    }
}

void YoukaiSaleSelectLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    // Popups that close while the layer is idle or sending were not opened by openQuestion, so
    // they are left to the base class.
    const bool question = child && child != this && child->getParent() == this && m_step != kIdle && m_step != kSending;
    if (!question) {
        ComposeSozaiSelectLayer::endAnimeOut(node);
        return;
    }
    // Kept aside because m_step is reset below, while nextWarning still needs to know which
    // question was answered.
    const int step = m_step;
    // Only the questions can be answered yes; the OK popups only return to idle.
    const bool yes = (dynamic_cast<ShopAgreeLayer*>(child) || dynamic_cast<ComposeAgreeLayer*>(child)) && child->getSelected() == 1;
    // The answer is read before this, as the child may be gone afterwards. The step is reset
    // before sellFrom runs, because sellFrom may set it again for the next question.
    removeChildLayer(kTagChild);
    m_step = kIdle;
    m_actionLocked = false;
    // A yes goes on to the next question, and after the last one the sale is sent.
    if (yes) sellFrom(nextWarning(step));
}

// The order is not numeric: 3 leads to 4, 4 to 7, and 7 to 6, which sends. A new question needs a
// case here and a matching test in sellFrom.
int YoukaiSaleSelectLayer::nextWarning(int step) {
    switch (step) {
        case kBonnouWarning: return kRarityWarning;
        case kRarityWarning: return kPartyWarning;
        default: return kSending;
    }
}

// Stored in the game manager and not in the layer, so the position outlives this screen.
void YoukaiSaleSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevYoukaiSaleScrollOffset(offset);
}

int YoukaiSaleSelectLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevYoukaiSaleScrollOffset(); }
