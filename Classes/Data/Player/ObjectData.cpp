/*
 * Copies an offer item's kind, id and count into a new autoreleased object, leaving the offer
 * unchanged.
 */
#include "ObjectData.h"

#include "ExchangeDetailInfo.h"

ObjectData* ObjectData::create(const ExchangeDetailInfo* detail) {
    if (!detail) return nullptr;
    ObjectData* object = create();
    object->setType(detail->getobj_type());
    object->setId(detail->getobj_id());
    object->setNum(detail->getobj_num());
    return object;
}
