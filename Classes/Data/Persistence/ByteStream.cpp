/*
 * Both operations here keep m_pos within the data, so the remaining-bytes subtraction never wraps
 * below zero.
 */
#include "ByteStream.h"

#include <cstring>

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
