#pragma once
// The shared atlas of glyph pictures. The text renderer rasterises each glyph of a face and size once and
// packs its coverage here, with a border of one empty pixel so that filtering at any position never
// reaches a neighbour. Pages are premultiplied white textures (the coverage in every channel) that labels
// tint through their vertex colour, so labels of every face, size and colour draw from the same pages and
// batch together.
//
// Pages keep their coverage, so their textures come back after a GL context loss through the texture
// reload list. Glyphs are never evicted. Main thread only.

#include <memory>
#include <vector>

class CCTexture2D;

class CCFontAtlas {
public:
    // A few hundred glyphs of the usual sizes; a page is allocated whole, here and in the driver, and more
    // pages come as the texts need them.
    static constexpr int kPageSide = 512;

    // Where a glyph's coverage lies: page and top-left pixel (y downward), and its size.
    struct Slot {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;
        bool valid() const { return page >= 0; }
    };

    CCFontAtlas();
    ~CCFontAtlas();
    CCFontAtlas(const CCFontAtlas&) = delete;
    CCFontAtlas& operator=(const CCFontAtlas&) = delete;

    // Packs width x height coverage bytes, rows pitch bytes apart (top row first). An invalid slot when
    // the glyph is empty or bigger than a page.
    Slot add(const unsigned char* coverage, int width, int height, int pitch);
    // Row y (0 at the glyph's top) of a slot's coverage, width bytes.
    const unsigned char* row(const Slot& slot, int y) const;
    // The page's texture; null for a page that does not exist.
    CCTexture2D* texture(int page) const;
    // The first page's texture, made when there is no page yet.
    CCTexture2D* firstTexture();
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    // Sends the coverage added since the last call to the page textures.
    void upload();

private:
    struct Page;
    Page* newPage();

    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<unsigned char> m_rows;  // RGBA rows on their way to a texture
};
