/*
 * Makes autoreleased reply objects and picks the text to show for a reply, falling back to a
 * property list when the server's message is empty.
 */
#include "ServerObject.h"

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCValue.h"
#include "FontManager.h"

#include <cstdio>

ServerObject* ServerObject::create() {
    auto* o = new ServerObject();
    if (!o->init()) {
        o->release();
        return nullptr;
    }
    o->autorelease();
    return o;
}

ServerObject* ServerObject::deserialize(const picojson::value&) { return this; }

std::string ServerObject::getMessage() const {
    std::string text = FontManager::enableLineBreak(m_message);
    if (text.empty()) text = getDefaultMessage(m_status);
    return text;
}

std::string ServerObject::getDefaultMessage(int status) {
    CCDictionary* texts = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(kErrorMessageFile);
    if (!texts) return {};
    char key[16];
    // Zero-padded to five characters with the sign counted, so 10001 looks up "10001" and -1 looks
    // up "-0001"; 16 bytes hold any 32-bit int.
    std::snprintf(key, sizeof key, "%05d", status);
    auto* text = dynamic_cast<CCString*>(texts->objectForKey(std::string(key)));
    return text ? text->getString() : std::string();
}
