#pragma once
// The leaf of every animation: one textured quad with a multiplier colour and an additive offset colour,
// both in three layers (base from the parent, self from the key frames, programmable from program code),
// and an optional clip rectangle. It draws itself through a Flash program unless a batch node above it
// draws its quad.
//
// Colour is precomputed into the four vertices at every set, so drawing does no colour arithmetic. The
// displayed colour cascades into the children: engine-coloured children get it as bytes, Flash children
// as floats. Offset colours are not cascaded by the sprite.
//
// The texture is retained by the sprite.

#include "CCFlashBatchContainer.h"
#include "CCFlashVertex.h"
#include "CCProtocols.h"
#include "CCRGBAOffsetProtocol.h"

class CCSpriteFrame;
class CCTexture2D;

class CCFlashSprite : public CCFlashBatchContainer<CCNode>, public CCTextureProtocol, public CCRGBAOffsetProtocol {
public:
    // No texture and a zero rectangle.
    static CCFlashSprite* create();
    static CCFlashSprite* create(CCSpriteFrame* frame);
    // Null (logged) when the engine's sprite-frame cache has no frame of that name.
    static CCFlashSprite* createWithSpriteFrameName(const char* name);
    static CCFlashSprite* create(const char* fileName, const CCRect& rect);
    // The whole picture, through the engine's texture cache; null when the file cannot be loaded.
    static CCFlashSprite* create(const char* fileName);
    static CCFlashSprite* create(CCTexture2D* texture, const CCRect& rect);
    static CCFlashSprite* create(CCTexture2D* texture);
    static CCFlashSprite* node() { return create(); }
    static CCFlashSprite* spriteWithSpriteFrame(CCSpriteFrame* frame) { return create(frame); }
    static CCFlashSprite* spriteWithSpriteFrameName(const char* name) { return createWithSpriteFrameName(name); }
    static CCFlashSprite* spriteWithFile(const char* fileName) { return create(fileName); }
    static CCFlashSprite* spriteWithFile(const char* fileName, const CCRect& rect) { return create(fileName, rect); }
    static CCFlashSprite* spriteWithTexture(CCTexture2D* texture) { return create(texture); }
    static CCFlashSprite* spriteWithTexture(CCTexture2D* texture, const CCRect& rect) { return create(texture, rect); }

    bool init() override;
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture);
    [[nodiscard]] virtual bool initWithFile(const char* fileName);
    [[nodiscard]] virtual bool initWithFile(const char* fileName, const CCRect& rect);
    [[nodiscard]] virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    [[nodiscard]] virtual bool initWithSpriteFrameName(const char* name);

    // --- colour ----------------------------------------------------------------------------------------------
    void setColor(const ccColor4F& color) override;
    void setOffsetColor(const ccColor4F& color) override;
    void setSelfColor(const ccColor4F& color) override;
    void setSelfOffsetColor(const ccColor4F& color) override;
    ccColor4F getSelfColor() override { return m_selfColor; }
    ccColor4F getSelfOffsetColor() override { return m_selfOffsetColor; }
    uint8_t getOpacity() override { return m_displayedOpacity; }
    const ccColor3B& getColor() override { return m_displayedColor; }
    ccColor4F getOffsetColor() override { return m_effectiveOffsetColor; }
    virtual void setProgrammableColor(const ccColor4F& color);
    virtual ccColor4F getProgrammableColor() const { return m_programmableColor; }
    virtual void setProgrammableOffsetColor(const ccColor4F& color);
    virtual ccColor4F getProgrammableOffsetColor() const { return m_programmableOffsetColor; }
    virtual void setOpacityModifyRGB(bool modify);
    virtual bool isOpacityModifyRGB() const { return m_bOpacityModifyRGB; }
    // The base colour as set by the parent (before the other layers).
    virtual const ccColor3B& getColorUnmodified() const { return m_baseColor; }
    uint8_t getRealOpacity() const { return m_realOpacity; }
    ccColor4F getBaseOffsetColor() const { return m_offsetColor; }

    // --- picture ------------------------------------------------------------------------------------------------
    CCTexture2D* getTexture() override { return m_pobTexture; }
    // Ignored while batched (a batched sprite keeps the batch's texture) or when t is the current one.
    void setTexture(CCTexture2D* texture) override;
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect) { m_obRect = rect; }
    virtual void setTextureCoords(const CCRect& rect);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new autoreleased frame of what is shown now.
    virtual CCSpriteFrame* displayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const ccV3F_C4F_C4F_T2F_Quad& getQuad() const { return m_sQuad; }

    // --- blending --------------------------------------------------------------------------------------------------
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }
    // Premultiplied texture: (ONE, ONE_MINUS_SRC_ALPHA) with opacity modifying RGB; otherwise straight alpha.
    void updateBlendFunc();

    virtual void setFlipX(bool flipX);
    virtual void setFlipY(bool flipY);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }

    // The clip rectangle in node space; it resets to the content rectangle with every texture rectangle.
    virtual void setClip(const CCRect& clip) { m_clipRect = clip; }
    virtual const CCRect& getClip() const { return m_clipRect; }
    virtual void setClipEnable(bool enable) { m_bClipEnabled = enable; }
    virtual bool getClipEnable() const { return m_bClipEnabled; }
    // Not drawable: nothing is drawn, but colour still cascades to the children.
    virtual void setDrawable(bool drawable);
    virtual bool getDrawable() const { return m_bDrawable; }

    // --- engine node: the transform, visibility and child overrides come from CCFlashBatchContainer -----------
    void draw() override;

    // --- batching --------------------------------------------------------------------------------------------------
    void updateTransform() override;
    void setBatchNode(CCFlashBatchNode* batchNode) override;

    // A self-drawing sprite with the same picture, colours of every layer, blend function, flips, clip and
    // content size (not the node's position, scale, rotation, tag or children).
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCFlashSprite();
    ~CCFlashSprite() override;

    void recomputeDisplayedColor();
    void updateColor();
    void updateOffsetColor();
    void writeQuadToAtlasOrMarkDirty();
    void setQuadPositionsInNodeSpace();

    CCTexture2D* m_pobTexture = nullptr;  // retained
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4F_C4F_T2F_Quad m_sQuad{};
    ccV3F_C4F_C4F_T2F_Quad m_sDrawQuad{};
    ccBlendFunc m_sBlendFunc{1, 771};
    bool m_bOpacityModifyRGB = true;
    bool m_bFlipX = false, m_bFlipY = false;
    bool m_bDrawable = true;
    CCRect m_clipRect;
    unsigned int m_texturePlacement = 0;  // the texture's placement the coordinates were mapped for
    bool m_bClipEnabled = false;

    uint8_t m_realOpacity = 255;
    ccColor3B m_baseColor = ccWHITE;
    ccColor4F m_selfColor{1, 1, 1, 1};
    ccColor4F m_programmableColor{1, 1, 1, 1};
    uint8_t m_displayedOpacity = 255;
    ccColor3B m_displayedColor = ccWHITE;
    ccColor4F m_offsetColor{0, 0, 0, 0};
    ccColor4F m_selfOffsetColor{0, 0, 0, 0};
    ccColor4F m_programmableOffsetColor{0, 0, 0, 0};
    ccColor4F m_effectiveOffsetColor{0, 0, 0, 0};
};
