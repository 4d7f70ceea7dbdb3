/*
 * Maps keys to programs and holds one reference to each, given back when the program is replaced
 * or the cache is destroyed. Standard programs are compiled by loadDefaultShader(), either at the
 * first request or again in reloadDefaultShaders(), which refills the same object so that pointers
 * held elsewhere stay valid.
 */
#include "CCShaderCache.h"

#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCShaders.h"

namespace {
CCShaderCache* g_cache = nullptr;
}

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!g_cache) g_cache = new CCShaderCache();
    return g_cache;
}

void CCShaderCache::purgeSharedShaderCache() { CC_SAFE_RELEASE_NULL(g_cache); }

CCShaderCache::~CCShaderCache() {
    for (auto& [key, p] : m_programs) p->release();
}

namespace {
const char* const kStandardKeys[] = {kCCShader_PositionTextureColor, kCCShader_PositionTextureColorAlphaTest,
                                     kCCShader_PositionColor};

// Compares text, not addresses. programForKey() uses the answer to choose between building a
// program and reporting an unknown key.
bool isStandardKey(std::string_view key) {
    for (const char* standard : kStandardKeys)
        if (key == standard) return true;
    return false;
}
}  // namespace

void CCShaderCache::loadDefaultShader(CCGLProgram* p, const std::string& key) {
    const char* vs = ccPositionTextureColor_vert;
    const char* fs = ccPositionTextureColor_frag;
    bool colorOnly = false;
    if (key == kCCShader_PositionTextureColorAlphaTest) {
        fs = ccPositionTextureColorAlphaTest_frag;
    } else if (key == kCCShader_PositionColor) {
        vs = ccPositionColor_vert;
        fs = ccPositionColor_frag;
        colorOnly = true;
    }
    // The order matters: attribute locations take effect at link time, so they are bound before
    // link(), and uniform locations exist only after it. A failed step leaves the program
    // unlinked.
    if (!p->initWithVertexShaderByteArray(vs, fs)) return;
    p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    if (!colorOnly) p->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!p->link()) return;
    p->updateUniforms();
}

CCGLProgram* CCShaderCache::programForKey(std::string_view key) {
    auto it = m_programs.find(key);
    if (it != m_programs.end()) return it->second;
    if (!isStandardKey(key)) {
        // A string_view need not end in a zero byte, so the length is passed along.
        CCLogError("gl", "no program under the key '%.*s'", static_cast<int>(key.size()), key.data());
        return nullptr;
    }
    // A standard program is built at its first request: a screen that draws no plain colour or
    // alpha-tested sprite compiles neither. Kept when it could not be built (before any context), so the
    // one object every node holds is rebuilt in place when a context comes.
    auto* p = new CCGLProgram();
    loadDefaultShader(p, std::string(key));
    if (!p->isLinked() && CCGLContext::hasCurrent())
        CCLogError("gl", "the standard program '%.*s' could not be built", static_cast<int>(key.size()),
                   key.data());
    // The map takes over the reference from new, so there is no retain() here, unlike in
    // addProgram().
    m_programs.emplace(std::string(key), p);
    return p;
}

void CCShaderCache::addProgram(CCGLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released, so adding the same program again under its key
    // cannot destroy it.
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        m_programs[key] = program;
    }
}

void CCShaderCache::reloadDefaultShaders() {
    for (const char* key : kStandardKeys) {
        auto it = m_programs.find(std::string_view(key));
        // A program nobody has requested yet is left to be built at its first request.
        if (it == m_programs.end()) continue;
        it->second->reset();
        loadDefaultShader(it->second, key);
    }
}
