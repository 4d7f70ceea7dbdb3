/*
 * Resolves file names against an ordered list of folders, reads whole files, replaces files
 * atomically and turns property lists into containers and back. Lookups go through find(), which
 * takes m_mutex and calls findLocked(); the path it returns is then opened without the lock.
 * m_mutex guards the root, the search list, the writable path and the name cache. It is not
 * recursive, so code that holds it must use the Locked helpers and not the public methods. The
 * static functions work on the path as given and touch none of that state.
 */
#include "CCFileUtils.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCLog.h"
#include "CCPlist.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "CCFileUtils";

CCFileUtils* g_shared = nullptr;
std::mutex g_sharedMutex;

// An empty path stays empty: turned into "/", it would make the search entry for the resource root
// mean the file system's root.
std::string asFolder(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// A relative name with a ".." component would climb out of the search path it is looked up in.
bool climbsOut(const std::string& name) {
    // Absolute names are never joined to a search path, so the rule does not apply to them.
    if (isAbsolute(name)) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", start);
        // Compares whole components: "a/../b" is caught at its second component, while "a..b" and
        // "..." pass. A backslash separates components here too.
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

std::string defaultWritablePath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return asFolder(xdg) + "lumenvale/";
    if (const char* home = std::getenv("HOME"); home && *home) return asFolder(home) + ".local/share/lumenvale/";
    std::error_code ec;
    return asFolder(fs::temp_directory_path(ec).string()) + "lumenvale/";
}

bool ensureFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories reports no error for a folder that already exists, so success is judged
    // by the error code and by what is there afterwards, not by its return value.
    if (ec || !fs::is_directory(folder, ec)) {
        CCLogError(kTag, "cannot create the folder %s: %s", folder.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Taken when the library is loaded, at the start of the process: anything a write of this process makes
// is newer.
const fs::file_time_type g_processStart = fs::file_time_type::clock::now();

// What mkstemp makes of "<file>.XXXXXX": six letters or digits after the file's name and a dot.
bool isTemporaryFileOf(const std::string& name, const std::string& file) {
    // For the file "save.plist" (10 characters) a match has 10 + 1 + 6 = 17, such as
    // "save.plist.a1B2c3". The exact length keeps other neighbours, such as "save.plist.backup1",
    // from being taken for leftovers.
    constexpr std::size_t kSuffix = 6;
    if (name.size() != file.size() + 1 + kSuffix || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.')
        return false;
    return std::all_of(name.end() - kSuffix, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write() may accept fewer bytes than asked for, so the loop moves on by what was taken
        // until nothing is left. Empty contents succeed without a call.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
    // This mutex guards only the pointer to the shared object; each object's own state is under
    // its m_mutex.
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) g_shared = new CCFileUtils();
    return g_shared;
}

void CCFileUtils::purgeFileUtils() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    delete g_shared;
    g_shared = nullptr;
}

// The single empty entry makes lookups work before any search path is set: they go straight to the
// resource root.
CCFileUtils::CCFileUtils() : m_searchPaths{""} {}

void CCFileUtils::setResourceRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = asFolder(folder);
    m_fullPathCache.clear();
}

std::string CCFileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) {
        std::string entry = asFolder(p);
        // Compared after the slash is added, so "dlc" and "dlc/" are one entry. The first
        // occurrence keeps its place, which decides its priority.
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), entry) == m_searchPaths.end())
            m_searchPaths.push_back(entry);
    }
    m_fullPathCache.clear();
}

std::vector<std::string> CCFileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void CCFileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string entry = asFolder(path);
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), entry) != m_searchPaths.end()) return;
    m_searchPaths.push_back(entry);
    m_fullPathCache.clear();
}

void CCFileUtils::removeSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Given the same form as the stored entries; without it "dlc" would not match the stored
    // "dlc/".
    std::string entry = asFolder(path);
    auto it = std::find(m_searchPaths.begin(), m_searchPaths.end(), entry);
    if (it == m_searchPaths.end()) return;
    m_searchPaths.erase(it);
    m_fullPathCache.clear();
}

void CCFileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fullPathCache.clear();
}

// The caller must hold m_mutex. Absolute names come back without a look at the disk, so a result
// does not prove that the file exists. A miss is not cached, so a file that appears later is found
// on the next call.
std::optional<std::string> CCFileUtils::findLocked(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    if (isAbsolute(fileName)) return fileName;
    // The last guard: names from data are checked where they become paths, and one that slipped through
    // still never reaches a file outside the game's folders.
    if (climbsOut(fileName)) {
        CCLogError(kTag, "refused the name '%s': it climbs out of the search paths", fileName.c_str());
        return std::nullopt;
    }
    // A hit is returned without checking the disk again, which is why removeFile drops the entries
    // of a file it deletes.
    if (auto it = m_fullPathCache.find(fileName); it != m_fullPathCache.end()) return it->second;
    for (const auto& entry : m_searchPaths) {
        // With the root "/app/res/" and the name "a.png", the entry "dlc/" gives
        // "/app/res/dlc/a.png" and the entry "/data/" gives "/data/a.png".
        std::string candidate = (isAbsolute(entry) ? entry : m_resourceRoot + entry) + fileName;
        if (isRegularFile(candidate)) {
            m_fullPathCache.emplace(fileName, candidate);
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CCFileUtils::find(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findLocked(fileName);
}

std::string CCFileUtils::fullPathForFilename(const std::string& fileName) {
    auto found = find(fileName);
    if (found) return *found;
    return climbsOut(fileName) ? std::string() : fileName;
}

// The whole file in one read into a buffer of its size (a stream read byte by byte costs more than
// the work done with the bytes of a large master file).
template <class Buffer>
std::optional<Buffer> CCFileUtils::readWholeFile(const std::string& fileName) {
    // find() has released the mutex by the time it returns, so getSearchPaths() can take it again
    // for the log line below.
    auto found = find(fileName);
    if (!found) {
        CCLogError(kTag, "cannot read '%s': not found in the %zu search paths", fileName.c_str(),
                   getSearchPaths().size());
        return std::nullopt;
    }
    const std::string& path = *found;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening a folder as a stream can succeed on some systems, so the kind of file is checked as
    // well.
    if (!in || !isRegularFile(path)) {
        CCLogError(kTag, "cannot read '%s'", path.c_str());
        return std::nullopt;
    }
    // The stream was opened at its end, so the position is the file's size; seekg then goes back
    // to the start for the read.
    const std::streamoff size = in.tellg();
    Buffer bytes(size > 0 ? static_cast<std::size_t>(size) : 0, 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The count also catches a file that shrank after it was measured. Bytes appended since then
    // are not read.
    if (in.bad() || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
        CCLogError(kTag, "reading '%s' failed after %zu bytes", path.c_str(),
                   static_cast<std::size_t>(in.gcount()));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> CCFileUtils::getFileBytes(const std::string& fileName) {
    return readWholeFile<std::vector<unsigned char>>(fileName);
}

std::optional<std::string> CCFileUtils::getFileString(const std::string& fileName) {
    return readWholeFile<std::string>(fileName);
}

unsigned char* CCFileUtils::getFileData(const char* fileName, const char* /*mode: always binary*/,
                                        unsigned long* size) {
    // Set before anything can fail, so a null result always comes with a size of 0.
    if (size) *size = 0;
    if (!fileName) {
        CCLogError(kTag, "getFileData without a file name");
        return nullptr;
    }
    auto bytes = getFileBytes(fileName);
    if (!bytes) return nullptr;
    // One spare byte so that an empty file still yields a buffer, telling it apart from a missing file.
    auto* buffer = new unsigned char[bytes->size() + 1];
    std::copy(bytes->begin(), bytes->end(), buffer);
    // The extra byte is zeroed but not counted: a 3-byte file gives a 4-byte buffer and a size of
    // 3.
    buffer[bytes->size()] = 0;
    if (size) *size = static_cast<unsigned long>(bytes->size());
    return buffer;
}

bool CCFileUtils::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    if (isAbsolute(path)) {
        std::error_code ec;
        return fs::exists(path, ec);
    }
    // The search accepts regular files only, so a relative folder name gives false here, although
    // an absolute path to a folder gives true.
    return find(path).has_value();
}

bool CCFileUtils::isFile(const std::string& path) {
    auto found = find(path);
    // find() passes absolute names through unchecked and may answer from the cache, so the disk is
    // asked here.
    return found && isRegularFile(*found);
}

bool CCFileUtils::removeFile(const std::string& fullPath) {
    if (!isAbsolute(fullPath)) {
        CCLogError(kTag, "removeFile refuses the relative name '%s'", fullPath.c_str());
        return false;
    }
    std::error_code ec;
    // Does not follow symbolic links: a link counts as existing even when its target is gone, and
    // unlink below removes the link, not what it points to.
    auto status = fs::symlink_status(fullPath, ec);
    if (ec || !fs::exists(status)) {
        CCLogError(kTag, "removeFile: '%s' does not exist", fullPath.c_str());
        return false;
    }
    if (fs::is_directory(status)) {
        CCLogError(kTag, "removeFile refuses the folder '%s'", fullPath.c_str());
        return false;
    }
    if (::unlink(fullPath.c_str()) != 0) {
        CCLogError(kTag, "cannot remove '%s': %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // Locked only now, so the disk work above does not hold up lookups. Several names can lead to
    // the same path through different search entries, so the whole cache is walked.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_fullPathCache.begin(); it != m_fullPathCache.end();) {
        if (it->second == fullPath) it = m_fullPathCache.erase(it);
        else ++it;
    }
    return true;
}

std::string CCFileUtils::writablePathLocked() {
    // The default is worked out on first use. setWritablePath("") empties the member, so the next
    // call falls back to the default.
    if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
    return m_writablePath;
}

std::string CCFileUtils::getWritablePath() {
    std::string path;
    {
        // The path is copied under the lock and the folder is created after it is released. The
        // path is returned even when the folder cannot be created; that failure is only logged.
        std::lock_guard<std::mutex> lock(m_mutex);
        path = writablePathLocked();
    }
    ensureFolder(path);
    return path;
}

void CCFileUtils::setWritablePath(const std::string& folder) {
    // Always absolute: a relative one would be looked up in the search paths by isFile, and refused by
    // removeFile, so files the game writes there could be neither found nor removed.
    std::error_code ec;
    const fs::path full = folder.empty() || isAbsolute(folder) ? fs::path(folder) : fs::absolute(folder, ec);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Normalising works on the text alone, so "/data/./game/../save" becomes "/data/save/" and
    // links are not resolved. If no absolute form can be found, the folder is kept as given.
    m_writablePath = asFolder(ec ? folder : full.lexically_normal().string());
}

std::string CCFileUtils::getAppSupportPath(int storageType) {
    std::string path = getWritablePath() + (storageType == kStorageSdCard ? "sdcard/" : "internal/");
    ensureFolder(path);
    return path;
}

std::optional<std::string> CCFileUtils::readWholeFile(const std::string& path, std::string* why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return std::nullopt;
    }
    // Read in chunks until read() returns 0, without asking for the size first, so a file that
    // grows meanwhile is read to its current end. An empty file gives an empty string, not
    // nothing.
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // A folder opens but cannot be read (EISDIR).
            if (why) *why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

int CCFileUtils::removeStaleTemporaryFiles(const std::string& fullPath) {
    const fs::path target(fullPath);
    // A bare file name has no parent, so the current folder is searched.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string file = target.filename().string();
    int removed = 0;
    std::error_code ec;
    // ec belongs to the walk and ends it; a folder that cannot be opened gives 0. Trouble with one
    // entry goes to entryError, so the remaining entries are still visited.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryFileOf(it->path().filename().string(), file)) continue;
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const fs::file_time_type changed = it->last_write_time(entryError);
        // A file whose time cannot be read is kept, as is one changed at the very moment of the
        // start.
        if (entryError || changed >= g_processStart) continue;
        if (fs::remove(it->path(), entryError)) {
            ++removed;
        } else {
            CCLogError(kTag, "cannot remove the leftover temporary file '%s': %s", it->path().c_str(),
                       entryError.message().c_str());
        }
    }
    if (removed > 0)
        CCLog("removed %d temporary files that interrupted writes of '%s' left", removed, fullPath.c_str());
    return removed;
}

bool CCFileUtils::writeDataToFile(const std::string& bytes, const std::string& fullPath) {
    if (fullPath.empty()) {
        CCLogError(kTag, "writeDataToFile without a path");
        return false;
    }
    // The temporary file must be in the target's folder because rename() replaces a file
    // atomically only within one file system. mkstemp writes the chosen name into pattern, which
    // the rename and the cleanup below then use.
    std::string pattern = fullPath + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        CCLogError(kTag, "cannot write '%s': no temporary file beside it (%s)", fullPath.c_str(),
                   std::strerror(errno));
        return false;
    }
    // mkstemp makes the file accessible to its owner only, so the mode is widened to 0644. fsync
    // must come before the rename, or a power cut could leave the final name on contents that
    // never reached the disk.
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, since close() and unlink() may overwrite errno before the log line uses it.
    int savedErrno = errno;
    // The descriptor is closed whatever happened before, but its error counts only when the
    // earlier steps succeeded, so the first failure is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(pattern.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        CCLogError(kTag, "writing %zu bytes to '%s' failed: %s; the old file is unchanged", bytes.size(),
                   fullPath.c_str(), std::strerror(savedErrno));
        return false;
    }
    // Make the rename itself durable.
    std::string folder = fs::path(fullPath).parent_path().string();
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place here, so a folder that cannot be opened or synced does not
    // turn the result into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& fileName) {
    auto bytes = getFileBytes(fileName);
    // getFileBytes has already logged the reason.
    if (!bytes) return nullptr;
    return CCPlist::dictionaryFromXml(reinterpret_cast<const char*>(bytes->data()), bytes->size(), fileName);
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& fileName) {
    auto bytes = getFileBytes(fileName);
    if (!bytes) return nullptr;
    return CCPlist::arrayFromXml(reinterpret_cast<const char*>(bytes->data()), bytes->size(), fileName);
}

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfData(const char* data, std::size_t size) {
    return CCPlist::dictionaryFromXml(data, size, "property list in memory");
}

CCArray* CCFileUtils::createCCArrayWithContentsOfData(const char* data, std::size_t size) {
    return CCPlist::arrayFromXml(data, size, "property list in memory");
}

bool CCFileUtils::writeToFile(CCDictionary* dict, const std::string& fullPath) {
    if (!dict) {
        CCLogError(kTag, "writeToFile('%s') without a dictionary", fullPath.c_str());
        return false;
    }
    std::string xml;
    // The whole text is built in memory before the disk is touched, so a dictionary that cannot be
    // converted leaves the existing file as it was.
    if (!CCPlist::toXml(dict, &xml)) {
        CCLogError(kTag, "'%s' not written", fullPath.c_str());
        return false;
    }
    return writeDataToFile(xml, fullPath);
}
