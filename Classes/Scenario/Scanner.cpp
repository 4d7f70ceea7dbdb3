/*
 * Walks once through a script's bytes and returns one token per call of scan. The cursor only
 * moves forward, while beginToken records where the current token starts, for its text and its
 * place in error messages. Comments and blanks are skipped inside the same loop, with m_condition
 * telling which kind of text the cursor is in.
 */
#include "Scanner.h"

#include <cstring>

#include "Node.h"

// A negative length is treated as zero, so the first scan returns kEnd.
Scanner::Scanner(const char* buffer, int length)
    : m_start(buffer),
      m_end(buffer + (length > 0 ? length : 0)),
      m_cursor(buffer),
      m_token(buffer),
      m_marker(buffer),
      m_lineStart(buffer) {}

bool Scanner::isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '*' ||
           c == '-' || c == '.' || c == '"';
}

void Scanner::advance() {
    const char c = *m_cursor++;
    // A CR LF pair is one line break, counted at its LF.
    if (c == '\n' || (c == '\r' && (m_cursor == m_end || *m_cursor != '\n'))) {
        ++m_line;
        m_lineStart = m_cursor;
    }
}

bool Scanner::lookingAt(const char* text) const {
    const std::size_t n = std::strlen(text);
    return static_cast<std::size_t>(m_end - m_cursor) >= n && std::memcmp(m_cursor, text, n) == 0;
}

void Scanner::beginToken() {
    m_token = m_cursor;
    m_tokenLine = m_line;
    // Columns count bytes, not characters: after one character of three bytes the next column is
    // 4.
    m_tokenColumn = static_cast<int>(m_cursor - m_lineStart) + 1;
}

int Scanner::scan(Node*& value) {
    value = nullptr;
    for (;;) {
        // Repeated on every pass, so that skipped blanks and comments do not become part of the
        // token.
        beginToken();
        if (m_cursor >= m_end) return kEnd;
        const char c = *m_cursor;
        switch (m_condition) {
            case kBlockComment:
                if (lookingAt("*/")) {
                    m_cursor += 2;
                    m_condition = kNormal;
                } else {
                    advance();
                }
                continue;
            case kLineComment:
                // The line break itself still goes through advance below, which keeps the line
                // count right.
                if (c == '\n' || c == '\r') m_condition = kNormal;
                advance();
                continue;
            default: break;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            advance();
            continue;
        }
        if (lookingAt("/*")) {
            m_cursor += 2;
            m_condition = kBlockComment;
            continue;
        }
        if (c == ';') {
            ++m_cursor;
            m_condition = kLineComment;
            continue;
        }
        if (c == '[') {
            ++m_cursor;
            m_marker = m_cursor;
            // The three bracketed tags are single tokens only in this exact spelling; "[ p]" gives
            // kOpen, then a word, then kClose.
            if (lookingAt("p]")) {
                m_cursor += 2;
                return kPage;
            }
            if (lookingAt("join]")) {
                m_cursor += 5;
                return kJoin;
            }
            if (lookingAt("exit]")) {
                m_cursor += 5;
                return kExit;
            }
            m_cursor = m_marker;
            return kOpen;
        }
        if (c == ']') {
            ++m_cursor;
            return kClose;
        }
        if (c == '=') {
            ++m_cursor;
            return kEquals;
        }
        // "select" must end there: "selected" goes on to the word branch, since its seventh byte
        // is a word character.
        if (lookingAt("select") && (m_end - m_cursor == 6 || !isWordCharacter(m_cursor[6]))) {
            m_cursor += 6;
            return kSelect;
        }
        // A quote directly before a word character starts a word that keeps its quotes, so "abc"
        // comes out with both of them. A quoted text that begins with another byte, such as a
        // space, becomes a string without its quotes.
        const bool quotedWord = c == '"' && m_cursor + 1 < m_end && isWordCharacter(m_cursor[1]);
        if (quotedWord || (c != '"' && isWordCharacter(c))) {
            while (m_cursor < m_end && isWordCharacter(*m_cursor)) ++m_cursor;
            value = new Node(tokenText());
            return kWord;
        }
        if (c == '"') {
            m_condition = kInString;
            ++m_cursor;
            const char* text = m_cursor;
            while (m_cursor < m_end && *m_cursor != '"') advance();
            // Unclosed: the stream ends here.
            if (m_cursor >= m_end) return kEnd;
            value = new Node(std::string(text, static_cast<std::size_t>(m_cursor - text)));
            ++m_cursor;
            m_condition = kNormal;
            return kString;
        }
        ++m_cursor;
        return kBad;
    }
}
