#pragma once
// The value model of everything that travels to and from the game server: a tree of reference-counted
// nodes reached through intrusive handles.
//
// Trees are built by one thread (a request worker decodes a reply, the main thread builds a request) and
// handed over whole; after that only the main thread reads them, but handles may be dropped on any thread.
// That is why the reference count is atomic and the thread that takes it to zero is the only one that
// frees the node. Node contents are never changed after the hand-over.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace AMF3 {

// Equal to the wire's type marker byte.
enum class DataType : int32_t {
    Undefined = 0,
    Null = 1,
    False = 2,
    True = 3,
    Integer = 4,
    Double = 5,
    String = 6,
    XmlDocument = 7,
    Date = 8,
    Array = 9,
    Object = 10,
    Xml = 11,
    ByteArray = 12,
};

// The largest and smallest numbers an AMF3 integer (29-bit two's complement) can carry.
inline constexpr int32_t kMaxInteger = 0x0FFFFFFF;
inline constexpr int32_t kMinInteger = -0x10000000;

class amf_object;
class node_arena;
struct decoder_access;

namespace detail {
// A field word: a pointer to its block (8-aligned) and, in the low bits, which field's block it is and
// whether the node owns it or borrows it from the decode that made it.
inline constexpr uintptr_t kBorrowed = 1;
inline constexpr uintptr_t kKindMask = 6;
inline constexpr uintptr_t kPointerMask = ~uintptr_t{7};
inline constexpr uintptr_t kTextKind = 2;
inline constexpr uintptr_t kClassKind = 4;
inline constexpr uintptr_t kBytesKind = 6;
// Deletes an owned block by its kind; a borrowed block belongs to its decode.
void free_block(uintptr_t word);

// The word of a node's text, class name and bytes fields. They share it as members of one union, and
// reach it through this one class, so that each reads the very word another wrote.
class field_word {
protected:
    uintptr_t m_word = 0;
};
}  // namespace detail

// A text or byte block that most nodes do without: while empty it is one null word, so a node carries
// the block only when its kind has one. A decoded node borrows its blocks from its decode (one text
// shared by every value and member name that spells it); a write gives the node a block of its own.
// Reads see an empty value; writes make the block.
//
// The text of a string or XML node, the class name of an object and the bytes of a byte array share one
// word of the node (no kind has two of them): giving a node one of them drops whichever other it held.
template <class T, uintptr_t Kind>
class kind_field : private detail::field_word {
public:
    kind_field(const kind_field&) = delete;
    kind_field(kind_field&&) = delete;
    // Copies the value: a borrowed block stays with the node that borrowed it.
    kind_field& operator=(const kind_field& other) {
        if (this != &other) *this = other.get();
        return *this;
    }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, kind_field> && std::is_assignable_v<T&, U &&>)
    kind_field& operator=(U&& value) {
        if (!holds()) {
            // An empty value needs no block, and must not drop another kind's block living in this word.
            T text(std::forward<U>(value));
            if (!text.empty()) edit() = std::move(text);
            return *this;
        }
        edit() = std::forward<U>(value);
        return *this;
    }
    kind_field& operator=(std::initializer_list<typename T::value_type> list) {
        if (list.size() == 0 && !holds()) return *this;
        edit() = list;
        return *this;
    }

    const T& get() const { return holds() ? *block() : none(); }
    operator const T&() const { return get(); }  // NOLINT: reads like the value it holds
    T& edit() {
        if (holds() && !(m_word & detail::kBorrowed)) return *block();
        T* own = holds() ? new T(*block()) : new T();
        if (!holds()) detail::free_block(m_word);
        m_word = reinterpret_cast<uintptr_t>(own) | Kind;
        return *own;
    }
    const T* operator->() const { return &get(); }

    bool empty() const { return get().empty(); }
    std::size_t size() const { return get().size(); }
    auto data() const { return get().data(); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    void resize(std::size_t n) { edit().resize(n); }
    template <class... A>
    void assign(A&&... args) {
        edit().assign(std::forward<A>(args)...);
    }
    void clear() {
        if (!holds()) return;
        detail::free_block(m_word);
        m_word = 0;
    }
    const char* c_str() const
        requires std::is_same_v<T, std::string>
    {
        return get().c_str();
    }

    friend bool operator==(const kind_field& a, const T& b) { return a.get() == b; }
    friend bool operator==(const kind_field& a, const char* b)
        requires std::is_same_v<T, std::string>
    {
        return a.get() == b;
    }
    template <class L>
        requires std::is_same_v<T, std::string> && std::is_convertible_v<const L&, std::string_view>
    friend std::string operator+(const L& left, const kind_field& right) {
        std::string text{std::string_view(left)};
        return text += right.get();
    }
    template <class R>
        requires std::is_same_v<T, std::string> && std::is_convertible_v<const R&, std::string_view>
    friend std::string operator+(const kind_field& left, const R& right) {
        return left.get() + std::string(std::string_view(right));
    }
    template <class Stream>
        requires requires(Stream& out, const T& value) { out << value; }
    friend Stream& operator<<(Stream& out, const kind_field& field) {
        out << field.get();
        return out;
    }

private:
    friend class amf_object;
    friend struct decoder_access;
    kind_field() = default;
    ~kind_field() = default;  // the node frees the block (see amf_object::dispose)

    bool holds() const { return (m_word & detail::kKindMask) == Kind; }
    T* block() const { return reinterpret_cast<T*>(m_word & detail::kPointerMask); }
    // The decoder's blocks outlive every node of its decode.
    void borrow(const T* shared) {
        detail::free_block(m_word);
        m_word = shared ? (reinterpret_cast<uintptr_t>(shared) | Kind | detail::kBorrowed) : 0;
    }
    static const T& none() {
        static const T empty;
        return empty;
    }
};

using text_field = kind_field<std::string, detail::kTextKind>;
using class_name_field = kind_field<std::string, detail::kClassKind>;
using bytes_field = kind_field<std::vector<uint8_t>, detail::kBytesKind>;

// Shares one node. Copying adds a reference, destroying drops one; two handles are equal when they hold
// the same node. Nodes are never copied deeply.
class amf_object_handle {
public:
    amf_object_handle() = default;
    amf_object_handle(amf_object* node);  // NOLINT: implicit like a raw pointer; adds a reference
    amf_object_handle(const amf_object_handle& other);
    amf_object_handle(amf_object_handle&& other) noexcept;
    ~amf_object_handle();
    amf_object_handle& operator=(amf_object* node);
    amf_object_handle& operator=(const amf_object_handle& other);
    amf_object_handle& operator=(amf_object_handle&& other) noexcept;

    void release();
    bool isnull() const { return m_node == nullptr; }
    amf_object* get() const { return m_node; }
    amf_object* operator->() const { return m_node; }  // unchecked
    bool operator==(const amf_object_handle& other) const { return m_node == other.m_node; }
    bool operator!=(const amf_object_handle& other) const { return m_node != other.m_node; }

    // For logs: a readable rendering, cut short (with "...") past a few thousand characters so that a
    // tree sharing the same branch many times cannot blow up.
    std::string toString() const;

private:
    friend class amf_object;
    friend class node_arena;
    struct Adopt {};
    amf_object_handle(amf_object* node, Adopt) : m_node(node) {}
    amf_object* m_node = nullptr;
};

// The children of an array or object: their count and handles in one block, with the reads and writes
// of a vector. A decoded node borrows its block from its decode; the first change that grows it gives the
// node a block of its own.
class child_list {
public:
    using value_type = amf_object_handle;
    using iterator = amf_object_handle*;
    using const_iterator = const amf_object_handle*;

    child_list(const child_list&) = delete;
    child_list(child_list&&) = delete;
    child_list& operator=(const child_list& other);
    child_list& operator=(std::initializer_list<amf_object_handle> list);
    child_list& operator=(const std::vector<amf_object_handle>& list);
    operator std::vector<amf_object_handle>() const { return {begin(), end()}; }  // NOLINT: reads like a vector

    std::size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return size() == 0; }
    amf_object_handle* begin() { return items(); }
    amf_object_handle* end() { return items() + size(); }
    const amf_object_handle* begin() const { return items(); }
    const amf_object_handle* end() const { return items() + size(); }
    const amf_object_handle* data() const { return items(); }
    amf_object_handle& operator[](std::size_t i) { return items()[i]; }
    const amf_object_handle& operator[](std::size_t i) const { return items()[i]; }
    const amf_object_handle& at(std::size_t i) const;
    amf_object_handle& front() { return items()[0]; }
    const amf_object_handle& front() const { return items()[0]; }
    amf_object_handle& back() { return items()[size() - 1]; }
    const amf_object_handle& back() const { return items()[size() - 1]; }

    void push_back(const amf_object_handle& child);
    void push_back(amf_object_handle&& child);
    void reserve(std::size_t n);
    // Drops every handle.
    void clear();
    template <class It>
    void assign(It first, It last) {
        std::vector<amf_object_handle> copy(first, last);
        *this = copy;
    }

    friend bool operator==(const child_list& a, const child_list& b);

private:
    friend class amf_object;
    friend struct decoder_access;
    // One word ahead of the handles: a reply has thousands of lists.
    struct block {
        uint32_t size;
        uint32_t capacity : 31;
        uint32_t borrowed : 1;  // lives in its decode's memory
    };
    static constexpr std::size_t kMaxCapacity = 0x7FFFFFFF;
    static_assert(sizeof(amf_object_handle) == 8 && alignof(amf_object_handle) <= 8);
    child_list() = default;
    ~child_list() = default;  // the node drops the handles (see amf_object::dispose)

    amf_object_handle* items() const {
        return m_block ? reinterpret_cast<amf_object_handle*>(m_block + 1) : nullptr;
    }
    // Room for at least n handles in a block the node owns, the handles moved there.
    void own(std::size_t n);
    static block* make_block(void* memory, std::size_t capacity, bool borrowed);
    static std::size_t block_bytes(std::size_t capacity) { return sizeof(block) + capacity * sizeof(amf_object_handle); }

    block* m_block = nullptr;
};

// One node. The kind-specific fields are meaningful only for their type; the rest stay cleared.
class amf_object {
public:
    // A new, cleared node (type Undefined) held by the only reference.
    static amf_object_handle Alloc();

    amf_object(const amf_object&) = delete;
    amf_object& operator=(const amf_object&) = delete;

    void add_ref();
    // Frees the node (and drops its children) when this was the last reference.
    void release();
    int32_t refCount() const { return ref_count.load(std::memory_order_acquire); }

    // Type back to Undefined and every value cleared; name, class name and children stay.
    void clear_value();
    // Integer node for 1..kMaxInteger, otherwise a double node: 0 and negative numbers become doubles.
    void set_as_number(int n);
    void set_as_unsigned_number(unsigned n);
    // Milliseconds since the epoch of a date node, from its local broken-down time (whole seconds).
    double get_time_seed() const;
    // The date is ms; its broken-down time is that of the whole seconds.
    void set_time_seed(double ms);
    // Local broken-down time of a date node's whole seconds, made when asked (a node does not carry a
    // calendar it rarely needs); zeroed for a moment the calendar cannot hold (not finite, or past any
    // year a struct tm can carry).
    std::tm time_value() const;

    bool has_child(const char* key) const;
    // First direct child with exactly that member name; never looks deeper.
    amf_object_handle get_child(const char* key) const;
    void add_child(const amf_object_handle& child);

    std::atomic<int32_t> ref_count{1};
    DataType type = DataType::Undefined;
    // For an integer node its value; for a string node the text's leading decimal integer (atoi), so that
    // a number sent as text reads as an integer.
    int32_t int_value = 0;
    uint8_t bool_value = 0;
    // Set on the stand-in for a reference to a value that was still being read (the value itself or one
    // of its ancestors). Such a reference cannot be kept without an ownership cycle, so it becomes an
    // empty node of the same type and class; int_value holds the object-table index it named.
    bool back_reference = false;
    // Levels of arrays and objects from this node down (0 for a scalar). The decoder keeps it so that a
    // reference placing a finished value deep inside another stays within the nesting limit.
    uint8_t height = 0;

private:
    // 0 for a node of its own; otherwise its place in the block of nodes of the decode that made it.
    uint8_t m_slot = 0;

public:
    // For a double node its value; for a date node its milliseconds since the epoch.
    double number_value = 0;
    // The key under which the node hangs in its parent (object member or associative array key); empty
    // for dense array elements and for the root.
    text_field name;
    union {
        // The traits class name of an object read from the wire; empty for anonymous objects.
        class_name_field class_name;
        // Text of a string or XML node, UTF-8 bytes as received.
        text_field string_value;
        bytes_field bytes;
    };
    // Object members or array elements in reading order; for arrays the associative part comes first.
    child_list children;

private:
    friend class node_arena;
    friend struct decoder_access;
    // Frees a node whose count reached 0 and, through a work list rather than recursion, every child that
    // it held last: a chain of any length is released on a small stack.
    static void destroy(amf_object* node);
    // Frees what the node owns and hands the children it held last to work; its memory stays.
    static void dispose(amf_object* node, std::vector<amf_object*>& work);

    amf_object() : class_name() {}
    ~amf_object() = default;
};

// A node is what every decoded value costs, so it stays this small.
static_assert(sizeof(void*) != 8 || sizeof(amf_object) == 48);

// The memory of one decode: its nodes, in blocks of up to 255, and the texts and child blocks they
// borrow. A reply's tens of thousands of values cost a few hundred allocations instead of one or two
// each, and their texts are kept once however many values and member names spell them. The arena lives
// until the decoder has let go and the last of its nodes is freed, on whatever thread that happens; then
// its memory goes as one.
class node_arena {
public:
    // Sized for about that many values, growing as they come.
    static node_arena* create(std::size_t expected_values);
    node_arena(const node_arena&) = delete;
    node_arena& operator=(const node_arena&) = delete;

    // The decoder's own hold ends; it makes no more nodes.
    void let_go();
    // A cleared node held by its only reference.
    amf_object_handle make_node();
    // Memory (8-aligned) that lives as long as the arena.
    void* allocate(std::size_t bytes);
    // A copy of the text that lives as long as the arena.
    const std::string* keep_text(const char* data, std::size_t size);
    // The arena a node of a decode lives in.
    static node_arena* of(const amf_object* node);

private:
    friend class amf_object;
    struct node_block;
    struct chunk;
    explicit node_arena(std::size_t expected_values) : m_next_block(expected_values) {}
    ~node_arena();
    void drop(std::size_t nodes);

    std::atomic<std::size_t> m_live{1};  // node slots not yet freed, and the decoder
    std::size_t m_next_block;           // nodes the next block holds
    node_block* m_blocks = nullptr;     // the newest first
    chunk* m_chunks = nullptr;          // the newest first
    char* m_cursor = nullptr;
    char* m_limit = nullptr;
    std::vector<std::string*> m_long_texts;  // kept texts whose bytes the string holds apart
};

// Byte reversal of 64-bit values, for the big-endian doubles of the wire.
uint64_t swap_u64(uint64_t v);
int64_t swap_i64(int64_t v);

}  // namespace AMF3
