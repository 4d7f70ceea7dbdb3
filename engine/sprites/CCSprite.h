#pragma once
// A textured rectangle: a whole texture, a rectangle of it, or a sprite frame (which may be stored
// rotated in its sheet); or, without a texture, a rectangle of solid colour.
//
// Colour: the displayed colour and opacity (CCNodeRGBA) tint the four vertices; with opacity-modifies-RGB
// (the default for premultiplied textures) the colour is multiplied by the opacity as premultiplied
// blending needs. The blend function follows the texture: (ONE, ONE_MINUS_SRC_ALPHA) for premultiplied
// pictures, (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) otherwise; setBlendFunc overrides it until the next
// setTexture.
//
// Drawing hands the quad to the batching renderer (CCRenderer), so neighbouring sprites of one texture
// and state draw together.
//
// The texture is retained by the sprite.

#include "CCGLTypes.h"
#include "CCNode.h"
#include "CCProtocols.h"

class CCSpriteFrame;
class CCTexture2D;

class CCSprite : public CCNodeRGBA, public CCTextureProtocol {
public:
    // No texture and a zero rectangle: give it a texture rectangle to draw a solid-colour box.
    static CCSprite* create();
    static CCSprite* create(const char* fileName);
    static CCSprite* create(const char* fileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    // Null (logged) when the sprite-frame cache has no frame of that name.
    static CCSprite* createWithSpriteFrameName(const char* name);

    bool init() override;
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture);
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    [[nodiscard]] virtual bool initWithFile(const char* fileName);
    [[nodiscard]] virtual bool initWithFile(const char* fileName, const CCRect& rect);
    [[nodiscard]] virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    [[nodiscard]] virtual bool initWithSpriteFrameName(const char* name);

    // --- picture ---------------------------------------------------------------------------------------
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setTexture(CCTexture2D* texture) override;
    // The rectangle of the texture shown (points, y downward from the texture's top); the content size
    // becomes its size.
    virtual void setTextureRect(const CCRect& rect);
    // With a frame's rotation and untrimmed size (the content size).
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new autoreleased frame of what is shown now.
    virtual CCSpriteFrame* displayFrame();
    // Frame index of an animation in the animation cache; logged and ignored when either is missing.
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
    // Lower-left corner of the drawn quad in node space (non-zero for trimmed frames).
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }

    virtual void setFlipX(bool flipX);
    virtual void setFlipY(bool flipY);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }

    // --- colour and blending -------------------------------------------------------------------------------
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    void draw() override;

protected:
    CCSprite() = default;
    ~CCSprite() override;

    virtual void updateColor();
    virtual void setTextureCoords(const CCRect& rect);
    void updateBlendFunc();

    CCTexture2D* m_pobTexture = nullptr;  // retained
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4B_T2F_Quad m_sQuad;
    ccBlendFunc m_sBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    bool m_bOpacityModifyRGB = false;
    bool m_bFlipX = false, m_bFlipY = false;
    unsigned int m_texturePlacement = 0;  // the texture's placement the coordinates were mapped for
};
