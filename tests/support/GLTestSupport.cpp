/*
 * Draws engine nodes into an offscreen GL context and reads the pixels back, and encodes small
 * test pictures as PNG or WebP. The constructor fits the design area into the frame once; drawNode
 * takes its viewport from that scale and origin, and pixelAt uses them to find a design pixel
 * again. The engine caches and matrix stacks are shared by the whole process, so they are reset on
 * construction and again on destruction. Without a context the drawing calls do nothing and the
 * reads return empty values.
 */
#include "GLTestSupport.h"

#include "CCAnimationCache.h"
#include "CCApplication.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCMatrixStack.h"
#include "CCNode.h"
#include "CCShaderCache.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace lvtest {

HeadlessGL::HeadlessGL(int frameWidth, int frameHeight, CCSize designSize) : m_design(designSize) {
    purgeEngineCaches();
    m_context = CCGLContext::createHeadless(frameWidth, frameHeight);
    float fw = static_cast<float>(frameWidth), fh = static_cast<float>(frameHeight);
    // The smaller ratio lets the whole design area fit, and the space left over is split evenly on
    // both sides. A 720x1280 frame with a 640x1096 design gives min(1.125, 1.168) = 1.125 and the
    // origin (0, (1280 - 1233) / 2) = (0, 23.5).
    m_scale = std::min(fw / designSize.width, fh / designSize.height);
    m_origin = CCPoint((fw - designSize.width * m_scale) / 2, (fh - designSize.height * m_scale) / 2);
    ccResetMatrixStacks();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(fw, fh);
    view->setDesignResolutionSize(designSize.width, designSize.height, kResolutionShowAll);
    view->setGLContextActive(m_context != nullptr);
}

HeadlessGL::~HeadlessGL() {
    CCEGLView::sharedOpenGLView()->setGLContextActive(false);
    // m_context is destroyed after this body, so the caches let go of their GL objects while the
    // context still exists.
    purgeEngineCaches();
    ccResetMatrixStacks();
}

void HeadlessGL::purgeEngineCaches() {
    // Autoreleased objects of the test would otherwise keep their textures (and reload entries) alive.
    CCPoolManager::sharedPoolManager()->finalize();
    // Animations hold sprite frames and sprite frames hold textures, so both go before the texture
    // cache.
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCAnimationCache::purgeSharedAnimationCache();
    CCTextureCache::purgeSharedTextureCache();
    CCShaderCache::purgeSharedShaderCache();
}

CCSize HeadlessGL::frameSize() const { return m_context ? m_context->getFrameSize() : CCSizeZero; }

void HeadlessGL::drawNode(CCNode* node) {
    if (!m_context) return;
    glViewport(static_cast<GLint>(std::lround(m_origin.x)), static_cast<GLint>(std::lround(m_origin.y)),
               static_cast<GLsizei>(std::lround(m_design.width * m_scale)),
               static_cast<GLsizei>(std::lround(m_design.height * m_scale)));
    // A scissor box left on by an earlier draw would limit the clear as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ccMatrixMode(CCMatrixMode::Projection);
    ccLoadIdentity();
    ccLoadMatrix(CCMat4::orthographic(0, m_design.width, 0, m_design.height, -1024, 1024));
    ccMatrixMode(CCMatrixMode::ModelView);
    ccLoadIdentity();
    // A null node leaves just the cleared frame.
    if (node) node->visit();
    m_context->swapBuffers();
}

void HeadlessGL::drawDirectorScene() {
    if (!m_context) return;
    CCDirector* director = CCDirector::sharedDirector();
    // A view the test has already given the director is kept.
    if (!director->getOpenGLView()) director->setOpenGLView(CCEGLView::sharedOpenGLView());
    glClearColor(m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    director->drawScene();
}

ccColor4B HeadlessGL::pixelAt(float x, float y) const {
    // The half aims at the centre of the design pixel. With scale 1.125 and origin (0, 23.5),
    // pixel (10, 20) gives 11.81 and 46.56, so frame pixel (11, 46).
    float fx = m_origin.x + (x + 0.5f) * m_scale;
    float fy = m_origin.y + (y + 0.5f) * m_scale;
    return framePixel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
}

ccColor4B HeadlessGL::framePixel(int x, int y) const {
    if (!m_context) return {};
    return m_context->readPixel(x, y);
}

std::vector<uint8_t> HeadlessGL::frameRGBA() const {
    if (!m_context) return {};
    CCSize s = m_context->getFrameSize();
    return m_context->readPixels(0, 0, static_cast<int>(s.width), static_cast<int>(s.height));
}

bool HeadlessGL::savePNG(const std::string& path) const {
    if (!m_context) return false;
    CCSize s = m_context->getFrameSize();
    int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
    auto rows = frameRGBA();
    std::vector<uint8_t> flipped(rows.size());
    // The frame comes bottom row first and a PNG starts at the top: of 1280 rows, row 0 goes to
    // row 1279.
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4,
                    flipped.data() + static_cast<size_t>(h - 1 - y) * w * 4);
    auto png = CCImage::encodePNG(flipped.data(), w, h);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

bool HeadlessGL::loseContext() {
    // The rebuild makes its GL objects in the new context, so it runs only once that has been
    // created.
    if (!m_context || !m_context->loseAndRecreate()) return false;
    CCApplication::rebuildGLObjects(CCApplication::sharedApplication());
    return true;
}

namespace {
std::vector<uint8_t> pixelsOf(int width, int height, const std::function<ccColor4B(int, int)>& pixel) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ccColor4B c = pixel(x, y);
            // Rows are packed without gaps: pixel (1, 2) of a picture 4 wide starts at byte (2 * 4
            // + 1) * 4 = 36.
            auto* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return rgba;
}
}  // namespace

std::vector<uint8_t> makePNG(int width, int height, const std::function<ccColor4B(int x, int y)>& pixel) {
    auto rgba = pixelsOf(width, height, pixel);
    return CCImage::encodePNG(rgba.data(), width, height);
}

std::vector<uint8_t> makeWebP(int width, int height, const std::function<ccColor4B(int x, int y)>& pixel) {
    auto rgba = pixelsOf(width, height, pixel);
    uint8_t* out = nullptr;
    size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &out);
    // libwebp returns size 0 on failure, which gives an empty vector. The bytes are copied before
    // its buffer is freed.
    std::vector<uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

std::vector<uint8_t> makeSolidPNG(int width, int height, ccColor4B color) {
    return makePNG(width, height, [color](int, int) { return color; });
}

}  // namespace lvtest
