#pragma once
// The in-memory byte stream that every kept class writes its fields into and reads them back from.
//
// Reading is for untrusted bytes: a read that would pass the end marks the stream failed, leaves the
// target untouched and returns false; once failed, every further read fails too, so a caller may read a
// whole record and check `ok()` once at the end. Writing always appends at the end.

#include <cstddef>
#include <cstring>
#include <string>

class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::string bytes) : m_data(std::move(bytes)) {}

    void write(const void* data, std::size_t size) { m_data.append(static_cast<const char*>(data), size); }
    // Copies size bytes to out and advances; false (nothing copied) when fewer remain or the stream failed.
    bool read(void* out, std::size_t size) {
        // Inline: most reads are of a few bytes of a known size, which then become plain moves.
        if (m_failed || m_data.size() - m_pos < size) {
            m_failed = true;
            return false;
        }
        if (size > 0) std::memcpy(out, m_data.data() + m_pos, size);
        m_pos += size;
        return true;
    }
    // Skips size bytes; false when fewer remain.
    bool skip(std::size_t size);

    // Marks the stream failed (used by readers that find a corrupt value rather than a short one).
    void fail() { m_failed = true; }
    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }

    std::size_t remaining() const { return m_failed ? 0 : m_data.size() - m_pos; }
    std::size_t tell() const { return m_pos; }
    std::size_t size() const { return m_data.size(); }
    const std::string& str() const { return m_data; }
    // Replaces the content and rewinds; clears the failure.
    void assign(std::string bytes);

private:
    std::string m_data;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
