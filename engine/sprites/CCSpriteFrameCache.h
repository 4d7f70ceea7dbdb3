#pragma once
// Sprite frames by name, filled from sprite-sheet property lists.
//
// Sheet format: a dictionary with "frames" (frame name -> frame dictionary) and optionally "metadata"
// ("format", "textureFileName" or "realTextureFileName", "size"). Frame dictionaries by format:
//   0  x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   1  frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}"
//   2  as 1, plus rotated (boolean)
//   3  textureRect, spriteOffset, spriteSourceSize, textureRotated, and aliases (extra names)
// Rectangles are in the sheet texture with y downward from its top; a rotated frame occupies its
// rectangle turned by 90° (height × width in the texture). Without "metadata" the format is 0.
//
// A sheet file's image is the metadata's texture file beside the plist, or the plist's name with
// ".png" when there is none. A frame name already present keeps its first frame.

#include "CCObject.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // False (logged) when the plist or its image cannot be read.
    bool addSpriteFramesWithFile(const char* plist);
    bool addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    bool addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
    // From a plist held in memory, with a texture the caller made (for example from image bytes that
    // came with the plist). False when the text is not a sheet.
    bool addSpriteFramesWithData(const char* plistData, std::size_t size, CCTexture2D* texture);
    // The frames of an already parsed sheet.
    bool addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture);
    void addSpriteFrame(CCSpriteFrame* frame, const char* name);

    // Null when there is no frame of that name (not logged: callers probe names).
    CCSpriteFrame* spriteFrameByName(const char* name);
    bool isSpriteFramesWithFileLoaded(const char* plist) const;

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const char* name);
    // The frames that the sheet file added (and only those still held under that name from it).
    void removeSpriteFramesFromFile(const char* plist);
    // The frames named in a sheet dictionary or in-memory plist.
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);
    void removeSpriteFramesFromData(const char* plistData, std::size_t size);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    unsigned int count() const { return static_cast<unsigned int>(m_frames.size()); }

protected:
    ~CCSpriteFrameCache() override;

private:
    CCSpriteFrameCache() = default;
    std::vector<std::string> addFrames(CCDictionary* dictionary, CCTexture2D* texture, const std::string& origin);
    std::string keyForPlist(const char* plist) const;

    std::map<std::string, CCSpriteFrame*> m_frames;   // retained
    std::map<std::string, std::string> m_aliases;      // alias -> frame name
    std::map<std::string, std::vector<std::string>> m_loadedFiles;  // plist full path -> its frame names
};
