/*
 * Turns a battle into the resume byte stream and back. write lays the fields out in one fixed
 * order and readInto takes them in that same order, so a field added, moved or resized on one side
 * must change on the other, in the slot and card records too. Values are read through In, where a
 * failed read marks the stream, and the readers test that mark at chosen points instead of after
 * each value. read goes through the bytes twice: first in check, into a scratch model, then into
 * the live model once clearField has emptied it.
 */
#include "BattleResume.h"

#include "AppConfig.h"
#include "AttackPatternInfos.h"
#include "CCLog.h"
#include "CardBattleModel.h"
#include "EnemyAction.h"
#include "SOutil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kTag = "BattleResume";
constexpr int kSideSlots = 6;

// Reading: each value through the stream form; a float that is not finite fails the stream, so a
// caller reads a whole record and checks the stream once.
struct In {
    ByteStream& s;

    int i() {
        // Starts at 0 so that the caller gets a defined value even when the read fails; the
        // stream's state, not the value, tells the two apart.
        int v = 0;
        SOutil::deserialize4SsTemple<int>(s, &v);
        return v;
    }
    float f() {
        float v = 0.f;
        // A NaN timer would never compare as 0 or less, so a countdown restored from one would not
        // end. The stream has already moved past the four bytes, hence the - 4 in the logged
        // offset.
        if (SOutil::deserialize4SsTemple<float>(s, &v) && !std::isfinite(v)) {
            CCLogError(kTag, "a float at offset %zu is not finite (%f)", s.tell() - 4, static_cast<double>(v));
            s.fail();
        }
        return v;
    }
    bool b() {
        bool v = false;
        SOutil::deserialize4SsTemple<bool>(s, &v);
        return v;
    }
    std::string str() {
        std::string v;
        SOutil::deserialize4SsString(s, &v);
        return v;
    }
    // A count of records of at least minBytes each that the bytes left could hold.
    int count(std::size_t minBytes, const char* what) {
        int n = 0;
        // A refused count becomes 0, so effects never sizes its vector from a corrupt number.
        return SOutil::detail::readCount(s, &n, minBytes, what) ? n : 0;
    }
    // Reads into a list of its own and moves it over only when every record was good; on failure
    // out keeps what it had.
    void effects(std::vector<SkillEffect>& out) {
        const int n = count(SkillEffect::kStreamSize, "effect list");
        std::vector<SkillEffect> read(static_cast<std::size_t>(n));
        for (SkillEffect& e : read) {
            if (!e.read(s)) return;
            // The effect reads its own fields, so its time does not pass through the finite test
            // in f and is tested here.
            if (!std::isfinite(e.remainingTime)) {
                CCLogError(kTag, "an effect of type %d has a time that is not finite", e.type);
                s.fail();
                return;
            }
        }
        if (s.ok()) out = std::move(read);
    }
};

// The counterpart of In: each method must write the same width and form that the method of the
// same name reads.
struct Out {
    ByteStream& s;

    void i(int v) { SOutil::serialize2SsTemple<int>(s, v); }
    void f(float v) { SOutil::serialize2SsTemple<float>(s, v); }
    void b(bool v) { SOutil::serialize2SsTemple<bool>(s, v); }
    void str(const std::string& v) { SOutil::serialize2SsString(s, v); }
    void effects(const std::vector<SkillEffect>& list) {
        i(static_cast<int>(list.size()));
        for (const SkillEffect& e : list) e.write(s);
    }
};

// Fails the stream as well as returning false, so a caller can return the result directly and
// later ok tests agree with it.
bool failWith(ByteStream& s, const char* what, int value) {
    CCLogError(kTag, "%s %d at offset %zu is out of bounds", what, value, s.tell());
    s.fail();
    return false;
}

void writeVersion(ByteStream& s, int appVersion) { SOutil::serialize2SsTemple<int>(s, appVersion); }

// All four bytes: a text compare would stop at the first zero byte and take 256 for 512.
bool sameVersion(const std::string& bytes, int appVersion) {
    ByteStream mine;
    writeVersion(mine, appVersion);
    // Bytes shorter than four count as another version; the size test comes first to keep memcmp
    // inside the string.
    return bytes.size() >= 4 && std::memcmp(bytes.data(), mine.str().data(), 4) == 0;
}

// One side's records: the count, then a slot index and a card per record. The cards are made in the
// model; onCard decides what becomes of each. False (stream failed) on a bound broken.
template <class OnCard>
bool readSide(ByteStream& s, CardBattleModel& model, const char* side, OnCard onCard) {
    In in{s};
    const int n = in.i();
    if (!s.ok()) return false;
    // Zero cards is a valid side; 7 is refused before any card is made.
    if (n < 0 || n > kSideSlots) return failWith(s, side, n);
    std::array<bool, kSideSlots> seen{};
    for (int k = 0; k < n; ++k) {
        const int index = in.i();
        // A failed read returns 0, which is a valid index, so the stream is tested before the
        // value is believed.
        if (!s.ok()) return false;
        // A repeated index would put two cards into one slot.
        if (index < 0 || index >= kSideSlots || seen[static_cast<std::size_t>(index)])
            return failWith(s, "slot index", index);
        seen[static_cast<std::size_t>(index)] = true;
        // When the record then turns out bad, the card already exists in the model but is never
        // handed to onCard.
        BattleCard* card = model.createCard();
        if (!card->deserialize(s)) return false;
        onCard(index, card);
    }
    return true;
}

}  // namespace

// ---- Records ----

void CardSlot::serialize(ByteStream& stream) const { Out{stream}.effects(m_skillEffects); }

bool CardSlot::deserialize(ByteStream& stream) {
    In{stream}.effects(m_skillEffects);
    return stream.ok();
}

// The order of the fields here, and of the entries in each braced list, is the format itself;
// deserialize repeats both.
void BattleCard::serialize(ByteStream& stream) const {
    Out out{stream};
    // The five stats go out as plain numbers through getValue and are set again through setValue,
    // so the way they are held in memory stays out of the file.
    for (const DispersedNumeric* stat : {&m_MaxHP, &m_Attack, &m_Defense, &m_Speed, &m_Luck}) out.i(stat->getValue());
    out.b(m_nearDeath);
    out.f(m_nearDeathTimer);
    out.i(turnCounter);
    for (int v : {m_BossFlag, m_Level, m_AddLevel, m_BondLevel, m_SkillLevel, m_SkillExtensionNum, m_Type}) out.i(v);
    // The slot link means nothing in another run; its index is written to keep the record's shape.
    out.i(m_slot ? m_slot->getIndex() : -1);
    out.i(m_NowHP);
    for (float v : {m_NowATB, m_NowSoul, m_NowSkill}) out.f(v);
    for (int v : {m_MaxHP3, m_Attack3, m_Defense3}) out.i(v);
    for (int v : {m_Attribute, m_Species, m_Rank, m_Cost, m_HyouiFlag, m_SkillID, m_Size, m_MaterialAttribute,
                  m_MaterialAmount, m_MoneyAmount, m_DropCharacterId, m_DropCharacterLevel, m_DefeatPoint})
        out.i(v);
    out.b(m_Virtue);
    out.i(m_BonusNum);
    for (const std::string* v : {&m_NamePre, &m_NameMain, &m_NameKana, &m_ID, &m_HyouiID}) out.str(*v);
    SOutil::serialize2SsArray<AttackPatternInfos>(stream, m_attackPatterns);
    out.i(m_HealCount);
    SOutil::serialize2SsArray<AttackPatternInfos>(stream, m_firstAttacks);
    out.effects(m_skillEffects);
    // A charge without its action would fill and fire nothing: it is kept only with one.
    const bool charging = m_IsChargeAttack && m_chargeAttackInfo;
    out.b(charging);
    // The action record is present only after a true flag; deserialize relies on that to know
    // whether to read one.
    if (charging) m_chargeAttackInfo->serialize(stream);
}

bool BattleCard::deserialize(ByteStream& stream) {
    In in{stream};
    // Each list of pointers is filled from front to back, so swapping two entries would load one
    // field's number into the other without any error.
    for (DispersedNumeric* stat : {&m_MaxHP, &m_Attack, &m_Defense, &m_Speed, &m_Luck}) stat->setValue(in.i());
    m_nearDeath = in.b();
    m_nearDeathTimer = in.f();
    turnCounter = in.i();
    for (int* v : {&m_BossFlag, &m_Level, &m_AddLevel, &m_BondLevel, &m_SkillLevel, &m_SkillExtensionNum, &m_Type})
        *v = in.i();
    // Read only to keep the stream aligned. The card is placed by the slot index that readSide
    // took from in front of the record.
    in.i();  // the slot link
    m_NowHP = in.i();
    for (float* v : {&m_NowATB, &m_NowSoul, &m_NowSkill}) *v = in.f();
    for (int* v : {&m_MaxHP3, &m_Attack3, &m_Defense3}) *v = in.i();
    for (int* v : {&m_Attribute, &m_Species, &m_Rank, &m_Cost, &m_HyouiFlag, &m_SkillID, &m_Size,
                   &m_MaterialAttribute, &m_MaterialAmount, &m_MoneyAmount, &m_DropCharacterId,
                   &m_DropCharacterLevel, &m_DefeatPoint})
        *v = in.i();
    m_Virtue = in.b();
    m_BonusNum = in.i();
    for (std::string* v : {&m_NamePre, &m_NameMain, &m_NameKana, &m_ID, &m_HyouiID}) *v = in.str();
    m_attackPatterns = SOutil::deserialize4SsArray<AttackPatternInfos>(stream);
    m_HealCount = in.i();
    m_firstAttacks = SOutil::deserialize4SsArray<AttackPatternInfos>(stream);
    in.effects(m_skillEffects);
    m_IsChargeAttack = in.b();
    if (m_IsChargeAttack && stream.ok()) setChargeAttackInfo(SOutil::detail::readNewRecord<EnemyAction>(stream));
    // The values above were stored without tests in between, so on false the card holds a mix of
    // read and default values and must not be used.
    return stream.ok();
}

// ---- The stream ----

std::string BattleResume::write(const CardBattleModel& model, const Layout& layout, int appVersion) {
    ByteStream stream;
    Out out{stream};
    const auto slot = [&model](int index) -> const CardSlot& { return model.m_slots[static_cast<std::size_t>(index)]; };
    // These first four bytes are what sameVersion compares.
    writeVersion(stream, appVersion);
    // Stays -1 when no enemy slot holds the target.
    int target = -1;
    for (int i = 0; i < kSideSlots; ++i) {
        for (float v : layout.enemySlots[static_cast<std::size_t>(i)]) out.f(v);
        BattleCard* card = slot(CardBattleModel::kFirstEnemySlot + i).getCard();
        // Without the null test an empty slot would match a null target. The index is counted
        // within the enemy side: a target in slot kFirstEnemySlot + 2 is stored as 2.
        if (card && card == model.getTargetEnemy()) target = i;
    }
    out.i(target);
    out.i(model.roundIndex);
    out.i(model.comboCount);
    out.i(model.possessionCount);
    out.f(model.comboTimer);
    for (int v : model.dropTotals) out.i(v);
    for (int i = 0; i < kSideSlots; ++i) slot(i).serialize(stream);
    // Each side: the cards of its occupied slots in slot order.
    const auto side = [&](int first, const std::vector<BattleCard*>& cards) {
        std::vector<std::pair<int, BattleCard*>> placed;
        for (int i = 0; i < kSideSlots; ++i) {
            BattleCard* card = slot(first + i).getCard();
            // A card that sits in a slot but is no longer in its side's list is left out.
            if (card && std::find(cards.begin(), cards.end(), card) != cards.end()) placed.emplace_back(i, card);
        }
        // The count stands in front of the records, which is why the cards are gathered first; it
        // must match the number of records that follow.
        out.i(static_cast<int>(placed.size()));
        for (const auto& [index, card] : placed) {
            out.i(index);
            card->serialize(stream);
        }
    };
    side(0, model.getYoukais());
    side(CardBattleModel::kFirstEnemySlot, model.getEnemies());
    for (bool v : model.reserveAvailable) out.b(v);
    out.i(model.killCombo);
    out.f(model.killComboTimer);
    out.i(model.killComboDefeatPoints);
    out.i(model.killComboBonusPoints);
    out.i(model.defeatPointTotal);
    out.i(model.maxDamage);
    out.i(model.movementCount);
    writeVersion(stream, appVersion);
    return stream.str();
}

bool BattleResume::readInto(const std::string& bytes, int stageCount, CardBattleModel& model, Layout& layout) {
    ByteStream stream(bytes);
    In in{stream};
    in.i();  // the version, compared by the caller
    for (auto& position : layout.enemySlots)
        for (float& v : position) v = in.f();
    const int target = in.i();
    if (stream.ok() && (target < -1 || target >= kSideSlots)) return failWith(stream, "target slot", target);
    model.roundIndex = in.i();
    // With a stageCount of 3, the indices -1 to 2 pass and 3 is refused. After a failed read the
    // test is skipped and the next ok test reports the failure.
    if (stream.ok() && (model.roundIndex < -1 || (stageCount >= 0 && model.roundIndex >= stageCount)))
        return failWith(stream, "round index", model.roundIndex);
    model.comboCount = in.i();
    model.possessionCount = in.i();
    model.comboTimer = in.f();
    for (int& v : model.dropTotals) v = in.i();
    for (int i = 0; i < kSideSlots; ++i)
        if (!model.slot(i).deserialize(stream)) return false;
    // Covers the plain values read since the start, before any card is made.
    if (!stream.ok()) return false;
    const bool youkaiRead = readSide(stream, model, "youkai count", [&](int index, BattleCard* card) {
        model.setYoukaiSlots(&model.slot(index), card);
        // The kept stat changes stand as written, not worked out again from a half-placed party.
        model.m_youkais.push_back(card);
    });
    if (!youkaiRead) return false;
    const bool enemiesRead = readSide(stream, model, "enemy count", [&](int index, BattleCard* card) {
        // A dead enemy's record is read to keep the stream aligned, and then dropped.
        if (card->getNowHP() <= 0) {
            // readSide has already made this card in the model, so it has to be taken out again.
            model.removeCard(card, false);
            return;
        }
        const auto& at = layout.enemySlots[static_cast<std::size_t>(index)];
        model.addEnemy(card, index, at[0], at[1]);
        // Set only when that enemy was really added; a stored target that was dead leaves the
        // model's target untouched.
        if (index == target) model.setTargetEnemy(card);
    });
    if (!enemiesRead) return false;
    for (bool& v : model.reserveAvailable) v = in.b();
    model.killCombo = in.i();
    model.killComboTimer = in.f();
    model.killComboDefeatPoints = in.i();
    model.killComboBonusPoints = in.i();
    model.defeatPointTotal = in.i();
    model.maxDamage = in.i();
    model.movementCount = in.i();
    // One test answers for the whole tail from the reserve buttons on.
    return stream.ok();
}

void BattleResume::clearField(CardBattleModel& model) {
    while (!model.m_youkais.empty()) model.removeCard(model.m_youkais.back(), false);
    while (!model.m_enemies.empty()) model.removeCard(model.m_enemies.back(), false);
    // Empties the enemy slots directly as well, which covers a card that was in a slot but not in
    // m_enemies.
    for (int i = 0; i < kSideSlots; ++i) model.slot(CardBattleModel::kFirstEnemySlot + i).setCard(nullptr);
    // Queue entries could otherwise still point to the cards just removed.
    model.m_attackQueue.clear();
    model.setAnyoneActing(false);
    model.setEnemyAttacking(false);
}

BattleResume::Result BattleResume::check(const std::string& bytes, int appVersion, int stageCount) {
    // Compared before any other field is read, because the bytes of another version need not
    // follow this layout.
    if (!sameVersion(bytes, appVersion)) return Result::OtherVersion;
    // readInto changes its model as it goes, even when it fails halfway, so the trial run gets one
    // of its own.
    CardBattleModel scratch;
    Layout layout;
    return readInto(bytes, stageCount, scratch, layout) ? Result::Usable : Result::Damaged;
}

BattleResume::Result BattleResume::read(const std::string& bytes, int appVersion, int stageCount,
                                        CardBattleModel& model, Layout* layout) {
    const Result usable = check(bytes, appVersion, stageCount);
    if (usable != Result::Usable) return usable;
    clearField(model);
    Layout read;
    // The result is not tested again: the same bytes and stageCount have just passed in check.
    // clearField has to come first, because readInto adds cards to whatever the field holds.
    readInto(bytes, stageCount, model, read);
    // layout may be null when the caller has no use for the positions.
    if (layout) *layout = read;
    return Result::Usable;
}

bool BattleResume::writeFile(const std::string& bytes, const std::string& path) {
    const auto key = AppConfig::shared().require(AppConfig::kBattleKey);
    return key && SOutil::writeToFile(bytes, path, *key);
}

bool BattleResume::readFile(const std::string& path, std::string* bytes) {
    // Cleared first, so a missing key gives the caller empty bytes and not those of an earlier
    // read.
    bytes->clear();
    const auto key = AppConfig::shared().require(AppConfig::kBattleKey);
    return key && SOutil::readFromFile(path, *key, bytes);
}
