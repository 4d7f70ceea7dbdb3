/*
 * Builds a bar with one label over it and moves that label in an endless round of actions. Once
 * initTicker has succeeded, initMessage stops the old round, cuts the text to a drawable width and
 * puts it at the start, and runTicker builds a new round from the label's width. runTicker stops
 * nothing itself, so it has to follow initMessage, or two rounds would move the label at once.
 */
#include "MessageTickerLayer.h"

#include <algorithm>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCGLContext.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCTextRenderer.h"
#include "CCUTF8.h"

namespace {
constexpr const char* kTag = "MessageTickerLayer";

// The line is one label, so one picture: a message wider than the widest texture (or text bitmap) would
// draw nothing at all, so it is cut to what fits.
int widestLine() {
    // A texture limit of 0 or less counts as unknown, and then the bitmap limit alone applies.
    const int texture = CCGLContext::maxTextureSize();
    return texture > 0 ? std::min(texture, CCTextRenderer::kMaxBitmapSide) : CCTextRenderer::kMaxBitmapSide;
}

int widthOf(const std::u32string& chars, const ccFontDefinition& font) {
    CCTextRenderer::Layout layout;
    // -1 marks a text that could not be laid out, which capped tells apart from a width of 0.
    return CCTextRenderer::sharedRenderer()->layout(ccUTF32ToUTF8(chars), font, &layout) ? layout.width : -1;
}

std::string capped(const std::string& text, const ccFontDefinition& font) {
    // No glyph is wider than the font's size, so a piece this long always lays out; the line is about
    // as wide as its pieces together (a glyph's width left over for their joins).
    const int widest = widestLine() - font.m_fontSize;
    // At size 24 and a limit of 2048, widest is 2024 and a piece holds 84 characters; a text of up
    // to 84 is returned without being measured.
    const auto piece = static_cast<std::size_t>(std::max(1, widest / std::max(1, font.m_fontSize)));
    const std::u32string chars = ccUTF8ToUTF32(text);
    if (chars.size() <= piece) return text;
    std::size_t kept = 0;
    int width = 0;
    while (kept < chars.size()) {
        const std::u32string next = chars.substr(kept, piece);
        const int w = widthOf(next, font);
        // A failed layout ends the text here and keeps the pieces already measured.
        if (w < 0) break;
        if (width + w <= widest) {
            width += w;
            kept += next.size();
            continue;
        }
        // The piece that overflows: as many of its characters as fit.
        std::size_t low = 0, high = next.size();
        while (low < high) {
            // Rounding up keeps mid above low, so low = mid makes progress; rounded down, low 0
            // and high 1 could loop for ever.
            const std::size_t mid = (low + high + 1) / 2;
            const int part = widthOf(next.substr(0, mid), font);
            if (part >= 0 && width + part <= widest)
                low = mid;
            else
                high = mid - 1;
        }
        kept += low;
        break;
    }
    if (kept == chars.size()) return text;
    CCLog("%s: a message of %zu characters is cut to %zu to fit one picture", kTag, chars.size(), kept);
    return ccUTF32ToUTF8(chars.substr(0, kept));
}
}  // namespace

bool MessageTickerLayer::initTicker() {
    if (!CCLayer::init()) return false;
    CCFlashPlayer* bar = CCFlashPlayer::create(kBarAnimation);
    if (!bar) {
        CCLogError(kTag, "the bar animation \"%s\" cannot be read", kBarAnimation);
        return false;
    }
    addChild(bar, kZBar, kTagBar);
    CCLabelTTF* label = CCLabelTTF::create("", kFontFile, kFontSize, CCSizeZero, CCTextAlignment::Left);
    if (!label) return false;
    // With the anchor on the left edge, x is where the text begins, so at 640 the whole line lies
    // past the screen whatever its width.
    label->setAnchorPoint(CCPoint(0.0f, 0.5f));
    label->setPosition(CCPoint(kStartX, kStartY));
    addChild(label, kZLabel, kTagLabel);
    return true;
}

CCFlashPlayer* MessageTickerLayer::getBarPlayer() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBar));
}

CCLabelTTF* MessageTickerLayer::getLabel() { return dynamic_cast<CCLabelTTF*>(getChildByTag(kTagLabel)); }

void MessageTickerLayer::initMessage(const std::string& text) {
    m_hasText = !text.empty();
    CCLabelTTF* label = getLabel();
    if (!label) return;
    label->stopAllActions();
    // An empty text leaves the old string in the label, but m_hasText is now false, so runTicker
    // will not move it.
    if (m_hasText) label->setString(capped(text, label->getTextDefinition()).c_str());
    setInitPosition(label);
    label->setVisible(true);
}

void MessageTickerLayer::setInitPosition(CCNode* node) {
    if (node) node->setPosition(CCPoint(kStartX, kStartY));
}

void MessageTickerLayer::runTicker(const Timing& timing) {
    CCLabelTTF* label = getLabel();
    if (!m_hasText || !label) return;
    const float width = label->getContentSize().width;
    CCArray* steps = CCArray::create();
    // With the default timing and a width of 300, the left edge goes from 640 to 0 in 0.2 s, rests
    // 1 s, then reaches -300 in 6 s. Both moves are relative, so without the reset at the end each
    // round would begin further left.
    steps->addObject(CCMoveBy::create(timing.slideIn, CCPoint(-kSlideDistance, 0.0f)));
    steps->addObject(CCDelayTime::create(timing.pause));
    steps->addObject(CCMoveBy::create(width * timing.secondsPerPixel, CCPoint(-width, 0.0f)));
    steps->addObject(CCCallFuncN::create(this, callfuncN_selector(MessageTickerLayer::setInitPosition)));
    label->runAction(CCRepeatForever::create(CCSequence::create(steps)));
}

void MessageTickerLayer::playBar(int scene, SEL_CallFuncN onEnd) {
    CCFlashPlayer* bar = getBarPlayer();
    if (!bar) return;
    // endBarScene does nothing; it takes the place of a null onEnd so that the player is given a
    // callable selector.
    bar->setEndCallbackOnce(this, onEnd ? onEnd : callfuncN_selector(MessageTickerLayer::endBarScene));
    bar->setSceneForIndex(static_cast<unsigned int>(scene));
}

void MessageTickerLayer::stopTicker() {
    if (CCLabelTTF* label = getLabel()) {
        // The string and m_hasText are kept, but the label stays hidden until initMessage shows it
        // again.
        label->stopAllActions();
        label->setVisible(false);
    }
}

void MessageTickerLayer::onExit() {
    // Entering again does not resume the round here; runTicker has to be called for that.
    if (CCLabelTTF* label = getLabel()) label->stopAllActions();
    CCLayer::onExit();
}
