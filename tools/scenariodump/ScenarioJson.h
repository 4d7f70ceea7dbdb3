#pragma once
// A scenario syntax tree as one JSON value: a word or string (type 0) as a string, a list or statement
// (1, 4) as an array of its children, a dictionary or command (2, 3) as an object of its map ("OPCODE"
// included, keys in order), a pair (5) as a one-member object.

#include <string>

#include "JsonText.h"
#include "Node.h"

namespace scenariojson {

inline void append(std::string& out, const Node* node) {
    if (!node) {
        out += "null";
        return;
    }
    switch (node->type) {
        case Node::kText: jsontext::appendString(out, node->text); return;
        case Node::kList:
        case Node::kStatement: {
            out += '[';
            for (std::size_t i = 0; i < node->children.size(); ++i) {
                if (i) out += ',';
                append(out, node->children[i]);
            }
            out += ']';
            return;
        }
        case Node::kDictionary:
        case Node::kCommand: {
            out += '{';
            bool first = true;
            for (const auto& entry : node->map) {
                if (!first) out += ',';
                first = false;
                jsontext::appendString(out, entry.first);
                out += ':';
                append(out, entry.second);
            }
            out += '}';
            return;
        }
        case Node::kPair:
            out += '{';
            jsontext::appendString(out, node->key);
            out += ':';
            append(out, node->value);
            out += '}';
            return;
        default: out += "null"; return;
    }
}

inline std::string toJson(const Node* node) {
    std::string out;
    append(out, node);
    return out;
}

}  // namespace scenariojson
