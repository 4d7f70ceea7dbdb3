/*
 * Lets the player pick the members of a party under a total cost limit, on top of the selection
 * list of ComposeSozaiSelectLayer. Taps on the list add or remove a card, and taps on a palette
 * icon remove that member one frame later. updateDisplay redraws the palette, the cost label and
 * the darkened cells from the chosen list. Return, decide and the back key all go through decide,
 * which closes the screen only for a party that is not empty and fits the limit. m_actionLocked
 * blocks this input while a notice is open or the screen is closing.
 */
#include "CreatePartyLayer.h"

#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCFlashPlayerWithOffset.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "PartyRules.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kCostOverText = "\n部分隊伍已超過COST上限。\n請重新組隊。";
constexpr const char* kNoLeaderText = "\n\n尚未設定隊長。";
constexpr float kMessageSize = 28;
constexpr int kLabelFont = 1;
constexpr int kVoicePicked = 19;
constexpr int kVoiceKind = 2;
constexpr float kPressScale = 1.05f;

// Null both when the box is not there and when the lookup finds no such card, so callers need just
// one check.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

int costOf(const std::string& cardNo) {
    MyCharacter* youkai = owned(cardNo);
    const CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
    // A card that is not owned, or has no master row, costs 0 and so adds nothing to the party
    // total.
    return row ? row->getcost() : 0;
}

}  // namespace

CreatePartyLayer::CreatePartyLayer() {
    m_inSceneIndex = 12;
    m_waitSceneIndex = 13;
    m_outSceneIndex = 14;
    m_panelIn = kPanelIn;
    m_panelWait = kPanelWait;
    m_panelOut = kPanelOut;
    m_clearImage = "png/button/btn_rgr_m017.png";
    m_decideImage = "png/button/btn_rgr_m002.png";
}

int CreatePartyLayer::maxChosen() const { return party::kMaxSlots; }

void CreatePartyLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevCreatePartyScrollOffset(offset);
}

int CreatePartyLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevCreatePartyScrollOffset(); }

int CreatePartyLayer::getChosenCost() const {
    int total = 0;
    // Summed from the current list on each call, so there is no stored total to keep in step when
    // members change.
    for (const std::string& id : getChosen()) total += costOf(id);
    return total;
}

int CreatePartyLayer::isTouchDarkDisableCheck(const std::string& cardNo) {
    const std::vector<std::string> chosen = getChosen();
    // isSelectedCheckSozai answers 0 for a card that is already chosen; onButtonCallBack relies on
    // the same meaning.
    const bool isChosen = isSelectedCheckSozai(cardNo) == 0;
    return party::createPartyTouchCode(owned(cardNo) != nullptr, isChosen, static_cast<int>(chosen.size()),
                                       costOf(cardNo), getChosenCost(), m_totalMaxCost);
}

bool CreatePartyLayer::addMember(const std::string& cardNo) { return addSozai(cardNo, true); }

void CreatePartyLayer::removeMember(const std::string& cardNo) {
    // The numbered list shifts up, so the next member becomes the leader when the leader goes.
    removeSozai(cardNo, true);
}

void CreatePartyLayer::purgeMember() { clearSozai(true); }

void CreatePartyLayer::removePaletIcons() {
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    // Goes through every slot and not just the chosen ones, because the list may have shrunk since
    // the icons were placed. Each icon sits under its slot's symbol, while the cost label hangs on
    // the panel itself.
    for (int i = 0; i < party::kMaxSlots; ++i)
        if (CCNode* place = panel->getObjectFromIndex(static_cast<unsigned>(kSymbolFirstPalette + i)))
            removeChildIfAny(place, kTagFirstPalette + i);
    removeChildIfAny(panel, kTagCost);
}

void CreatePartyLayer::setPaletIcons() {
    // Clearing first keeps old icons and the old cost label from staying under the new ones.
    removePaletIcons();
    CCFlashPlayer* panel = getPanel();
    if (!panel) return;
    const std::vector<std::string> chosen = getChosen();
    FlashManager* flash = FlashManager::sharedFlashManager();
    for (size_t i = 0; i < chosen.size() && i < static_cast<size_t>(party::kMaxSlots); ++i) {
        CCFlashPlayerWithOffset* icon = getCharacterIcon(chosen[i], false);
        // A card without an icon leaves its slot bare; the later members keep their own positions,
        // so tags and list indexes still agree.
        if (!icon) continue;
        flash->addTouchSpriteToFlashSprite(panel, kSymbolFirstPalette + static_cast<int>(i), icon, this,
                                           callfuncND_selector(CreatePartyLayer::onPalette),
                                           kTagFirstPalette + static_cast<int>(i), getBtnHighTouchPriorityIs(),
                                           kPressScale);
    }
    // The text is the total over the limit, and the colour argument depends on the fit: a cost of
    // 52 against a limit of 50, if it does not fit, reads "52/50" with colour 2 instead of 0.
    FontManager::sharedFontManager()->setColoredBMFontToFlash(
        panel, kSymbolCost, std::to_string(getChosenCost()) + "/" + std::to_string(m_totalMaxCost), kLabelFont,
        party::createPartyFits(getChosenCost(), m_totalMaxCost) ? 0 : 2, 1, kTagCost);
}

void CreatePartyLayer::updateDisplay() {
    setPaletIcons();
    refreshDarkedState();
}

void CreatePartyLayer::onPalette(CCNode* node, void* data) {
    if (!data || *static_cast<int*>(data) != TouchSprite::kCallbackTap || m_actionLocked || !node) return;
    const std::vector<std::string> chosen = getChosen();
    // The slot is the tag's distance from kTagFirstPalette, so a distance of 2 means the third
    // member. A tag below the base wraps to a huge unsigned value, which the range check below
    // rejects too.
    const size_t i = static_cast<size_t>(node->getTag() - kTagFirstPalette);
    if (i >= chosen.size()) return;
    playSECancel();
    // The icon is its own caller: it goes from the next frame.
    const std::string cardNo = chosen[i];
    runAction(CCCallFuncN::create(this, callfuncN_selector(CreatePartyLayer::afterPalette)));
    // Stored as a card number and not as a slot, so the right member goes even if the list has
    // shifted by the time afterPalette runs.
    m_pendingRemoval = cardNo;
}

void CreatePartyLayer::afterPalette(CCNode*) {
    if (!m_pendingRemoval.empty()) removeMember(m_pendingRemoval);
    // Emptied after use so that a further call without a new tap removes nobody.
    m_pendingRemoval.clear();
}

void CreatePartyLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* button = dynamic_cast<TouchSprite*>(node);
    const int kind = data ? *static_cast<int*>(data) : -1;
    // Presses and releases, taps during a lock and nodes that are not touch sprites go to the base
    // class, so this class handles only unlocked taps.
    if (!button || kind != TouchSprite::kCallbackTap || m_actionLocked) {
        ComposeSozaiSelectLayer::onButtonCallBack(node, data);
        return;
    }
    const int tag = button->getTag();
    // Return does not discard the choice: it goes through the same checks as decide, so an empty
    // or too costly party keeps the screen open.
    if (tag == kTagReturn || tag == kTagDecide) {
        decide();
    } else if (tag == kTagClear) {
        playSESelect();
        purgeMember();
    } else if (tag >= kTagFirstYoukai && tag < kTagFirstYoukai + 10000) {
        saveCurrentScroll();
        const std::string cardNo = cardNoOfCell(button);
        // A tap toggles the card. When addMember refuses it, the cancel sound is the only response
        // and the voice is not played.
        if (isSelectedCheckSozai(cardNo) == 0) {
            playSESelect();
            removeMember(cardNo);
        } else if (addMember(cardNo)) {
            playSESelect();
            playVoice(cardNo, kVoicePicked, kVoiceKind, true);
        } else {
            playSECancel();
        }
    } else {
        ComposeSozaiSelectLayer::onButtonCallBack(node, data);
    }
}

void CreatePartyLayer::onClickKeyBackCallBack() {
    // The lock check also keeps the back key from stacking a second notice on an open one.
    if (m_actionLocked || isClosing()) return;
    decide();
}

void CreatePartyLayer::decide() {
    playSESelect();
    // Tested apart from the cost, since an empty party totals 0 and the cost alone would not show
    // that the leader is missing.
    if (getChosen().empty()) {
        notice(kNoLeaderText);
        return;
    }
    if (!party::createPartyFits(getChosenCost(), m_totalMaxCost)) {
        notice(kCostOverText);
        return;
    }
    saveCurrentScroll();
    // Locked before closing begins, so a later tap cannot change the party or start a second
    // close. Nothing on this path unlocks it again.
    m_actionLocked = true;
    setSelected(0);
    closeBegin();
}

void CreatePartyLayer::notice(const char* text) {
    ShopCheckLayer* popup = ShopCheckLayer::create();
    // Returning before the lock is set keeps the screen usable when the popup cannot be created.
    if (!popup) return;
    popup->setMessage(text, kMessageSize);
    m_actionLocked = true;
    m_noticeOpen = true;
    chainLayer(popup);
}

void CreatePartyLayer::endAnimeOut(CCNode* node) {
    // The end of an out animation can be the notice's or this screen's own. Only when a notice is
    // open and the node is the chained layer is the popup taken down and input unlocked; otherwise
    // the base class finishes the close.
    if (m_noticeOpen && node && node == getChainLayer()) {
        m_noticeOpen = false;
        chainLayer();
        m_actionLocked = false;
        return;
    }
    ComposeSozaiSelectLayer::endAnimeOut(node);
}
