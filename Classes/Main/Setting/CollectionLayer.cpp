#include "CollectionLayer.h"

#include "BookList.h"
#include "CCFlashPlayer.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CharacterProfileLayer.h"
#include "CharacterSelectLayer.h"
#include "CCLog.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "OtherRules.h"
#include "RowSearch.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "CollectionLayer";
constexpr int kScreenOther = 801;
constexpr int kCountFont = 1, kCentre = 1;
constexpr int kUnknownPriority = -128;

GameManager* hub() { return GameManager::sharedGameManager(); }

CCSize cellSize() {
    static CCSize size;
    if (size.width > 0) return size;
    if (CCSprite* plate = CCSprite::create(CollectionLayer::kCellPicture)) size = plate->getContentSize();
    if (size.width <= 0) size = CCSize(120, 120);
    return size;
}

}  // namespace

CollectionLayer* CollectionLayer::create(MainScene* scene) {
    auto* layer = new CollectionLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool CollectionLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    m_cells = CCArray::create();
    TouchBoxListLayer* grid = TouchBoxListLayer::create(this);
    if (!grid) return false;
    grid->setVerticalLength(kColumns);
    grid->setMarginX(24);
    grid->setMarginY(20);
    grid->setListRect(CCRect(10, 140, 620, 740));
    grid->setMaskTouchPriority(getPartsTouchPriority(2));
    grid->setWasExposedDelegate(this);
    addChild(grid, 1, kTagGrid);
    // Back from a profile the grid stands where it was; from anywhere else at the top (the offset is
    // shared with other lists, so it is only taken from the profile).
    const int remembered = hub()->getPrevScrollOffset();
    const bool fromProfile = scene && scene->getPreviousLayer() == CollectionProfileLayer::kScreen;
    if (remembered <= 0 && fromProfile) grid->setInitialScrollViewOffset(CCPoint(0, static_cast<float>(remembered)));
    hub()->setPrevScrollOffset(1);
    makeButtons();
    return true;
}

TouchBoxListLayer* CollectionLayer::getGrid() { return dynamic_cast<TouchBoxListLayer*>(getChildByTag(kTagGrid)); }

void CollectionLayer::makeButtons() {
    std::vector<other::BookEntry> entries;
    if (CharacterInfos* table = hub()->getCharacters())
        lvdata::forEach<CharacterInfo>(table->getmst_character(), [&](CharacterInfo* row) {
            entries.push_back({row->getid(), row->getcategory_sort_num()});
        });
    other::sortBook(entries);
    BookList* book = hub()->getMyBookList();
    m_youkai.clear();
    m_cells->removeAllObjects();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_youkai.push_back(entries[i].id);
        const bool known = book && book->isKnownCharacter(entries[i].id);
        if (TouchSprite* cell = makeButton(entries[i].id, static_cast<int>(i), known)) m_cells->addObject(cell);
    }
}

TouchSprite* CollectionLayer::makeButton(const std::string& id, int position, bool known) {
    TouchSprite* cell = TouchSprite::create(cellSize(), known ? this : nullptr,
                                            known ? callfuncND_selector(CollectionLayer::onButtonCallBack) : nullptr,
                                            kTagFirstCell + position, kPressScale);
    if (!cell) return nullptr;
    cell->setTag(kTagFirstCell + position);
    if (known) {
        cell->setIdStr(id);
        cell->setTouchPriority(getPartsTouchPriority(1));
    } else {
        cell->setTouchPriority(kUnknownPriority);
        cell->setTouchDisable();
    }
    return cell;
}

void CollectionLayer::touchSpriteWasExposed(TouchBoxListLayer*, TouchSprite* cell, int index) {
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= m_youkai.size()) return;
    const std::string& id = m_youkai[static_cast<std::size_t>(index)];
    BookList* book = hub()->getMyBookList();
    CCNode* tip = nullptr;
    if (book && book->isKnownCharacter(id)) {
        CharacterInfos* table = hub()->getCharacters();
        CharacterInfo* row = table ? table->getCharacterInfoById(id) : nullptr;
        tip = CharacterSelectLayer::getCharacterTipWithNode_NF2(
            false, row ? row->getFaceIconFileName(false) : std::string(), CCNode::create(), row ? row->getattribute() : 0, false, 0,
            book->isNewShow(id, false), false, row ? row->getrarity() : 0, false, false, false);
    } else {
        tip = CharacterSelectLayer::getUnknownCharacterTipWithNode();
    }
    if (cell->getChildByTag(kTagTip)) cell->removeChildByTag(kTagTip, true);
    if (!tip) return;
    const CCSize size = cell->getContentSize();
    tip->setPosition(CCPoint((size.width - tip->getContentSize().width) / 2, (size.height - tip->getContentSize().height) / 2));
    cell->addChild(tip, 0, kTagTip);
}

void CollectionLayer::touchSpriteWasHidden(TouchBoxListLayer*, TouchSprite* cell, int) {
    if (cell && cell->getChildByTag(kTagTip)) cell->removeChildByTag(kTagTip, true);
}

void CollectionLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(CollectionLayer::onButtonCallBack), kTagReturn);
    BookList* book = hub()->getMyBookList();
    const std::string count = std::to_string(book ? book->getCount() : 0) + " / " + std::to_string(m_youkai.size());
    FontManager::sharedFontManager()->setBMFontToFlash(getPlayer(), kSymbolCount, count, kCountFont, kCentre, 0);
}

void CollectionLayer::animeIn() {
    OtherScreen::animeIn();
    if (TouchBoxListLayer* grid = getGrid()) grid->animeIn(m_cells.get(), nullptr, nullptr);
}

void CollectionLayer::animeOut() {
    OtherScreen::animeOut();
    if (TouchBoxListLayer* grid = getGrid()) grid->animeOut(nullptr, nullptr);
}

void CollectionLayer::onButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node || m_busy) return;
    // One touch is taken: the screen is leaving.
    m_busy = true;
    const int tag = node->getTag();
    auto* cell = dynamic_cast<TouchSprite*>(node);
    if (tag < kTagFirstCell || !cell) {
        PopupLayer::playSECancel();
        goTo(kScreenOther);
        return;
    }
    PopupLayer::playSESelect();
    hub()->setCollectionCharacterID(cell->getIdStr());
    if (TouchBoxListLayer* grid = getGrid()) hub()->setPrevScrollOffset(static_cast<int>(grid->getScrollViewOffset().y));
    goTo(CollectionProfileLayer::kScreen);
}

void CollectionLayer::onClickKeyBackCallBack() {
    if (m_busy) return;
    m_busy = true;
    PopupLayer::playSECancel();
    goTo(kScreenOther);
}

// --- the profile -------------------------------------------------------------------------------------------------

CollectionProfileLayer* CollectionProfileLayer::create(MainScene* scene) {
    auto* layer = new CollectionProfileLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void CollectionProfileLayer::animeIn() {
    const std::string id = hub()->getCollectionCharacterID();
    CharacterInfos* table = hub()->getCharacters();
    BookList* book = hub()->getMyBookList();
    // Only a youkai the book knows has a page; anything else goes back to the book.
    CharacterProfileLayer* page = nullptr;
    if (table && table->getCharacterInfoById(id) && book && book->isKnownCharacter(id)) page = CharacterProfileLayer::create();
    if (!page) {
        CCLog("%s: no profile for '%s'", kTag, id.c_str());
        if (MainScene* scene = getMainScene()) scene->prepareMainLayer(CollectionLayer::kScreen, false);
        return;
    }
    MyCharacter* entry = MyCharacter::create();
    entry->setCharacterId(id);
    entry->setLevel(1);
    entry->setBondLevel(1);
    entry->setSkillLevel(1);
    page->setMyCharacter(entry);
    page->setNewChecIsBookList(true);
    page->setAutoDownNewFlag(true);
    page->initTouchPriority(getPartsTouchPriority(10));
    addChild(page, 1, kTagProfile);
    page->animeIn();
}

void CollectionProfileLayer::closeFinishCallback(CCNode*) {
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(CollectionLayer::kScreen, false);
}
