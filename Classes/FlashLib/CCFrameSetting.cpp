/*
 * Hands out the record autoreleased, so whoever keeps it must retain it.
 */
#include "CCFrameSetting.h"

CCFrameSetting* CCFrameSetting::create() {
    auto* setting = new CCFrameSetting();
    setting->autorelease();
    return setting;
}
