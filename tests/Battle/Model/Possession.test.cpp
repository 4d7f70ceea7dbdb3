/*
 * Plays possessions on a model filled with four youkai rows and checks both what the field holds
 * afterwards and what the recording view was asked to draw. battle_03 names the source and opens
 * soul selection, spirittingEnded answers with the target, and settle runs the timeline so that
 * the cut-in and the merge can take place. With hyouiConfirm on, hyouiMenu has to answer a board
 * before the cut-in is played. The luck chance and the bomb are tested by direct calls, outside
 * that path.
 */
#include "SkillBattleFixture.h"

#include "CharacterInfos.h"
#include "SkillInfos.h"

// Youkai rows: 500 possesses as 510; 600 carries the no-soul mark "-1"; 700 has no form of its own.
class Possession : public SkillBattleFixture {
protected:
    void SetUp() override {
        SkillBattleFixture::SetUp();
        // Only id, form, rarity and skill vary; the other columns are equal in each row, so the
        // cards differ by these four and by what place gives them.
        const auto row = [](const char* id, const char* form, int rarity, int skill) {
            return std::string("\"") + id + R"(": {"id": ")" + id + R"(", "possession_id": ")" + form +
                   R"(", "attribute": 1, "rarity": )" + std::to_string(rarity) +
                   R"(, "cost": 10, "final_level": 20, "initial_life": 1000, "final_life": 2000, "initial_attack": 100,
                   "final_attack": 200, "initial_defense": 100, "final_defense": 100, "speed": 20, "luck": 10,
                   "mst_skill_id": )" + std::to_string(skill) + "}";
        };
        install<CharacterInfos>("{\"mst_character\": {" + row("500", "510", 3, 0) + "," + row("510", "", 4, 77) +
                                "," + row("600", "-1", 2, 0) + "," + row("700", "", 3, 77) + "}}");
        // The skill's energy of 400 lies above the 300 that the two gauges add up to in the merge
        // test.
        install<SkillInfos>(R"({"mst_skill": {"77": {"id": "77", "skill_type": 5, "final_level": 1,
            "initial_sorcery_energy": 400, "final_sorcery_energy": 400}}})");
        // Off by default here, so that an accepted soul goes straight to the cut-in; the
        // confirmation test turns it on for itself.
        model.hyouiConfirm = false;
    }
    // Puts a card both in its slot and in the youkai list, since the tests look at each of them.
    // The fixed 3, 7 and 1 match the skill level, bonus number and extension count which the merge
    // test expects from a target that keeps its own row.
    BattleCard* place(const std::string& id, int slotIndex, int level, int addLevel, float skill) {
        BattleCard* c = model.createYoukai(id, level, 2, 3, addLevel, 7, 1);
        EXPECT_NE(nullptr, c) << id;
        model.setYoukaiSlots(&model.slot(slotIndex), c);
        model.addYoukaisArray(c, false);
        c->setNowSkill(skill);
        c->setNowSoul(c->getMaxSoul());
        return c;
    }
};

TEST_F(Possession, TheSoulMergesBothIntoTheTargetsFormInItsSlot) {
    struct Case {
        const char* target;
        double draw;  // the great possession's roll
        const char* form;
        int addLevel, skillLevel, extensions, scene;
    };
    // The added levels start from the source's 1 and the target's 2. A draw of 0.99 misses the
    // great possession and 0.0 hits it, which gives totals of 3 and 10.
    const Case cases[] = {
        // A target with a form: no rarity bonus, the form's skill from its first level.
        {"500", 0.99, "510", 1 + 2, 1, 0, 0},
        // A target without one becomes a new copy of itself, the source's rarity 3 adding 2 levels and a
        // great possession 5 more.
        {"700", 0.0, "700", 1 + 2 + 2 + 5, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        view.clearRecord();
        BattleCard* source = place("700", 1, 8, 1, 100.f);
        BattleCard* target = place(c.target, 4, 5, 2, 200.f);
        source->addSkillEffect(effect(5, {0, 30, 0, 10}));
        target->addSkillEffect(effect(13, {0, 10, 0, 10}));
        // The model lives through both cases and its count keeps growing, so the check is made
        // against the value before this possession.
        const int before = model.possessionCount;
        scriptDraws({c.draw});
        model.battle_03(source);
        EXPECT_TRUE(model.getSoulSelecting());
        // True means that the target was accepted, not that the merge is done: the cards change
        // while settle runs the timeline.
        EXPECT_TRUE(model.spirittingEnded(target));
        settle();
        // Both left the field: the form stands alone.
        ASSERT_EQ(1u, model.getYoukais().size());
        BattleCard* form = model.slot(4).getCard();
        ASSERT_NE(nullptr, form);
        EXPECT_EQ(form, model.getYoukais()[0]);
        EXPECT_EQ(c.form, form->getID());
        // Level 8 is the source's, above the target's 5.
        EXPECT_EQ(8, form->getLevel());
        EXPECT_EQ(c.addLevel, form->getAddLevel());
        EXPECT_EQ(7, form->getBonusNum());
        EXPECT_EQ(c.skillLevel, form->getSkillLevel());
        EXPECT_EQ(c.extensions, form->getSkillExtensionNum());
        // The two gauges are added: 100 from the source and 200 from the target.
        EXPECT_FLOAT_EQ(300.f, form->getNowSkill());
        // Effects of both cards are carried over, the source's type 5 ahead of the target's type
        // 13.
        ASSERT_EQ(2u, form->getSkillEffects().size());
        EXPECT_EQ(5, form->getSkillEffects()[0].type);
        EXPECT_EQ(13, form->getSkillEffects()[1].type);
        EXPECT_EQ(before + 1, model.possessionCount);
        // The entry ended the action.
        EXPECT_FALSE(model.getFusioning());
        EXPECT_FALSE(model.getAnyoneActing());
        EXPECT_EQ(nullptr, model.slot(1).getCard());
        EXPECT_EQ((std::vector<std::string>{"cutin " + std::to_string(c.scene), "into"}), view.lines);
        // The form has to leave the field, or the next case would find more than one youkai in the
        // list.
        model.removeCard(form, false);
        model.setFusioning(false);
    }
}

// Each refusal must leave all four youkai in place and record nothing but the cancel, with no
// possession counted. The cases also alternate between having a youkai waiting for its turn and
// having none, because the end state differs.
TEST_F(Possession, ASoulRefusedReturnsBeforeAnythingLeavesTheField) {
    BattleCard* source = place("700", 0, 5, 0, 0.f);
    BattleCard* marked = place("600", 1, 5, 0, 0.f);
    BattleCard* stoned = place("500", 2, 5, 0, 0.f);
    stoned->addSkillEffect(effect(40, {0, 0, 5}));
    BattleCard* waiting = place("700", 3, 5, 0, 0.f);
    enemy(0);
    struct Case {
        const char* name;
        BattleCard* target;
        BattleCard* acting;
    };
    const Case cases[] = {
        {"a form without a row", marked, nullptr},
        {"a stoned youkai", stoned, waiting},
        {"the source itself", source, nullptr},
        {"empty ground", nullptr, waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.clearRecord();
        model.actingCard = c.acting;
        model.battle_03(source);
        EXPECT_FALSE(model.spirittingEnded(c.target));
        settle();
        EXPECT_EQ(4u, model.getYoukais().size());
        EXPECT_EQ(source, model.slot(0).getCard());
        EXPECT_EQ((std::vector<std::string>{"cancel"}), view.lines);
        // With a waiting youkai the turn is handed back to it, so someone is still acting; without
        // one nobody is.
        EXPECT_EQ(c.acting ? 1 : 0, view.actionsGivenBack);
        EXPECT_EQ(c.acting != nullptr, model.getAnyoneActing());
        EXPECT_FALSE(model.getTrueAttacking());
        EXPECT_FALSE(model.getFusioning());
        EXPECT_EQ(nullptr, model.selectedCard);
        EXPECT_EQ(0, model.possessionCount);
    }
}

// Answers the board both ways on the same pair: 443 ends in a cancel and 164 goes on to the
// cut-in. The second round can start from the first one's end state because cancelling keeps both
// cards valid and leaves nobody acting.
TEST_F(Possession, TheConfirmationBoardAsksFirstAndCancellingKeepsBoth) {
    model.hyouiConfirm = true;
    BattleCard* source = place("700", 0, 5, 0, 0.f);
    BattleCard* target = place("500", 1, 5, 0, 0.f);
    scriptDraws({0.99});
    model.battle_03(source);
    EXPECT_TRUE(model.spirittingEnded(target));
    settle();
    model.hyouiMenu(443);
    settle();
    EXPECT_EQ((std::vector<std::string>{"board 0", "board 1", "board 2", "board removed", "cancel"}), view.lines);
    EXPECT_TRUE(model.isValidCard(source));
    EXPECT_TRUE(model.isValidCard(target));
    EXPECT_FALSE(model.getAnyoneActing());

    // Cleared so that the second expected list begins at board 0 again.
    view.clearRecord();
    model.battle_03(source);
    model.spirittingEnded(target);
    settle();
    model.hyouiMenu(164);
    settle();
    EXPECT_EQ((std::vector<std::string>{"board 0", "board 1", "board removed", "cutin 0", "into"}), view.lines);
    ASSERT_NE(nullptr, model.slot(1).getCard());
    EXPECT_EQ("510", model.slot(1).getCard()->getID());
}

// The expected values fit 10 plus a tenth of the summed luck, rounded down and held at 30. Luck 35
// and 20 give 10 + 5 = 15, 9 and 0 add nothing, and 200 and 300 stop at 30.
TEST_F(Possession, AGreatPossessionsChanceGrowsWithLuckUpToThirtyPercent) {
    const int cases[][3] = {{0, 0, 10}, {100, 100, 30}, {35, 20, 15}, {200, 300, 30}, {9, 0, 10}};
    for (const auto& c : cases) {
        BattleCard* s = youkai(0);
        BattleCard* t = youkai(1);
        s->setLuck(c[0]);
        t->setLuck(c[1]);
        EXPECT_EQ(c[2], CardBattleModel::greatPossessionChance(*s, *t)) << c[0] << " " << c[1];
        model.removeCard(s, false);
        model.removeCard(t, false);
    }
}

TEST_F(Possession, TheBombStrikesEveryLivingEnemyAtEachHitAndThenEndsTheAction) {
    // The scene lasts 20 frames and hits at frames 5 and 10, so damage and the end of the action
    // fall on different frames.
    view.timings[{"battle_efe_ALL", 2}] = {20, {5, 10}};
    BattleCard* y = place("700", 0, 5, 0, 0.f);
    // Life is set far above the damage so that both enemies are still standing for the second hit.
    BattleCard* e0 = enemy(0, 100000);
    BattleCard* e1 = enemy(1, 100000);
    BattleCard* fallen = enemy(2);
    fallen->setNowHP(0);
    // The bomb is called directly, without a turn leading up to it, so the flag is raised by hand
    // to make its fall at the end visible.
    model.setAnyoneActing(true);
    LeaderSkillEffect bomb;
    bomb.kind = 6;
    bomb.params[1] = 100;
    model.hyouiBombCallSkillEffect(y, bomb);
    EXPECT_EQ((std::vector<int>{2}), view.effects);
    EXPECT_EQ(y, model.selectedCard);
    model.timeline().advance(19);
    // Two hits on two living enemies make four numbers; the one at zero life gets none. They come
    // hit by hit, so entries 0 and 2 belong to e0.
    ASSERT_EQ(4u, view.numbers.size());
    EXPECT_EQ(e0, view.numbers[0].first);
    EXPECT_EQ(e1, view.numbers[1].first);
    EXPECT_EQ(100000 - view.numbers[0].second - view.numbers[2].second, e0->getNowHP());
    EXPECT_TRUE(model.getAnyoneActing());
    model.timeline().advance(1);
    EXPECT_FALSE(model.getAnyoneActing());
    EXPECT_EQ(nullptr, model.selectedCard);
    EXPECT_EQ(0, model.pendingEffectCount);
}

// The target is accepted first and lost afterwards, so the slot has to be looked at again once the
// cut-in is over. Neither card is used up, and the turn goes back only if a youkai was waiting for
// it.
TEST_F(Possession, ATargetThatLeftItsSlotDuringTheCutInTakesNoPossessionAndTheTurnGoesBack) {
    BattleCard* source = place("700", 0, 5, 0, 0.f);
    BattleCard* target = place("500", 1, 5, 0, 0.f);
    enemy(0);
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        view.clearRecord();
        model.actingCard = waiting ? source : nullptr;
        model.battle_03(source);
        ASSERT_TRUE(model.spirittingEnded(target));
        // Another card takes the target's slot while the cut-in plays.
        BattleCard* other = youkai(5);
        // This overwrites slot 1 without removing the target, which stays a valid card outside
        // that slot.
        model.setYoukaiSlots(&model.slot(1), other);
        settle();
        EXPECT_EQ(other, model.slot(1).getCard());
        EXPECT_EQ(0, model.possessionCount);
        EXPECT_TRUE(model.isValidCard(source));
        EXPECT_TRUE(model.isValidCard(target));
        EXPECT_EQ(waiting ? 1 : 0, view.actionsGivenBack);
        EXPECT_EQ(waiting, model.getAnyoneActing());
        EXPECT_FALSE(model.getTrueAttacking());
        EXPECT_FALSE(model.getFusioning());
        EXPECT_EQ(nullptr, model.selectedCard);
        // After the waiting pass someone still counts as acting; this and the two steps below
        // restore the field for the second pass.
        model.setAnyoneActing(false);
        model.removeCard(other, false);
        model.setYoukaiSlots(&model.slot(1), target);
    }
}
