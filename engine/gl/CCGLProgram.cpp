/*
 * Compiles, links and feeds shader programs, and keeps enough of each build (sources, attribute
 * bindings, uniform values and names) to repeat it in a new GL context. Live programs sit in one
 * shared set, which rebuildAllForNewContext walks. m_generation tells which context the GL names
 * came from, and use, lookup and deletion check it before touching them. The uniform setters share
 * one path: storeUniform records the value and sendUniform passes it to GL only if it changed.
 * Without a context a build is only recorded, and rebuild completes it later.
 */
#include "CCGLProgram.h"

#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCMatrixStack.h"

#include <cstring>
#include <set>

namespace {
// Plain pointers that hold no reference: the constructor inserts and the destructor erases. The
// set is created at its first use, so it exists before the first program registers.
std::set<CCGLProgram*>& livePrograms() {
    static std::set<CCGLProgram*> s;
    return s;
}
}  // namespace

// Attributes are bound between compiling and linking because GL applies such bindings only at the
// next link. With no current context, usable sources still give an object; its GL program is made
// when a context appears.
CCGLProgram* CCGLProgram::createWithSources(const char* vertexSource, const char* fragmentSource) {
    auto* p = new CCGLProgram();
    bool ok = p->initWithVertexShaderByteArray(vertexSource, fragmentSource);
    if (ok) {
        p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        p->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        ok = p->link();
    }
    if (!ok) {
        // The destructor is protected, so a failed program is dropped through its reference count.
        p->release();
        return nullptr;
    }
    p->updateUniforms();
    p->autorelease();
    return p;
}

CCGLProgram::CCGLProgram() { livePrograms().insert(this); }

CCGLProgram::~CCGLProgram() {
    livePrograms().erase(this);
    deleteGLObjects();
}

// Starts a build over. A null source is refused before anything changes, so an earlier build
// survives it. Attribute bindings are not applied here: addAttribute has to follow, before link.
bool CCGLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        CCLogError("gl", "program %u: a shader source is missing (vertex %p, fragment %p)", m_uID,
                   static_cast<const void*>(vertexSource), static_cast<const void*>(fragmentSource));
        return false;
    }
    deleteGLObjects();
    m_linked = false;
    m_vertSource = vertexSource;
    m_fragSource = fragmentSource;
    m_log.clear();
    if (!CCGLContext::hasCurrent()) return true;  // built when a context appears
    m_generation = CCGLContext::generation();
    m_program = glCreateProgram();
    // The test stops at the first failure: with a broken vertex shader the fragment shader is not
    // compiled, and m_log holds the vertex messages alone.
    if (!compile(&m_vertShader, GL_VERTEX_SHADER, vertexSource) ||
        !compile(&m_fragShader, GL_FRAGMENT_SHADER, fragmentSource)) {
        deleteGLObjects();
        return false;
    }
    glCheck(glAttachShader(m_program, m_vertShader));
    glCheck(glAttachShader(m_program, m_fragShader));
    return true;
}

bool CCGLProgram::compile(GLuint* shader, GLenum type, const char* source) {
    *shader = glCreateShader(type);
    glCheck(glShaderSource(*shader, 1, &source, nullptr));
    glCheck(glCompileShader(*shader));
    GLint ok = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    GLint len = 0;
    glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &len);
    // GL's length includes the closing null and is 0 when there is no message; the minimum of one
    // byte then gives an empty text.
    std::string log(static_cast<size_t>(len > 0 ? len : 1), '\0');
    glGetShaderInfoLog(*shader, len, nullptr, log.data());
    m_log += log;
    CCLogError("gl", "program %u: the %s shader does not compile: %s", m_uID,
               type == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
    return false;
}

// A name given twice keeps one entry with the newer index: a_color at 1 and then at 4 leaves only
// (a_color, 4). The list is filled even without a GL program, because rebuild replays it.
void CCGLProgram::addAttribute(const char* name, GLuint index) {
    bool known = false;
    for (auto& a : m_attributes)
        if (a.first == name) {
            a.second = index;
            known = true;
        }
    if (!known) m_attributes.emplace_back(name, index);
    if (m_program && m_generation == CCGLContext::generation()) glCheck(glBindAttribLocation(m_program, index, name));
}

bool CCGLProgram::link() {
    if (!CCGLContext::hasCurrent()) {
        // After reset there are no sources left, so there is no build to defer.
        if (m_vertSource.empty()) return false;
        m_linked = true;  // deferred: rebuilt when a context appears
        return true;
    }
    if (!m_program) {
        CCLogError("gl", "program %u: link without compiled shaders", m_uID);
        return false;
    }
    glCheck(glLinkProgram(m_program));
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    // The shaders are no longer needed once linked (or once linking failed).
    if (m_vertShader) glDeleteShader(m_vertShader);
    if (m_fragShader) glDeleteShader(m_fragShader);
    // Zeroed so that deleteGLObjects does not delete them again. GL keeps a deleted shader for as
    // long as it is attached to the program.
    m_vertShader = m_fragShader = 0;
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(m_program, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(m_program, len, nullptr, log.data());
        m_log += log;
        CCLogError("gl", "program %u does not link: %s", m_uID, log.c_str());
        deleteGLObjects();
        return false;
    }
    m_linked = true;
    // Linking sets the uniforms back to zero in GL and may move their locations. A value
    // remembered from before would make storeUniform skip a send that is needed.
    m_uniforms.clear();
    m_uniformNames.clear();
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        // Arrays report "name[0]"; the location of the bare name is the same.
        if (char* bracket = std::strchr(name, '[')) *bracket = '\0';
        GLint loc = glGetUniformLocation(m_program, name);
        // The names let rebuild carry values over to new locations. Built-in uniforms have no
        // location and are left out.
        if (loc >= 0) m_uniformNames[loc] = name;
    }
    return true;
}

void CCGLProgram::updateUniforms() {
    if (!m_program || m_generation != CCGLContext::generation()) return;
    m_uMVP = glGetUniformLocation(m_program, kCCUniformMVPMatrix);
    m_uSampler = glGetUniformLocation(m_program, kCCUniformSampler);
    if (m_uSampler >= 0) {
        // glUniform calls act on the program in use, so this one has to be current first. It stays
        // current afterwards.
        use();
        setUniformLocationWith1i(m_uSampler, 0);
    }
}

void CCGLProgram::use() {
    // A name from an earlier generation may belong to another object by now. Nothing is bound in
    // that case, and the program used before stays in use.
    if (!m_program || m_generation != CCGLContext::generation()) return;
    CCGLStateCache::useProgram(m_program);
}

void CCGLProgram::setUniformsForBuiltins() {
    if (m_uMVP < 0) return;
    // The matrix is computed at every call, but storeUniform drops it when its 64 bytes equal the
    // last ones.
    CCMat4 mvp = ccGetMVPMatrix();
    setUniformLocationWithMatrix4fv(m_uMVP, mvp.m, 1);
}

void CCGLProgram::reset() {
    deleteGLObjects();
    m_linked = false;
    m_vertSource.clear();
    m_fragSource.clear();
    m_attributes.clear();
    m_uniforms.clear();
    m_uniformNames.clear();
    m_uMVP = m_uSampler = -1;
    m_log.clear();
}

void CCGLProgram::deleteGLObjects() {
    // Names of an earlier context died with it and may belong to someone else now.
    bool live = CCGLContext::hasCurrent() && m_generation == CCGLContext::generation();
    if (live) {
        if (m_vertShader) glDeleteShader(m_vertShader);
        if (m_fragShader) glDeleteShader(m_fragShader);
        // Goes through the cache so that waiting quads are drawn first and the cache does not go
        // on believing that the deleted name is in use.
        if (m_program) CCGLStateCache::deleteProgram(m_program);
    }
    m_program = m_vertShader = m_fragShader = 0;
    m_uMVP = m_uSampler = -1;
}

GLint CCGLProgram::getUniformLocationForName(const char* name) const {
    if (!name || !m_program || m_generation != CCGLContext::generation()) return -1;
    return glGetUniformLocation(m_program, name);
}

// Records a value and returns true when the caller must send it; a repeat, a negative location or
// a missing GL program gives false. GL keeps uniforms per program, so the record holds while other
// programs are in use. Example: setUniformLocationWith2f(3, 1, 0.5) stores 8 bytes and sends them,
// and the same call again sends nothing. Bytes are compared, so 0.0 and -0.0 count as different.
bool CCGLProgram::storeUniform(GLint location, UniformKind kind, int components, unsigned int count,
                               const void* data, size_t size) {
    if (location < 0 || !m_program) return false;
    auto it = m_uniforms.find(location);
    if (it != m_uniforms.end() && it->second.kind == kind && it->second.components == components &&
        it->second.count == count && it->second.bytes.size() == size &&
        std::memcmp(it->second.bytes.data(), data, size) == 0)
        return false;
    // Reuse the slot's buffer: the matrix uniform changes on nearly every draw, and a steady frame should
    // not allocate for it.
    UniformValue& v = m_uniforms[location];
    v.kind = kind;
    v.components = components;
    v.count = count;
    v.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return true;
}

// Chooses the GL call from the stored kind and component count, so setters and rebuild send in the
// same way. The program must be in use.
void CCGLProgram::sendUniform(GLint location, const UniformValue& v) {
    auto n = static_cast<GLsizei>(v.count);
    if (v.kind == UniformKind::Int) {
        auto* d = reinterpret_cast<const GLint*>(v.bytes.data());
        glCheck(glUniform1iv(location, n, d));
        return;
    }
    auto* f = reinterpret_cast<const GLfloat*>(v.bytes.data());
    if (v.kind == UniformKind::Matrix) {
        // GLES2 accepts only GL_FALSE for the transpose argument, so matrices must arrive in
        // column-major order.
        glCheck(glUniformMatrix4fv(location, n, GL_FALSE, f));
        return;
    }
    switch (v.components) {
        case 1: glCheck(glUniform1fv(location, n, f)); break;
        case 2: glCheck(glUniform2fv(location, n, f)); break;
        case 3: glCheck(glUniform3fv(location, n, f)); break;
        default: glCheck(glUniform4fv(location, n, f)); break;
    }
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1) { setUniformLocationWith1iv(location, &i1, 1); }

void CCGLProgram::setUniformLocationWith1iv(GLint location, const GLint* values, unsigned int count) {
    // storeUniform has just filled this slot, so the lookup finds it and inserts nothing.
    if (storeUniform(location, UniformKind::Int, 1, count, values, count * sizeof(GLint)))
        sendUniform(location, m_uniforms[location]);
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
    if (storeUniform(location, UniformKind::Float, 1, 1, &f1, sizeof f1)) sendUniform(location, m_uniforms[location]);
}

void CCGLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
    GLfloat v[2] = {f1, f2};
    if (storeUniform(location, UniformKind::Float, 2, 1, v, sizeof v)) sendUniform(location, m_uniforms[location]);
}

// Shares the array form's record: the same three floats set through either form count as
// unchanged.
void CCGLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
    GLfloat v[3] = {f1, f2, f3};
    setUniformLocationWith3fv(location, v, 1);
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    GLfloat v[4] = {f1, f2, f3, f4};
    setUniformLocationWith4fv(location, v, 1);
}

void CCGLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count) {
    if (storeUniform(location, UniformKind::Float, 3, count, values, count * 3 * sizeof(GLfloat)))
        sendUniform(location, m_uniforms[location]);
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count) {
    if (storeUniform(location, UniformKind::Float, 4, count, values, count * 4 * sizeof(GLfloat)))
        sendUniform(location, m_uniforms[location]);
}

// count is in matrices, not floats: 2 matrices are 32 floats, or 128 bytes.
void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count) {
    if (storeUniform(location, UniformKind::Matrix, 16, count, matrices, count * 16 * sizeof(GLfloat)))
        sendUniform(location, m_uniforms[location]);
}

bool CCGLProgram::rebuild() {
    // Copies, because the steps below overwrite or clear the members they come from.
    std::string vs = m_vertSource, fs = m_fragSource;
    auto attributes = m_attributes;
    // Uniform values by name: locations may differ after linking again.
    std::vector<std::pair<std::string, UniformValue>> values;
    for (auto& [loc, v] : m_uniforms) {
        auto n = m_uniformNames.find(loc);
        if (n != m_uniformNames.end()) values.emplace_back(n->second, v);
    }
    m_program = m_vertShader = m_fragShader = 0;  // dead with the old context
    m_attributes.clear();
    if (!initWithVertexShaderByteArray(vs.c_str(), fs.c_str())) return false;
    // Binds the names on the new GL program and refills m_attributes, ready for the next context
    // loss. It has to happen before link.
    for (auto& a : attributes) addAttribute(a.first.c_str(), a.second);
    if (!link()) return false;
    updateUniforms();
    // updateUniforms makes the program current only if it has the standard sampler, but the sends
    // below need it in any case.
    use();
    for (auto& [name, v] : values) {
        GLint loc = glGetUniformLocation(m_program, name.c_str());
        // Skips uniforms that the new link does not have, and the matrix, which
        // setUniformsForBuiltins takes from the matrix stacks at drawing time.
        if (loc < 0 || loc == m_uMVP) continue;
        // Stored and sent without a comparison, so it replaces what updateUniforms has just set: a
        // sampler that was on unit 2 is pointed at 0 there and returns to 2 here.
        m_uniforms[loc] = v;
        sendUniform(loc, v);
    }
    return true;
}

void CCGLProgram::rebuildAllForNewContext() {
    unsigned int gen = CCGLContext::generation();
    // A copy: rebuilding never creates or destroys programs, but stay safe against it.
    std::vector<CCGLProgram*> programs(livePrograms().begin(), livePrograms().end());
    for (auto* p : programs) {
        // A program linked without a context counts as linked too, and one never built in a
        // context still has generation 0, so its first real build happens here.
        if (!p->m_linked || p->m_generation == gen) continue;
        if (!p->rebuild()) CCLogError("gl", "program %u could not be rebuilt for the new GL context", p->m_uID);
    }
}
