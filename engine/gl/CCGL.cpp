/*
 * Checks for pending GL errors and builds the shared depth-and-stencil attachment.
 */
#include "CCGL.h"

#include "CCLog.h"

#include <mutex>
#include <set>
#include <string>

bool ccGLCheckError(const char* file, int line, const char* expression) {
    GLenum err = glGetError();
    // The error-free path returns before the lock is taken or a string is built.
    if (err == GL_NO_ERROR) return true;
    static std::mutex mutex;
    // Places already logged, keyed "file:line" and guarded by the mutex. They are kept for the
    // life of the process.
    static std::set<std::string> reported;
    std::string where = std::string(file) + ":" + std::to_string(line);
    std::lock_guard<std::mutex> lock(mutex);
    if (reported.insert(where).second)
        CCLogError("gl", "GL error 0x%04x at %s in '%s'", err, where.c_str(), expression);
    // Drain the remaining flags so the next check reports its own call.
    while (glGetError() != GL_NO_ERROR) {
    }
    return false;
}

GLuint ccGLAttachDepthStencil(int width, int height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, name);
    // GLES2 core has no combined attachment point, so the one packed buffer is attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
    return name;
}
