#pragma once
// What the TrueType text renderer needs to turn a text into pixels.

#include <string>

#include "CCGeometry.h"

// Values are the integers the UI code passes around (0 left, 1 centre, 2 right).
enum class CCTextAlignment { Left = 0, Center = 1, Right = 2 };
// 0 top, 1 centre, 2 bottom.
enum class CCVerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

struct ccFontDefinition {
    // A font file (absolute, or found through the file utilities' search paths) or a family name; an empty
    // or unknown name renders with the system font.
    std::string m_fontName;
    // Pixel height of the em square.
    int m_fontSize = 12;
    CCTextAlignment m_alignment = CCTextAlignment::Center;
    CCVerticalTextAlignment m_vertAlignment = CCVerticalTextAlignment::Top;
    // In pixels. A zero width means no wrapping and a bitmap as wide as the widest line; a zero height
    // means a bitmap as tall as the text. A non-zero value fixes that side and clips what does not fit.
    CCSize m_dimensions;
    ccColor3B m_fontFillColor = ccWHITE;
};
