#include "FontManager.h"

std::string FontManager::enableLineBreak(const std::string& text) {
    static const std::string marker = "<br />";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = text.find(marker, pos);
        if (at == std::string::npos) break;
        out.append(text, pos, at - pos);
        out += '\n';
        pos = at + marker.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

void FontManagerShaderReload() {}
