#include "AMF3Codec.h"

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace AMF3 {

// What only the decoder does to a node: hang the decode's own texts and lists on it without copying them.
struct decoder_access {
    static void name(amf_object& node, const std::string* text) { node.name.borrow(text); }
    static void text(amf_object& node, const std::string* text) { node.string_value.borrow(text); }
    static void class_name(amf_object& node, const std::string* text) { node.class_name.borrow(text); }
    static const std::string* name_of(const amf_object& node) {
        return node.name.m_word ? node.name.block() : nullptr;
    }

    // The text, class name or bytes of another node of the same decode.
    static void copy_payload(amf_object& to, const amf_object& from) {
        const uintptr_t word = from.class_name.m_word;
        if (word == 0) return;
        if (word & detail::kBorrowed) {
            to.class_name.m_word = word;
            return;
        }
        switch (word & detail::kKindMask) {
        case detail::kTextKind: to.string_value = from.string_value.get(); break;
        case detail::kClassKind: to.class_name = from.class_name.get(); break;
        default: to.bytes = from.bytes.get(); break;
        }
    }

    // The gathered handles move into a list of their exact number in the decode's memory.
    static void children(amf_object& node, node_arena& arena, std::vector<amf_object_handle>& from) {
        if (from.empty()) return;
        void* memory = arena.allocate(child_list::block_bytes(from.size()));
        child_list::block* list = child_list::make_block(memory, from.size(), true);
        amf_object_handle* out = reinterpret_cast<amf_object_handle*>(list + 1);
        for (std::size_t i = 0; i < from.size(); ++i) new (out + i) amf_object_handle(std::move(from[i]));
        list->size = static_cast<uint32_t>(from.size());
        node.children.m_block = list;
        from.clear();
    }

    static void copy_children(amf_object& node, node_arena& arena, const child_list& from) {
        if (from.empty()) return;
        void* memory = arena.allocate(child_list::block_bytes(from.size()));
        child_list::block* list = child_list::make_block(memory, from.size(), true);
        amf_object_handle* out = reinterpret_cast<amf_object_handle*>(list + 1);
        for (std::size_t i = 0; i < from.size(); ++i) new (out + i) amf_object_handle(from[i]);
        list->size = static_cast<uint32_t>(from.size());
        node.children.m_block = list;
    }
};

namespace {

// Marker bytes past byte array that the format defines but this client does not read.
constexpr uint8_t kFirstUnsupportedMarker = 0x0D;  // int, uint, double and object vectors, dictionary
constexpr uint8_t kLastDefinedMarker = 0x11;

bool fail(_context& ctx, std::size_t offset, const char* format, ...) __attribute__((format(printf, 3, 4)));

bool fail(_context& ctx, std::size_t offset, const char* format, ...) {
    if (ctx.failed) return false;  // the first failure is the one worth telling
    ctx.failed = true;
    ctx.error_offset = offset;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ctx.error = text;
    return false;
}

std::size_t bytes_left(const _context& ctx) {
    if (ctx.span) return ctx.span->size - ctx.span->pos;
    return ctx.remaining ? ctx.remaining(ctx.read_user) : 0;
}

bool read_raw(_context& ctx, void* destination, std::size_t count) {
    if (ctx.failed) return false;
    if (count == 0) return true;
    if (span_reader* span = ctx.span) {
        if (span->size - span->pos < count)
            return fail(ctx, ctx.consumed, "needs %zu bytes, %zu left", count, span->size - span->pos);
        std::memcpy(destination, span->data + span->pos, count);
        span->pos += count;
        ctx.consumed += count;
        return true;
    }
    const std::size_t left = bytes_left(ctx);
    if (left < count)
        return fail(ctx, ctx.consumed, "needs %zu bytes, %zu left", count, left);
    if (ctx.read(ctx.read_user, count, destination) != count)
        return fail(ctx, ctx.consumed, "needs %zu bytes, the reader gave fewer", count);
    ctx.consumed += count;
    return true;
}

// The leading decimal integer of a text, as atoi reads it, held within int range.
int32_t leading_int(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

bool raw_write(_context& ctx, const void* source, std::size_t count) {
    if (!ctx.write || count > kMaxEncodedBytes - ctx.written) return false;
    ctx.written += count;
    ctx.write(ctx.write_user, source, count);
    return true;
}

// Reads the body of a value whose marker is already consumed; the node is fresh.
amf_object_handle read_body(_context& ctx, uint8_t marker, std::size_t start);

// A fresh node of that type, charged to the decode's value budget.
amf_object_handle new_node(_context& ctx, DataType type, std::size_t start) {
    if (ctx.values_left == 0) {
        fail(ctx, start, "more values than input bytes");
        return {};
    }
    --ctx.values_left;
    amf_object_handle node = ctx.arena->make_node();
    node->type = type;
    return node;
}

bool charge_copies(_context& ctx, std::size_t cost, std::size_t start) {
    if (cost <= ctx.copies_left) {
        ctx.copies_left -= cost;
        return true;
    }
    return fail(ctx, start, "references would copy more than the reply's budget of shared items");
}

// A reference to an earlier object-table entry of the expected type. A value still being read (itself or
// an ancestor) cannot be shared without an ownership cycle, so it is answered with an empty stand-in.
amf_object_handle object_reference(_context& ctx, uint32_t index, DataType expected, std::size_t start) {
    if (index >= ctx.object_table.size()) {
        fail(ctx, start, "object reference %u past the %zu entries read", index, ctx.object_table.size());
        return {};
    }
    const amf_object_handle& entry = ctx.object_table[index];
    if (entry->type != expected) {
        fail(ctx, start, "reference %u names a value of type %d where type %d was expected", index,
             static_cast<int>(entry->type), static_cast<int>(expected));
        return {};
    }
    if (!ctx.object_open[index]) {
        // Hanging a finished value here nests it as deep as it is tall, past what was counted on entry.
        if (ctx.depth + entry->height > kMaxDepth) {
            fail(ctx, start, "reference %u would nest deeper than %d", index, kMaxDepth);
            return {};
        }
        return entry;
    }
    amf_object_handle stand_in = new_node(ctx, expected, start);
    if (stand_in.isnull()) return {};
    stand_in->height = 1;
    decoder_access::copy_payload(*stand_in.get(), *entry.get());
    stand_in->back_reference = true;
    stand_in->int_value = static_cast<int32_t>(index);
    return stand_in;
}

std::size_t add_ref_tab(_context& ctx, const amf_object_handle& node, bool open) {
    ctx.object_table.push_back(node);
    ctx.object_open.push_back(open);
    return ctx.object_table.size() - 1;
}

amf_object_handle read_date(_context& ctx, std::size_t start) {
    uint32_t header = 0;
    if (!read_int(ctx, header)) return {};
    if (is_refrence(header)) return object_reference(ctx, header >> 1, DataType::Date, start);
    double ms = 0;
    if (!read_double(ctx, ms)) return {};
    amf_object_handle node = new_node(ctx, DataType::Date, start);
    if (node.isnull()) return {};
    node->set_time_seed(ms);
    add_ref_tab(ctx, node, false);
    return node;
}

// Byte arrays and both XML kinds: a length and that many bytes.
amf_object_handle read_blob(_context& ctx, DataType type, std::size_t start) {
    uint32_t header = 0;
    if (!read_int(ctx, header)) return {};
    if (is_refrence(header)) return object_reference(ctx, header >> 1, type, start);
    const std::size_t length = header >> 1;
    if (length > bytes_left(ctx)) {
        fail(ctx, start, "length %zu past the %zu bytes left", length, bytes_left(ctx));
        return {};
    }
    amf_object_handle node = new_node(ctx, type, start);
    if (node.isnull()) return {};
    if (type == DataType::ByteArray) {
        std::vector<uint8_t>& bytes = node->bytes.edit();
        bytes.resize(length);
        if (!read_raw(ctx, bytes.data(), length)) return {};
    } else {
        std::string& text = node->string_value.edit();
        text.resize(length);
        if (!read_raw(ctx, text.data(), length)) return {};
    }
    add_ref_tab(ctx, node, false);
    return node;
}

bool enter(_context& ctx, std::size_t start) {
    if (ctx.depth >= kMaxDepth) return fail(ctx, start, "nesting deeper than %d", kMaxDepth);
    ++ctx.depth;
    return true;
}

// The empty list the container just entered gathers its children in (see _context::gathering).
std::vector<amf_object_handle>& gathered(_context& ctx) {
    // Sized once for every depth, so that an inner container never moves the lists outer ones hold.
    if (ctx.gathering.size() <= static_cast<std::size_t>(kMaxDepth)) ctx.gathering.resize(kMaxDepth + 1);
    std::vector<amf_object_handle>& list = ctx.gathering[static_cast<std::size_t>(ctx.depth)];
    list.clear();
    return list;
}

void close_container(_context& ctx, amf_object& node, std::vector<amf_object_handle>& children, uint8_t below,
                     std::size_t slot) {
    decoder_access::children(node, *ctx.arena, children);
    node.height = static_cast<uint8_t>(below + 1);
    ctx.object_open[slot] = false;
    --ctx.depth;
}

// The kinds the object table holds, which a later reference can name again.
bool in_object_table(DataType type) {
    switch (type) {
    case DataType::XmlDocument:
    case DataType::Date:
    case DataType::Array:
    case DataType::Object:
    case DataType::Xml:
    case DataType::ByteArray: return true;
    default: return false;
    }
}

// A node of its own for one more spot of a value that already hangs elsewhere: same value, the same
// children handles, the spot's name. What it copies is charged to the decode's budget, since a few bytes
// of references could otherwise copy a large array or byte block over and over.
amf_object_handle spot_node(_context& ctx, const amf_object& shared, const std::string* name, std::size_t start) {
    if (!charge_copies(ctx, shared.children.size() + shared.bytes.size() + shared.string_value.size(), start))
        return {};
    amf_object_handle node = new_node(ctx, shared.type, start);
    if (node.isnull()) return {};
    amf_object& spot = *node.get();
    decoder_access::copy_payload(spot, shared);
    decoder_access::name(spot, name);
    decoder_access::copy_children(spot, *ctx.arena, shared.children);
    spot.height = shared.height;
    spot.bool_value = shared.bool_value;
    spot.int_value = shared.int_value;
    spot.number_value = shared.number_value;
    return node;
}

// Reads the value of one spot (an object member, an associative key or a dense element, named by null)
// and gives it the spot's name. A value met again through the object table already hangs under the name
// of its first spot; renaming it would move it there too, so a spot of another name gets a node of its own.
amf_object_handle read_spot(_context& ctx, const std::string* name) {
    const std::size_t start = ctx.consumed;
    // A value read inline enters the table before anything it contains, so it is this entry.
    const std::size_t inline_slot = ctx.object_table.size();
    amf_object_handle value = read_elem(ctx);
    if (value.isnull()) return {};
    const bool read_inline = inline_slot < ctx.object_table.size() && ctx.object_table[inline_slot] == value;
    const bool met_again = in_object_table(value->type) && !value->back_reference && !read_inline;
    if (!met_again) {
        decoder_access::name(*value.get(), name);
        return value;
    }
    // The decode keeps one copy of each text, so the same name is the same pointer.
    if (decoder_access::name_of(*value.get()) == name) return value;
    return spot_node(ctx, *value.get(), name, start);
}

// Name/value pairs up to the empty name, each value named and handed to keep; false when one cannot be
// read.
template <class Keep>
bool read_named_members(_context& ctx, Keep keep) {
    for (;;) {
        const std::string* name = nullptr;
        if (!read_text(ctx, name)) return false;
        if (!name) return true;
        amf_object_handle value = read_spot(ctx, name);
        if (value.isnull()) return false;
        keep(std::move(value));
    }
}

amf_object_handle read_array(_context& ctx, std::size_t start) {
    uint32_t header = 0;
    if (!read_int(ctx, header)) return {};
    if (is_refrence(header)) return object_reference(ctx, header >> 1, DataType::Array, start);
    const std::size_t dense = header >> 1;
    // Every element takes at least its marker byte.
    if (dense > bytes_left(ctx)) {
        fail(ctx, start, "array of %zu elements past the %zu bytes left", dense, bytes_left(ctx));
        return {};
    }
    if (!enter(ctx, start)) return {};
    amf_object_handle node = new_node(ctx, DataType::Array, start);
    if (node.isnull()) return {};
    const std::size_t slot = add_ref_tab(ctx, node, true);
    std::vector<amf_object_handle>& children = gathered(ctx);
    uint8_t below = 0;
    auto keep = [&children, &below](amf_object_handle value) {
        below = std::max(below, value->height);
        children.push_back(std::move(value));
    };
    if (!read_named_members(ctx, keep)) return {};
    children.reserve(children.size() + std::min(dense, kMaxReservedElements));
    for (std::size_t i = 0; i < dense; ++i) {
        amf_object_handle value = read_spot(ctx, nullptr);
        if (value.isnull()) return {};
        keep(std::move(value));
    }
    close_container(ctx, *node.get(), children, below, slot);
    return node;
}

amf_object_handle read_obj(_context& ctx, std::size_t start) {
    uint32_t header = 0;
    if (!read_int(ctx, header)) return {};
    if (is_refrence(header)) return object_reference(ctx, header >> 1, DataType::Object, start);

    const traits_info* traits = nullptr;
    if ((header & 2) == 0) {
        const uint32_t index = header >> 2;
        if (index >= ctx.traits_table.size()) {
            fail(ctx, start, "traits reference %u past the %zu traits read", index, ctx.traits_table.size());
            return {};
        }
        traits = &ctx.traits_list[ctx.traits_table[index]];
    } else {
        traits_info fresh;
        if (!read_text(ctx, fresh.class_name)) return {};
        if (header & 4) {
            // Its body is in a form only the class itself knows; skipping it is impossible.
            fail(ctx, start, "externalizable object of class '%s' cannot be read",
                 fresh.class_name ? fresh.class_name->c_str() : "");
            return {};
        }
        fresh.dynamic = (header & 8) != 0;
        const std::size_t sealed = header >> 4;
        if (sealed > bytes_left(ctx)) {
            fail(ctx, start, "%zu sealed members past the %zu bytes left", sealed, bytes_left(ctx));
            return {};
        }
        fresh.sealed_names.reserve(sealed);
        for (std::size_t i = 0; i < sealed; ++i) {
            const std::string* member = nullptr;
            if (!read_text(ctx, member)) return {};
            fresh.sealed_names.push_back(member);
        }
        // Texts are kept once, so the same shape has the very same pointers.
        const bool same_shape = !ctx.traits_list.empty() && ctx.traits_list.back().class_name == fresh.class_name &&
                                ctx.traits_list.back().dynamic == fresh.dynamic &&
                                ctx.traits_list.back().sealed_names == fresh.sealed_names;
        if (!same_shape) ctx.traits_list.push_back(std::move(fresh));
        ctx.traits_table.push_back(static_cast<uint32_t>(ctx.traits_list.size() - 1));
        traits = &ctx.traits_list.back();
    }
    // The traits list may grow while members are read, moving its entries but not their lists of names.
    const std::string* class_name = traits->class_name;
    const std::string* const* sealed_names = traits->sealed_names.data();
    const std::size_t sealed_count = traits->sealed_names.size();
    const bool dynamic = traits->dynamic;

    if (!enter(ctx, start)) return {};
    amf_object_handle node = new_node(ctx, DataType::Object, start);
    if (node.isnull()) return {};
    decoder_access::class_name(*node.get(), class_name);
    const std::size_t slot = add_ref_tab(ctx, node, true);
    std::vector<amf_object_handle>& children = gathered(ctx);
    uint8_t below = 0;
    // An undefined member is left out, so readers see the key as missing.
    auto keep = [&children, &below](amf_object_handle value) {
        if (value->type == DataType::Undefined) return;
        below = std::max(below, value->height);
        children.push_back(std::move(value));
    };
    for (std::size_t i = 0; i < sealed_count; ++i) {
        amf_object_handle value = read_spot(ctx, sealed_names[i]);
        if (value.isnull()) return {};
        keep(std::move(value));
    }
    if (dynamic && !read_named_members(ctx, keep)) return {};
    close_container(ctx, *node.get(), children, below, slot);
    return node;
}

amf_object_handle read_body(_context& ctx, uint8_t marker, std::size_t start) {
    amf_object_handle node;
    switch (static_cast<DataType>(marker)) {
    case DataType::Undefined:
    case DataType::Null: return new_node(ctx, static_cast<DataType>(marker), start);
    case DataType::False:
    case DataType::True:
        node = new_node(ctx, static_cast<DataType>(marker), start);
        if (node.isnull()) return {};
        node->bool_value = marker == static_cast<uint8_t>(DataType::True);
        return node;
    case DataType::Integer: {
        uint32_t u29 = 0;
        if (!read_int(ctx, u29)) return {};
        node = new_node(ctx, DataType::Integer, start);
        if (node.isnull()) return {};
        node->int_value = u29_to_int(u29);
        return node;
    }
    case DataType::Double: {
        double v = 0;
        if (!read_double(ctx, v)) return {};
        node = new_node(ctx, DataType::Double, start);
        if (node.isnull()) return {};
        node->number_value = v;
        return node;
    }
    case DataType::String: {
        const std::string* text = nullptr;
        if (!read_text(ctx, text)) return {};
        node = new_node(ctx, DataType::String, start);
        if (node.isnull()) return {};
        if (text) node->int_value = leading_int(*text);
        decoder_access::text(*node.get(), text);
        return node;
    }
    case DataType::XmlDocument:
    case DataType::Xml:
    case DataType::ByteArray: return read_blob(ctx, static_cast<DataType>(marker), start);
    case DataType::Date: return read_date(ctx, start);
    case DataType::Array: return read_array(ctx, start);
    case DataType::Object: return read_obj(ctx, start);
    }
    if (marker >= kFirstUnsupportedMarker && marker <= kLastDefinedMarker)
        fail(ctx, start, "unsupported marker 0x%02x", marker);
    else
        fail(ctx, start, "bad marker 0x%02x", marker);
    return {};
}

void empty_tables(_context& ctx) {
    ctx.object_table.clear();
    ctx.object_open.clear();
    ctx.string_table.clear();
    // The tables keep what a usual reply needs for the next decode; a large one's room goes back. Slots
    // are only set for kept texts, so with none they are clear already.
    if (ctx.text_slots.size() > kKeptTextSlots)
        ctx.text_slots = {};
    else if (ctx.texts.size() > 0)
        std::fill(ctx.text_slots.begin(), ctx.text_slots.end(), uint16_t{0});
    ctx.texts.clear();
    ctx.wide_text_slots = {};
    ctx.traits_table.clear();
    ctx.traits_list.clear();
    ctx.written_table.clear();
    // Lists left half full by a failed decode must not keep its values alive.
    for (auto& list : ctx.gathering) {
        list.clear();
        if (list.capacity() > kKeptGathered) list = {};
    }
    ctx.depth = 0;
    ctx.values_left = 0;
    ctx.copies_left = 0;
    ctx.span = nullptr;
    // The values decoded keep their memory alive; the decoder's own hold ends here.
    if (ctx.arena) ctx.arena->let_go();
    ctx.arena = nullptr;
}

}  // namespace

// ---- context ----------------------------------------------------------------------------------------------

void init_context(_context& ctx, read_callback read, write_callback write, remaining_callback remaining) {
    clear_context(ctx);
    ctx.read = read;
    ctx.write = write;
    ctx.remaining = remaining;
}

void clear_context(_context& ctx) {
    empty_tables(ctx);
    ctx.read_user = nullptr;
    ctx.write_user = nullptr;
    ctx.consumed = 0;
    ctx.failed = false;
    ctx.error_offset = 0;
    ctx.error.clear();
}

bool decode_value(_context& ctx, void* read_user, amf_object_handle& out) {
    ctx.read_user = read_user;
    ctx.failed = false;
    ctx.error.clear();
    out.release();
    if (!ctx.read || !ctx.remaining) {
        fail(ctx, 0, "the reader cannot tell how many bytes it holds");
    } else {
        if (ctx.read == &span_reader::read && ctx.remaining == &span_reader::remaining)
            ctx.span = static_cast<span_reader*>(read_user);
        const std::size_t input = bytes_left(ctx);
        ctx.values_left = input;
        const std::size_t scaled = input > (kMaxSharedCopy - kCopyFloor) / kCopiesPerInputByte
                                       ? kMaxSharedCopy
                                       : input * kCopiesPerInputByte + kCopyFloor;
        ctx.copies_left = std::min(scaled, kMaxSharedCopy);
        // A dense reply spends about a dozen bytes a value.
        ctx.arena = node_arena::create(input / 12);
        out = read_elem(ctx);
    }
    empty_tables(ctx);
    if (ctx.failed) out.release();
    return !ctx.failed;
}

amf_object_handle decode(_context& ctx, void* read_user) {
    amf_object_handle value;
    if (!decode_value(ctx, read_user, value)) return {};
    if (value->type == DataType::Undefined) return {};
    return value;
}

bool encode(_context& ctx, void* write_user, const amf_object_handle& value) {
    ctx.write_user = write_user;
    ctx.depth = 0;
    ctx.written = 0;
    ctx.reached = 0;
    ctx.written_table.clear();
    const bool ok = write_elem(ctx, value);
    ctx.written_table.clear();
    return ok;
}

// ---- readers ----------------------------------------------------------------------------------------------

bool read_byte(_context& ctx, uint8_t& out) { return read_raw(ctx, &out, 1); }

bool read_type(_context& ctx, uint8_t& marker) { return read_byte(ctx, marker); }

bool read_int(_context& ctx, uint32_t& out) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = 0;
        if (!read_byte(ctx, b)) return false;
        if (i == 3) {
            value = (value << 8) | b;
            break;
        }
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) break;
    }
    out = value;
    return true;
}

int32_t u29_to_int(uint32_t u29) {
    u29 &= 0x1FFFFFFF;
    if (u29 & 0x10000000) return static_cast<int32_t>(u29 | 0xE0000000u);
    return static_cast<int32_t>(u29);
}

bool read_u64(_context& ctx, uint64_t& out) {
    uint64_t raw = 0;
    if (!read_raw(ctx, &raw, sizeof raw)) return false;
    out = swap_u64(raw);
    return true;
}

bool read_i64(_context& ctx, int64_t& out) {
    uint64_t v = 0;
    if (!read_u64(ctx, v)) return false;
    out = static_cast<int64_t>(v);
    return true;
}

bool read_double(_context& ctx, double& out) {
    uint64_t bits = 0;
    if (!read_u64(ctx, bits)) return false;
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool read_string(_context& ctx, std::string& out) {
    const std::string* text = nullptr;
    if (!read_text(ctx, text)) return false;
    if (text) out = *text;
    else out.clear();
    return true;
}

namespace {

// FNV-1a: a reply's texts are mostly short keys and numbers, hashed inline faster than by a library call.
std::size_t text_hash(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// Rebuilds the hash slots at a new size from the texts kept so far.
template <class Slot>
void place_texts(const _context& ctx, std::vector<Slot>& slots, std::size_t size) {
    slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < ctx.texts.size(); ++i) {
        std::size_t at = text_hash(*ctx.texts[i]) & mask;
        while (slots[at]) at = (at + 1) & mask;
        slots[at] = static_cast<Slot>(i + 1);
    }
}

template <class Slot>
uint32_t find_or_keep(_context& ctx, std::vector<Slot>& slots, const std::string& text) {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = text_hash(text) & mask;
    while (const uint32_t known = slots[at]) {
        if (*ctx.texts[known - 1] == text) return known - 1;
        at = (at + 1) & mask;
    }
    if (!ctx.arena) ctx.arena = node_arena::create(0);
    ctx.texts.push_back(ctx.arena->keep_text(text.data(), text.size()));
    slots[at] = static_cast<Slot>(ctx.texts.size());
    return static_cast<uint32_t>(ctx.texts.size() - 1);
}

// The place in ctx.texts of the decode's one copy of a text: found again by its hash, or kept now.
uint32_t kept_text(_context& ctx, const std::string& text) {
    const std::size_t size = ctx.text_slots.empty() ? ctx.wide_text_slots.size() : ctx.text_slots.size();
    if (ctx.texts.size() * 2 >= size) {
        const std::size_t grown = std::max<std::size_t>(64, size * 2);
        // At most half full, a table of up to 65536 slots holds no more than 32768 texts.
        if (grown <= 65536) {
            place_texts(ctx, ctx.text_slots, grown);
        } else {
            ctx.text_slots = {};
            place_texts(ctx, ctx.wide_text_slots, grown);
        }
    }
    return ctx.text_slots.empty() ? find_or_keep(ctx, ctx.wide_text_slots, text)
                                  : find_or_keep(ctx, ctx.text_slots, text);
}

}  // namespace

bool read_text(_context& ctx, const std::string*& out) {
    const std::size_t start = ctx.consumed;
    uint32_t header = 0;
    if (!read_int(ctx, header)) return false;
    if (is_refrence(header)) {
        const uint32_t index = header >> 1;
        if (index >= ctx.string_table.size())
            return fail(ctx, start, "string reference %u past the %zu strings read", index, ctx.string_table.size());
        // Naming a text again copies nothing now, but stays charged as the copy it once was, so that a
        // reply's cost keeps one bound.
        const std::string* text = ctx.texts[ctx.string_table[index]];
        if (!charge_copies(ctx, text->size(), start)) return false;
        out = text;
        return true;
    }
    const std::size_t length = header >> 1;
    if (length == 0) {
        out = nullptr;
        return true;
    }
    if (length > bytes_left(ctx))
        return fail(ctx, start, "string of %zu bytes past the %zu bytes left", length, bytes_left(ctx));
    ctx.text_read.resize(length);
    if (!read_raw(ctx, ctx.text_read.data(), length)) return false;
    const uint32_t place = kept_text(ctx, ctx.text_read);
    ctx.string_table.push_back(place);
    out = ctx.texts[place];
    return true;
}

amf_object_handle read_elem(_context& ctx) {
    const std::size_t start = ctx.consumed;
    uint8_t marker = 0;
    if (!read_type(ctx, marker)) return {};
    amf_object_handle node = read_body(ctx, marker, start);
    if (ctx.failed) return {};
    return node;
}

// ---- writers ----------------------------------------------------------------------------------------------

bool write_byte(_context& ctx, uint8_t byte) { return raw_write(ctx, &byte, 1); }

bool write_type(_context& ctx, DataType type) { return write_byte(ctx, static_cast<uint8_t>(type)); }

bool write_u29(_context& ctx, uint32_t v) {
    uint8_t out[4];
    std::size_t n = 0;
    if (v <= 0x7F) {
        out[n++] = static_cast<uint8_t>(v);
    } else if (v <= 0x3FFF) {
        out[n++] = static_cast<uint8_t>((v >> 7) | 0x80);
        out[n++] = static_cast<uint8_t>(v & 0x7F);
    } else if (v <= 0x1FFFFF) {
        out[n++] = static_cast<uint8_t>((v >> 14) | 0x80);
        out[n++] = static_cast<uint8_t>((v >> 7) | 0x80);
        out[n++] = static_cast<uint8_t>(v & 0x7F);
    } else if (v <= 0x1FFFFFFF) {
        out[n++] = static_cast<uint8_t>((v >> 22) | 0x80);
        out[n++] = static_cast<uint8_t>((v >> 15) | 0x80);
        out[n++] = static_cast<uint8_t>((v >> 8) | 0x80);
        out[n++] = static_cast<uint8_t>(v & 0xFF);
    } else {
        return false;
    }
    return raw_write(ctx, out, n);
}

bool write_u64(_context& ctx, uint64_t value) {
    const uint64_t raw = swap_u64(value);
    return raw_write(ctx, &raw, sizeof raw);
}

bool write_i64(_context& ctx, int64_t value) { return write_u64(ctx, static_cast<uint64_t>(value)); }

bool write_double(_context& ctx, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return write_u64(ctx, bits);
}

// A length-prefixed run of bytes (strings, XML, byte arrays): U29 of length × 2 + 1, then the bytes.
static bool write_inline_bytes(_context& ctx, const void* data, std::size_t length) {
    if (length > 0x0FFFFFFF) return false;
    if (!write_u29(ctx, static_cast<uint32_t>(length * 2 + 1))) return false;
    return length == 0 || raw_write(ctx, data, length);
}

bool write_string(_context& ctx, const std::string& text) { return write_inline_bytes(ctx, text.data(), text.size()); }

bool write_date(_context& ctx, const amf_object& node) {
    return write_u29(ctx, 1) && write_double(ctx, node.get_time_seed());
}

bool write_bytearray(_context& ctx, const amf_object& node) {
    return write_inline_bytes(ctx, node.bytes.data(), node.bytes.size());
}

bool write_array(_context& ctx, const amf_object& node) {
    std::size_t dense = 0;
    for (const auto& c : node.children)
        if (!c.isnull() && c->name.empty()) ++dense;
    if (dense > 0x0FFFFFFF || !write_u29(ctx, static_cast<uint32_t>(dense * 2 + 1))) return false;
    for (const auto& c : node.children) {
        if (c.isnull() || c->name.empty()) continue;
        if (!write_string(ctx, c->name) || !write_elem(ctx, c)) return false;
    }
    if (!write_string(ctx, std::string())) return false;
    for (const auto& c : node.children) {
        if (c.isnull() || !c->name.empty()) continue;
        if (!write_elem(ctx, c)) return false;
    }
    return true;
}

bool write_obj(_context& ctx, const amf_object& node) {
    // Inline object, inline traits, dynamic, no sealed members.
    if (!write_u29(ctx, 0x0B) || !write_string(ctx, node.class_name)) return false;
    for (const auto& c : node.children) {
        if (c.isnull()) continue;
        // The empty name ends the member list, so a nameless member cannot be said.
        if (c->name.empty()) return false;
        if (!write_string(ctx, c->name) || !write_elem(ctx, c)) return false;
    }
    return write_string(ctx, std::string());
}

bool write_elem(_context& ctx, const amf_object_handle& value) {
    if (value.isnull()) return write_type(ctx, DataType::Null);
    const amf_object& node = *value.get();
    if (in_object_table(node.type)) {
        const auto known = ctx.written_table.find(&node);
        if (known != ctx.written_table.end()) {
            // The reader nests a referenced value as deep as it is tall, so the limit holds here too.
            const int deepest = ctx.depth + known->second.height;
            if (deepest > kMaxDepth) return false;
            ctx.reached = std::max(ctx.reached, deepest);
            return write_type(ctx, node.type) && write_u29(ctx, known->second.index << 1);
        }
        if (ctx.written_table.size() >= 0x0FFFFFFF) return false;
        // Indexes follow the order values start, as the reader fills its table.
        const uint32_t index = static_cast<uint32_t>(ctx.written_table.size());
        ctx.written_table.emplace(&node, _context::written_entry{index, 0});
    }
    switch (node.type) {
    case DataType::Undefined:
    case DataType::Null:
    case DataType::False:
    case DataType::True: return write_type(ctx, node.type);
    case DataType::Integer:
        // Outside 29 bits the value can only travel as a double.
        if (node.int_value > kMaxInteger || node.int_value < kMinInteger)
            return write_type(ctx, DataType::Double) && write_double(ctx, node.int_value);
        return write_type(ctx, DataType::Integer) && write_u29(ctx, static_cast<uint32_t>(node.int_value) & 0x1FFFFFFF);
    case DataType::Double: return write_type(ctx, DataType::Double) && write_double(ctx, node.number_value);
    case DataType::String: return write_type(ctx, DataType::String) && write_string(ctx, node.string_value);
    case DataType::XmlDocument:
    case DataType::Xml:
        return write_type(ctx, node.type) && write_inline_bytes(ctx, node.string_value.data(), node.string_value.size());
    case DataType::Date: return write_type(ctx, DataType::Date) && write_date(ctx, node);
    case DataType::ByteArray: return write_type(ctx, DataType::ByteArray) && write_bytearray(ctx, node);
    case DataType::Array:
    case DataType::Object: {
        if (ctx.depth >= kMaxDepth) return false;
        ++ctx.depth;
        const int outer = ctx.reached;
        ctx.reached = ctx.depth;
        const bool ok = write_type(ctx, node.type) &&
                        (node.type == DataType::Array ? write_array(ctx, node) : write_obj(ctx, node));
        ctx.written_table[&node].height = static_cast<uint8_t>(ctx.reached - ctx.depth + 1);
        ctx.reached = std::max(outer, ctx.reached);
        --ctx.depth;
        return ok;
    }
    }
    return write_type(ctx, node.type);
}

// ---- buffers ----------------------------------------------------------------------------------------------

std::size_t span_reader::read(void* user, std::size_t count, void* destination) {
    auto* r = static_cast<span_reader*>(user);
    if (r->size - r->pos < count) return 0;
    std::memcpy(destination, r->data + r->pos, count);
    r->pos += count;
    return count;
}

std::size_t span_reader::remaining(void* user) {
    auto* r = static_cast<span_reader*>(user);
    return r->size - r->pos;
}

void vector_write(void* user, const void* source, std::size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(user);
    const auto* bytes = static_cast<const uint8_t*>(source);
    out->insert(out->end(), bytes, bytes + count);
}

std::vector<uint8_t> encode_to_bytes(const amf_object_handle& value) {
    _context ctx;
    init_context(ctx, nullptr, &vector_write, nullptr);
    std::vector<uint8_t> out;
    if (!encode(ctx, &out, value)) out.clear();
    return out;
}

decode_result decode_bytes(const uint8_t* data, std::size_t size, bool wholeSpan) {
    // Replies come one after another on a thread, and a decode's tables are emptied at its end: the next
    // decode on the thread reuses their room, so a steady decode asks the heap only for what it makes.
    thread_local std::unique_ptr<_context> spare;
    std::unique_ptr<_context> owned = spare ? std::move(spare) : std::make_unique<_context>();
    _context& ctx = *owned;
    init_context(ctx, &span_reader::read, nullptr, &span_reader::remaining);
    span_reader reader{data, size, 0};
    decode_result result;
    result.ok = decode_value(ctx, &reader, result.value);
    result.consumed = reader.pos;
    if (result.ok && wholeSpan && reader.pos != size) {
        result.ok = false;
        result.value.release();
        ctx.error_offset = reader.pos;
        char text[96];
        std::snprintf(text, sizeof text, "%zu bytes after the value", size - reader.pos);
        ctx.error = text;
    }
    result.error_offset = ctx.error_offset;
    result.error = ctx.error;
    spare = std::move(owned);
    return result;
}

}  // namespace AMF3
