/*
 * Answers questions about the battle result with pure functions: the phase table is searched with
 * the current phase and an event, and the answer names the next phase, the work to start and
 * whether the tap is claimed. No state is kept here, so the caller holds the phase and the timers
 * and passes them in. The count-up makers supply start, target, rate and hold, which countUp
 * combines with a timer into the amount to show. The other functions turn the reply and the
 * player's data into flags, codes and totals.
 */
#include "BattleResultRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BattleInfo.h"
#include "BattleResult.h"
#include "PlayerInfo.h"

namespace battleresult {

namespace {

// Must stay equal to the default of Step::next, as both mean that the phase does not change.
constexpr int kStay = -1;

// Rows by kind, so the table reads like the phase list: a frame step (with an optional branch), a tap
// step, an end step. A phase that reacts to several events has one row that merges them.
PhaseRow row(int phase) {
    // The values follow the field order of PhaseRow, so a field added or moved there must be
    // matched here. A bare row such as row(0) answers each event with no work and no move.
    return {phase, Work::None, kStay, Branch::None, Work::None, kStay, Work::None, kStay, Work::None, kStay};
}
PhaseRow onFrame(int phase, Work work, int next) {
    PhaseRow r = row(phase);
    r.frameWork = work;
    r.frameNext = next;
    return r;
}
// With the fact, phase 25 gives Reveal and 26; without it, MaterialsIn and 29.
PhaseRow onFrame(int phase, Work work, int next, Branch branch, Work otherwise, int otherwiseNext) {
    PhaseRow r = onFrame(phase, work, next);
    r.branch = branch;
    r.otherwiseWork = otherwise;
    r.frameOtherwise = otherwiseNext;
    return r;
}
// Takes and returns the row by value, so the builders nest: phase 4 gets a frame step and a tap
// step in one row.
PhaseRow withTap(PhaseRow r, Work work, int next) {
    r.tapWork = work;
    r.tapNext = next;
    return r;
}
PhaseRow withEnd(PhaseRow r, Work work, int next) {
    r.endWork = work;
    r.endNext = next;
    return r;
}
// The work is None, yet a next phase other than kStay is enough for step() to claim the tap.
PhaseRow onTap(int phase, int next) { return withTap(row(phase), Work::None, next); }
PhaseRow onEnd(int phase, int next, Work work = Work::None) { return withEnd(row(phase), work, next); }
// The tap keeps the phase because the End event still has to move it on. In phase 5 a tap gives
// Skip and stays at 5, then the end gives 6.
PhaseRow skipUntil(int phase, int next, Work work = Work::None) {
    return withEnd(withTap(row(phase), Work::Skip, kStay), work, next);
}

// None holds, so a row without a branch takes frameNext just like one whose fact is true.
bool holds(Branch branch, const Facts& f) {
    switch (branch) {
        case Branch::None: return true;
        case Branch::Notices: return f.notices;
        case Branch::Youkai: return f.youkai;
        case Branch::Materials: return f.materials;
        case Branch::Ranking: return f.ranking;
        case Branch::FriendRequest: return f.friendRequest;
    }
    return true;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The phase numbers have gaps (17 and 39, for example), so a position is not a phase: phase
// 18 sits at index 17.
const std::vector<PhaseRow>& phaseTable() {
    // Phase 0 waits for the report's reply, which sets phase 1 (won) or 2 (lost) itself. Phases 2 and 55
    // merge and refresh; that stops the per-frame update, so they stay.
    static const std::vector<PhaseRow> table = {
        row(0),
        onFrame(1, Work::PartyIn, 3),
        onFrame(2, Work::MasterData, kStay),
        onEnd(3, 4),
        withTap(onFrame(4, Work::ExpCount, 5), Work::Skip, kStay),
        skipUntil(5, 6),
        onTap(6, 7),
        onFrame(7, Work::BondCount, 8),
        skipUntil(8, 9),
        onTap(9, 10),
        onFrame(10, Work::PartyOut, 11),
        onEnd(11, 12),
        onFrame(12, Work::PlayerIn, 13),
        onEnd(13, 14, Work::PlayerCount),
        skipUntil(14, 15),
        onTap(15, 16),
        onFrame(16, Work::Notices, 18, Branch::Notices, Work::None, 19),
        onTap(18, 19),
        onFrame(19, Work::PlayerOut, 20),
        onEnd(20, 21),
        onFrame(21, Work::AcquiredIn, 22),
        onEnd(22, 23),
        onTap(23, 25),
        withEnd(row(24), Work::None, 27),
        onFrame(25, Work::Reveal, 26, Branch::Youkai, Work::MaterialsIn, 29),
        withEnd(withTap(row(26), Work::FastReveal, 24), Work::None, 27),
        onTap(27, 28),
        onFrame(28, Work::MaterialsIn, 29),
        withEnd(withTap(row(29), Work::SkipMaterials, 32), Work::None, 30),
        withTap(onFrame(30, Work::MaterialCount, 31, Branch::Materials, Work::None, 32), Work::SkipMaterials, 32),
        withEnd(withTap(row(31), Work::SkipMaterials, 32), Work::None, 32),
        onTap(32, 33),
        onFrame(33, Work::AcquiredOut, 34),
        onEnd(34, 35),
        onFrame(35, Work::RankingIn, 36, Branch::Ranking, Work::None, 53),
        onEnd(36, 37),
        onFrame(37, Work::RankingDetail, 38),
        skipUntil(38, 40),
        onFrame(40, Work::TimeBonus, 42),
        onFrame(42, Work::RankingPoint, 43),
        skipUntil(43, 45),
        onFrame(45, Work::Grade, 46),
        onEnd(46, 48),
        onFrame(48, Work::RankingTotal, 49),
        skipUntil(49, 50),
        onTap(50, 51),
        onFrame(51, Work::RankingOut, 52),
        onEnd(52, 53, Work::GradeRemove),
        onFrame(53, Work::FriendRequest, 54, Branch::FriendRequest, Work::None, 55),
        onEnd(54, 55),
        onFrame(55, Work::MasterData, kStay),
    };
    return table;
}

Step step(int phase, Event event, const Facts& facts) {
    const std::vector<PhaseRow>& table = phaseTable();
    // Searching by number leaves the order of the rows free; of two rows for one phase, the first
    // would win.
    const auto at = std::find_if(table.begin(), table.end(), [phase](const PhaseRow& r) { return r.phase == phase; });
    if (at == table.end()) return {};
    const PhaseRow& r = *at;
    switch (event) {
        case Event::Frame:
            if (r.frameWork == Work::None && r.branch == Branch::None) return {};
            // Repeated calls give the same work again, so the caller must apply the next phase
            // before the next frame if the work is to start once.
            if (holds(r.branch, facts)) return {r.frameNext, r.frameWork, false};
            // Without notices, phase 16 gives no work but still moves on to 19.
            return {r.frameOtherwise, r.otherwiseWork, false};
        case Event::Tap:
            // Work or a move is enough to claim: phase 5 stays but starts Skip, phase 6 moves to 7
            // without work. Phase 7 has neither, so its tap passes.
            if (r.tapWork == Work::None && r.tapNext == kStay) return {};
            return {r.tapNext, r.tapWork, true};
        case Event::End:
            // Needs no test for an unused end step, whose fields already hold kStay and None.
            return {r.endNext, r.endWork, false};
    }
    return {};
}

// --- count-ups -----------------------------------------------------------------------------------------------------

CountShown countUp(const CountUp& c, float timer, bool skip) {
    CountShown out;
    // With a hold of 0.3, a skip at 0.1 gives 0.3, while a skip at 0.8 keeps 0.8, so the timer
    // never runs backwards.
    out.timer = skip ? std::max(timer, c.hold) : timer;
    const double grown = c.start + c.rate * static_cast<double>(out.timer);
    // A rate chosen to reach the target at a time must show the target then, whatever the rounding.
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(c.target));
    // From just below the target onwards the target itself is shown, so the amount never
    // overshoots. For a target of 300 the tolerance is 0.0003.
    out.shown = skip || grown >= c.target - tolerance ? c.target : grown;
    // Comparing doubles exactly works because shown was assigned from the target. A target of 0
    // shows at once, but with a hold of 0.3 it is done at 0.3 seconds.
    out.done = out.shown == c.target && out.timer >= c.hold;
    return out;
}

// The rate is fixed, so the time grows with the amount: 120 takes 2.4 seconds, while 5 is reached
// after 0.1 and held until 0.3.
CountUp experienceCount(int target) { return {0, static_cast<double>(target), 50, 0.3f}; }
// The rate follows the target, so any positive amount takes 1.5 seconds: 300 runs at 200 per
// second.
CountUp materialCount(int target) { return {0, static_cast<double>(target), target / 1.5, 1.5f}; }
CountUp rankingDetailCount(int target, bool movementCount) {
    return {0, static_cast<double>(target), movementCount ? 50.0 : 500.0, 0.3f};
}
CountUp rankingPointCount(int rankingTotal) {
    // Half the total per second makes any positive total take two seconds.
    return {0, static_cast<double>(rankingTotal), rankingTotal * 0.5, 0};
}
CountUp accumulatedTotalCount(double accumulatedTotal, int rankingTotal) {
    // Starts below the accumulated total by the ranking total and keeps the rate of
    // rankingPointCount: 5000 with 800 runs from 4200 at 400 per second, again two seconds.
    return {accumulatedTotal - rankingTotal, accumulatedTotal, rankingTotal * 0.5, 0};
}

std::string plusText(int shown) { return shown == 0 ? std::string() : "+" + std::to_string(shown); }

float barScale(int experience, int needed, bool finalLevel) {
    // Tested first, so the division below has a divisor above zero.
    if (finalLevel || needed <= 0) return 1.0f;
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // negative experience is lifted to an empty bar.
    return std::clamp(static_cast<float>(experience) / static_cast<float>(needed), 0.0f, 1.0f);
}

// --- the reply's decisions ------------------------------------------------------------------------------------------

int maxMaterialCount(const BattleResult& r) {
    // Money competes with the materials: 10 wood and 500 money give 500.
    return std::max({r.getmaterial_wood(), r.getmaterial_fire(), r.getmaterial_earth(), r.getmaterial_metal(),
                     r.getmaterial_water(), r.getmaterial_high_wood(), r.getmaterial_high_fire(),
                     r.getmaterial_high_earth(), r.getmaterial_high_metal(), r.getmaterial_high_water(),
                     r.getmaterial_high_unattribute(), r.getmoney()});
}

int firstMaterialOverflow(const PlayerInfo& p, const BattleResult& r) {
    // A row's index is the returned code, so moving or inserting a row changes what callers read
    // from it.
    const struct {
        int current, gained, maximum;
    } kinds[] = {
        {p.getMaterialEarth(), r.getmaterial_earth(), p.getMaxMaterialEarth()},
        {p.getMaterialFire(), r.getmaterial_fire(), p.getMaxMaterialFire()},
        {p.getMaterialMetal(), r.getmaterial_metal(), p.getMaxMaterialMetal()},
        {p.getMaterialWater(), r.getmaterial_water(), p.getMaxMaterialWater()},
        {p.getMaterialWood(), r.getmaterial_wood(), p.getMaxMaterialWood()},
        {p.getmaterial_high_earth(), r.getmaterial_high_earth(), p.getmax_material_high_earth()},
        {p.getmaterial_high_fire(), r.getmaterial_high_fire(), p.getmax_material_high_fire()},
        {p.getmaterial_high_metal(), r.getmaterial_high_metal(), p.getmax_material_high_metal()},
        {p.getmaterial_high_water(), r.getmaterial_high_water(), p.getmax_material_high_water()},
        {p.getmaterial_high_wood(), r.getmaterial_high_wood(), p.getmax_material_high_wood()},
        {p.getmaterial_high_unattribute(), r.getmaterial_high_unattribute(), p.getmax_material_high_unattribute()},
        {p.getMoney(), r.getmoney(), p.getmax_money()},
    };
    // The first hit ends the search: with fire and money both over, the answer is 1. Holding 95
    // and gaining 5 passes a maximum of 99.
    for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i)
        if (static_cast<int64_t>(kinds[i].maximum) <
            static_cast<int64_t>(kinds[i].current) + static_cast<int64_t>(kinds[i].gained))
            return i;
    return -1;
}

bool exchangeOpens(int currentRank, int newRank, int exchangeLevel) {
    // The old rank must lie strictly below the level: level 10 opens going from 9 to 11, but not
    // from 10 to 11.
    return currentRank < exchangeLevel && newRank >= exchangeLevel;
}

bool boxOverflows(int maxCharacter, int totalCards, int inserted) {
    // The cast widens the addition as well, so it cannot wrap. With room for 100 and 98 held, 2
    // more fit and 3 do not.
    return static_cast<int64_t>(maxCharacter) < static_cast<int64_t>(totalCards) + inserted;
}

int prevLayerAfter(int battleType, bool ranking, bool sealsSelected) {
    switch (battleType) {
        case BattleInfo::kBattleTypeNormal: return 202;
        case BattleInfo::kBattleTypeBond: return 206;
        // Ranking is tested first, so it wins over selected seals.
        case BattleInfo::kBattleTypeSpecial: return ranking ? 208 : sealsSelected ? 209 : 207;
        default: return 0;
    }
}

// --- notices -----------------------------------------------------------------------------------------------------------

NoticeFlags noticeFlags(const BattleResult& r) {
    // The order must match the fields of NoticeFlags; they are all bool, so a swap would still
    // compile.
    return {r.getnormal_quest_area_clear(), r.getbond_quest_clear(), r.getspecial_quest_all_clear(),
            r.getnormal_quest_new_local_enemy(), r.getnormal_quest_local_enemy_complete()};
}

std::pair<int, int> noticeKinds(const NoticeFlags& f) {
    // At most one of the three clear notices survives, area before bond before special.
    int first = f.areaClear              ? kNoticeAreaClear
                : f.bondQuestClear       ? kNoticeBondQuestClear
                : f.specialQuestAllClear ? kNoticeSpecialQuestAllClear
                                         : kNoticeNone;
    if (!f.newLocalEnemy && !f.localEnemyComplete) return {first, kNoticeNone};
    const int enemy = f.localEnemyComplete ? kNoticeLocalEnemyComplete : kNoticeNewLocalEnemy;
    // A lone enemy notice takes the first place, so a second never comes without a first. A new
    // enemy alone gives {5, 0}, with an area clear {1, 5}.
    if (first == kNoticeNone) return {enemy, kNoticeNone};
    return {first, enemy};
}

// Kinds and symbols are numbered differently although their ranges overlap: kind 4 is symbol 6 and
// kind 5 is symbol 4.
int noticeSymbol(int kind) {
    switch (kind) {
        case kNoticeAreaClear: return 7;
        case kNoticeBondQuestClear: return 5;
        case kNoticeSpecialQuestAllClear: return 3;
        case kNoticeLocalEnemyComplete: return 6;
        case kNoticeNewLocalEnemy: return 4;
        default: return -1;
    }
}

std::vector<int> noticeRemovedSymbols(int kind) {
    std::vector<int> removed;
    if (kind == kNoticeNewLocalEnemy) removed = {1, 2};
    // These are the symbols noticeSymbol can return. An unknown kind yields -1, which matches
    // none, so all five are removed.
    for (int s = 3; s <= 7; ++s)
        if (s != noticeSymbol(kind)) removed.push_back(s);
    return removed;
}

// --- ranking ---------------------------------------------------------------------------------------------------------------

bool isRanking(const BattleResult& r) {
    // Species and attribute bonuses are not consulted, so alone they do not make a result a
    // ranking one.
    return r.getaccumulated_total_point() != 0 || r.getcharacter_count_bonus() != 0 || r.getmax_damage_bonus() != 0 ||
           r.getmovement_count_bonus() != 0;
}

int totalRankingPoint(const BattleResult& r, int defeatPoint) {
    const int64_t total = static_cast<int64_t>(defeatPoint) + r.getmax_damage_bonus() + r.getmovement_count_bonus() +
                          r.getcharacter_count_bonus() + r.getspecies_bonus() + r.getattribute_bonus();
    // Clamping before the cast turns a sum of 3000000000 into 2147483647 instead of a wrapped
    // value.
    return static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int nextRankingStep(int s, bool speciesBonus, bool attributeBonus) {
    int next = s + 1;
    // This jump must come before the attribute test, which may pass over 14 too. From 11 with
    // neither bonus, 12 becomes 14 and then 16.
    if (!speciesBonus && (next == 12 || next == 13)) next = 14;
    if (!attributeBonus && (next == 14 || next == 15)) next = kRankingStepEnd;
    // Holds the end steady: a call with 16 gives 16 again.
    return std::min(next, kRankingStepEnd);
}

// --- friend request ------------------------------------------------------------------------------------------------------

bool friendRequestEnds(int status) { return status >= 30300 && status <= 30306 && status != 30303; }

}  // namespace battleresult
