/*
 * Keeps one quad in step with a sprite's picture, colours and flips, and gets it drawn directly or
 * through a batch's atlas. The factories go through makeSprite to the three-argument
 * initWithTexture, which sets defaults before the picture. Colour setters store one layer,
 * recombine the layers and write the result into the four vertices; picture setters lead to
 * setTextureRect, which renews size, offset, corners and texture coordinates. Unbatched, draw
 * submits a copy of the quad; batched, the dirty flag makes updateTransform place the corners in
 * batch space and write the atlas.
 */
#include "CCFlashSprite.h"

#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCDirector.h"
#include "CCFlashBatchNode.h"
#include "CCFlashColor.h"
#include "CCFlashPlayer.h"
#include "CCFlashTextureAtlas.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCRenderer.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCSpriteQuad.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"


namespace {

// Takes over the reference that came with new. If init succeeds, that reference goes to the
// autorelease pool, so a caller who wants to keep the sprite must retain it; if init fails, the
// sprite is released here and the caller gets null.
template <class Init>
CCFlashSprite* makeSprite(CCFlashSprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

}  // namespace

// --- creation ----------------------------------------------------------------------------------------------------

CCFlashSprite::CCFlashSprite() = default;

// Gives back the one reference taken in setTexture; the texture may be null.
CCFlashSprite::~CCFlashSprite() { CC_SAFE_RELEASE(m_pobTexture); }

CCFlashSprite* CCFlashSprite::create() {
    return makeSprite(new CCFlashSprite(), [](CCFlashSprite* s) { return s->init(); });
}

CCFlashSprite* CCFlashSprite::create(CCSpriteFrame* frame) {
    return makeSprite(new CCFlashSprite(), [frame](CCFlashSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCFlashSprite* CCFlashSprite::createWithSpriteFrameName(const char* name) {
    return makeSprite(new CCFlashSprite(), [name](CCFlashSprite* s) { return s->initWithSpriteFrameName(name); });
}

CCFlashSprite* CCFlashSprite::create(const char* fileName, const CCRect& rect) {
    // Capturing by reference is enough here, because makeSprite runs the lambda before this call
    // returns.
    return makeSprite(new CCFlashSprite(), [&](CCFlashSprite* s) { return s->initWithFile(fileName, rect); });
}

CCFlashSprite* CCFlashSprite::create(const char* fileName) {
    return makeSprite(new CCFlashSprite(), [fileName](CCFlashSprite* s) { return s->initWithFile(fileName); });
}

CCFlashSprite* CCFlashSprite::create(CCTexture2D* texture, const CCRect& rect) {
    return makeSprite(new CCFlashSprite(), [&](CCFlashSprite* s) { return s->initWithTexture(texture, rect); });
}

CCFlashSprite* CCFlashSprite::create(CCTexture2D* texture) {
    return makeSprite(new CCFlashSprite(), [texture](CCFlashSprite* s) { return s->initWithTexture(texture); });
}

// Calls the three-argument form directly, since the one-argument form rejects a null texture.
bool CCFlashSprite::init() { return initWithTexture(nullptr, CCRectZero, false); }

// The initialiser that the other init methods end in. A null texture is accepted: the sprite then
// keeps the premultiplied defaults set here and its texture coordinates stay zero.
bool CCFlashSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) {
    if (!CCNode::init()) return false;
    // Must be null before setTexture runs below, because setTexture ignores its argument while a
    // batch is set.
    m_pobBatchNode = nullptr;
    // Yields null while there is no GL context; draw then asks again.
    setShaderProgram(CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderAddColor));
    m_bRecursiveDirty = false;
    m_bDirty = false;
    m_sBlendFunc = {1, 771};
    m_bOpacityModifyRGB = true;
    m_bFlipX = m_bFlipY = false;
    m_bDrawable = true;
    CCNode::setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_bHasChildren = false;

    // The colour layers and vertices are set directly instead of through the setters, so all of
    // them are consistent before setTexture can trigger a first recomputation.
    m_sQuad = ccV3F_C4F_C4F_T2F_Quad{};
    m_realOpacity = 255;
    m_baseColor = ccWHITE;
    m_displayedOpacity = 255;
    m_displayedColor = ccWHITE;
    m_selfColor = m_programmableColor = ccColor4F{1, 1, 1, 1};
    m_offsetColor = m_selfOffsetColor = m_programmableOffsetColor = m_effectiveOffsetColor = ccColor4F{0, 0, 0, 0};
    for (ccV3F_C4F_C4F_T2F* v : {&m_sQuad.bl, &m_sQuad.br, &m_sQuad.tl, &m_sQuad.tr}) {
        v->colors = ccColor4F{1, 1, 1, 1};
        v->offsetColors = ccColor4F{0, 0, 0, 0};
    }

    // The texture comes before the rectangle: setTextureCoords needs its pixel size and returns
    // early without one. A non-null texture also replaces the blend function and opacity mode
    // chosen above.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setBatchNode(nullptr);
    setClip(CCRect(0, 0, m_obContentSize.width, m_obContentSize.height));
    return true;
}

bool CCFlashSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) { return initWithTexture(texture, rect, false); }

bool CCFlashSprite::initWithTexture(CCTexture2D* texture) {
    if (!texture) {
        CCLogError("CCFlashSprite", "initWithTexture: null texture");
        return false;
    }
    // This size is in points, the unit setTextureRect expects; setTextureCoords converts it to
    // pixels later.
    const CCSize size = texture->getContentSize();
    return initWithTexture(texture, CCRect(0, 0, size.width, size.height), false);
}

bool CCFlashSprite::initWithFile(const char* fileName) {
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    if (!texture) {
        CCLogError("CCFlashSprite", "initWithFile: picture '%s' could not be loaded", fileName ? fileName : "(null)");
        return false;
    }
    return initWithTexture(texture);
}

bool CCFlashSprite::initWithFile(const char* fileName, const CCRect& rect) {
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    if (!texture) {
        CCLogError("CCFlashSprite", "initWithFile: picture '%s' could not be loaded", fileName ? fileName : "(null)");
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool CCFlashSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) {
        CCLogError("CCFlashSprite", "initWithSpriteFrame: null frame");
        return false;
    }
    // This first pass treats the trimmed rectangle as the full size. setDisplayFrame then supplies
    // the frame's trim offset and original size, which initWithTexture has no parameters for.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setDisplayFrame(frame);
    return true;
}

bool CCFlashSprite::initWithSpriteFrameName(const char* name) {
    CCSpriteFrame* frame = name ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
    if (!frame) {
        CCLogError("CCFlashSprite", "no sprite frame named '%s'", name ? name : "(null)");
        return false;
    }
    return initWithSpriteFrame(frame);
}

// --- colour ---------------------------------------------------------------------------------------------------------

void CCFlashSprite::recomputeDisplayedColor() {
    // The displayed values are the product of the base, programmable and self layers. In
    // premultiplied mode the combined opacity also goes into RGB: with m_realOpacity 200, pa 0.5
    // and sa 1, a is 100, and a base red of 255 with both other reds at 1 gives 255 × 100 / 255 =
    // 100. In straight mode that red stays 255 and only the opacity carries the 100.
    const float pa = m_programmableColor.a, sa = m_selfColor.a;
    if (m_bOpacityModifyRGB) {
        const float a = m_realOpacity * pa * sa;
        m_displayedOpacity = ccFlashToByte(a);
        const float k = a / 255.f;
        m_displayedColor.r = ccFlashToByte(m_baseColor.r * k * m_programmableColor.r * m_selfColor.r);
        m_displayedColor.g = ccFlashToByte(m_baseColor.g * k * m_programmableColor.g * m_selfColor.g);
        m_displayedColor.b = ccFlashToByte(m_baseColor.b * k * m_programmableColor.b * m_selfColor.b);
    } else {
        m_displayedColor.r = ccFlashToByte(m_baseColor.r * m_programmableColor.r * m_selfColor.r);
        m_displayedColor.g = ccFlashToByte(m_baseColor.g * m_programmableColor.g * m_selfColor.g);
        m_displayedColor.b = ccFlashToByte(m_baseColor.b * m_programmableColor.b * m_selfColor.b);
        m_displayedOpacity = ccFlashToByte(m_realOpacity * pa * sa);
    }
}

void CCFlashSprite::setColor(const ccColor4F& color) {
    // The alpha of the colour is the base opacity. This layer is held as bytes, while the self and
    // programmable layers keep their floats as given.
    m_realOpacity = ccFlashUnitToByte(color.a);
    m_baseColor = ccc3(ccFlashUnitToByte(color.r), ccFlashUnitToByte(color.g), ccFlashUnitToByte(color.b));
    recomputeDisplayedColor();
    updateColor();
}

void CCFlashSprite::setSelfColor(const ccColor4F& color) {
    m_selfColor = color;
    recomputeDisplayedColor();
    updateColor();
}

void CCFlashSprite::setProgrammableColor(const ccColor4F& color) {
    m_programmableColor = color;
    recomputeDisplayedColor();
    updateColor();
}

void CCFlashSprite::setOpacityModifyRGB(bool modify) {
    // updateBlendFunc calls this at every texture change, so an unchanged mode returns before the
    // colours are recomputed and cascaded again.
    if (m_bOpacityModifyRGB == modify) return;
    m_bOpacityModifyRGB = modify;
    recomputeDisplayedColor();
    updateColor();
}

void CCFlashSprite::updateColor() {
    const ccColor4F vertex{m_displayedColor.r / 255.f, m_displayedColor.g / 255.f, m_displayedColor.b / 255.f,
                           m_displayedOpacity / 255.f};
    // One colour for all four corners, so the quad is tinted evenly.
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = vertex;

    // Children apply their own premultiplication, so they are given the colour before this node's
    // opacity went into it (handing down the premultiplied colour would darken them twice).
    ccColor3B cascade = m_displayedColor;
    // The opacity still goes down, but only in alpha. With a base red of 255, m_realOpacity 128
    // and the other layers at 1, this quad gets red 128/255, while the children get red 1 with
    // alpha 128/255.
    if (m_bOpacityModifyRGB) {
        cascade.r = ccFlashToByte(m_baseColor.r * m_programmableColor.r * m_selfColor.r);
        cascade.g = ccFlashToByte(m_baseColor.g * m_programmableColor.g * m_selfColor.g);
        cascade.b = ccFlashToByte(m_baseColor.b * m_programmableColor.b * m_selfColor.b);
    }
    ccFlashCascadeColor(this, ccColor4F{cascade.r / 255.f, cascade.g / 255.f, cascade.b / 255.f, m_displayedOpacity / 255.f});
    writeQuadToAtlasOrMarkDirty();
}

void CCFlashSprite::setOffsetColor(const ccColor4F& color) {
    m_offsetColor = color;
    updateOffsetColor();
}

void CCFlashSprite::setSelfOffsetColor(const ccColor4F& color) {
    m_selfOffsetColor = color;
    updateOffsetColor();
}

void CCFlashSprite::setProgrammableOffsetColor(const ccColor4F& color) {
    m_programmableOffsetColor = color;
    updateOffsetColor();
}

void CCFlashSprite::updateOffsetColor() {
    // The layers are added first and clamped once, so opposite offsets can cancel out: 0.8 + 0.7 −
    // 0.5 reaches the clamp as 1.0.
    auto sum = [](float a, float b, float c) { return ccFlashClampOffset(a + b + c); };
    m_effectiveOffsetColor = {sum(m_offsetColor.r, m_programmableOffsetColor.r, m_selfOffsetColor.r),
                              sum(m_offsetColor.g, m_programmableOffsetColor.g, m_selfOffsetColor.g),
                              sum(m_offsetColor.b, m_programmableOffsetColor.b, m_selfOffsetColor.b),
                              sum(m_offsetColor.a, m_programmableOffsetColor.a, m_selfOffsetColor.a)};
    m_sQuad.bl.offsetColors = m_sQuad.br.offsetColors = m_sQuad.tl.offsetColors = m_sQuad.tr.offsetColors =
        m_effectiveOffsetColor;
    writeQuadToAtlasOrMarkDirty();
}

void CCFlashSprite::writeQuadToAtlasOrMarkDirty() {
    // An unbatched sprite has nothing to upload, because draw copies m_sQuad afresh each time.
    if (!m_pobBatchNode) return;
    // Index -1 means the quad has no place in the atlas yet. The dirty flag then leaves the write
    // to updateTransform, which sends the whole quad, colours included.
    if (m_nAtlasIndex == -1 || !m_pobTextureAtlas) setDirty(true);
    else m_pobTextureAtlas->updateQuad(&m_sQuad, static_cast<unsigned int>(m_nAtlasIndex));
}

// --- picture ------------------------------------------------------------------------------------------------------------

void CCFlashSprite::setTexture(CCTexture2D* texture) {
    // Setting the current texture again changes nothing, so it also leaves a blend function set by
    // hand in place. A real change replaces that function through updateBlendFunc.
    if (m_pobBatchNode || texture == m_pobTexture) return;
    // Retaining first means the sprite holds the new texture before it lets go of the old one.
    // updateBlendFunc reads the field, so it has to come after the assignment.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    updateBlendFunc();
}

void CCFlashSprite::updateBlendFunc() {
    // No texture counts as straight alpha. 770 and 771 are GL_SRC_ALPHA and
    // GL_ONE_MINUS_SRC_ALPHA, and 1 is GL_ONE.
    const bool premultiplied = m_pobTexture && m_pobTexture->hasPremultipliedAlpha();
    m_sBlendFunc = premultiplied ? ccBlendFunc{1, 771} : ccBlendFunc{770, 771};
    // The colour mode has to follow the blend function: with GL_ONE as source factor the vertex
    // RGB must already contain the opacity, and with GL_SRC_ALPHA the blending applies it.
    setOpacityModifyRGB(premultiplied);
}

void CCFlashSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

void CCFlashSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    // Set first, because setTextureCoords below reads the flag.
    m_bRectRotated = rotated;
    // The node takes the untrimmed size while the quad covers only rect, so frames trimmed
    // differently keep the same anchor and layout.
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    m_obOffsetPosition =
        ccSpriteQuadOffset(m_obUnflippedOffsetPositionFromCenter, m_bFlipX, m_bFlipY, rect.size, untrimmedSize);
    // A batched quad holds corners in batch space, which also depend on the transform, so they are
    // left to updateTransform. Otherwise they can be written at once in node space.
    if (m_pobBatchNode) setDirty(true);
    else setQuadPositionsInNodeSpace();
    // Flips come through here as well, so they also discard a custom clip rectangle. Whether
    // clipping is enabled does not change.
    m_clipRect = CCRect(0, 0, m_obContentSize.width, m_obContentSize.height);
}

void CCFlashSprite::setQuadPositionsInNodeSpace() { ccSetQuadVertices(m_sQuad, m_obOffsetPosition, m_obRect.size); }

void CCFlashSprite::setTextureCoords(const CCRect& rectInPoints) {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    // In a batch the quad is drawn with the atlas's texture, so the coordinates must be mapped to
    // that one.
    CCTexture2D* texture = m_pobBatchNode && m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    if (!texture) return;
    // Without a usable size the old coordinates and the old placement both stay as they are.
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const CCSize named = texture->getNameSize();
    // The rectangle goes from points to pixels and then to its position within the GL texture. At
    // scale factor 2, a rectangle at (10, 0) of 50 × 40 points becomes (20, 0) of 100 × 80 pixels
    // before rectInName.
    ccSetQuadTexCoords(m_sQuad,
                       texture->rectInName(CCRect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale,
                                                  rectInPoints.size.width * scale, rectInPoints.size.height * scale)),
                       named.width, named.height, m_bRectRotated, m_bFlipX, m_bFlipY);
    // Remembered so that draw can tell when the texture has moved and the coordinates must be
    // mapped again.
    m_texturePlacement = texture->getPlacement();
}

void CCFlashSprite::setDisplayFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    // Stored before setTextureRect, which derives the quad's offset from it.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* texture = frame->getTexture();
    if (texture != m_pobTexture) setTexture(texture);
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool CCFlashSprite::isFrameDisplayed(CCSpriteFrame* frame) {
    if (!frame) return false;
    CCTexture2D* texture = frame->getTexture();
    // Rotation and original size take no part in the comparison. The stored offset is the
    // unflipped one, so flipping the sprite does not change the answer.
    return frame->getRect() == m_obRect && texture == m_pobTexture &&
           frame->getOffset() == m_obUnflippedOffsetPositionFromCenter;
}

CCSpriteFrame* CCFlashSprite::displayFrame() {
    // The sprite keeps its geometry in points and the frame is built from pixels, so each length
    // is multiplied: 50 points at scale factor 2 become 100. The flips are not recorded in the
    // frame.
    const float s = CCDirector::sharedDirector()->getContentScaleFactor();
    const CCRect rect(m_obRect.origin.x * s, m_obRect.origin.y * s, m_obRect.size.width * s, m_obRect.size.height * s);
    return CCSpriteFrame::createWithTexture(m_pobTexture, rect, m_bRectRotated, m_obUnflippedOffsetPositionFromCenter * s,
                                            CCSize(m_obContentSize.width * s, m_obContentSize.height * s));
}

void CCFlashSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* animation =
        animationName ? CCAnimationCache::sharedAnimationCache()->animationByName(animationName) : nullptr;
    if (!animation) {
        CCLogError("CCFlashSprite", "no animation named '%s'", animationName ? animationName : "(null)");
        return;
    }
    CCArray* frames = animation->getFrames();
    // A negative index has to be stopped before the cast, which would turn -1 into a huge unsigned
    // value. An entry of another type becomes null through dynamic_cast, and the sprite then keeps
    // its present picture.
    CCSpriteFrame* frame = frames && frameIndex >= 0
                               ? dynamic_cast<CCSpriteFrame*>(frames->objectAtIndex(static_cast<unsigned int>(frameIndex)))
                               : nullptr;
    if (!frame) {
        CCLogError("CCFlashSprite", "animation '%s' has no frame %d", animationName, frameIndex);
        return;
    }
    setDisplayFrame(frame);
}

void CCFlashSprite::setFlipX(bool flipX) {
    if (m_bFlipX == flipX) return;
    m_bFlipX = flipX;
    // The same rectangle and size are applied again because a flip changes both the quad's offset
    // within the content and the texture coordinates.
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCFlashSprite::setFlipY(bool flipY) {
    if (m_bFlipY == flipY) return;
    m_bFlipY = flipY;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCFlashSprite::setDrawable(bool drawable) {
    if (m_bDrawable == drawable) return;
    m_bDrawable = drawable;
    // An unbatched sprite needs no update, since draw tests the flag itself. A batched one has its
    // quad in the atlas, which only updateTransform changes.
    if (m_pobBatchNode) setDirty(true);
}

// --- drawing -------------------------------------------------------------------------------------------------------------

void CCFlashSprite::draw() {
    // A batched sprite must not draw here, or its quad would appear once more besides the one in
    // the atlas.
    if (!m_bDrawable || m_pobBatchNode) return;
    CCGLProgram* program = getShaderProgram();
    if (!program) {
        // Sprites made before any GL context existed pick the program up at their first draw.
        program = CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderAddColor);
        setShaderProgram(program);
        if (!program) return;
    }
    // A sprite with no texture goes on under name 0; only an existing texture whose name is 0 ends
    // the draw below.
    const GLuint name = m_pobTexture ? m_pobTexture->getName() : 0;
    if (m_pobTexture && !name) return;  // the picture has nothing in this context
    // Must come before the copy, so that the submitted quad has the renewed coordinates.
    if (m_pobTexture && m_pobTexture->getPlacement() != m_texturePlacement) setTextureCoords(m_obRect);

    // Clipping alters this copy only. m_sQuad keeps the full picture, so the next draw can start
    // from it with another clip or none.
    m_sDrawQuad = m_sQuad;
    if (m_bClipEnabled) {
        const float width = m_sQuad.br.vertices.x - m_sQuad.bl.vertices.x;
        const float height = m_sQuad.tl.vertices.y - m_sQuad.bl.vertices.y;
        // Guards the divisions below; a quad with no width or height is submitted unclipped.
        if (width != 0 && height != 0) {
            const CCRect& r = m_clipRect;
            // Texture units per unit of node space. A quad 100 wide whose u runs from 0 to 0.5
            // gives du = 0.005.
            const float du = (m_sQuad.br.texCoords.u - m_sQuad.bl.texCoords.u) / width;
            const float dv = (m_sQuad.bl.texCoords.v - m_sQuad.tl.texCoords.v) / height;
            const float v0 = m_sQuad.bl.texCoords.v;
            // Where the picture starts on a shared page (0 on a texture of its own).
            const float u0 =
                m_pobTexture ? m_pobTexture->rectInName(CCRectZero).origin.x / m_pobTexture->getNameSize().width : 0.f;
            ccV3F_C4F_C4F_T2F_Quad& q = m_sDrawQuad;
            q.bl.vertices.x = q.tl.vertices.x = r.getMinX();
            q.br.vertices.x = q.tr.vertices.x = r.getMaxX();
            q.bl.vertices.y = q.br.vertices.y = r.getMinY();
            q.tl.vertices.y = q.tr.vertices.y = r.getMaxY();
            q.bl.texCoords.u = q.tl.texCoords.u = u0 + r.getMinX() * du;
            q.br.texCoords.u = q.tr.texCoords.u = u0 + r.getMaxX() * du;
            // v falls as y rises, hence the subtraction. With v 0.5 at the bottom and 0.1 at the
            // top of a quad 40 high, dv is 0.01, and a clip ending at y = 20 gets v = 0.5 − 0.2 =
            // 0.3 at its top.
            q.tl.texCoords.v = q.tr.texCoords.v = v0 - r.getMaxY() * dv;
            q.bl.texCoords.v = q.br.texCoords.v = v0 - r.getMinY() * dv;
        }
    }

    // Neighbouring pictures of one texture, program and blend function draw together.
    CCRenderer::addQuads({program, name, m_sBlendFunc, &kCCFlashQuadLayout}, &m_sDrawQuad, 1);
}

// --- batching ---------------------------------------------------------------------------------------------------------------

void CCFlashSprite::updateTransform() {
    // Only a dirty sprite rebuilds its corners, so an unchanged one costs no atlas write.
    if (m_bDirty && m_pobBatchNode) {
        if (!updateBatchPlacement(this, m_bDrawable)) {
            // With all corners on one point the quad covers no pixels, yet it keeps its slot in
            // the atlas and the other indices stay valid.
            m_sQuad.bl.vertices = m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = ccVertex3F{0, 0, 0};
        } else {
            // Each corner is transformed separately, so rotation and skew come out right. With a =
            // d = 2, b = c = 0, tx = 10 and ty = 0, the node point (5, 5) lands at (20, 10).
            const CCAffineTransform& t = m_transformToBatch;
            const float x1 = m_obOffsetPosition.x, y1 = m_obOffsetPosition.y;
            const float x2 = x1 + m_obRect.size.width, y2 = y1 + m_obRect.size.height;
            auto apply = [&t, this](float x, float y) {
                return ccVertex3F{t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty, m_fVertexZ};
            };
            m_sQuad.bl.vertices = apply(x1, y1);
            m_sQuad.br.vertices = apply(x2, y1);
            m_sQuad.tl.vertices = apply(x1, y2);
            m_sQuad.tr.vertices = apply(x2, y2);
        }
        if (m_pobTextureAtlas && m_nAtlasIndex >= 0)
            m_pobTextureAtlas->updateQuad(&m_sQuad, static_cast<unsigned int>(m_nAtlasIndex));
        // Cleared only after the quad has been rebuilt and, where it has a slot, written.
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    // Outside the dirty test, because a child can have changed while this sprite has not. Children
    // without batch information are passed over.
    if (m_bHasChildren && m_pChildren)
        for (CCObject* o : *m_pChildren)
            if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o))) info->updateTransform();
}

void CCFlashSprite::setBatchNode(CCFlashBatchNode* batchNode) {
    attachToBatch(batchNode);
    // On leaving a batch the corners are still in batch space, while draw needs them in node
    // space.
    if (!batchNode) setQuadPositionsInNodeSpace();
}

// --- copies -----------------------------------------------------------------------------------------------------------------

CCObject* CCFlashSprite::copyWithZone(CCZone*) {
    // The caller owns the copy: it is returned with the reference from new and is not
    // autoreleased.
    auto* copy = new CCFlashSprite();
    if (!copy->initWithTexture(m_pobTexture, m_obRect, m_bRectRotated)) {
        copy->release();
        return nullptr;
    }
    // The fields are copied directly, so no setter recomputes or cascades anything. The offset
    // must be in place before the corners are rebuilt from it below.
    copy->m_obUnflippedOffsetPositionFromCenter = m_obUnflippedOffsetPositionFromCenter;
    copy->m_obOffsetPosition = m_obOffsetPosition;
    // Brings over the texture coordinates, flips included, and the vertex colours already
    // computed.
    copy->m_sQuad = m_sQuad;
    copy->setQuadPositionsInNodeSpace();  // a batched original holds its corners in the batch's space
    copy->m_realOpacity = m_realOpacity;
    copy->m_baseColor = m_baseColor;
    copy->m_selfColor = m_selfColor;
    copy->m_programmableColor = m_programmableColor;
    copy->m_displayedOpacity = m_displayedOpacity;
    copy->m_displayedColor = m_displayedColor;
    copy->m_offsetColor = m_offsetColor;
    copy->m_selfOffsetColor = m_selfOffsetColor;
    copy->m_programmableOffsetColor = m_programmableOffsetColor;
    copy->m_effectiveOffsetColor = m_effectiveOffsetColor;
    copy->m_bOpacityModifyRGB = m_bOpacityModifyRGB;
    // Replaces what the texture suggested during initialisation, so a blend function set by hand
    // survives the copy.
    copy->m_sBlendFunc = m_sBlendFunc;
    copy->m_bFlipX = m_bFlipX;
    copy->m_bFlipY = m_bFlipY;
    // Initialisation used the trimmed rectangle as content size, which is too small for a trimmed
    // frame.
    copy->setContentSize(m_obContentSize);
    copy->m_clipRect = m_clipRect;
    copy->m_bClipEnabled = m_bClipEnabled;
    return copy;
}
