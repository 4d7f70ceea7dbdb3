#pragma once
// The engine's ZIP reader: the entries of an archive on disk, each handed over in reads of at most
// kReadSize bytes, so that a caller unpacks to a file without holding the whole entry.
//
// Nothing here writes a file or judges an entry's name: what an entry becomes is the caller's choice
// (names come from the archive's maker and may hold anything). Every failure says which step failed
// and why in error(); a damaged archive never crashes or hangs the reader, and an entry whose bytes do
// not match its checksum fails after its last read.
//
// One reader belongs to one thread at a time; different readers may run on different threads.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class CCZipFile {
public:
    static constexpr std::size_t kReadSize = 1024;

    // Opens the archive and reads its directory; isOpen() tells whether that worked.
    explicit CCZipFile(const std::string& path);
    ~CCZipFile();
    CCZipFile(const CCZipFile&) = delete;
    CCZipFile& operator=(const CCZipFile&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // The number of entries the directory announces (0 when not open).
    std::uint64_t entryCount() const { return m_entryCount; }
    // Why the last operation failed ("" after success).
    const std::string& error() const { return m_error; }

    // Called at the start of each entry with its name and announced size; false skips the entry's bytes.
    using EntryStart = std::function<bool(const std::string& name, std::uint64_t size)>;
    // Called with each read of the current entry, in order; false stops the walk as a failure.
    using EntryBytes = std::function<bool(const char* bytes, std::size_t count)>;

    // Walks every entry in directory order. False at the first entry header, open, read or checksum
    // that fails (or when a callback stops it); the entries before it were handed over whole.
    bool forEachEntry(const EntryStart& start, const EntryBytes& bytes);

private:
    bool fail(const std::string& why);

    void* m_zip = nullptr;
    std::string m_path;
    std::uint64_t m_entryCount = 0;
    std::string m_error;
};
