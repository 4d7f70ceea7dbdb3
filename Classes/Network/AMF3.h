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

// A text or byte block that most nodes do without: while empty it is one null pointer, so a node carries
// the block only when its kind has one (the text of a string, the class name of an object, the bytes of
// a byte array). Reads see an empty value; writes make the block.
template <class T>
class kind_field {
public:
    kind_field() = default;
    kind_field(const kind_field& other) : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
    kind_field(kind_field&&) noexcept = default;
    kind_field& operator=(const kind_field& other) {
        if (this != &other) m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    kind_field& operator=(kind_field&&) noexcept = default;
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, kind_field> && std::is_assignable_v<T&, U &&>)
    kind_field& operator=(U&& value) {
        edit() = std::forward<U>(value);
        return *this;
    }
    kind_field& operator=(std::initializer_list<typename T::value_type> list) {
        edit() = list;
        return *this;
    }

    const T& get() const { return m_value ? *m_value : none(); }
    operator const T&() const { return get(); }  // NOLINT: reads like the value it holds
    T& edit() {
        if (!m_value) m_value = std::make_unique<T>();
        return *m_value;
    }
    const T* operator->() const { return &get(); }

    bool empty() const { return !m_value || m_value->empty(); }
    std::size_t size() const { return m_value ? m_value->size() : 0; }
    auto data() const { return get().data(); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    void resize(std::size_t n) { edit().resize(n); }
    template <class... A>
    void assign(A&&... args) {
        edit().assign(std::forward<A>(args)...);
    }
    void clear() { m_value.reset(); }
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
    static const T& none() {
        static const T empty;
        return empty;
    }
    std::unique_ptr<T> m_value;
};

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
    struct Adopt {};
    amf_object_handle(amf_object* node, Adopt) : m_node(node) {}
    amf_object* m_node = nullptr;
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
    // The traits class name of an object read from the wire; empty for anonymous objects.
    kind_field<std::string> class_name;
    // The key under which the node hangs in its parent (object member or associative array key); empty
    // for dense array elements and for the root.
    std::string name;
    DataType type = DataType::Undefined;
    uint8_t bool_value = 0;
    // For an integer node its value; for a string node the text's leading decimal integer (atoi), so that
    // a number sent as text reads as an integer.
    int32_t int_value = 0;
    // For a double node its value; for a date node its milliseconds since the epoch.
    double number_value = 0;
    // Text of a string or XML node, UTF-8 bytes as received.
    kind_field<std::string> string_value;
    kind_field<std::vector<uint8_t>> bytes;
    // Object members or array elements in reading order; for arrays the associative part comes first.
    std::vector<amf_object_handle> children;
    // Set on the stand-in for a reference to a value that was still being read (the value itself or one
    // of its ancestors). Such a reference cannot be kept without an ownership cycle, so it becomes an
    // empty node of the same type and class; int_value holds the object-table index it named.
    bool back_reference = false;
    // Levels of arrays and objects from this node down (0 for a scalar). The decoder keeps it so that a
    // reference placing a finished value deep inside another stays within the nesting limit.
    uint8_t height = 0;

private:
    // Frees a node whose count reached 0 and, through a work list rather than recursion, every child that
    // it held last: a chain of any length is released on a small stack.
    static void destroy(amf_object* node);

    amf_object() = default;
    ~amf_object() = default;
};

// Byte reversal of 64-bit values, for the big-endian doubles of the wire.
uint64_t swap_u64(uint64_t v);
int64_t swap_i64(int64_t v);

}  // namespace AMF3
