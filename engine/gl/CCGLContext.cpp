/*
 * Tracks the current GL context and its generation, and drives the rebuild of engine objects. A
 * backend reports a ready context through becameCurrent, which starts a generation and reloads
 * everything. loseAndRecreate starts the generation but leaves the reload to its caller. The
 * current pointer, the counter and the listeners are shared by all contexts.
 */
#include "CCGLContext.h"

#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCGLProgram.h"
#include "CCRenderer.h"
#include "CCTextureReloadList.h"

#include <algorithm>
#include <atomic>

namespace {
CCGLContext* g_current = nullptr;
// Objects compare this with the value saved at their creation to tell whether their GL names are
// still theirs.
unsigned int g_generation = 0;
// Read by picture decoding, which may run on a worker thread.
std::atomic<int> g_maxTextureSize{0};

struct Listener {
    const void* key;
    std::function<void()> fn;
};
std::vector<Listener>& listeners() {
    static std::vector<Listener> l;
    return l;
}
}  // namespace

CCGLContext::~CCGLContext() {
    // A newer context may have taken over already, so only its own entry is cleared.
    if (g_current == this) g_current = nullptr;
}

CCGLContext* CCGLContext::current() { return g_current; }
unsigned int CCGLContext::generation() { return g_generation; }
int CCGLContext::maxTextureSize() { return g_maxTextureSize.load(std::memory_order_relaxed); }

void CCGLContext::addRecreateListener(const void* key, std::function<void()> listener) {
    // A key has at most one listener; adding it again replaces the old one and moves it to the end
    // of the call order.
    removeRecreateListener(key);
    listeners().push_back({key, std::move(listener)});
}

void CCGLContext::removeRecreateListener(const void* key) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [key](const Listener& x) { return x.key == key; }), l.end());
}

void CCGLContext::notifyRecreateListeners() {
    // A copy: a listener may remove itself.
    auto copy = listeners();
    // A listener added during the round is first called in the next one.
    for (auto& l : copy) l.fn();
}

void CCGLContext::startGeneration() {
    g_current = this;
    ++g_generation;
    // Rows are packed without padding: a row of 3 one-byte pixels takes 3 bytes, where GL's
    // default alignment of 4 would expect 4.
    glCheck(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glCheck(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    g_maxTextureSize.store(side, std::memory_order_relaxed);
}

void CCGLContext::becameCurrent() {
    // Must come first: rebuilding needs a current context and the new generation number.
    startGeneration();
    reloadEngineObjects();
}

void CCGLContext::willDestroy() {
    if (g_current == this) g_current = nullptr;
}

bool CCGLContext::loseAndRecreate() {
    willDestroy();
    if (!recreateNative()) {
        CCLogError("gl", "the GL context could not be re-created");
        return false;
    }
    startGeneration();
    return true;
}

void CCGLContext::reloadEngineObjects() {
    // First, because a new name may equal a remembered old one, and the cache would then skip a
    // bind that is needed.
    CCGLStateCache::invalidate();
    CCGLProgram::rebuildAllForNewContext();
    CCTextureReloadList::reloadAll();
    notifyRecreateListeners();
}

std::vector<uint8_t> CCGLContext::readPixels(int x, int y, int width, int height) const {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    CCRenderer::viewWillChange();
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    GLint previous = 0;
    // The binding is put back afterwards, so reading in the middle of a render target does not
    // redirect its drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glCheck(glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer()));
    glCheck(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    glCheck(glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data()));
    glCheck(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)));
    return out;
}

ccColor4B CCGLContext::readPixel(int x, int y) const {
    auto p = readPixels(x, y, 1, 1);
    if (p.size() < 4) return {};
    return {p[0], p[1], p[2], p[3]};
}
