#pragma once
// Line breaking shared by the TrueType and the bitmap-font labels.
//
// Lines end at "\n" ("\r\n" counts as one) and, with a width, before the character that would pass it:
// the line goes back to its last break opportunity, or breaks right there when it has none (a word longer
// than the width). Opportunities are after and before spaces, and between CJK characters, except before
// closing punctuation ("，", "。", "」", ...) and after opening punctuation ("「", "（", ...), which stay
// with their neighbour. Spaces at a break are dropped; a space may hang past the width.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ccTextLine {
    size_t begin = 0, end = 0;  // code points of the line, trailing spaces excluded
};

bool ccIsBreakingSpace(char32_t c);
bool ccCanBreakBetween(char32_t previous, char32_t current);

// advance(i, firstOfLine): the width character i adds to its line, kerning with character i - 1 included
// unless it starts the line. maxWidth 0 or less: break at newlines only.
std::vector<ccTextLine> ccBreakLines(const std::u32string& text, float maxWidth,
                                     const std::function<float(size_t index, bool firstOfLine)>& advance);
