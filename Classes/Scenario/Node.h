#pragma once
// The syntax tree of a scenario script. A node owns everything below it (children, map values, a pair's
// value) and frees it when it goes; every tree has one owner, so nothing is freed twice.
//
//   0 a word or string token: text
//   1 a list: the statements of the script (the root), or the commands of a statement being built
//   2 a parameter dictionary: map
//   3 a command: map, "OPCODE" -> the command-name node, and its parameters
//   4 a statement: children, its commands then its last element (a string, or a word SELECT/EXIT/JOIN)
//   5 a parameter pair: key and value

#include <map>
#include <string>
#include <vector>

class Node {
public:
    enum Type : int { kText = 0, kList = 1, kDictionary = 2, kCommand = 3, kStatement = 4, kPair = 5 };

    explicit Node(Type nodeType) : type(nodeType) {}
    explicit Node(std::string tokenText) : type(kText), text(std::move(tokenText)) {}
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Takes the child over.
    void add_array(Node* child);
    // Takes the value over; the value the key held before is freed.
    void add_dict(const std::string& key, Node* value);
    // The tree, indented by depth, to the log.
    void dump(int depth) const;

    // The map's value for the key, or null.
    const Node* find(const std::string& key) const;

    int type;
    std::string key;
    Node* value = nullptr;
    std::string text;
    std::vector<Node*> children;
    std::map<std::string, Node*> map;
};
