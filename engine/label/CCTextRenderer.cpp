/*
 * Lays texts out with FreeType and, on request, paints them into an RGBA bitmap. layout() resolves
 * the font name to a face, sets its pixel size, breaks the lines and places glyphs from a cache
 * that rasterises each one into the atlas on first use; render() runs layout() and blends the
 * atlas rows it refers to. A name that leads to no usable file falls back to the system face,
 * whose index is remembered on disk between runs. A face has one current size, so setSize() must
 * come before its metrics, kerning or glyphs are read.
 */
#include "CCTextRenderer.h"

#include <ft2build.h>

#include "CCFileUtils.h"
#include "CCLineBreak.h"
#include "CCLog.h"
#include "CCUTF8.h"
#include FT_FREETYPE_H

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>

namespace {

constexpr const char* kTag = "CCTextRenderer";

// Where Debian and a few other layouts put the CJK collection; searched before walking the font folders.
const char* const kKnownSystemFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/OTF/NotoSansCJK-Regular.ttc",
};
const char* const kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// The error code form does not throw; a path that cannot be examined counts as no file.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string findSystemFontFile() {
    for (const char* p : kKnownSystemFontFiles) {
        if (isRegularFile(p)) return p;
    }
    for (const char* folder : kFontFolders) {
        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(folder, ec), end;
        // A missing folder sets ec at once and is passed over; an error during the walk ends it
        // for this folder, and the next one is still tried.
        for (; !ec && it != end; it.increment(ec)) {
            if (it->path().filename() == "NotoSansCJK-Regular.ttc") return it->path().string();
        }
    }
    return {};
}

// The remembered face index holds for the font file it was found in, as long as the file is the same
// size and age: an update of the fonts package makes the search run again.
std::string fontFileStamp(const std::string& file) {
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    const auto time = std::filesystem::last_write_time(file, timeError);
    // An empty stamp means the file could not be examined. Both users of the stamp then do without
    // the memo.
    if (sizeError || timeError) return {};
    return std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
}

// First line of the memo. A file that begins differently is ignored, so changing this text retires
// the memos already written.
constexpr const char* kMemoHeader = "system face index 1";

// -1 when nothing usable is remembered for this file.
long rememberedSystemFace(const std::string& file) {
    const std::string memo = CCTextRenderer::systemFaceMemoFile();
    if (memo.empty()) return -1;
    std::ifstream in(memo);
    std::string header, path, stamp, index;
    if (!std::getline(in, header) || !std::getline(in, path) || !std::getline(in, stamp) ||
        !std::getline(in, index))
        return -1;
    if (header != kMemoHeader || path != file || stamp.empty() || stamp != fontFileStamp(file)) return -1;
    char* end = nullptr;
    const long value = std::strtol(index.c_str(), &end, 10);
    // The whole line must be a number: "3" gives 3, while "3x" and an empty line give -1.
    return (end && *end == '\0' && !index.empty() && value >= 0 && value < 0x10000) ? value : -1;
}

// A cache: when the folder cannot take the file, the next run searches again.
void rememberSystemFace(const std::string& file, long index) {
    const std::string memo = CCTextRenderer::systemFaceMemoFile();
    const std::string stamp = fontFileStamp(file);
    if (memo.empty() || stamp.empty()) return;
    const std::filesystem::path target(memo);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // Written aside and renamed, so that a run reading it meanwhile sees the old memo or the new one whole.
    const std::string temporary = memo + "." + std::to_string(getpid()) + ".tmp";
    {
        // The flush makes a failed write, such as on a full disk, show up while the old memo is
        // still in place. The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << kMemoHeader << '\n' << file << '\n' << stamp << '\n' << index << '\n';
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

// FreeType may leave family_name null, so it is tested before the comparison.
bool isSystemFamily(FT_Face face) {
    return face && face->family_name && std::string(face->family_name) == CCTextRenderer::kSystemFontFamily;
}

// A ccTextLine with its measured width. 26.6 is FreeType's fixed point with 64 units to the pixel:
// 640 is 10 pixels.
struct Line {
    size_t begin = 0, end = 0;
    long width = 0;  // 26.6
};

}  // namespace

// Owns the FreeType library, the open faces and everything cached for them. The keys of sizes and
// glyphs hold plain FT_Face pointers, so a face that has entries there must stay open as long as
// they exist.
struct CCTextRenderer::Impl {
    FT_Library library = nullptr;
    // Faces by (file, face index); null entries remember files that failed to open.
    std::map<std::pair<std::string, long>, FT_Face> faces;
    // Missing font files already logged, so that a label laid out again and again does not repeat
    // the message.
    std::set<std::string> reportedNames;
    bool reportedNoSystemFont = false;
    // Set even when the search finds nothing, which tells a null system face from one not looked
    // up yet and keeps the search from running again.
    bool systemLookedUp = false;
    FT_Face system = nullptr;
    // The pixel size each face is set to now: setting a size is not free, and labels come in few sizes.
    std::unordered_map<FT_Face, int> sizes;

    // What a glyph of a face and size needs for layout, and its picture in the atlas.
    struct GlyphKey {
        FT_Face face;
        int size;
        FT_UInt index;
        bool operator==(const GlyphKey& o) const {
            return face == o.face && size == o.size && index == o.index;
        }
    };
    // Size and index are spread differently before the XOR. Combined plainly, size 20 with index
    // 30 would hash like size 30 with index 20.
    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& k) const {
            return std::hash<const void*>()(k.face) ^ (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull) ^
                   (static_cast<size_t>(k.index) << 20);
        }
    };
    struct Glyph {
        long advance = 0;       // 26.6
        bool rendered = false;  // false: FreeType could not render it, and it takes no room when placed
        int left = 0, top = 0;  // the picture's offset from the pen and the baseline
        CCFontAtlas::Slot slot;
    };
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
    CCFontAtlas atlas;

    ~Impl() {
        // The faces go before the library: FT_Done_FreeType() destroys those still open, and
        // closing them afterwards would touch freed memory.
        for (auto& [key, face] : faces) {
            if (face) FT_Done_Face(face);
        }
        if (library) FT_Done_FreeType(library);
    }

    // The returned face belongs to the faces map and must not be closed by the caller. Because a
    // failure is stored too, its error is logged once, not at every label that asks.
    FT_Face openFace(const std::string& file, long index) {
        auto key = std::make_pair(file, index);
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        FT_Face face = nullptr;
        FT_Error err = FT_New_Face(library, file.c_str(), index, &face);
        if (err) {
            CCLogError(kTag, "cannot open face %ld of font file '%s' (FreeType error %d)", index,
                       file.c_str(), err);
            face = nullptr;
        }
        faces.emplace(key, face);
        return face;
    }

    // The collection holds several faces; the one of the family carries the traditional Chinese forms.
    FT_Face systemFace() {
        if (!systemLookedUp) {
            system = findSystemFace();
            systemLookedUp = true;
        }
        return system;
    }

    // Tries the remembered index first, then opens the collection's faces in order until one has
    // the wanted family, and settles for the first face if none has. Null means that there is no
    // font file or that its first face cannot be opened.
    FT_Face findSystemFace() {
        const std::string& file = systemFontPath();
        if (file.empty()) {
            if (!reportedNoSystemFont) {
                CCLogError(kTag, "system font '%s' not found under %s or %s", kSystemFontFamily,
                           kFontFolders[0], kFontFolders[1]);
                reportedNoSystemFont = true;
            }
            return nullptr;
        }
        // The faces opened only to read their family are closed again: a collection's face holds about a
        // megabyte of parsed tables.
        std::vector<long> lookedAt;
        const auto open = [&](long index) {
            // Notes just the faces that this search adds to the map. One that was there before may
            // already be in use by labels, with entries in sizes and glyphs, and keepOnly() must
            // leave it open.
            if (!faces.count({file, index})) lookedAt.push_back(index);
            return openFace(file, index);
        };
        const auto keepOnly = [&](FT_Face kept) {
            for (long index : lookedAt) {
                auto it = faces.find({file, index});
                if (it == faces.end() || !it->second || it->second == kept) continue;
                FT_Done_Face(it->second);
                // The entry goes with the face; otherwise a later openFace() would hand out the
                // closed pointer.
                faces.erase(it);
            }
            return kept;
        };
        // The face found by an earlier run, checked: opening a face parses its tables (about half a
        // millisecond each), and the family is not the collection's first.
        const long remembered = rememberedSystemFace(file);
        if (remembered >= 0) {
            const auto key = std::make_pair(file, remembered);
            auto it = faces.find(key);
            FT_Face f = it != faces.end() ? it->second : nullptr;
            // Opened without the error line of openFace(): a memo that names no face is only out of date.
            const bool opened = it == faces.end() && FT_New_Face(library, file.c_str(), remembered, &f) == 0;
            if (isSystemFamily(f)) {
                if (opened) faces.emplace(key, f);
                return f;
            }
            // This face was not entered in the map, so neither keepOnly() nor the destructor would
            // close it.
            if (opened) FT_Done_Face(f);
        }
        // Face 0 is opened to learn how many faces the file has; the loop below then gets it from
        // the map.
        FT_Face first = open(0);
        if (!first) return nullptr;
        const long count = first->num_faces;
        for (long i = 0; i < count; ++i) {
            FT_Face f = open(i);
            if (isSystemFamily(f)) {
                rememberSystemFace(file, i);
                return keepOnly(f);
            }
        }
        if (!reportedNoSystemFont) {
            CCLogError(kTag, "'%s' has no face of family '%s'; using its first face", file.c_str(),
                       kSystemFontFamily);
            reportedNoSystemFont = true;
        }
        // The substitute is not written to the memo, so the next run searches for the family
        // again.
        return keepOnly(first);
    }

    // A name that is a file as given, or one of the app's assets through the search paths.
    std::string resolveFile(const std::string& name) {
        if (name.empty()) return {};
        if (isRegularFile(name)) return name;
        const std::string found = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
        return isRegularFile(found) ? found : std::string();
    }

    FT_Face faceFor(const std::string& name) {
        std::string file = resolveFile(name);
        // A file that exists but cannot be opened has been logged by openFace() and also ends at
        // the system face. A name with a dot or slash, such as "fonts/title.ttf", is taken for a
        // file and reported when missing.
        if (!file.empty()) {
            if (FT_Face f = openFace(file, 0)) return f;
        } else if (!name.empty() && name.find_first_of("./") != std::string::npos &&
                   reportedNames.insert(name).second) {
            // Family names ("arial") silently mean the system font; a missing file is a missing asset.
            CCLogError(kTag, "font file '%s' not found; using the system font", name.c_str());
        }
        return systemFace();
    }

    bool setSize(FT_Face face, int size) {
        auto it = sizes.find(face);
        if (it != sizes.end() && it->second == size) return true;
        // A width of 0 tells FreeType to use the same value as the height.
        if (FT_Error err = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size))) {
            CCLogError(kTag, "font size %d refused by '%s' (FreeType error %d)", size,
                       face->family_name ? face->family_name : "?", err);
            // After a refusal the face's current size is not relied on; without the entry the next
            // call sets it again.
            sizes.erase(face);
            return false;
        }
        sizes[face] = size;
        return true;
    }

    // Rasterised and packed on first use; the face must be set to the size.
    const Glyph& glyph(FT_Face face, int size, FT_UInt index) {
        const GlyphKey key{face, size, index};
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.rendered = true;
            g.advance = slot->advance.x;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            // The atlas takes 8-bit coverage. A glyph in another pixel mode keeps its default slot
            // but still has its advance.
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                g.slot =
                    atlas.add(bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch);
        } else if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
            g.advance = face->glyph->advance.x;
        }
        return glyphs.emplace(key, g).first->second;
    }
};

CCTextRenderer::CCTextRenderer() : m_impl(std::make_unique<Impl>()) {
    FT_Error err = FT_Init_FreeType(&m_impl->library);
    if (err) {
        CCLogError(kTag, "FreeType initialisation failed (error %d)", err);
        // With a null library layout() returns false at its start, and render() with it, so the
        // renderer object can exist without FreeType.
        m_impl->library = nullptr;
    }
}

CCTextRenderer::~CCTextRenderer() = default;

namespace {
std::unique_ptr<CCTextRenderer>& sharedSlot() {
    static std::unique_ptr<CCTextRenderer> slot;
    return slot;
}
}  // namespace

CCTextRenderer* CCTextRenderer::sharedRenderer() {
    auto& slot = sharedSlot();
    if (!slot) slot.reset(new CCTextRenderer());
    return slot.get();
}

// Closes the faces and drops the glyph cache and the atlas object; pointers obtained from
// sharedRenderer() before this are invalid. The next call to it builds a new renderer.
void CCTextRenderer::purgeSharedRenderer() { sharedSlot().reset(); }

// Searched once per process and kept across purgeSharedRenderer(). An empty result is kept as
// well, so a font installed later is found at the next start.
const std::string& CCTextRenderer::systemFontPath() {
    static const std::string path = findSystemFontFile();
    return path;
}

// An empty variable counts as unset. With neither folder known the result is empty, and the memo
// is neither read nor written.
std::string CCTextRenderer::systemFaceMemoFile() {
    std::string folder;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::string(home) + "/.cache";
    else
        return {};
    return (std::filesystem::path(folder) / "lumenvale" / "system-font-face").string();
}

long CCTextRenderer::systemFaceIndex() {
    const FT_Face face = m_impl->systemFace();
    // FreeType keeps the number of a named instance in the upper 16 bits of face_index; the mask
    // leaves the position in the file.
    return face ? (face->face_index & 0xFFFF) : -1;
}

std::string CCTextRenderer::resolveFontFile(const std::string& fontName) {
    std::string file = m_impl->resolveFile(fontName);
    return file.empty() ? systemFontPath() : file;
}

CCFontAtlas& CCTextRenderer::atlas() { return m_impl->atlas; }

// Measures first, then places: the lines must be known before the block can be aligned in its box.
// Every false return comes before out is filled, so a failed call leaves an empty Layout. Glyphs
// may lie partly or wholly outside the box; clipping is left to the users of the result.
bool CCTextRenderer::layout(const std::string& text, const ccFontDefinition& def, Layout* out) {
    if (!out) return false;
    *out = Layout();
    if (!m_impl->library) return false;
    if (def.m_fontSize <= 0) {
        CCLogError(kTag, "font size %d is not positive (text '%s')", def.m_fontSize, text.c_str());
        return false;
    }
    const float boxW = std::max(0.f, def.m_dimensions.width);
    const float boxH = std::max(0.f, def.m_dimensions.height);
    // Checks the box that was asked for before any font is opened; the later check catches a size
    // that grew from the text itself.
    if (boxW > kMaxBitmapSide || boxH > kMaxBitmapSide) {
        CCLogError(kTag, "text box %.0f x %.0f exceeds %d pixels", boxW, boxH, kMaxBitmapSide);
        return false;
    }
    FT_Face face = m_impl->faceFor(def.m_fontName);
    if (!face) return false;
    const int size = def.m_fontSize;
    if (!m_impl->setSize(face, size)) return false;

    const std::u32string cps = ccUTF8ToUTF32(text);
    // Rounds 26.6 up to whole pixels: 1000 units are 15.6 pixels and become (1000 + 63) / 64 = 16.
    // The line height is at least 1, so that lines do not fall on each other in a face that
    // reports none.
    const long ascender = (face->size->metrics.ascender + 63) / 64;
    const long lineHeight = std::max<long>(1, (face->size->metrics.height + 63) / 64);
    const bool useKerning = FT_HAS_KERNING(face);

    std::vector<FT_UInt> indices(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        // Line ends are not looked up; ccBreakLines() leaves "\n" and a "\r" right before it out
        // of its ranges.
        indices[i] = (cps[i] == U'\n' || cps[i] == U'\r') ? 0 : FT_Get_Char_Index(face, cps[i]);
    }
    auto glyphAt = [&](size_t j) -> const Impl::Glyph& { return m_impl->glyph(face, size, indices[j]); };
    auto kerning = [&](size_t prev, size_t cur) -> long {
        if (!useKerning) return 0;
        FT_Vector k{0, 0};
        FT_Get_Kerning(face, indices[prev], indices[cur], FT_KERNING_DEFAULT, &k);
        return k.x;
    };

    // The fraction of the box is cut here but rounded up for the result: a box of 100.5 pixels
    // wraps at 100 and is laid out 101 wide.
    const long maxWidth = static_cast<long>(boxW) * 64;
    auto advance = [&](size_t j, bool first) -> float {
        return static_cast<float>((first ? 0 : kerning(j - 1, j)) + glyphAt(j).advance);
    };
    std::vector<Line> lines;
    for (const ccTextLine& tl : ccBreakLines(cps, static_cast<float>(maxWidth), advance)) {
        Line line{tl.begin, tl.end, 0};
        // Measured again over the trimmed range, so that spaces hanging at the end of a line do
        // not shift centred or right-aligned text.
        for (size_t j = tl.begin; j < tl.end; ++j) line.width += static_cast<long>(advance(j, j == tl.begin));
        lines.push_back(line);
    }

    long widest = 0;
    for (const Line& l : lines) widest = std::max(widest, (l.width + 63) / 64);
    const long textH = static_cast<long>(lines.size()) * lineHeight;
    const bool empty = cps.empty();
    // ccBreakLines() returns one line even for an empty text, so that case is set to 0 explicitly;
    // otherwise the result would be one line high.
    const long W = boxW > 0 ? static_cast<long>(std::ceil(boxW)) : (empty ? 0 : widest);
    const long H = boxH > 0 ? static_cast<long>(std::ceil(boxH)) : (empty ? 0 : textH);
    if (W > kMaxBitmapSide || H > kMaxBitmapSide) {
        CCLogError(kTag, "text of %zu characters at size %d needs %ld x %ld pixels, more than %d", cps.size(),
                   def.m_fontSize, W, H, kMaxBitmapSide);
        return false;
    }
    out->width = static_cast<int>(W);
    out->height = static_cast<int>(H);
    if (empty || W == 0 || H == 0) return true;

    long top = 0;
    // A text taller than its box gets a negative top: 60 pixels in a box of 40 start at -10 when
    // centred, losing as much above as below, and at -20 when aligned to the bottom.
    if (def.m_vertAlignment == CCVerticalTextAlignment::Center) top = (H - textH) / 2;
    if (def.m_vertAlignment == CCVerticalTextAlignment::Bottom) top = H - textH;
    out->glyphs.reserve(cps.size());
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const long lw = (line.width + 63) / 64;
        long x0 = 0;
        if (def.m_alignment == CCTextAlignment::Center) x0 = (W - lw) / 2;
        if (def.m_alignment == CCTextAlignment::Right) x0 = W - lw;
        const long baseline = top + static_cast<long>(li) * lineHeight + ascender;
        // The pen stays in 26.6 and is rounded for each glyph separately, so the fractions do not
        // add up to a drift along the line. A pen at 100 units, 1.56 pixels, places its glyph at
        // (100 + 32) / 64 = 2.
        long pen = x0 * 64;
        for (size_t j = line.begin; j < line.end; ++j) {
            if (j > line.begin) pen += kerning(j - 1, j);
            const Impl::Glyph& g = glyphAt(j);
            if (!g.rendered) continue;
            if (g.slot.valid())
                out->glyphs.push_back(
                    {static_cast<int>((pen + 32) / 64 + g.left), static_cast<int>(baseline - g.top), g.slot});
            pen += g.advance;
        }
    }
    // Called after the last glyph is placed, so one upload serves whatever this text added to the
    // atlas.
    m_impl->atlas.upload();
    return true;
}

// Produces rows from the top down, with the colour already multiplied by alpha. Pixels that no
// glyph covers stay zero, so an empty text in a box gives a transparent picture and still
// succeeds.
bool CCTextRenderer::render(const std::string& text, const ccFontDefinition& def, Bitmap* out) {
    if (!out) return false;
    *out = Bitmap();
    Layout layout;
    if (!this->layout(text, def, &layout)) return false;
    const long W = layout.width, H = layout.height;
    out->width = layout.width;
    out->height = layout.height;
    out->pixels.assign(static_cast<size_t>(W * H * 4), 0);
    if (layout.glyphs.empty()) return true;

    // Coverage is gathered for the whole text before the colour is applied, so overlapping
    // neighbours merge into one alpha value for each pixel.
    std::vector<unsigned char> alpha(static_cast<size_t>(W * H), 0);
    for (const PlacedGlyph& g : layout.glyphs) {
        for (int r = 0; r < g.slot.height; ++r) {
            const long y = g.y + r;
            // Glyphs keep their unclipped positions in the layout, so rows and columns outside the
            // bitmap must be skipped here, or the index into alpha would run out of range.
            if (y < 0 || y >= H) continue;
            const unsigned char* src = m_impl->atlas.row(g.slot, r);
            for (int c = 0; c < g.slot.width; ++c) {
                const long x = g.x + c;
                if (x < 0 || x >= W || src[c] == 0) continue;
                unsigned char& a = alpha[static_cast<size_t>(y * W + x)];
                // Adds coverage to what is still open: 128 over 128 gives 128 + 128 * 127 / 255 =
                // 191. The sum cannot pass 255, so the cast loses nothing.
                a = static_cast<unsigned char>(a + src[c] * (255 - a) / 255);
            }
        }
    }
    const ccColor3B fill = def.m_fontFillColor;
    for (size_t i = 0; i < alpha.size(); ++i) {
        const unsigned a = alpha[i];
        if (!a) continue;
        unsigned char* px = &out->pixels[i * 4];
        // A fill channel of 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
        px[0] = static_cast<unsigned char>(fill.r * a / 255);
        px[1] = static_cast<unsigned char>(fill.g * a / 255);
        px[2] = static_cast<unsigned char>(fill.b * a / 255);
        px[3] = static_cast<unsigned char>(a);
    }
    return true;
}
