/*
 * Keeps one textured quad up to date and hands it to the renderer's batch. The init variants end
 * in the three-argument initWithTexture(), and changes of frame, rect or flip go through
 * setTextureRect(), which recomputes size, vertices and texture coordinates together. Colour takes
 * its own path: setters let the base class work out the displayed values, then updateColor()
 * writes them to the four corners. The quad is thus ready before draw(), which refreshes texture
 * coordinates only if the texture's placement has changed.
 */
#include "CCSprite.h"

#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCRenderer.h"
#include "CCShaderCache.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCSpriteQuad.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

// Returns on both paths, so it has to be the last statement of a function. The final return has no
// semicolon because the place of use supplies it.
#define LV_SPRITE_CREATE(call)      \
    auto* s = new CCSprite();       \
    if (s->call) {                  \
        s->autorelease();           \
        return s;                   \
    }                               \
    s->release();                   \
    return nullptr

CCSprite* CCSprite::create() { LV_SPRITE_CREATE(init()); }
CCSprite* CCSprite::create(const char* fileName) { LV_SPRITE_CREATE(initWithFile(fileName)); }
CCSprite* CCSprite::create(const char* fileName, const CCRect& rect) { LV_SPRITE_CREATE(initWithFile(fileName, rect)); }
CCSprite* CCSprite::createWithTexture(CCTexture2D* texture) { LV_SPRITE_CREATE(initWithTexture(texture)); }
CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    LV_SPRITE_CREATE(initWithTexture(texture, rect));
}
CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) { LV_SPRITE_CREATE(initWithSpriteFrame(frame)); }
CCSprite* CCSprite::createWithSpriteFrameName(const char* name) { LV_SPRITE_CREATE(initWithSpriteFrameName(name)); }

#undef LV_SPRITE_CREATE

CCSprite::~CCSprite() { CC_SAFE_RELEASE(m_pobTexture); }

// Calls the three-argument form directly, as that one accepts a null texture while the
// one-argument form refuses it. The empty rect means nothing is drawn until a rect is set.
bool CCSprite::init() { return initWithTexture(nullptr, CCRectZero, false); }

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    if (!texture) {
        CCLogError("sprite", "initWithTexture: null texture");
        return false;
    }
    return initWithTexture(texture, CCRect(CCPointZero, texture->getContentSize()), false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) {
    if (!CCNodeRGBA::init()) return false;
    m_bOpacityModifyRGB = true;
    m_bFlipX = m_bFlipY = false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_sQuad = ccV3F_C4B_T2F_Quad();
    for (auto* v : {&m_sQuad.bl, &m_sQuad.br, &m_sQuad.tl, &m_sQuad.tr}) v->colors = {255, 255, 255, 255};
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    // Must come before setTextureRect(), which needs the texture to turn points into coordinates.
    setTexture(texture);
    // Needed although setTexture() does the same: that returns early when the texture is
    // unchanged, as with null on a new sprite, and would leave the blend function unset.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    updateColor();
    return true;
}

bool CCSprite::initWithFile(const char* fileName) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture) {
        CCLogError("sprite", "no picture '%s'", fileName ? fileName : "");
        return false;
    }
    return initWithTexture(texture);
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture) {
        CCLogError("sprite", "no picture '%s'", fileName ? fileName : "");
        return false;
    }
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) {
        CCLogError("sprite", "initWithSpriteFrame: null frame");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The init above took the trimmed rect as the full size; this adds the frame's offset and
    // original size, so that a trimmed picture sits where the untrimmed one would.
    setDisplayFrame(frame);
    return true;
}

bool CCSprite::initWithSpriteFrameName(const char* name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) {
        CCLogError("sprite", "no sprite frame '%s'", name ? name : "");
        return false;
    }
    return initWithSpriteFrame(frame);
}

void CCSprite::setTexture(CCTexture2D* texture) {
    // Textureless sprites draw with the colour-only program; textured ones with the texture program,
    // unless the owner has chosen a program of its own.
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* texProgram = cache->programForKey(kCCShader_PositionTextureColor);
    CCGLProgram* colorProgram = cache->programForKey(kCCShader_PositionColor);
    // The program swap comes before the early return on purpose: init() sets the texture program
    // and then passes null, which equals the null already held, yet still needs the colour-only
    // program.
    if (!texture && getShaderProgram() == texProgram) setShaderProgram(colorProgram);
    if (texture && getShaderProgram() == colorProgram) setShaderProgram(texProgram);
    if (texture == m_pobTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    updateBlendFunc();
}

// The blend function and the premultiplying of vertex colours have to agree. With premultiplied
// texels, fading must scale the vertex RGB as well as alpha; with straight alpha the blend itself
// multiplies by alpha, and scaling RGB too would darken the sprite twice. It runs on each change
// of texture and replaces the blend function set before.
void CCSprite::updateBlendFunc() {
    if (m_pobTexture && m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

// rect is the part cut from the texture, in points, and untrimmedSize becomes the content size.
// For a picture of 40 x 40 trimmed to 30 x 20, the quad measures 30 x 20 inside a node of 40 x 40.
void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    // Stored first because setTextureCoords() reads it.
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    m_obRect = rect;
    setTextureCoords(rect);
    // Depends on the flips too: a trimmed part that sits off centre has to change sides when
    // mirrored.
    m_obOffsetPosition =
        ccSpriteQuadOffset(m_obUnflippedOffsetPositionFromCenter, m_bFlipX, m_bFlipY, rect.size, untrimmedSize);
    ccSetQuadVertices(m_sQuad, m_obOffsetPosition, rect.size);
}

void CCSprite::setTextureCoords(const CCRect& r) {
    // An empty texture has no coordinates to map into.
    if (!m_pobTexture || m_pobTexture->getPixelsWide() == 0 || m_pobTexture->getPixelsHigh() == 0) return;
    // Points to pixels of this texture.
    const CCSize& cs = m_pobTexture->getContentSize();
    // A texture 200 pixels wide with a content width of 100 points gives sx = 2, so a rect at x 10
    // with width 30 becomes x 20 with width 60.
    float sx = cs.width > 0 ? m_pobTexture->getPixelsWide() / cs.width : 1.f;
    float sy = cs.height > 0 ? m_pobTexture->getPixelsHigh() / cs.height : 1.f;
    // The texture may be placed within a larger GL name, so the pixel rect is moved into that name
    // and measured against the name's size, not the texture's own.
    const CCSize named = m_pobTexture->getNameSize();
    ccSetQuadTexCoords(m_sQuad,
                       m_pobTexture->rectInName(
                           CCRect(r.origin.x * sx, r.origin.y * sy, r.size.width * sx, r.size.height * sy)),
                       named.width, named.height, m_bRectRotated, m_bFlipX, m_bFlipY);
    // Remembers which placement the coordinates were made for; draw() compares it.
    m_texturePlacement = m_pobTexture->getPlacement();
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    // Set before setTextureRect(), which computes the quad's offset from it.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* t = frame->getTexture();
    if (t != m_pobTexture) setTexture(t);
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) {
    if (!frame) return false;
    // Rect, texture and offset decide; rotation and original size are not compared.
    return frame->getRect().equals(m_obRect) && frame->getTexture() == m_pobTexture &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() {
    // Built from the present state on each call, with the content size standing in for the
    // original size.
    return CCSpriteFrame::createWithTexture(m_pobTexture, m_obRect, m_bRectRotated,
                                            m_obUnflippedOffsetPositionFromCenter, m_obContentSize);
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* a = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    if (!a) {
        CCLogError("sprite", "no animation '%s'", animationName ? animationName : "");
        return;
    }
    CCSpriteFrame* frame = a->getFrameAtIndex(frameIndex);
    if (!frame) {
        CCLogError("sprite", "animation '%s' has no frame %d (it has %u)", animationName, frameIndex,
                   a->getFrameCount());
        return;
    }
    setDisplayFrame(frame);
}

void CCSprite::setFlipX(bool flipX) {
    if (m_bFlipX == flipX) return;
    m_bFlipX = flipX;
    // Vertices and coordinates both depend on the flip. Passing the present content size back in
    // keeps the node's size and the trimmed offset.
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setFlipY(bool flipY) {
    if (m_bFlipY == flipY) return;
    m_bFlipY = flipY;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setColor(const ccColor3B& color) {
    // The base goes first, since updateColor() reads the displayed colour that it works out.
    CCNodeRGBA::setColor(color);
    updateColor();
}

void CCSprite::setOpacity(uint8_t opacity) {
    CCNodeRGBA::setOpacity(opacity);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor) {
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
    if (m_bOpacityModifyRGB == modify) return;
    m_bOpacityModifyRGB = modify;
    updateColor();
}

void CCSprite::updateColor() {
    uint8_t a = m_displayedOpacity;
    ccColor4BGL c{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, a};
    if (m_bOpacityModifyRGB) {
        // The product is computed as int, so it cannot overflow a byte: red 200 at opacity 128 is
        // 25600 / 255, cut down to 100.
        c.r = static_cast<GLubyte>(c.r * a / 255);
        c.g = static_cast<GLubyte>(c.g * a / 255);
        c.b = static_cast<GLubyte>(c.b * a / 255);
    }
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = c;
}

void CCSprite::draw() {
    CCGLProgram* program = getShaderProgram();
    // A sprite without area, such as one from create() with no rect set, adds nothing to the
    // batch.
    if (!program || m_obRect.size.width == 0 || m_obRect.size.height == 0) return;
    GLuint name = m_pobTexture ? m_pobTexture->getName() : 0;
    if (m_pobTexture && !name) return;  // the texture has nothing in this context
    // Vertices do not depend on the placement, so the coordinates alone are redone.
    if (m_pobTexture && m_pobTexture->getPlacement() != m_texturePlacement) setTextureCoords(m_obRect);
    // Name 0 goes with the layout that has no texture coordinates, matching the colour-only
    // program that setTexture() picks for null.
    CCRenderer::addQuads(
        {program, name, m_sBlendFunc, m_pobTexture ? &kCCQuadLayoutPosColorTex : &kCCQuadLayoutPosColor},
        &m_sQuad, 1);
}
