/*
 * Shows a board with two tabs, notices and events, whose entries open into a detail with a web
 * page. init() takes its data from GameManager once, then builds a popup player, whose scenes are
 * the board's states, and one list layer, which both tabs share. A state change arms an end
 * callback, switches the player's scene and rebuilds the buttons for it; the end callback then
 * moves on to the next state. Entries are known by tag, kFirstEntryTag plus their index, so
 * m_selected together with m_tab identifies the open entry. Rows start empty and get their banner
 * when the list reports them exposed.
 */
#include "InformationLayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BannerInfo.h"
#include "BannerInfos.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCWebView.h"
#include "ConfigInfos.h"
#include "FixedInformation.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "Information.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "InformationLayer";
constexpr int kSeConfirm = 7;
constexpr int kSeCancel = 8;
constexpr float kButtonScale = 1.05f;
constexpr float kRowScale = 1.03f;
constexpr float kListMargin = 32;
constexpr int kListDisplayCount = 8;
constexpr int kNewNumberFont = FontManager::kBMFont20;
constexpr int kNewNumberTag = 1;
constexpr int kTitleFontSize = 22;
constexpr int kTitleTag = 1;
constexpr int kDateTag = 2;
constexpr const char* kOkPicture = "png/button/btn_rgr_l002.png";
constexpr const char* kBackPicture = "png/button/btn_rgr_l001s.png";
constexpr const char* kTopPicture = "png/gacha/gacha_top_%d.webp";
constexpr const char* kBannerPicture = "png/information2/bnr_notice_%d.png";

// The callback state arrives as a pointer to an int; a null pointer counts as neither a tap nor a
// release.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

// The format must hold exactly one int conversion. Results over 127 characters are cut off by
// snprintf, not written past the buffer.
std::string formatted(const char* format, int n) {
    char text[128];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void playSE(int number) { SoundManager::GetInstance()->PlaySE(number, false, false); }

// Gives null for a null array, an index outside it or an element of another type. Callers rely on
// this when they pass an index computed from a tag, which may well be negative.
template <class T>
T* at(CCArray* array, int index) {
    if (!array || index < 0 || static_cast<unsigned>(index) >= array->count()) return nullptr;
    return dynamic_cast<T*>(array->objectAtIndex(static_cast<unsigned>(index)));
}

int countOf(CCArray* array) { return array ? static_cast<int>(array->count()) : 0; }

}  // namespace

// The layer starts with the reference from new. On success autorelease hands it to the pool, so
// the caller must add the layer to a parent or retain it; on failure it is released here and null
// comes back.
InformationLayer* InformationLayer::create(MainLayer* owner) {
    auto* layer = new InformationLayer();
    if (layer->init(owner)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// Covers a layer that is destroyed without having passed through onExit().
InformationLayer::~InformationLayer() { hideWebView(); }

// The order matters: the button groups and the base player must exist before any scene change uses
// them. Fails when the animation cannot be loaded or when createLayer() leaves the player or the
// list missing.
bool InformationLayer::init(MainLayer* owner) {
    if (!CCLayer::init()) return false;
    m_owner = owner;
    setBtnGroup(CCArray::create());
    setBtnListGroup(CCArray::create());
    setBasePlayer(CCFlashPlayer::create(kAnimation));
    if (!m_basePlayer) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    setKeypadEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    // The other priorities derive from this one, and a lower number is served first: the board has
    // -138, the rows -139, the list's mask -140 and the buttons -141.
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    // Runs before the lists below are filled, as they are taken from the shared data once and not
    // rebuilt while the board is open.
    InformationArray::refreshData();
    createNoticeTop();
    createNoticeList();
    createFixedNoticeList();
    createEventList();
    createLayer();
    return getPlayer() != nullptr && m_listLayer;
}

void InformationLayer::createLayer() {
    // A second player of the same animation: this one is displayed and changes scenes, while
    // m_basePlayer stays off screen as the source of the entry copies.
    if (CCFlashPlayer* popup = CCFlashPlayer::create(kAnimation)) addChild(popup, 0, kTagPlayer);
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setInitDisplayCount(kListDisplayCount);
    list->setMaskTouchPriority(getTouchPriority() - 2);
    // Exposure reports arrive in touchSpriteWasExposed(); without this delegate the rows would
    // stay without banners.
    list->setWasExposedDelegate(this);
    setListLayer(list);
}

// Looked up by tag on each call and not held in a field, so callers must allow for null.
CCFlashPlayer* InformationLayer::getPlayer() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer));
}

// --- the retained fields
// ---------------------------------------------------------------------------------------

void InformationLayer::setBasePlayer(CCFlashPlayer* player) { m_basePlayer = player; }
void InformationLayer::setBtnGroup(CCArray* group) { m_btnGroup = group; }
void InformationLayer::setBtnListGroup(CCArray* group) { m_btnListGroup = group; }
void InformationLayer::setListLayer(TouchListLayer* list) { m_listLayer = list; }
void InformationLayer::setNoticeTop(Information2Top* top) { m_noticeTop = top; }
void InformationLayer::setNoticeList(CCArray* list) { m_noticeList = list; }
void InformationLayer::setFixedNoticeList(CCArray* list) { m_fixedNoticeList = list; }
void InformationLayer::setEventList(CCArray* list) { m_eventList = list; }

// Both are kept as plain pointers and the target is not retained, so it has to outlive the board
// or be replaced before the board closes.
void InformationLayer::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

// --- what the board lists
// --------------------------------------------------------------------------------------

void InformationLayer::createNoticeTop() {
    // Without a successful status m_noticeTop stays null, and the notice tab then starts directly
    // with the entries.
    Information2Top* top = GameManager::sharedGameManager()->getInformation2Top();
    if (top && top->getStatus() == ServerObject::kStatusCodeSuccess) setNoticeTop(top);
}

// Keeps the visible notices that have started, in their source order. The index in this filtered
// list, not in the full one, determines a row's tag. A notice whose start time passes while the
// board is open does not appear until the board is created again.
void InformationLayer::createNoticeList() {
    CCArray* shown = CCArray::create();
    GameManager* hub = GameManager::sharedGameManager();
    InformationArray* all = hub->getInformationArray();
    const double now = hub->getCurrentTime();
    for (int i = 0; all && i < countOf(all->getInformations()); ++i)
        if (auto* notice = at<Information>(all->getInformations(), i))
            if (notice->getstart_datetime() <= now && notice->getvisible() == 1) shown->addObject(notice);
    setNoticeList(shown);
}

// Standing notices are filtered by visibility alone, with no start time. Their rows follow the
// dated ones, so their tags depend on the length of m_noticeList.
void InformationLayer::createFixedNoticeList() {
    CCArray* shown = CCArray::create();
    InformationArray* all = GameManager::sharedGameManager()->getInformationArray();
    for (int i = 0; all && i < countOf(all->getFixedInformations()); ++i)
        if (auto* notice = at<FixedInformation>(all->getFixedInformations(), i))
            if (notice->getvisible() == 1) shown->addObject(notice);
    setFixedNoticeList(shown);
}

void InformationLayer::createEventList() {
    BannerInfos* banners = GameManager::sharedGameManager()->getBanners();
    setEventList(banners ? banners->getNoticeBannerArray() : CCArray::create());
}

// --- opening and closing
// ---------------------------------------------------------------------------------------

void InformationLayer::animeIn() {
    // endAnimeIn() then switches to the list scene, where the OK button is added and the back key
    // takes effect.
    armEnd(callfuncN_selector(InformationLayer::endAnimeIn));
    changeSceneIndex(kSceneOpen);
}

void InformationLayer::endAnimeIn(CCNode*) { changeSceneIndex(kSceneList); }

void InformationLayer::animeOut() {
    armEnd(callfuncN_selector(InformationLayer::endAnimeOut));
    changeSceneIndex(kSceneClose);
    // Hidden after the scene change, which has just put the list into the closing scene by way of
    // changeTab().
    if (m_listLayer) m_listLayer->setVisible(false);
}

void InformationLayer::endAnimeOut(CCNode*) {
    // The extra reference keeps the board alive through the handler and its own removal, either of
    // which may drop the last other reference.
    retain();
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
    removeFromParentAndCleanup(true);
    release();
}

// Serves the opening, list and closing scenes; the detail's scenes go through
// changeDetailSceneIndex(). The list is placed again and the counts are redrawn on each call,
// since they belong to symbols of the current scene. Only the list scene gets the OK button and
// the raised priority for the tab buttons.
void InformationLayer::changeSceneIndex(PopupAnimeTypes scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    m_state = scene;
    // The buttons of the scene before went with it.
    m_btnGroup->removeAllObjects();
    player->setSceneForIndex(static_cast<unsigned>(scene));
    player->setButtonPushCallback(this, callfuncO_selector(InformationLayer::pushTabCallback));
    // Passing the current tab keeps the selection and refills the list at that tab's remembered
    // offset.
    changeTab(m_tab);
    showNoticeNewNum(kSymbolNoticeNew);
    showEventNewNum(kSymbolEventNew);
    if (scene != kSceneList) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    for (int symbol : {kSymbolToNotices, kSymbolToEvents})
        flash->setCCMenuTouchPriority(player, symbol, getBtnTouchPriority());
    if (TouchSprite* ok = flash->addTouchSpriteToFlashSprite(
            player, kSymbolOk, kOkPicture, this, callfuncND_selector(InformationLayer::onClickBtnOkCallBack),
            kTagOk, getBtnTouchPriority(), kButtonScale))
        m_btnGroup->addObject(ok);
}

void InformationLayer::showNoticeNewNum(int symbol) {
    InformationArray* all = GameManager::sharedGameManager()->getInformationArray();
    showNewNum(symbol, all ? all->getNewInformationCount() : 0);
}

// Counts within the list held by this board, whereas the notice count comes from the shared
// InformationArray.
void InformationLayer::showEventNewNum(int symbol) {
    showNewNum(symbol, BannerInfos::getNewBannerCount(m_eventList));
}

void InformationLayer::showNewNum(int symbol, int count) {
    CCFlashPlayer* player = getPlayer();
    FlashManager* flash = FlashManager::sharedFlashManager();
    // At zero the whole symbol goes, not just the number in it.
    if (count == 0) {
        flash->removeFlashObject(player, symbol);
        return;
    }
    // The earlier label is taken out by its tag first; otherwise a new number would be drawn over
    // the old one.
    flash->removeFlashSpriteChildByTag(player, symbol, kNewNumberTag);
    FontManager::sharedFontManager()->addBMFontToFlash(player, symbol, formatted("%d", count), kNewNumberFont,
                                                       1, kNewNumberTag);
}

// --- tabs
// ------------------------------------------------------------------------------------------------------------

void InformationLayer::changeTab(InformationTabs tab) {
    m_tab = tab;
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Just the button leading to the other tab is shown and enabled: with kTabEvent that is symbol
    // 4, with kTabNotice symbol 5.
    const struct {
        int symbol;
        bool shown;
    } buttons[] = {{kSymbolToNotices, tab == kTabEvent}, {kSymbolToEvents, tab == kTabNotice}};
    for (const auto& b : buttons)
        if (auto* item =
                dynamic_cast<CCMenuItem*>(player->getObjectFromIndex(static_cast<unsigned>(b.symbol)))) {
            item->setVisible(b.shown);
            item->setEnabled(b.shown);
        }
    CCNode* place = FlashSymbol::at(player, kSymbolList, "changeTab");
    if (!place || !m_listLayer) return;
    // Order matters here: the place is emptied, then the list is detached from whatever parent it
    // still has, since a node with a parent must not be added to another. m_listLayer holds a
    // reference, so the list survives both removals. The second one skips cleanup because the list
    // is used again at once.
    place->removeAllChildrenWithCleanup(true);
    const CCSize size = place->boundingBox().size;
    m_listLayer->setListRect(CCRect(0, 0, size.width, size.height));
    m_listLayer->removeFromParentAndCleanup(false);
    place->addChild(m_listLayer, 1, kTagList);
    // Drops the rows of the tab shown before, so that setAllTouchEnabled() reaches just the rows
    // now in the list.
    m_btnListGroup->removeAllObjects();
    if (tab == kTabEvent)
        createEventTab();
    else
        createNoticeTab();
}

// The offset of the tab being left has to be stored before changeTab() refills the shared list:
// going to the notices stores the event offset, and the reverse. Senders at other positions play
// the sound and change nothing.
void InformationLayer::pushTabCallback(CCObject* sender) {
    CCFlashPlayer* player = getPlayer();
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!player || !node || !m_listLayer) return;
    playSE(kSeConfirm);
    const int position = player->getIndexFromObject(node);
    if (position == kSymbolToNotices) {
        m_eventOffset = m_listLayer->getScrollViewOffsetFromTop();
        changeTab(kTabNotice);
    } else if (position == kSymbolToEvents) {
        m_noticeOffset = m_listLayer->getScrollViewOffsetFromTop();
        changeTab(kTabEvent);
    }
}

// Each call copies the entry scene afresh, because the callers alter the copy's picture, texts and
// mark. The player is sized by its picture symbol, and the tabs read that size as the row size.
// Returns null, with a log entry, when there is no base player or no such scene.
CCFlashPlayer* InformationLayer::entryTemplate() {
    CCFlashPlayer* entry = m_basePlayer ? m_basePlayer->copySceneWithIndex(kSceneEntry) : nullptr;
    if (!entry) {
        CCLogError(kTag, "the animation '%s' has no entry scene %d", kAnimation, kSceneEntry);
        return nullptr;
    }
    FlashManager::sharedFlashManager()->setFlashSpriteSizeToPlayer(entry, kEntryPicture);
    return entry;
}

// Creates an empty row and puts it in two arrays: rows feeds the list, m_btnListGroup lets
// setAllTouchEnabled() switch it. A failed row is skipped while the tags of the others stay tied
// to their index.
TouchSprite* InformationLayer::addRow(CCArray* rows, const CCSize& size, int tag) {
    TouchSprite* row = TouchSprite::create(
        size, this, callfuncND_selector(InformationLayer::onClickBtnBannerCallBack), tag, kRowScale);
    if (!row) return nullptr;
    row->setTouchPriority(getTouchPriority() - 1);
    rows->addObject(row);
    m_btnListGroup->addObject(row);
    return row;
}

void InformationLayer::showRows(CCArray* rows, const CCPoint& offset) {
    m_listLayer->refresh(rows, false);
    // A zero offset means the tab is at its top or has not been scrolled yet, so there is nothing
    // to restore.
    if (!offset.equals(CCPoint(0, 0))) m_listLayer->setScrollViewOffsetFromTop(offset);
}

void InformationLayer::createNoticeTab() {
    CCFlashPlayer* entry = entryTemplate();
    if (!entry) return;
    const CCSize size = entry->getContentSize();
    CCArray* rows = CCArray::create();
    // The top picture comes first and has its own tag outside the entry range, so it does not
    // shift the entries' tags.
    if (m_noticeTop) {
        const std::string file = formatted(kTopPicture, m_noticeTop->getimage_id());
        if (TouchSprite* top = TouchSprite::create(file.c_str(), nullptr, nullptr, kTagTop, kButtonScale)) {
            const CCSize picture = top->getContentSize();
            // Fits the picture to the row width. A 600 by 200 picture in rows 300 wide gets scale
            // 0.5, and its content height becomes the scaled 100 while the content width stays
            // 600. The check avoids a division by zero for a picture without width.
            if (picture.width > 0) top->setScale(size.width / picture.width);
            top->setContentSize(CCSize(picture.width, top->boundingBox().size.height));
            // It is also left out of m_btnListGroup, so turning the rows' touch on again does not
            // enable it.
            top->setTouchDisable();
            rows->addObject(top);
        }
    }
    // Both kinds share one run of tags. With 3 dated and 2 standing notices the tags are 1001 to
    // 1005, and the standing ones begin at 1004. noticeAt() and fixedNoticeAt() undo this
    // numbering.
    const int entries = countOf(m_noticeList) + countOf(m_fixedNoticeList);
    for (int i = 0; i < entries; ++i) addRow(rows, size, kFirstEntryTag + i);
    showRows(rows, m_noticeOffset);
}

void InformationLayer::createEventTab() {
    CCFlashPlayer* entry = entryTemplate();
    if (!entry) return;
    CCArray* rows = CCArray::create();
    for (int i = 0; i < countOf(m_eventList); ++i) addRow(rows, entry->getContentSize(), kFirstEntryTag + i);
    showRows(rows, m_eventOffset);
}

// Builds the banner when its row comes into view, so that long lists do not create all their
// players at once. The tag is read according to the current tab: an index for events, the tag
// itself for notices. The top picture yields no banner and is left as it is.
void InformationLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* row, int) {
    if (!row) return;
    const int tag = row->getTag();
    CCFlashPlayer* banner =
        m_tab == kTabEvent ? createEventBanner(tag - kFirstEntryTag) : getNoticeBanner(tag);
    if (!banner) return;
    // A row can be exposed more than once; the old banner is replaced, which also brings its
    // new-mark up to date.
    if (row->getChildByTag(kTagRowBanner)) row->removeChildByTag(kTagRowBanner, true);
    row->addNode(banner, kTagRowBanner);
}

// --- the entries' banners
// ---------------------------------------------------------------------------------------

std::string InformationLayer::getBannerImagePath(int imageId) { return formatted(kBannerPicture, imageId); }

Information* InformationLayer::noticeAt(int tag) const {
    return at<Information>(m_noticeList, tag - kFirstEntryTag);
}

// Standing notices come after the dated ones. With 3 dated notices, tag 1005 gives index 1005 -
// 1001 - 3 = 1, while tag 1002 gives -2, which at() answers with null.
FixedInformation* InformationLayer::fixedNoticeAt(int tag) const {
    return at<FixedInformation>(m_fixedNoticeList, tag - kFirstEntryTag - countOf(m_noticeList));
}

// Tries the dated notices first, then the standing ones; the two index ranges do not overlap, so a
// tag matches at most one of them.
CCFlashPlayer* InformationLayer::getNoticeBanner(int tag) {
    if (tag == kTagTop) return nullptr;
    if (noticeAt(tag)) return createNoticeBanner(tag);
    if (fixedNoticeAt(tag)) return createFixedNoticeBanner(tag);
    return nullptr;
}

// Dated notices share one picture, so the title and the start date are written over it to tell
// them apart.
CCFlashPlayer* InformationLayer::createNoticeBanner(int tag) {
    Information* notice = noticeAt(tag);
    CCFlashPlayer* entry = notice ? entryTemplate() : nullptr;
    if (!entry) return nullptr;
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(entry, kEntryPicture,
                                                                        getBannerImagePath(kNoticeImageId));
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->addTTFontToFlash(entry, kEntryTitle, notice->getname(), FontManager::kTTFFontSystem,
                            kTitleFontSize, ccc3(0, 0, 0), 0, kTitleTag, 1);
    fonts->addBMFontToFlash(entry, kEntryDate, notice->getStartDateText(), FontManager::kBMFont16, 2,
                            kDateTag);
    // The template carries the new-mark by default; it is removed for entries already read.
    if (!notice->isNew()) FlashManager::sharedFlashManager()->removeFlashObject(entry, kEntryNewMark);
    return entry;
}

// Unlike a dated notice, a standing one has its own picture and gets no title or date text.
CCFlashPlayer* InformationLayer::createFixedNoticeBanner(int tag) {
    FixedInformation* notice = fixedNoticeAt(tag);
    CCFlashPlayer* entry = notice ? entryTemplate() : nullptr;
    if (!entry) return nullptr;
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(
        entry, kEntryPicture, getBannerImagePath(notice->getimage_id()));
    if (!notice->isNew()) FlashManager::sharedFlashManager()->removeFlashObject(entry, kEntryNewMark);
    return entry;
}

// Takes an index into m_eventList, not a tag; callers subtract kFirstEntryTag first.
CCFlashPlayer* InformationLayer::createEventBanner(int index) {
    auto* banner = at<BannerInfo>(m_eventList, index);
    CCFlashPlayer* entry = banner ? entryTemplate() : nullptr;
    if (!entry) return nullptr;
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(entry, kEntryPicture,
                                                                        banner->getBannerImagePath());
    if (!banner->isNew()) FlashManager::sharedFlashManager()->removeFlashObject(entry, kEntryNewMark);
    return entry;
}

// --- the detail
// ---------------------------------------------------------------------------------------------------

BannerInfo* InformationLayer::selectedBanner() const {
    // Null on the notice tab too, where the same tag would refer to a notice.
    return m_tab == kTabEvent ? at<BannerInfo>(m_eventList, m_selected - kFirstEntryTag) : nullptr;
}

// The tab decides which list m_selected refers to, as both tabs number their entries from the same
// first tag. An entry that is not found gives an empty text.
std::string InformationLayer::selectedBody() const {
    if (m_tab == kTabEvent) {
        BannerInfo* banner = selectedBanner();
        return banner ? banner->getBodyText() : std::string();
    }
    if (Information* notice = noticeAt(m_selected)) return notice->getbody_text();
    if (FixedInformation* notice = fixedNoticeAt(m_selected)) return notice->getbody_text();
    return {};
}

// Must choose the same picture as the create...Banner() methods, so that the image does not change
// between the row, the moving scenes and the open detail.
std::string InformationLayer::selectedPicture() const {
    if (m_tab == kTabEvent) {
        BannerInfo* banner = selectedBanner();
        return banner ? banner->getBannerImagePath() : std::string();
    }
    if (noticeAt(m_selected)) return getBannerImagePath(kNoticeImageId);
    if (FixedInformation* notice = fixedNoticeAt(m_selected))
        return getBannerImagePath(notice->getimage_id());
    return {};
}

void InformationLayer::onClickBtnBannerCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    playSE(kSeConfirm);
    // The selection and the offset are stored before the detail opens: its scenes read m_selected,
    // and the list is refilled from the stored offset on the way back.
    m_selected = node->getTag();
    if (m_listLayer) currentOffset() = m_listLayer->getScrollViewOffsetFromTop();
    animeDetailIn();
}

void InformationLayer::animeDetailIn() {
    // The opening scene shows the picture alone; endAnimeDetailIn() follows with the scene that
    // has the back button and the page.
    armEnd(callfuncN_selector(InformationLayer::endAnimeDetailIn));
    changeDetailSceneIndex(kSceneDetailOpen);
}

void InformationLayer::endAnimeDetailIn(CCNode*) { changeDetailSceneIndex(kSceneDetail); }

void InformationLayer::animeDetailOut() {
    armEnd(callfuncN_selector(InformationLayer::endAnimeDetailOut));
    changeDetailSceneIndex(kSceneDetailClose);
}

// Going back ends in the same list scene as the first opening, which restores the tab, its offset
// and the counts.
void InformationLayer::endAnimeDetailOut(CCNode* node) { endAnimeIn(node); }

// Handles the three detail scenes. The shown scene gets the back button, a banner and the web
// page, and marks the entry as read. The opening and closing scenes get just the counts and a
// plain picture, with no web view.
void InformationLayer::changeDetailSceneIndex(PopupAnimeTypes scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    m_state = scene;
    m_btnGroup->removeAllObjects();
    player->setSceneForIndex(static_cast<unsigned>(scene));
    FlashManager* flash = FlashManager::sharedFlashManager();
    // Removes the symbol that belongs to the other tab's detail, as one scene serves both.
    flash->removeFlashObject(player, m_tab == kTabEvent ? kSymbolToNotices : kSymbolNoticeTitle);
    if (scene == kSceneDetail) {
        if (TouchSprite* back = flash->addTouchSpriteToFlashSprite(
                player, kSymbolBack, kBackPicture, this,
                callfuncND_selector(InformationLayer::onClickBtnBackCallBack), kTagBack,
                getBtnTouchPriority(), kButtonScale))
            m_btnGroup->addObject(back);
        const bool event = m_tab == kTabEvent;
        CCFlashPlayer* banner =
            event ? createEventBanner(m_selected - kFirstEntryTag) : getNoticeBanner(m_selected);
        if (banner) {
            // In an event's detail the banner is a button; in a notice's it is wrapped the same
            // way but has no target or callback.
            TouchSprite* wrapped = flash->addTouchSpriteToFlashSprite(
                player, kSymbolBanner, banner, event ? this : nullptr,
                event ? callfuncND_selector(InformationLayer::onClickBtnDetailBannerCallBack) : nullptr,
                kTagDetailBanner, getBtnTouchPriority(), kButtonScale);
            if (wrapped) {
                if (!event) wrapped->setTouchDisable();
                m_btnGroup->addObject(wrapped);
            }
        }
        // Comes after the banner has been built, so an entry opened for the first time still shows
        // its new-mark in this detail.
        setAlreadyRead(m_selected);
        showWebView();
        return;
    }
    showNoticeNewNum(kSymbolNoticeNew);
    showEventNewNum(kSymbolEventNew);
    showBannerImage();
    // The web view is not a child of the player and would otherwise stay in place while the
    // closing scene plays. During the opening there is normally none, and the call does nothing.
    hideWebView();
}

// Resolves the tag by the current tab, just as the banners are. Unknown tags are ignored.
void InformationLayer::setAlreadyRead(int tag) {
    if (m_tab == kTabEvent) {
        if (auto* banner = at<BannerInfo>(m_eventList, tag - kFirstEntryTag)) banner->setAlreadyRead();
        return;
    }
    if (Information* notice = noticeAt(tag))
        notice->setAlreadyRead();
    else if (FixedInformation* fixed = fixedNoticeAt(tag))
        fixed->setAlreadyRead();
}

void InformationLayer::showBannerImage() {
    const std::string picture = selectedPicture();
    // With no picture for the selection the symbol keeps the frame it has in the scene.
    if (!picture.empty())
        FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(getPlayer(), kSymbolBanner,
                                                                            picture);
}

// Joins header, body and footer into one page, writes it to a local file and opens that in a new
// web view. Without configs the page is the body alone.
void InformationLayer::showWebView() {
    hideWebView();
    GameManager* hub = GameManager::sharedGameManager();
    ConfigInfos* configs = hub->getConfigs();
    const std::string page =
        (configs ? configs->getConfigString(ConfigInfos::INFORMATION2_HEADER) : std::string()) +
        selectedBody() +
        (configs ? configs->getConfigString(ConfigInfos::INFORMATION2_FOOTER) : std::string());
    const std::string path = hub->getResourcePath() + kNoticePage;
    std::error_code ec;
    // The error_code form does not throw. If the folder cannot be made, the failure shows in the
    // stream check below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    {
        // The inner block closes the file before the web view loads it, and trunc discards the
        // page of the entry opened before. The flush makes write errors visible here; on failure
        // the detail stays open without a page.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << page << "\n";
        if (!out.flush()) {
            CCLogError(kTag, "the notice page '%s' cannot be written", path.c_str());
            return;
        }
    }
    CCNode* place = FlashSymbol::at(getPlayer(), kSymbolPage, "showWebView");
    CCEGLView* gl = CCDirector::sharedDirector()->getOpenGLView();
    m_webView = CCWebView::create();
    if (!m_webView) return;
    // Converts the symbol's box into window pixels, centred horizontally. With a 600 by 400 box at
    // y 900, both scales 2 and a window 1280 wide, the width is 1200, the left edge 640 - 600 =
    // 40, the top (900 - 400) * 2 = 1000 and the height 801.
    if (place && gl) {
        const CCSize box = place->boundingBox().size;
        const float sx = gl->getScaleX(), sy = gl->getScaleY();
        const float w = box.width * sx;
        m_webView->setRect(static_cast<int>(gl->getFrameSize().width / 2 - w / 2),
                           static_cast<int>((place->getPositionY() - box.height) * sy), static_cast<int>(w),
                           static_cast<int>(box.height * sy + 1));
    }
    m_webView->loadURL("file://" + path);
    m_webView->setVisible(true);
}

// Can be called repeatedly: the pointer is cleared after destroy(), so later calls return at once.
// showWebView(), onExit() and the destructor rely on that.
void InformationLayer::hideWebView() {
    if (!m_webView) return;
    m_webView->destroy();
    m_webView = nullptr;
}

// --- buttons, the back key, touch
// -----------------------------------------------------------------------------------

void InformationLayer::onClickBtnBackCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    playSE(kSeCancel);
    animeDetailOut();
}

void InformationLayer::onClickBtnDetailBannerCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    playSE(kSeConfirm);
    MainScene* scene = m_owner ? m_owner->getMainScene() : nullptr;
    // A true answer leaves the board open in its detail. A false one, or having no main scene,
    // closes it.
    if (scene && scene->clickBanner(selectedBanner())) return;
    // The main scene switches screens: the board goes without its handler.
    m_closeTarget = nullptr;
    m_closeHandler = nullptr;
    // With both fields cleared, endAnimeOut() skips the handler and just removes the board.
    animeOut();
}

void InformationLayer::onClickBtnOkCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    playSE(kSeConfirm);
    animeOut();
}

void InformationLayer::keyBackClicked() {
    playSE(kSeCancel);
    // The back key acts in the two resting states alone. While an opening or closing scene plays
    // it starts no second transition.
    if (m_state == kSceneList)
        animeOut();
    else if (m_state == kSceneDetail)
        animeDetailOut();
}

// Switches the back key, the scene's buttons, the rows and the list's scrolling together, so that
// nothing in these groups starts a second action between a release and its tap.
void InformationLayer::setAllTouchEnabled(bool enabled) {
    setKeypadEnabled(enabled);
    for (CCArray* group : {m_btnGroup.get(), m_btnListGroup.get()})
        for (unsigned i = 0; group && i < group->count(); ++i)
            if (auto* sprite = dynamic_cast<TouchSprite*>(group->objectAtIndex(i))) {
                if (enabled)
                    sprite->setTouchEnable();
                else
                    sprite->setTouchDisable();
            }
    if (m_listLayer) m_listLayer->setScrollViewTouchEnabled(enabled);
}

bool InformationLayer::tapped(void* state) {
    // A press reports the release first and the tap afterwards. The release turns touch off and
    // answers false; the tap turns it on and answers true, so a handler acts once per press. Touch
    // comes back before the handler changes the scene, while the groups still hold the current
    // sprites.
    if (isRelease(state)) setAllTouchEnabled(false);
    if (!isTap(state)) return false;
    setAllTouchEnabled(true);
    return true;
}

// The end callback is armed by the scene start, so it is set first.
void InformationLayer::armEnd(SEL_CallFuncN end) {
    // Without a player nothing is armed, and the scene change that follows returns early as well.
    if (CCFlashPlayer* player = getPlayer()) player->setEndCallbackOnce(this, end);
}

bool InformationLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void InformationLayer::onExit() {
    // The board may leave the scene while something still holds a reference to it, so the web view
    // is closed here and not left to the destructor.
    hideWebView();
    CCLayer::onExit();
}
