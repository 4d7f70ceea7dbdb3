/*
 * Turns rectangles and touch positions between design points and frame pixels with one scale and
 * one offset, which updateScale recomputes whenever either size changes. Setters store the new
 * value first and then call an apply method, which reaches GL only while a context is marked
 * active. The kept fields are therefore the truth, and GL is a copy that can be brought up to date
 * later. Scissor and viewport are stored in pixels, so each point rectangle is converted once,
 * with the scale of that moment.
 */
#include "CCEGLView.h"

#include "CCGL.h"
#include "CCLog.h"
#include "CCRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
CCEGLView* g_sharedView = nullptr;

// Halves round away from zero, so 50.5 becomes 51. Origin and size are rounded separately.
GLint roundPixel(float v) { return static_cast<GLint>(std::lround(v)); }
}  // namespace

CCEGLView* CCEGLView::sharedOpenGLView() {
    if (!g_sharedView) g_sharedView = new CCEGLView();
    return g_sharedView;
}

// The global is cleared before the release, so a sharedOpenGLView call made during it builds a new
// view. Only the reference held here is dropped.
void CCEGLView::purgeSharedOpenGLView() {
    CCEGLView* v = g_sharedView;
    g_sharedView = nullptr;
    CC_SAFE_RELEASE(v);
}

void CCEGLView::setFrameSize(float width, float height) {
    if (width < 0 || height < 0) {
        CCLogError("CCEGLView", "setFrameSize: negative size %g x %g ignored", static_cast<double>(width),
                   static_cast<double>(height));
        return;
    }
    m_obFrameSize = CCSize(width, height);
    // Until a design size is set, the design follows every frame size and the scale stays 1.
    if (!m_bDesignResolutionSet) m_obDesignResolutionSize = m_obFrameSize;
    updateScale();
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Zero is refused here, though setFrameSize accepts it: a design size is a divisor in
    // updateScale.
    if (width <= 0 || height <= 0) {
        CCLogError("CCEGLView", "setDesignResolutionSize: size %g x %g ignored", static_cast<double>(width),
                   static_cast<double>(height));
        return;
    }
    if (policy != kResolutionShowAll) {
        CCLogError("CCEGLView", "setDesignResolutionSize: policy %d unknown; showing all", static_cast<int>(policy));
    }
    m_obDesignResolutionSize = CCSize(width, height);
    m_bDesignResolutionSet = true;
    updateScale();
}

void CCEGLView::updateScale() {
    const CCSize& frame = m_obFrameSize;
    const CCSize& design = m_obDesignResolutionSize;
    if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) {
        // Nothing to map yet; keep conversions finite.
        m_fScaleX = m_fScaleY = 1;
        m_obViewPortRect = CCRect(0, 0, frame.width, frame.height);
    } else {
        // For a 1000 x 600 frame and a 480 x 320 design the ratios are 2.083 and 1.875. The
        // smaller gives a 900 x 600 area at (50, 0), with 50 pixel bars left and right.
        const float scale = std::min(frame.width / design.width, frame.height / design.height);
        m_fScaleX = m_fScaleY = scale;
        const float w = design.width * scale;
        const float h = design.height * scale;
        m_obViewPortRect = CCRect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
    }
    // A viewport set earlier through setViewPortInPoints is dropped here.
    m_obGLViewport = m_obViewPortRect;
    applyViewport();
}

// With that 1000 x 600 frame, pixel (500, 300) gives 450 / 1.875 = 240 across and 160 down, so the
// point is (240, 320 - 160) = (240, 160).
CCPoint CCEGLView::convertFramePixelToPoint(float x, float y) const {
    // The letter-box offset is the same at the top as at the bottom, so it comes off y-down pixels too.
    const float designX = (x - m_obViewPortRect.origin.x) / m_fScaleX;
    const float designYDown = (y - m_obViewPortRect.origin.y) / m_fScaleY;
    return CCPoint(designX, m_obDesignResolutionSize.height - designYDown);
}

// Only the origin takes the letter-box offset; sizes are just scaled. At scale 1.875 and offset
// 50, (0, 0, 240, 160) becomes (50, 0, 450, 300).
CCRect CCEGLView::pointsToPixels(float x, float y, float w, float h) const {
    return CCRect(x * m_fScaleX + m_obViewPortRect.origin.x, y * m_fScaleY + m_obViewPortRect.origin.y,
                  w * m_fScaleX, h * m_fScaleY);
}

void CCEGLView::setViewPortInPoints(float x, float y, float w, float h) {
    m_obGLViewport = pointsToPixels(x, y, w, h);
    applyViewport();
}

// Replaces the rectangle outright, with no intersection, and leaves the on/off state and the stack
// alone.
void CCEGLView::setScissorInPoints(float x, float y, float w, float h) {
    m_obScissorPixels = pointsToPixels(x, y, w, h);
    applyScissor();
}

void CCEGLView::setScissorEnabled(bool enabled) {
    m_bScissorEnabled = enabled;
    applyScissorEnabled();
}

void CCEGLView::pushScissor(const CCRect& rect) {
    // Kept in frame pixels, so that popping gives back exactly what was in force, with no round trip
    // through points.
    m_scissorStack.push_back({m_obScissorPixels, m_bScissorEnabled});
    CCRect clip = pointsToPixels(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    // With the test off, the stored rectangle clips nothing, so it must not narrow the new one.
    if (m_bScissorEnabled) clip = clip.intersection(m_obScissorPixels);
    m_obScissorPixels = clip;
    applyScissor();
    // Enabled after the rectangle is applied, so the test never comes on with the old one.
    if (!m_bScissorEnabled) setScissorEnabled(true);
}

void CCEGLView::popScissor() {
    if (m_scissorStack.empty()) {
        CCLogError("CCEGLView", "popScissor: nothing pushed; scissor left as it is");
        return;
    }
    const SavedScissor saved = m_scissorStack.back();
    m_scissorStack.pop_back();
    m_obScissorPixels = saved.pixels;
    applyScissor();
    // The push left the test on, so only a saved "off" needs a call.
    if (!saved.enabled) setScissorEnabled(false);
}

CCRect CCEGLView::getScissorRect() const {
    const CCRect& p = m_obScissorPixels;
    return CCRect((p.origin.x - m_obViewPortRect.origin.x) / m_fScaleX,
                  (p.origin.y - m_obViewPortRect.origin.y) / m_fScaleY, p.size.width / m_fScaleX,
                  p.size.height / m_fScaleY);
}

// The flag is set before the apply calls because they return at once while it is false. Clearing
// it makes no GL call.
void CCEGLView::setGLContextActive(bool active) {
    m_bGLContextActive = active;
    if (!active) return;
    applyViewport();
    applyScissor();
    applyScissorEnabled();
}

void CCEGLView::applyViewport() const {
    if (!m_bGLContextActive) return;
    CCRenderer::viewWillChange();
    const CCRect& r = m_obGLViewport;
    glCheck(glViewport(roundPixel(r.origin.x), roundPixel(r.origin.y), roundPixel(r.size.width),
                       roundPixel(r.size.height)));
}

void CCEGLView::applyScissor() const {
    if (!m_bGLContextActive) return;
    CCRenderer::viewWillChange();
    const CCRect& r = m_obScissorPixels;
    glCheck(glScissor(roundPixel(r.origin.x), roundPixel(r.origin.y), roundPixel(r.size.width),
                      roundPixel(r.size.height)));
}

void CCEGLView::applyScissorEnabled() const {
    if (!m_bGLContextActive) return;
    CCRenderer::viewWillChange();
    if (m_bScissorEnabled) {
        glCheck(glEnable(GL_SCISSOR_TEST));
    } else {
        glCheck(glDisable(GL_SCISSOR_TEST));
    }
}
