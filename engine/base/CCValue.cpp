/*
 * Builds and reads the string box. Every creator ends in create, which returns an autoreleased
 * object, and the numeric getters parse the text afresh on each call.
 */
#include "CCValue.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

CCString* CCString::create(const std::string& s) {
    auto* p = new CCString(s);
    p->autorelease();
    return p;
}

CCString* CCString::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up a va_list, so it runs on a copy and leaves args unread for the writing
    // pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string s;
    if (n > 0) {
        // vsnprintf needs room for the closing zero: "%d" with 42 gives n = 2, so the size is 3
        // for the call and 2 after it.
        s.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(s.data(), s.size(), format, args);
        s.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return create(s);
}

CCString* CCString::createWithData(const unsigned char* data, unsigned long length) {
    return create(std::string(reinterpret_cast<const char*>(data), length));
}

int CCString::intValue() const { return std::atoi(m_sString.c_str()); }
unsigned int CCString::uintValue() const { return static_cast<unsigned int>(std::strtoul(m_sString.c_str(), nullptr, 10)); }
float CCString::floatValue() const { return static_cast<float>(std::atof(m_sString.c_str())); }
double CCString::doubleValue() const { return std::atof(m_sString.c_str()); }

// The first letter decides before any number is read: "yes" is true at once, while "no" parses as
// 0 and is false. "0.5" is true because the test uses atof, not intValue.
bool CCString::boolValue() const {
    if (m_sString.empty()) return false;
    char c = m_sString[0];
    if (c == 't' || c == 'T' || c == 'y' || c == 'Y') return true;
    return std::atof(m_sString.c_str()) != 0.0;
}

bool CCString::isEqual(const CCObject* other) const {
    auto* o = dynamic_cast<const CCString*>(other);
    return o && o->m_sString == m_sString;
}

CCObject* CCString::copyWithZone(CCZone*) { return new CCString(m_sString); }
