#pragma once
// Lays a text out with FreeType: line breaks at "\n" and, with a width, at the last place a line may break
// before it would overflow (after spaces, between CJK characters, never before closing or after opening
// punctuation); each line aligned inside the box, the block aligned vertically. The layout is the
// glyphs' places in the box, their pictures in the shared glyph atlas (each glyph of a face and size is
// rasterised once); render() composes the same glyphs into one bitmap.
//
// Faces are opened once and kept, with the glyph atlas, until purgeSharedRenderer(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CCFontAtlas.h"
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

    // A glyph's picture placed in the box: its top-left pixel (y downward from the box's top).
    struct PlacedGlyph {
        int x = 0, y = 0;
        CCFontAtlas::Slot slot;
    };
    // The box in pixels and the glyphs with a picture, in the order they are drawn. Glyphs may reach past
    // the box; what is outside it does not show.
    struct Layout {
        int width = 0;
        int height = 0;
        std::vector<PlacedGlyph> glyphs;
    };

    static CCTextRenderer* sharedRenderer();
    // Closes every face and FreeType itself; the next sharedRenderer() starts afresh.
    static void purgeSharedRenderer();

    // The font file of the system face, found in a short list of known places and then by a search under
    // the system font folders; empty when the machine has none.
    static const std::string& systemFontPath();
    // Where the index of the system face in its collection is remembered between runs, in the user's
    // cache folder ($XDG_CACHE_HOME, or ~/.cache); empty when there is none.
    static std::string systemFaceMemoFile();

    // False (with a log line naming the reason) when no face can be opened, the size is not positive or
    // the bitmap would exceed kMaxBitmapSide. An empty text gives a transparent bitmap of the fixed
    // dimensions (0 × 0 without them).
    bool render(const std::string& text, const ccFontDefinition& definition, Bitmap* out);
    // The same text laid out, with the same failures; new glyph pictures are in the atlas (and sent to
    // its textures) when it returns.
    bool layout(const std::string& text, const ccFontDefinition& definition, Layout* out);
    CCFontAtlas& atlas();

    // The index in systemFontPath() of the face used for the system font, -1 without one; for tests and logs.
    long systemFaceIndex();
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
