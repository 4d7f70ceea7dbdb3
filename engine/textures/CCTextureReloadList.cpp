/*
 * Holds one entry per texture saying where its pixels come from, and replays all entries when
 * textures need new GL names. The add functions fill the fields their kind uses; reloadAll walks
 * the map, fetches or decodes the pixels by kind, checks that they fit the texture's size and
 * hands them to reupload. A failed texture is logged and the walk goes on. The keys are plain
 * pointers that retain nothing, so a texture has to be removed before its memory is freed.
 */
#include "CCTextureReloadList.h"

#include "CCImage.h"
#include "CCLog.h"
#include "CCRenderer.h"
#include "CCTexture2D.h"

#include <map>

namespace {
// File uses path, Encoded and Pixels use bytes, Source uses source; Blank needs none of them.
struct Entry {
    enum class Kind { File, Encoded, Pixels, Blank, Source } kind;
    std::string path;
    std::vector<uint8_t> bytes;
    std::function<std::vector<uint8_t>()> source;
};

std::map<const CCTexture2D*, Entry>& entries() {
    // Never destroyed: textures held by other statics leave the list while the program ends.
    static auto* e = new std::map<const CCTexture2D*, Entry>();
    return *e;
}

// reupload gets a bare pointer with no size, so a picture whose dimensions differ from the
// texture's is refused here.
bool reloadFromPixels(CCTexture2D* t, const CCImagePixels& p, const char* what) {
    if (p.width != t->getPixelsWide() || p.height != t->getPixelsHigh()) {
        CCLogError("texture", "reload of %s: %d x %d pixels do not fit the %d x %d texture", what, p.width, p.height,
                   t->getPixelsWide(), t->getPixelsHigh());
        return false;
    }
    return t->reupload(p.rgba.data());
}
}  // namespace

void CCTextureReloadList::addFile(CCTexture2D* texture, const std::string& fullPath) {
    if (texture) entries()[texture] = Entry{Entry::Kind::File, fullPath, {}, {}};
}

void CCTextureReloadList::addEncodedData(CCTexture2D* texture, const void* data, size_t length) {
    // A refused call also leaves any earlier entry of the texture as it was.
    if (!texture || !data) return;
    auto* b = static_cast<const uint8_t*>(data);
    entries()[texture] = Entry{Entry::Kind::Encoded, {}, std::vector<uint8_t>(b, b + length), {}};
}

void CCTextureReloadList::addPixels(CCTexture2D* texture, const void* rgba, size_t length) {
    if (!texture || !rgba) return;
    auto* b = static_cast<const uint8_t*>(rgba);
    entries()[texture] = Entry{Entry::Kind::Pixels, {}, std::vector<uint8_t>(b, b + length), {}};
}

void CCTextureReloadList::addBlank(CCTexture2D* texture) {
    if (texture) entries()[texture] = Entry{Entry::Kind::Blank, {}, {}, {}};
}

void CCTextureReloadList::addSource(CCTexture2D* texture, std::function<std::vector<uint8_t>()> pixels) {
    // An empty std::function throws when called, so it is turned away here and not at reload time.
    if (texture && pixels) entries()[texture] = Entry{Entry::Kind::Source, {}, {}, std::move(pixels)};
}

void CCTextureReloadList::remove(CCTexture2D* texture) { entries().erase(texture); }
bool CCTextureReloadList::contains(const CCTexture2D* texture) { return entries().count(texture) != 0; }
size_t CCTextureReloadList::count() { return entries().size(); }

void CCTextureReloadList::reloadAll() {
    for (auto& [ctex, e] : entries()) {
        auto* t = const_cast<CCTexture2D*>(ctex);
        CCImagePixels p;
        std::string error;
        switch (e.kind) {
            case Entry::Kind::File: {
                std::vector<uint8_t> bytes;
                // When the file cannot be read, decode never runs and error stays empty; the
                // message then says "unreadable".
                if (!CCImage::readFileBytes(e.path, bytes) || !CCImage::decode(bytes.data(), bytes.size(), p, error)) {
                    CCLogError("texture", "reload of '%s' failed: %s", e.path.c_str(),
                               error.empty() ? "unreadable" : error.c_str());
                    continue;
                }
                reloadFromPixels(t, p, e.path.c_str());
                break;
            }
            case Entry::Kind::Encoded:
                if (!CCImage::decode(e.bytes.data(), e.bytes.size(), p, error)) {
                    CCLogError("texture", "reload of %zu encoded bytes failed: %s", e.bytes.size(), error.c_str());
                    continue;
                }
                reloadFromPixels(t, p, "encoded data");
                break;
            case Entry::Kind::Pixels:
            case Entry::Kind::Source: {
                // The source function runs while the map is being walked. It must not remove its
                // own texture's entry, which would destroy the running function and the loop's
                // position.
                const std::vector<uint8_t> given =
                    e.kind == Entry::Kind::Source ? e.source() : std::vector<uint8_t>();
                const std::vector<uint8_t>& rgba = e.kind == Entry::Kind::Source ? given : e.bytes;
                // Four bytes per pixel: a 64 x 32 texture needs exactly 8192. The cast comes first
                // so that the product is computed as size_t.
                if (rgba.size() != static_cast<size_t>(t->getPixelsWide()) * t->getPixelsHigh() * 4) {
                    CCLogError("texture", "reload: %zu bytes of pixels do not fit %d x %d", rgba.size(),
                               t->getPixelsWide(), t->getPixelsHigh());
                    continue;
                }
                t->reupload(rgba.data());
                break;
            }
            case Entry::Kind::Blank: t->reupload(nullptr); break;
        }
    }
    // The batch's buffers come back with the textures its quads draw.
    CCRenderer::rebuildBuffers();
}
