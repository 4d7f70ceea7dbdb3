/*
 * Shows owned youkai as a grid of cells, with partition bars between the groups of a grouped sort,
 * and lets the player pick one, look at its details or change the sort. makeButtons builds light
 * cells into m_buttons, and a cell's picture is made only while the grid exposes it.
 * m_partitionStarts and m_partitionOpen describe the bars in m_buttons and are rebuilt with it.
 * One touch is handled at a time through m_actionLocked, and m_childState records which popup is
 * over the list, so that endAnimeOut knows how to go on. The result is left in the selected and
 * pass values for the opener.
 */
#include "CharacterSelectLayer.h"

#include <algorithm>

#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCValue.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CharacterListRules.h"
#include "CharacterSelectSortLayer.h"
#include "CommonFunctions.h"
#include "ErrandDataArray.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "PartyMemberLayer.h"
#include "PlayerInfo.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "CharacterSelectLayer";
constexpr const char* kTakeOutPlate = "png/party/plate_z006.png";
constexpr const char* kBackdrop = "png/menu/wall_menu.webp";
constexpr const char* kCostPlate = "png/party/plate_cost.png";
constexpr const char* kArrowOpen = "png/party/sort_other_01.png";
constexpr const char* kArrowClosed = "png/party/sort_other_02.png";
constexpr const char* kBarFrame = "png/party/sort_other_00.png";
constexpr int kBarArrowTag = 1, kBarCountTag = 2;
constexpr int kCountTag = 15, kMaxTag = 16;
constexpr int kZNew = 1000, kZUchouten = 2;
constexpr float kUchoutenRaise = 8;
constexpr int kVoicePicked = 19;
constexpr int kVoiceKind = 2;

GameManager* hub() { return GameManager::sharedGameManager(); }

// Null when there is no box yet or the box lacks the card, so callers test the result. Also serves
// as the find function of sortCards.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

int touchKind(void* data) { return data ? *static_cast<int*>(data) : -1; }

CCLabelBMFont* countLabel(const std::string& text, int colour, int tag) {
    const std::string file = FontManager::getBMFontFile(FontManager::kBMFont20);
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), ("fonts/" + file).c_str(), -1, CCTextAlignment::Left);
    if (!label) return nullptr;
    label->setTag(tag);
    FontManager::sharedFontManager()->setColorToBMFont(label, colour);
    return label;
}

// The centre of a symbol of the shown scene in the node's space; none without the symbol.
bool symbolCentre(CCFlashPlayer* player, int index, CCNode* into, CCPoint& out) {
    CCNode* symbol = player ? player->getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    // The bounding box is given in the parent's space, so without a parent it cannot be turned
    // into world space. On failure out is left untouched and the callers then leave their button
    // where it is.
    if (!symbol || !symbol->getParent()) return false;
    const CCRect box = symbol->boundingBox();
    const CCPoint world = symbol->getParent()->convertToWorldSpace(CCPoint(box.getMidX(), box.getMidY()));
    out = into->convertToNodeSpace(world);
    return true;
}

}  // namespace

// --- the remembered offsets ------------------------------------------------------------------------------------

void CharacterSelectLayer::fullResetScrollPosition() {
    // 1 means no remembered offset, since openingOffset takes real ones to be 0 or less. All these
    // lists are reset together because they share one stored sort, and an offset remembered under
    // the old order would point at other youkai.
    GameManager* gm = hub();
    gm->setPrevCharacterSelectScrollOffset(1);
    gm->setPrevCreatePartyScrollOffset(1);
    gm->setPrevComposeBaseScrollOffset(1);
    gm->setPrevComposeSozaiScrollOffset(1);
    gm->setPrevYoukaiSaleScrollOffset(1);
    gm->setPrevYoukaiListScrollOffset(1);
    gm->setPrevEvolveScrollOffset(1);
}

void CharacterSelectLayer::saveScrollPosition(int offset) { hub()->setPrevCharacterSelectScrollOffset(offset); }

int CharacterSelectLayer::loadScrollPosition() { return hub()->getPrevCharacterSelectScrollOffset(); }

// --- building --------------------------------------------------------------------------------------------------

CharacterSelectLayer::~CharacterSelectLayer() {
    // The manager is purged here as well as in onExit, because a list can be destroyed without
    // having been on stage.
    if (m_blink) m_blink->purge();
}

bool CharacterSelectLayer::init() {
    if (!PopupLayer::init()) return false;
    m_blink = BlinkLabelManager::create();
    m_sortType = youkailist::storedSort();
    m_commonParts = CCFlashPlayer::create(kPartsAnimation);
    // Not fatal: the list still opens, only the icons taken from these parts are absent.
    if (!m_commonParts) CCLogError(kTag, "the shared parts '%s' cannot be loaded: no uchouten icons", kPartsAnimation);
    ErrandDataArray* errands = hub()->getMyErrandData();
    // Without errand data an empty list stands in, and no youkai counts as being on an errand.
    m_errandList = errands ? errands->getErrandYoukaiList() : CCArray::create();
    m_buttons = CCArray::create();
    m_youkaiList = CCArray::create();
    return true;
}

void CharacterSelectLayer::createLayer() {
    // Keeps a repeated call from adding a second menu and grid under the same tags.
    if (m_built) return;
    m_built = true;
    CCFlashPlayer* menu = CCFlashPlayer::create(kMenuAnimation);
    if (menu)
        addChild(menu, 0, kTagMenu);
    else
        CCLogError(kTag, "animation '%s' cannot be loaded", kMenuAnimation);
    // Either the list takes every card of the box here, or it works with the cards set by
    // setAllNoList beforehand.
    if (m_reCreateAllList) {
        CCArray* all = CCArray::create();
        MyCharacterDictionary* box = hub()->getMyCharacters();
        if (CCDictionary* cards = box ? box->getMyCharacters() : nullptr)
            for (const CCDictElement& e : *cards) all->addObject(CCString::create(e.getStrKey()));
        setAllNoList(all);
    }
    TouchBoxListLayer* grid = TouchBoxListLayer::create(this);
    if (!grid) return;
    grid->setMarginX(kGridMarginX);
    grid->setMarginY(kGridMarginY);
    grid->setVerticalLength(kGridColumns);
    grid->setListRect(m_gridRect);
    grid->setMaskTouchPriority(getBtnTouchMaskPriorityIs());
    // The grid reports cells coming into and going out of view to this layer, which is what
    // creates and drops their pictures.
    grid->setWasExposedDelegate(this);
    addChild(grid, 1, kTagGrid);
    createFirstLayer();
}

CCFlashPlayer* CharacterSelectLayer::getMenu() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagMenu)); }
TouchBoxListLayer* CharacterSelectLayer::getGrid() {
    return dynamic_cast<TouchBoxListLayer*>(getChildByTag(kTagGrid));
}
TouchSprite* CharacterSelectLayer::getReturnButton() { return dynamic_cast<TouchSprite*>(getChildByTag(kTagReturn)); }
TouchSprite* CharacterSelectLayer::getSortButton() { return dynamic_cast<TouchSprite*>(getChildByTag(kTagSortButton)); }

void CharacterSelectLayer::animeIn() {
    PopupLayer::animeIn();
    createLayer();
    if (CCFlashPlayer* menu = getMenu()) {
        // The callback is set before the scene is started, so that the end of the scene leads to
        // endAnimeIn.
        menu->setEndCallbackOnce(this, callfuncN_selector(CharacterSelectLayer::endAnimeIn));
        menu->setSceneForIndex(static_cast<unsigned int>(m_inSceneIndex));
    }
    makeButtons();
    TouchBoxListLayer* grid = getGrid();
    // The grid needs its cells before refreshPartition can open or close partitions and set the
    // scroll offset from the grid's height gap.
    if (grid) grid->refresh(m_buttons, m_partitionStarts, true);
    m_buttonCount = static_cast<int>(m_buttons->count());
    refreshPartition();
    if (grid) grid->animeInOnly(nullptr, nullptr);
    // With no menu there is no scene whose end could call back, so the opening is finished
    // directly.
    if (!getMenu()) endAnimeIn(this);
}

void CharacterSelectLayer::endAnimeIn(CCNode* node) {
    // The opening scene may end after closing has begun; adding the buttons then would bring back
    // what animeOut has removed.
    if (isClosing()) return;
    CCFlashPlayer* menu = getMenu();
    // The waiting scene is set first because symbolCentre below reads the symbols of the scene
    // being shown.
    if (menu) menu->setSceneForIndex(static_cast<unsigned int>(m_waitSceneIndex));
    // Both buttons are made only when absent, so running this again does not stack a second one on
    // the first.
    if (!getReturnButton())
        if (TouchSprite* back = TouchSprite::create(m_returnButtonImage.c_str(), this,
                                                    callfuncND_selector(CharacterSelectLayer::onButtonCallBack),
                                                    kTagReturn, kCellScale)) {
            CCPoint at;
            if (symbolCentre(menu, m_returnSymbolIndex, this, at)) back->setPosition(at);
            back->setTouchPriority(getBtnHighTouchPriorityIs());
            back->setMultiPush(true);
            addChild(back, 2, kTagReturn);
        }
    if (!getSortButton())
        if (TouchSortButton* sort = TouchSortButton::create(
                m_sortType, this, callfuncND_selector(CharacterSelectLayer::onButtonCallBack), kTagSortButton)) {
            CCPoint at;
            if (symbolCentre(menu, m_sortSymbolIndex, this, at)) sort->setPosition(at);
            sort->setTouchPriority(getBtnHighTouchPriorityIs());
            sort->setTag(kTagSortButton);
            sort->setMultiPush(true);
            addChild(sort, 2, kTagSortButton);
        }
    updateYoukaiCount();
    PopupLayer::endAnimeIn(node);
}

void CharacterSelectLayer::sortAll() {
    // Sorts the full list, including cards that isEnabledCheck refuses; makeButtons filters
    // afterwards and keeps this order.
    m_allKeys = youkailist::sortCards(m_sortType, cardsOf(m_allNoList), owned);
}

void CharacterSelectLayer::makeButtons() {
    // The old blink manager is purged before it is replaced. Pictures made from now on are given
    // the new one.
    if (m_blink) m_blink->purge();
    m_blink = BlinkLabelManager::create();
    // The stored sort is shared by the youkai lists, so it is read anew at each build instead of
    // relying on the value from init.
    m_sortType = youkailist::storedSort();
    sortAll();

    m_buttons = CCArray::create();
    // The take-out cell always comes first, so when it is present every bar and youkai stands one
    // place later in m_buttons. Its card number "0" tells the opener that no youkai was picked.
    if (m_addRemove) {
        CCSize size = getTipSize();
        // The touch area follows the plate's picture and falls back to the ordinary cell size when
        // the picture cannot be loaded.
        if (CCSprite* plate = CCSprite::create(kTakeOutPlate)) size = plate->getContentSize();
        if (TouchSprite* takeOut = TouchSprite::create(size, this,
                                                       callfuncND_selector(CharacterSelectLayer::onButtonCallBack),
                                                       kTagTakeOut, kCellScale)) {
            takeOut->setTag(kTagTakeOut);
            takeOut->setMultiPush(true);
            takeOut->setIdStr("0");
            takeOut->setTouchPriority(getBtnTouchPriorityIs());
            m_buttons->addObject(takeOut);
        }
    }
    m_youkaiList = CCArray::create();
    m_partitionStarts.clear();
    m_partitionOpen.clear();

    std::vector<std::string> listed;
    for (const std::string& cardNo : m_allKeys)
        if (isEnabledCheck(cardNo)) listed.push_back(cardNo);
    const youkailist::Grouping grouping = youkailist::groupingOf(m_sortType);
    const std::vector<std::string> keys = youkailist::groupKeys(m_sortType);
    // One value per listed card in the same order, because the youkai indexes that layOut returns
    // point back into listed.
    std::vector<std::string> values;
    values.reserve(listed.size());
    for (const std::string& cardNo : listed) {
        MyCharacter* youkai = owned(cardNo);
        values.push_back(youkai ? youkailist::groupValue(grouping, *youkai) : std::string());
    }
    // For the bond sort with values "1", "0", "0" this gives bar, youkai, bar, youkai, youkai.
    // With a take-out cell in front the bars land at places 1 and 3 of m_buttons, so
    // m_partitionStarts becomes 1, 3, and the bar counts are 1 and 2.
    const std::vector<youkailist::Cell> cells = youkailist::layOut(keys, values);
    MyCharacterDictionary* box = hub()->getMyCharacters();
    const CCSize tip = getTipSize();
    int bars = 0;
    for (const youkailist::Cell& cell : cells) {
        if (cell.bar) {
            if (TouchSprite* bar = createPartition(m_sortType, keys[static_cast<std::size_t>(cell.index)], bars)) {
                // Taken before the bar is appended, so the count is the bar's own index in
                // m_buttons. The three arrays must grow together, since refreshPartition and
                // onClickBtnPartition use one index for all of them.
                m_partitionStarts.push_back(static_cast<int>(m_buttons->count()));
                m_partitionOpen.push_back(true);
                m_buttons->addObject(bar);
                ++bars;
            }
            continue;
        }
        const std::string& cardNo = listed[static_cast<std::size_t>(cell.index)];
        // Counted from the cards added so far and not from the cell's index, so a button that
        // cannot be created leaves no gap between tags and m_youkaiList.
        const int youkaiIndex = static_cast<int>(m_youkaiList->count());
        TouchSprite* button = TouchSprite::create(tip, this, callfuncND_selector(CharacterSelectLayer::onButtonCallBack),
                                                  kTagFirstYoukai + youkaiIndex, kCellScale);
        if (!button) continue;
        button->setTag(kTagFirstYoukai + youkaiIndex);
        // The list's own lock keeps a second touch out; the cells never switch themselves off.
        button->setMultiPush(true);
        button->setTouchPriority(getBtnTouchPriorityIs());
        button->setIdStr(cardNo);
        if (m_longTouch)
            button->enableLongTouch();
        else
            button->disableLongTouch();
        if (box && box->isNewShow(cardNo))
            if (CCFlashPlayer* mark = getIconEffectNew()) {
                mark->setPosition(CCPoint(tip.width / 2, tip.height));
                // The tag carries the youkai's index so that makeButton can take exactly this mark
                // away once the youkai is no longer new.
                button->addChild(mark, kZNew, kTagFirstNew + youkaiIndex);
            }
        if (CCFlashPlayer* icon = getUchotenIcon(cardNo, m_commonParts)) {
            icon->setPosition(CCPoint(tip.width / 2, tip.height / 2 + kUchoutenRaise));
            button->addChild(icon, kZUchouten, kTagUchouten);
        }
        // Appended together with the button: the button's tag less kTagFirstYoukai has to be the
        // card's place in m_youkaiList, which makeButton relies on.
        m_youkaiList->addObject(CCString::create(cardNo));
        m_buttons->addObject(button);
    }
    // Each bar's count: the youkai cells after it up to the next bar.
    const std::vector<int> counts = youkailist::barCounts(cells);
    for (std::size_t i = 0; i < m_partitionStarts.size() && i < counts.size(); ++i) {
        auto* bar = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(static_cast<unsigned int>(m_partitionStarts[i])));
        if (auto* label = bar ? dynamic_cast<CCLabelBMFont*>(bar->getChildByTag(kBarCountTag)) : nullptr) {
            char text[16];
            // Padded to three digits, so 7 reads 007; a larger number simply takes more room.
            std::snprintf(text, sizeof text, "%03d", counts[i]);
            label->setString(text);
        }
    }
}

TouchSprite* CharacterSelectLayer::createPartition(SortTypes type, const std::string& key, int index) {
    using youkailist::Grouping;
    const Grouping grouping = youkailist::groupingOf(type);
    // Only the two flag groupings have a special bar picture, used for their "1" group. A "1"
    // under rarity, attribute or species is an ordinary key and keeps the plain bar.
    const bool flagged = grouping == Grouping::Favourite || grouping == Grouping::Bond;
    const bool on = key == "1";
    const char* barImage = flagged && on ? "png/party/sort_bar_02.png" : "png/party/sort_bar_00.png";
    TouchSprite* bar = TouchSprite::create(barImage, this, callfuncND_selector(CharacterSelectLayer::onButtonCallBack),
                                           kTagFirstBar + index, 1.0f);
    if (!bar) {
        CCLogError(kTag, "partition bar '%s' cannot be loaded", barImage);
        return nullptr;
    }
    bar->setTag(kTagFirstBar + index);
    bar->setMultiPush(true);
    bar->setTouchPriority(getPartitionTouchPriorityIs());
    // Every bar starts with the open arrow, in step with the true that makeButtons stores for it;
    // refreshPartition changes both afterwards.
    if (CCSprite* arrow = CCSprite::create(kArrowOpen)) {
        arrow->setPosition(CCPoint(18, 22));
        bar->addChild(arrow, 1, kBarArrowTag);
    }
    std::string title;
    CCPoint titleAt(85, 26), countAt(179, 25);
    bool leftAnchored = false;
    switch (grouping) {
        case Grouping::Rarity: title = CharacterInfo::getRarityIconFileName(std::atoi(key.c_str())); break;
        case Grouping::Species: title = "png/party/sort_symbol_" + key + ".png"; break;
        case Grouping::Attribute: title = "png/parts/attribute_" + key + ".png"; break;
        case Grouping::Bond:
            title = on ? "png/party/sort_other_04.png" : "png/party/sort_other_03.png";
            titleAt = CCPoint(40, 26);
            countAt = CCPoint(250, 25);
            leftAnchored = true;
            break;
        case Grouping::Favourite:
            title = on ? "png/party/sort_other_05.png" : "png/party/sort_other_06.png";
            titleAt = CCPoint(40, 26);
            countAt = CCPoint(220, 25);
            leftAnchored = true;
            break;
        case Grouping::None: break;
    }
    if (CCSprite* picture = title.empty() ? nullptr : CCSprite::create(title.c_str())) {
        // These titles are anchored at their left edge, so pictures of different widths all start
        // at x = 40. The other titles are centred on their position.
        if (leftAnchored) picture->setAnchorPoint(CCPoint(0, 0.5f));
        picture->setPosition(titleAt);
        bar->addChild(picture, 1);
    }
    if (CCSprite* frame = CCSprite::create(kBarFrame)) {
        frame->setPosition(countAt);
        bar->addChild(frame, 1);
    }
    // Only a placeholder: makeButtons finds the label by its tag and writes the real number once
    // all cells are laid out.
    if (CCLabelBMFont* count = countLabel("000", FontManager::kBMFontColorNone, kBarCountTag)) {
        count->setPosition(countAt);
        bar->addChild(count, 2, kBarCountTag);
    }
    return bar;
}

int CharacterSelectLayer::partitionSlot() const {
    // The slot is the key under which the open and closed bars of this grouping are stored. 0
    // means they are neither loaded nor saved.
    switch (youkailist::groupingOf(m_sortType)) {
        case youkailist::Grouping::Rarity: return m_raritySlot;
        case youkailist::Grouping::Species: return m_speciesSlot;
        case youkailist::Grouping::Bond: return m_bondSlot;
        case youkailist::Grouping::Attribute: return m_attributeSlot;
        case youkailist::Grouping::Favourite: return m_favouriteSlot;
        case youkailist::Grouping::None: return 0;
    }
    return 0;
}

void CharacterSelectLayer::refreshPartition() {
    const int slot = partitionSlot();
    if (slot != 0) {
        const std::vector<bool> stored =
            SettingData::loadParitionDisplayed(static_cast<SettingData::PartitionSettingKeys>(slot));
        // Stored flags belong to bars by position only, so they are used just when the number of
        // bars is the same. Five stored flags for six bars are ignored and the current state
        // stays.
        if (stored.size() == m_partitionOpen.size()) m_partitionOpen = stored;
    }
    TouchBoxListLayer* grid = getGrid();
    for (std::size_t i = 0; i < m_partitionOpen.size(); ++i) {
        if (grid) grid->setPartitionVisibled(static_cast<int>(i), m_partitionOpen[i]);
        auto* bar = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(static_cast<unsigned int>(m_partitionStarts[i])));
        if (auto* arrow = bar ? dynamic_cast<CCSprite*>(bar->getChildByTag(kBarArrowTag)) : nullptr)
            if (CCSprite* picture = CCSprite::create(m_partitionOpen[i] ? kArrowOpen : kArrowClosed))
                arrow->setDisplayFrame(picture->displayFrame());
    }
    // Comes last because the offset is worked out from the grid's height gap, which has to be read
    // with the partitions already set.
    if (grid) setPrevScrollPosition(grid);
}

void CharacterSelectLayer::onClickBtnPartition(int index) {
    // The index comes from a button's tag and is checked before it is used on the parallel arrays.
    if (index < 0 || index >= static_cast<int>(m_partitionOpen.size())) return;
    const std::size_t i = static_cast<std::size_t>(index);
    m_partitionOpen[i] = !m_partitionOpen[i];
    if (TouchBoxListLayer* grid = getGrid()) grid->setPartitionVisibled(index, m_partitionOpen[i]);
    auto* bar = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(static_cast<unsigned int>(m_partitionStarts[i])));
    if (auto* arrow = bar ? dynamic_cast<CCSprite*>(bar->getChildByTag(kBarArrowTag)) : nullptr)
        if (CCSprite* picture = CCSprite::create(m_partitionOpen[i] ? kArrowOpen : kArrowClosed))
            arrow->setDisplayFrame(picture->displayFrame());
    if (const int slot = partitionSlot())
        SettingData::saveParitionDisplayed(static_cast<SettingData::PartitionSettingKeys>(slot), m_partitionOpen);
}

void CharacterSelectLayer::setPrevScrollPosition(TouchBoxListLayer* grid) {
    // No value means the grid is left where it is. Otherwise the offset is already held within the
    // range the content allows.
    if (const std::optional<float> y = youkailist::openingOffset(grid->getHeightGap(), loadScrollPosition()))
        grid->setScrollViewOffset(CCPoint(0, *y));
}

void CharacterSelectLayer::saveCurrentScroll() {
    // The fraction is cut off, so -120.7 is remembered as -120. Without a grid the older
    // remembered value stays.
    if (TouchBoxListLayer* grid = getGrid()) saveScrollPosition(static_cast<int>(grid->getScrollViewOffset().y));
}

void CharacterSelectLayer::updateYoukaiCount() {
    if (!m_displayNumber) return;
    CCFlashPlayer* menu = getMenu();
    if (!menu) return;
    // m_buttonCount covers everything in the grid, so the take-out cell and the bars are taken
    // off: 6 cells with one take-out cell and two bars make 3 youkai.
    const int count = m_buttonCount - (m_addRemove ? 1 : 0) - static_cast<int>(m_partitionStarts.size());
    UserInfo* user = hub()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    // Without player data the maximum is 0, and any youkai in the list then gives the over-limit
    // colour.
    const int maximum = player ? player->getMaxCharacter() : 0;
    FontManager* fonts = FontManager::sharedFontManager();
    // The labels are added anew on each call, so the old ones are removed first or the numbers
    // would be drawn over each other.
    for (int tag : {kCountTag, kMaxTag})
        for (int symbol : {m_countSymbolIndex, m_maxSymbolIndex})
            if (CCNode* s = menu->getObjectFromIndex(static_cast<unsigned int>(symbol))) removeChildIfAny(s, tag);
    fonts->addColoredBMFontToFlashSprite(menu, m_countSymbolIndex, std::to_string(count), FontManager::kBMFont20,
                                         youkailist::countColour(count, maximum), 1, kCountTag);
    fonts->addBMFontToFlash(menu, m_maxSymbolIndex, std::to_string(maximum), FontManager::kBMFont20, 1, kMaxTag);
}

// --- the cells -------------------------------------------------------------------------------------------------

bool CharacterSelectLayer::isEnabledCheck(const std::string& cardNo) {
    MyCharacter* youkai = owned(cardNo);
    // A card that is in the list but gone from the box fails here too, so it gets no cell.
    return youkai && youkai->getStatus() == static_cast<int>(MyCharacter::Tags::Owned);
}

int CharacterSelectLayer::isTouchDarkDisableCheck(const std::string& cardNo) {
    MyCharacter* youkai = owned(cardNo);
    if (!youkai) return 1;
    // Asked before the cost, so the cards of this list can be picked however much they cost.
    if (positionIn(m_noCheckMaxCostList, cardNo) >= 0) return 0;
    const CharacterInfo* row = youkai->getCharacterInfo();
    // Only a cost above the limit counts: with a limit of 20, a youkai of cost 20 gives 0 and one
    // of cost 21 gives 5, the code with the cost plate.
    if (row && row->getcost() > m_maxCost) return 5;
    return 0;
}

std::string CharacterSelectLayer::cardNoOfCell(TouchSprite* cell) const { return cell ? cell->getIdStr() : ""; }

void CharacterSelectLayer::applyCellTouch(TouchSprite* cell, const std::string& cardNo, int errandFlag) {
    // Locked cells are the leaders that may not be picked, the cards already selected, and the
    // covered errand youkai unless the list lets them be chosen.
    const bool locked = positionIn(m_leaderUnselectList, cardNo) >= 0 || positionIn(m_selectedNo, cardNo) >= 0 ||
                        (youkailist::coveredByErrand(errandFlag) && !m_errandSelectable);
    if (locked) {
        // Touch stays on and only the short tap is turned off, so a long touch can still open the
        // details of a locked youkai.
        cell->setTouchEnable();
        cell->disableShortTouch();
        return;
    }
    youkailist::applyTouchMode(cell, isTouchDarkDisableCheck(cardNo));
}

CCNode* CharacterSelectLayer::makeButton(TouchSprite* cell, int index, int tag) {
    if (!cell) return nullptr;
    if (cell->getTag() == kTagTakeOut) {
        CCNode* holder = CCNode::create();
        // If the plate's picture cannot be loaded the holder is still returned, only empty.
        if (CCSprite* plate = CCSprite::create(kTakeOutPlate)) {
            holder->setContentSize(plate->getContentSize());
            plate->setAnchorPoint(CCPointZero);
            holder->addChild(plate);
        }
        return holder;
    }
    // The youkai is found through the tag, as the index parameter is the place in the grid, which
    // also counts bars and the take-out cell.
    const int youkaiIndex = cell->getTag() - kTagFirstYoukai;
    if (youkaiIndex < 0 || youkaiIndex >= static_cast<int>(m_youkaiList->count())) return nullptr;
    auto* entry = dynamic_cast<CCString*>(m_youkaiList->objectAtIndex(static_cast<unsigned int>(youkaiIndex)));
    const std::string cardNo = entry ? entry->getCString() : "";
    if (!isEnabledCheck(cardNo)) return nullptr;

    const bool selected = positionIn(m_selectedNo, cardNo) >= 0;
    // The place in the numbered list, or -1 when the card is not in it; it decides the number
    // badge below.
    const int order = positionIn(m_numberdList, cardNo);
    MyCharacterDictionary* box = hub()->getMyCharacters();
    const bool isNew = box && box->isNewShow(cardNo);
    const int errand = youkailist::errandFlags(positionIn(m_errandList, cardNo) >= 0, m_errandCoverType);
    MyPartyArray* parties = hub()->getMyParties();
    // A leader list set on this layer replaces the look into the player's parties, even when that
    // list is empty.
    const bool leader = m_leaderList ? positionIn(m_leaderList, cardNo) >= 0
                                     : parties && parties->isPartiesLeader(cardNo);
    const bool leaderUnselect = positionIn(m_leaderUnselectList, cardNo) >= 0;
    const bool member = positionIn(m_memberList, cardNo) >= 0;
    CCNode* picture = getCharacterTipOnNo2(index, m_sortType, leader, cardNo, selected, isNew, errand, m_showBonus,
                                           m_blink, leaderUnselect, member, m_commonParts, false);

    applyCellTouch(cell, cardNo, errand);
    // Badge and plate hang on the cell and not on the picture, so they outlast the picture when
    // the cell scrolls away. They are taken off here before they are decided anew, or each
    // exposure would add another.
    removeChildIfAny(cell, kTagBadge);
    removeChildIfAny(cell, kTagCostPlate);
    const CCSize& size = cell->getTouchSize();
    // There are number pictures for ten places only. A numbered cell shows its number and no cost
    // plate; a card past the tenth place falls through to the cost check.
    if (order >= 0 && order <= 9) {
        if (CCSprite* badge = CCSprite::create(getNumberSozai(order).c_str())) {
            badge->setPosition(CCPoint(size.width / 2, size.height / 2));
            cell->addChild(badge, 3, kTagBadge);
        }
    } else if (!youkailist::coveredByErrand(errand) && youkailist::touchMode(isTouchDarkDisableCheck(cardNo)).costPlate) {
        if (CCSprite* plate = CCSprite::create(kCostPlate)) {
            plate->setPosition(CCPoint(size.width / 2, size.height / 2));
            cell->addChild(plate, 3, kTagCostPlate);
        }
    }
    // Only updateItem passes a youkai index here. A plain exposure passes -1 and leaves the new
    // mark alone.
    if (tag >= 0 && !isNew) removeChildIfAny(cell, kTagFirstNew + tag);
    if (!m_showUchouten) removeChildIfAny(cell, kTagUchouten);
    return picture;
}

void CharacterSelectLayer::touchSpriteWasExposed(TouchBoxListLayer*, TouchSprite* button, int index) {
    // A cell that already has its picture is left alone, so being exposed twice does not stack
    // pictures.
    if (!button || button->getChildByTag(kTagPicture)) return;
    const int tag = button->getTag();
    if (tag != kTagTakeOut && tag < kTagFirstYoukai) return;
    if (CCNode* picture = makeButton(button, index, -1)) {
        const CCSize& size = button->getTouchSize();
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // The anchor point must count for the position, otherwise the picture's corner and not its
        // middle would sit at the cell's centre.
        picture->ignoreAnchorPointForPosition(false);
        picture->setPosition(CCPoint(size.width / 2, size.height / 2));
        button->addChild(picture, 0, kTagPicture);
    }
}

void CharacterSelectLayer::touchSpriteWasHidden(TouchBoxListLayer*, TouchSprite* button, int) {
    // Dropping the picture keeps the number of live pictures near what is on screen. The next
    // exposure builds it again from the current state.
    if (button) removeChildIfAny(button, kTagPicture);
}

void CharacterSelectLayer::refreshDarkedState() {
    // Goes over all youkai cells, in view or not, and changes only touch mode and cost plate, so
    // the pictures need not be rebuilt when the verdict of isTouchDarkDisableCheck changes.
    for (CCObject* o : *m_buttons) {
        auto* cell = dynamic_cast<TouchSprite*>(o);
        if (!cell || cell->getTag() < kTagFirstYoukai) continue;
        const std::string cardNo = cell->getIdStr();
        const int errand = youkailist::errandFlags(positionIn(m_errandList, cardNo) >= 0, m_errandCoverType);
        // A covered cell keeps the touch state that applyCellTouch gave it.
        if (youkailist::coveredByErrand(errand)) continue;
        const int mode = isTouchDarkDisableCheck(cardNo);
        youkailist::applyTouchMode(cell, mode);
        removeChildIfAny(cell, kTagCostPlate);
        // The number badge takes the same spot and wins over the plate, as in makeButton.
        if (youkailist::touchMode(mode).costPlate && !cell->getChildByTag(kTagBadge))
            if (CCSprite* plate = CCSprite::create(kCostPlate)) {
                const CCSize& size = cell->getTouchSize();
                plate->setPosition(CCPoint(size.width / 2, size.height / 2));
                cell->addChild(plate, 3, kTagCostPlate);
            }
    }
}

void CharacterSelectLayer::rebuildList() {
    // The same order as in animeIn: cells, grid, count, partitions. updateYoukaiCount comes last
    // because it needs both m_buttonCount and the new bars.
    makeButtons();
    TouchBoxListLayer* grid = getGrid();
    if (grid) grid->refresh(m_buttons, m_partitionStarts, true);
    m_buttonCount = static_cast<int>(m_buttons->count());
    refreshPartition();
    updateYoukaiCount();
}

void CharacterSelectLayer::updateItem(int index, int tag) {
    m_sortType = youkailist::storedSort();
    // Under the favourite sort a changed favourite flag moves the youkai to the other group and
    // alters both counts, so renewing one cell is not enough.
    if (m_sortType == kSortCharacterFavorite) {
        rebuildList();
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_buttons->count())) return;
    auto* cell = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(static_cast<unsigned int>(index)));
    if (!cell) return;
    // A picture on the cell means it is in view. makeButton runs either way, since it also renews
    // touch mode, badge and new mark, but the picture is put on only when one was there before.
    const bool shown = cell->getChildByTag(kTagPicture) != nullptr;
    removeChildIfAny(cell, kTagPicture);
    CCNode* picture = makeButton(cell, index, tag);
    if (picture && shown) {
        const CCSize& size = cell->getTouchSize();
        picture->ignoreAnchorPointForPosition(false);
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
        picture->setPosition(CCPoint(size.width / 2, size.height / 2));
        cell->addChild(picture, 0, kTagPicture);
    }
    if (TouchBoxListLayer* grid = getGrid()) grid->refresh(m_buttons, m_partitionStarts, false);
    // Applies the stored partition state and the remembered offset again after the grid's refresh.
    refreshPartition();
}

// --- touches ---------------------------------------------------------------------------------------------------

void CharacterSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* button = dynamic_cast<TouchSprite*>(node);
    if (!button) return;
    const int tag = button->getTag();
    const int kind = touchKind(data);
    if (kind == TouchSprite::kCallbackLongTouch) {
        // Long touches matter only on youkai cells, and the lock keeps a second one from opening
        // another popup.
        if (tag >= kTagFirstYoukai && !m_actionLocked) {
            m_actionLocked = true;
            openDetail(button);
        }
        return;
    }
    if (kind != TouchSprite::kCallbackTap || m_actionLocked) return;
    // Saved before anything happens, because later steps such as updateItem put the grid back to
    // the remembered offset.
    saveCurrentScroll();
    // Taken before the branches. Each branch then either closes the list, opens a popup whose end
    // unlocks it, or unlocks it itself.
    m_actionLocked = true;
    if (tag == kTagReturn) {
        closeWithCancel();
    } else if (tag == kTagSortButton) {
        openSort();
    } else if (tag == kTagTakeOut) {
        setSelected(1);
        setPassInt1(kTagTakeOut);
        setPassStr1("0");
        playSESelect();
        animeOut();
    } else if (tag >= kTagFirstBar && tag < kTagFirstBar + 1000) {
        onClickBtnPartition(tag - kTagFirstBar);
        // Folding a group opens nothing, so nothing would come back later to release the lock.
        m_actionLocked = false;
    } else if (tag >= kTagFirstYoukai) {
        const std::string cardNo = cardNoOfCell(button);
        // The pick is written down before the member popup opens. If that popup ends with 0,
        // endAnimeOut closes the list and the opener reads these values.
        setSelected(1);
        setPassInt1(tag);
        setPassStr1(cardNo);
        PartyMemberLayer* popup = PartyMemberLayer::create();
        if (!popup) {
            // No popup means no endAnimeOut for it, so the list is unlocked here to stay usable.
            m_actionLocked = false;
            return;
        }
        popup->setPassStr1(cardNo);
        setChildLayer(popup, kTagChild);
        m_childState = kChildMember;
        playVoice(cardNo, kVoicePicked, kVoiceKind, true);
        popup->animeIn();
    } else {
        m_actionLocked = false;
    }
}

void CharacterSelectLayer::openDetail(TouchSprite* cell) {
    saveCurrentScroll();
    // Remembers the cell's tag, by which endAnimeOut finds the cell again to renew it when the
    // details close.
    setPassInt1(cell->getTag());
    playSESelect();
    m_childState = kChildDetail;
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) {
        m_childState = kChildNone;
        m_actionLocked = false;
        return;
    }
    // The settings have to be made before animeIn, which copies them to the page it creates.
    detail->setCardNo(cardNoOfCell(cell));
    detail->setIsFooterCtrl(false);
    detail->setAutoDownNewFlag(true);
    setChildLayer(detail, kTagChild);
    detail->animeIn();
}

void CharacterSelectLayer::openSort() {
    CharacterSelectSortLayer* sort = CharacterSelectSortLayer::create(this);
    if (!sort) {
        m_actionLocked = false;
        return;
    }
    // The first handler hears the touch on a sort key, the second is the popup's plain callback
    // that clears it away.
    sort->addHandler(this, callfuncND_selector(CharacterSelectLayer::onSelectedSortCallBack),
                     callfunc_selector(CharacterSelectLayer::onSortCallBack));
    setChildLayer(sort, kTagSort);
    m_childState = kChildSort;
    playSESelect();
    sort->animeIn();
}

void CharacterSelectLayer::closeWithCancel() {
    m_childState = kChildCancel;
    // -1 tells the opener that the list was left without a pick.
    setSelected(-1);
    playSECancel();
    animeOut();
}

void CharacterSelectLayer::onClickKeyBackCallBack() {
    // The back key obeys the same lock as the buttons, so it does nothing while a popup is open
    // over the list.
    if (m_actionLocked || isClosing()) return;
    m_actionLocked = true;
    closeWithCancel();
}

void CharacterSelectLayer::onSelectedSortCallBack(CCNode* node, void* data) {
    if (touchKind(data) != TouchSprite::kCallbackTap || !node) return;
    m_actionLocked = false;
    playSESelect();
    if (auto* sort = dynamic_cast<SortLayer*>(getChildByTag(kTagSort))) sort->animeOut();
    // The sort buttons carry their sort type as their tag.
    m_sortType = static_cast<SortTypes>(node->getTag());
    // Must be stored before rebuildList, because makeButtons reads the sort back from the store
    // and would otherwise build the old order.
    youkailist::storeSort(m_sortType);
    sortAll();
    // Also before rebuildList: its refreshPartition restores the remembered offset, which belonged
    // to the old order.
    fullResetScrollPosition();
    if (auto* button = dynamic_cast<TouchSortButton*>(getSortButton())) button->setSortType(m_sortType);
    rebuildList();
    m_childState = kChildNone;
}

void CharacterSelectLayer::onSortCallBack() {
    m_actionLocked = false;
    // onSelectedSortCallBack may have set the state to none already; any other state is left
    // alone.
    if (m_childState == kChildSort) m_childState = kChildNone;
    removeChildLayer(kTagSort);
}

// --- closing ---------------------------------------------------------------------------------------------------

void CharacterSelectLayer::animeOut() {
    // Closing can be asked for from several places, and a second run would remove the grid and
    // report the end again.
    if (m_closingOut) return;
    m_closingOut = true;
    removeChildIfAny(this, kTagReturn);
    removeChildIfAny(this, kTagSortButton);
    // Has to happen while the grid is still there; further down it may be replaced by the
    // backdrop.
    saveCurrentScroll();
    // Read before PopupLayer::animeOut, so that nothing done there to the children can change
    // which way the list closes.
    const bool childOpen = getChildLayer() || getChainLayer();
    PopupLayer::animeOut();
    CCFlashPlayer* menu = getMenu();
    if (childOpen || !menu) {
        // A popup over the list is still closing: the list steps back at once behind a plain backdrop.
        if (menu) menu->setVisible(false);
        removeChildIfAny(this, kTagGrid);
        if (CCSprite* backdrop = CCSprite::create(kBackdrop)) {
            const CCSize& size = getContentSize();
            backdrop->setPosition(CCPoint(size.width / 2, size.height / 2));
            // The backdrop takes over the grid's tag. getGrid casts to the list type and so gives
            // null from here on, and later grid calls are skipped.
            addChild(backdrop, 1, kTagGrid);
        }
        endListOut(this);
        return;
    }
    menu->setEndCallbackOnce(this, callfuncN_selector(CharacterSelectLayer::endListOut));
    menu->setSceneForIndex(static_cast<unsigned int>(m_outSceneIndex));
    if (TouchBoxListLayer* grid = getGrid()) grid->animeOut(nullptr, nullptr);
}

// Passes the layer itself and not the menu whose scene ended, so that endAnimeOut takes it for the
// list's own end.
void CharacterSelectLayer::endListOut(CCNode*) { endAnimeOut(this); }

void CharacterSelectLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    // Only a popup that is a direct child of the list is handled below. The list's own end and any
    // other node go to the base class.
    if (!child || child == this || child->getParent() != this) {
        PopupLayer::endAnimeOut(node);
        return;
    }
    // State and choice are read before the child is removed, as it may be destroyed by that.
    const int state = m_childState;
    const int choice = child->getSelected();
    removeChildLayer(kTagChild);
    // A list that is closing itself must not be unlocked or renewed by a popup ending late.
    if (isClosing()) return;
    switch (state) {
        case kChildSort: m_childState = kChildNone; break;
        case kChildMember:
            m_childState = kChildNone;
            // Any choice but 0 returns to the list for another pick. 0 confirms the pick, and the
            // return leaves the lock on while the list closes.
            if (choice != 0) {
                m_actionLocked = false;
            } else {
                animeOut();
                return;
            }
            break;
        case kChildDetail: {
            m_childState = kChildNone;
            // Searches by tag because the place in m_buttons is not the youkai's index: with a
            // take-out cell and two bars in front of it, youkai 1 can stand at place 4, and
            // updateItem is then called with 4 and 1.
            const int position = [&] {
                for (unsigned int i = 0; i < m_buttons->count(); ++i)
                    if (auto* cell = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i)); cell && cell->getTag() == getPassInt1())
                        return static_cast<int>(i);
                return -1;
            }();
            if (position >= 0) updateItem(position, getPassInt1() - kTagFirstYoukai);
            break;
        }
        default: m_childState = kChildNone; break;
    }
    // A list never stays locked once the popup over it has gone, whatever it was.
    m_actionLocked = false;
}

void CharacterSelectLayer::onEnter() {
    PopupLayer::onEnter();
    // Paired with onExit, which turns the footer on again under the same condition; m_footerLocked
    // should not change in between.
    if (m_footerLocked) setFooterEnabled(false, false);
}

void CharacterSelectLayer::onExit() {
    if (m_blink) m_blink->purge();
    if (m_footerLocked) setFooterEnabled(true, false);
    PopupLayer::onExit();
}

// --- lists of card numbers ------------------------------------------------------------------------------------

std::vector<std::string> CharacterSelectLayer::cardsOf(CCArray* list) {
    std::vector<std::string> cards;
    // An unset list counts as empty. Entries that are not strings are left out, so the result can
    // be shorter than the list.
    if (!list) return cards;
    cards.reserve(list->count());
    for (CCObject* o : *list)
        if (auto* s = dynamic_cast<CCString*>(o)) cards.emplace_back(s->getCString());
    return cards;
}

CCArray* CharacterSelectLayer::arrayOf(const std::vector<std::string>& cards) {
    CCArray* list = CCArray::create();
    for (const std::string& c : cards) list->addObject(CCString::create(c));
    return list;
}

int CharacterSelectLayer::positionIn(CCArray* list, const std::string& cardNo) {
    // An unset list contains nothing, which lets the callers pass optional lists without testing
    // them.
    if (!list) return -1;
    int i = 0;
    for (CCObject* o : *list) {
        if (auto* s = dynamic_cast<CCString*>(o); s && cardNo == s->getCString()) return i;
        // Counts entries of other types too, so the answer is the true index in the array.
        ++i;
    }
    return -1;
}

int CharacterSelectLayer::searchButton(CCArray* buttons, const std::string& cardNo) {
    if (!buttons) return -1;
    int i = 0;
    for (CCObject* o : *buttons) {
        // Compares the card number kept on the button and returns the first match, as a place
        // among all cells, bars included.
        if (auto* b = dynamic_cast<TouchSprite*>(o); b && b->getIdStr() == cardNo) return i;
        ++i;
    }
    return -1;
}

std::string CharacterSelectLayer::getNumberSozai(int position) {
    if (position < 0 || position > 9) return {};
    // Positions start at 0 and file names at 1, so position 0 gives chara_1.png and position 9
    // gives chara_10.png.
    return "png/party/chara_" + std::to_string(position + 1) + ".png";
}
