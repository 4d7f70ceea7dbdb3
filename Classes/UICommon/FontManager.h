#pragma once
// The UI kit's label maker. For now only the text helper that reply objects rely on.

#include <string>

class FontManager {
public:
    // The text with every line-break marker "<br />" replaced by a newline (the server writes its
    // messages with these markers).
    static std::string enableLineBreak(const std::string& text);
};

// The renderer's hook after the host re-created the GL context: rebuilds the font manager's coloured
// label programs (reverse, red, yellow, orange, blue, cyan). The label maker builds none of them yet, so
// for now there is nothing to rebuild.
void FontManagerShaderReload();
