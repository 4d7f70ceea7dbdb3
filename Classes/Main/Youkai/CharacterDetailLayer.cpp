/*
 * Opens the detail page inside this popup and hands every setting over before chaining it, so the
 * page starts with the opener's values. Closing can start here or in the page, and m_out makes
 * sure the popup's closing runs once whichever side is first.
 */
#include "CharacterDetailLayer.h"

#include "CharacterDetailEntityLayer.h"

CharacterDetailEntityLayer* CharacterDetailLayer::getPage() {
    return dynamic_cast<CharacterDetailEntityLayer*>(getChainLayer());
}

void CharacterDetailLayer::animeIn() {
    PopupLayer::animeIn();
    CharacterDetailEntityLayer* page = CharacterDetailEntityLayer::create();
    if (!page) {
        // Without a page, animeOut finds nothing to wait for and ends the popup at once, so the
        // opener is still told.
        animeOut();
        return;
    }
    page->setCardNo(m_cardNo);
    page->setMyCharacter(m_character);
    page->setIsFooterCtrl(m_footerCtrl);
    page->setEnableFavoriteChange(m_favoriteChange);
    page->setNewChecIsBookList(m_newCheckBookList);
    page->setAutoDownNewFlag(m_autoDownNew);
    page->setIsFriendCharacter(m_friendCharacter);
    page->setIsUchotenIcon(m_uchoutenIcon);
    chainLayer(page);
}

void CharacterDetailLayer::onClickKeyBackCallBack() {
    if (CharacterDetailEntityLayer* page = getPage()) page->onClickKeyBackCallBack();
}

void CharacterDetailLayer::animeOut() {
    if (m_out) return;
    m_out = true;
    // The page closes with the wrapper; the wrapper's own end follows once the page has gone.
    if (CharacterDetailEntityLayer* page = getPage(); page && !page->isClosing()) {
        PopupLayer::animeOut();
        return;
    }
    PopupLayer::animeOut();
    endAnimeOut(this);
}

void CharacterDetailLayer::endAnimeOut(CCNode* node) {
    // The page reports its own end here. If it closed by itself m_out is still false, so the
    // popup's closing is started first and then ended with this as the node.
    if (node && node != this && node == getPage()) {
        if (!m_out) {
            m_out = true;
            PopupLayer::animeOut();
        }
        PopupLayer::endAnimeOut(this);
        return;
    }
    PopupLayer::endAnimeOut(node);
}
