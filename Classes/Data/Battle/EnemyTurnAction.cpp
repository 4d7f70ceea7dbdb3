#include "EnemyTurnAction.h"

#include "BattleRandom.h"

EnemyActions* EnemyTurnAction::getOneTurnAction() {
    CCArray* groups = m_Actions;
    const bool hasGroups = groups && groups->count() > 0;
    if (m_TotalProb == 0 && hasGroups) {
        int total = 0;
        for (CCObject* o : *groups) {
            auto* group = dynamic_cast<EnemyActions*>(o);
            if (!group) break;
            total += group->getProbability();
        }
        m_TotalProb = total;
    }
    // Single precision on purpose: a draw near 2^31 rounds up to the total itself, which no group
    // passes, so it falls to the first group.
    const float scaled = static_cast<float>(BattleRandom::next()) * (1.0f / 2147483648.0f) *
                         static_cast<float>(m_TotalProb);
    const int d = static_cast<int>(scaled);
    if (!hasGroups) return nullptr;
    int running = 0;
    for (CCObject* o : *groups) {
        auto* group = dynamic_cast<EnemyActions*>(o);
        if (!group) continue;
        running += group->getProbability();
        if (group->getProbability() != 0 && d < running) return group;
    }
    return dynamic_cast<EnemyActions*>(groups->objectAtIndex(0));
}

bool EnemyTurnAction::Turns::read(const lvreply::Node& node, CCArray*& out) {
    out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
    lvreply::forEachPresent(node, [&](const lvreply::Node& groups) {
        EnemyTurnAction* turn = EnemyTurnAction::create();
        CCArray* actions = nullptr;
        lvreply::Records<EnemyActions>::read(groups, actions);
        turn->setActions(actions);
        out->addObject(turn);
    });
    return true;
}
