/*
 * Creates the counter record, autoreleased; a caller keeping it must retain it.
 */
#include "UserSequence.h"

#include "CCDictionary.h"

UserSequence* UserSequence::create() {
    auto* s = new UserSequence();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}
