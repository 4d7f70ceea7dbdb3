/*
 * Checks two places where battle rules take their values from installed master tables: which
 * effects a cleansing removes from a card, and the tunable times and energies. Each fixture
 * installs small JSON tables through the table fixture, then runs the model or the loader and
 * compares the outcome. Values missing from a table are covered as well.
 */
#include "BattleTunables.h"
#include "CardBattleModel.h"
#include "ConfigInfos.h"

#include "MasterTableFixture.h"
#include "SkillTypeInfos.h"

// Cleansing reads the skill-type table for which effects help their bearer.
class Cleansing : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        install<SkillTypeInfos>(R"({"mst_skill_type": {"5": {"skill_type": 5, "effect_type": 1},
            "7": {"skill_type": 7, "effect_type": 1}, "15": {"skill_type": 15, "effect_type": 2},
            "18": {"skill_type": 18, "effect_type": 2}, "40": {"skill_type": 40, "effect_type": 1}}})");
        card = model.createCard();
        card->setType(BattleCard::kYoukai);
        card->setMaxHP(10);
        card->setNowHP(10);
        // The kinds are mixed on purpose of the check: 5, 7 and 40 have effect type 1, 15 and 18
        // have type 2, and 99 has no row at all.
        for (int type : {5, 15, 7, 18, 40, 99}) {
            SkillEffect e;
            e.type = type;
            e.remainingTime = 5.f;
            card->addSkillEffect(e);
        }
    }
    std::vector<int> types() const {
        std::vector<int> out;
        for (const auto& e : card->getSkillEffects()) out.push_back(e.type);
        return out;
    }
    CardBattleModel model;
    BattleCard* card = nullptr;
};

TEST_F(Cleansing, HarmfulEffectsAndStoneLeaveBuffsStay) {
    // Type 40 leaves although its row has the same effect type as 5 and 7, and 99, without a row,
    // goes as harmful.
    model.removeSkillStatus(card, false);
    EXPECT_EQ((std::vector<int>{5, 7}), types());
}

TEST_F(Cleansing, BuffsAndStoneLeaveHarmStays) {
    // Type 40 leaves in this direction too, while the unlisted 99 stays with the harmful ones.
    model.removeSkillStatus(card, true);
    EXPECT_EQ((std::vector<int>{15, 18, 99}), types());
}

// The tunables come from the configuration table in tenths; without a table they stay as they were.
class TunablesFromConfig : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // current() gives access to shared values, so they are kept here and put back afterwards
        // for the tests that follow.
        saved = BattleTunables::current();
    }
    void TearDown() override {
        BattleTunables::current() = saved;
        MasterTableFixture::TearDown();
    }
    BattleTunables saved;
};

TEST_F(TunablesFromConfig, TenthsOfTheTableValues) {
    const auto row = [](const char* key, int value) {
        return std::string("\"") + key + R"(":{"config_key":")" + key + R"(","int_value":)" + std::to_string(value) +
               R"(,"string_value":""})";
    };
    auto* config = install<ConfigInfos>("{\"mst_config\":{" + row("POSSESION_ENERGY_ATTACK", 70) + "," +
                                        row("POSSESION_ENERGY_DEFENSE", 450) + "," + row("SKILL_ENERGY_ATTACK", 120) +
                                        "," + row("SKILL_ENERGY_DEFENSE", 310) + "," + row("SKILL_COMBO_TIME", 25) +
                                        "," + row("NEAR_DEATH_TIME", 80) + "," + row("POSSESION_ENERGY_PER_SEC", 41) +
                                        "," + row("SKILL_ENERGY_PER_SEC", 36) + "}}");
    ASSERT_NE(nullptr, config);
    BattleTunables t;
    // Loading without a table must not fail and leaves the built-in values.
    t.load(nullptr);
    EXPECT_FLOAT_EQ(5.0f, t.possessionEnergyAttack);
    EXPECT_FLOAT_EQ(5.0f, t.nearDeathTime);
    t.load(config);
    EXPECT_FLOAT_EQ(7.0f, t.possessionEnergyAttack);
    EXPECT_FLOAT_EQ(45.0f, t.possessionEnergyDefense);
    EXPECT_FLOAT_EQ(12.0f, t.skillEnergyAttack);
    EXPECT_FLOAT_EQ(31.0f, t.skillEnergyDefense);
    // 25 becomes 2.5, so the division has to keep its fraction; whole-number division would give
    // 2.
    EXPECT_FLOAT_EQ(2.5f, t.skillComboTime);
    EXPECT_FLOAT_EQ(8.0f, t.nearDeathTime);
    EXPECT_FLOAT_EQ(4.1f, t.possessionEnergyPerSec);
    EXPECT_FLOAT_EQ(3.6f, t.skillEnergyPerSec);
}
