#include "CCClippingNode.h"

#include "CCArray.h"
#include "CCGL.h"
#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCRenderer.h"
#include "CCShaderCache.h"

#include <utility>
#include <vector>

namespace {
int g_layer = -1;  // index of the stencil bit in use; -1 outside every clipping node

GLint stencilBits() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

// Gives every node of the subtree that draws textures the alpha-test program; holds on to the old one,
// which the swap would otherwise let go before it is put back.
// Nodes drawing plain colour (no texture to test) keep theirs and mark the stencil wherever they draw.
void setAlphaTestProgram(CCNode* node, CCGLProgram* program, CCGLProgram* colourOnly,
                         std::vector<std::pair<CCNode*, CCRefPtr<CCGLProgram>>>& saved) {
    if (!node) return;
    CCGLProgram* old = node->getShaderProgram();
    if (old && old != colourOnly) {
        saved.emplace_back(node, old);
        node->setShaderProgram(program);
    }
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children) setAlphaTestProgram(static_cast<CCNode*>(o), program, colourOnly, saved);
}

struct StencilState {
    GLboolean enabled;
    GLint writeMask, func, ref, valueMask, fail, passDepthFail, passDepthPass;
    void save() {
        enabled = glIsEnabled(GL_STENCIL_TEST);
        glGetIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
        glGetIntegerv(GL_STENCIL_FUNC, &func);
        glGetIntegerv(GL_STENCIL_REF, &ref);
        glGetIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
        glGetIntegerv(GL_STENCIL_FAIL, &fail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &passDepthFail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &passDepthPass);
    }
    void restore() const {
        glStencilFunc(static_cast<GLenum>(func), ref, static_cast<GLuint>(valueMask));
        glStencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(passDepthFail), static_cast<GLenum>(passDepthPass));
        glStencilMask(static_cast<GLuint>(writeMask));
        if (enabled) glEnable(GL_STENCIL_TEST);
        else glDisable(GL_STENCIL_TEST);
    }
};
}  // namespace

CCClippingNode* CCClippingNode::create() { return create(nullptr); }

CCClippingNode* CCClippingNode::create(CCNode* stencil) {
    auto* n = new CCClippingNode();
    if (!n->init(stencil)) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool CCClippingNode::init() { return init(nullptr); }

bool CCClippingNode::init(CCNode* stencil) {
    if (!CCNode::init()) return false;
    setStencil(stencil);
    m_fAlphaThreshold = 1;
    m_bInverted = false;
    return true;
}

CCClippingNode::~CCClippingNode() { CC_SAFE_RELEASE(m_pStencil); }

int CCClippingNode::currentLayer() { return g_layer + 1; }

void CCClippingNode::setStencil(CCNode* stencil) {
    if (stencil == m_pStencil) return;
    if (m_pStencil && m_bRunning) m_pStencil->onExit();
    CC_SAFE_RETAIN(stencil);
    CC_SAFE_RELEASE(m_pStencil);
    m_pStencil = stencil;
    if (m_pStencil && m_bRunning) m_pStencil->onEnter();
}

void CCClippingNode::onEnter() {
    CCNode::onEnter();
    if (m_pStencil) m_pStencil->onEnter();
}

void CCClippingNode::onEnterTransitionDidFinish() {
    CCNode::onEnterTransitionDidFinish();
    if (m_pStencil) m_pStencil->onEnterTransitionDidFinish();
}

void CCClippingNode::onExitTransitionDidStart() {
    if (m_pStencil) m_pStencil->onExitTransitionDidStart();
    CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit() {
    if (m_pStencil) m_pStencil->onExit();
    CCNode::onExit();
}

void CCClippingNode::visit() {
    if (!m_bVisible) return;
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    transform();

    bool clip = m_pStencil && m_pStencil->isVisible() && CCGLContext::hasCurrent();
    static bool warnedDepth = false;
    GLint bits = clip ? stencilBits() : 0;
    if (clip && g_layer + 1 >= bits) {
        if (!warnedDepth) {
            CCLogError("clipping", "clipping nodes nested %d deep exceed the %d stencil bits; drawn unclipped",
                       g_layer + 2, bits);
            warnedDepth = true;
        }
        clip = false;
    }
    if (!clip) {
        // Without a stencil an inverted clip hides nothing and a normal one hides everything drawn
        // outside a stencil that is not there: draw the children as they are, as callers expect.
        visitChildrenAroundDraw();
        ccPopMatrix();
        return;
    }

    // Everything before this node draws under the stencil state of before, its stencil and content
    // under the states set below: each change waits for the quads handed over until then.
    CCRenderer::flush();
    ++g_layer;
    const GLuint bit = 1u << g_layer;
    const GLuint upToHere = bit | (bit - 1);
    StencilState saved;
    saved.save();

    // 1. Reset this level's bit: everything is outside until the stencil marks it (inside, when inverted).
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    GLint clearValue = 0;
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &clearValue);
    glClearStencil(m_bInverted ? static_cast<GLint>(0xFF) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(clearValue);

    // 2. Draw the stencil into the bit only: every fragment fails the test and writes the bit.
    GLboolean colorMask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(m_bInverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    if (m_fAlphaThreshold < 1) {
        CCShaderCache* cache = CCShaderCache::sharedShaderCache();
        CCGLProgram* alphaTest = cache->programForKey(kCCShader_PositionTextureColorAlphaTest);
        if (alphaTest) {
            alphaTest->use();
            alphaTest->setUniformLocationWith1f(alphaTest->getUniformLocationForName(kCCUniformAlphaTestValue),
                                                m_fAlphaThreshold);
            setAlphaTestProgram(m_pStencil, alphaTest, cache->programForKey(kCCShader_PositionColor),
                                m_savedPrograms);
        }
    }
    m_pStencil->visit();
    CCRenderer::flush();
    for (auto& [node, program] : m_savedPrograms) node->setShaderProgram(program);
    m_savedPrograms.clear();
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);

    // 3. Draw the content where this bit and every enclosing level's bit are set.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(upToHere), upToHere);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    visitChildrenAroundDraw();
    CCRenderer::flush();

    saved.restore();
    --g_layer;
    ccPopMatrix();
}
