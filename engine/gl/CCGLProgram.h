#pragma once
// A GL shader program built from vertex and fragment sources.
//
// Build order: initWithVertexShaderByteArray (compiles), addAttribute (binds names to locations), link,
// updateUniforms (finds the standard uniforms and points the sampler at unit 0). Drawing: use, then
// setUniformsForBuiltins (the model-view-projection from the matrix stacks), then the program's own
// uniforms.
//
// Sources declare what they use; nothing is prepended. The standard names are:
//   attributes  a_position (location 0), a_color (1), a_texCoord (2)
//   uniforms    mat4 CC_MVPMatrix, sampler2D CC_Texture0
//
// Context loss: a program keeps its sources, attribute bindings and the uniform values set through it.
// When a new context generation starts, every linked program rebuilds itself in place and sets those
// values again, so nodes holding it need no change. reset() followed by the build order above is the
// explicit way to rebuild (with new sources if wanted).

#include "CCGL.h"
#include "CCObject.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kCCAttributeNamePosition = "a_position";
inline constexpr const char* kCCAttributeNameColor = "a_color";
inline constexpr const char* kCCAttributeNameTexCoord = "a_texCoord";
inline constexpr const char* kCCUniformMVPMatrix = "CC_MVPMatrix";
inline constexpr const char* kCCUniformSampler = "CC_Texture0";

class CCGLProgram : public CCObject {
public:
    // Compiled from the sources, the three standard attributes bound, linked and uniforms updated; null
    // when compiling or linking fails (the log names the stage and the compiler's message).
    static CCGLProgram* createWithSources(const char* vertexSource, const char* fragmentSource);

    CCGLProgram();

    [[nodiscard]] bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const char* name, GLuint index);
    [[nodiscard]] bool link();
    void updateUniforms();
    void use();
    void setUniformsForBuiltins();
    // Deletes the GL objects (only those of the current context generation) and forgets sources,
    // attributes and uniform values; the object itself stays valid for a new build.
    void reset();

    GLuint getProgram() const { return m_program; }
    bool isLinked() const { return m_linked; }
    // -1 when the program has no active uniform of that name.
    GLint getUniformLocationForName(const char* name) const;
    GLint getUniformMVPLocation() const { return m_uMVP; }
    GLint getUniformSamplerLocation() const { return m_uSampler; }

    // Uniform setters of the program in use (call use() first). Values are remembered per location and
    // an unchanged value is not sent again. A location of -1 is ignored, as GL does.
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith1iv(GLint location, const GLint* values, unsigned int count);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count);

    // Compiler and linker messages of the last build.
    const std::string& getLog() const { return m_log; }

    // Rebuilds every linked program of an earlier context generation (a new context and the renderer's
    // rebuild after a lost one call this).
    static void rebuildAllForNewContext();

protected:
    ~CCGLProgram() override;

private:
    enum class UniformKind { Int, Float, Matrix };
    struct UniformValue {
        UniformKind kind;
        int components;  // per element: 1..4, 16 for a matrix
        unsigned int count;
        std::vector<uint8_t> bytes;
    };

    bool compile(GLuint* shader, GLenum type, const char* source);
    void deleteGLObjects();
    bool storeUniform(GLint location, UniformKind kind, int components, unsigned int count, const void* data,
                      size_t size);
    void sendUniform(GLint location, const UniformValue& v);
    bool rebuild();

    GLuint m_program = 0;
    GLuint m_vertShader = 0;
    GLuint m_fragShader = 0;
    unsigned int m_generation = 0;
    bool m_linked = false;
    GLint m_uMVP = -1;
    GLint m_uSampler = -1;
    std::string m_vertSource, m_fragSource;
    std::vector<std::pair<std::string, GLuint>> m_attributes;
    std::map<GLint, UniformValue> m_uniforms;
    std::map<GLint, std::string> m_uniformNames;
    std::string m_log;
};
