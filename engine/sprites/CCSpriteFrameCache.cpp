/*
 * Turns sprite-sheet dictionaries into retained frames and hands them out by name or alias.
 * Loading settles the texture first and then goes through addFrames, which reads the entries by
 * sheet format; the file variants also record the sheet's frame names under its full path, so a
 * second load returns at once. Each pointer in m_frames stands for one reference, so a frame that
 * leaves the map must be released with it. Lookups and removals work on the same three maps.
 */
#include "CCSpriteFrameCache.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCValue.h"

#include <cstdlib>

namespace {
CCSpriteFrameCache* g_cache = nullptr;

// All numbers of a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot starts like a number but does not parse; stepping over it keeps
            // the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

const CCString* str(CCDictionary* d, const char* key) { return d ? d->valueForKey(key) : nullptr; }

// A missing key reads as 0, which is also how metadata without "format" becomes format 0.
float num(CCDictionary* d, const char* key) {
    auto* s = str(d, key);
    return s ? s->floatValue() : 0.f;
}

bool flag(CCDictionary* d, const char* key) {
    auto* s = str(d, key);
    if (!s) return false;
    // Written as the boolean's "1"/"0" by the plist reader, or as text by hand-made sheets.
    return s->getString() == "true" || s->boolValue();
}

CCRect rectOf(CCDictionary* d, const char* key) {
    auto* s = str(d, key);
    auto n = numbersIn(s ? s->getString() : "");
    // Fewer than four numbers count as no rectangle at all, and numbers after the fourth are
    // ignored. "{{2,4},{64,32}}" gives origin (2, 4) and size 64 x 32.
    if (n.size() < 4) return CCRectZero;
    return CCRect(n[0], n[1], n[2], n[3]);
}

CCPoint pointOf(CCDictionary* d, const char* key) {
    auto* s = str(d, key);
    auto n = numbersIn(s ? s->getString() : "");
    if (n.size() < 2) return CCPointZero;
    return CCPoint(n[0], n[1]);
}

CCSize sizeOf(CCDictionary* d, const char* key) {
    auto p = pointOf(d, key);
    return CCSize(p.x, p.y);
}

// Keeps the trailing slash so that a file name can be appended directly: "/data/ui/menu.plist"
// gives "/data/ui/". A path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
    if (!g_cache) g_cache = new CCSpriteFrameCache();
    return g_cache;
}

// Drops the cache's own global reference; the next sharedSpriteFrameCache call starts with an
// empty cache, so callers should not keep the old pointer.
void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_RELEASE_NULL(g_cache); }

CCSpriteFrameCache::~CCSpriteFrameCache() {
    for (auto& [n, f] : m_frames) f->release();
}

// Keys are resolved full paths, so different spellings of a plist name that resolve to one path
// share one record. A null name is looked up as an empty one.
std::string CCSpriteFrameCache::keyForPlist(const char* plist) const {
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(plist ? plist : "");
}

std::vector<std::string> CCSpriteFrameCache::addFrames(CCDictionary* dictionary, CCTexture2D* texture,
                                                       const std::string& origin) {
    std::vector<std::string> names;
    auto* frames = dynamic_cast<CCDictionary*>(dictionary ? dictionary->objectForKey("frames") : nullptr);
    if (!frames) {
        CCLogError("sprite frames", "'%s' has no \"frames\" dictionary", origin.c_str());
        return names;
    }
    auto* meta = dynamic_cast<CCDictionary*>(dictionary->objectForKey("metadata"));
    int format = meta ? static_cast<int>(num(meta, "format")) : 0;
    if (format < 0 || format > 3) {
        CCLogError("sprite frames", "'%s': sheet format %d is not one of 0..3", origin.c_str(), format);
        return names;
    }
    for (const auto& el : *frames) {
        const std::string& name = el.getStrKey();
        auto* fd = dynamic_cast<CCDictionary*>(el.getObject());
        if (!fd) continue;
        // The name is listed before the duplicate test, so a sheet whose frames are all present
        // already still returns its full list of names.
        names.push_back(name);
        if (m_frames.count(name)) continue;
        CCRect rect;
        CCPoint offset;
        CCSize original;
        bool rotated = false;
        switch (format) {
            case 0:
                rect = CCRect(num(fd, "x"), num(fd, "y"), num(fd, "width"), num(fd, "height"));
                offset = CCPoint(num(fd, "offsetX"), num(fd, "offsetY"));
                // Absolute values: some exporters write negative untrimmed sizes.
                original = CCSize(std::abs(num(fd, "originalWidth")), std::abs(num(fd, "originalHeight")));
                break;
            case 1:
            case 2:
                rect = rectOf(fd, "frame");
                // Format 1 has no rotation, so the flag is read for format 2 only.
                rotated = format == 2 && flag(fd, "rotated");
                offset = pointOf(fd, "offset");
                original = sizeOf(fd, "sourceSize");
                break;
            case 3: {
                CCSize size = sizeOf(fd, "spriteSize");
                rect = rectOf(fd, "textureRect");
                // The rectangle may come without a size; spriteSize then supplies it.
                if (rect.size.width == 0 && rect.size.height == 0) rect.size = size;
                rotated = flag(fd, "textureRotated");
                offset = pointOf(fd, "spriteOffset");
                original = sizeOf(fd, "spriteSourceSize");
                // Aliases are stored for frames added in this pass only, since a name already
                // present was skipped above. If two frames claim one alias, the later one wins.
                if (auto* aliases = dynamic_cast<CCArray*>(fd->objectForKey("aliases")))
                    for (CCObject* a : *aliases)
                        if (auto* s = dynamic_cast<CCString*>(a)) m_aliases[s->getString()] = name;
                break;
            }
        }
        // Without an untrimmed size the picture counts as untrimmed: a 64 x 32 rectangle gets an
        // original size of 64 x 32.
        if (original.width == 0 && original.height == 0) original = rect.size;
        auto* frame = CCSpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (!frame) continue;
        // This reference belongs to m_frames; the one from creation is given up by the autorelease
        // pool.
        frame->retain();
        m_frames[name] = frame;
    }
    return names;
}

bool CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture) {
    if (!dictionary || !texture) {
        CCLogError("sprite frames", "a sheet needs a dictionary (%p) and a texture (%p)",
                   static_cast<void*>(dictionary), static_cast<void*>(texture));
        return false;
    }
    // The second test lets a sheet with an empty "frames" dictionary succeed although it adds no
    // names.
    return !addFrames(dictionary, texture, "dictionary").empty() || dictionary->objectForKey("frames");
}

bool CCSpriteFrameCache::addSpriteFramesWithData(const char* plistData, std::size_t size, CCTexture2D* texture) {
    auto* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfData(plistData, size);
    if (!dict) return false;
    return addSpriteFramesWithDictionary(dict, texture);
}

bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture) {
    std::string key = keyForPlist(plist);
    // A sheet already loaded succeeds before the texture is looked at, so the texture passed in is
    // then ignored.
    if (m_loadedFiles.count(key)) return true;
    if (!texture) {
        CCLogError("sprite frames", "no texture for the sheet '%s'", key.c_str());
        return false;
    }
    auto* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(key);
    if (!dict) return false;
    auto names = addFrames(dict, texture, key);
    if (names.empty() && !dict->objectForKey("frames")) return false;
    m_loadedFiles[key] = std::move(names);
    return true;
}

bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName) {
    std::string key = keyForPlist(plist);
    // Tested here as well as in the overload called below, so that the image of a loaded sheet is
    // not requested again.
    if (m_loadedFiles.count(key)) return true;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
    if (!texture) {
        CCLogError("sprite frames", "the image '%s' of the sheet '%s' cannot be loaded",
                   textureFileName ? textureFileName : "", key.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) {
    std::string key = keyForPlist(plist);
    if (m_loadedFiles.count(key)) return true;
    auto* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(key);
    if (!dict) return false;
    std::string image;
    if (auto* meta = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"))) {
        if (auto* s = meta->valueForKey("textureFileName")) image = s->getString();
        // The second key counts only when the first is missing or empty.
        if (image.empty())
            if (auto* s = meta->valueForKey("realTextureFileName")) image = s->getString();
    }
    if (image.empty()) {
        image = key;
        auto dot = image.find_last_of('.');
        // The dot must lie in the last path part to be an extension. "/data/ui/menu.plist" becomes
        // "/data/ui/menu.png", while "/data/v1.2/menu" keeps its folder's dot and becomes
        // "/data/v1.2/menu.png".
        if (dot != std::string::npos && image.find('/', dot) == std::string::npos) image.erase(dot);
        image += ".png";
    } else if (image[0] != '/') {
        // A relative image name is taken from the plist's folder: "menu.png" in
        // "/data/ui/menu.plist" gives "/data/ui/menu.png". A name that starts with a slash is used
        // as it is.
        image = folderOf(key) + image;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image.c_str());
    if (!texture) {
        CCLogError("sprite frames", "the image '%s' of the sheet '%s' cannot be loaded", image.c_str(), key.c_str());
        return false;
    }
    auto names = addFrames(dict, texture, key);
    m_loadedFiles[key] = std::move(names);
    return true;
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const char* name) {
    if (!frame || !name) return;
    // Retained before the old frame is released, so adding a frame again under its own name cannot
    // destroy it in between.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name) {
    if (!name) return nullptr;
    auto it = m_frames.find(name);
    // A frame's own name goes before an alias of the same text. The pointer is not retained for
    // the caller, who must retain it to keep it beyond a removal.
    if (it != m_frames.end()) return it->second;
    auto a = m_aliases.find(name);
    if (a == m_aliases.end()) return nullptr;
    it = m_frames.find(a->second);
    // An alias can outlive its frame; it then yields null.
    return it != m_frames.end() ? it->second : nullptr;
}

bool CCSpriteFrameCache::isSpriteFramesWithFileLoaded(const char* plist) const {
    return m_loadedFiles.count(keyForPlist(plist)) != 0;
}

void CCSpriteFrameCache::removeSpriteFrames() {
    for (auto& [n, f] : m_frames) f->release();
    m_frames.clear();
    m_aliases.clear();
    m_loadedFiles.clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of one means that the cache holds the sole reference. A frame just created still
        // has its autorelease pending, so it counts as used until the pool drains.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
    // A sheet with frames gone is no longer fully loaded; let it load again.
    for (auto it = m_loadedFiles.begin(); it != m_loadedFiles.end();) {
        bool complete = true;
        // If a sheet listed a and b and b is gone, its record goes too. Loading it again keeps the
        // present a and creates b anew.
        for (auto& n : it->second)
            if (!m_frames.count(n)) complete = false;
        it = complete ? std::next(it) : m_loadedFiles.erase(it);
    }
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* name) {
    if (!name) return;
    std::string n = name;
    auto a = m_aliases.find(n);
    if (a != m_aliases.end()) {
        // The target name is copied out before the alias entry that holds it is erased. Removing
        // by alias thus removes the frame itself, and its other aliases then find nothing.
        n = a->second;
        m_aliases.erase(a);
    }
    auto it = m_frames.find(n);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist) {
    auto it = m_loadedFiles.find(keyForPlist(plist));
    if (it == m_loadedFiles.end()) return;
    // removeSpriteFrameByName changes the frame and alias maps but not m_loadedFiles, so this list
    // stays valid during the loop. The record is erased last, which lets the sheet load again.
    for (auto& n : it->second) removeSpriteFrameByName(n.c_str());
    m_loadedFiles.erase(it);
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary) {
    auto* frames = dynamic_cast<CCDictionary*>(dictionary ? dictionary->objectForKey("frames") : nullptr);
    if (!frames) return;
    // The names alone matter here, so neither the format nor the contents of the frame entries are
    // checked.
    for (const auto& el : *frames) removeSpriteFrameByName(el.getStrKey().c_str());
}

void CCSpriteFrameCache::removeSpriteFramesFromData(const char* plistData, std::size_t size) {
    auto* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfData(plistData, size);
    removeSpriteFramesFromDictionary(dict);
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // For a frame made from a file name that has no texture yet, getTexture loads the image
        // just to compare it.
        if (it->second->getTexture() == texture) {
            it->second->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}
