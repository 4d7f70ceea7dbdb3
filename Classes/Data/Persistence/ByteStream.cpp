#include "ByteStream.h"

#include <cstring>

bool ByteStream::read(void* out, std::size_t size) {
    if (m_failed || m_data.size() - m_pos < size) {
        m_failed = true;
        return false;
    }
    if (size > 0) std::memcpy(out, m_data.data() + m_pos, size);
    m_pos += size;
    return true;
}

bool ByteStream::skip(std::size_t size) {
    if (m_failed || m_data.size() - m_pos < size) {
        m_failed = true;
        return false;
    }
    m_pos += size;
    return true;
}

void ByteStream::assign(std::string bytes) {
    m_data = std::move(bytes);
    m_pos = 0;
    m_failed = false;
}
