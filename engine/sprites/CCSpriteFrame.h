#pragma once
// One picture of a texture: a rectangle in it (points), whether the sheet stores it turned by 90°
// clockwise, the trim offset of the picture's centre from the untrimmed centre, and the untrimmed size.
// Sizes and positions are in points; textures made here have one pixel per point.

#include "CCGeometry.h"
#include "CCObject.h"

#include <string>

class CCTexture2D;

class CCSpriteFrame : public CCObject {
public:
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize);
    // The texture is loaded through the texture cache when first asked for; null when the file fails.
    static CCSpriteFrame* create(const char* fileName, const CCRect& rect);
    static CCSpriteFrame* create(const char* fileName, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);

    [[nodiscard]] bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                                       const CCSize& originalSize);
    [[nodiscard]] bool initWithTextureFilename(const char* fileName, const CCRect& rect, bool rotated,
                                               const CCPoint& offset, const CCSize& originalSize);

    const CCRect& getRect() const { return m_rect; }
    void setRect(const CCRect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const CCPoint& getOffset() const { return m_offset; }
    void setOffset(const CCPoint& offset) { m_offset = offset; }
    const CCSize& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const CCSize& size) { m_originalSize = size; }
    // Retained by the frame.
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* texture);
    const std::string& getTextureFilename() const { return m_textureFilename; }

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCSpriteFrame() = default;
    ~CCSpriteFrame() override;

private:
    CCTexture2D* m_texture = nullptr;
    std::string m_textureFilename;
    CCRect m_rect;
    bool m_rotated = false;
    CCPoint m_offset;
    CCSize m_originalSize;
};
