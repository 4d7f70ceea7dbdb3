/*
 * Splits an integer into one heap node per bit and adds it up again by following the links.
 * setValue and copying both go through build, which replaces the whole block, while moving hands
 * the block over and leaves the source as 0.
 */
#include "DispersedNumeric.h"

#include <utility>

template <class NextBit>
void DispersedNumeric::build(std::size_t count, NextBit next) {
    m_block.reset(count ? new Node[count] : nullptr);
    m_count = count;
    m_head = count ? &m_block[0] : nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = m_block[i];
        node.bit = next();
        node.prev = i ? &m_block[i - 1] : nullptr;
        node.next = i + 1 < count ? &m_block[i + 1] : nullptr;
    }
}

DispersedNumeric::DispersedNumeric(const int& value) { setValue(value); }

DispersedNumeric::DispersedNumeric(const DispersedNumeric& other) { *this = other; }

DispersedNumeric& DispersedNumeric::operator=(const DispersedNumeric& other) {
    // Without this test build would free the nodes that from is still reading.
    if (this == &other) return *this;
    const Node* from = other.m_head;
    build(other.m_count, [&from] {
        const char c = from->bit;
        from = from->next;
        return c;
    });
    return *this;
}

// The nodes stay where they are on the heap, so their links stay good.
DispersedNumeric::DispersedNumeric(DispersedNumeric&& other) noexcept
    : m_block(std::move(other.m_block)),
      m_head(std::exchange(other.m_head, nullptr)),
      m_count(std::exchange(other.m_count, 0)) {}

DispersedNumeric& DispersedNumeric::operator=(DispersedNumeric&& other) noexcept {
    if (this == &other) return *this;
    m_block = std::move(other.m_block);
    m_head = std::exchange(other.m_head, nullptr);
    m_count = std::exchange(other.m_count, 0);
    return *this;
}

void DispersedNumeric::setValue(const int& value) {
    // Shifting a negative int right keeps the sign bit and never reaches 0.
    unsigned int v = value > 0 ? static_cast<unsigned int>(value) : 0u;
    std::size_t count = 0;
    for (unsigned int rest = v; rest != 0; rest >>= 1) ++count;
    // Takes the lowest bit first: 6 is 110 in binary and becomes '.', 'B', 'B', which getValue
    // adds up as 0 + 2 + 4.
    build(count, [&v] {
        const char c = (v & 1u) ? 'B' : '.';
        v >>= 1;
        return c;
    });
}

int DispersedNumeric::getValue() const {
    // Unsigned, because after the 31 bits of INT_MAX the weight reaches 2^31, which an int cannot
    // hold.
    unsigned int value = 0, weight = 1;
    for (const Node* n = m_head; n; n = n->next) {
        if (n->bit == 'B') value += weight;
        weight <<= 1;
    }
    return static_cast<int>(value);
}
