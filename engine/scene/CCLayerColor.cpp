#include "CCLayerColor.h"

#include "CCDirector.h"
#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCShaderCache.h"

#include "CCGL.h"

CCLayerColor::CCLayerColor() : m_blendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA} {}

namespace {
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

bool CCLayerColor::init() { return initWithColor(ccc4(0, 0, 0, 0)); }

bool CCLayerColor::initWithColor(const ccColor4B& color) {
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height) {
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
    const float w = m_obContentSize.width, h = m_obContentSize.height;
    // bottom-left, bottom-right, top-left, top-right as a strip; straight alpha for the default blend.
    const GLfloat positions[] = {0, 0, w, 0, 0, h, w, h};
    const GLfloat c[4] = {m_color.r / 255.f, m_color.g / 255.f, m_color.b / 255.f, m_opacity / 255.f};
    const GLfloat colors[] = {c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3],
                              c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3]};
    program->use();
    program->setUniformsForBuiltins();
    CCGLStateCache::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CCGLStateCache::incrementDrawCalls();
}
