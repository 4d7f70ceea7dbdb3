/*
 * Shows one picture in the middle of the window and closes on a touch or the back key, with m_out
 * keeping the closing from running twice.
 */
#include "CharacterViewLayer.h"

#include "CCActionInstant.h"
#include "CCDirector.h"
#include "CCSprite.h"

namespace {

constexpr int kTagPicture = 10;

}  // namespace

bool CharacterViewLayer::init() {
    if (!PopupLayer::initAlphaGray()) return false;
    m_buttons = CCArray::create();
    m_mngButtons = CCArray::create();
    setKeypadEnabled(true);
    return true;
}

void CharacterViewLayer::animeIn() {
    PopupLayer::animeIn();
    // The body picture wins over the full one; with neither set, or a file that cannot be loaded,
    // the layer opens without a picture and still closes by touch.
    const std::string& file = m_body.empty() ? m_full : m_body;
    if (CCSprite* picture = file.empty() ? nullptr : CCSprite::create(file.c_str())) {
        const CCSize size = CCDirector::sharedDirector()->getWinSize();
        picture->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(picture, 2, kTagPicture);
    }
    PopupLayer::endAnimeIn(this);
}

bool CharacterViewLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (!m_out) {
        playSECancel();
        // Closed after the touch's own handling has returned.
        runAction(CCCallFunc::create(this, callfunc_selector(CharacterViewLayer::animeOut)));
    }
    // Claimed even while closing, so the touch counts as handled here.
    return true;
}

void CharacterViewLayer::animeOut() {
    if (m_out) return;
    m_out = true;
    PopupLayer::animeOut();
    endAnimeOut(this);
}
