#include "CCTexture2D.h"

#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCShaderCache.h"
#include "CCTextureReloadList.h"

CCTexture2D::CCTexture2D() = default;

CCTexture2D::~CCTexture2D() {
    CCTextureReloadList::remove(this);
    releaseGLTexture();
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (!image || image->getWidth() <= 0) {
        CCLogError("texture", "no image to make a texture from");
        return false;
    }
    return initWithData(image->getData().data(), image->getWidth(), image->getHeight(),
                        CCSize(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())),
                        image->isPremultipliedAlpha());
}

bool CCTexture2D::initWithData(const void* rgba, int pixelsWide, int pixelsHigh, const CCSize& contentSize,
                               bool premultiplied) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        CCLogError("texture", "a texture of %d x %d pixels cannot be made", pixelsWide, pixelsHigh);
        return false;
    }
    GLint maxSize = 0;
    if (CCGLContext::hasCurrent()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (pixelsWide > maxSize || pixelsHigh > maxSize)) {
        CCLogError("texture", "%d x %d pixels exceed the GL limit of %d", pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_premultiplied = premultiplied;
    // Without a context the texture stays nameless; a reload-list entry gives it a name later.
    if (!CCGLContext::hasCurrent()) return true;
    return reupload(rgba);
}

bool CCTexture2D::reupload(const void* rgba) {
    releaseGLTexture();
    if (!CCGLContext::hasCurrent()) return false;
    glGenTextures(1, &m_name);
    m_generation = CCGLContext::generation();
    CCGLStateCache::bindTexture2D(m_name);
    glCheck(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glCheck(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pixelsWide, m_pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
    applyParameters();
    return m_name != 0;
}

void CCTexture2D::updateWithData(const void* rgba, int x, int y, int width, int height) {
    GLuint name = getName();
    if (!name || !rgba) return;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > m_pixelsWide || y + height > m_pixelsHigh) {
        CCLogError("texture", "update of %d x %d at (%d, %d) is outside the %d x %d texture", width, height, x, y,
                   m_pixelsWide, m_pixelsHigh);
        return;
    }
    CCGLStateCache::bindTexture2D(name);
    glCheck(glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
}

GLuint CCTexture2D::getName() const {
    if (!m_name || m_generation != CCGLContext::generation() || !CCGLContext::hasCurrent()) return 0;
    return m_name;
}

void CCTexture2D::releaseGLTexture() {
    if (getName()) CCGLStateCache::deleteTexture(m_name);
    m_name = 0;
}

void CCTexture2D::setAntiAliasTexParameters() { setTexParameters(GL_LINEAR, GL_LINEAR, m_wrapS, m_wrapT); }
void CCTexture2D::setAliasTexParameters() { setTexParameters(GL_NEAREST, GL_NEAREST, m_wrapS, m_wrapT); }

void CCTexture2D::setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT) {
    m_minFilter = minFilter;
    m_magFilter = magFilter;
    m_wrapS = wrapS;
    m_wrapT = wrapT;
    if (getName()) applyParameters();
}

void CCTexture2D::applyParameters() {
    CCGLStateCache::bindTexture2D(m_name);
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_minFilter));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_magFilter));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_wrapS));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_wrapT));
}

void CCTexture2D::drawAtPoint(const CCPoint& point) {
    drawInRect(CCRect(point, m_contentSize));
}

void CCTexture2D::drawInRect(const CCRect& rect) {
    GLuint name = getName();
    if (!name) return;
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    if (!program) return;
    float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    // bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top row.
    const GLfloat positions[] = {x0, y0, x1, y0, x0, y1, x1, y1};
    const GLfloat coords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    const GLubyte colors[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    program->use();
    program->setUniformsForBuiltins();
    CCGLStateCache::blendFunc(m_premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CCGLStateCache::bindTexture2D(name);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coords));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors));
    glCheck(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
    CCGLStateCache::incrementDrawCalls();
}
