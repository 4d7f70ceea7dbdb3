#include "NewCharacterDetailLayer.h"

#include "CCSprite.h"
#include "CharacterInfo.h"

void NewCharacterDetailLayer::animeIn() {
    PopupLayer::animeIn();
    CharacterInfo* info = m_youkai ? m_youkai->getCharacterInfo() : nullptr;
    if (CCSprite* body = info ? CCSprite::create(info->getBodyFileName().c_str()) : nullptr) {
        const CCSize& size = getContentSize();
        body->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(body, 1, kTagPicture);
    }
    m_open = true;
}

bool NewCharacterDetailLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (!m_open) return true;
    m_open = false;
    // The owner usually removes the page from inside the call.
    CCRefPtr<NewCharacterDetailLayer> keep(this);
    animeOut();
    endAnimeOut(this);
    return true;
}
