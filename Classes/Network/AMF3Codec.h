#pragma once
// AMF3 bytes to value trees and back.
//
// The decoder reads bytes that came from the network, so it trusts nothing: every length and count is
// checked against the bytes still unread before anything is allocated, nesting is bounded, a reference
// must name an entry of its table with the right type, and any short or malformed input fails the whole
// decode (the context then tells what and where). Markers this client cannot read (vectors, dictionaries,
// externalizable objects) fail the decode instead of being skipped blindly, which would misread the rest.
//
// An object reference shares the value it names. Where it lands in a spot of another name (another
// member name, or a dense element of a value first met under a key), that spot gets a node of its own
// with the spot's name and the shared value and children handles, so every spot keeps its own name.
//
// What one decode may cost is tied to its input: it makes at most one value per input byte (every value
// takes at least its marker byte, so only a fault could pass this), and what references copy (the
// children handles and bytes of a shared value hung under another name, the text of a string named
// again) is at most kCopiesPerInputByte per input byte plus kCopyFloor. A reference also counts the depth
// it places: a finished value hung inside another adds its own height to the current nesting.
//
// The encoder writes what requests and the test gateway need: every scalar kind, strings inline, arrays
// (named children in the associative part, the rest dense), objects as dynamic objects of their class.
// A node reachable twice (a decoded tree sharing its branches) is written once and then as an object
// reference, so a shared tree writes out no larger than its distinct nodes; the output is still bounded.

#include "AMF3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace AMF3 {

// Copies count bytes to destination; returns the number copied (0 when fewer remain).
using read_callback = std::size_t (*)(void* user, std::size_t count, void* destination);
// Bytes the reader still holds; the decoder checks every length against it.
using remaining_callback = std::size_t (*)(void* user);
using write_callback = void (*)(void* user, const void* source, std::size_t count);

// Deepest nesting of arrays and objects the codec reads or writes.
inline constexpr int kMaxDepth = 64;
// Most bytes encode writes for one value: far past any request or reply the game makes (the largest, all
// of a player's data, is about 90 KB), and small enough that decoding it again (a node per byte at worst)
// stays quick.
inline constexpr std::size_t kMaxEncodedBytes = std::size_t{1} << 20;
// Most children handles and value bytes one decode copies for references, however large the input.
inline constexpr std::size_t kMaxSharedCopy = std::size_t{1} << 22;
// Below kMaxSharedCopy, the copies one decode may make: this many per input byte plus the floor, which
// lets a small reply name a value or a text several times.
inline constexpr std::size_t kCopiesPerInputByte = 4;
inline constexpr std::size_t kCopyFloor = std::size_t{1} << 16;
// Most elements an array reserves room for before they arrive; the rest grows as they are read, so a
// count that claims every byte left costs nothing until the bytes are there.
inline constexpr std::size_t kMaxReservedElements = 256;
// What a decode's emptied tables keep for the next decode on their thread: text hash slots, and the
// room of each depth's list of gathering children.
inline constexpr std::size_t kKeptTextSlots = 16384, kKeptGathered = 4096;

// A list that grows by pages instead of moving: a decode's tables fill to tens of thousands of entries,
// and a doubling vector asks for about twice what it ends up holding.
template <class T>
class paged_list {
public:
    void push_back(T value) {
        if (m_size == m_pages.size() * kPage) m_pages.push_back(std::make_unique<T[]>(kPage));
        m_pages[m_size / kPage][m_size % kPage] = std::move(value);
        ++m_size;
    }
    const T& operator[](std::size_t i) const { return m_pages[i / kPage][i % kPage]; }
    std::size_t size() const { return m_size; }
    // Empties the list; up to kKeptPages pages stay for the next fill (the entries in them reset, so a
    // handle lets its value go), the rest go back to the heap.
    void clear() {
        for (std::size_t i = 0; i < m_size && i < kKeptPages * kPage; ++i) m_pages[i / kPage][i % kPage] = T{};
        if (m_pages.size() > kKeptPages) m_pages.resize(kKeptPages);
        m_size = 0;
    }

private:
    static constexpr std::size_t kPage = 512, kKeptPages = 16;
    std::vector<std::unique_ptr<T[]>> m_pages;
    std::size_t m_size = 0;
};

// Places in a list the decode keeps once per distinct entry (its texts, its traits), two bytes each
// while they fit: a reply reads tens of thousands of strings but spells only a few thousand texts. The
// high halves are kept only from the first place past two bytes on.
class place_list {
public:
    void push_back(uint32_t place) {
        if (!m_wide && place > 0xFFFF) {
            m_wide = true;
            for (std::size_t i = 0; i < m_low.size(); ++i) m_high.push_back(0);
        }
        m_low.push_back(static_cast<uint16_t>(place));
        if (m_wide) m_high.push_back(static_cast<uint16_t>(place >> 16));
    }
    uint32_t operator[](std::size_t i) const {
        return m_low[i] | (m_wide ? static_cast<uint32_t>(m_high[i]) << 16 : 0u);
    }
    std::size_t size() const { return m_low.size(); }
    void clear() {
        m_low.clear();
        m_high.clear();
        m_wide = false;
    }

private:
    paged_list<uint16_t> m_low;
    paged_list<uint16_t> m_high;
    bool m_wide = false;
};

// Texts are the decode's own (see _context::string_table); null stands for the empty text.
struct traits_info {
    const std::string* class_name = nullptr;
    std::vector<const std::string*> sealed_names;
    bool dynamic = false;
};

struct span_reader;

struct _context {
    read_callback read = nullptr;
    void* read_user = nullptr;
    void* write_user = nullptr;
    write_callback write = nullptr;
    remaining_callback remaining = nullptr;

    // Set while decoding from a span_reader, which is then read in place rather than through the
    // callbacks, a call or two per byte.
    span_reader* span = nullptr;
    // Where the decoded values, their texts and their children lists live (see node_arena).
    node_arena* arena = nullptr;
    // One entry per object, array, date, byte array or XML read inline, in reading order.
    paged_list<amf_object_handle> object_table;
    // Parallel to object_table: true while that value's members are still being read.
    std::vector<bool> object_open;
    // Every non-empty string read inline (values, keys and class names alike), as its place in texts: a
    // reply's thousands of strings and member names cost one copy per distinct text.
    place_list string_table;
    // The arena's one copy of each distinct text, and where to find them by hash: 1 + their place in
    // texts, 0 for a free slot (open addressing, at most half full). The slots take two bytes until the
    // table outgrows them, then four (wide_text_slots): a reply spells a few thousand texts.
    paged_list<const std::string*> texts;
    std::vector<uint16_t> text_slots;
    std::vector<uint32_t> wide_text_slots;
    std::string text_read;  // the bytes of the string being read
    // Every traits read inline, as its place in traits_list; a run of objects of one shape (each with
    // its traits inline, as some writers do) shares one entry there.
    place_list traits_table;
    std::vector<traits_info> traits_list;

    // Encoder: the index (and, for arrays and objects, the height) each object-table kind got when
    // written inline, for writing it again as a reference.
    struct written_entry {
        uint32_t index = 0;
        uint8_t height = 0;
    };
    std::unordered_map<const amf_object*, written_entry> written_table;
    int reached = 0;  // encoder: the deepest nesting the value being written reaches

    // Decoder: the children of the array or object open at each depth gather here and move to the node,
    // in one allocation of their exact number, when it closes.
    std::vector<std::vector<amf_object_handle>> gathering;

    int depth = 0;
    std::size_t values_left = 0;  // decode budget, set from the input's length
    std::size_t copies_left = 0;  // decode budget of reference copies
    std::size_t written = 0;        // against kMaxEncodedBytes
    std::size_t consumed = 0;       // bytes read so far
    bool failed = false;
    std::size_t error_offset = 0;  // where the failing item starts or the shortfall was found
    std::string error;
};

void init_context(_context& ctx, read_callback read, write_callback write, remaining_callback remaining);
// Empties the tables and forgets the user data and any failure.
void clear_context(_context& ctx);

// Writes one value (marker and body). False when the value cannot be written (a length beyond 29 bits,
// an object member without a name, nesting past kMaxDepth, more than kMaxEncodedBytes); what was written
// so far is then useless.
bool encode(_context& ctx, void* write_user, const amf_object_handle& value);
// Reads one value. The null handle when the decode failed (see ctx.failed / error / error_offset) or the
// value is undefined, which callers treat alike: no value. The tables are emptied afterwards, so every
// decoded body has tables of its own.
amf_object_handle decode(_context& ctx, void* read_user);
// Like decode, but an undefined value comes back as an undefined node; false only on failure.
bool decode_value(_context& ctx, void* read_user, amf_object_handle& out);

// --- building blocks (ctx.failed is set by the first reader that fails) --------------------------------
bool write_type(_context& ctx, DataType type);
bool write_byte(_context& ctx, uint8_t byte);
// Unsigned 29-bit value in 1 to 4 bytes; false (nothing written) beyond 0x1FFFFFFF.
bool write_u29(_context& ctx, uint32_t value);
bool write_double(_context& ctx, double value);
bool write_u64(_context& ctx, uint64_t value);
bool write_i64(_context& ctx, int64_t value);
bool write_string(_context& ctx, const std::string& text);
bool write_date(_context& ctx, const amf_object& node);
bool write_bytearray(_context& ctx, const amf_object& node);
bool write_array(_context& ctx, const amf_object& node);
bool write_obj(_context& ctx, const amf_object& node);
bool write_elem(_context& ctx, const amf_object_handle& value);

bool read_byte(_context& ctx, uint8_t& out);
bool read_type(_context& ctx, uint8_t& marker);
// The 29-bit value unsigned, as lengths, indexes and reference headers use it.
bool read_int(_context& ctx, uint32_t& out);
// Sign-extends bit 28, as the integer marker's value uses it.
int32_t u29_to_int(uint32_t u29);
bool read_double(_context& ctx, double& out);
bool read_u64(_context& ctx, uint64_t& out);
bool read_i64(_context& ctx, int64_t& out);
bool read_string(_context& ctx, std::string& out);
// The same, as the decode's one copy of the text (null for the empty text).
bool read_text(_context& ctx, const std::string*& out);
amf_object_handle read_elem(_context& ctx);
// Bit 0 clear marks a reference to an earlier entry.
inline bool is_refrence(uint32_t header) { return (header & 1) == 0; }

// --- buffers ----------------------------------------------------------------------------------------------

// Reads from a byte span; hand it to decode as the read user data with span_reader::callbacks.
struct span_reader {
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    static std::size_t read(void* user, std::size_t count, void* destination);
    static std::size_t remaining(void* user);
};

// Appends to a growable byte vector (the write user data).
void vector_write(void* user, const void* source, std::size_t count);

// One value to bytes; an empty vector when it cannot be written.
std::vector<uint8_t> encode_to_bytes(const amf_object_handle& value);

struct decode_result {
    amf_object_handle value;  // an undefined node for an undefined value; null on failure
    bool ok = false;
    std::size_t consumed = 0;
    std::size_t error_offset = 0;
    std::string error;
};
// One value from the front of a span; with wholeSpan, bytes after it are a failure too.
decode_result decode_bytes(const uint8_t* data, std::size_t size, bool wholeSpan);

}  // namespace AMF3
