#pragma once
// A layer filled with one colour and opacity over its content size.

#include "CCLayer.h"
#include "CCProtocols.h"

class CCLayerColor : public CCLayer, public CCRGBAProtocol, public CCBlendProtocol {
public:
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color);
    static CCLayerColor* create(const ccColor4B& color, float width, float height);
    bool init() override;
    // The window's size when width and height are not given.
    virtual bool initWithColor(const ccColor4B& color);
    virtual bool initWithColor(const ccColor4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setColor(const ccColor3B& color) override { m_color = color; }
    const ccColor3B& getColor() override { return m_color; }
    uint8_t getOpacity() override { return m_opacity; }
    void setOpacity(uint8_t opacity) override { m_opacity = opacity; }

    // Source alpha over destination by default.
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    void draw() override;

protected:
    CCLayerColor();

    ccColor3B m_color = ccBLACK;
    uint8_t m_opacity = 0;
    ccBlendFunc m_blendFunc;
};
