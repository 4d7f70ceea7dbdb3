#pragma once
// Where files are: the app's own assets under the resource root, files the program writes under the
// writable path, and the app-support folders of the two storage locations.
//
// A relative file name is looked up in the search paths in order and the first regular file found wins;
// a relative search path lies under the resource root, an absolute one stands as it is. The search paths
// start as one entry, "" (the resource root itself); the game puts its downloaded-resource folder before
// it so that a downloaded file shadows the packaged one. Found names are cached until the cache is purged
// or the search paths or the root change. Absolute names are used as they are.
//
// Property lists (XML form) map onto the engine's containers:
//   dict -> CCDictionary (string keys, document order), array -> CCArray, string -> CCString,
//   integer -> CCString of its decimal text ("-5"), real -> CCString of its shortest exact text ("0.5"),
//   true/false -> CCString "1"/"0", date -> CCString "YYYY-MM-DDThh:mm:ssZ" (UTC),
//   data -> CCString holding the raw bytes.
// so the reader's intValue()/floatValue()/boolValue() give the numbers back. Writing takes CCDictionary
// (integer keys become their decimal text), CCArray, CCString (string), CCInteger (integer), CCFloat and
// CCDouble (real) and CCBool (true/false); any other object refuses the whole write.
//
// Every operation is thread-safe (the download runs file work on worker threads).

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CCArray;
class CCDictionary;

class CCFileUtils {
public:
    // Storage location of getAppSupportPath: 2 is the SD card, anything else internal storage.
    static constexpr int kStorageSdCard = 2;

    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // The app's own (read-only) assets. Ends with "/" unless empty (the current folder).
    void setResourceRoot(const std::string& folder);
    std::string getResourceRoot() const;

    // Entries are kept as given, each ending with "/" unless empty.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    // Appends at the end; an entry already present is not added twice.
    void addSearchPath(const std::string& path);
    void removeSearchPath(const std::string& path);
    void purgeCachedEntries();

    // The path of the first match in the search paths; the name itself when nothing matches. A relative
    // name with a ".." component matches nothing and gives "" (logged): no name reaches outside the
    // search paths through it.
    std::string fullPathForFilename(const std::string& fileName);

    // The whole file as bytes; null (logged) when it cannot be read. The name is resolved like
    // fullPathForFilename. The caller frees the buffer with delete[]; *size receives its length.
    unsigned char* getFileData(const char* fileName, const char* mode, unsigned long* size);
    // The same as a value: nothing (logged) when the file cannot be read.
    std::optional<std::vector<unsigned char>> getFileBytes(const std::string& fileName);
    // The same in a string.
    std::optional<std::string> getFileString(const std::string& fileName);

    // Absolute path: something (file or folder) is there. Relative name: found in the search paths.
    bool isFileExist(const std::string& path);
    // Like isFileExist, but only a regular file counts (a folder does not).
    bool isFile(const std::string& path);
    // Deletes one regular file given by its absolute path; false (logged) for relative names, folders and
    // failures, so that no packaged asset or folder is removed by accident.
    bool removeFile(const std::string& fullPath);

    // The program's own folder for files it writes; ends with "/". Created when first asked for.
    std::string getWritablePath();
    void setWritablePath(const std::string& folder);
    // The support folder of a storage location (see kStorageSdCard), under the writable path; ends with
    // "/" and is created when asked for.
    std::string getAppSupportPath(int storageType);

    // The whole file at this path, as it stands (no search paths, nothing logged): nothing when it
    // cannot be opened or read (a folder, say), with the system's reason in *why.
    static std::optional<std::string> readWholeFile(const std::string& path, std::string* why = nullptr);

    // Writes the bytes to the file through a temporary file in the same folder ("<file>.XXXXXX") and a
    // rename, then syncs the folder, so that the file holds either its old or its new contents whatever
    // happens to the process or the power. False (logged) on failure; the old file is then untouched.
    static bool writeDataToFile(const std::string& bytes, const std::string& fullPath);
    // Removes the temporary files that writes of this file left when the process died halfway: those
    // last changed before this process started (a newer one may be a write under way). How many.
    static int removeStaleTemporaryFiles(const std::string& fullPath);

    // Property lists: autoreleased results, null (logged) when the file cannot be read, is not a property
    // list or its root is of the other kind.
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& fileName);
    CCArray* createCCArrayWithContentsOfFile(const std::string& fileName);
    CCDictionary* createCCDictionaryWithContentsOfData(const char* data, std::size_t size);
    CCArray* createCCArrayWithContentsOfData(const char* data, std::size_t size);
    // Writes the dictionary as an XML property list (atomically, like writeDataToFile).
    bool writeToFile(CCDictionary* dict, const std::string& fullPath);

    CCFileUtils(const CCFileUtils&) = delete;
    CCFileUtils& operator=(const CCFileUtils&) = delete;

private:
    CCFileUtils();
    ~CCFileUtils() = default;

    // The full path of a file name, nothing when a relative name is in no search path.
    std::optional<std::string> find(const std::string& fileName);
    template <class Buffer>
    std::optional<Buffer> readWholeFile(const std::string& fileName);
    std::optional<std::string> findLocked(const std::string& fileName);
    std::string writablePathLocked();

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::unordered_map<std::string, std::string> m_fullPathCache;
};
