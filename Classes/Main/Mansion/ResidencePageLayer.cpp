/*
 * Builds one building's page out of a single flash scene and builds that scene anew for each tab
 * change. changeTab() takes a snapshot of the game's records into m_shown, fills the scene from it
 * and leaves the cost part to fillMaterials() or fillGems(). The buttons report to
 * buttonPressed(), which sorts them by node tag: strength and close go out to the handlers the
 * panel registered, a tab tap comes back to changeTab() on a later tick. m_buttons lists the live
 * buttons of the present scene, so that the panel can switch them off and on together.
 */
#include "ResidencePageLayer.h"

#include <algorithm>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "ResidenceStrengthLayer.h"
#include "ResidenceTopLayer.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "ResidencePageLayer";
constexpr int kTagPlayer = 0;
constexpr int kLeft = 0, kCentre = 1;
// Numbers within the kNaviVoice set: the first answers a tap on the button shown when materials
// are short, the second a tap on close.
constexpr int kShortVoice = 10, kCloseVoice = 12;
constexpr float kDescriptionSize = 20;
// Ahead of the page strip's swipe (one below the panel), which would otherwise take the touches of the
// buttons a tab change makes after it.
constexpr int kButtonsBeforeSwipe = 2;
const ccColor3B kDescriptionColour{255, 240, 200};

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
std::string decimal(int n) { return std::to_string(n); }
}  // namespace

// On success the autorelease pool holds the layer, so the caller has to add or retain it before
// the pool drains. On failure release() drops the one reference that new gave, which deletes it.
ResidencePageLayer* ResidencePageLayer::create(ResidenceStrengthLayer* panel, MansionIds building, ResidenceTabs tab) {
    auto* layer = new ResidencePageLayer();
    if (layer->init(panel, building, tab)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ResidencePageLayer::init(ResidenceStrengthLayer* panel, MansionIds building, ResidenceTabs tab) {
    if (!CCLayer::init()) return false;
    m_panel = panel;
    m_building = building;
    // Both arrays have to exist before changeTab() runs below, as it empties m_buttons at once and
    // then fills it.
    m_buttons = CCArray::create();
    m_parentButtons = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(ResidenceTopLayer::kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", ResidenceTopLayer::kAnimation);
        return false;
    }
    // Added before changeTab(), which finds the player through its tag and gives up without one.
    addChild(player, 0, kTagPlayer);
    changeTab(tab);
    return true;
}

CCFlashPlayer* ResidencePageLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void ResidencePageLayer::addStrengthButtonHandler(CCObject* target, StrengthHandler handler) {
    m_strengthTarget = target;
    m_strengthHandler = handler;
}

void ResidencePageLayer::addCancelButtonHandler(CCObject* target, SEL_CallFunc handler) {
    m_cancelTarget = target;
    m_cancelHandler = handler;
}

// Reaches the buttons of the shown tab, the bare tab area among them, because changeTab() refills
// the list with each scene.
void ResidencePageLayer::setAllTouchEnabled(bool enabled) {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) {
            if (enabled)
                b->setTouchEnable();
            else
                b->setTouchDisable();
        }
}

// Puts a button on a symbol of the scene and enters it in m_buttons; a null result is passed on
// and stays out of the list. In cocos2d-x the lower priority number is served first: with the
// panel at -10 the strip's swipe has -11 and these buttons -12. Without a panel the base counts as
// 0.
TouchSprite* ResidencePageLayer::addButton(int symbol, const std::string& picture, int tag) {
    CCFlashPlayer* player = getPlayer();
    const int priority = m_panel ? m_panel->getTouchPriority() - kButtonsBeforeSwipe : -kButtonsBeforeSwipe;
    TouchSprite* button = flash()->addTouchSpriteToFlashSprite(player, symbol, picture, this,
                                                               callfuncND_selector(ResidencePageLayer::buttonPressed),
                                                               tag, priority, DialogFrame::kButtonPressScale);
    if (button) m_buttons->addObject(button);
    return button;
}

void ResidencePageLayer::changeTab(ResidenceTabs tab) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    m_tab = tab;
    m_buttons->removeAllObjects();
    // A plain pointer into the scene about to go. The paths for a top level and for short
    // materials set no new one, so getBtnStrength() gives null after them.
    m_strength = nullptr;
    // A tab has the same scene as the other: the player keeps a scene it is asked for again, with the
    // last tab's buttons and hidden symbols, so the scene is built anew.
    player->removeScene();
    player->setSceneForIndex(kScene);
    GameManager* game = GameManager::sharedGameManager();
    UserInfo* user = game->getUserInfo();
    // A copy that doesn't follow later changes of the records; the panel makes new pages after an
    // upgrade.
    m_shown = residence::upgradePageOf(game->getMansionInfos(), user ? user->getPlayerInfo() : nullptr, m_building);

    // Building ids start at 1 and the table at 0, so id 6 takes kPictures[5]. An id outside 1 to 6
    // leaves the picture the scene came with.
    const int index = static_cast<int>(m_building) - 1;
    if (index >= 0 && index < 6)
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolPicture, std::string(kPictureFolder) + kPictures[index]);
    fonts()->setTTFontToFlash(player, kSymbolDescription, m_shown.description, FontManager::kTTFFontChiauHei,
                              kDescriptionSize, kDescriptionColour, kLeft, 0, 0);
    addButton(kSymbolClose, kClosePicture, kTagClose);
    // The tab symbols draw themselves; a bare area over the live one takes the tap.
    const int liveTab = tab == kResidenceTabGems ? kSymbolMaterialTab : kSymbolGemTab;
    // The shown tab's own symbol is hidden: on the gem tab kSymbolGemTab goes, and
    // kSymbolMaterialTab stays and takes the tap.
    flash()->setVisibleToNode(player, tab == kResidenceTabGems ? kSymbolGemTab : kSymbolMaterialTab, false);
    if (CCNode* symbol = FlashSymbol::at(player, liveTab, kTag)) {
        TouchSprite* area = TouchSprite::create(symbol->getContentSize(), this,
                                                callfuncND_selector(ResidencePageLayer::buttonPressed), 0,
                                                DialogFrame::kButtonPressScale);
        const int priority = m_panel ? m_panel->getTouchPriority() - kButtonsBeforeSwipe : -kButtonsBeforeSwipe;
        // The area carries the tag of the tab it leads to, which is what buttonPressed() reads. It
        // joins the list only if it got into the scene.
        if (area && flash()->addTouchSpriteToFlashSprite(player, liveTab, area,
                                                         tab == kResidenceTabGems ? kTagMaterialTab : kTagGemTab,
                                                         priority, DialogFrame::kButtonPressScale))
            m_buttons->addObject(area);
    }

    // A building at its top level has nothing to buy: symbols 6 to 12 go, which are the cost rows,
    // the short notice and the gem block, and with them both strength buttons and the next level's
    // texts. kSymbolMaxNotice is left alone here, while the normal path hides it. Without records
    // the same path is taken and the level reads "Lv.0".
    if (m_shown.maxLevel || !m_shown.found) {
        for (int symbol = kSymbolFirstMaterial; symbol <= kSymbolGems; ++symbol) flash()->setVisibleToNode(player, symbol, false);
        for (int symbol : {kSymbolStrength, kSymbolShort, kSymbolNextDescription, kSymbolNextLevel, kSymbolArrow})
            flash()->setVisibleToNode(player, symbol, false);
        fonts()->setBMFontToFlash(player, kSymbolLevel, "Lv." + decimal(m_shown.level), kNumberFont, kCentre, 0);
        return;
    }
    flash()->setVisibleToNode(player, kSymbolMaxNotice, false);
    bool isShort = false;
    if (tab == kResidenceTabGems) {
        for (int symbol = kSymbolFirstMaterial; symbol <= kSymbolShortNotice; ++symbol)
            flash()->setVisibleToNode(player, symbol, false);
        fillGems(player);
    } else {
        flash()->setVisibleToNode(player, kSymbolGems, false);
        fillMaterials(player);
        // Shortage is tested for materials alone. On the gem tab the strength button stays, and
        // the panel checks the gems when it is tapped.
        isShort = m_shown.isShort();
        flash()->setVisibleToNode(player, kSymbolShortNotice, isShort);
    }
    fonts()->setBMFontToFlash(player, kSymbolLevel, "Lv." + decimal(m_shown.level), kNumberFont, kCentre, 0);
    fonts()->setBMFontToFlash(player, kSymbolArrow, "→", kNumberFont, kCentre, 0);
    fonts()->setBMFontToFlash(player, kSymbolNextLevel, decimal(m_shown.nextLevel), kNumberFont, kCentre, 0);
    fonts()->setTTFontToFlash(player, kSymbolNextDescription, m_shown.nextDescription, FontManager::kTTFFontChiauHei,
                              kDescriptionSize, kDescriptionColour, kLeft, 0, 0);
    // One of the two buttons is made and the other's symbol hidden. The short one merely plays a
    // voice, so no upgrade can start from a materials tab that lacks something.
    if (isShort) {
        flash()->setVisibleToNode(player, kSymbolStrength, false);
        addButton(kSymbolShort, kShortPicture, kTagShort);
    } else {
        flash()->setVisibleToNode(player, kSymbolShort, false);
        m_strength = addButton(kSymbolStrength, kStrengthPicture, kTagStrength);
    }
}

// Fills the rows from the first one down without gaps, as materials that cost nothing are not in
// the list. With two materials, symbols 6 and 7 are filled and 8 and 9 removed; a fifth material
// would find no row.
void ResidencePageLayer::fillMaterials(CCFlashPlayer* player) {
    IconImageInfos* icons = GameManager::sharedGameManager()->getIconImageInfos();
    int symbol = kSymbolFirstMaterial;
    for (const residence::MaterialCost& m : m_shown.materials) {
        if (symbol > kSymbolLastMaterial) break;
        // The symbol moves on even when the row can't be found, so the next material gets the next
        // row.
        auto* row = FlashSymbol::as<CCMovieClip>(player, symbol++, kTag);
        if (!row) continue;
        IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(m.attribute) : nullptr;
        if (icon) putIcon(row, kRowIcon, icon->getIconFile());
        fonts()->addBMFontToFlash(row, kRowCost, decimal(m.cost), kNumberFont, kCentre, 0);
        fonts()->addBMFontToFlash(row, kRowOwned, decimal(m.owned), kNumberFont, kCentre, 0);
        // A negative rest is drawn in red: a cost of 300 with 120 owned shows -180.
        if (m.left() < 0)
            fonts()->addColoredBMFontToFlashSprite(row, kRowLeft, decimal(m.left()), kNumberFont,
                                                   FontManager::kBMFontColorRed, kCentre, 0);
        else
            fonts()->addBMFontToFlash(row, kRowLeft, decimal(m.left()), kNumberFont, kCentre, 0);
    }
    // Takes out the rows no material has used, which would otherwise show the scene's own
    // placeholders.
    for (; symbol <= kSymbolLastMaterial; ++symbol) flash()->removeFlashObject(player, symbol);
}

void ResidencePageLayer::putIcon(CCMovieClip* clip, int index, const std::string& file) {
    CCNode* node = clip ? clip->getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    if (!node) return;
    // The size has to be read before the picture is changed, as the node then reports the new
    // picture's size.
    const CCSize before = node->getContentSize();
    flash()->changeDisplayFrameOfFlashSprite(clip, index, file);
    const CCSize after = node->getContentSize();
    // The smaller ratio fits the whole icon in and keeps its shape: 120 by 80 in a place of 60 by
    // 60 gives 0.5 and 0.75, so it is scaled by 0.5 to 60 by 40. A zero size leaves the scale as
    // it was and avoids a division by zero.
    if (after.width > 0 && after.height > 0 && before.width > 0 && before.height > 0)
        node->setScale(std::min(before.width / after.width, before.height / after.height));
}

// A negative rest of gems is drawn like any other number here, unlike the material rows.
void ResidencePageLayer::fillGems(CCFlashPlayer* player) {
    auto* block = FlashSymbol::as<CCMovieClip>(player, kSymbolGems, kTag);
    if (!block) return;
    fonts()->addBMFontToFlash(block, kGemCost, decimal(m_shown.gemCost), kNumberFont, kCentre, 0);
    fonts()->addBMFontToFlash(block, kGemOwned, decimal(m_shown.gems), kNumberFont, kCentre, 0);
    fonts()->addBMFontToFlash(block, kGemLeft, decimal(m_shown.gemsLeft()), kNumberFont, kCentre, 0);
}

// state points to the touch phase. kCallbackReleased locks the whole panel, kCallbackTap unlocks
// it and then acts, and other phases are ignored.
void ResidencePageLayer::buttonPressed(CCNode* node, void* state) {
    if (!node || !state) return;
    const int phase = *static_cast<int*>(state);
    if (phase == TouchSprite::kCallbackReleased) {
        if (m_panel) m_panel->setAllTouchEnabled(false);
        return;
    }
    if (phase != TouchSprite::kCallbackTap) return;
    // Unlocking has to come before the switch: the strength handler locks the panel again for its
    // confirmation, and unlocking afterwards would undo that.
    if (m_panel) m_panel->setAllTouchEnabled(true);
    SoundManager* sound = SoundManager::GetInstance();
    switch (node->getTag()) {
        case kTagStrength:
            PopupLayer::playSESelect();
            // The handler gets the address of m_tab, which is valid just as long as this page; the
            // panel copies the value.
            if (m_strengthTarget && m_strengthHandler) (m_strengthTarget->*m_strengthHandler)(this, &m_tab);
            break;
        case kTagShort:
            PopupLayer::stopVoice();
            sound->PlayVoice(kNaviVoice, kShortVoice, nullptr, nullptr, false);
            break;
        case kTagClose:
            PopupLayer::stopVoice();
            sound->PlayVoice(kNaviVoice, kCloseVoice, nullptr, nullptr, false);
            if (m_cancelTarget && m_cancelHandler) (m_cancelTarget->*m_cancelHandler)();
            break;
        case kTagMaterialTab:
        case kTagGemTab:
            PopupLayer::playSESelect();
            // The scene is built anew, and with it the button being tapped: after this frame.
            m_pendingTab = node->getTag() == kTagGemTab ? kResidenceTabGems : kResidenceTabMaterials;
            // The scheduled call carries nothing but a time, so the choice waits in m_pendingTab.
            // Until it runs, m_tab still names the old tab.
            scheduleOnce(schedule_selector(ResidencePageLayer::applyPendingTab), 0);
            break;
        default: break;
    }
}

void ResidencePageLayer::applyPendingTab(float) { changeTab(m_pendingTab); }
