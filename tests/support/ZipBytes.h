#pragma once
// ZIP archives built byte by byte for tests: any entries, stored or deflated (as stored blocks), with a
// wrong checksum or a false announced size where a test needs a damaged or lying archive.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace lvtest {

inline std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

struct ZipEntry {
    std::string name;
    std::string data;
    bool deflated = false;
    bool wrongChecksum = false;
    // The uncompressed size the headers announce, when it is to differ from the data's (a lying archive).
    std::int64_t announcedSize = -1;
};

// A deflate stream of stored blocks (at most 65535 bytes each) holding the bytes as they are.
inline std::string storedDeflate(const std::string& data) {
    std::string out;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, data.size() - at);
        out += static_cast<char>(at + n == data.size() ? 1 : 0);
        put16(out, static_cast<unsigned>(n));
        put16(out, static_cast<unsigned>(~n & 0xFFFF));
        out.append(data, at, n);
        at += n;
    } while (at < data.size());
    return out;
}

// Local headers and data, then the central directory and its end record.
inline std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string out, directory;
    for (const ZipEntry& e : entries) {
        const std::string packed = e.deflated ? storedDeflate(e.data) : e.data;
        const std::uint32_t crc = crc32(e.data) ^ (e.wrongChecksum ? 1u : 0u);
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        auto common = [&](std::string& to) {
            put16(to, 20);                   // version needed
            put16(to, 0);                    // flags
            put16(to, e.deflated ? 8 : 0);   // method
            put16(to, 0);                    // time
            put16(to, 0x21);                 // date: 1 January 1980
            put32(to, crc);
            put32(to, static_cast<std::uint32_t>(packed.size()));
            put32(to, static_cast<std::uint32_t>(e.announcedSize >= 0 ? e.announcedSize
                                                                       : static_cast<std::int64_t>(e.data.size())));
            put16(to, static_cast<unsigned>(e.name.size()));
            put16(to, 0);                    // extra field
        };
        put32(out, 0x04034b50);
        common(out);
        out += e.name + packed;

        put32(directory, 0x02014b50);
        put16(directory, 20);  // made by
        common(directory);
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += e.name;
    }
    const std::uint32_t directoryAt = static_cast<std::uint32_t>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<unsigned>(entries.size()));
    put16(out, static_cast<unsigned>(entries.size()));
    put32(out, static_cast<std::uint32_t>(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

}  // namespace lvtest
