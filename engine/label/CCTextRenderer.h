#pragma once
// Turns a text into pixels with FreeType: line breaks at "\n" and, with a width, at the last place a line
// may break before it would overflow (after spaces, between CJK characters, never before closing or after
// opening punctuation); each line aligned inside the bitmap, the block aligned vertically.
//
// Faces are opened once and kept until purgeSharedRenderer(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CCFontDefinition.h"

class CCTextRenderer {
public:
    // Family of the face used for empty or unknown font names; it carries traditional Chinese.
    static constexpr const char* kSystemFontFamily = "Noto Sans CJK TC";
    // Longest side of a rendered bitmap: GL ES 2.0 drivers guarantee no bigger texture.
    static constexpr int kMaxBitmapSide = 4096;

    // Premultiplied RGBA8, rows from the top, width × height × 4 bytes.
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;
    };

    static CCTextRenderer* sharedRenderer();
    // Closes every face and FreeType itself; the next sharedRenderer() starts afresh.
    static void purgeSharedRenderer();

    // The font file of the system face, found in a short list of known places and then by a search under
    // the system font folders; empty when the machine has none.
    static const std::string& systemFontPath();

    // False (with a log line naming the reason) when no face can be opened, the size is not positive or
    // the bitmap would exceed kMaxBitmapSide. An empty text gives a transparent bitmap of the fixed
    // dimensions (0 × 0 without them).
    bool render(const std::string& text, const ccFontDefinition& definition, Bitmap* out);

    // The font file a name resolves to (the system font for empty and unknown names); for tests and logs.
    std::string resolveFontFile(const std::string& fontName);

    ~CCTextRenderer();
    CCTextRenderer(const CCTextRenderer&) = delete;
    CCTextRenderer& operator=(const CCTextRenderer&) = delete;

private:
    CCTextRenderer();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
