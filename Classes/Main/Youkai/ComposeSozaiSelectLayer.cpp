/*
 * Lets the player pick compose materials from the grid of CharacterSelectLayer and shows the
 * predicted outcome on an extra panel. The numbered list holds the choice in order; getChosen and
 * setChosen convert it to and from a vector of card numbers. A tap on a cell goes through addSozai
 * or removeSozai, which update the list, the number badges and the bonnou, then redraw through
 * updateDisplay. With an empty m_baseNo the panel's preview is skipped and the layer serves as a
 * plain picker.
 */
#include "ComposeSozaiSelectLayer.h"

#include <algorithm>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterDetailLayer.h"
#include "CommonFunctions.h"
#include "ComposeRules.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kLog = "ComposeSozaiSelectLayer";
constexpr int kLabelFont = 3;
constexpr float kPressScale = 1.05f;

MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

// From 108 up the word for the maximum replaces the number; 107 is still shown as 107.
std::string bonnouText(int value) { return value >= compose::kBonnouMax ? "最大" : std::to_string(value); }

}  // namespace

ComposeSozaiSelectLayer::ComposeSozaiSelectLayer() {
    m_inSceneIndex = 6;
    m_waitSceneIndex = 7;
    m_outSceneIndex = 8;
    m_raritySlot = 9;
    m_speciesSlot = 10;
    m_bondSlot = 11;
    m_attributeSlot = 12;
    m_favouriteSlot = 31;
    m_gridRect = CCRect(kGridX, kGridTop, kGridWidth, kGridTallness);
}

int ComposeSozaiSelectLayer::maxChosen() const { return compose::kMaxMaterials; }

// The offset is kept in the GameManager, so it outlives this layer and can be restored when the
// picker is opened again.
void ComposeSozaiSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevComposeSozaiScrollOffset(offset);
}

int ComposeSozaiSelectLayer::loadScrollPosition() {
    return GameManager::sharedGameManager()->getPrevComposeSozaiScrollOffset();
}

CCFlashPlayer* ComposeSozaiSelectLayer::getPanel() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPanel)); }

void ComposeSozaiSelectLayer::createLayer() {
    CharacterSelectLayer::createLayer();
    // animeIn calls createLayer as well, so this flag prevents a second panel under the same tag.
    // It is set before loading, so a panel that failed to load is not tried again.
    if (m_panelBuilt) return;
    m_panelBuilt = true;
    if (CCFlashPlayer* panel = CCFlashPlayer::create(kPanelAnimation))
        addChild(panel, 0, kTagPanel);
    else
        CCLogError(kLog, "the panel '%s' cannot be loaded", kPanelAnimation);
    // A list handed over before the layer was built is kept, so an earlier choice survives.
    if (!getNumberdList()) setNumberdList(CCArray::create());
}

void ComposeSozaiSelectLayer::animeIn() {
    createLayer();
    if (CCFlashPlayer* panel = getPanel()) {
        panel->setSceneForIndex(static_cast<unsigned int>(m_panelIn));
        // Both chance marks stay hidden until updateDisplay has a preview to decide them.
        setFlashObjectVisible(panel, kSymbolSkillChance, false);
        setFlashObjectVisible(panel, kSymbolUchoutenChance, false);
    }
    CharacterSelectLayer::animeIn();
}

void ComposeSozaiSelectLayer::endAnimeIn(CCNode* node) {
    CharacterSelectLayer::endAnimeIn(node);
    if (isClosing()) return;
    CCFlashPlayer* panel = getPanel();
    if (panel) panel->setSceneForIndex(static_cast<unsigned int>(m_panelWait));
    // Runs before the panel test because the darkening of the cells must be refreshed even when
    // the panel did not load.
    updateDisplay();
    if (!panel) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    // Clears buttons left from an earlier pass, so that no second one is stacked on the same
    // symbol.
    removePanelButtons();
    flash->addTouchSpriteToFlashSprite(panel, kSymbolClear, m_clearImage, this,
                                       callfuncND_selector(ComposeSozaiSelectLayer::onButtonCallBack), kTagClear,
                                       getBtnHighTouchPriorityIs(), kPressScale);
    flash->addTouchSpriteToFlashSprite(panel, kSymbolDecide, m_decideImage, this,
                                       callfuncND_selector(ComposeSozaiSelectLayer::onButtonCallBack), kTagDecide,
                                       getBtnHighTouchPriorityIs(), kPressScale);
}

// The buttons are children of the object at their symbol, not of the panel, so that object is
// looked up first.
void ComposeSozaiSelectLayer::removePanelButtons() {
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    for (int tag : {kTagClear, kTagDecide})
        if (CCNode* place = panel->getObjectFromIndex(tag == kTagClear ? kSymbolClear : kSymbolDecide))
            removeChildIfAny(place, tag);
}

void ComposeSozaiSelectLayer::removePanelLabels() {
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    // Covers five tags, matching the five labels that updateDisplay numbers from kTagFirstLabel. A
    // sixth label needs a wider range here, or its old text would stay beneath the new one.
    for (int tag = kTagFirstLabel; tag <= kTagFirstLabel + 4; ++tag) removeChildIfAny(panel, tag);
}

void ComposeSozaiSelectLayer::animeOut() {
    // A repeated call stops here, so the panel's out scene is not started again.
    if (isClosing()) return;
    CharacterSelectLayer::animeOut();
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    removePanelButtons();
    panel->setSceneForIndex(static_cast<unsigned int>(m_panelOut));
    setFlashObjectVisible(panel, kSymbolSkillChance, false);
    setFlashObjectVisible(panel, kSymbolUchoutenChance, false);
    removePanelLabels();
}

void ComposeSozaiSelectLayer::onClickKeyBackCallBack() { CharacterSelectLayer::onClickKeyBackCallBack(); }

std::vector<std::string> ComposeSozaiSelectLayer::getChosen() const { return cardsOf(getNumberdList()); }

void ComposeSozaiSelectLayer::setChosen(const std::vector<std::string>& chosen) { setNumberdList(arrayOf(chosen)); }

// Returns 0 for a chosen card and -1 otherwise, so the result must be compared with 0 and not used
// as a truth value.
int ComposeSozaiSelectLayer::isSelectedCheckSozai(const std::string& cardNo) {
    return positionIn(getNumberdList(), cardNo) >= 0 ? 0 : -1;
}

int ComposeSozaiSelectLayer::isTouchDarkDisableCheck(const std::string& cardNo) {
    if (positionIn(getSelectedNo(), cardNo) >= 0) return 6;
    // Comes before the favourite test, so a chosen card that is also a favourite gets 0 and not 2.
    if (isSelectedCheckSozai(cardNo) == 0) return 0;
    MyCharacter* youkai = owned(cardNo);
    if (youkai && youkai->getIsFavorite() != 0) return 2;
    return 0;
}

void ComposeSozaiSelectLayer::recalcBonnou() {
    // Without a base (the sale and party pickers) there is no bonnou to preview.
    m_bonnouAfter = m_baseNo.empty() ? m_bonnouBefore : compose::checkBonnouMax(m_baseNo, getChosen()).total;
}

void ComposeSozaiSelectLayer::makeButtons() {
    if (!m_baseNo.empty()) {
        // The base's present count is read here; later additions and removals recompute only
        // m_bonnouAfter. A base missing from the box counts as 0.
        MyCharacter* base = owned(m_baseNo);
        m_bonnouBefore = base ? base->getBonusNum() : 0;
    }
    recalcBonnou();
    CharacterSelectLayer::makeButtons();
}

// position is the zero-based place in the chosen list. A card without a cell in the current grid
// gets no badge but stays chosen.
void ComposeSozaiSelectLayer::putBadge(const std::string& cardNo, int position) {
    const int at = searchButton(getButtons(), cardNo);
    auto* cell = at >= 0 ? dynamic_cast<TouchSprite*>(getButtons()->objectAtIndex(static_cast<unsigned>(at))) : nullptr;
    if (!cell) return;
    // The old badge goes first, so calling this again with another position renumbers the cell.
    removeChildIfAny(cell, kTagBadge);
    removeChildIfAny(cell, kTagCostPlate);
    const std::string file = getNumberSozai(position);
    if (file.empty()) return;
    if (CCSprite* badge = CCSprite::create(file.c_str())) {
        const CCSize& size = cell->getTouchSize();
        badge->setPosition(CCPoint(size.width / 2, size.height / 2));
        cell->addChild(badge, 3, kTagBadge);
    }
}

void ComposeSozaiSelectLayer::removeBadge(const std::string& cardNo) {
    const int at = searchButton(getButtons(), cardNo);
    if (auto* cell = at >= 0 ? dynamic_cast<CCNode*>(getButtons()->objectAtIndex(static_cast<unsigned>(at))) : nullptr)
        removeChildIfAny(cell, kTagBadge);
}

// Returns false and changes nothing when the list is full. It does not look for duplicates;
// onButtonCallBack checks that the card is not yet chosen before calling.
bool ComposeSozaiSelectLayer::addSozai(const std::string& cardNo, bool refresh) {
    std::vector<std::string> chosen = getChosen();
    if (static_cast<int>(chosen.size()) >= maxChosen()) return false;
    // The size before the push is the new card's index: with three chosen, the fourth gets
    // position 3.
    putBadge(cardNo, static_cast<int>(chosen.size()));
    chosen.push_back(cardNo);
    setChosen(chosen);
    recalcBonnou();
    if (refresh) updateDisplay();
    return true;
}

void ComposeSozaiSelectLayer::removeSozai(const std::string& cardNo, bool refresh) {
    std::vector<std::string> chosen = getChosen();
    auto it = std::find(chosen.begin(), chosen.end(), cardNo);
    if (it == chosen.end()) return;
    const size_t from = static_cast<size_t>(it - chosen.begin());
    chosen.erase(it);
    removeBadge(cardNo);
    setChosen(chosen);
    // Cards after the gap move up by one and need new numbers. Removing B from A, B, C, D gives C
    // position 1 and D position 2, while A keeps its badge.
    for (size_t i = from; i < chosen.size(); ++i) putBadge(chosen[i], static_cast<int>(i));
    recalcBonnou();
    if (refresh) updateDisplay();
}

void ComposeSozaiSelectLayer::clearSozai(bool refresh) {
    // The badges come off while the list still names their cards; after setChosen the ids would be
    // gone.
    for (const std::string& id : getChosen()) removeBadge(id);
    setChosen({});
    recalcBonnou();
    if (refresh) updateDisplay();
}

void ComposeSozaiSelectLayer::updateDisplayListPart(bool refresh) {
    if (refresh) refreshDarkedState();
}

void ComposeSozaiSelectLayer::updateDisplay() {
    CCFlashPlayer* panel = getPanel();
    if (panel && !m_baseNo.empty()) {
        removePanelLabels();
        MyCharacter* base = owned(m_baseNo);
        const compose::Preview p = compose::preview(m_baseNo, getChosen());
        FontManager* fonts = FontManager::sharedFontManager();
        const bool nowMax = base && base->isMaxLevel();
        // Tests the predicted level, where nowMax tests the present one. A missing base also shows
        // the maximum text, which keeps the level 0 of an empty preview off the panel.
        const bool nextMax = base && base->isMaxLevel(p.level);
        struct Label {
            int symbol;
            std::string text;
        } labels[] = {{kSymbolExperience, std::to_string(p.experience)},
                      {kSymbolLevel, nowMax || !base ? "最大" : std::to_string(base->getLevel())},
                      {kSymbolNextLevel, nextMax || !base ? "最大" : std::to_string(p.level)},
                      {kSymbolBonnouBefore, bonnouText(m_bonnouBefore)},
                      {kSymbolBonnouAfter, bonnouText(m_bonnouAfter)}};
        int tag = kTagFirstLabel;
        for (const Label& l : labels) fonts->setBMFontToFlash(panel, l.symbol, l.text, kLabelFont, 0, tag++);
        setFlashObjectVisible(panel, kSymbolSkillChance, p.skillUpChance);
        setFlashObjectVisible(panel, kSymbolUchoutenChance, p.uchoutenChance);
    }
    // Outside the panel branch, so the cells are refreshed without a base or a panel too.
    refreshDarkedState();
}

void ComposeSozaiSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* button = dynamic_cast<TouchSprite*>(node);
    const int kind = data ? *static_cast<int*>(data) : -1;
    if (!button) return;
    const int tag = button->getTag();
    if (kind == TouchSprite::kCallbackLongTouch && tag >= kTagFirstYoukai && !m_actionLocked) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        // The base class handles the long press first; the cast then finds the detail layer if one
        // is now the child layer.
        if (auto* detail = dynamic_cast<CharacterDetailLayer*>(getChildLayer())) {
            detail->setIsFooterCtrl(false);
            // A chosen material keeps its favourite mark while it is chosen.
            if (isSelectedCheckSozai(cardNoOfCell(button)) == 0) detail->setEnableFavoriteChange(false);
        }
        return;
    }
    // Anything but a tap, and taps made while the layer is locked, are left to the base class.
    if (kind != TouchSprite::kCallbackTap || m_actionLocked) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    if (tag == kTagDecide) {
        saveCurrentScroll();
        // Locked before the close begins, so a further tap cannot decide, clear or toggle a card.
        m_actionLocked = true;
        playSESelect();
        setSelected(1);
        closeBegin();
    } else if (tag == kTagClear) {
        playSESelect();
        clearSozai(true);
    } else if (tag >= kTagFirstYoukai && tag < kTagFirstYoukai + 10000) {
        saveCurrentScroll();
        playSESelect();
        const std::string cardNo = cardNoOfCell(button);
        // A tap toggles the card. When the list is full, the false from addSozai is ignored and
        // the choice stays as it was.
        if (isSelectedCheckSozai(cardNo) == 0)
            removeSozai(cardNo, true);
        else
            addSozai(cardNo, true);
    } else {
        CharacterSelectLayer::onButtonCallBack(node, data);
    }
}
