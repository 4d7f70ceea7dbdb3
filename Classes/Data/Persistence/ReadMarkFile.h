#pragma once
// A property-list dictionary in the engine's writable folder in which the device remembers what the
// player has already opened (notices, banners). The marks outlast master-data updates and are cleared
// only by remove().

#include "CCDictionary.h"

#include <string>

class ReadMarkFile {
public:
    explicit ReadMarkFile(std::string fileName) : m_fileName(std::move(fileName)) {}

    // The writable folder + the file name.
    std::string path() const;
    // The dictionary in the file when it exists and reads as one, else a new empty dictionary;
    // autoreleased.
    CCDictionary* load() const;
    // Writes the dictionary; nothing for null.
    void save(CCDictionary* marks) const;
    void remove() const;

private:
    std::string m_fileName;
};
