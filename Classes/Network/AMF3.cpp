#include "AMF3.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sstream>

namespace AMF3 {

// ---- handle ----------------------------------------------------------------------------------------------

amf_object_handle::amf_object_handle(amf_object* node) : m_node(node) {
    if (m_node) m_node->add_ref();
}

amf_object_handle::amf_object_handle(const amf_object_handle& other) : m_node(other.m_node) {
    if (m_node) m_node->add_ref();
}

amf_object_handle::amf_object_handle(amf_object_handle&& other) noexcept : m_node(other.m_node) {
    other.m_node = nullptr;
}

amf_object_handle::~amf_object_handle() { release(); }

amf_object_handle& amf_object_handle::operator=(amf_object* node) {
    if (node == m_node) return *this;
    // Reference the new node before letting go of the old one: the old may own the new.
    if (node) node->add_ref();
    amf_object* old = m_node;
    m_node = node;
    if (old) old->release();
    return *this;
}

amf_object_handle& amf_object_handle::operator=(const amf_object_handle& other) { return *this = other.m_node; }

amf_object_handle& amf_object_handle::operator=(amf_object_handle&& other) noexcept {
    if (this == &other) return *this;
    amf_object* old = m_node;
    m_node = other.m_node;
    other.m_node = nullptr;
    if (old) old->release();
    return *this;
}

void amf_object_handle::release() {
    amf_object* old = m_node;
    m_node = nullptr;
    if (old) old->release();
}

// ---- blocks the fields own ---------------------------------------------------------------------------------

void detail::free_block(uintptr_t word) {
    if (word == 0 || (word & kBorrowed)) return;
    void* block = reinterpret_cast<void*>(word & kPointerMask);
    if ((word & kKindMask) == kBytesKind) delete static_cast<std::vector<uint8_t>*>(block);
    else delete static_cast<std::string*>(block);
}

child_list::block* child_list::make_block(void* memory, std::size_t capacity, bool borrowed) {
    if (capacity > kMaxCapacity) throw std::length_error("child_list");
    block* fresh = new (memory) block;
    fresh->size = 0;
    fresh->capacity = static_cast<uint32_t>(capacity) & kMaxCapacity;
    fresh->borrowed = borrowed ? 1u : 0u;
    return fresh;
}

void child_list::own(std::size_t n) {
    const std::size_t count = size();
    const std::size_t capacity = std::max<std::size_t>({n, count * 2, 4});
    if (capacity > kMaxCapacity) throw std::length_error("child_list");
    block* fresh = make_block(::operator new(block_bytes(capacity)), capacity, false);
    // Handles are plain pointers: moving them is copying their words and forgetting the old ones.
    if (count) std::memcpy(static_cast<void*>(fresh + 1), static_cast<const void*>(items()), count * sizeof(amf_object_handle));
    fresh->size = static_cast<uint32_t>(count);
    if (m_block && !m_block->borrowed) ::operator delete(m_block);
    else if (m_block) m_block->size = 0;
    m_block = fresh;
}

void child_list::push_back(const amf_object_handle& child) {
    amf_object_handle copy(child);
    push_back(std::move(copy));
}

void child_list::push_back(amf_object_handle&& child) {
    if (!m_block || m_block->size == m_block->capacity) own(size() + 1);
    new (items() + m_block->size) amf_object_handle(std::move(child));
    ++m_block->size;
}

void child_list::reserve(std::size_t n) {
    if (n > (m_block ? m_block->capacity : 0)) own(n);
}

void child_list::clear() {
    if (!m_block) return;
    // Taken off the list first: a handle dropped here can free nodes that look at this list no more.
    const std::size_t count = m_block->size;
    amf_object_handle* handles = items();
    m_block->size = 0;
    for (std::size_t i = 0; i < count; ++i) handles[i].~amf_object_handle();
}

child_list& child_list::operator=(const std::vector<amf_object_handle>& list) {
    if (list.empty()) {
        clear();
        return *this;
    }
    if (list.size() > kMaxCapacity) throw std::length_error("child_list");
    // Built apart first: the new list may hold nodes only the old one keeps alive.
    block* fresh = make_block(::operator new(block_bytes(list.size())), list.size(), false);
    amf_object_handle* out = reinterpret_cast<amf_object_handle*>(fresh + 1);
    for (std::size_t i = 0; i < list.size(); ++i) new (out + i) amf_object_handle(list[i]);
    fresh->size = static_cast<uint32_t>(list.size());
    block* old = m_block;
    const std::size_t oldCount = size();
    amf_object_handle* oldItems = items();
    m_block = fresh;
    if (old) {
        for (std::size_t i = 0; i < oldCount; ++i) oldItems[i].~amf_object_handle();
        if (!old->borrowed) ::operator delete(old);
        else old->size = 0;
    }
    return *this;
}

child_list& child_list::operator=(const child_list& other) {
    if (this == &other) return *this;
    return *this = std::vector<amf_object_handle>(other.begin(), other.end());
}

child_list& child_list::operator=(std::initializer_list<amf_object_handle> list) {
    return *this = std::vector<amf_object_handle>(list);
}

const amf_object_handle& child_list::at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("child_list::at");
    return items()[i];
}

bool operator==(const child_list& a, const child_list& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// ---- the memory of a decode ----------------------------------------------------------------------------------

namespace {
constexpr std::size_t kMaxNodesPerBlock = 255;  // a node's place in its block is one byte
constexpr std::size_t kChunkBytes = 16 * 1024;
}  // namespace

struct node_arena::node_block {
    node_block* next;
    node_arena* owner;
    std::size_t used;
    std::size_t capacity;
    amf_object* slot(std::size_t i) { return reinterpret_cast<amf_object*>(this + 1) + i; }
};

struct node_arena::chunk {
    chunk* next;
    std::size_t bytes;
};


node_arena* node_arena::create(std::size_t expected_values) {
    return new node_arena(std::clamp<std::size_t>(expected_values, 4, kMaxNodesPerBlock));
}

node_arena::~node_arena() {
    for (std::string* text : m_long_texts) text->~basic_string();
    while (m_blocks) {
        node_block* next = m_blocks->next;
        ::operator delete(m_blocks);
        m_blocks = next;
    }
    while (m_chunks) {
        chunk* next = m_chunks->next;
        ::operator delete(m_chunks);
        m_chunks = next;
    }
}

void node_arena::drop(std::size_t nodes) {
    // As with a node's count, the one thread that takes it to 0 is the only one that can see it there.
    if (m_live.fetch_sub(nodes, std::memory_order_acq_rel) == nodes) delete this;
}

void node_arena::let_go() { drop(1 + (m_blocks ? m_blocks->capacity - m_blocks->used : 0)); }

node_arena* node_arena::of(const amf_object* node) {
    auto* first = reinterpret_cast<const char*>(node) - (node->m_slot - 1) * sizeof(amf_object);
    return (reinterpret_cast<const node_block*>(first) - 1)->owner;
}

amf_object_handle node_arena::make_node() {
    if (!m_blocks || m_blocks->used == m_blocks->capacity) {
        const std::size_t capacity = m_next_block;
        auto* block = static_cast<node_block*>(::operator new(sizeof(node_block) + capacity * sizeof(amf_object)));
        *block = node_block{m_blocks, this, 0, capacity};
        m_blocks = block;
        // Counted live a block at a time rather than a node at a time; let_go gives back the slots left.
        m_live.fetch_add(capacity, std::memory_order_relaxed);
        // Each block twice the last, up to the most a slot byte can tell apart.
        m_next_block = std::min(kMaxNodesPerBlock, capacity * 2);
    }
    amf_object* node = new (m_blocks->slot(m_blocks->used)) amf_object();
    node->m_slot = static_cast<uint8_t>(++m_blocks->used);
    return amf_object_handle(node, amf_object_handle::Adopt{});
}

void* node_arena::allocate(std::size_t bytes) {
    bytes = (bytes + 7) & ~std::size_t{7};
    if (static_cast<std::size_t>(m_limit - m_cursor) < bytes) {
        // A large request gets a chunk of its own, so the room left in the current one is not lost.
        const std::size_t room = std::max(bytes, kChunkBytes);
        auto* fresh = static_cast<chunk*>(::operator new(sizeof(chunk) + room));
        if (bytes * 4 > kChunkBytes && m_chunks) {
            *fresh = chunk{m_chunks->next, room};
            m_chunks->next = fresh;
            return fresh + 1;
        }
        *fresh = chunk{m_chunks, room};
        m_chunks = fresh;
        m_cursor = reinterpret_cast<char*>(fresh + 1);
        m_limit = m_cursor + room;
    }
    void* out = m_cursor;
    m_cursor += bytes;
    return out;
}

const std::string* node_arena::keep_text(const char* data, std::size_t size) {
    auto* text = new (allocate(sizeof(std::string))) std::string(data, size);
    static const std::size_t kShortText = std::string().capacity();
    if (size > kShortText) m_long_texts.push_back(text);
    return text;
}

// ---- node ------------------------------------------------------------------------------------------------

amf_object_handle amf_object::Alloc() { return amf_object_handle(new amf_object(), amf_object_handle::Adopt{}); }

void amf_object::add_ref() { ref_count.fetch_add(1, std::memory_order_relaxed); }

void amf_object::release() {
    // The thread that takes the count from 1 to 0 is the only one that can see it there, so exactly one
    // thread frees the node.
    if (ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy(this);
}

void amf_object::dispose(amf_object* node, std::vector<amf_object*>& work) {
    if (child_list::block* list = node->children.m_block) {
        amf_object_handle* handles = node->children.items();
        for (std::size_t i = 0; i < list->size; ++i) {
            amf_object* child = handles[i].m_node;
            handles[i].m_node = nullptr;
            if (child && child->ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) work.push_back(child);
        }
        if (!list->borrowed) ::operator delete(list);
    }
    detail::free_block(node->name.m_word);
    detail::free_block(node->class_name.m_word);
}

void amf_object::destroy(amf_object* node) {
    // The children whose last reference went with their parent wait here, so a chain of any length is
    // released on a small stack; a leaf, or a node whose children live on, allocates nothing.
    std::vector<amf_object*> work;
    // A decode's nodes are given back to their arena in one count per run of them, not one by one; the
    // arena's memory stays until the count is given, so the nodes may still be read until then.
    node_arena* arena = nullptr;
    std::size_t freed = 0;
    for (;;) {
        dispose(node, work);
        if (node->m_slot == 0) {
            delete node;
        } else {
            node_arena* home = node_arena::of(node);
            if (home != arena) {
                if (arena) arena->drop(freed);
                arena = home;
                freed = 0;
            }
            ++freed;
        }
        if (work.empty()) break;
        node = work.back();
        work.pop_back();
    }
    if (arena) arena->drop(freed);
}

void amf_object::clear_value() {
    type = DataType::Undefined;
    bool_value = 0;
    int_value = 0;
    number_value = 0;
    string_value.clear();
    bytes.clear();
    back_reference = false;
}

void amf_object::set_as_number(int n) {
    clear_value();
    if (n >= 1 && n <= kMaxInteger) {
        type = DataType::Integer;
        int_value = n;
    } else {
        type = DataType::Double;
        number_value = n;
    }
}

void amf_object::set_as_unsigned_number(unsigned n) {
    clear_value();
    if (n <= static_cast<unsigned>(kMaxInteger)) {
        type = DataType::Integer;
        int_value = static_cast<int32_t>(n);
    } else {
        type = DataType::Double;
        number_value = n;
    }
}

double amf_object::get_time_seed() const {
    std::tm calendar = time_value();
    return static_cast<double>(std::mktime(&calendar)) * 1000.0;
}

void amf_object::set_time_seed(double ms) { number_value = ms; }

std::tm amf_object::time_value() const {
    std::tm calendar{};
    const double seconds = std::trunc(number_value / 1000.0);
    // Beyond about 3e13 years no calendar fits a struct tm; the cast below must stay in range.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15) return calendar;
    const std::time_t t = static_cast<std::time_t>(seconds);
    if (!localtime_r(&t, &calendar)) calendar = std::tm{};
    return calendar;
}

bool amf_object::has_child(const char* key) const { return !get_child(key).isnull(); }

amf_object_handle amf_object::get_child(const char* key) const {
    if (!key) return {};
    for (const auto& c : children)
        if (!c.isnull() && c->name == key) return c;
    return {};
}

void amf_object::add_child(const amf_object_handle& child) { children.push_back(child); }

uint64_t swap_u64(uint64_t v) { return __builtin_bswap64(v); }
int64_t swap_i64(int64_t v) { return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(v))); }

// ---- rendering -------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kRenderLimit = 8192;

void render(std::ostringstream& out, const amf_object* node) {
    if (static_cast<std::size_t>(out.tellp()) > kRenderLimit) return;
    if (!node) {
        out << "null";
        return;
    }
    switch (node->type) {
    case DataType::Undefined: out << "undefined"; break;
    case DataType::Null: out << "null"; break;
    case DataType::False: out << "false"; break;
    case DataType::True: out << "true"; break;
    case DataType::Integer: out << node->int_value; break;
    case DataType::Double: out << node->number_value; break;
    case DataType::String: out << '"' << node->string_value << '"'; break;
    case DataType::XmlDocument: out << "xmldoc ?"; break;
    case DataType::Xml: out << "xml?"; break;
    case DataType::Date: {
        char text[64];
        const std::tm calendar = node->time_value();
        std::strftime(text, sizeof text, "%Y/%m/%d %H/%M/%S", &calendar);
        out << text;
        break;
    }
    case DataType::Array:
    case DataType::Object: {
        const bool isArray = node->type == DataType::Array;
        out << (isArray ? "[ " : "{ ");
        if (node->back_reference) out << "ref " << node->int_value;
        for (std::size_t i = 0; i < node->children.size(); ++i) {
            if (i) out << ", ";
            if (static_cast<std::size_t>(out.tellp()) > kRenderLimit) break;
            render(out, node->children[i].get());
        }
        out << (isArray ? " ]" : " }");
        break;
    }
    case DataType::ByteArray:
        out << "bytearray " << node->bytes.size() << "bytes \"";
        out.write(reinterpret_cast<const char*>(node->bytes.data()),
                  static_cast<std::streamsize>(std::min<std::size_t>(node->bytes.size(), kRenderLimit)));
        out << '"';
        break;
    }
}

}  // namespace

std::string amf_object_handle::toString() const {
    std::ostringstream out;
    render(out, m_node);
    std::string text = out.str();
    if (text.size() > kRenderLimit) {
        text.resize(kRenderLimit);
        text += "...";
    }
    return text;
}

}  // namespace AMF3
