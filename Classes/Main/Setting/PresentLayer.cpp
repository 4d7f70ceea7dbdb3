/*
 * Shows the presents waiting for the player and, on a second screen, those already received. A
 * reply fills m_presents, createTabList filters it into m_tab, and createListButtons cuts one page
 * of that into m_displayed and makes an empty row for each entry; the row's picture is built when
 * the list exposes it. A claim sends the ids in m_chosen, takes the reply into the shared player
 * data and rebuilds the list. The two screens pass the screen to return to through the game
 * manager's previous layer, which must be set before the switch.
 */
#include "PresentLayer.h"

#include <algorithm>

#include "AmfLoader.h"
#include "BundleInfos.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "ConfigInfos.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ItemInfos.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItemArray.h"
#include "NewInformation.h"
#include "OtherRules.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "Present.h"
#include "PresentBox.h"
#include "ServerObject.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "PresentLayer";
// kScreenOther is where the box returns to when no earlier screen was noted; kScreenReload is the
// second way out of a failed claim.
constexpr int kScreenOther = 801, kScreenReload = 105;
constexpr float kListMargin = 20;
constexpr int kCountFont = 1, kCentre = 1, kLeft = 0;
constexpr float kNameSize = 22, kMessageSize = 20, kEmptySize = 28;
const ccColor3B kTextColour{40, 30, 20};
constexpr int kTypeMaterial = 2, kTypeYoukai = 3;
constexpr float kPagerHeight = 80;
// Indexed by the tab number, so the order has to follow TabTypes.
constexpr const char* kBanners[4] = {"png/parts/tab_banner01.png", "png/parts/tab_banner02.png",
                                     "png/parts/tab_banner03.png", "png/parts/tab_banner04.png"};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
PlayerInfo* player() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// A null reply or one that is no ServerObject counts as failed, so callers may pass on whatever
// the loader hands them.
bool succeeded(CCObject* reply) {
    auto* r = dynamic_cast<ServerObject*>(reply);
    return r && r->getStatus() == ServerObject::kStatusCodeSuccess;
}
// The list rectangle: the frame symbol's box in the screen.
CCRect frameOf(CCFlashPlayer* player, int symbol) {
    CCNode* frame = player ? FlashSymbol::at(player, symbol, "PresentLayer::frame") : nullptr;
    return frame ? frame->boundingBox() : CCRect(10, 160, 620, 700);
}
void removeDialogNow(CCNode* owner, int tag) {
    if (CCNode* dialog = owner->getChildByTag(tag)) {
        // Removed after the running callback: it comes from the dialog's own button.
        dialog->retain();
        // Balances the retain above: the dialog leaves the screen now, but its memory stays until
        // the autorelease pool is drained.
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
}
// Detaches the nodes from their parent as well as emptying the array; clearing the array alone
// would leave rows on screen that their parent still holds. A null array is accepted.
void releaseAll(CCArray* buttons) {
    for (unsigned int i = 0; buttons && i < buttons->count(); ++i)
        if (auto* b = dynamic_cast<CCNode*>(buttons->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    if (buttons) buttons->removeAllObjects();
}

}  // namespace

// --- the rows ------------------------------------------------------------------------------------------------------

namespace present {

// Builds the picture of one present, for both the box and the history. The result is null if the
// animation cannot be created, and a bare animation without texts if p is null, so callers test
// only the returned row.
CCFlashPlayer* makeRow(Present* p, bool received) {
    CCFlashPlayer* row = CCFlashPlayer::create(PresentLayer::kRowAnimation);
    if (!row || !p) return row;
    row->setSceneForIndex(PresentLayer::kRowScene);
    FontManager* fonts = FontManager::sharedFontManager();
    // An object named A with a count of 3 reads "A×3".
    const std::string name = BundleInfos::getObjectName(p->getObjType(), p->getObjId()) + "×" + std::to_string(p->getObjNum());
    fonts->setTTFontToFlash(row, PresentLayer::kRowName, name, FontManager::kTTFFontChiauHei, kNameSize, kTextColour, kLeft,
                            0, kCentre);
    // A present without a picture of its own keeps the row's empty place.
    if (const std::string icon = BundleInfos::getIconFile(p->getObjType(), p->getObjId()); !icon.empty())
        flash()->changeDisplayFrameOfFlashSprite(row, PresentLayer::kRowIcon, icon);
    fonts->setTTFontToFlash(row, PresentLayer::kRowMessage, p->getMessage(), FontManager::kTTFFontChiauHei, kMessageSize,
                            kTextColour, kLeft, 0, kCentre);
    // The row animation carries a symbol for each of the two dates. The one that does not apply is
    // removed and the other filled, so a row shows either the received time or the insert date.
    if (received) {
        flash()->removeFlashObject(row, PresentLayer::kRowDate);
        fonts->setTTFontToFlash(row, PresentLayer::kRowReceived, p->getReceiveTimeString(), FontManager::kTTFFontChiauHei,
                                kMessageSize, kTextColour, kLeft, 0, kCentre);
    } else {
        flash()->removeFlashObject(row, PresentLayer::kRowReceived);
        fonts->setTTFontToFlash(row, PresentLayer::kRowDate, p->getInsertDateString(), FontManager::kTTFFontChiauHei,
                                kMessageSize, kTextColour, kLeft, 0, kCentre);
    }
    return row;
}

// Measures symbol 0 of a throwaway row once and keeps the result for the life of the program. If
// the measurement fails, 600 by 120 is kept in the same variable, so later calls return that and
// do not measure again.
CCSize rowSize() {
    static CCSize size;
    if (size.width > 0) return size;
    if (CCFlashPlayer* row = CCFlashPlayer::create(PresentLayer::kRowAnimation)) {
        row->setSceneForIndex(PresentLayer::kRowScene);
        if (CCNode* base = FlashSymbol::at(row, 0, "present::rowSize")) size = base->boundingBox().size;
    }
    if (size.width <= 0) size = CCSize(600, 120);
    return size;
}

// Keeps the order of the box and skips entries that are not presents. Type 3 goes to the youkai
// tab, type 2 to the material tab and any other type to the last one, while the first tab takes
// all of them. The pointers are not retained: they are good only as long as the array they came
// from holds the presents.
std::vector<Present*> tabPresents(CCArray* box, PresentLayer::TabTypes tab) {
    std::vector<Present*> out;
    for (unsigned int i = 0; box && i < box->count(); ++i) {
        auto* p = dynamic_cast<Present*>(box->objectAtIndex(i));
        if (!p) continue;
        const int type = p->getObjType();
        const bool in = tab == PresentLayer::kTabAll || (tab == PresentLayer::kTabYoukai && type == kTypeYoukai) ||
                        (tab == PresentLayer::kTabMaterial && type == kTypeMaterial) ||
                        (tab == PresentLayer::kTabOther && type != kTypeYoukai && type != kTypeMaterial);
        if (in) out.push_back(p);
    }
    return out;
}

// Rounds up and never goes below 1, so an empty tab still has a page to stand on. A count of
// kPageSize gives 1 page, kPageSize + 1 gives 2, and 0 gives 0 from the division, which max raises
// to 1.
int pageCount(int count) { return std::max(1, (count + PresentLayer::kPageSize - 1) / PresentLayer::kPageSize); }

}  // namespace present

// --- the box -------------------------------------------------------------------------------------------------------

PresentLayer* PresentLayer::create(MainScene* scene) {
    // The new object starts with one reference. On success the autorelease pool takes it over; on
    // failure release drops it and destroys the half-built layer.
    auto* layer = new PresentLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool PresentLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    m_presents = CCArray::create();
    m_rows = CCArray::create();
    m_pagerButtons = CCArray::create();
    // Coming back from the history: return where the box was entered from.
    m_returnScreen = hub()->getPrevLayer();
    // Cleared once read, so the value is not taken up by a screen it was not meant for.
    // onHistoryButtonCallBack writes it again when the history needs it.
    hub()->setPrevLayer(0);
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(kListMargin);
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    list->setWasExposedDelegate(this);
    // The list sits at depth 1, above the animation at 0 and below the dialogs at 2.
    addChild(list, 1, kTagList);
    return true;
}

TouchListLayer* PresentLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void PresentLayer::onEnter() {
    OtherScreen::onEnter();
    // onEnter runs each time the layer enters a running scene; the flag keeps the box from being
    // requested again.
    if (!m_requested) {
        m_requested = true;
        requestGetPresentBox();
    }
}

void PresentLayer::requestGetPresentBox() {
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetPresentBox(this, callfuncO_selector(PresentLayer::endRequestGetPresentBox), false);
}

// Any failure leaves an empty array and not null, so the code that counts m_presents needs no
// test. m_loaded is set on failure too, because waitForReply would otherwise hold the screen back
// for good. Both buttons of the error dialog then lead out of the screen.
void PresentLayer::endRequestGetPresentBox(CCObject* reply) {
    auto* box = dynamic_cast<PresentBox*>(reply);
    m_presents = box && succeeded(reply) && box->getPresentBox() ? box->getPresentBox() : CCArray::create();
    m_loaded = true;
    if (!succeeded(reply)) openErrorDialog(reply, callfuncND_selector(PresentLayer::onLeaveDialogClosed),
                                           callfuncND_selector(PresentLayer::onLeaveDialogClosed));
}

// Only starts the polling. The base class's animeIn runs from waitForReply once the reply is
// there, so the in scene does not begin over a list that is still unknown.
void PresentLayer::animeIn() {
    setButtonsEnabled(false);
    schedule(schedule_selector(PresentLayer::waitForReply));
}

void PresentLayer::waitForReply(float) {
    if (!m_loaded || m_started) return;
    m_started = true;
    unschedule(schedule_selector(PresentLayer::waitForReply));
    // The tab is filtered before the rows are made, because createListButtons reads m_tab and the
    // clamped page.
    createTabList(m_tabType);
    createListButtons();
    OtherScreen::animeIn();
    // The list lies over the frame of the scene now shown.
    if (TouchListLayer* list = getList()) {
        list->setListRect(frameOf(getPlayer(), kSymbolFrame));
        list->animeIn(m_rows.get(), nullptr, nullptr, true);
    }
}

// Runs from endAnimeIn, with the wait scene already set. The tabs are menu items inside the
// animation and do not join the button group, so setButtonsEnabled does not reach them;
// onPushBtnCallBack makes its own checks instead.
void PresentLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(PresentLayer::onBackButtonCallBack), kTagReturn);
    addButton(kSymbolHistory, "png/button/btn_recieve_history.png", callfuncND_selector(PresentLayer::onHistoryButtonCallBack),
              kTagHistory);
    addButton(kSymbolReceiveAll, "png/button/btn_all_receive.png",
              callfuncND_selector(PresentLayer::onAllReceiveButtonCallBack), kTagReceiveAll);
    CCFlashPlayer* p = getPlayer();
    for (int tab = 0; tab < 4; ++tab)
        if (auto* item = dynamic_cast<CCMenuItem*>(p->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstTab + tab)))) {
            // The tag carries the tab number, 0 to 3, which onPushBtnCallBack turns back into a
            // TabTypes value.
            item->setTag(tab);
            item->setTarget(this, menu_selector(PresentLayer::onPushBtnCallBack));
            flash()->setCCMenuTouchPriority(p, kSymbolFirstTab + tab, getPartsTouchPriority(3));
        }
    // Has to follow the receive-all button, which showTab looks up by its tag to switch it on or
    // off.
    showTab();
}

void PresentLayer::animeOut() {
    // Without this, a reply that comes in while the screen is leaving would start the in scene
    // over the out scene.
    unschedule(schedule_selector(PresentLayer::waitForReply));
    OtherScreen::animeOut();
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

// --- tabs and pages ----------------------------------------------------------------------------------------------

void PresentLayer::createTabList(TabTypes tab) {
    // The page is clamped after the filter, against the new size of the tab. If claims shrink a
    // tab from 3 pages to 2 while page 3 is open, the player lands on page 2.
    m_tabType = tab;
    m_tab = present::tabPresents(m_presents.get(), tab);
    m_page = std::clamp(m_page, 1, getTotalPageCount());
}

int PresentLayer::getTotalPageCount() const { return present::pageCount(static_cast<int>(m_tab.size())); }

// Rows are added in the order of m_displayed, so a row's place in the list, its tag and its entry
// there share one index. Page 1 starts at entry 0 and page 2 at entry kPageSize; the last page may
// be shorter. The pager is added last, so it does not shift the rows, and only when there is more
// than one page.
void PresentLayer::createListButtons() {
    releaseAll(m_rows.get());
    m_pagerButtons->removeAllObjects();
    m_displayed.clear();
    const std::size_t first = static_cast<std::size_t>(m_page - 1) * kPageSize;
    for (std::size_t i = first; i < m_tab.size() && i < first + kPageSize; ++i) m_displayed.push_back(m_tab[i]);
    for (std::size_t i = 0; i < m_displayed.size(); ++i)
        if (TouchSprite* row = createListButton(static_cast<int>(i))) m_rows->addObject(row);
    if (m_tab.size() > static_cast<std::size_t>(kPageSize))
        if (TouchSprite* pager = createPager()) m_rows->addObject(pager);
}

// Makes just the touch area. The picture comes from touchSpriteWasExposed, and the tag lets
// onReceiveButtonCallBack work out the index by subtracting kTagFirstRow.
TouchSprite* PresentLayer::createListButton(int index) {
    TouchSprite* button = TouchSprite::create(present::rowSize(), this, callfuncND_selector(PresentLayer::onReceiveButtonCallBack),
                                              kTagFirstRow + index, kPressScale);
    if (!button) return nullptr;
    button->setTag(kTagFirstRow + index);
    button->setTouchPriority(getPartsTouchPriority(1));
    return button;
}

// The pager is a list row that takes no touch itself; its arrows do. Its label reads "2/5" on the
// second of five pages.
TouchSprite* PresentLayer::createPager() {
    const CCSize size(present::rowSize().width, kPagerHeight);
    TouchSprite* pager = TouchSprite::create(size, nullptr, nullptr, kTagPager, 1.0f);
    if (!pager) return nullptr;
    pager->setTag(kTagPager);
    pager->setTouchDisable();
    const int pages = getTotalPageCount();
    CCLabelTTF* label = CCLabelTTF::create((std::to_string(m_page) + "/" + std::to_string(pages)).c_str(),
                                           FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei).c_str(), kNameSize);
    if (label) {
        label->setColor(kTextColour);
        label->setPosition(ccp(size.width / 2, size.height / 2));
        pager->addChild(label);
    }
    const auto arrow = [&](const char* picture, int tag, float x) {
        TouchSprite* b = TouchSprite::create(picture, this, callfuncND_selector(PresentLayer::onClickBtnPagingCallBack), tag, kPressScale);
        if (!b) return;
        b->setTag(tag);
        b->setTouchPriority(getPartsTouchPriority(3));
        b->setPosition(ccp(x, size.height / 2));
        pager->addChild(b);
        m_pagerButtons->addObject(b);
    };
    // Arrows appear only where there is somewhere to go: the first page has just the right pair,
    // the last page just the left pair, and the pages between have both.
    if (m_page > 1) {
        arrow("png/button/btn_send_l2.png", kTagFirst, 50);
        arrow("png/button/btn_send_l1.png", kTagPrevious, 150);
    }
    if (m_page < pages) {
        arrow("png/button/btn_send_r1.png", kTagNext, size.width - 150);
        arrow("png/button/btn_send_r2.png", kTagLast, size.width - 50);
    }
    return pager;
}

void PresentLayer::changeTabIndex(TabTypes tab) {
    createTabList(tab);
    showTab();
}

void PresentLayer::showTab() {
    CCFlashPlayer* p = getPlayer();
    if (!p) return;
    // The item of the tab on show is disabled, so it cannot be chosen again and the list is not
    // rebuilt for nothing.
    for (int tab = 0; tab < 4; ++tab)
        if (auto* item = dynamic_cast<CCMenuItem*>(p->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstTab + tab))))
            item->setEnabled(tab != m_tabType);
    flash()->changeDisplayFrameOfFlashSprite(p, kSymbolBanner, kBanners[m_tabType]);
    FontManager* fonts = FontManager::sharedFontManager();
    // Shows the number of presents in the whole tab, not just those on the current page.
    fonts->setBMFontToFlash(p, kSymbolCount, std::to_string(m_tab.size()), kCountFont, kCentre, 0);
    if (TouchSprite* all = getButton(kTagReceiveAll)) {
        if (m_tab.empty())
            all->setTouchDisableWithDisplay();
        else
            all->setTouchEnableWithDisplay();
    }
    // The text is set in both cases: an empty string wipes the message left by an empty tab shown
    // before.
    fonts->setTTFontToFlash(p, kSymbolEmpty, m_tab.empty() ? MessageDialog::getMessageByType(kEmptyTexts[m_tabType]) : "",
                                FontManager::kTTFFontChiauHei, kEmptySize, kTextColour, kCentre, 0, kCentre);
}

// The order matters. The filter settles m_tab and the page, the rows are made from them, the list
// then takes the new rows, and showTab updates the count. Enabling the buttons at the end also
// undoes the disabling done by the finger-down phase of the tap that led here.
void PresentLayer::rebuild() {
    createTabList(m_tabType);
    createListButtons();
    if (TouchListLayer* list = getList()) list->refresh(m_rows.get(), true);
    showTab();
    setButtonsEnabled(true);
}

void PresentLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    // The pager has its own content, and a row that already has its picture must not get a second
    // one on top.
    if (!button || button->getTag() == kTagPager || button->getChildByTag(kTagRowPicture)) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_displayed.size()) return;
    if (CCFlashPlayer* row = present::makeRow(m_displayed[static_cast<std::size_t>(index)], false)) {
        const CCSize size = button->getContentSize();
        // Centres the picture in the row: a row of 600 by 120 puts it at 300, 60.
        row->setPosition(ccp(size.width / 2, size.height / 2));
        button->addChild(row, 0, kTagRowPicture);
    }
}

// Drops the picture of a row that has left the view, so only exposed rows keep an animation alive.
// makeRow builds it afresh when the row comes back.
void PresentLayer::touchSpriteWasHidden(TouchListLayer*, TouchSprite* button, int) {
    if (button && button->getChildByTag(kTagRowPicture)) button->removeChildByTag(kTagRowPicture, true);
}

// --- the capacity check and the claim --------------------------------------------------------------------------

std::string PresentLayer::isPresentMaxOver(bool all) {
    // With all set, this is the page on show and not the whole tab, the same set that
    // onAllReceiveButtonCallBack claims from. Otherwise it is the row in m_touched, which the
    // caller must set beforehand; an index out of range leaves nothing to check.
    std::vector<Present*> checked;
    if (all)
        checked = m_displayed;
    else if (m_touched >= 0 && static_cast<std::size_t>(m_touched) < m_displayed.size())
        checked.push_back(m_displayed[static_cast<std::size_t>(m_touched)]);
    ConfigInfos* config = hub()->getConfigs();
    const other::Holdings h = other::holdingsOf(player(), hub()->getMyCharacters(),
                                                config ? config->getConfigInt(ConfigInfos::CAP_GEM) : 0);
    // The callers read an empty string as room for everything and show any other text in the
    // dialog.
    return other::presentMaxOver(checked, h, hub()->getMyItemArray(), hub()->getItemInfos());
}

// Claims the one present whose row was tapped. The finger-down phase has disabled the buttons, so
// each way out after the tap must see to them: the two early returns enable them directly, while
// the dialog and the request leave that to onDialogClosed.
void PresentLayer::onReceiveButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    PopupLayer::playSESelect();
    m_touched = node->getTag() - kTagFirstRow;
    if (m_touched < 0 || static_cast<std::size_t>(m_touched) >= m_displayed.size()) {
        setButtonsEnabled(true);
        return;
    }
    Present* chosen = m_displayed[static_cast<std::size_t>(m_touched)];
    // A present already claimed is not claimed again.
    if (chosen->getChecked() != 0) {
        setButtonsEnabled(true);
        return;
    }
    // Asked before the request goes out, so a present that would pass a limit is stopped here and
    // the box stays as it is.
    const std::string over = isPresentMaxOver(false);
    if (!over.empty()) {
        openDialog(kDialogOver, {over}, callfuncND_selector(PresentLayer::onDialogClosed), nullptr);
        return;
    }
    m_chosen = {chosen->getId()};
    requestOpenPresentBox();
}

void PresentLayer::onAllReceiveButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSESelect();
    const std::string over = isPresentMaxOver(true);
    if (!over.empty()) {
        openDialog(kDialogOver, {over}, callfuncND_selector(PresentLayer::onDialogClosed), nullptr);
        return;
    }
    // The list still holds the ids of the last claim. It is refilled with the unclaimed presents
    // of the current page only; those on other pages need another tap after turning the page.
    m_chosen.clear();
    for (Present* p : m_displayed)
        if (p->getChecked() == 0) m_chosen.push_back(p->getId());
    requestOpenPresentBox();
}

void PresentLayer::requestOpenPresentBox() {
    setButtonsEnabled(false);
    // The rows are not part of the button group, so they are disabled separately; otherwise a
    // second claim could be started while this one is under way. onDialogClosed enables both
    // again.
    setAllTouchEnabled(m_rows.get(), false, false);
    AmfLoader::sharedAmfLoader()->requestOpenPresentBox(this, callfuncO_selector(PresentLayer::endRequestOpenPresentBox), m_chosen);
}

void PresentLayer::endRequestOpenPresentBox(CCObject* reply) {
    // The type is tested here because takeReply casts without a check. On failure nothing has been
    // changed locally: the first button returns to the list as it was, the second goes to
    // kScreenReload.
    if (!succeeded(reply) || !dynamic_cast<PresentBox*>(reply)) {
        openErrorDialog(reply, callfuncND_selector(PresentLayer::onDialogClosed), callfuncND_selector(PresentLayer::onReloadDialog));
        return;
    }
    takeReply(reply);
    // Must directly follow takeReply. That replaces m_presents, while m_tab and m_displayed still
    // hold plain pointers into the old array. It also has to precede the dialog, since it ends by
    // enabling the buttons and openDialog disables them again.
    rebuild();
    openDialog(kDialogClaimed, {}, callfuncND_selector(PresentLayer::onDialogClosed), nullptr);
    updateNewInformation();
}

// Expects a successful PresentBox reply. Each part that the reply lacks leaves the held data
// untouched, apart from the presents, which become an empty array.
void PresentLayer::takeReply(CCObject* object) {
    auto* reply = static_cast<PresentBox*>(object);
    m_presents = reply->getPresentBox() ? reply->getPresentBox() : CCArray::create();
    PlayerInfo* p = player();
    if (PlayerInfo* fresh = reply->getNewPlayerInfo(); p && fresh) {
        // Copies single values into the held PlayerInfo and does not swap the object, so the
        // fields not listed here keep what they had.
        p->setMaterialWood(fresh->getMaterialWood());
        p->setMaterialFire(fresh->getMaterialFire());
        p->setMaterialEarth(fresh->getMaterialEarth());
        p->setMaterialMetal(fresh->getMaterialMetal());
        p->setMaterialWater(fresh->getMaterialWater());
        p->setFreeGem(fresh->getFreeGem());
        p->setMoney(fresh->getMoney());
        p->setmaterial_high_wood(fresh->getmaterial_high_wood());
        p->setmaterial_high_fire(fresh->getmaterial_high_fire());
        p->setmaterial_high_earth(fresh->getmaterial_high_earth());
        p->setmaterial_high_metal(fresh->getmaterial_high_metal());
        p->setmaterial_high_water(fresh->getmaterial_high_water());
        p->setmaterial_high_unattribute(fresh->getmaterial_high_unattribute());
    }
    if (CCDictionary* joined = reply->getcharacter_dic(); joined && hub()->getMyCharacters()) {
        // allKeys gives null for an empty dictionary, which the loop condition catches. Keys that
        // are not strings are passed over.
        CCArray* keys = joined->allKeys();
        for (unsigned int i = 0; keys && i < keys->count(); ++i)
            if (auto* key = dynamic_cast<CCString*>(keys->objectAtIndex(i)))
                if (auto* c = dynamic_cast<MyCharacter*>(joined->objectForKey(key->getCString())))
                    hub()->getMyCharacters()->addCharacter(c);
    }
    if (MyItemArray* items = hub()->getMyItemArray(); items && reply->getMyItems()) items->setMyItems(reply->getMyItems());
}

// Reads the count from m_presents, so it has to run after takeReply to report what is left and not
// what was there before the claim.
void PresentLayer::updateNewInformation() {
    if (NewInformation* news = hub()->getMyNewInformation()) news->setpresentbox(static_cast<int>(m_presents->count()));
}

// --- dialogs -----------------------------------------------------------------------------------------------------

void PresentLayer::openDialog(int type, const std::vector<std::string>& args, SEL_CallFuncND ok, SEL_CallFuncND second) {
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        // Without a dialog no close callback will ever come, so the buttons are given back here.
        setButtonsEnabled(true);
        return;
    }
    // The tag is how closeDialog, the back key, the tabs and canDateChanged find out that a dialog
    // is up.
    addChild(dialog, 2, kTagDialog);
    if (args.empty())
        dialog->animeIn(type, this, ok, second);
    else
        dialog->animeIn(type, args, this, ok, second);
}

void PresentLayer::openErrorDialog(CCObject* reply, SEL_CallFuncND ok, SEL_CallFuncND second) {
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, 2, kTagDialog);
    dialog->animeIn(dynamic_cast<ServerObject*>(reply), getMainScene(), this, ok, second);
}

void PresentLayer::closeDialog() { removeDialogNow(this, kTagDialog); }

// Ends the dialogs that leave the player in the box. The rows are enabled along with the buttons
// because requestOpenPresentBox switched both off.
void PresentLayer::onDialogClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    setButtonsEnabled(true);
    setAllTouchEnabled(m_rows.get(), true, false);
}

// Used when the box could not be loaded: with nothing to show, closing the dialog leaves the
// screen, and the buttons stay disabled.
void PresentLayer::onLeaveDialogClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    backToPrevLayer();
}

void PresentLayer::onReloadDialog(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    closeDialog();
    goTo(kScreenReload);
}

// --- buttons -----------------------------------------------------------------------------------------------------

void PresentLayer::onClickBtnPagingCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    PopupLayer::playSESelect();
    const int pages = getTotalPageCount();
    switch (node->getTag()) {
        case kTagFirst: m_page = 1; break;
        // The limits hold the page in range even if a tap arrives at an end: on page 1 max(1, 0)
        // stays 1, and on page 5 of 5 min(5, 6) stays 5.
        case kTagPrevious: m_page = std::max(1, m_page - 1); break;
        case kTagNext: m_page = std::min(pages, m_page + 1); break;
        case kTagLast: m_page = pages; break;
        default: break;
    }
    // The pager's own buttons go with the list being rebuilt: after this callback.
    scheduleOnce(schedule_selector(PresentLayer::rebuildLater), 0);
}

// Runs from the scheduler, outside any button callback, and through rebuild also enables the
// buttons that the tap left disabled.
void PresentLayer::rebuildLater(float) {
    rebuild();
}

// Menu callbacks have no finger-down phase, so tapped is not used. The tests keep a tab from
// rebuilding the list during the in and out scenes or beneath an open dialog.
void PresentLayer::onPushBtnCallBack(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    if (!item || !isShown() || getChildByTag(kTagDialog)) return;
    PopupLayer::playSESelect();
    // The clamp keeps the value within the four entries of kBanners.
    m_tabType = static_cast<TabTypes>(std::clamp(item->getTag(), 0, 3));
    // A page number means nothing in another tab, so each change of tab starts at its first page.
    m_page = 1;
    rebuild();
}

void PresentLayer::onHistoryButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSESelect();
    // Hands the way back to the history, which returns it when it closes. If the box was entered
    // from screen 7, it keeps 7 and clears the shared value; this line writes 7 again, the
    // history's init reads it, and its backToPrevLayer writes it for the next box.
    hub()->setPrevLayer(m_returnScreen);
    goTo(PresentHistoryLayer::kScreen);
}

void PresentLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSECancel();
    backToPrevLayer();
}

// Zero means that no earlier screen was noted when the box was made.
void PresentLayer::backToPrevLayer() { goTo(m_returnScreen != 0 ? m_returnScreen : kScreenOther); }

// An open dialog gets the key first, so its own closing logic runs and the screen stays. While the
// in or out scene is playing the key does nothing.
void PresentLayer::onClickKeyBackCallBack() {
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    if (!isShown()) return;
    PopupLayer::playSECancel();
    backToPrevLayer();
}

// Also refuses while this layer's own dialog is open; the base class asks only about the main
// scene's dialog.
bool PresentLayer::canDateChanged() { return !getChildByTag(kTagDialog) && OtherScreen::canDateChanged(); }

// --- the history -------------------------------------------------------------------------------------------------

PresentHistoryLayer* PresentHistoryLayer::create(MainScene* scene) {
    auto* layer = new PresentHistoryLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool PresentHistoryLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    m_received = CCArray::create();
    m_rows = CCArray::create();
    // Takes over the box's return screen. It is not where the history itself goes back to, but is
    // kept for the box that follows.
    m_returnScreen = hub()->getPrevLayer();
    hub()->setPrevLayer(0);
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(kListMargin);
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    list->setWasExposedDelegate(this);
    addChild(list, 1, kTagList);
    return true;
}

// Does not wait for the reply as the box does: the scene starts at once and the rows are filled in
// by endRequestGetPresentBoxLog. The rectangle is set after the base call, because the frame
// symbol is looked up in the scene which that call starts.
void PresentHistoryLayer::animeIn() {
    OtherScreen::animeIn();
    if (auto* list = dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)))
        list->setListRect(frameOf(getPlayer(), PresentLayer::kSymbolFrame));
}

void PresentHistoryLayer::onEnter() {
    OtherScreen::onEnter();
    if (!m_loaded) requestGetPresentBoxLog();
}

void PresentHistoryLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(PresentHistoryLayer::onBackButtonCallBack),
              kTagReturn);
}

void PresentHistoryLayer::requestGetPresentBoxLog() {
    // Set when the request is sent, not when it is answered, so entering the scene again does not
    // send a second one.
    m_loaded = true;
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetPresentBoxLog(this, callfuncO_selector(PresentHistoryLayer::endRequestGetPresentBoxLog), 0);
}

// Rebuilds the rows in the order of m_received, which lets touchSpriteWasExposed use the list
// index directly. A failed reply gives an empty list, so the refresh runs in each case.
void PresentHistoryLayer::endRequestGetPresentBoxLog(CCObject* reply) {
    auto* box = dynamic_cast<PresentBox*>(reply);
    const bool ok = box && succeeded(reply);
    m_received = ok && box->getPresentBox() ? box->getPresentBox() : CCArray::create();
    releaseAll(m_rows.get());
    for (unsigned int i = 0; i < m_received->count(); ++i)
        if (TouchSprite* row = TouchSprite::create(present::rowSize(), nullptr, nullptr, static_cast<int>(i), 1.0f)) {
            // History rows are not touched.
            row->setTouchDisable();
            m_rows->addObject(row);
        }
    auto* list = dynamic_cast<TouchListLayer*>(getChildByTag(kTagList));
    if (list) list->refresh(m_rows.get(), true);
    // Only a filled history gives the buttons back. An empty or failed one gets a dialog instead,
    // and closing it leads back to the box.
    if (ok && m_received->count() > 0) {
        setButtonsEnabled(true);
        return;
    }
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    addChild(dialog, 2, kTagDialog);
    if (ok)
        dialog->animeIn(kDialogEmpty, this, callfuncND_selector(PresentHistoryLayer::onDialogClosed), nullptr);
    else
        dialog->animeIn(dynamic_cast<ServerObject*>(reply), getMainScene(), this,
                        callfuncND_selector(PresentHistoryLayer::onDialogClosed),
                        callfuncND_selector(PresentHistoryLayer::onDialogClosed));
}

void PresentHistoryLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    if (!button || button->getChildByTag(PresentLayer::kTagRowPicture)) return;
    if (index < 0 || static_cast<unsigned int>(index) >= m_received->count()) return;
    // An entry that is not a Present becomes null in the cast, and makeRow then returns a bare
    // row.
    if (CCFlashPlayer* row = present::makeRow(dynamic_cast<Present*>(m_received->objectAtIndex(static_cast<unsigned int>(index))), true)) {
        const CCSize size = button->getContentSize();
        row->setPosition(ccp(size.width / 2, size.height / 2));
        button->addChild(row, 0, PresentLayer::kTagRowPicture);
    }
}

void PresentHistoryLayer::touchSpriteWasHidden(TouchListLayer*, TouchSprite* button, int) {
    if (button && button->getChildByTag(PresentLayer::kTagRowPicture)) button->removeChildByTag(PresentLayer::kTagRowPicture, true);
}

void PresentHistoryLayer::onDialogClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // Runs inside the dialog's own button callback, so the dialog is taken off through the helper
    // that delays its destruction.
    removeDialogNow(this, kTagDialog);
    backToPrevLayer();
}

void PresentHistoryLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSECancel();
    backToPrevLayer();
}

// The return screen is written before the switch, since the box reads it in init. Without it the
// box would forget where it was entered from and fall back to kScreenOther.
void PresentHistoryLayer::backToPrevLayer() {
    hub()->setPrevLayer(m_returnScreen);
    goTo(PresentLayer::kScreen);
}

void PresentHistoryLayer::onClickKeyBackCallBack() {
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    PopupLayer::playSECancel();
    backToPrevLayer();
}
