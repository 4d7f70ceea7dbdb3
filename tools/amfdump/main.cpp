// amfdump [--amf3] FILE|-
//
// Prints a remoting packet (default) or one bare AMF3 value (--amf3) as one line of JSON:
//   null and undefined      null
//   booleans, integers      JSON booleans and integers
//   doubles                 always with a decimal point or an exponent (1.0); not finite: null
//   strings                 JSON strings
//   dates                   {"$date": milliseconds}
//   dense-only arrays       JSON arrays
//   arrays with keys        {"$assoc": {...}, "$dense": [...]}
//   objects                 members in stream order, "$class" first when the object is typed
//   byte arrays             {"$bytes": "base64"}
//   XML                     {"$xml": "text"}
//   a reference to a value still being read (itself or an ancestor): {"$ref": object-table index}
//   a packet                {"version": n, "headers": [{"name", "mustUnderstand", "value"}],
//                            "messages": [{"target", "response", "body"}]}
// Exit status: 0 printed, 1 malformed input (one line on stderr naming the byte offset), 2 bad arguments.

#include "AMF3Codec.h"
#include "AmfPacket.h"
#include "CCFileUtils.h"
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// A value that shares branches can expand far beyond its bytes; stop before the output gets absurd.
constexpr std::size_t kOutputLimit = 256u << 20;

struct OutputTooLarge {};

class JsonWriter {
public:
    std::string out;

    void value(const AMF3::amf_object* node) {
        if (out.size() > kOutputLimit) throw OutputTooLarge{};
        using AMF3::DataType;
        switch (node->type) {
        case DataType::Undefined:
        case DataType::Null: out += "null"; break;
        case DataType::False: out += "false"; break;
        case DataType::True: out += "true"; break;
        case DataType::Integer: out += std::to_string(node->int_value); break;
        case DataType::Double: number(node->number_value); break;
        case DataType::String: string(node->string_value); break;
        case DataType::Date: tagged("$date", [&] { number(node->number_value); }); break;
        case DataType::XmlDocument:
        case DataType::Xml: tagged("$xml", [&] { string(node->string_value); }); break;
        case DataType::ByteArray:
            tagged("$bytes", [&] {
                out += '"';
                base64(node->bytes);
                out += '"';
            });
            break;
        case DataType::Array: array(*node); break;
        case DataType::Object: object(*node); break;
        }
    }

    void number(double v) {
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char text[64];
        auto r = std::to_chars(text, text + sizeof text, v);
        std::string s(text, r.ptr);
        if (s.find_first_of(".eE") == std::string::npos) s += ".0";
        out += s;
    }

    void string(const std::string& s) { jsontext::appendString(out, s); }

    void base64(const std::vector<uint8_t>& bytes) {
        static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::size_t i = 0;
        for (; i + 2 < bytes.size(); i += 3) {
            const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
            for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
        }
        // One or two bytes left: one character more than bytes, then '=' up to four.
        const std::size_t rest = bytes.size() - i;
        if (rest == 0) return;
        const uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        for (std::size_t k = 0; k <= rest; ++k) out += alphabet[(v >> (18 - 6 * k)) & 63];
        out.append(3 - rest, '=');
    }

    // {"key":...} with the value written by body.
    template <class Body>
    void tagged(const char* key, Body body) {
        out += "{\"";
        out += key;
        out += "\":";
        body();
        out += '}';
    }

    // Each item by write, comma-separated.
    template <class Items, class Write>
    void list(const Items& items, Write write) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += ',';
            write(items[i]);
        }
    }

    void members(const AMF3::amf_object& node, bool named, bool& first) {
        for (const auto& c : node.children) {
            if (c.isnull() || c->name.empty() == named) continue;
            if (!first) out += ',';
            first = false;
            if (named) {
                string(c->name);
                out += ':';
            }
            value(c.get());
        }
    }

    void array(const AMF3::amf_object& node) {
        if (node.back_reference) return reference(node);
        bool hasKeys = false;
        for (const auto& c : node.children)
            if (!c.isnull() && !c->name.empty()) hasKeys = true;
        bool first = true;
        if (!hasKeys) {
            out += '[';
            members(node, false, first);
            out += ']';
            return;
        }
        out += "{\"$assoc\":{";
        members(node, true, first);
        out += "},\"$dense\":[";
        first = true;
        members(node, false, first);
        out += "]}";
    }

    void object(const AMF3::amf_object& node) {
        if (node.back_reference) return reference(node);
        out += '{';
        bool first = true;
        if (!node.class_name.empty()) {
            out += "\"$class\":";
            string(node.class_name);
            first = false;
        }
        members(node, true, first);
        out += '}';
    }

    void reference(const AMF3::amf_object& node) {
        out += "{\"$ref\":" + std::to_string(node.int_value) + "}";
    }
};

int usage(const char* why) {
    std::fprintf(stderr, "amfdump: %s\nusage: amfdump [--amf3] FILE|-\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool bare = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--amf3") {
            bare = true;
        } else if (arg == "-h" || arg == "--help") {
            std::printf("usage: amfdump [--amf3] FILE|-\n");
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(("unknown option '" + arg + "'").c_str());
        } else if (!path.empty()) {
            return usage("more than one input");
        } else {
            path = arg;
        }
    }
    if (path.empty()) return usage("no input");

    std::vector<uint8_t> bytes;
    if (path == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::string why;
        const std::optional<std::string> file = CCFileUtils::readWholeFile(path, &why);
        if (!file) {
            std::fprintf(stderr, "amfdump: cannot read '%s': %s\n", path.c_str(), why.c_str());
            return 2;
        }
        bytes.assign(file->begin(), file->end());
    }

    JsonWriter json;
    try {
        if (bare) {
            AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
            if (!r.ok) {
                std::fprintf(stderr, "amfdump: offset %zu: %s\n", r.error_offset, r.error.c_str());
                return 1;
            }
            json.value(r.value.get());
        } else {
            AmfPacket packet;
            if (!packet.decode(bytes.data(), bytes.size())) {
                std::fprintf(stderr, "amfdump: offset %zu: %s\n", packet.errorOffset(), packet.error().c_str());
                return 1;
            }
            json.out += "{\"version\":" + std::to_string(packet.version) + ",\"headers\":[";
            json.list(packet.headers, [&json](const auto& h) {
                json.out += "{\"name\":";
                json.string(h.name);
                json.out += h.mustUnderstand ? ",\"mustUnderstand\":true,\"value\":" : ",\"mustUnderstand\":false,\"value\":";
                json.value(h.value.get());
                json.out += '}';
            });
            json.out += "],\"messages\":[";
            json.list(packet.messages, [&json](const auto& m) {
                json.out += "{\"target\":";
                json.string(m.target);
                json.out += ",\"response\":";
                json.string(m.response);
                json.out += ",\"body\":";
                json.value(m.body.get());
                json.out += '}';
            });
            json.out += "]}";
        }
    } catch (const OutputTooLarge&) {
        std::fprintf(stderr, "amfdump: offset 0: the value expands past %zu MB of JSON\n", kOutputLimit >> 20);
        return 1;
    }
    json.out += '\n';
    std::fwrite(json.out.data(), 1, json.out.size(), stdout);
    return 0;
}
