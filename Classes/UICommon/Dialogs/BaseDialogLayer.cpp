/*
 * Reads the dialog texts from a dictionary file; a missing file or entry gives an empty string.
 */
#include "BaseDialogLayer.h"

#include <cstdio>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCValue.h"

std::string BaseDialogLayer::getMessageByType(int type) {
    CCDictionary* texts =
        CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(kDialogTextFile);
    if (!texts) return {};
    char key[16];
    // Pads the number to three digits: type 7 looks up "007".
    std::snprintf(key, sizeof key, "%03d", type);
    auto* text = dynamic_cast<CCString*>(texts->objectForKey(std::string(key)));
    return text ? text->getString() : std::string();
}
