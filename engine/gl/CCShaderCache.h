#pragma once
// The engine's standard programs by key, and programs the game adds under keys of its own.
// Programs stay the same objects for the whole run; a new context rebuilds them in place.

#include "CCObject.h"

#include <map>
#include <string>
#include <string_view>

class CCGLProgram;

inline constexpr const char* kCCShader_PositionTextureColor = "ShaderPositionTextureColor";
inline constexpr const char* kCCShader_PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
inline constexpr const char* kCCShader_PositionColor = "ShaderPositionColor";
// Name of the alpha-test program's threshold uniform (float; texels with alpha at or below it are dropped).
inline constexpr const char* kCCUniformAlphaTestValue = "CC_AlphaValue";

class CCShaderCache : public CCObject {
public:
    static CCShaderCache* sharedShaderCache();
    // Releases the cache and its programs (nodes that hold a program keep it alive).
    static void purgeSharedShaderCache();

    // Null (logged) for an unknown key; a standard program is built at its first request. Drawing code asks
    // every frame, so the look-up of a built program makes no string.
    CCGLProgram* programForKey(std::string_view key);
    // Retains the program; an existing key is replaced.
    void addProgram(CCGLProgram* program, const std::string& key);
    // Rebuilds the standard programs built so far from their sources in place (reset, compile, bind, link,
    // uniforms).
    void reloadDefaultShaders();

protected:
    ~CCShaderCache() override;

private:
    CCShaderCache() = default;
    void loadDefaultShader(CCGLProgram* program, const std::string& key);
    std::map<std::string, CCGLProgram*, std::less<>> m_programs;
};
