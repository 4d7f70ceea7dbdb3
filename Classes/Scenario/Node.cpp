/*
 * Frees, fills, searches and logs the nodes of a script's syntax tree, each node working down
 * recursively through those it owns.
 */
#include "Node.h"

#include "CCLog.h"

Node::~Node() {
    delete value;
    for (Node* child : children) delete child;
    for (auto& entry : map) delete entry.second;
}

void Node::add_array(Node* child) { children.push_back(child); }

void Node::add_dict(const std::string& name, Node* node) {
    Node*& slot = map[name];
    // Adding the same node again under its own key must not free it, as the slot would then point
    // to freed memory.
    if (slot != node) delete slot;
    slot = node;
}

const Node* Node::find(const std::string& name) const {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

void Node::dump(int depth) const {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    switch (type) {
        case kText: CCLog("%s\"%s\"", indent.c_str(), text.c_str()); return;
        case kPair:
            CCLog("%s%s =", indent.c_str(), key.c_str());
            // A pair may still lack its value, which is then left out of the log.
            if (value) value->dump(depth + 1);
            return;
        default: break;
    }
    CCLog("%s(%d)", indent.c_str(), type);
    for (const Node* child : children) child->dump(depth + 1);
    for (const auto& entry : map) {
        CCLog("%s  %s:", indent.c_str(), entry.first.c_str());
        entry.second->dump(depth + 2);
    }
}
