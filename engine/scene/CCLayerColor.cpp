/*
 * Draws the layer's content rectangle as a single quad handed to the batching renderer. Each form
 * of create ends in the three-argument initWithColor, and draw rebuilds the quad from the current
 * fields, so a changed colour, opacity or size shows at the next draw with nothing to invalidate.
 */
#include "CCLayerColor.h"

#include "CCDirector.h"
#include "CCGLContext.h"
#include "CCGLTypes.h"
#include "CCRenderer.h"
#include "CCShaderCache.h"
#include "CCSpriteQuad.h"

CCLayerColor::CCLayerColor() : m_blendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA} {}

namespace {
// Takes over the reference from new: handed to the autorelease pool on success, released on
// failure.
CCLayerColor* finish(CCLayerColor* layer, bool ok) {
    if (ok) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}
}  // namespace

CCLayerColor* CCLayerColor::create() {
    CCLayerColor* layer = new CCLayerColor();
    return finish(layer, layer->init());
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color) {
    CCLayerColor* layer = new CCLayerColor();
    return finish(layer, layer->initWithColor(color));
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height) {
    CCLayerColor* layer = new CCLayerColor();
    return finish(layer, layer->initWithColor(color, width, height));
}

// Opacity is 0 as well, so with the default blend nothing shows until it is raised.
bool CCLayerColor::init() { return initWithColor(ccc4(0, 0, 0, 0)); }

bool CCLayerColor::initWithColor(const ccColor4B& color) {
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height) {
    // This must come before setContentSize, as CCLayer::init sets the window's size and would
    // overwrite the one given.
    if (!CCLayer::init()) return false;
    m_color = ccc3(color.r, color.g, color.b);
    m_opacity = color.a;
    setContentSize(CCSize(width, height));
    return true;
}

void CCLayerColor::changeWidth(float width) { setContentSize(CCSize(width, m_obContentSize.height)); }

void CCLayerColor::changeHeight(float height) { setContentSize(CCSize(m_obContentSize.width, height)); }

void CCLayerColor::changeWidthAndHeight(float width, float height) { setContentSize(CCSize(width, height)); }

void CCLayerColor::draw() {
    if (!CCGLContext::hasCurrent()) return;
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
    if (!program) return;
    // Straight alpha for the default blend.
    ccV3F_C4B_T2F_Quad quad;
    ccSetQuadVertices(quad, CCPointZero, m_obContentSize);
    // The colour is not multiplied by the opacity: red 200 at opacity 128 is sent as (200, 0, 0,
    // 128), and GL_SRC_ALPHA halves it while blending. A blend function with GL_ONE as source
    // would add the full 200.
    quad.bl.colors = quad.br.colors = quad.tl.colors =
        quad.tr.colors = {m_color.r, m_color.g, m_color.b, m_opacity};
    CCRenderer::addQuads({program, 0, m_blendFunc, &kCCQuadLayoutPosColor}, &quad, 1);
}
