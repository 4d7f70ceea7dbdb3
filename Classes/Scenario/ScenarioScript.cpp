/*
 * Cleans a script file's raw bytes, parses the text and returns its tree, which becomes the
 * caller's to keep, or null on a grammar error.
 */
#include "ScenarioScript.h"

#include "Blowfish.h"
#include "CCLog.h"

namespace scenario {

std::string scriptText(std::string bytes, const std::string& key) {
    if (!key.empty() && bytes.size() % 8 == 0) Blowfish::decipher(bytes, key);
    std::size_t begin = 0;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) begin = 3;
    // Stopping at begin lets a file of nothing but zero bytes end as empty text; "abc" with two
    // zeros moves end from 5 to 3.
    std::size_t end = bytes.size();
    while (end > begin && bytes[end - 1] == '\0') --end;
    return bytes.substr(begin, end - begin);
}

Node* parseScript(const std::string& bytes, const std::string& key, const std::string& source,
                  ScenarioSyntaxError* where) {
    std::string text = scriptText(bytes, key);
    std::string trace;
    bool ok = false;
    ScenarioSyntaxError error;
    const int length = static_cast<int>(text.size());
    Node* root = scenarioParse(text.data(), length, trace, ok, &error);
    if (!ok) {
        CCLogError("ScenarioScript", "'%s' line %d column %d: the script cannot be read from '%s' on",
                   source.c_str(), error.line, error.column, error.token.c_str());
        // Written only on failure, so a successful parse leaves the caller's struct untouched.
        if (where) *where = error;
        return nullptr;
    }
    return root;
}

}  // namespace scenario
