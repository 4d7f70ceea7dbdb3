/*
 * Builds a scrolling list with one touch button per gem pack and reports the chosen row through
 * Selected. init takes the store table, createLayer filters it into m_shown and makes the rows,
 * and animeIn renews their touch priorities before the list appears. A row's tag is 201 plus its
 * index in m_shown; rowPressed turns it back into that index and getSelectData into the pack. A
 * row press and the return path both set Selected before closeBegin, and animeOut plays the exit.
 */
#include "ShopListLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GemStoreCampaignInfo.h"
#include "GemStoreInfo.h"
#include "GemStoreInfos.h"
#include "MainLayer.h"
#include "CCFlashSprite.h"
#include "RowSearch.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "ShopListLayer";
constexpr float kPressScale = 1.05f;
constexpr float kAmountSize = 28, kPriceSize = 32, kPlainSize = 32;
constexpr int kLeft = 0, kCentre = 1;
constexpr ccColor3B kTextColour{255, 255, 255};
// The first-purchase mark's colour (the sample's bitmap fonts carry no Chinese, so the mark is a
// coloured TrueType label).
constexpr ccColor3B kMarkColour{255, 220, 60};
// With equal z, cocos2d-x draws children in the order they were added, so the return button, added
// after the entrance, lies over the list.
constexpr int kZList = 4, kZReturn = 4;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }

bool campaignRuns(GemStoreInfo* pack) {
    GemStoreCampaignInfo* campaign = pack->getGemStoreCampaignInfo();
    return campaign && campaign->isAvailable();
}

void label(CCFlashPlayer* row, int symbol, const std::string& text, float size, const ccColor3B& colour) {
    FontManager::sharedFontManager()->setTTFontToFlash(row, symbol, text, FontManager::kTTFFontChiauHei, size,
                                                       colour, kCentre, 0, kCentre);
}

}  // namespace

ShopListLayer::~ShopListLayer() = default;

bool ShopListLayer::init() {
    // Fetched before anything is built, because createLayer fills the rows from m_table. A missing
    // table is not fatal: it gives an empty list.
    m_table = GameManager::sharedGameManager()->getGemStoreInfos();
    if (!PopupLayer::init()) return false;
    createLayer();
    if (!getPlayer()) return false;
    setKeypadEnabled(true);
    return true;
}

std::vector<GemStoreInfo*> ShopListLayer::packsToShow(GemStoreInfos* table) {
    std::vector<GemStoreInfo*> shown;
    if (!table) return shown;
    // Tells whether lastOrder holds a real slot yet; without it a first row with display order 0
    // would be skipped as a repeat.
    bool taken = false;
    int lastOrder = 0;
    lvdata::forEach<GemStoreInfo>(table->getmst_gem_store(), [&](GemStoreInfo* row) {
        if (row->getos() != GemStoreInfo::kOsAndroid) return;
        // Compares with the last slot taken only, so rows of one slot have to stand next to each
        // other in the table. Orders 1, 1, 2 ask for slots 1 and 2 once each; orders 1, 2, 1 would
        // list slot 1 twice. A slot without a chosen pack is not recorded, so its next row asks
        // again.
        if (taken && row->getdisplay_order() == lastOrder) return;
        if (GemStoreInfo* chosen = table->getDisplayedGemStoreInfoByDisplayOrder(row->getdisplay_order())) {
            shown.push_back(chosen);
            taken = true;
            lastOrder = row->getdisplay_order();
        }
    });
    return shown;
}

void ShopListLayer::createLayer() {
    if (getPlayer()) return;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagPlayer);
    if (!m_table) CCLogError(kTag, "no gem store table: the list is empty");
    m_shown = packsToShow(m_table.get());
    // m_shown holds bare pointers. CCArray retains what is added to it, so the packs live at least
    // as long as m_packs.
    m_packs = CCArray::create();
    m_rows = CCArray::create();
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        m_packs->addObject(m_shown[i]);
        // A row that cannot be made is left out, so positions in m_rows may differ from those in
        // m_shown. The tag is built from i, though: if row 1 fails, row 2 still has tag 203 and
        // selects m_shown[2].
        if (CCNode* row = makeRow(m_shown[i], static_cast<int>(i))) m_rows->addObject(row);
    }
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setListRect(CCRect(kListX, kListY, kListWidth, kListHeight));
    list->setMaskTouchPriority(getBtnTouchMaskPriorityIs());
    list->setButtons(m_rows.get());
    addChild(list, kZList, kTagList);
}

CCNode* ShopListLayer::makeRow(GemStoreInfo* pack, int index) {
    CCFlashPlayer* row = CCFlashPlayer::create(kRowAnimation);
    if (!row) {
        CCLogError(kTag, "row animation '%s' cannot be loaded", kRowAnimation);
        return nullptr;
    }
    const bool campaign = campaignRuns(pack);
    // The scene decides what a symbol number means: 3 is the buy image in a plain row but the
    // hidden symbol in a campaign row. It is therefore set before the symbols are changed, and the
    // choices below follow the same flag.
    row->setSceneForIndex(campaign ? kRowCampaign : kRowPlain);
    // The row's base picture gives the button its size.
    flash()->setFlashSpriteSizeToPlayer(row, 0);
    flash()->changeDisplayFrameOfFlashSprite(row, kRowIcon, kIconFolder + pack->geticon_file());
    const std::string amount = "%d 個", price = "NT$ %d";
    char text[64];
    // An amount of 60 becomes "60 個" and a price of 150 becomes "NT$ 150". snprintf cuts off
    // whatever goes past the buffer's 63 usable bytes.
    std::snprintf(text, sizeof text, amount.c_str(), pack->getgem_amount());
    label(row, campaign ? kCampaignAmount : kPlainAmount, text, campaign ? kAmountSize : kPlainSize, kTextColour);
    std::snprintf(text, sizeof text, price.c_str(), pack->getprice());
    label(row, campaign ? kCampaignPrice : kPlainPrice, text, campaign ? kPriceSize : kPlainSize, kTextColour);
    if (campaign) {
        // Not null here, since campaignRuns has tested it. A running campaign with a limit of 0
        // gets no first-purchase mark.
        GemStoreCampaignInfo* info = pack->getGemStoreCampaignInfo();
        if (info->getlimit_num() != 0) label(row, kCampaignMarkSymbol, kCampaignMark, kAmountSize, kMarkColour);
        flash()->setVisibleToNode(row, kCampaignHidden, false);
        flash()->changeDisplayFrameOfFlashSprite(row, kCampaignBuy, kBuyImage);
    } else {
        flash()->setVisibleToNode(row, kPlainHidden, false);
        flash()->changeDisplayFrameOfFlashSprite(row, kPlainBuy, kBuyImage);
    }
    TouchSprite* button = TouchSprite::create(row, this, callfuncND_selector(ShopListLayer::rowPressed),
                                              kTagFirstRow + index, kPressScale);
    if (!button) return nullptr;
    button->setTag(kTagFirstRow + index);
    button->setTouchPriority(getBtnTouchPriorityIs());
    return button;
}

CCFlashPlayer* ShopListLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* ShopListLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

GemStoreInfo* ShopListLayer::getSelectData() const {
    const int selected = getSelected();
    if (selected < 0 || static_cast<std::size_t>(selected) >= m_shown.size()) return nullptr;
    return m_shown[static_cast<std::size_t>(selected)];
}

void ShopListLayer::allEnableTouchButtons() {
    if (!m_rows) return;
    for (unsigned int i = 0; i < m_rows->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_rows->objectAtIndex(i))) b->setTouchEnable();
}

void ShopListLayer::animeIn() {
    PopupLayer::animeIn();
    // The popup's own priority is known once its opener has placed it.
    if (TouchListLayer* list = getList()) list->setMaskTouchPriority(getBtnTouchMaskPriorityIs());
    for (unsigned int i = 0; m_rows && i < m_rows->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_rows->objectAtIndex(i))) b->setTouchPriority(getBtnTouchPriorityIs());
    // Needs no null check: init fails without a player, so a list that create returned has one.
    CCFlashPlayer* player = getPlayer();
    player->setEndCallbackOnce(this, callfuncN_selector(ShopListLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    if (TouchListLayer* list = getList()) list->animeIn(m_rows.get(), nullptr, nullptr, true);
}

void ShopListLayer::endAnimeIn(CCNode* node) {
    if (isClosing()) return;
    CCFlashPlayer* player = getPlayer();
    player->setSceneForIndex(kSceneWait);
    removeChildIfAny(this, kTagReturn);
    // The place is looked up in the wait scene, so that scene is set first. It is removed only
    // after the button has been made from it; if no button can be made, the picture stays.
    auto* place = FlashSymbol::as<CCFlashSprite>(player, kSymbolReturn, kTag);
    if (TouchSprite* back = MainLayer::createButtonForTouch(place, kReturnImage, this,
                                                            callfuncND_selector(ShopListLayer::returnPressed),
                                                            // Asked before the list's mask, which holds
                                                            // every touch outside the list.
                                                            kTagReturn, getBtnHighTouchPriorityIs())) {
        addChild(back, kZReturn, kTagReturn);
        place->removeFromParentAndCleanup(true);
    }
    PopupLayer::endAnimeIn(node);
}

void ShopListLayer::rowPressed(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || isClosing()) return;
    // Tag 203, for example, gives index 2. The isClosing test above keeps a second tap from
    // changing Selected once a row is chosen.
    const int index = node->getTag() - kTagFirstRow;
    if (index < 0 || static_cast<std::size_t>(index) >= m_shown.size()) {
        CCLogError(kTag, "row tag %d names no pack of %zu", node->getTag(), m_shown.size());
        return;
    }
    setSelected(index);
    playSESelect();
    closeBegin();
}

void ShopListLayer::returnPressed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    // Takes the back key's path, so both leave Selected at −1 and share its isClosing guard.
    onClickKeyBackCallBack();
}

void ShopListLayer::onClickKeyBackCallBack() {
    if (isClosing()) return;
    playSECancel();
    setSelected(-1);
    closeBegin();
}

void ShopListLayer::animeOut() {
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    removeChildIfAny(this, kTagReturn);
    // The list gets no callback for its exit; the end of the player's exit scene is what completes
    // the close.
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
    CCFlashPlayer* player = getPlayer();
    player->setEndCallbackOnce(this, callfuncN_selector(ShopListLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

void ShopListLayer::endAnimeOut(CCNode* node) { PopupLayer::endAnimeOut(node); }
