#pragma once
// A non-negative integer kept as a doubly linked list of one character per bit, least significant bit
// first ('B' for 1, '.' for 0), so that the number never sits in memory as one plain word. The list
// has exactly as many characters as the number has significant bits; 0 is the empty list.

#include <list>

class DispersedNumeric {
public:
    DispersedNumeric() = default;
    DispersedNumeric(const int& value);  // NOLINT: converting on purpose, like the plain int it stands for
    DispersedNumeric(const DispersedNumeric& other) = default;
    DispersedNumeric& operator=(const DispersedNumeric& other) = default;
    ~DispersedNumeric() = default;

    // A negative value is outside the type's range and is stored as 0.
    void setValue(const int& value);
    // Any character other than 'B' counts as a 0 bit.
    int getValue() const;

    // The characters, for inspection.
    const std::list<char>& bits() const { return m_bits; }

private:
    std::list<char> m_bits;
};
