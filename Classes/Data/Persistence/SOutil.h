#pragma once
// The one binary format of every cache and save file.
//
// Stream form (what every kept class's serialize/deserialize write and read): little-endian, no
// alignment; int and unsigned int 4 bytes, float 4, double 8, bool 1 (0 or 1); a string is an int32
// length and its bytes; every container starts with a 1-byte null flag (1 = no container, nothing
// follows; 0 = a container follows, then an int32 count). Dictionaries are written in insertion order
// and read back in file order, so the order survives a round trip.
//
// Readers treat the bytes as untrusted: a short stream, a negative count or length, a count larger than
// the bytes left could hold, or a flag byte other than 0 and 1 marks the stream failed; the reader then
// returns false or null and every later read on the stream fails too. A container reader returns null
// both for a container written as null and on failure: `stream.ok()` tells them apart. Nothing is
// allocated in proportion to a count before the bytes for it have been seen.
//
// Whole-file form: the stream's bytes, zero-padded to the next multiple of 8 (always 1 to 8 zero bytes),
// enciphered with Blowfish under the caller's key. The reader drops every trailing zero byte, so a
// stream must not end in a zero byte that matters: callers end theirs with a tag or a version word.
//
// FILE form: an older form written straight into an open stdio file, each value optionally enciphered
// on its own under the data key of the settings (AppConfig::kDataKey); used by the particle files.

#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCLog.h"
#include "CCValue.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

namespace SOutil {

enum class CryptTypes { Plain = 0, Enciphered = 1 };

namespace detail {

template <class T>
constexpr bool kStreamScalar = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
                               std::is_same_v<T, float> || std::is_same_v<T, double> ||
                               std::is_same_v<T, bool>;

// Every element of a record container takes at least this many bytes (a record writes something).
constexpr std::size_t kMinRecordBytes = 1;

// Scalars are kept little-endian whatever the machine.
inline void reverseIfBigEndian(void* value, std::size_t size) {
    if constexpr (std::endian::native == std::endian::big) {
        auto* p = static_cast<unsigned char*>(value);
        std::reverse(p, p + size);
    } else {
        (void)value;
        (void)size;
    }
}

void writeLE(ByteStream& stream, const void* value, std::size_t size);
// Inline, as every scalar of a cache goes through it.
inline bool readLE(ByteStream& stream, void* value, std::size_t size) {
    unsigned char buf[8];
    if (!stream.read(buf, size)) return false;
    reverseIfBigEndian(buf, size);
    std::memcpy(value, buf, size);
    return true;
}
// The null flag: true when a container follows. A byte other than 0 or 1 fails the stream.
bool readPresent(ByteStream& stream, bool* present);
// A count that is non-negative and that the bytes left could hold at minBytes per element.
bool readCount(ByteStream& stream, int* count, std::size_t minBytes, const char* what);
// Integer keys are written as their decimal text.
const char* keyOf(const CCDictionary* dictionary, const CCDictElement& element, std::string& scratch);

template <class T>
bool readRecord(T* record, ByteStream& stream) {
    if constexpr (std::is_same_v<decltype(record->deserialize(stream)), bool>) {
        if (!record->deserialize(stream)) stream.fail();
    } else {
        record->deserialize(stream);
    }
    return stream.ok();
}

}  // namespace detail

// --- stream form: values -----------------------------------------------------------------------------

template <class T>
void serialize2SsTemple(ByteStream& stream, const T& value) {
    static_assert(detail::kStreamScalar<T>, "int, unsigned int, float, double or bool");
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char b = value ? 1 : 0;
        stream.write(&b, 1);
    } else {
        detail::writeLE(stream, &value, sizeof(T));
    }
}

// False, with the target unchanged, when the stream is short (or the bool byte is neither 0 nor 1).
template <class T>
bool deserialize4SsTemple(ByteStream& stream, T* value) {
    static_assert(detail::kStreamScalar<T>, "int, unsigned int, float, double or bool");
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char b = 0;
        if (!stream.read(&b, 1)) return false;
        if (b > 1) {
            stream.fail();
            return false;
        }
        *value = b == 1;
        return true;
    } else {
        T v;
        if (!detail::readLE(stream, &v, sizeof(T))) return false;
        *value = v;
        return true;
    }
}

void serialize2SsString(ByteStream& stream, const std::string& value);
// Clears the target first.
bool deserialize4SsString(ByteStream& stream, std::string* value);

namespace detail {

// Container shapes shared by every reader and writer of the stream form.

// The null flag, the int32 count, then write(element) for each element (a CCObject* of an array, a
// CCDictElement of a dictionary).
template <class Container, class Write>
void writeContainer(ByteStream& stream, const Container* container, Write write) {
    serialize2SsTemple<bool>(stream, container == nullptr);
    if (!container) return;
    serialize2SsTemple<int>(stream, static_cast<int>(container->count()));
    for (const auto& element : *container) write(element);
}

// The null flag, a count the bytes left could hold at minBytes per element, then read(container, i,
// count) for each element, which adds it and returns false when it cannot be read.
template <class Container, class Read>
Container* readContainer(ByteStream& stream, std::size_t minBytes, const char* what, Read read) {
    bool present = false;
    if (!readPresent(stream, &present) || !present) return nullptr;
    int count = 0;
    if (!readCount(stream, &count, minBytes, what)) return nullptr;
    Container* container = Container::create();
    for (int i = 0; i < count; ++i)
        if (!read(container, i, count)) return nullptr;
    return container;
}

// Each entry: the key as a string, a null flag for the value, then write(value) when the value is a V.
// A value of another type goes as null (what/expected name the container and V in the log).
template <class V, class Write>
void writeDictionary(ByteStream& stream, CCDictionary* dictionary, const char* what, const char* expected,
                     Write write) {
    std::string scratch;
    writeContainer(stream, dictionary, [&](const CCDictElement& e) {
        serialize2SsString(stream, keyOf(dictionary, e, scratch));
        V* value = dynamic_cast<V*>(e.getObject());
        if (!value)
            CCLogError("SOutil", "%s value under '%s' is not %s; written as null", what,
                       keyOf(dictionary, e, scratch), expected);
        serialize2SsTemple<bool>(stream, value == nullptr);
        if (value) write(value);
    });
}

// The reverse: read(key, i, count) gives the value, or null when it cannot be read. Entries written
// with a null value are skipped.
template <class Read>
CCDictionary* readDictionary(ByteStream& stream, const char* what, Read read) {
    std::string key;
    // An entry takes at least its 4-byte key length and its value flag.
    return readContainer<CCDictionary>(stream, 5, what, [&](CCDictionary* dictionary, int i, int count) {
        bool hasValue = false;
        if (!deserialize4SsString(stream, &key) || !readPresent(stream, &hasValue)) return false;
        if (!hasValue) return true;  // never written: the engine's dictionaries hold no null values
        CCObject* value = read(key, i, count);
        if (!value) return false;
        dictionary->setObject(value, key);
        return true;
    });
}

// Makes a T and reads it from the stream; null (stream failed) when either fails.
template <class T>
T* readNewRecord(ByteStream& stream) {
    T* record = T::create();
    if (!record) {
        stream.fail();
        return nullptr;
    }
    return readRecord(record, stream) ? record : nullptr;
}

}  // namespace detail

// --- stream form: containers -------------------------------------------------------------------------

// Elements must be CCString.
void serialize2SsStringArray(ByteStream& stream, CCArray* array);
// A new autoreleased array, or null (written as null, or failed).
CCArray* deserialize4SsStringArray(ByteStream& stream);

// Values must be CCInteger.
void serialize2SsIntegerDictionary(ByteStream& stream, CCDictionary* dictionary);
CCDictionary* deserialize4SsIntegerDictionary(ByteStream& stream);

// Record containers: T has a static create() and serialize(ByteStream&) / deserialize(ByteStream&)
// (returning bool or nothing); elements are written one after the other with no per-element flag.
template <class T>
void serialize2SsArray(ByteStream& stream, CCArray* array) {
    if (array) {
        for (CCObject* o : *array) {
            if (!dynamic_cast<T*>(o)) {
                // No per-element flag exists to skip one, so the whole array goes as null.
                CCLogError("SOutil", "array element %u is not the record type it is written as; "
                           "writing the array as null", array->indexOfObject(o));
                array = nullptr;
                break;
            }
        }
    }
    detail::writeContainer(stream, array, [&stream](CCObject* o) { static_cast<T*>(o)->serialize(stream); });
}

template <class T>
CCArray* deserialize4SsArray(ByteStream& stream) {
    return detail::readContainer<CCArray>(stream, detail::kMinRecordBytes, "record array",
                                          [&stream](CCArray* array, int i, int count) {
        T* record = detail::readNewRecord<T>(stream);
        if (!record) {
            CCLogError("SOutil", "record array: element %d of %d could not be read", i, count);
            return false;
        }
        array->addObject(record);
        return true;
    });
}

template <class T>
void serialize2SsDictionary(ByteStream& stream, CCDictionary* dictionary) {
    detail::writeDictionary<T>(stream, dictionary, "dictionary", "the record type",
                               [&stream](T* record) { record->serialize(stream); });
}

template <class T>
CCDictionary* deserialize4SsDictionary(ByteStream& stream) {
    return detail::readDictionary(stream, "record dictionary",
                                  [&stream](const std::string& key, int i, int count) -> CCObject* {
        T* record = detail::readNewRecord<T>(stream);
        if (!record)
            CCLogError("SOutil", "record dictionary: value of '%s' (entry %d of %d) could not be read",
                       key.c_str(), i, count);
        return record;
    });
}

// Debug walk: calls dump() of every element of an array or value of a dictionary.
template <class T>
struct dumper {
    void operator()(CCObject* object) const {
        if (T* t = dynamic_cast<T*>(object)) t->dump();
    }
};

template <class F>
void for_each(CCArray* array, F f) {
    if (!array) return;
    for (CCObject* o : *array) f(o);
}

template <class F>
void for_each(CCDictionary* dictionary, F f) {
    if (!dictionary) return;
    for (const CCDictElement& e : *dictionary) f(e.getObject());
}

// --- whole-file form ---------------------------------------------------------------------------------

// The bytes as they go to disk: padded and enciphered.
std::string encipherWhole(const std::string& data, const std::string& key);
// The reverse; false when the size is not a multiple of 8 (not a file of this form, or truncated).
bool decipherWhole(std::string bytes, const std::string& key, std::string* data);

// Writes the file atomically (CCFileUtils::writeDataToFile: a temporary file beside it, a rename and a
// sync of the folder), so a crash or a power cut mid-write leaves the previous file or none, never a
// partial one. False, logged with the path, when it cannot.
bool writeToFile(const std::string& data, const std::string& path, const std::string& key);
// False for a missing or unreadable file, or one whose size is not a multiple of 8; the data then is
// empty. A missing file is not logged (a cache that does not exist yet is normal).
bool readFromFile(const std::string& path, const std::string& key, std::string* data);
// The deciphered bytes, trailing zero bytes dropped; empty on any failure.
std::string readFromFile(const std::string& path, const std::string& key);

// --- FILE form ---------------------------------------------------------------------------------------
// Plain: the value's own bytes, little-endian; a string is an int32 length and its bytes.
// Enciphered: one 8-byte block per scalar (the value in its first bytes, zero filler), and for a string
// the int32 length in the clear followed by (length rounded down to a multiple of 8) + 8 bytes.
// Writers return false when the file cannot be written or no data key is set; readers return false
// (target unchanged) when the file is short or the value is corrupt.

namespace detail {
bool writeFileValue(std::FILE* file, const void* value, std::size_t size, CryptTypes type);
bool readFileValue(std::FILE* file, void* value, std::size_t size, CryptTypes type);
}  // namespace detail

template <class T>
bool serializeTemple(std::FILE* file, T value, CryptTypes type) {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
                      std::is_same_v<T, unsigned char> || std::is_same_v<T, float>,
                  "bool, unsigned char, int, unsigned int or float");
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char b = value ? 1 : 0;
        return detail::writeFileValue(file, &b, 1, type);
    } else {
        return detail::writeFileValue(file, &value, sizeof(T), type);
    }
}

template <class T>
bool deserializeTemple(std::FILE* file, T* value, CryptTypes type) {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
                      std::is_same_v<T, unsigned char> || std::is_same_v<T, float>,
                  "bool, unsigned char, int, unsigned int or float");
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char b = 0;
        if (!detail::readFileValue(file, &b, 1, type) || b > 1) return false;
        *value = b == 1;
        return true;
    } else {
        T v;
        if (!detail::readFileValue(file, &v, sizeof(T), type)) return false;
        *value = v;
        return true;
    }
}

bool serializeString(std::FILE* file, const std::string& value, CryptTypes type);
// Clears the target first.
bool deserializeString(std::FILE* file, std::string* value, CryptTypes type);

// Containers of the FILE form are always enciphered, part by part. Readers give null both for a
// container written as null and on failure; `ok` (when given) tells them apart.
bool serializeStringArray(std::FILE* file, CCArray* array);
CCArray* deserializeStringArray(std::FILE* file, bool* ok = nullptr);
bool serializeIntegerDictionary(std::FILE* file, CCDictionary* dictionary);
CCDictionary* deserializeIntegerDictionary(std::FILE* file, bool* ok = nullptr);

}  // namespace SOutil
