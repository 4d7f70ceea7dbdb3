/*
 * Builds a list of the player's items and gives the usable ones a button that leads on to another
 * screen. The rows are made once, in init, from the item array of GameManager; animeIn only hands
 * them to the list. m_items holds the items in row order, and an index into it links an item, its
 * row and the row's tag. Leaving, by button or key, goes back to the menu screen.
 */
#include "ItemLayer.h"

#include "BundleInfos.h"
#include "CCFlashPlayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MainScene.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {
constexpr int kScreenOther = 801;
// Passed to BundleInfos for both the icon and the name, so the two lookups use the same kind of
// object.
constexpr int kTypeItem = 5;
constexpr int kLeft = 0, kCentre = 1, kCountFont = 1;
constexpr float kNameSize = 24;
const ccColor3B kTextColour{40, 30, 20};
GameManager* hub() { return GameManager::sharedGameManager(); }
}  // namespace

ItemLayer* ItemLayer::create(MainScene* scene) {
    auto* layer = new ItemLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ItemLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    // The array has to exist before createListButtons, which empties and fills it.
    m_rows = CCArray::create();
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(20);
    list->setListRect(CCRect(10, 140, 620, 760));
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    addChild(list, 1, kTagList);
    createListButtons();
    return true;
}

// Collects the items first and makes the rows second, so each index is fixed before a row uses it.
// Without an item array both lists end up empty.
void ItemLayer::createListButtons() {
    m_items.clear();
    m_rows->removeAllObjects();
    MyItemArray* owned = hub()->getMyItemArray();
    CCArray* items = owned ? owned->getMyItems() : nullptr;
    // Entries with a count of zero or less get no row. m_items keeps plain pointers and does not
    // own the items, so they are valid only while something else holds them.
    for (unsigned int i = 0; items && i < items->count(); ++i)
        if (auto* item = dynamic_cast<MyItem*>(items->objectAtIndex(i)); item && item->getitem_num() > 0) m_items.push_back(item);
    // A row that could not be made is left out of m_rows, but its item stays in m_items. Row tags
    // therefore follow m_items, and the two lists can differ in length.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (TouchSprite* row = createListButton(static_cast<int>(i))) m_rows->addObject(row);
}

// The index must lie inside m_items; it is not checked here. The result is a holder sprite of the
// row's size with the flash row inside it, or null when either could not be created.
TouchSprite* ItemLayer::createListButton(int index) {
    MyItem* item = m_items[static_cast<std::size_t>(index)];
    CCFlashPlayer* row = CCFlashPlayer::create(kAnimation);
    if (!row) return nullptr;
    // The rows come from the same animation as the screen itself, set to its row scene.
    row->setSceneForIndex(kSceneRow);
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    const std::string& id = item->getmst_item_id();
    if (const std::string icon = BundleInfos::getIconFile(kTypeItem, id); !icon.empty())
        flash->changeDisplayFrameOfFlashSprite(row, kRowIcon, icon);
    fonts->setTTFontToFlash(row, kRowName, BundleInfos::getObjectName(kTypeItem, id), FontManager::kTTFFontChiauHei, kNameSize,
                            kTextColour, kLeft, 0, kCentre);
    fonts->setBMFontToFlash(row, kRowCount, std::to_string(item->getitem_num()), kCountFont, kCentre, 0);
    ItemInfos* table = hub()->getItemInfos();
    ItemInfo* info = table ? table->getItemInfoById(id) : nullptr;
    // An item that the table does not know is treated like one that cannot be used: the button
    // symbol is taken out of the row, so no dead button shows.
    if (info && info->getitem_type() == kUsableType) {
        if (TouchSprite* use = flash->addTouchSpriteToFlashSprite(row, kRowUse, "png/button/btn_use1.png", this,
                                                                 callfuncND_selector(ItemLayer::onItemButtonCallBack),
                                                                 kTagFirstRow + index, getPartsTouchPriority(3), kPressScale))
            use->setTag(kTagFirstRow + index);
    } else {
        flash->removeFlashObject(row, kRowUse);
    }
    CCNode* base = FlashSymbol::at(row, kRowBase, "ItemLayer::createListButton");
    // The holder takes its size from the base symbol, or 600 by 120 if there is none. The row is
    // then placed at the holder's middle, which is (300, 60) for the fallback size.
    const CCSize size = base ? base->boundingBox().size : CCSize(600, 120);
    TouchSprite* holder = TouchSprite::create(size, nullptr, nullptr, kTagFirstRow + index, 1.0f);
    if (!holder) return nullptr;
    // The row itself is no button: only its use button is.
    holder->setTouchDisable();
    row->setPosition(ccp(size.width / 2, size.height / 2));
    holder->addChild(row, 0, 7);
    return holder;
}

void ItemLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(ItemLayer::onButtonCallBack), kTagReturn);
}

void ItemLayer::animeIn() {
    OtherScreen::animeIn();
    // The list gets the finished rows only now; the rows are not rebuilt here, so changed counts
    // need createListButtons first.
    if (auto* list = dynamic_cast<TouchListLayer*>(getChildByTag(kTagList))) list->animeIn(m_rows.get(), nullptr, nullptr, true);
}

void ItemLayer::animeOut() {
    OtherScreen::animeOut();
    if (auto* list = dynamic_cast<TouchListLayer*>(getChildByTag(kTagList))) list->animeOut(nullptr, nullptr);
}

// The tag is not read: each use button leads to the same screen, and the item tapped is not passed
// on.
void ItemLayer::onItemButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    PopupLayer::playSESelect();
    goTo(kSealedQuestScreen);
}

void ItemLayer::onButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    onClickKeyBackCallBack();
}

void ItemLayer::onClickKeyBackCallBack() {
    PopupLayer::playSECancel();
    goTo(kScreenOther);
}
