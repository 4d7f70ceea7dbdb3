#pragma once
// UTF-8 decoding shared by the text renderers.

#include <string>

// Code points of a UTF-8 text. A malformed or truncated sequence yields U+FFFD for its lead byte and
// decoding goes on with the next byte, so bad text never stops a label from drawing the rest.
std::u32string ccUTF8ToUTF32(const std::string& text);

// The UTF-8 form of code points; values that are not characters (surrogates, past U+10FFFF) become U+FFFD.
std::string ccUTF32ToUTF8(const std::u32string& text);
