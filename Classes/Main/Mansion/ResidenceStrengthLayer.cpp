/*
 * Runs the upgrade panel: a strip with one page per building, arrows to move along it, and the way
 * from a strength tap to the server and back. A tap leads through the confirmation to the level-up
 * request, its reply to the animation, and endAnimeStrength() to fresh pages. m_current says which
 * building is meant and m_lastTab how it is paid for. m_busy and m_closing hold off further
 * actions, and overlays are found by tag, so a tag being present also means that overlay is open.
 */
#include "ResidenceStrengthLayer.h"

#include <cstdlib>

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCValue.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashSymbol.h"
#include "GameManager.h"
#include "GemShopLayer.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "PageScrollLayer.h"
#include "PlayerInfo.h"
#include "ResidenceConfirmLayer.h"
#include "ResidenceDialogLayer.h"
#include "ResidencePageLayer.h"
#include "ResidenceRules.h"
#include "ResidenceTopLayer.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "ResidenceStrengthLayer";
// Stacking order from the bottom, above the panel's own player at 0: a dialog covers the
// confirmation, and the gem shop covers everything.
constexpr int kZScroll = 1, kZArrow = 2, kZUpgrade = 3, kZConfirm = 4, kZDialog = 5, kZGemShop = 6;
constexpr int kUpgradeSe = 1;
PlayerInfo* playerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
}  // namespace

ResidenceStrengthLayer* ResidenceStrengthLayer::create(MainScene* scene, CCLayer* parent) {
    auto* layer = new ResidenceStrengthLayer();
    if (layer->init(scene, parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ResidenceStrengthLayer::init(MainScene* scene, CCLayer* parent) {
    if (!CCLayer::init()) return false;
    m_scene = scene;
    m_parentLayer = parent;
    m_buttons = CCArray::create();
    SoundManager::GetInstance()->PreloadSE(kUpgradeSe);
    m_mansions = GameManager::sharedGameManager()->getMansionInfos();
    setTouchMode(kCCTouchesOneByOne);
    // Lower numbers are served first, so the panel comes one step ahead of its parent. This has to
    // be set before createPageLayer(), because the pages derive their buttons' priority from it
    // while they are being built.
    setTouchPriority((parent ? parent->getTouchPriority() : 0) - DialogFrame::kPriorityStep);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    CCFlashPlayer* player = CCFlashPlayer::create(ResidenceTopLayer::kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", ResidenceTopLayer::kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    createPageLayer();
    // Without a page strip there is nothing to show, so creation fails as a whole.
    return getScroll() != nullptr;
}

// Lays the pages side by side, page n at kPageWidth * (n - 1), and tags each with its building id,
// which getPage() looks up. A page that can't be made leaves its place empty and the others stay
// where they belong.
void ResidenceStrengthLayer::createPageLayer() {
    CCLayer* strip = CCLayer::create();
    strip->setContentSize(CCSize(kPageWidth * kPages, kPageHeight));
    for (int page = 1; page <= kPages; ++page) {
        ResidencePageLayer* layer = ResidencePageLayer::create(this, static_cast<MansionIds>(page), kResidenceTabMaterials);
        if (!layer) continue;
        layer->setPosition(CCPoint(kPageWidth * (page - 1), 0));
        // The cast is needed because a method of this class doesn't convert by itself to a method
        // pointer of CCObject. The target passed with it must be an object of this class.
        layer->addStrengthButtonHandler(
            this, static_cast<ResidencePageLayer::StrengthHandler>(&ResidenceStrengthLayer::onStrengthButtonCallBack));
        layer->addCancelButtonHandler(this, callfunc_selector(ResidenceStrengthLayer::onCancelButtonCallBack));
        strip->addChild(layer, 0, page);
    }
    PageScrollLayer* scroll = PageScrollLayer::create(CCSize(kPageWidth, kPageHeight), strip);
    if (!scroll) {
        CCLogError(kTag, "the page strip could not be made");
        return;
    }
    m_strip = strip;
    scroll->setScrollViewPosition(CCPoint(0, 0));
    scroll->m_pageTarget = this;
    scroll->m_pageSelector = callfuncO_selector(ResidenceStrengthLayer::pageCallback);
    // Hidden while the opening animation plays; endAnimeIn() shows it.
    scroll->setVisible(false);
    addChild(scroll, kZScroll, kTagScroll);
}

// Replaces the pages and keeps the strip. Pages hold a copy of the records from when they were
// made, so new levels, materials or gems show up only through new pages.
void ResidenceStrengthLayer::rebuildPages() {
    if (!m_strip) return;
    for (int page = 1; page <= kPages; ++page) {
        const auto building = static_cast<MansionIds>(page);
        if (ResidencePageLayer* old = getPage(building)) {
            // Keeps the old page alive until the pool drains, in case one of its own calls is
            // still running.
            old->retain();
            old->autorelease();
            old->removeFromParentAndCleanup(true);
        }
        // The building in view comes back on the tab last used for an upgrade, the others on
        // materials.
        ResidencePageLayer* layer =
            ResidencePageLayer::create(this, building, building == m_current ? m_lastTab : kResidenceTabMaterials);
        if (!layer) continue;
        layer->setPosition(CCPoint(kPageWidth * (page - 1), 0));
        layer->addStrengthButtonHandler(
            this, static_cast<ResidencePageLayer::StrengthHandler>(&ResidenceStrengthLayer::onStrengthButtonCallBack));
        layer->addCancelButtonHandler(this, callfunc_selector(ResidenceStrengthLayer::onCancelButtonCallBack));
        m_strip->addChild(layer, 0, page);
    }
}

PageScrollLayer* ResidenceStrengthLayer::getScroll() { return dynamic_cast<PageScrollLayer*>(getChildByTag(kTagScroll)); }
CCFlashPlayer* ResidenceStrengthLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
ResidencePageLayer* ResidenceStrengthLayer::getPage(MansionIds building) {
    return m_strip ? dynamic_cast<ResidencePageLayer*>(m_strip->getChildByTag(static_cast<int>(building))) : nullptr;
}

void ResidenceStrengthLayer::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

void ResidenceStrengthLayer::setCurrentIndex(MansionIds page) {
    const int n = static_cast<int>(page);
    // Out-of-range numbers are pulled to the nearest end, so 0 becomes 1. The arrows rely on this,
    // as they add or subtract 1 unchecked.
    m_current = static_cast<MansionIds>(n < 1 ? 1 : n > kPages ? kPages : n);
}

void ResidenceStrengthLayer::onEnter() { CCLayer::onEnter(); }
void ResidenceStrengthLayer::onEnterTransitionDidFinish() { CCLayer::onEnterTransitionDidFinish(); }
void ResidenceStrengthLayer::onExit() { CCLayer::onExit(); }

// The panel is modal: every touch that reaches it stops here.
bool ResidenceStrengthLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

// --- scenes --------------------------------------------------------------------------------------------------

void ResidenceStrengthLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Set before the scene starts, so that its end can't pass unnoticed.
    player->setEndCallbackOnce(this, callfuncN_selector(ResidenceStrengthLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    if (PageScrollLayer* scroll = getScroll()) {
        // One ahead of the panel, which would otherwise swallow the swipe, and one behind the page
        // buttons, which sit two ahead.
        scroll->setScrollViewTouchPriority(getTouchPriority() - 1);
        // The strip moves left to bring a page into view: building 3 needs an offset of -2 *
        // kPageWidth. It jumps there without sliding, as it is still hidden.
        scroll->setScrollViewOffset(CCPoint(-kPageWidth * (static_cast<int>(m_current) - 1), 0), false);
    }
}

void ResidenceStrengthLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    // If closing has begun, the strip and arrows must not appear any more.
    if (!player || m_closing) return;
    if (PageScrollLayer* scroll = getScroll()) scroll->setVisible(true);
    player->setSceneForIndex(kSceneWait);
    // The scene's arrow symbol serves as the model for a touch button that is added to the panel
    // itself, and is then hidden so that the arrow isn't drawn twice.
    const auto arrow = [&](int symbol, const char* picture, int tag) {
        auto* sprite = FlashSymbol::as<CCFlashSprite>(player, symbol, kTag);
        TouchSprite* button =
            MainLayer::createButtonForTouch(sprite, picture, this, callfuncND_selector(ResidenceStrengthLayer::arrowPressed),
                                            tag, getTouchPriority() - 1);
        if (!button) return;
        sprite->setVisible(false);
        // Keeps the tag unique, as updateArrow() finds the arrows by it.
        if (getChildByTag(tag)) removeChildByTag(tag, true);
        addChild(button, kZArrow, tag);
        m_buttons->addObject(button);
    };
    arrow(kSymbolLeft, kLeftPicture, kTagLeft);
    arrow(kSymbolRight, kRightPicture, kTagRight);
    updateArrow();
}

void ResidenceStrengthLayer::animeOut() {
    CCFlashPlayer* player = getPlayer();
    if (!player || m_closing) return;
    // Set first: from here on a second close, the back key and a late endAnimeIn() do nothing.
    m_closing = true;
    // Has to run while m_buttons still lists the arrows, as that list is how they are switched
    // off.
    setAllTouchEnabled(false);
    for (int tag : {kTagLeft, kTagRight}) if (getChildByTag(tag)) removeChildByTag(tag, true);
    m_buttons->removeAllObjects();
    if (PageScrollLayer* scroll = getScroll()) scroll->setVisible(false);
    player->setEndCallbackOnce(this, callfuncN_selector(ResidenceStrengthLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

void ResidenceStrengthLayer::endAnimeOut(CCNode*) {
    // Its own player's end callback runs this: the panel stays alive until the frame's pool drains.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// --- paging --------------------------------------------------------------------------------------------------

void ResidenceStrengthLayer::updateArrow() {
    // An arrow that leads nowhere loses its touch along with its picture. On the first page the
    // right arrow alone is left, on the last page the left one. Before endAnimeIn() has made the
    // arrows this does nothing.
    const auto show = [&](int tag, bool shown) {
        auto* arrow = dynamic_cast<TouchSprite*>(getChildByTag(tag));
        if (!arrow) return;
        arrow->setVisible(shown);
        if (shown)
            arrow->setTouchEnable();
        else
            arrow->setTouchDisable();
    };
    show(kTagLeft, m_current > 1);
    show(kTagRight, m_current < kPages);
}

void ResidenceStrengthLayer::pageCallback(CCObject* page) {
    auto* number = dynamic_cast<CCInteger*>(page);
    if (!number) return;
    // The scroll layer counts pages from 0 and buildings start at 1, so a value of 2 means
    // building 3.
    setCurrentIndex(static_cast<MansionIds>(number->getValue() + 1));
    updateArrow();
}

// Locks the panel on release and moves one page on the tap.
void ResidenceStrengthLayer::arrowPressed(CCNode* node, void* state) {
    if (!node || !state) return;
    const int phase = *static_cast<int*>(state);
    if (phase == TouchSprite::kCallbackReleased) {
        setAllTouchEnabled(false);
        return;
    }
    if (phase != TouchSprite::kCallbackTap) return;
    setCurrentIndex(static_cast<MansionIds>(static_cast<int>(m_current) + (node->getTag() == kTagLeft ? -1 : 1)));
    PopupLayer::playSESelect();
    if (PageScrollLayer* scroll = getScroll())
        scroll->setScrollViewOffset(CCPoint(-kPageWidth * (static_cast<int>(m_current) - 1), 0), true);
    updateArrow();
    // Unlike the page buttons, a tap here doesn't unlock at once: the pages and the strip stay
    // locked for kArrowPause while the strip slides.
    scheduleOnce(schedule_selector(ResidenceStrengthLayer::enableAfterArrow), kArrowPause);
}

void ResidenceStrengthLayer::enableAfterArrow(float) { setAllTouchEnabled(true); }

// Switches the pages, the swipe and the arrows together. Enabling goes through updateArrow(), so
// that the arrow hidden at either end isn't made live again; disabling can simply go through the
// list.
void ResidenceStrengthLayer::setAllTouchEnabled(bool enabled) {
    for (int page = 1; page <= kPages; ++page)
        if (ResidencePageLayer* layer = getPage(static_cast<MansionIds>(page))) layer->setAllTouchEnabled(enabled);
    if (PageScrollLayer* scroll = getScroll()) scroll->setScrollViewTouchEnabled(enabled);
    if (enabled) {
        updateArrow();
        return;
    }
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) b->setTouchDisable();
}

void ResidenceStrengthLayer::setFooterEnabled(bool enabled) {
    if (m_scene) m_scene->setFooterEnabled(enabled, false);
}

// --- the upgrade ---------------------------------------------------------------------------------------------

void ResidenceStrengthLayer::onStrengthButtonCallBack(CCNode*, ResidenceTabs* tab) {
    // One upgrade at a time: further taps are dropped while a request or its animation runs, or a
    // confirmation or dialog is open.
    if (m_busy || getChildByTag(kTagConfirm) || getChildByTag(kTagDialog)) return;
    // Copied, because the pointer leads into a page that rebuildPages() will replace.
    m_lastTab = tab ? *tab : kResidenceTabMaterials;
    setFooterEnabled(false);
    setAllTouchEnabled(false);
    // Read afresh from the records, not from the page's own copy.
    const residence::UpgradePage page = residence::upgradePageOf(m_mansions, playerInfo(), m_current);
    // Gems are checked here because the page offers its strength button regardless: 20 gems
    // against a cost of 30 leave -10, and the dialog that leads to the shop takes the
    // confirmation's place.
    if (m_lastTab == kResidenceTabGems && page.gemsLeft() < 0) {
        DialogLayer* dialog = DialogLayer::create(this);
        if (!dialog) return;
        addChild(dialog, kZDialog, kTagDialog);
        dialog->animeIn(kDialogNoGems, this, callfuncND_selector(ResidenceStrengthLayer::onConfirmShopButtonCallBack),
                        callfuncND_selector(ResidenceStrengthLayer::onDialogCloseButtonCallBack));
        return;
    }
    ResidenceConfirmLayer* confirm = ResidenceConfirmLayer::create(this, m_current);
    if (!confirm) {
        // Undoes the two locks above, since no confirmation will be there to do it.
        setFooterEnabled(true);
        setAllTouchEnabled(true);
        return;
    }
    confirm->addStrengthButtonHandler(this, callfunc_selector(ResidenceStrengthLayer::onConfirmStrengthButtonCallBack));
    confirm->addCancelButtonHandler(this, callfunc_selector(ResidenceStrengthLayer::onConfirmCancelButtonCallBack));
    addChild(confirm, kZConfirm, kTagConfirm);
    confirm->animeIn();
}

// Lifts the panel's own locks, then blocks the whole scene instead until the reply is in. m_busy
// covers the back key and further strength taps for the same time.
void ResidenceStrengthLayer::onConfirmStrengthButtonCallBack() {
    setFooterEnabled(true);
    setAllTouchEnabled(true);
    PlayerInfo* player = playerInfo();
    m_busy = true;
    if (m_scene) m_scene->setAllTouchEnabled(false);
    // Sends the level the building has now, not the one wanted, and the chosen tab as a number.
    // Without player records the level goes out as 0.
    AmfLoader::sharedAmfLoader()->requestLevelupMansion(
        this, callfuncO_selector(ResidenceStrengthLayer::endRequestLevelupMansion), m_current,
        player ? player->getMansionLevel(m_current) : 0, static_cast<int>(m_lastTab));
}

// Undoes the locks of onStrengthButtonCallBack(). The back key calls it too, after closing the
// confirmation itself.
void ResidenceStrengthLayer::onConfirmCancelButtonCallBack() {
    setFooterEnabled(true);
    setAllTouchEnabled(true);
}

void ResidenceStrengthLayer::endRequestLevelupMansion(CCObject* object) {
    // Gives null for a null object or one of another type; both are then handled as a failure, and
    // the dialog gets that null as its reply.
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        SoundManager* sound = SoundManager::GetInstance();
        sound->PlaySE(kUpgradeSe);
        PopupLayer::stopVoice();
        // An even choice between two voices; kMansionBakeneko takes its pair from another voice
        // set than the other buildings.
        const bool first = residence::draw() < 0.5;
        if (m_current == kMansionBakeneko)
            sound->PlayVoice("bakene", first ? 15 : 10, nullptr, nullptr, false);
        else
            sound->PlayVoice(ResidencePageLayer::kNaviVoice, first ? 8 : 9, nullptr, nullptr, false);
        // m_busy and the scene's lock stay on while this animation plays; endAnimeStrength() lifts
        // them.
        CCFlashPlayer* upgrade = CCFlashPlayer::create(kUpgradeAnimation);
        if (upgrade) {
            if (getChildByTag(kTagUpgrade)) removeChildByTag(kTagUpgrade, true);
            addChild(upgrade, kZUpgrade, kTagUpgrade);
            upgrade->setEndCallbackOnce(this, callfuncN_selector(ResidenceStrengthLayer::endAnimeStrength));
            upgrade->setSceneForIndex(0);
            return;
        }
        // Without the animation the end is reached directly, so that the locks are lifted and the
        // pages renewed all the same.
        endAnimeStrength(nullptr);
        return;
    }
    // The failure path ends the request here, as no animation follows to do so.
    m_busy = false;
    if (m_scene) m_scene->setAllTouchEnabled(true);
    if (getChildByTag(kTagDialog)) removeChildByTag(kTagDialog, true);
    ResidenceDialogLayer* dialog = ResidenceDialogLayer::create(this);
    if (!dialog) return;
    addChild(dialog, kZDialog, kTagDialog);
    // The dialog gets two ways out: one goes back to the panel, the other reloads the main layer.
    dialog->animeIn(reply, m_scene, this, callfuncND_selector(ResidenceStrengthLayer::onDialogCloseButtonCallBack),
                    callfuncND_selector(ResidenceStrengthLayer::onDialogReloadButtonCallBack));
}

// Runs as the animation's end callback or straight from the reply with null, so it finds the
// animation by tag and doesn't use its argument.
void ResidenceStrengthLayer::endAnimeStrength(CCNode*) {
    m_busy = false;
    if (m_scene) m_scene->setAllTouchEnabled(true);
    if (CCNode* upgrade = getChildByTag(kTagUpgrade)) {
        // The callback comes from this very player, which therefore has to outlive its removal
        // until the pool drains.
        upgrade->retain();
        upgrade->autorelease();
        upgrade->removeFromParentAndCleanup(true);
    }
    // Comes before the unlocking, so that the new pages' buttons are covered by it.
    rebuildPages();
    setAllTouchEnabled(true);
}

// --- dialogs and the gem shop --------------------------------------------------------------------------------

void ResidenceStrengthLayer::closeDialog(SEL_CallFunc after) {
    auto* dialog = dynamic_cast<DialogFrame*>(getChildByTag(kTagDialog));
    if (!dialog) return;
    // Registered before the closing animation starts. The handler given as `after` is what takes
    // the dialog off the panel.
    dialog->addCloseHandler(this, after);
    if (auto* message = dynamic_cast<MessageDialog*>(dialog)) message->animeOut();
}

void ResidenceStrengthLayer::dialogClosed() {
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // Reached through the dialog's own close handler, so the dialog is kept until the pool
        // drains.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
}

void ResidenceStrengthLayer::dialogClosedToReload() {
    dialogClosed();
    if (m_scene) m_scene->prepareMainLayer(MainScene::kLayerReload);
}

void ResidenceStrengthLayer::onDialogCloseButtonCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // The panel is unlocked before the dialog has gone. Until it has, its tag keeps
    // onStrengthButtonCallBack() from starting another upgrade.
    setFooterEnabled(true);
    setAllTouchEnabled(true);
    closeDialog(callfunc_selector(ResidenceStrengthLayer::dialogClosed));
}

void ResidenceStrengthLayer::onDialogReloadButtonCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    // Nothing is unlocked here, because the next step is the reload of the main layer.
    closeDialog(callfunc_selector(ResidenceStrengthLayer::dialogClosedToReload));
}

// Swaps the no-gems dialog for the gem shop. The panel stays locked beneath the shop, and
// closeFinishCallback() unlocks it; it is unlocked here only if no shop could be made.
void ResidenceStrengthLayer::onConfirmShopButtonCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    closeDialog(callfunc_selector(ResidenceStrengthLayer::dialogClosed));
    GemShopLayer* shop = GemShopLayer::create();
    if (!shop) {
        setFooterEnabled(true);
        setAllTouchEnabled(true);
        return;
    }
    // Puts the shop one step ahead of the panel, just as the panel is ahead of its parent.
    shop->setTouchPriority(getTouchPriority() - DialogFrame::kPriorityStep);
    addChild(shop, kZGemShop, kTagGemShop);
    shop->animeIn();
}

// Ends a visit to the shop: lifts the locks set by the strength tap, removes the shop and renews
// the pages, whose gem numbers may be out of date by now.
void ResidenceStrengthLayer::closeFinishCallback(CCNode*) {
    setFooterEnabled(true);
    setAllTouchEnabled(true);
    if (CCNode* shop = getChildByTag(kTagGemShop)) {
        shop->retain();
        shop->autorelease();
        shop->removeFromParentAndCleanup(true);
    }
    rebuildPages();
}

// --- closing -------------------------------------------------------------------------------------------------

void ResidenceStrengthLayer::onCancelButtonCallBack() {
    if (m_closing) return;
    PopupLayer::playSECancel();
    // The owner hears of the close before the closing animation starts, not after it.
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
    animeOut();
}

void ResidenceStrengthLayer::keyBackClicked() {
    // The back key is ignored while the panel closes, while a request or its animation runs, and
    // while the shop is open. Otherwise it closes the topmost thing: first the dialog, then the
    // confirmation, then the panel.
    if (m_closing || m_busy || getChildByTag(kTagUpgrade) || getChildByTag(kTagGemShop)) return;
    if (getChildByTag(kTagDialog)) {
        setFooterEnabled(true);
        setAllTouchEnabled(true);
        closeDialog(callfunc_selector(ResidenceStrengthLayer::dialogClosed));
        return;
    }
    if (auto* confirm = dynamic_cast<ResidenceConfirmLayer*>(getChildByTag(kTagConfirm))) {
        confirm->animeOut();
        // Called by hand to lift the locks, as the confirmation is closed here without a tap on
        // its cancel button.
        onConfirmCancelButtonCallBack();
        return;
    }
    onCancelButtonCallBack();
}
