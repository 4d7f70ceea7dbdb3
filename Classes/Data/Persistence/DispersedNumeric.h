#pragma once
// A non-negative integer kept as a doubly linked list of one character per bit, least significant bit
// first ('B' for 1, '.' for 0), so that the number never sits in memory as one plain word. The list
// has exactly as many characters as the number has significant bits; 0 is the empty list.
//
// A number's nodes share one block of the heap: a table of thousands of youkai holds five of these per
// row, and a node each made loading and freeing the table mostly a matter of the allocator.

#include <cstddef>
#include <iterator>
#include <memory>

class DispersedNumeric {
    struct Node {
        char bit;
        Node* prev;
        Node* next;
    };

public:
    // The characters in list order, read by following the links.
    class Bits {
    public:
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = char;
            using difference_type = std::ptrdiff_t;
            using pointer = const char*;
            using reference = const char&;

            const_iterator() = default;
            reference operator*() const { return m_node->bit; }
            const_iterator& operator++() {
                m_node = m_node->next;
                return *this;
            }
            const_iterator operator++(int) {
                const_iterator before = *this;
                m_node = m_node->next;
                return before;
            }
            bool operator==(const const_iterator& other) const { return m_node == other.m_node; }
            bool operator!=(const const_iterator& other) const { return m_node != other.m_node; }

        private:
            friend class Bits;
            explicit const_iterator(const Node* node) : m_node(node) {}
            const Node* m_node = nullptr;
        };

        const_iterator begin() const { return const_iterator(m_owner->m_head); }
        const_iterator end() const { return const_iterator(); }
        bool empty() const { return m_owner->m_count == 0; }
        std::size_t size() const { return m_owner->m_count; }

    private:
        friend class DispersedNumeric;
        explicit Bits(const DispersedNumeric* owner) : m_owner(owner) {}
        const DispersedNumeric* m_owner;
    };

    DispersedNumeric() = default;
    DispersedNumeric(const int& value);  // NOLINT: converting on purpose, like the plain int it stands for
    DispersedNumeric(const DispersedNumeric& other);
    DispersedNumeric& operator=(const DispersedNumeric& other);
    DispersedNumeric(DispersedNumeric&& other) noexcept;
    DispersedNumeric& operator=(DispersedNumeric&& other) noexcept;
    ~DispersedNumeric() = default;

    // A negative value is outside the type's range and is stored as 0.
    void setValue(const int& value);
    // Any character other than 'B' counts as a 0 bit.
    int getValue() const;

    // The characters, for inspection.
    Bits bits() const { return Bits(this); }

private:
    // Takes `count` nodes, linked first to last, holding the characters of `next()` in turn.
    template <class NextBit>
    void build(std::size_t count, NextBit next);

    std::unique_ptr<Node[]> m_block;
    Node* m_head = nullptr;
    std::size_t m_count = 0;
};
