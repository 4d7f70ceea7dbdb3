#pragma once
// Reading a scenario script: the scanner's tokens through the generated parser into one Node tree.

#include <cstddef>
#include <string>

#include "Node.h"

// What the generated parser fills while it runs (its extra argument).
struct ParseResult {
    Node* root = nullptr;
    bool error = false;
    // The parse stack ran full: the token being shifted was not taken, so its owner frees it.
    bool overflow = false;
};

// Where a script failed to parse: the offending token's first byte (lines and columns from 1).
struct ScenarioSyntaxError {
    int line = 0;
    int column = 0;
    std::string token;
};

// The root (type 1) of the script in buffer[0, length) with ok true, or null with ok false for a script
// that breaks the grammar, an empty one included (logged with line and column). trace gets each token's
// source text and "\n". With where, the failing place is also handed back.
Node* scenarioParse(char* buffer, const int& length, std::string& trace, bool& ok);
Node* scenarioParse(char* buffer, const int& length, std::string& trace, bool& ok, ScenarioSyntaxError* where);

// The generated parser (ScenarioGrammar.y).
void* ParseAlloc(void* (*mallocProc)(size_t));
void Parse(void* parser, int tokenCode, Node* token, ParseResult* result);
void ParseFree(void* parser, void (*freeProc)(void*));
