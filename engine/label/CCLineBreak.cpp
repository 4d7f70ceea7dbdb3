/*
 * Cuts a text into index ranges greedily: ccBreakLines() takes one paragraph at a time, adds up
 * the widths its caller's callback reports and, when a character no longer fits, goes back to the
 * last place that ccCanBreakBetween() allowed.
 */
#include "CCLineBreak.h"

#include <string>

namespace {

bool noBreakBefore(char32_t c) {
    static const std::u32string s = U"，。、．！？）」』】》〉：；,.!?)]}%";
    return s.find(c) != std::u32string::npos;
}

bool noBreakAfter(char32_t c) {
    static const std::u32string s = U"（「『【《〈([{";
    return s.find(c) != std::u32string::npos;
}

// CJK scripts and their punctuation start at the radicals block; every character there may break.
bool isWide(char32_t c) { return c >= 0x2E80; }

}  // namespace

bool ccIsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool ccCanBreakBetween(char32_t previous, char32_t current) {
    // Spaces are tested first, so a break beside one is allowed even next to a bracket. After that
    // the punctuation rules overrule the wide-character rule.
    if (ccIsBreakingSpace(current) || ccIsBreakingSpace(previous)) return true;
    if (noBreakBefore(current) || noBreakAfter(previous)) return false;
    return isWide(previous) || isWide(current);
}

std::vector<ccTextLine> ccBreakLines(const std::u32string& cps, float maxWidth,
                                     const std::function<float(size_t, bool)>& advance) {
    std::vector<ccTextLine> lines;
    auto emit = [&](size_t b, size_t e) {
        while (e > b && ccIsBreakingSpace(cps[e - 1])) --e;
        lines.push_back({b, e});
    };
    const size_t n = cps.size();
    size_t pos = 0;
    while (true) {
        size_t paraEnd = pos;
        while (paraEnd < n && cps[paraEnd] != U'\n') ++paraEnd;
        size_t end = paraEnd;
        if (end > pos && cps[end - 1] == U'\r') --end;
        size_t lineStart = pos;
        while (true) {
            float width = 0;
            size_t lastBreak = lineStart;
            size_t brk = end;
            for (size_t j = lineStart; j < end; ++j) {
                if (j > lineStart && ccCanBreakBetween(cps[j - 1], cps[j])) lastBreak = j;
                const float w = width + advance(j, j == lineStart);
                // Because of j > lineStart a line takes at least one character, and the loop moves
                // on even when that one is too wide. For "ab cd" at 10 a character and a width of
                // 35, c would reach 40: brk becomes 3, and emit() trims the line to 0..2.
                if (maxWidth > 0 && w > maxWidth && j > lineStart && !ccIsBreakingSpace(cps[j])) {
                    brk = lastBreak > lineStart ? lastBreak : j;
                    break;
                }
                width = w;
            }
            emit(lineStart, brk);
            if (brk >= end) break;
            lineStart = brk;
            while (lineStart < end && ccIsBreakingSpace(cps[lineStart])) ++lineStart;
            if (lineStart >= end) break;
        }
        // A newline at the end still opens an empty last line: "a\n" gives two lines, and an empty
        // text gives one.
        if (paraEnd >= n) break;
        pos = paraEnd + 1;
    }
    return lines;
}
