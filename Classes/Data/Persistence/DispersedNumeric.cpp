#include "DispersedNumeric.h"

DispersedNumeric::DispersedNumeric(const int& value) { setValue(value); }

void DispersedNumeric::setValue(const int& value) {
    m_bits.clear();
    // Shifting a negative int right keeps the sign bit and never reaches 0.
    unsigned int v = value > 0 ? static_cast<unsigned int>(value) : 0u;
    while (v != 0) {
        m_bits.push_back((v & 1u) ? 'B' : '.');
        v >>= 1;
    }
}

int DispersedNumeric::getValue() const {
    unsigned int value = 0, weight = 1;
    for (char c : m_bits) {
        if (c == 'B') value += weight;
        weight <<= 1;
    }
    return static_cast<int>(value);
}
