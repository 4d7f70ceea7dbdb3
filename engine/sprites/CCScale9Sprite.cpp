/*
 * Draws a picture as up to nine separate sprites whose scales are chosen so that it fills the
 * content size. rebuild() cuts the parts from the texture when the picture or insets change;
 * layout() places and scales them when the size changes. Layout is put off through m_layoutDirty
 * until the next visit(). The parts are held in m_parts and are not children, so drawing, colour
 * and opacity are passed on to them by hand.
 */
#include "CCScale9Sprite.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <algorithm>

namespace {
// The callers' init call is an argument, so it has already run here. Failure drops the reference
// from new, success hands it to the autorelease pool.
CCScale9Sprite* finish(CCScale9Sprite* s, bool ok) {
    if (ok) {
        s->autorelease();
        return s;
    }
    s->release();
    return nullptr;
}
}  // namespace

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets) {
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addImage(file);
    if (!t) {
        CCLogError("scale9", "no picture '%s'", file ? file : "");
        return nullptr;
    }
    // A rect without width stands for the whole picture, which is what the shorter overloads pass.
    CCRect r = rect.size.width > 0 ? rect : CCRect(CCPointZero, t->getContentSize());
    auto* s = new CCScale9Sprite();
    return finish(s, s->initWithTexture(t, r, capInsets));
}

CCScale9Sprite* CCScale9Sprite::create(const CCRect& capInsets, const char* file) {
    return create(file, CCRectZero, capInsets);
}

CCScale9Sprite* CCScale9Sprite::create(const char* file) { return create(file, CCRectZero, CCRectZero); }

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
    if (!frame) {
        CCLogError("scale9", "null sprite frame");
        return nullptr;
    }
    if (frame->isRotated()) {
        CCLogError("scale9", "a frame stored rotated cannot be cut into nine parts");
        return nullptr;
    }
    auto* s = new CCScale9Sprite();
    // The frame's rect alone is used: its offset and original size, which describe trimmed
    // margins, play no part in the cut.
    return finish(s, s->initWithTexture(frame->getTexture(), frame->getRect(), capInsets));
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name, const CCRect& capInsets) {
    CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!f) {
        CCLogError("scale9", "no sprite frame '%s'", name ? name : "");
        return nullptr;
    }
    return createWithSpriteFrame(f, capInsets);
}

CCScale9Sprite::~CCScale9Sprite() {
    for (auto*& p : m_parts) CC_SAFE_RELEASE_NULL(p);
    CC_SAFE_RELEASE(m_pTexture);
}

bool CCScale9Sprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, const CCRect& capInsets) {
    if (!CCNodeRGBA::init() || !texture) return false;
    // Retained before the old one is released, so passing the texture already held cannot destroy
    // it.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    m_rect = rect;
    m_originalSize = rect.size;
    m_capInsets = capInsets;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Reads the texture, rect, original size and insets, so all four must be set before it.
    rebuild();
    CCNodeRGBA::setContentSize(m_originalSize);
    m_layoutDirty = true;
    return true;
}

void CCScale9Sprite::setCapInsets(const CCRect& capInsets) {
    m_capInsets = capInsets;
    rebuild();
}

void CCScale9Sprite::rebuild() {
    // Also nulls the slots: a cell skipped below must not keep a pointer to a released part.
    for (auto*& p : m_parts) CC_SAFE_RELEASE_NULL(p);
    float W = m_originalSize.width, H = m_originalSize.height;
    m_centre = m_capInsets;
    // Insets at the origin without width or height count as unset. A 30 x 30 picture then gets a
    // centre of (10, 10, 10, 10), making nine equal parts.
    if (m_centre.size.width <= 0 && m_centre.size.height <= 0 && m_centre.origin.x == 0 && m_centre.origin.y == 0)
        m_centre = CCRect(W / 3, H / 3, W / 3, H / 3);
    // Keep the centre inside the picture whatever insets were asked for.
    float cx = std::clamp(m_centre.origin.x, 0.f, W), cy = std::clamp(m_centre.origin.y, 0.f, H);
    // The size is limited by what remains after the origin: in a picture 30 wide, insets at x 25
    // with width 20 are cut to width 5, which leaves no right column.
    m_centre = CCRect(cx, cy, std::clamp(m_centre.size.width, 0.f, W - cx), std::clamp(m_centre.size.height, 0.f, H - cy));
    // The four cut lines per axis, in points from the picture's top-left; thirds of 30 give 0, 10,
    // 20, 30.
    const float xs[4] = {0, m_centre.getMinX(), m_centre.getMaxX(), W};
    const float ys[4] = {0, m_centre.getMinY(), m_centre.getMaxY(), H};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            CCRect part(m_rect.origin.x + xs[col], m_rect.origin.y + ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            // Insets touching a border leave empty rows or columns. Their slots stay null, so
            // loops over m_parts check for that.
            if (part.size.width <= 0 || part.size.height <= 0) continue;
            CCSprite* s = CCSprite::createWithTexture(m_pTexture, part);
            if (!s) continue;
            s->retain();
            // A lower-left anchor lets layout() position a part by its corner and scale it away
            // from there.
            s->setAnchorPoint(CCPointZero);
            m_parts[row * 3 + col] = s;
        }
    // Fresh sprites know nothing of this node's colour and opacity, so both are pushed to them
    // again.
    updateDisplayedColor(ccWHITE);
    updateDisplayedOpacity(255);
    m_layoutDirty = true;
}

void CCScale9Sprite::setContentSize(const CCSize& size) {
    CCNodeRGBA::setContentSize(size);
    // Only marked here, so several size changes between two frames cost one layout.
    m_layoutDirty = true;
}

void CCScale9Sprite::layout() {
    m_layoutDirty = false;
    float W = m_originalSize.width, H = m_originalSize.height;
    float left = m_centre.getMinX(), right = W - m_centre.getMaxX();
    float top = m_centre.getMinY(), bottom = H - m_centre.getMaxY();
    const CCSize& size = getContentSize();
    // Caps shrink proportionally when the target is smaller than both caps together.
    float sxCap = (left + right) > size.width && left + right > 0 ? size.width / (left + right) : 1.f;
    // With caps of 10 and 10, a side of 100 gives 10, 80, 10 at factor 1. A side of 16 gives
    // factor 0.8 and 8, 0, 8: the centre vanishes before the caps would overlap.
    float syCap = (top + bottom) > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1.f;
    float colW[3] = {left * sxCap, std::max(0.f, size.width - (left + right) * sxCap), right * sxCap};
    float rowH[3] = {top * syCap, std::max(0.f, size.height - (top + bottom) * syCap), bottom * syCap};
    // Rows run from the top of the picture; node space has y upward.
    float y = size.height;
    for (int row = 0; row < 3; ++row) {
        // Lowered first, because y has to be the bottom edge of the row for parts anchored at
        // their lower left.
        y -= rowH[row];
        float x = 0;
        for (int col = 0; col < 3; ++col) {
            if (CCSprite* s = m_parts[row * 3 + col]) {
                const CCSize& cs = s->getContentSize();
                s->setPosition(CCPoint(x, y));
                // Scale is relative to the part's own size: a centre 10 wide in a column of 80
                // gets 8.
                s->setScaleX(cs.width > 0 ? colW[col] / cs.width : 0);
                s->setScaleY(cs.height > 0 ? rowH[row] / cs.height : 0);
            }
            // Advances for a null part too, so the columns after it keep their place.
            x += colW[col];
        }
    }
}

void CCScale9Sprite::visit() {
    if (!m_bVisible) return;
    if (m_layoutDirty) layout();
    // The parts draw as if they were children below every real child.
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    transform();
    for (CCSprite* s : m_parts)
        if (s) s->visit();
    ccPopMatrix();
    if (!m_pChildren || m_pChildren->count() == 0) return;
    // Real children get the normal visit without drawing the parts again.
    ccPushMatrix();
    transform();
    sortAllChildren();
    for (CCObject* o : *m_pChildren) static_cast<CCNode*>(o)->visit();
    ccPopMatrix();
}

// Takes a plain function pointer, so the lambdas passed in cannot capture; the node is handed over
// as the second argument instead.
void CCScale9Sprite::eachPart(void (*fn)(CCSprite*, CCScale9Sprite*)) {
    for (CCSprite* s : m_parts)
        if (s) fn(s, this);
}

void CCScale9Sprite::setColor(const ccColor3B& color) {
    CCNodeRGBA::setColor(color);
    updateDisplayedColor(ccWHITE);
}

void CCScale9Sprite::setOpacity(uint8_t opacity) {
    CCNodeRGBA::setOpacity(opacity);
    updateDisplayedOpacity(255);
}

void CCScale9Sprite::updateDisplayedColor(const ccColor3B& parentColor) {
    // The base works out the displayed colour first, and the parts are then given that result as
    // their own colour.
    CCNodeRGBA::updateDisplayedColor(parentColor);
    eachPart([](CCSprite* s, CCScale9Sprite* self) { s->setColor(self->getDisplayedColor()); });
}

void CCScale9Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    eachPart([](CCSprite* s, CCScale9Sprite* self) { s->setOpacity(self->getDisplayedOpacity()); });
}

void CCScale9Sprite::setOpacityModifyRGB(bool modify) {
    for (CCSprite* s : m_parts)
        if (s) s->setOpacityModifyRGB(modify);
}

bool CCScale9Sprite::isOpacityModifyRGB() {
    // The first part there is answers for all, as the setter gives them the same value; without
    // parts the answer is false.
    for (CCSprite* s : m_parts)
        if (s) return s->isOpacityModifyRGB();
    return false;
}
