#pragma once
// A GL texture of RGBA8 pixels with its pixel size, its content size in points and whether its colours
// are premultiplied by alpha.
//
// The GL name belongs to one context generation: getName() is 0 when the texture has nothing in the
// current context (created before any context, or lost with an old one and not on the reload list).
// Textures on the reload list (CCTextureReloadList) get a new name in every new generation.

#include "CCGL.h"
#include "CCGeometry.h"
#include "CCObject.h"

#include <cstdint>
#include <vector>

class CCImage;
class CCGLProgram;

class CCTexture2D : public CCObject {
public:
    CCTexture2D();

    // Uploads the image's pixels; content size = pixel size.
    [[nodiscard]] bool initWithImage(CCImage* image);
    // RGBA8 pixels, top row first; null data makes an uninitialised texture (render targets).
    [[nodiscard]] bool initWithData(const void* rgba, int pixelsWide, int pixelsHigh, const CCSize& contentSize,
                                    bool premultiplied);
    // Replaces the pixels of a rectangle (x, y from the top-left, in pixels).
    void updateWithData(const void* rgba, int x, int y, int width, int height);

    GLuint getName() const;
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // In points.
    const CCSize& getContentSize() const { return m_contentSize; }
    CCSize getContentSizeInPixels() const {
        return CCSize(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
    }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    // Texture coordinates reach the whole texture (no power-of-two padding is ever made).
    float getMaxS() const { return 1.f; }
    float getMaxT() const { return 1.f; }

    // LINEAR filtering (the default) or NEAREST; wrap stays CLAMP_TO_EDGE unless set.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    void setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT);

    // Draws the whole texture with its lower-left corner at the point / stretched into the rectangle,
    // with the position-texture-colour program, at full white.
    void drawAtPoint(const CCPoint& point);
    void drawInRect(const CCRect& rect);

    // Deletes the GL texture of the current generation (the object stays; the name becomes 0).
    void releaseGLTexture();
    // Creates the GL texture anew in the current context from these pixels (the reload list calls it).
    bool reupload(const void* rgba);

protected:
    ~CCTexture2D() override;

private:
    void applyParameters();

    GLuint m_name = 0;
    unsigned int m_generation = 0;
    int m_pixelsWide = 0, m_pixelsHigh = 0;
    CCSize m_contentSize;
    bool m_premultiplied = false;
    GLint m_minFilter = GL_LINEAR, m_magFilter = GL_LINEAR;
    GLint m_wrapS = GL_CLAMP_TO_EDGE, m_wrapT = GL_CLAMP_TO_EDGE;
};
