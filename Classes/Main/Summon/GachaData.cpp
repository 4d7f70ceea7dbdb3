/*
 * Creates an autoreleased page set, or returns null when init fails.
 */
#include "GachaData.h"

GachaData* GachaData::create() {
    auto* data = new GachaData();
    if (data->init()) {
        data->autorelease();
        return data;
    }
    data->release();
    return nullptr;
}
