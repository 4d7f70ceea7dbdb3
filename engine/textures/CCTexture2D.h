#pragma once
// A GL texture of RGBA8 pixels with its pixel size, its content size in points and whether its colours
// are premultiplied by alpha.
//
// The GL name belongs to one context generation: getName() is 0 when the texture has nothing in the
// current context (created before any context, or lost with an old one and not on the reload list).
// Textures on the reload list (CCTextureReloadList) get a new name in every new generation.
//
// A small picture may live on a shared page instead of a texture of its own (initSharingPage): a
// rectangle of a large texture that many pictures share, so that sprites of different pictures draw in
// one call. getName() then names the page, and texture coordinates reach the picture through
// rectInName() and getNameSize(). Each picture on a page has a one-pixel border copied from its edge, so
// linear filtering at its edge reads what clamping to the edge of a texture of its own reads. A picture
// leaves its page for a texture of its own when it is asked for other filtering or wrapping, or has its
// pixels replaced; getPlacement() changes then, so that whoever keeps coordinates maps them again.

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
    // Like initWithData, on a shared page when the picture is small enough (at most kPagePictureLimit
    // pixels on each side) and a context is current; otherwise a texture of its own.
    [[nodiscard]] bool initSharingPage(const void* rgba, int pixelsWide, int pixelsHigh, bool premultiplied);
    [[nodiscard]] bool initWithImageSharingPage(CCImage* image);
    static constexpr int kPagePictureLimit = 256;
    // Room for a screen's plate parts and faces; the driver allocates and clears a page whole, so a larger
    // one would cost every start (and its exit) memory that small screens never fill.
    static constexpr int kPageSize = 1024;

    // Replaces the pixels of a rectangle (x, y from the top-left, in pixels).
    void updateWithData(const void* rgba, int x, int y, int width, int height);

    GLuint getName() const;
    bool isOnPage() const { return m_page != nullptr; }
    // A rectangle in pixels of the picture as a rectangle in pixels of the texture getName() names, and
    // that texture's size in pixels (the picture's own size when it has a texture of its own).
    CCRect rectInName(const CCRect& pixels) const;
    CCSize getNameSize() const;
    // Changes whenever the picture moves to another texture or place in one.
    unsigned int getPlacement() const { return m_placement; }
    // Shared pages in use (tests and statistics).
    static unsigned int pageCount();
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
    struct Page;
    static std::vector<Page*>& pages();
    void applyParameters();
    bool writeToPage(const void* rgba);
    void leavePage();
    void freePageRect();

    Page* m_page = nullptr;
    int m_pageX = 0, m_pageY = 0;  // the picture's top-left pixel on the page (inside its border)
    unsigned int m_placement = 0;

    GLuint m_name = 0;
    unsigned int m_generation = 0;
    int m_pixelsWide = 0, m_pixelsHigh = 0;
    CCSize m_contentSize;
    bool m_premultiplied = false;
    GLint m_minFilter = GL_LINEAR, m_magFilter = GL_LINEAR;
    GLint m_wrapS = GL_CLAMP_TO_EDGE, m_wrapT = GL_CLAMP_TO_EDGE;
};
