/*
 * Builds an AMF3 tree straight from JSON text. picojson calls a context object for each value it
 * meets, and the context fills the handle it was given. Each array element or object member is
 * parsed by a new context into its own handle, which joins the container once complete. The caller
 * gets either the whole tree or an empty handle with an error text.
 */
#include "AmfJson.h"

#include <picojson.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace lvgateway {

namespace {

// Reads the number a text starts with and clamps it to 32 bits: "12ab" gives 12, "abc" gives 0 and
// "3000000000" gives 2147483647.
int32_t leadingInt(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
}

// Builds the tree while picojson parses, so object members arrive in text order.
class AmfParseContext {
public:
    // The handle belongs to the caller and must outlive the context. depth is how many more
    // containers may be nested from here.
    AmfParseContext(AMF3::amf_object_handle* out, std::size_t depth) : m_out(out), m_depth(depth) {}

    bool set_null() { return make(AMF3::DataType::Null); }
    bool set_bool(bool b) {
        make(b ? AMF3::DataType::True : AMF3::DataType::False);
        (*m_out)->bool_value = b;
        return true;
    }
    bool set_int64(int64_t i) {
        // AMF3 integers have 29 bits with sign, so 268435455 stays an Integer and 268435456
        // becomes a Double.
        if (i >= AMF3::kMinInteger && i <= AMF3::kMaxInteger) {
            make(AMF3::DataType::Integer);
            (*m_out)->int_value = static_cast<int32_t>(i);
        } else {
            make(AMF3::DataType::Double);
            (*m_out)->number_value = static_cast<double>(i);
        }
        return true;
    }
    // A number written with a point or an exponent comes here, so 1.0 is a Double although it is
    // whole.
    bool set_number(double f) {
        make(AMF3::DataType::Double);
        (*m_out)->number_value = f;
        return true;
    }
    template <typename Iter>
    bool parse_string(picojson::input<Iter>& in) {
        std::string text;
        if (!picojson::_parse_string(text, in)) return false;
        // make puts a new object in the handle, so it must run before any field is set. The
        // leading number is taken before the move gives the text away.
        make(AMF3::DataType::String);
        (*m_out)->int_value = leadingInt(text);
        (*m_out)->string_value = std::move(text);
        return true;
    }
    bool parse_array_start() { return container(AMF3::DataType::Array); }
    template <typename Iter>
    bool parse_array_item(picojson::input<Iter>& in, std::size_t) {
        return parse_child(in, nullptr);
    }
    bool parse_array_stop(std::size_t) {
        ++m_depth;
        return true;
    }
    bool parse_object_start() { return container(AMF3::DataType::Object); }
    template <typename Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key) {
        return parse_child(in, &key);
    }
    bool parse_object_stop() {
        ++m_depth;
        return true;
    }

private:
    // One element (key null) or member of the container being built.
    template <typename Iter>
    bool parse_child(picojson::input<Iter>& in, const std::string* key) {
        AMF3::amf_object_handle child;
        // The allowance is passed by value, so siblings all start with the same one however deep
        // an earlier one went.
        AmfParseContext inner(&child, m_depth);
        if (!picojson::_parse(inner, in)) return false;
        if (key) child->name = *key;
        (*m_out)->add_child(child);
        return true;
    }

    bool make(AMF3::DataType type) {
        *m_out = AMF3::amf_object::Alloc();
        (*m_out)->type = type;
        return true;
    }
    bool container(AMF3::DataType type) {
        // With a limit of 60, the 60th nested container finds 1 left and is built; the 61st finds
        // 0, and its refusal ends the whole parse.
        if (m_depth == 0) return false;
        --m_depth;
        return make(type);
    }

    AMF3::amf_object_handle* m_out;
    std::size_t m_depth;
};

}  // namespace

AMF3::amf_object_handle amfFromJson(const std::string& text, std::string* error) {
    AMF3::amf_object_handle out;
    AmfParseContext ctx(&out, 60);
    std::string err;
    // picojson stops after the first value and returns where it stopped, so the rest is checked
    // here: "1 \n" passes and "1 2" is refused.
    auto end = picojson::_parse(ctx, text.begin(), text.end(), &err);
    if (err.empty()) {
        for (; end != text.end(); ++end)
            if (*end != ' ' && *end != '\n' && *end != '\r' && *end != '\t') {
                err = "text after the JSON value";
                break;
            }
    }
    if (!err.empty() || out.isnull()) {
        if (error) *error = err.empty() ? "no JSON value" : err;
        // After an error out may hold a half-built tree, so an empty handle is returned instead.
        return {};
    }
    return out;
}

}  // namespace lvgateway
