#pragma once
// Cuts a scenario script's bytes into the grammar's tokens. It never reads outside [start, end): every
// look-ahead stops at the end, and a script that ends inside a string or a comment simply ends.

#include <string>

class Node;

class Scanner {
public:
    // The token codes of the grammar (the parser's own numbering, 0 the end of input).
    enum Token : int {
        kEnd = 0,
        kOpen = 1,
        kClose = 2,
        kEquals = 3,
        kWord = 4,
        kString = 5,
        kPage = 6,
        kSelect = 7,
        kJoin = 8,
        kExit = 9,
        // A byte no token starts with.
        kBad = -1,
    };
    enum Condition : int { kNormal = 0, kBlockComment = 1, kLineComment = 2, kInString = 3 };

    // The buffer must outlive the scanner.
    Scanner(const char* buffer, int length);

    // The next token; a word or a string hands a new type-0 node to value (the caller owns it), any other
    // token leaves value null.
    int scan(Node*& value);

    // The current token: its source bytes and the line and column (from 1) of its first byte.
    std::string tokenText() const { return std::string(m_token, static_cast<std::size_t>(m_cursor - m_token)); }
    int tokenLine() const { return m_tokenLine; }
    int tokenColumn() const { return m_tokenColumn; }

    static bool isWordCharacter(char c);

private:
    // Moves the cursor one byte on, counting lines.
    void advance();
    // The bytes at the cursor are the text (not reading past the end).
    bool lookingAt(const char* text) const;
    void beginToken();

    const char* m_start;
    const char* m_end;
    const char* m_cursor;
    const char* m_token;
    const char* m_marker;
    int m_line = 1;
    int m_condition = kNormal;
    const char* m_lineStart;
    int m_tokenLine = 1;
    int m_tokenColumn = 1;
};
