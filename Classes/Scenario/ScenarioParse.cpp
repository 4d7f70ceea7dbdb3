#include "ScenarioParse.h"

#include <cstdlib>

#include "CCLog.h"
#include "Scanner.h"
#include "ScenarioGrammar.h"

// The scanner numbers its tokens as the grammar declares them.
static_assert(Scanner::kOpen == OPEN && Scanner::kClose == CLOSE && Scanner::kEquals == EQUALS &&
              Scanner::kWord == WORD && Scanner::kString == STRING && Scanner::kPage == PAGE &&
              Scanner::kSelect == SELECT && Scanner::kJoin == JOIN && Scanner::kExit == EXIT);

namespace {
constexpr const char* kTag = "scenarioParse";

// The generated parser's own handle, freed on every way out.
struct ParserHandle {
    void* parser = ParseAlloc(std::malloc);
    ~ParserHandle() {
        if (parser) ParseFree(parser, std::free);
    }
};
}  // namespace

Node* scenarioParse(char* buffer, const int& length, std::string& trace, bool& ok) {
    return scenarioParse(buffer, length, trace, ok, nullptr);
}

Node* scenarioParse(char* buffer, const int& length, std::string& trace, bool& ok, ScenarioSyntaxError* where) {
    ok = false;
    ParserHandle handle;
    if (!handle.parser) {
        CCLogError(kTag, "no memory for the parser");
        return nullptr;
    }
    Scanner scanner(buffer, buffer ? length : 0);
    ParseResult result;
    for (;;) {
        Node* value = nullptr;
        const int token = scanner.scan(value);
        if (token == Scanner::kBad) {
            result.error = true;
        } else {
            if (token != Scanner::kEnd) trace += scanner.tokenText() + "\n";
            Parse(handle.parser, token, value, &result);
            if (result.overflow) delete value;
        }
        if (result.error) {
            const std::string text = token == Scanner::kEnd ? std::string("the end") : "'" + scanner.tokenText() + "'";
            CCLogError(kTag, "syntax error at line %d column %d: %s%s", scanner.tokenLine(), scanner.tokenColumn(),
                       text.c_str(), result.overflow ? " (nested too deeply)" : "");
            if (where) *where = {scanner.tokenLine(), scanner.tokenColumn(), scanner.tokenText()};
            // A root is only set once the whole script was accepted, so an error leaves none; the
            // parser's own stack is freed with the handle.
            delete result.root;
            return nullptr;
        }
        if (token == Scanner::kEnd) break;
    }
    if (!result.root) return nullptr;
    ok = true;
    return result.root;
}
