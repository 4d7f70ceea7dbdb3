/*
 * Packs glyph coverage into square pages in memory and mirrors each page in a texture. add copies
 * a glyph into the last page and only widens that page's dirty rectangle; the pixels reach the
 * texture when upload runs, so upload has to come between add and drawing. row reads back from the
 * coverage kept in memory, not from the texture. The same memory supplies the reload list when a
 * texture has to be filled again.
 */
#include "CCFontAtlas.h"

#include "CCGeometry.h"
#include "CCLog.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
constexpr int kSide = CCFontAtlas::kPageSide;
constexpr int kBorder = 1;

// Coverage rows as premultiplied white RGBA.
void expand(const unsigned char* coverage, size_t count, unsigned char* rgba) {
    for (size_t i = 0; i < count; ++i) std::memset(rgba + i * 4, coverage[i], 4);
}
}  // namespace

struct CCFontAtlas::Page {
    std::vector<unsigned char> coverage = std::vector<unsigned char>(static_cast<size_t>(kSide) * kSide, 0);
    CCTexture2D* texture = nullptr;  // retained
    // Shelf packing: glyphs fill a shelf left to right; a glyph that does not fit starts the next shelf.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    // The rectangle changed since the last upload.
    int dirtyLeft = INT_MAX, dirtyTop = INT_MAX, dirtyRight = 0, dirtyBottom = 0;

    std::vector<unsigned char> rgba() const {
        std::vector<unsigned char> out(coverage.size() * 4);
        expand(coverage.data(), coverage.size(), out.data());
        return out;
    }

    ~Page() {
        if (!texture) return;
        // The source registered in newPage holds a raw pointer to this page, so it is removed
        // before the page's memory goes.
        CCTextureReloadList::remove(texture);
        texture->release();
    }
};

// Defined here, where Page is complete, because destroying the unique_ptrs needs its destructor.
CCFontAtlas::CCFontAtlas() = default;
CCFontAtlas::~CCFontAtlas() = default;

CCFontAtlas::Page* CCFontAtlas::newPage() {
    auto page = std::make_unique<Page>();
    auto* texture = new CCTexture2D();
    if (!texture->initWithData(page->rgba().data(), kSide, kSide, CCSize(kSide, kSide), true)) {
        CCLogError("font atlas", "page %zu of %d x %d pixels could not be made", m_pages.size(), kSide,
                   kSide);
        texture->release();
        return nullptr;
    }
    page->texture = texture;
    Page* raw = page.get();
    // The raw pointer stays valid while m_pages grows: the vector moves the unique_ptrs, not the
    // pages.
    CCTextureReloadList::addSource(texture, [raw] { return raw->rgba(); });
    m_pages.push_back(std::move(page));
    return raw;
}

CCFontAtlas::Slot CCFontAtlas::add(const unsigned char* coverage, int width, int height, int pitch) {
    Slot slot;
    const int cellW = width + 2 * kBorder, cellH = height + 2 * kBorder;
    if (!coverage || width <= 0 || height <= 0) return slot;
    if (cellW > kSide || cellH > kSide) {
        CCLogError("font atlas", "a glyph of %d x %d pixels does not fit a page of %d", width, height, kSide);
        return slot;
    }
    Page* page = m_pages.empty() ? nullptr : m_pages.back().get();
    if (page && page->shelfX + cellW > kSide) {
        page->shelfY += page->shelfHeight;
        page->shelfX = page->shelfHeight = 0;
    }
    // Tested for a glyph that stays on the current shelf too, as it may be taller than those
    // before it. Only the last page is filled; room left on earlier pages stays empty.
    if (!page || page->shelfY + cellH > kSide) page = newPage();
    if (!page) return slot;
    slot.page = static_cast<int>(m_pages.size()) - 1;
    // A first glyph of 10 x 12 takes a cell of 12 x 14 and lies at (1, 1); the next one starts at
    // x = 12 + 1 = 13. Border pixels are never written and keep the page's initial zeros.
    slot.x = page->shelfX + kBorder;
    slot.y = page->shelfY + kBorder;
    slot.width = width;
    slot.height = height;
    page->shelfX += cellW;
    page->shelfHeight = std::max(page->shelfHeight, cellH);
    for (int r = 0; r < height; ++r)
        std::memcpy(&page->coverage[static_cast<size_t>(slot.y + r) * kSide + static_cast<size_t>(slot.x)],
                    coverage + static_cast<std::ptrdiff_t>(r) * pitch, static_cast<size_t>(width));
    // Right and bottom are exclusive: that first glyph gives 1 to 11 across and 1 to 13 down.
    page->dirtyLeft = std::min(page->dirtyLeft, slot.x);
    page->dirtyTop = std::min(page->dirtyTop, slot.y);
    page->dirtyRight = std::max(page->dirtyRight, slot.x + width);
    page->dirtyBottom = std::max(page->dirtyBottom, slot.y + height);
    return slot;
}

// Needs a valid slot and a y below its height; neither is checked. The next row lies kSide bytes
// further on, not width bytes.
const unsigned char* CCFontAtlas::row(const Slot& slot, int y) const {
    const Page& page = *m_pages[static_cast<size_t>(slot.page)];
    return &page.coverage[static_cast<size_t>(slot.y + y) * kSide + static_cast<size_t>(slot.x)];
}

CCTexture2D* CCFontAtlas::texture(int page) const {
    if (page < 0 || page >= pageCount()) return nullptr;
    return m_pages[static_cast<size_t>(page)]->texture;
}

CCTexture2D* CCFontAtlas::firstTexture() {
    if (m_pages.empty() && !newPage()) return nullptr;
    return texture(0);
}

void CCFontAtlas::upload() {
    for (auto& page : m_pages) {
        if (page->dirtyTop >= page->dirtyBottom) continue;
        const int left = page->dirtyLeft, top = page->dirtyTop;
        const int width = page->dirtyRight - left, rows = page->dirtyBottom - top;
        // Back to the empty state, in which top is not below bottom, so the test above skips a
        // page without new glyphs.
        page->dirtyLeft = page->dirtyTop = INT_MAX;
        page->dirtyRight = page->dirtyBottom = 0;
        m_rows.resize(static_cast<size_t>(width) * static_cast<size_t>(rows) * 4);
        for (int r = 0; r < rows; ++r)
            expand(&page->coverage[static_cast<size_t>(top + r) * kSide + static_cast<size_t>(left)],
                   static_cast<size_t>(width), &m_rows[static_cast<size_t>(r) * static_cast<size_t>(width) * 4]);
        // Without a name in this context the reload list brings the whole page when one comes.
        page->texture->updateWithData(m_rows.data(), left, top, width, rows);
    }
}
