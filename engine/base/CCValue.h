/*
 * Wraps strings and plain numbers as CCObject so that code handling objects can hold, compare and
 * copy them. The string box is written out by hand; the numeric ones come from one macro, which is
 * undefined again at the end. In each box create gives an autoreleased object, while the
 * constructor and copyWithZone give one that is not.
 */
#pragma once
// Boxed values for containers.

#include "CCObject.h"

#include <string>

class CCString : public CCObject {
public:
    static CCString* create(const std::string& s);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The length alone sets the size, so zero bytes inside the data are kept: the bytes 'a', 0,
    // 'b' give length() 3, though getCString() read as a C string stops after 'a'.
    static CCString* createWithData(const unsigned char* data, unsigned long length);

    explicit CCString(std::string s = {}) : m_sString(std::move(s)) {}
    // The pointer belongs to m_sString and is good only while this object lives and its text is
    // unchanged; copy the text to keep it longer.
    const char* getCString() const { return m_sString.c_str(); }
    const std::string& getString() const { return m_sString; }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }
    // Leading number of the text, 0 when there is none (atoi/atof semantics).
    int intValue() const;
    // A leading minus wraps round instead of giving 0: "-1" reads as 4294967295.
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // True for text starting with 't', 'T', 'y', 'Y' or a non-zero number.
    bool boolValue() const;
    // Byte order as in std::string: negative, zero or positive. The argument must not be null.
    int compare(const char* s) const { return m_sString.compare(s); }

    bool isEqual(const CCObject* other) const override;
    CCObject* copyWithZone(CCZone* zone) override;

    std::string m_sString;
};

// Stamps out one box class per type. isEqual casts to that same class first, so boxes of different
// types never match: a CCInteger of 1 is not equal to a CCFloat of 1, and a null argument gives
// false. For float and double the comparison is exact, and a NaN box does not even equal itself.
#define CC_BOXED_VALUE(Name, Type, Getter)                                   \
    class Name : public CCObject {                                           \
    public:                                                                  \
        static Name* create(Type v) {                                        \
            auto* p = new Name(v);                                           \
            p->autorelease();                                                \
            return p;                                                        \
        }                                                                    \
        explicit Name(Type v) : m_value(v) {}                                \
        Type Getter() const { return m_value; }                              \
        void setValue(Type v) { m_value = v; }                               \
        bool isEqual(const CCObject* other) const override {                 \
            auto* o = dynamic_cast<const Name*>(other);                      \
            return o && o->m_value == m_value;                               \
        }                                                                    \
        CCObject* copyWithZone(CCZone*) override { return new Name(m_value); } \
                                                                             \
    private:                                                                 \
        Type m_value;                                                        \
    }

CC_BOXED_VALUE(CCInteger, int, getValue);
CC_BOXED_VALUE(CCFloat, float, getValue);
CC_BOXED_VALUE(CCDouble, double, getValue);
CC_BOXED_VALUE(CCBool, bool, getValue);

#undef CC_BOXED_VALUE
