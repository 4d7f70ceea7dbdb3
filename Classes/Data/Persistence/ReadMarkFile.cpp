/*
 * Loads, saves and deletes one property-list file of marks, with path() giving all three
 * operations the same location.
 */
#include "ReadMarkFile.h"

#include "CCFileUtils.h"

std::string ReadMarkFile::path() const { return CCFileUtils::sharedFileUtils()->getWritablePath() + m_fileName; }

CCDictionary* ReadMarkFile::load() const {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string file = path();
    CCDictionary* marks = files->isFile(file) ? files->createCCDictionaryWithContentsOfFile(file) : nullptr;
    // Changes to the returned dictionary reach the file only when it is passed to save().
    return marks ? marks : CCDictionary::create();
}

void ReadMarkFile::save(CCDictionary* marks) const {
    if (marks) CCFileUtils::sharedFileUtils()->writeToFile(marks, path());
}

void ReadMarkFile::remove() const {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string file = path();
    if (files->isFile(file)) files->removeFile(file);
}
