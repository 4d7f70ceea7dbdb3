/*
 * Puts a picture either in a GL texture of its own or in a rectangle of a shared page, and draws
 * it as a textured quad. initSharingPage() gets a slot from a page, records the picture as a
 * resident and writes it with writeToPage(); everything else goes through initWithData() to
 * reupload(). Whether m_page is set then decides what names, coordinates and releases refer to. A
 * change that a page cannot serve goes through leavePage(), which reads the pixels back and
 * uploads them to a texture of the picture's own.
 */
#include "CCTexture2D.h"

#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCRenderer.h"
#include "CCShaderCache.h"
#include "CCTextureReloadList.h"

#include <algorithm>
#include <cstring>
#include <map>

// A shared page: one GL texture of the context generation it was last written in, packed in shelves
// (rows of rectangles of similar height) from the top. A freed rectangle is kept whole and handed to the
// next picture that fits it.
struct CCTexture2D::Page {
    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;  // with the picture's border
    };
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    GLuint name = 0;
    // A name from an earlier generation may belong to another texture in the current context, so
    // current() compares this before the name is used or deleted.
    unsigned int generation = 0;
    int top = 0;  // the first row no shelf holds
    std::vector<Shelf> shelves;
    std::vector<Slot> freeSlots;
    std::map<const CCTexture2D*, Slot> residents;

    bool current() const { return name && generation == CCGLContext::generation() && CCGLContext::hasCurrent(); }

    // A rectangle of w x h on this page, or false when none is left.
    bool take(int w, int h, Slot& slot) {
        // Freed slots come first, the smallest that fits. The slot is returned with its full size,
        // not w x h, so that a later free gives all of it back: a 42 x 22 request answered by a
        // 100 x 30 slot occupies 100 x 30.
        auto best = freeSlots.end();
        for (auto it = freeSlots.begin(); it != freeSlots.end(); ++it)
            if (it->w >= w && it->h >= h && (best == freeSlots.end() || it->w * it->h < best->w * best->h)) best = it;
        if (best != freeSlots.end()) {
            slot = *best;
            freeSlots.erase(best);
            return true;
        }
        // The lowest shelf with enough height and width left wins. For h = 22 a shelf 44 high is
        // still used; one 45 high makes way for a new shelf if the page has 22 free rows, and is
        // taken after all if it has not.
        Shelf* shelf = nullptr;
        for (Shelf& s : shelves)
            if (s.height >= h && s.used + w <= kPageSize && (!shelf || s.height < shelf->height)) shelf = &s;
        // A much taller shelf would waste most of its height on this picture: a new one fits it better.
        if ((!shelf || shelf->height > 2 * h) && top + h <= kPageSize) {
            shelves.push_back(Shelf{top, h, 0});
            top += h;
            shelf = &shelves.back();
        }
        if (!shelf) return false;
        slot = Slot{shelf->used, shelf->y, w, h};
        shelf->used += w;
        return true;
    }

    // A GL texture of the current generation; its old content, if any, died with an old context.
    bool ensureName() {
        if (current()) return true;
        if (!CCGLContext::hasCurrent()) return false;
        // Makes just the storage, with undefined content. After a context change the first
        // resident to write brings the page back, and each other one must write its own pixels
        // again through reupload().
        glGenTextures(1, &name);
        generation = CCGLContext::generation();
        CCGLStateCache::bindTexture2D(name);
        glCheck(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr));
        // No mipmaps are uploaded, and GL's default minifying filter needs them: without this line
        // the page would be an incomplete texture.
        glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
        glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
        glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
        glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
        return name != 0;
    }
};

// Textures live on the main thread, as their pages do.
std::vector<CCTexture2D::Page*>& CCTexture2D::pages() {
    static auto* p = new std::vector<Page*>();  // never destroyed: textures may outlive statics
    return *p;
}

// Ends the picture's stay on its page without saving its pixels. The last resident to go takes the
// Page object with it, so a caller must not touch its page pointer afterwards. m_placement changes
// so that kept texture coordinates are seen to be out of date.
void CCTexture2D::freePageRect() {
    Page* page = m_page;
    auto it = page->residents.find(this);
    if (it != page->residents.end()) {
        page->freeSlots.push_back(it->second);
        page->residents.erase(it);
    }
    if (page->residents.empty()) {
        if (page->current()) CCGLStateCache::deleteTexture(page->name);
        pages().erase(std::find(pages().begin(), pages().end(), page));
        delete page;
    }
    m_page = nullptr;
    ++m_placement;
}

unsigned int CCTexture2D::pageCount() { return static_cast<unsigned int>(pages().size()); }

CCTexture2D::CCTexture2D() = default;

CCTexture2D::~CCTexture2D() {
    CCTextureReloadList::remove(this);
    releaseGLTexture();
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (!image || image->getWidth() <= 0) {
        CCLogError("texture", "no image to make a texture from");
        return false;
    }
    return initWithData(image->getData().data(), image->getWidth(), image->getHeight(),
                        CCSize(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())),
                        image->isPremultipliedAlpha());
}

bool CCTexture2D::initWithData(const void* rgba, int pixelsWide, int pixelsHigh, const CCSize& contentSize,
                               bool premultiplied) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        CCLogError("texture", "a texture of %d x %d pixels cannot be made", pixelsWide, pixelsHigh);
        return false;
    }
    // Stays 0 without a current context, which skips the limit check below.
    GLint maxSize = 0;
    if (CCGLContext::hasCurrent()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (pixelsWide > maxSize || pixelsHigh > maxSize)) {
        CCLogError("texture", "%d x %d pixels exceed the GL limit of %d", pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_premultiplied = premultiplied;
    // Without a context the texture stays nameless; a reload-list entry gives it a name later.
    if (!CCGLContext::hasCurrent()) return true;
    return reupload(rgba);
}

bool CCTexture2D::initWithImageSharingPage(CCImage* image) {
    if (!image || image->getWidth() <= 0) {
        CCLogError("texture", "no image to make a texture from");
        return false;
    }
    return initSharingPage(image->getData().data(), image->getWidth(), image->getHeight(),
                           image->isPremultipliedAlpha());
}

bool CCTexture2D::initSharingPage(const void* rgba, int pixelsWide, int pixelsHigh, bool premultiplied) {
    const CCSize size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    if (m_page || m_name || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > kPagePictureLimit ||
        pixelsHigh > kPagePictureLimit || !CCGLContext::hasCurrent())
        return initWithData(rgba, pixelsWide, pixelsHigh, size, premultiplied);
    // One border pixel on each side: the largest picture, 256 x 256, asks for 258 x 258, which an
    // empty page can hold.
    const int w = pixelsWide + 2, h = pixelsHigh + 2;
    Page* page = nullptr;
    Page::Slot slot;
    // take() touches just the bookkeeping, so a page whose GL texture was lost with its context
    // can answer too; writeToPage() then makes that texture anew.
    for (Page* p : pages())
        if (p->take(w, h, slot)) {
            page = p;
            break;
        }
    if (!page) {
        page = new Page();
        if (!page->take(w, h, slot)) {
            delete page;
            return initWithData(rgba, pixelsWide, pixelsHigh, size, premultiplied);
        }
        pages().push_back(page);
    }
    // writeToPage() works from m_page, the position and the sizes, so all of them are set before
    // it is called. If it fails, the page has no usable texture and leavePage() frees the
    // rectangle with nothing to read back.
    page->residents[this] = slot;
    m_page = page;
    m_pageX = slot.x + 1;
    m_pageY = slot.y + 1;
    ++m_placement;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = size;
    m_premultiplied = premultiplied;
    if (writeToPage(rgba)) return true;
    leavePage();
    return false;
}

bool CCTexture2D::writeToPage(const void* rgba) {
    if (!m_page->ensureName()) return false;
    // The picture framed by a copy of its edge pixels, so that filtering at its edge never reaches a
    // neighbour's.
    const int w = m_pixelsWide, h = m_pixelsHigh, fw = w + 2, fh = h + 2;
    // Zero-filled, so that null data clears the rectangle to transparent black instead of leaving
    // an earlier picture's pixels there.
    std::vector<uint8_t> framed(static_cast<size_t>(fw) * fh * 4, 0);
    if (rgba) {
        const auto* src = static_cast<const uint8_t*>(rgba);
        for (int fy = 0; fy < fh; ++fy) {
            // Rows outside the picture are clamped to its first or last one: with h = 2, fy = 0,
            // 1, 2, 3 copies rows 0, 0, 1, 1. Doubling the end pixels of each row then fills the
            // corners too.
            const uint8_t* row = src + static_cast<size_t>(std::clamp(fy - 1, 0, h - 1)) * w * 4;
            uint8_t* out = framed.data() + static_cast<size_t>(fy) * fw * 4;
            std::memcpy(out + 4, row, static_cast<size_t>(w) * 4);
            std::memcpy(out, row, 4);
            std::memcpy(out + static_cast<size_t>(fw - 1) * 4, row + static_cast<size_t>(w - 1) * 4, 4);
        }
    }
    CCGLStateCache::bindTexture2D(m_page->name);
    glCheck(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glCheck(glTexSubImage2D(GL_TEXTURE_2D, 0, m_pageX - 1, m_pageY - 1, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE,
                            framed.data()));
    return true;
}

// Moves the picture to a texture of its own by way of memory. The pixels must be read before
// freePageRect(), which may delete the page. If the page's context is gone there is nothing to
// read, and the picture has no name until the next reupload().
void CCTexture2D::leavePage() {
    if (!m_page) return;
    const Page* page = m_page;
    std::vector<uint8_t> pixels;
    if (page->current()) {
        // The picture's pixels back from the page, for its own texture.
        CCRenderer::flush();
        pixels.resize(static_cast<size_t>(m_pixelsWide) * m_pixelsHigh * 4);
        // glReadPixels reads from the bound framebuffer, so the page is attached to a temporary
        // one. The previous binding must be put back, or later drawing would miss its target.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->name, 0);
        glCheck(glPixelStorei(GL_PACK_ALIGNMENT, 1));
        // The picture's top row has the lowest y on the page, where glReadPixels starts, so the
        // rows come back top first and need no flip.
        glCheck(glReadPixels(m_pageX, m_pageY, m_pixelsWide, m_pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data()));
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &fbo);
    }
    freePageRect();
    if (!pixels.empty()) reupload(pixels.data());
}

bool CCTexture2D::reupload(const void* rgba) {
    if (m_page) return writeToPage(rgba);
    releaseGLTexture();
    if (!CCGLContext::hasCurrent()) return false;
    glGenTextures(1, &m_name);
    m_generation = CCGLContext::generation();
    CCGLStateCache::bindTexture2D(m_name);
    glCheck(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glCheck(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pixelsWide, m_pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
    applyParameters();
    return m_name != 0;
}

void CCTexture2D::updateWithData(const void* rgba, int x, int y, int width, int height) {
    // With a texture of its own, the picture needs no page offset on x and y, and no border has to
    // follow the new pixels.
    if (m_page) leavePage();
    GLuint name = getName();
    if (!name || !rgba) return;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > m_pixelsWide || y + height > m_pixelsHigh) {
        CCLogError("texture", "update of %d x %d at (%d, %d) is outside the %d x %d texture", width, height, x, y,
                   m_pixelsWide, m_pixelsHigh);
        return;
    }
    CCGLStateCache::bindTexture2D(name);
    glCheck(glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
}

GLuint CCTexture2D::getName() const {
    if (m_page) return m_page->current() ? m_page->name : 0;
    if (!m_name || m_generation != CCGLContext::generation() || !CCGLContext::hasCurrent()) return 0;
    return m_name;
}

CCRect CCTexture2D::rectInName(const CCRect& pixels) const {
    if (!m_page) return pixels;
    return CCRect(pixels.origin.x + static_cast<float>(m_pageX), pixels.origin.y + static_cast<float>(m_pageY),
                  pixels.size.width, pixels.size.height);
}

CCSize CCTexture2D::getNameSize() const {
    if (m_page) return CCSize(static_cast<float>(kPageSize), static_cast<float>(kPageSize));
    return getContentSizeInPixels();
}

void CCTexture2D::releaseGLTexture() {
    // A picture on a page gives its rectangle back for the next picture.
    if (m_page) {
        freePageRect();
        return;
    }
    if (getName()) CCGLStateCache::deleteTexture(m_name);
    m_name = 0;
}

void CCTexture2D::setAntiAliasTexParameters() { setTexParameters(GL_LINEAR, GL_LINEAR, m_wrapS, m_wrapT); }
void CCTexture2D::setAliasTexParameters() { setTexParameters(GL_NEAREST, GL_NEAREST, m_wrapS, m_wrapT); }

void CCTexture2D::setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT) {
    // Stored before anything else: leavePage() uploads through reupload(), whose applyParameters()
    // reads these members, and a texture without a name gets them at its next upload.
    m_minFilter = minFilter;
    m_magFilter = magFilter;
    m_wrapS = wrapS;
    m_wrapT = wrapT;
    // A page filters linearly and clamps, as a picture does by default; anything else needs its own.
    if (m_page && (minFilter != GL_LINEAR || magFilter != GL_LINEAR || wrapS != GL_CLAMP_TO_EDGE ||
                   wrapT != GL_CLAMP_TO_EDGE))
        leavePage();
    // Still being on the page means that it already filters and wraps as asked. Its parameters are
    // shared with the other residents and must stay as they are.
    if (m_page) return;
    if (getName()) applyParameters();
}

void CCTexture2D::applyParameters() {
    CCGLStateCache::bindTexture2D(m_name);
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_minFilter));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_magFilter));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_wrapS));
    glCheck(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_wrapT));
}

void CCTexture2D::drawAtPoint(const CCPoint& point) {
    drawInRect(CCRect(point, m_contentSize));
}

void CCTexture2D::drawInRect(const CCRect& rect) {
    GLuint name = getName();
    if (!name) return;
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    if (!program) return;
    float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    // bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top row.
    const GLfloat positions[] = {x0, y0, x1, y0, x0, y1, x1, y1};
    const CCSize page = getNameSize();
    // A 64 x 32 picture at (1, 1) on a page gets u from 1/1024 to 65/1024 and v from 1/1024 to
    // 33/1024; in a texture of its own both run from 0 to 1.
    const CCRect r = rectInName(CCRect(0, 0, static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh)));
    const GLfloat u0 = r.getMinX() / page.width, u1 = r.getMaxX() / page.width;
    const GLfloat v0 = r.getMinY() / page.height, v1 = r.getMaxY() / page.height;
    const GLfloat coords[] = {u0, v1, u1, v1, u0, v0, u1, v0};
    const GLubyte colors[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    program->use();
    program->setUniformsForBuiltins();
    CCGLStateCache::blendFunc(m_premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CCGLStateCache::bindTexture2D(name);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // With no buffer bound, GL takes the pointers below as addresses in memory; a buffer left
    // bound would turn them into offsets.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coords));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors));
    glCheck(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
    CCGLStateCache::incrementDrawCalls();
}
