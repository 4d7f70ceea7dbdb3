/*
 * Lets nodes be drawn into a texture through a frame buffer object, then shows or reads back the
 * result. begin() saves the viewport, frame buffer and matrices, and end() restores them, so the
 * two must come in pairs; m_bBegun records whether a pass is open. GL handles are valid for one
 * context generation, kept in m_generation, and are made again when that changes. The sprite
 * shares the texture, so whatever a pass draws appears at the next visit() with no copying.
 */
#include "CCRenderTexture.h"

#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCRenderer.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"

#include <algorithm>

CCRenderTexture* CCRenderTexture::create(int width, int height) {
    auto* rt = new CCRenderTexture();
    if (!rt->initWithWidthAndHeight(width, height)) {
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool CCRenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!CCNode::init()) return false;
    if (width <= 0 || height <= 0) {
        CCLogError("render texture", "a target of %d x %d pixels cannot be made", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pTexture = new CCTexture2D();
    CCSize size(static_cast<float>(width), static_cast<float>(height));
    // Premultiplied: what is drawn into it is blended the premultiplied way.
    if (!m_pTexture->initWithData(nullptr, width, height, size, true)) return false;
    CCTextureReloadList::addBlank(m_pTexture);
    // Without a context this step is passed over and the node is still usable: m_fbo stays 0 and
    // begin() makes the frame buffer later.
    if (CCGLContext::hasCurrent() && !makeFramebuffer()) return false;
    m_pSprite = CCSprite::createWithTexture(m_pTexture);
    if (!m_pSprite) return false;
    m_pSprite->retain();
    // GL stores the bottom row first while sprites read a texture top row first, hence the flip.
    m_pSprite->setFlipY(true);
    m_pSprite->setParent(this);  // drawn by visit(), never a child
    setContentSize(size);
    // The callback holds a bare pointer to this node, so the destructor has to remove it. If the
    // texture has no GL name yet when it runs, makeFramebuffer() returns false and begin() tries
    // again.
    CCGLContext::addRecreateListener(this, [this] {
        m_fbo = m_depthStencil = 0;  // died with the old context
        makeFramebuffer();
    });
    return true;
}

CCRenderTexture::~CCRenderTexture() {
    CCGLContext::removeRecreateListener(this);
    // An open pass is closed before its frame buffer is deleted, so that the earlier frame buffer
    // is bound again and the matrix stacks are balanced.
    if (m_bBegun) end();
    deleteFramebuffer();
    // Others may have retained the sprite and can outlive this node; they must not be left with a
    // dangling parent.
    if (m_pSprite) m_pSprite->setParent(nullptr);
    CC_SAFE_RELEASE(m_pSprite);
    CC_SAFE_RELEASE(m_pTexture);
}

bool CCRenderTexture::makeFramebuffer() {
    GLuint tex = m_pTexture->getName();
    if (!tex) return false;
    // Stamped before any handle is made, because deleteFramebuffer() compares it, also on the
    // failure path below.
    m_generation = CCGLContext::generation();
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    GLint oldRenderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRenderbuffer);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    m_depthStencil = ccGLAttachDepthStencil(m_width, m_height);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // A fresh target is transparent, not whatever the driver left in the memory.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Both bindings go back before the status is acted on, so success and failure leave the
    // caller's state alike.
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRenderbuffer));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        CCLogError("render texture", "frame buffer of %d x %d incomplete (status 0x%x)", m_width, m_height, status);
        deleteFramebuffer();
        return false;
    }
    return true;
}

void CCRenderTexture::deleteFramebuffer() {
    // Handles from an earlier context are just forgotten: in the present one the same numbers
    // could belong to other objects.
    if (CCGLContext::hasCurrent() && m_generation == CCGLContext::generation()) {
        if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
        if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    }
    m_fbo = m_depthStencil = 0;
}

CCTexture2D* CCRenderTexture::getTexture() const { return m_pTexture; }

void CCRenderTexture::begin() {
    if (m_bBegun) {
        CCLogError("render texture", "begin while already begun (%d x %d)", m_width, m_height);
        return;
    }
    if (!CCGLContext::hasCurrent()) return;
    // Covers a frame buffer not made yet and one left from an earlier context. Old handles are
    // zeroed, not deleted.
    if (!m_fbo || m_generation != CCGLContext::generation()) {
        m_fbo = m_depthStencil = 0;
        if (!makeFramebuffer()) return;
    }
    // Set once nothing can fail any more. After an early return it stays false, and end() then
    // does nothing.
    m_bBegun = true;
    // What waits in the batch belongs to the frame buffer of before.
    CCRenderer::viewWillChange();
    ccMatrixMode(CCMatrixMode::Projection);
    ccPushMatrix();
    // One unit is one pixel here: in a 200 x 100 target, point (200, 100) is the upper-right
    // corner.
    ccLoadMatrix(CCMat4::orthographic(0, static_cast<float>(m_width), 0, static_cast<float>(m_height), -1024, 1024));
    ccMatrixMode(CCMatrixMode::ModelView);
    // The push copies the current model-view matrix, so drawing starts from it and end() can drop
    // whatever was changed.
    ccPushMatrix();
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_width, m_height);
}

// Depth 1 is the far end of the range, so anything drawn next passes a usual less-than test.
void CCRenderTexture::beginWithClear(float r, float g, float b, float a) { beginWithClear(r, g, b, a, 1, 0); }

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    begin();
    // begin() reports nothing, so the flag tells whether the target is bound; without this check
    // the clear would wipe whatever frame buffer is.
    if (!m_bBegun) return;
    GLfloat oldColor[4];
    GLfloat oldDepth = 1;
    GLint oldStencil = 0;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &oldStencil);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);  // the whole target, whatever clip the frame has
    glClearColor(r, g, b, a);
    glClearDepthf(depth);
    glClearStencil(stencil);
    // glClear obeys the stencil mask, so all eight bits have to be writable.
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    glClearDepthf(oldDepth);
    glClearStencil(oldStencil);
}

void CCRenderTexture::end() {
    if (!m_bBegun) return;
    m_bBegun = false;
    // Quads still waiting were meant for this target and must go out while its frame buffer and
    // matrices are in place.
    CCRenderer::viewWillChange();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFBO));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    ccMatrixMode(CCMatrixMode::Projection);
    ccPopMatrix();
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPopMatrix();
}

void CCRenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

CCImage* CCRenderTexture::newCCImage() {
    if (!CCGLContext::hasCurrent() || !m_fbo) return nullptr;
    // Pixels are read from the frame buffer, so quads still in the batch would be absent from the
    // picture.
    CCRenderer::flush();
    std::vector<uint8_t> rows(static_cast<size_t>(m_width) * m_height * 4);
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    // GL gives the bottom row first; images hold the top row first.
    std::vector<uint8_t> flipped(rows.size());
    // Bytes in a row of RGBA pixels. With a height of 3, row 0 is copied to row 2, row 1 stays and
    // row 2 goes to row 0.
    const size_t stride = static_cast<size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(y) * stride, stride,
                    flipped.data() + static_cast<size_t>(m_height - 1 - y) * stride);
    auto* image = CCImage::create();
    if (!image->initWithRawData(flipped.data(), m_width, m_height, true)) return nullptr;
    return image;
}

bool CCRenderTexture::saveToFile(const char* path) {
    CCImage* image = newCCImage();
    // False when there is no image, no path or the write fails.
    return image && path && image->saveToFile(path);
}

void CCRenderTexture::visit() {
    if (!m_bVisible) return;
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    transform();
    // The sprite is anchored at its centre; the node's own origin is the target's lower-left corner.
    m_pSprite->setPosition(CCPoint(m_width / 2.f, m_height / 2.f));
    m_pSprite->visit();
    ccPopMatrix();
}
