// The six static Flash programs of CCFlashPlayer: creation, look-up, rebuilding after a lost GL context
// and release at the end of the run.

#include "CCFlashPlayer.h"

#include "CCFlashShaders.h"
#include "CCFlashVertex.h"
#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"

CCGLProgram* CCFlashPlayer::_addcolor = nullptr;
CCGLProgram* CCFlashPlayer::_addcolor_mult = nullptr;
CCGLProgram* CCFlashPlayer::_addcolor_sepia = nullptr;
CCGLProgram* CCFlashPlayer::_addcolor_gray = nullptr;
CCGLProgram* CCFlashPlayer::_addcolor_dark = nullptr;
CCGLProgram* CCFlashPlayer::_addcolor_purple = nullptr;

namespace {

struct ProgramSource {
    const char* fragment;
    const char* name;
};

// In kind order.
const ProgramSource kSources[CCFlashPlayer::kShaderKindCount] = {
    {ccPositionTextureColorAddColor_frag, "_addcolor"},
    {ccPositionTextureColorAddColorMult_frag, "_addcolor_mult"},
    {ccPositionTextureColorAddColorSepia_frag, "_addcolor_sepia"},
    {ccPositionTextureColorAddColorGray_frag, "_addcolor_gray"},
    {ccPositionTextureColorAddColorDark_frag, "_addcolor_dark"},
    {ccPositionTextureColorAddColorPurple_frag, "_addcolor_purple"},
};

bool build(CCGLProgram* program, const ProgramSource& source) {
    if (!program->initWithVertexShaderByteArray(ccPositionTextureColorAddColor_vert, source.fragment)) {
        CCLogError("CCFlashPlayer", "program %s does not compile: %s", source.name, program->getLog().c_str());
        return false;
    }
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    program->addAttribute(kCCFlashAttributeNameOffsetColor, kCCFlashVertexAttrib_OffsetColor);
    if (!program->link()) {
        CCLogError("CCFlashPlayer", "program %s does not link: %s", source.name, program->getLog().c_str());
        return false;
    }
    program->updateUniforms();
    return true;
}

}  // namespace

CCGLProgram*& CCFlashPlayer::programSlot(int kind) {
    switch (kind) {
        case kShaderMult: return _addcolor_mult;
        case kShaderSepia: return _addcolor_sepia;
        case kShaderGray: return _addcolor_gray;
        case kShaderDark: return _addcolor_dark;
        case kShaderPurple: return _addcolor_purple;
        default: return _addcolor;
    }
}

void CCFlashPlayer::FlashShaderCreate() {
    for (int kind = 0; kind < kShaderKindCount; ++kind) createProgram(kind);
}

void CCFlashPlayer::createProgram(int kind) {
    // Programs can only be compiled in a context; without one they are made at a later call.
    if (!CCGLContext::hasCurrent()) return;
    CCGLProgram*& slot = programSlot(kind);
    if (slot) return;
    auto* program = new CCGLProgram();
    if (!build(program, kSources[kind])) {
        program->release();
        return;
    }
    slot = program;
}

void CCFlashPlayer::FlashShaderReload() {
    if (!CCGLContext::hasCurrent()) return;
    for (int kind = 0; kind < kShaderKindCount; ++kind) {
        CCGLProgram* program = programSlot(kind);
        if (!program) continue;
        // The same object is rebuilt, so every node holding it draws with the new one.
        program->reset();
        build(program, kSources[kind]);
    }
    CCGLStateCache::invalidate();
}

void CCFlashPlayer::releaseStaticObject() {
    for (int kind = 0; kind < kShaderKindCount; ++kind) CC_SAFE_RELEASE_NULL(programSlot(kind));
}

CCGLProgram* CCFlashPlayer::getShaderProgram(ShaderKind kind) {
    if (kind < 0 || kind >= kShaderKindCount) {
        CCLogInvariant(__FILE__, "getShaderProgram", 3579, nullptr);
        return nullptr;
    }
    // Each compiled at its first use: a screen that tints or greys nothing compiles only the plain one.
    if (!programSlot(kind)) createProgram(kind);
    return programSlot(kind);
}

void CCFlashPlayerShaderReload() { CCFlashPlayer::FlashShaderReload(); }
