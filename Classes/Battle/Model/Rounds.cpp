// The battle model's stage enemies: cards made from the set-up's rows, and the bosses among them.

#include "BattleRules.h"
#include "CardBattleModel.h"
#include "EnemyInfo.h"

#include <algorithm>
#include <charconv>

namespace {

// The dropped youkai's id as a number; 0 (none) when empty or not a number.
int idNumber(const std::string& id) {
    // The whole text must be a number: "120" gives 120, while "120a", " 12" and a value too large
    // for int all give 0.
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

}  // namespace

// Rank and cost are fixed at 1 instead of coming from the row. Current life has its own column,
// separate from the maximum, so a row can bring in an enemy with 300 of 1000 life.
BattleCard* CardBattleModel::createEnemy(const EnemyInfo& row) {
    BattleCard* c = createCard();
    c->setType(BattleCard::kEnemy);
    c->setID(row.getEnemyId());
    c->setBossFlag(row.getBossFlag());
    c->setSize(row.getSize());
    c->setAttribute(row.getAttribute());
    c->setLevel(row.getLevel());
    c->setMaterialAttribute(row.getMaterialAttribute());
    c->setMaterialAmount(row.getMaterialAmount());
    c->setMoneyAmount(row.getMoneyAmount());
    c->setDropCharacterId(idNumber(row.getDropCharacterId()));
    c->setDropCharacterLevel(row.getDropCharacterLevel());
    c->setDefeatPoint(row.getDefeatPoint());
    c->setNamePre(row.getPrefix());
    c->setNameMain(row.getName());
    c->setNameKana(row.getKanaName());
    c->setMaxHP(row.getMaxLife());
    c->setAttack(row.getAttack());
    c->setDefense(row.getDefense());
    c->setSpeed(row.getSpeed());
    c->setLuck(row.getLuck());
    c->setRank(1);
    c->setCost(1);
    c->setNowHP(row.getLife());
    c->setAttackPatterns(row.getAttackPatterns());
    c->setFirstAttacks(row.getFirstAttacks());
    return c;
}

// Prefers the weakest living boss and draws among equals: bosses with 500, 300 and 300 life leave
// the two with 300. Without a living boss, the draw is among the living enemies.
BattleCard* CardBattleModel::getOneBoss() const {
    std::vector<BattleCard*> bosses;
    for (BattleCard* e : m_enemies)
        if (e->getNowHP() > 0 && e->isBoss()) bosses.push_back(e);
    if (bosses.empty()) return battle::randomOf(getAliveEnemies(0));
    // The list is not empty here, so the iterator can be dereferenced. The life is copied out
    // because erase_if then rearranges the list.
    const int lowest = (*std::min_element(bosses.begin(), bosses.end(), [](const BattleCard* x, const BattleCard* y) {
                           return x->getNowHP() < y->getNowHP();
                       }))->getNowHP();
    std::erase_if(bosses, [lowest](const BattleCard* b) { return b->getNowHP() != lowest; });
    return battle::randomOf(bosses);
}

void CardBattleModel::killAllZakoEnemy() {
    // Walks a copy, so the loop stays valid if kickDead changes m_enemies. Bosses and enemies
    // already at 0 are passed over, which keeps a death from being started twice.
    const std::vector<BattleCard*> enemies = m_enemies;
    for (BattleCard* e : enemies) {
        if (e->isBoss() || e->getNowHP() <= 0) continue;
        e->setNowHP(0);
        e->kickDead();
    }
}
