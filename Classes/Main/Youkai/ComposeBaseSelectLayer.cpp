/*
 * Turns the owned-youkai list into a picker that closes at the first choice: a tap on a cell, the
 * return button or the back key sets the result and starts the closing, and m_actionLocked lets
 * just one of them through. Other input goes on to CharacterSelectLayer.
 */
#include "ComposeBaseSelectLayer.h"

#include "GameManager.h"
#include "TouchSprite.h"

ComposeBaseSelectLayer::ComposeBaseSelectLayer() {
    m_inSceneIndex = kSceneIn;
    m_waitSceneIndex = kSceneWait;
    m_outSceneIndex = kSceneOut;
    m_raritySlot = 5;
    m_speciesSlot = 6;
    m_bondSlot = 7;
    m_attributeSlot = 8;
    m_favouriteSlot = 30;
}

// Kept in GameManager, so the offset outlives this layer and the next picker can start from it.
void ComposeBaseSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevComposeBaseScrollOffset(offset);
}

int ComposeBaseSelectLayer::loadScrollPosition() {
    return GameManager::sharedGameManager()->getPrevComposeBaseScrollOffset();
}

// Callers set m_actionLocked first; this method does not check it.
void ComposeBaseSelectLayer::procCancelClose() {
    m_childState = kChildCancel;
    playSECancel();
    setSelected(0);
    closeBegin();
}

void ComposeBaseSelectLayer::onClickKeyBackCallBack() {
    if (m_actionLocked || isClosing() || checkMainLayerDialogOpen()) return;
    m_actionLocked = true;
    procCancelClose();
}

void ComposeBaseSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* button = dynamic_cast<TouchSprite*>(node);
    const int kind = data ? *static_cast<int*>(data) : -1;
    if (!button || kind != TouchSprite::kCallbackTap || m_actionLocked) {
        // Long presses (the detail) and what the list does for every picker stay the list's.
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    const int tag = button->getTag();
    if (tag == kTagReturn) {
        saveCurrentScroll();
        m_actionLocked = true;
        procCancelClose();
    } else if (tag >= kTagFirstYoukai && tag < kTagFirstYoukai + 10000) {
        // Tags from kTagFirstYoukai up to 9999 above it are cells. The card number and the result
        // are set before closeBegin, so they are there once the closing starts.
        saveCurrentScroll();
        m_actionLocked = true;
        playSESelect();
        setPassStr1(cardNoOfCell(button));
        setSelected(1);
        closeBegin();
    } else {
        CharacterSelectLayer::onButtonCallBack(node, data);
    }
}
