#pragma once
// An offscreen target: a texture of exactly the asked pixel size with a 24/8 depth-stencil buffer.
//
// Between begin() and end(), drawing goes into the texture: the projection maps points (0, 0) to
// (width, height) onto it, and the model-view matrix is kept, so a node visited there lands at the
// same place as on a frame of that size. end() brings back the frame buffer, viewport and matrices of
// before. As a node the render texture shows its result through its sprite (flipped so it reads upright).
//
// After a context loss the texture and frame buffer are made again, empty; whoever owns the picture
// draws it again.

#include "CCNode.h"

#include "CCGL.h"

class CCImage;
class CCSprite;
class CCTexture2D;

class CCRenderTexture : public CCNode {
public:
    // Null (logged) when the size is not drawable or the frame buffer cannot be completed.
    static CCRenderTexture* create(int width, int height);
    [[nodiscard]] bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // Clears to the colour now (begin and end around a clear).
    void clear(float r, float g, float b, float a);

    CCSprite* getSprite() const { return m_pSprite; }
    CCTexture2D* getTexture() const;
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }

    // The picture as an autoreleased image, top row first; null without a context.
    CCImage* newCCImage();
    // A PNG of the picture.
    bool saveToFile(const char* path);

    void visit() override;

protected:
    CCRenderTexture() = default;
    ~CCRenderTexture() override;

private:
    bool makeFramebuffer();
    void deleteFramebuffer();

    int m_width = 0, m_height = 0;
    CCTexture2D* m_pTexture = nullptr;  // retained
    CCSprite* m_pSprite = nullptr;      // retained
    GLuint m_fbo = 0, m_depthStencil = 0;
    unsigned int m_generation = 0;
    GLint m_oldFBO = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
    bool m_bBegun = false;
};
