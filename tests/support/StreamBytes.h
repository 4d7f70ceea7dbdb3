#pragma once
// Expected stream-form bytes built by hand, value by value, independently of the serializers under test:
// little-endian ints, floats and doubles, one byte per bool or null flag, strings as an int32 length and
// their bytes.

#include <cstdint>
#include <cstring>
#include <string>

namespace lvtest {

class StreamBytes {
public:
    StreamBytes& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    StreamBytes& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return le(bits, 4);
    }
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
    // The 1-byte null flag of a container or record: 1 absent, 0 present.
    StreamBytes& absent() { return u8(1); }
    StreamBytes& present() { return u8(0); }
    // A present container's head: the flag 0 and the count.
    StreamBytes& present(std::int32_t count) { return present().i32(count); }
    StreamBytes& container(std::int32_t count) { return present(count); }
    StreamBytes& str(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        m_bytes += s;
        return *this;
    }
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
