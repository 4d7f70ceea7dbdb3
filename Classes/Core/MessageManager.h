#pragma once
// Player-facing texts by key from the message table "plist/message.plist", with numbered placeholders:
// "%s" followed by a decimal number n stands for argument n (from 0).

#include "CCDictionary.h"
#include "CCObject.h"

#include <string>
#include <vector>

class MessageManager : public CCObject {
public:
    static constexpr const char* kMessageFile = "plist/message.plist";

    // Created on first use.
    static MessageManager* sharedMessageManager();
    // Releases the singleton and its table; the next use reads the file again.
    static void purge();

    // The text under the key (empty when there is none) with each placeholder replaced by its argument.
    // A placeholder's number is its whole digit run ("%s10" is argument 10); a number with no argument
    // stays as written. Arguments are not searched for placeholders themselves.
    std::string getMessage(const std::string& key, const std::vector<std::string>& args);
    std::string getMessage(const std::string& key);

    // The replacement on its own, for texts from elsewhere.
    static std::string fillPlaceholders(const std::string& text, const std::vector<std::string>& args);

protected:
    MessageManager() = default;
    ~MessageManager() override = default;

private:
    // Read on first use and kept; a missing file is tried again at the next call.
    CCDictionary* table();

    CCRefPtr<CCDictionary> m_table;
};
