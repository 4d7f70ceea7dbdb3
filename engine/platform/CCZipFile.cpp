/*
 * Reads a ZIP archive through minizip: the constructor opens it and takes the entry count, and
 * forEachEntry walks the entries by position, asking one callback whether it wants an entry and
 * feeding the other the unpacked bytes. The minizip handle keeps the current entry as its own
 * state, so a callback must not start another walk on the same reader. Failing steps go through
 * fail(), which keeps the text for error() and logs it with the path.
 */
#include "CCZipFile.h"

#include "CCLog.h"

#include <unzip.h>

#include <vector>

namespace {

constexpr const char* kTag = "CCZipFile";

unzFile handle(void* zip) { return static_cast<unzFile>(zip); }

std::string describe(int code) {
    switch (code) {
    case UNZ_ERRNO: return "read error";
    case UNZ_EOF: return "unexpected end of file";
    case UNZ_PARAMERROR: return "bad parameter";
    case UNZ_BADZIPFILE: return "damaged archive";
    case UNZ_INTERNALERROR: return "internal error";
    case UNZ_CRCERROR: return "checksum mismatch";
    // The rest are the decompressor's own codes.
    default: return "compressed data error " + std::to_string(code);
    }
}

}  // namespace

CCZipFile::CCZipFile(const std::string& path) : m_path(path) {
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) {
        fail("cannot open the archive");
        return;
    }
    unz_global_info64 info{};
    const int rc = unzGetGlobalInfo64(zip, &info);
    if (rc != UNZ_OK) {
        unzClose(zip);
        fail("cannot read the archive's directory: " + describe(rc));
        return;
    }
    // Stored only once both steps have worked, so a non-null handle means an open archive that the
    // destructor must close.
    m_zip = zip;
    m_entryCount = info.number_entry;
}

CCZipFile::~CCZipFile() {
    if (m_zip) unzClose(handle(m_zip));
}

bool CCZipFile::fail(const std::string& why) {
    m_error = why;
    CCLogError(kTag, "%s: %s", m_path.c_str(), why.c_str());
    return false;
}

bool CCZipFile::forEachEntry(const EntryStart& start, const EntryBytes& bytes) {
    m_error.clear();
    if (!m_zip) return fail("the archive is not open");
    unzFile zip = handle(m_zip);
    if (m_entryCount == 0) return true;
    int rc = unzGoToFirstFile(zip);
    std::vector<char> buffer(kReadSize);
    for (std::uint64_t index = 0; index < m_entryCount; ++index) {
        // rc comes from the move made before this round: unzGoToFirstFile for entry 0,
        // unzGoToNextFile at the end of the previous round for the others.
        if (rc != UNZ_OK) return fail("entry " + std::to_string(index) + ": cannot reach its header: " + describe(rc));
        unz_file_info64 info{};
        // This call passes no buffer and only learns the name's length; the second one fills a
        // string of exactly that size.
        rc = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) return fail("entry " + std::to_string(index) + ": bad header: " + describe(rc));
        std::string name(info.size_filename, '\0');
        rc = unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) return fail("entry " + std::to_string(index) + ": bad header: " + describe(rc));
        if (start(name, info.uncompressed_size)) {
            rc = unzOpenCurrentFile(zip);
            if (rc != UNZ_OK) return fail("entry '" + name + "': cannot open: " + describe(rc));
            for (;;) {
                const int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
                if (n < 0) {
                    unzCloseCurrentFile(zip);
                    return fail("entry '" + name + "': " + describe(n));
                }
                // Zero marks the entry's end, so an empty entry gets a start call but no bytes
                // call.
                if (n == 0) break;
                if (!bytes(buffer.data(), static_cast<std::size_t>(n))) {
                    unzCloseCurrentFile(zip);
                    return fail("entry '" + name + "': the reader stopped");
                }
            }
            // The checksum is only known once the whole entry was read.
            rc = unzCloseCurrentFile(zip);
            if (rc != UNZ_OK) return fail("entry '" + name + "': " + describe(rc));
        }
        // No move after the last entry, where minizip would answer with its end-of-list code.
        if (index + 1 < m_entryCount) rc = unzGoToNextFile(zip);
    }
    return true;
}
