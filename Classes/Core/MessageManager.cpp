/*
 * Looks up texts by key in one shared table and fills in their numbered arguments. The singleton
 * reads the table when a text is first asked for and keeps it until purge. A missing table, a
 * missing key or an entry that is not a string gives an empty text, so callers get no error to
 * handle.
 */
#include "MessageManager.h"

#include "CCFileUtils.h"
#include "CCValue.h"

namespace {

MessageManager* s_shared = nullptr;

}  // namespace

MessageManager* MessageManager::sharedMessageManager() {
    if (!s_shared) s_shared = new MessageManager();
    return s_shared;
}

void MessageManager::purge() { CC_SAFE_RELEASE_NULL(s_shared); }

CCDictionary* MessageManager::table() {
    if (!m_table) m_table = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(kMessageFile);
    return m_table;
}

std::string MessageManager::getMessage(const std::string& key, const std::vector<std::string>& args) {
    CCDictionary* messages = table();
    if (!messages) return std::string();
    auto* text = dynamic_cast<CCString*>(messages->objectForKey(key));
    return text ? fillPlaceholders(text->getString(), args) : std::string();
}

std::string MessageManager::getMessage(const std::string& key) { return getMessage(key, {}); }

std::string MessageManager::fillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // With the arguments {"Aki", "3"}, "%s0 has %s1" becomes "Aki has 3". An argument goes
        // straight to the output and the scan moves on in the source text, so an argument holding
        // "%s1" is not expanded.
        if (text.compare(i, 2, "%s") == 0) {
            std::size_t end = i + 2;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            if (end > i + 2) {
                // A run too long to be an index cannot name an argument either.
                std::size_t n = end - i - 2 <= 9 ? std::stoul(text.substr(i + 2, end - i - 2)) : args.size();
                if (n < args.size()) {
                    out += args[n];
                    i = end;
                    continue;
                }
            }
            // Reached for a "%s" without digits or with an index past the arguments: the whole run
            // is copied.
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        out += text[i++];
    }
    return out;
}
