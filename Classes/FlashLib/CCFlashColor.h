#pragma once
// Colour arithmetic shared by the Flash nodes: byte conversion by truncation (as the colour model
// specifies), offset limits, and the cascade of a displayed colour into a node's children.

#include "CCGeometry.h"

class CCNode;

// 0..255, truncated; values outside (and NaN, which downloaded files can hold) are limited.
inline uint8_t ccFlashToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}
inline uint8_t ccFlashUnitToByte(float unit) { return ccFlashToByte(unit * 255.f); }
// An offset channel limited to -1..1 (NaN counts as 0).
inline float ccFlashClampOffset(float v) {
    if (v != v) return 0;
    if (v > 1) return 1;
    if (v < -1) return -1;
    return v;
}

// Hands a displayed colour (floats 0..1) to every child: engine-coloured children get it as bytes and
// then the opacity (TrueType labels only the opacity, their colour is their own), Flash children and
// nested players get the floats.
void ccFlashCascadeColor(CCNode* parent, const ccColor4F& color);
