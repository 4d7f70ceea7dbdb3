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
    StreamBytes& i32(std::int32_t v) { return raw(&v, 4); }
    StreamBytes& f32(float v) { return raw(&v, 4); }
    StreamBytes& f64(double v) { return raw(&v, 8); }
    StreamBytes& boolean(bool v) {
        m_bytes += static_cast<char>(v ? 1 : 0);
        return *this;
    }
    // The 1-byte null flag of a container or record: 1 absent, 0 present.
    StreamBytes& absent() { return boolean(true); }
    StreamBytes& present() { return boolean(false); }
    // A present container's head: the flag 0 and the count.
    StreamBytes& container(std::int32_t count) { return present().i32(count); }
    StreamBytes& str(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        m_bytes += s;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    // The test machines are little-endian, as the format is.
    StreamBytes& raw(const void* p, std::size_t n) {
        char buf[8];
        std::memcpy(buf, p, n);
        m_bytes.append(buf, n);
        return *this;
    }
    std::string m_bytes;
};

}  // namespace lvtest
