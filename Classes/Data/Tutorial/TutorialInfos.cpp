/*
 * Turns the property list of tutorial texts into objects: a dictionary from tutorial key to an
 * array of pages, each page with an optional arrow. The table reader builds each page, which in
 * turn builds its arrow. Setters run only for keys that are present, so a page that omits one
 * keeps the value its create() gave it.
 */
#include "TutorialInfos.h"

#include <optional>

#include "CCFileUtils.h"
#include "CCValue.h"

namespace {

// The decimal text under the key, when the key is there.
std::optional<int> intAt(CCDictionary* d, const char* key) {
    const CCString* s = d->valueForKey(key);
    // An empty optional keeps a missing key apart from a stored 0, so the callers can still set 0.
    return s ? std::optional<int>(s->intValue()) : std::nullopt;
}

}  // namespace

void TutorialArrow::deserialize(CCDictionary* arrow) {
    if (auto v = intAt(arrow, "flash_scene")) setFlashScene(*v);
    if (auto v = intAt(arrow, "xpos")) setXPos(*v);
    if (auto v = intAt(arrow, "ypos")) setYPos(*v);
}

void TutorialInfo::deserialize(CCDictionary* page) {
    if (const CCString* s = page->valueForKey("text")) setText(s->getCString());
    if (auto v = intAt(page, "face")) setFace(*v);
    if (auto v = intAt(page, "align")) setAlign(*v);
    if (auto v = intAt(page, "pos")) setPos(*v);
    if (const CCString* s = page->valueForKey("image")) setImageName(s->getCString());
    if (auto* arrow = dynamic_cast<CCDictionary*>(page->objectForKey(std::string("arrow")))) {
        TutorialArrow* a = TutorialArrow::create();
        a->deserialize(arrow);
        setArrow(a);
    }
}

TutorialInfos* TutorialInfos::deserialize(const std::string& path) {
    TutorialInfos* table = TutorialInfos::create();
    CCDictionary* tutorials = CCDictionary::create();
    // Attached before the file is read, so the early return below still hands back a table with an
    // empty dictionary instead of none.
    table->setTutorials(tutorials);
    // A missing or broken file is logged by the reader; the tutorial then shows no texts.
    CCDictionary* plist = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (!plist) return table;
    for (const CCDictElement& e : *plist) {
        auto* pages = dynamic_cast<CCArray*>(e.getObject());
        if (!pages) continue;
        CCArray* infos = CCArray::createWithCapacity(pages->count());
        for (CCObject* o : *pages) {
            auto* page = dynamic_cast<CCDictionary*>(o);
            if (!page) continue;
            TutorialInfo* info = TutorialInfo::create();
            info->deserialize(page);
            infos->addObject(info);
        }
        // Skipped pages leave no gap: if the second of three entries is no dictionary, the third
        // becomes index 1.
        tutorials->setObject(infos, e.getStrKey());
    }
    return table;
}
