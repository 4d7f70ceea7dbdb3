#include "ReplyFields.h"

#include "CCLog.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>

namespace lvreply {

bool present(const Node& node) {
    return !node.isnull() && node->type != AMF3::DataType::Null && node->type != AMF3::DataType::Undefined;
}

Node member(const Node& object, const char* name) {
    if (!present(object)) return {};
    // Direct children only: a record that hangs under the name of one of its own members ("message",
    // "id") would otherwise be read as that member.
    Node node = object->get_child(name);
    return present(node) ? node : Node();
}

int intOf(const Node& node) {
    if (node.isnull()) return 0;
    switch (node->type) {
    case AMF3::DataType::Integer:
    case AMF3::DataType::String: return node->int_value;
    case AMF3::DataType::Double: {
        const double d = std::trunc(node->number_value);
        if (!(d >= INT_MIN)) return d > 0 ? INT_MAX : INT_MIN;  // NaN lands here too, as INT_MIN
        return d > INT_MAX ? INT_MAX : static_cast<int>(d);
    }
    case AMF3::DataType::True: return 1;
    default: return 0;
    }
}

std::string textOf(const Node& node) {
    if (node.isnull()) return {};
    switch (node->type) {
    case AMF3::DataType::String: return node->string_value;
    case AMF3::DataType::Integer: return std::to_string(node->int_value);
    case AMF3::DataType::Double: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", node->number_value);
        return buffer;
    }
    default: return {};
    }
}

double doubleOf(const Node& node) {
    if (node.isnull()) return 0;
    switch (node->type) {
    case AMF3::DataType::Double: return node->number_value;
    // Every date-time the game reads is in seconds.
    case AMF3::DataType::Date: return node->number_value / 1000.0;
    case AMF3::DataType::True: {
        // A flag where a number belongs says nothing about the number; once is enough to tell.
        static std::atomic<bool> told{false};
        if (!told.exchange(true)) CCLog("reply: true where a number was expected, read as 0");
        return 0;
    }
    default: return intOf(node);
    }
}

bool flagOf(const Node& node) { return intOf(node) == 1; }

bool Texts::read(const Node& node, CCArray*& out) {
    out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
    forEachPresent(node, [&](const Node& element) { out->addObject(CCString::create(textOf(element))); });
    return true;
}

bool Integers::read(const Node& node, CCArray*& out) {
    out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
    forEachPresent(node, [&](const Node& element) { out->addObject(CCInteger::create(intOf(element))); });
    return true;
}

bool IntegersByName::read(const Node& node, CCDictionary*& out) {
    out = CCDictionary::create();
    forEachPresent(node, [&](const Node& child) { out->setObject(CCInteger::create(intOf(child)), child->name); });
    return true;
}

}  // namespace lvreply
