#pragma once
// JSON text for the maintainers' tools: one escaping rule, so their outputs read alike.

#include <cstdio>
#include <string>

namespace jsontext {

// Appends s as a JSON string: quotes, backslashes and control characters escaped; other bytes (UTF-8
// included) as they are.
inline void appendString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

}  // namespace jsontext
