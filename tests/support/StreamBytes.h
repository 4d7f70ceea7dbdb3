#pragma once
// Expected bytes of the stream form, built by hand for golden tests so that they do not rest on the
// serializer under test: little-endian ints and doubles, 1-byte bools and null flags, strings as an
// int32 length and their bytes.

#include <cstdint>
#include <cstring>
#include <string>

namespace lvtest {

class StreamBytes {
public:
    StreamBytes& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    StreamBytes& f64(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return le(bits, 8);
    }
    StreamBytes& u8(unsigned v) {
        m_bytes += static_cast<char>(v & 0xff);
        return *this;
    }
    StreamBytes& boolean(bool v) { return u8(v ? 1 : 0); }
    StreamBytes& str(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        m_bytes += s;
        return *this;
    }
    // A container's null flag and count: present(n) for a container of n elements, absent() for none.
    StreamBytes& present(std::int32_t count) { return u8(0).i32(count); }
    StreamBytes& absent() { return u8(1); }
    StreamBytes& raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    StreamBytes& le(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) m_bytes += static_cast<char>((v >> (8 * i)) & 0xff);
        return *this;
    }
    std::string m_bytes;
};

// "0a 1b ..." for readable failures.
inline std::string hexBytes(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace lvtest
