/*
 * Turns hex text and JSON text into bytes and AMF3 trees for tests, and compares two such trees.
 * The comparison walks both trees in step, depth first, and stops at the first difference. A
 * failed check goes through one helper that records the place and returns false, and that false
 * passes up through the recursion with the message untouched. Nothing is kept between calls.
 */
#include "AmfFixtures.h"

#include "AmfJson.h"

#include <cstdio>
#include <cstdlib>

namespace lvgateway {

// Characters that are not hex digits are skipped without ending a pair, so "0 9" also gives 0x09.
// A last digit with no partner adds no byte.
std::vector<uint8_t> hexBytes(const std::string& hex) {
    std::vector<uint8_t> out;
    int nibbles = 0;
    unsigned value = 0;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else continue;
        // The first digit of a pair moves up four bits when the second arrives: "A5" goes from 10
        // to 10 * 16 + 5 = 165.
        value = (value << 4) | static_cast<unsigned>(v);
        if (++nibbles == 2) {
            out.push_back(static_cast<uint8_t>(value));
            nibbles = 0;
            value = 0;
        }
    }
    return out;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Room for a space, two digits and the terminating zero.
    char b[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        out += b;
    }
    return out;
}

namespace {

// Returns false so that a caller can report and fail in one statement. The path is made of child
// indexes: "/0/2" is the third child of the root's first child, and an empty path is the root.
bool differ(std::string* why, const std::string& path, const std::string& what) {
    if (why) *why = (path.empty() ? std::string("root") : path) + ": " + what;
    return false;
}

bool same(const AMF3::amf_object* a, const AMF3::amf_object* b, const std::string& path, std::string* why) {
    // Two nulls are equal. Past this line both pointers can be read.
    if (!a || !b) return (a == b) || differ(why, path, "one side is null");
    if (a->type != b->type)
        return differ(why, path, "type " + std::to_string(int(a->type)) + " vs " + std::to_string(int(b->type)));
    if (a->name != b->name) return differ(why, path, "name '" + a->name + "' vs '" + b->name + "'");
    if (a->class_name != b->class_name) return differ(why, path, "class '" + a->class_name + "' vs '" + b->class_name + "'");
    using AMF3::DataType;
    switch (a->type) {
    case DataType::Integer:
        if (a->int_value != b->int_value) return differ(why, path, "integer value");
        break;
    case DataType::Double:
        // By this test a NaN differs even from another NaN, while 0.0 and -0.0 are equal.
        if (!(a->number_value == b->number_value)) return differ(why, path, "double value");
        break;
    case DataType::Date:
        if (a->get_time_seed() != b->get_time_seed()) return differ(why, path, "date value");
        break;
    case DataType::String:
    case DataType::Xml:
    case DataType::XmlDocument:
        if (a->string_value != b->string_value)
            return differ(why, path, "text '" + a->string_value + "' vs '" + b->string_value + "'");
        break;
    case DataType::ByteArray:
        if (a->bytes != b->bytes) return differ(why, path, "bytes");
        break;
    // True and False are separate types, so the type check above has already told them apart.
    default: break;
    }
    if (a->back_reference != b->back_reference) return differ(why, path, "back reference");
    if (a->children.size() != b->children.size())
        return differ(why, path, std::to_string(a->children.size()) + " vs " + std::to_string(b->children.size()) + " children");
    // Children pair up by position, so the same members in another order count as different. The
    // size check above keeps the index valid for both sides.
    for (std::size_t i = 0; i < a->children.size(); ++i)
        if (!same(a->children[i].get(), b->children[i].get(), path + "/" + std::to_string(i), why)) return false;
    return true;
}

}  // namespace

bool sameTree(const AMF3::amf_object_handle& a, const AMF3::amf_object_handle& b, std::string* why) {
    return same(a.get(), b.get(), "", why);
}

AMF3::amf_object_handle amf(const std::string& json) {
    std::string error;
    AMF3::amf_object_handle v = amfFromJson(json, &error);
    if (v.isnull()) {
        std::fprintf(stderr, "test fixture is not JSON (%s): %s\n", error.c_str(), json.c_str());
        std::abort();
    }
    return v;
}

}  // namespace lvgateway
