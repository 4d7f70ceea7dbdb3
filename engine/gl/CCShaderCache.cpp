#include "CCShaderCache.h"

#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCShaders.h"

namespace {
CCShaderCache* g_cache = nullptr;
}

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!g_cache) {
        g_cache = new CCShaderCache();
        if (!g_cache->init()) CCLogError("gl", "some standard programs could not be built");
    }
    return g_cache;
}

void CCShaderCache::purgeSharedShaderCache() { CC_SAFE_RELEASE_NULL(g_cache); }

CCShaderCache::~CCShaderCache() {
    for (auto& [key, p] : m_programs) p->release();
}

bool CCShaderCache::init() {
    bool ok = true;
    for (const char* key : {kCCShader_PositionTextureColor, kCCShader_PositionTextureColorAlphaTest,
                            kCCShader_PositionColor}) {
        auto* p = new CCGLProgram();
        loadDefaultShader(p, key);
        ok = ok && (p->isLinked());
        m_programs[key] = p;
    }
    return ok;
}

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
    if (!p->initWithVertexShaderByteArray(vs, fs)) return;
    p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    if (!colorOnly) p->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!p->link()) return;
    p->updateUniforms();
}

CCGLProgram* CCShaderCache::programForKey(std::string_view key) {
    auto it = m_programs.find(key);
    if (it == m_programs.end()) {
        CCLogError("gl", "no program under the key '%.*s'", static_cast<int>(key.size()), key.data());
        return nullptr;
    }
    return it->second;
}

void CCShaderCache::addProgram(CCGLProgram* program, const std::string& key) {
    if (!program) return;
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
    for (const char* key : {kCCShader_PositionTextureColor, kCCShader_PositionTextureColorAlphaTest,
                            kCCShader_PositionColor}) {
        auto* p = m_programs[key];
        p->reset();
        loadDefaultShader(p, key);
    }
}
