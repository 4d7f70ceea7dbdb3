#pragma once
// A picture cut into nine parts by its cap insets so that it can be stretched to any size: the corners
// keep their size, the edges stretch along their side, the centre stretches both ways.
//
// The cap insets are the centre part as a rectangle of the picture (points, y downward from the
// picture's top-left). Zero insets take the middle third of each side. Colour and opacity apply to all
// nine parts. Frames stored rotated in their sheet are refused (logged).

#include "CCNode.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

class CCScale9Sprite : public CCNodeRGBA {
public:
    static CCScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    static CCScale9Sprite* create(const CCRect& capInsets, const char* file);
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* name, const CCRect& capInsets);

    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, const CCRect& capInsets);

    // The size the picture is stretched to (the content size).
    void setContentSize(const CCSize& size) override;
    void setPreferredSize(const CCSize& size) { setContentSize(size); }
    const CCSize& getPreferredSize() const { return getContentSize(); }
    const CCSize& getOriginalSize() const { return m_originalSize; }
    void setCapInsets(const CCRect& capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }

    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override;

    void visit() override;

protected:
    CCScale9Sprite() = default;
    ~CCScale9Sprite() override;

private:
    void rebuild();
    void layout();
    void eachPart(void (*fn)(CCSprite*, CCScale9Sprite*));

    CCTexture2D* m_pTexture = nullptr;  // retained
    CCRect m_rect;                      // the picture inside the texture
    CCRect m_capInsets;
    CCRect m_centre;                    // the insets in use (thirds for zero insets)
    CCSize m_originalSize;
    CCSprite* m_parts[9] = {};          // retained; row by row from the top-left
    bool m_layoutDirty = true;
};
