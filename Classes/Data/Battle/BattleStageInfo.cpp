/*
 * Turns the reply's stage list into an array, adding a stage even for an element that fills
 * nothing in.
 */
#include "BattleStageInfo.h"

bool BattleStageInfo::Stages::read(const lvreply::Node& node, CCArray*& out) {
    out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
    for (const lvreply::Node& element : node->children) {
        BattleStageInfo* stage = BattleStageInfo::create();
        lvreply::fill(stage, element, replyFields());
        out->addObject(stage);
    }
    return true;
}
