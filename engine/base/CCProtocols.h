#pragma once
// Interfaces that nodes implement beside CCNode; actions and containers find them by dynamic_cast.

#include "CCGeometry.h"

class CCTexture2D;

// Colour and opacity of a node. Cascading (children following the parent) is the implementer's business.
class CCRGBAProtocol {
public:
    virtual ~CCRGBAProtocol() = default;
    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor() = 0;
    virtual const ccColor3B& getDisplayedColor() { return getColor(); }
    virtual uint8_t getOpacity() = 0;
    virtual uint8_t getDisplayedOpacity() { return getOpacity(); }
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() { return false; }
};

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;
};

class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;
};
