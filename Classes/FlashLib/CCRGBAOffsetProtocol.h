#pragma once
// The colour interface of every Flash node: a multiplier colour and an additive offset colour, each in
// layers. The base layer is what the parent cascades down; the self layer belongs to the animation's key
// frames; nodes may add a layer for program code (the sprite's programmable colour).
//
// getColor and getOpacity share their signatures with the engine's CCRGBAProtocol, so a node that has
// both interfaces (the Flash button item) answers both with one function.

#include "CCGeometry.h"

class CCRGBAOffsetProtocol {
public:
    virtual ~CCRGBAOffsetProtocol() = default;

    virtual void setColor(const ccColor4F& color) = 0;
    virtual void setOffsetColor(const ccColor4F& color) = 0;
    virtual void setSelfColor(const ccColor4F& color) = 0;
    virtual void setSelfOffsetColor(const ccColor4F& color) = 0;
    virtual ccColor4F getSelfColor() = 0;
    virtual ccColor4F getSelfOffsetColor() = 0;
    virtual uint8_t getOpacity() = 0;
    // The displayed colour.
    virtual const ccColor3B& getColor() = 0;
    // The effective offset colour.
    virtual ccColor4F getOffsetColor() = 0;
};
