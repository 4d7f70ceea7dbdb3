/*
 * Decodes little-endian values from a borrowed byte buffer and checks the bytes left before each
 * access. Numbers are put together only after the check has passed, so a refused number leaves the
 * cursor on its first byte. The cursor stays between 0 and the size, which lets the room left be
 * found by subtraction without wrapping round.
 */
#include "CCFlashByteReader.h"

#include <cstdio>
#include <cstring>

// A start past the end is pulled back to the end, so the constructor does not throw; the first
// read of a byte does.
CCFlashByteReader::CCFlashByteReader(const uint8_t* data, std::size_t size, std::size_t position)
    : m_data(data), m_size(size), m_position(position <= size ? position : size) {}

std::string CCFlashByteReader::describe(const char* what, std::size_t offset, const std::string& detail) {
    char head[96];
    std::snprintf(head, sizeof head, "%s at 0x%zx: ", what, offset);
    return head + detail;
}

void CCFlashByteReader::require(std::size_t count, const char* what) const {
    // Comparing with what is left avoids adding count to the position, which could overflow. With
    // size 10 and position 8, a count of 3 fails because 3 > 2.
    if (count > m_size - m_position) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "needs %zu bytes, file ends at 0x%zx", count, m_size);
        throw Error(describe(what, m_position, detail));
    }
}

void CCFlashByteReader::requireRecords(uint64_t count, std::size_t recordSize, const char* what) const {
    // Dividing avoids the overflow that count * recordSize could have: 20 bytes left hold one
    // record of 14.
    if (recordSize != 0 && count > (m_size - m_position) / recordSize) {
        char detail[128];
        std::snprintf(detail, sizeof detail, "%llu records of %zu bytes do not fit before the end 0x%zx",
                      static_cast<unsigned long long>(count), recordSize, m_size);
        throw Error(describe(what, m_position, detail));
    }
}

void CCFlashByteReader::seek(std::size_t offset, const char* what) {
    if (offset > m_size) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "offset past the end 0x%zx", m_size);
        throw Error(describe(what, offset, detail));
    }
    m_position = offset;
}

void CCFlashByteReader::skip(std::size_t count, const char* what) {
    require(count, what);
    m_position += count;
}

uint8_t CCFlashByteReader::readU8(const char* what) {
    require(1, what);
    return m_data[m_position++];
}

uint32_t CCFlashByteReader::readU32(const char* what) {
    require(4, what);
    const uint8_t* p = m_data + m_position;
    m_position += 4;
    // Shifting bytes makes the result independent of the host's byte order and alignment: 01 02 00
    // 00 gives 513.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

int32_t CCFlashByteReader::readI32(const char* what) { return static_cast<int32_t>(readU32(what)); }

int16_t CCFlashByteReader::readI16(const char* what) {
    require(2, what);
    const uint8_t* p = m_data + m_position;
    m_position += 2;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

float CCFlashByteReader::readFloat(const char* what) {
    uint32_t bits = readU32(what);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string CCFlashByteReader::readString(const char* what, std::size_t* storedBytes, bool* endsInZero) {
    const std::size_t start = m_position;
    const int16_t length = readI16(what);
    if (length < 0) {
        // The length is already consumed here, so the cursor goes back to the string's start.
        m_position = start;
        char detail[64];
        std::snprintf(detail, sizeof detail, "negative string length %d", length);
        throw Error(describe(what, start, detail));
    }
    const std::size_t n = static_cast<std::size_t>(length);
    require(n, what);
    const char* text = reinterpret_cast<const char*>(m_data + m_position);
    // Five stored bytes 'a', 'b', 0, 'c', 'd' give the text "ab", yet the cursor moves past all
    // five.
    const void* zero = std::memchr(text, 0, n);
    const std::size_t used = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : n;
    if (storedBytes) *storedBytes = n;
    if (endsInZero) *endsInZero = n > 0 && text[n - 1] == 0;
    m_position += n;
    return std::string(text, used);
}
