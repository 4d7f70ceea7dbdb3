#pragma once
// The rules of the battle result scenes that need no screen: the phase machine as one table, the one
// count-up every counter of the panels uses, and the small decisions the reply and the panels take
// (notices, overflows, the exchange opening, the screen to return to, the ranking rows, the friend
// request's statuses).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class BattleResult;
class PlayerInfo;

namespace battleresult {

// What a phase starts: the per-frame update starts it once and moves the phase on, a tap starts it and
// claims the touch, or the end of the phase's animation or count starts it.
enum class Work {
    None,
    PartyIn,
    MasterData,
    ExpCount,
    BondCount,
    PartyOut,
    PlayerIn,
    PlayerCount,
    Notices,
    PlayerOut,
    AcquiredIn,
    Reveal,
    FastReveal,
    MaterialsIn,
    MaterialCount,
    SkipMaterials,
    AcquiredOut,
    RankingIn,
    RankingDetail,
    TimeBonus,
    RankingPoint,
    Grade,
    RankingTotal,
    RankingOut,
    GradeRemove,
    FriendRequest,
    // Sets the skip flag; the running count-up jumps to its end on its next tick.
    Skip,
};

// The facts of the result that choose between the two next phases of a frame step.
enum class Branch { None, Notices, Youkai, Materials, Ranking, FriendRequest };
struct Facts {
    bool notices = false;
    bool youkai = false;
    bool materials = false;
    bool ranking = false;
    // A helper who is not yet a friend.
    bool friendRequest = false;
};

// Frame: the per-frame update. Tap: a touch begins. End: the phase's animation, count-up, reveal or
// dialogue has finished.
enum class Event { Frame, Tap, End };

// One phase: what each event does. A next phase of -1 leaves the phase as it is; a frame branch takes
// frameNext when its fact holds, else frameOtherwise with its own work.
struct PhaseRow {
    int phase;
    Work frameWork;
    int frameNext;
    Branch branch;
    Work otherwiseWork;
    int frameOtherwise;
    Work tapWork;
    int tapNext;
    Work endWork;
    int endNext;
};

// What an event does in a phase. A tap is claimed (swallowed) exactly when the phase reacts to it.
struct Step {
    int next = -1;
    Work work = Work::None;
    bool claimed = false;
};

const std::vector<PhaseRow>& phaseTable();
// Unknown phases and events a phase does not react to give no next phase, no work and a passed tap.
Step step(int phase, Event event, const Facts& facts);

// --- count-ups ----------------------------------------------------------------------------------------------
// The shown amount grows from start at rate per second up to target; the count ends once it shows the
// target and the timer has reached the hold time. A skip shows the target and forces the timer to the hold.
struct CountUp {
    double start = 0;
    double target = 0;
    double rate = 0;
    float hold = 0;
};
struct CountShown {
    double shown = 0;
    float timer = 0;
    bool done = false;
};
CountShown countUp(const CountUp& count, float timer, bool skip);

// The counters of the panels.
CountUp experienceCount(int target);
CountUp materialCount(int target);
CountUp rankingDetailCount(int target, bool movementCount);
CountUp rankingPointCount(int rankingTotal);
CountUp accumulatedTotalCount(double accumulatedTotal, int rankingTotal);
// "+N" of a counter; an empty text while it shows 0.
std::string plusText(int shown);

// The bar of an experience: experience / needed, full at the final level and when nothing more is
// needed (a look-up past its table), never beyond full.
float barScale(int experience, int needed, bool finalLevel);

// --- the reply's decisions -------------------------------------------------------------------------------------
// The largest single material or money amount the result brings.
int maxMaterialCount(const BattleResult& result);
// The first of earth, fire, metal, water, wood, high earth, high fire, high metal, high water, high wood,
// high unattributed and money (0 .. 11) whose current amount plus the gain passes its maximum; -1 when
// none does. Sums are taken in 64 bits; reaching the maximum exactly is no overflow.
int firstMaterialOverflow(const PlayerInfo& current, const BattleResult& result);
// The exchange opens when this battle's rank-up crosses its level.
bool exchangeOpens(int currentRank, int newRank, int exchangeLevel);
// The box is over-full when the new youkai do not fit.
bool boxOverflows(int maxCharacter, int totalCards, int inserted);
// The quest screen the main scene opens after the result: 202 normal, 206 bond, 208 ranking special,
// 209 seals special, 207 other special; 0 for any other battle type.
int prevLayerAfter(int battleType, bool ranking, bool sealsSelected);

// --- notices -----------------------------------------------------------------------------------------------------
enum NoticeTypes : int {
    kNoticeNone = 0,
    kNoticeAreaClear = 1,
    kNoticeBondQuestClear = 2,
    kNoticeSpecialQuestAllClear = 3,
    kNoticeLocalEnemyComplete = 4,
    kNoticeNewLocalEnemy = 5,
};
struct NoticeFlags {
    bool areaClear = false;
    bool bondQuestClear = false;
    bool specialQuestAllClear = false;
    bool newLocalEnemy = false;
    bool localEnemyComplete = false;
};
NoticeFlags noticeFlags(const BattleResult& result);
// The first and second notice (kNoticeNone when absent).
std::pair<int, int> noticeKinds(const NoticeFlags& flags);
// The symbol of the notice popup that shows the kind; -1 for none.
int noticeSymbol(int kind);
// The symbols the kind removes from the notice popup.
std::vector<int> noticeRemovedSymbols(int kind);

// --- ranking -------------------------------------------------------------------------------------------------------
bool isRanking(const BattleResult& result);
// Defeat points and every bonus of the result.
int totalRankingPoint(const BattleResult& result, int defeatPoint);
// The detail's step after s: the species rows (12, 13) are passed over without a species bonus, the
// attribute rows (14, 15) without an attribute bonus; 16 ends the detail.
int nextRankingStep(int step, bool speciesBonus, bool attributeBonus);
constexpr int kRankingStepEnd = 16;

// --- friend request --------------------------------------------------------------------------------------------------
// A refusal that ends the request (already friends, lists full and the like); any other status asks again.
bool friendRequestEnds(int status);

}  // namespace battleresult
