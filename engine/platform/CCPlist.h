#pragma once
// XML property lists to and from the engine's containers; the mapping is described in CCFileUtils.h,
// whose plist operations are the face of this class.

#include <cstddef>
#include <string>

class CCArray;
class CCDictionary;
class CCObject;

class CCPlist {
public:
    // Autoreleased; null (logged with `origin`, a file name or "memory") when the text is not a property
    // list or its root is of the other kind.
    static CCDictionary* dictionaryFromXml(const char* data, std::size_t size, const std::string& origin);
    static CCArray* arrayFromXml(const char* data, std::size_t size, const std::string& origin);

    // The XML text of a dictionary or array; false (logged, *xml untouched) when an element cannot be
    // written.
    static bool toXml(CCObject* root, std::string* xml);

    CCPlist() = delete;
};
