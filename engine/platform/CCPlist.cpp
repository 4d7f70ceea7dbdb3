/*
 * Converts between XML property lists and trees of engine objects, one recursive function for each
 * direction. Reading runs through parse, which checks the bytes and builds a libplist tree, then
 * toObject, which copies that tree into containers and strings; writing runs through fromObject
 * and libplist's XML writer. A failure anywhere in a tree abandons the whole conversion, and the
 * message gains its path as the recursion unwinds. Temporary libplist trees are owned by
 * PlistHolder, so early returns release them.
 */
#include "CCPlist.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCLog.h"
#include "CCValue.h"

#include <plist/plist.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

constexpr const char* kTag = "CCPlist";
// Deeper nesting than any file of the game needs; a hostile file must not exhaust the stack.
constexpr int kMaxDepth = 128;
// Log lines name the place of a problem down to this depth.
constexpr int kPathDepthShown = 4;
// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr long long kPlistEpochOffset = 978307200;

// plist_t is itself a void pointer, which is why the holder is a unique_ptr<void> and needs this
// deleter. plist_free releases a node with its children, so holding the root is enough.
struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHolder = std::unique_ptr<void, PlistFree>;

std::string shortestText(double v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Formats a date node as UTC text with whole seconds; the microseconds are read but not written. A
// stored 86400 becomes 978393600 in Unix time and prints as "2001-01-02T00:00:00Z".
std::string dateText(plist_t node) {
    int32_t sec = 0, usec = 0;
    plist_get_date_val(node, &sec, &usec);
    std::time_t t = static_cast<std::time_t>(sec + kPlistEpochOffset);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// Returns a new object (count 1, not autoreleased) or null when the node cannot be mapped.
CCObject* toObject(plist_t node, int depth, std::string* problem);

// Builds a dictionary with text keys. The caller owns the result; on failure the partly filled
// dictionary is released and null returned, with *problem already set by the child that failed.
CCDictionary* toDictionary(plist_t node, int depth, std::string* problem) {
    auto* dict = new CCDictionary();
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iter, &key, &value);
        // A null value marks the end of the iteration. The key is a copy that belongs to the
        // caller, so it is freed here and on the normal path, while the value stays part of the
        // tree.
        if (!value) {
            std::free(key);
            break;
        }
        std::string keyText = key ? key : "";
        std::free(key);
        CCObject* child = toObject(value, depth + 1, problem);
        if (!child) {
            std::free(iter);
            dict->release();
            // Each level puts its own place in front of the text from below. An unknown value in
            // item 2 of an array under 'levels' is reported as "in 'levels': in item 2: a value of
            // an unknown kind".
            if (depth < kPathDepthShown) *problem = "in '" + keyText + "': " + *problem;
            return nullptr;
        }
        dict->setObject(child, keyText);
        // toObject handed over a reference of our own; dropping it leaves the container as the
        // holder of the child.
        child->release();
    }
    std::free(iter);
    return dict;
}

CCArray* toArray(plist_t node, int depth, std::string* problem) {
    auto* array = new CCArray();
    uint32_t n = plist_array_get_size(node);
    for (uint32_t i = 0; i < n; ++i) {
        CCObject* child = toObject(plist_array_get_item(node, i), depth + 1, problem);
        if (!child) {
            array->release();
            if (depth < kPathDepthShown) *problem = "in item " + std::to_string(i) + ": " + *problem;
            return nullptr;
        }
        array->addObject(child);
        child->release();
    }
    return array;
}

CCObject* toObject(plist_t node, int depth, std::string* problem) {
    // The root has depth 0 and each container adds one, so a value at depth 128 is still converted
    // and one at 129 is refused.
    if (depth > kMaxDepth) {
        *problem = "nested deeper than " + std::to_string(kMaxDepth);
        return nullptr;
    }
    // Containers keep their kind, but all scalars become CCString, so the difference between the
    // integer 1, a true and the text "1" is gone after reading.
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: return toDictionary(node, depth, problem);
    case PLIST_ARRAY: return toArray(node, depth, problem);
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        auto* out = new CCString(s ? s : "");
        std::free(s);
        return out;
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // This libplist keeps negative integers as their two's complement.
        return new CCString(std::to_string(static_cast<long long>(v)));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return new CCString(shortestText(v));
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return new CCString(v ? "1" : "0");
    }
    case PLIST_DATE: return new CCString(dateText(node));
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        // The length is passed explicitly because data may hold zero bytes, at which a plain
        // C-string constructor would stop.
        return new CCString(std::string(bytes ? bytes : "", bytes ? length : 0));
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return new CCString(std::to_string(v));
    }
    default: *problem = "a value of an unknown kind"; return nullptr;
    }
}

// Returns a new plist node or null (with the problem) for an object that has no property-list form.
plist_t fromObject(CCObject* object, int depth, std::string* problem) {
    if (depth > kMaxDepth) {
        *problem = "nested deeper than " + std::to_string(kMaxDepth);
        return nullptr;
    }
    // The holder frees the partly built node when a child fails; on success release() hands it to
    // the caller, who must free it or attach it to a parent.
    if (auto* dict = dynamic_cast<CCDictionary*>(object)) {
        PlistHolder node(plist_new_dict());
        for (const auto& e : *dict) {
            // Property-list keys are text, so the integer key 7 is written as "7" and comes back
            // from toDictionary as a text key.
            std::string key = dict->keyType() == CCDictionary::KeyType::Int ? std::to_string(e.getIntKey())
                                                                           : e.getStrKey();
            plist_t child = fromObject(e.getObject(), depth + 1, problem);
            if (!child) {
                if (depth < kPathDepthShown) *problem = "in '" + key + "': " + *problem;
                return nullptr;
            }
            // From here the parent owns the child and frees it with itself, so the child needs no
            // holder of its own.
            plist_dict_set_item(node.get(), key.c_str(), child);
        }
        return node.release();
    }
    if (auto* array = dynamic_cast<CCArray*>(object)) {
        PlistHolder node(plist_new_array());
        unsigned int i = 0;
        for (CCObject* element : *array) {
            plist_t child = fromObject(element, depth + 1, problem);
            if (!child) {
                if (depth < kPathDepthShown) *problem = "in item " + std::to_string(i) + ": " + *problem;
                return nullptr;
            }
            plist_array_append_item(node.get(), child);
            ++i;
        }
        return node.release();
    }
    if (auto* s = dynamic_cast<CCString*>(object)) return plist_new_string(s->getCString());
    // A negative value is stored as its 64-bit two's complement: -5 becomes 18446744073709551611,
    // which the cast in toObject turns back into -5.
    if (auto* i = dynamic_cast<CCInteger*>(object))
        return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(i->getValue())));
    if (auto* f = dynamic_cast<CCFloat*>(object)) return plist_new_real(f->getValue());
    if (auto* d = dynamic_cast<CCDouble*>(object)) return plist_new_real(d->getValue());
    if (auto* b = dynamic_cast<CCBool*>(object)) return plist_new_bool(b->getValue() ? 1 : 0);
    *problem = object ? "an object with no property-list form" : "a null object";
    // A null object also ends up here, since dynamic_cast of a null pointer yields null and none
    // of the branches above is taken.
    return nullptr;
}

// Returns the owned libplist tree, or null after logging the reason under `origin`. The checks
// come before the call to libplist because it takes a 32-bit length and cannot be given embedded
// zero bytes.
PlistHolder parse(const char* data, std::size_t size, const std::string& origin) {
    if (!data || size == 0) {
        CCLogError(kTag, "%s: empty, not a property list", origin.c_str());
        return nullptr;
    }
    // Beyond this limit the cast to uint32_t below would wrap: 4294967306 bytes would be passed as
    // 10.
    if (size > UINT32_MAX) {
        CCLogError(kTag, "%s: %zu bytes is too large for a property list", origin.c_str(), size);
        return nullptr;
    }
    // XML allows no zero byte, and libplist aborts the process on a key or string that holds one. Zero
    // bytes that only end the text (a C string's terminator) are left out.
    std::size_t length = size;
    while (length > 0 && data[length - 1] == '\0') --length;
    // Only zeros before the last other byte are left to find: "ab\0" has been cut to two bytes and
    // passes, while "ab\0cd" is refused with offset 2.
    if (const void* zero = std::memchr(data, 0, length)) {
        CCLogError(kTag, "%s: a zero byte at offset %td, not a readable XML property list", origin.c_str(),
                   static_cast<const char*>(zero) - data);
        return nullptr;
    }
    plist_t root = nullptr;
    plist_from_xml(data, static_cast<uint32_t>(length), &root);
    if (!root) {
        CCLogError(kTag, "%s: not a readable XML property list (%zu bytes)", origin.c_str(), size);
        return nullptr;
    }
    return PlistHolder(root);
}

// Shared body of the two readers. T and `wanted` must name the same kind of container, because the
// final static_cast relies on toObject turning PLIST_DICT into CCDictionary and PLIST_ARRAY into
// CCArray.
template <class T>
T* containerFromXml(const char* data, std::size_t size, const std::string& origin, plist_type wanted,
                    const char* wantedName) {
    PlistHolder root = parse(data, size, origin);
    if (!root) return nullptr;
    if (plist_get_node_type(root.get()) != wanted) {
        CCLogError(kTag, "%s: the root is not %s", origin.c_str(), wantedName);
        return nullptr;
    }
    std::string problem;
    CCObject* object = toObject(root.get(), 0, &problem);
    if (!object) {
        CCLogError(kTag, "%s: %s", origin.c_str(), problem.c_str());
        return nullptr;
    }
    // toObject returns a count of 1; autorelease passes that reference to the pool, so a caller
    // that wants to keep the container must retain it.
    object->autorelease();
    return static_cast<T*>(object);
}

}  // namespace

CCDictionary* CCPlist::dictionaryFromXml(const char* data, std::size_t size, const std::string& origin) {
    return containerFromXml<CCDictionary>(data, size, origin, PLIST_DICT, "a dictionary");
}

CCArray* CCPlist::arrayFromXml(const char* data, std::size_t size, const std::string& origin) {
    return containerFromXml<CCArray>(data, size, origin, PLIST_ARRAY, "an array");
}

bool CCPlist::toXml(CCObject* root, std::string* xml) {
    // A null root fails both casts and is refused here as well.
    if (!dynamic_cast<CCDictionary*>(root) && !dynamic_cast<CCArray*>(root)) {
        CCLogError(kTag, "only a dictionary or an array can be written as a property list");
        return false;
    }
    std::string problem;
    PlistHolder node(fromObject(root, 0, &problem));
    if (!node) {
        CCLogError(kTag, "cannot write the property list: %s", problem.c_str());
        return false;
    }
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(node.get(), &text, &length);
    if (!text) {
        CCLogError(kTag, "the XML writer produced nothing");
        return false;
    }
    // The caller's string is first touched here, after all the steps that can fail. The text is
    // copied by length, and libplist's buffer is then returned through its own free function.
    xml->assign(text, length);
    plist_to_xml_free(text);
    return true;
}
