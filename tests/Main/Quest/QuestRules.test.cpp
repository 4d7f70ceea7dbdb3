// The quest screens' own rules, apart from any screen: where a scrolled strip snaps and how far it may
// go, the pictures of area and stage buttons, the order of the start checks, the helpers shown from a
// reply (seeded), whether a helper's materials fit, and the row pictures' rule.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "AreaScrollLayer.h"
#include "CCAutoreleasePool.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "PlayerInfo.h"
#include "QuestData.h"
#include "QuestDetailNormalLayer.h"
#include "QuestEventDetailLayer.h"
#include "QuestHelperLayer.h"
#include "QuestPartyLayer.h"
#include "QuestTopLayer.h"
#include "QuestUtil.h"

namespace {

class QuestRulesTest : public ::testing::Test {
protected:
    // Objects made here are autoreleased, as in a frame of the game.
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(QuestRulesTest, aStripThatStopsBetweenTwoButtonsSnapsToTheNearerAndExactlyHalfWayToTheNext) {
    constexpr float s = 200;
    const struct {
        float offset;
        int index;
    } cases[] = {{0, 0}, {-99.9f, 0}, {-100, 1}, {-100.1f, 1}, {-299.9f, 1}, {-300, 2}, {-400, 2},
                 // Outside every button's half: the first.
                 {-500.1f, 0}, {60, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.index, AreaScrollLayer::snapIndex(c.offset, s, 3)) << c.offset;
}

// The offset is held between -spacing times the last selectable index and 0: with index 2 and
// spacing 200 that is -400 to 0. With index 0 the one offset left is 0.
TEST_F(QuestRulesTest, aStripStaysBetweenTheFirstButtonAndTheLastOneThePlayerMayChoose) {
    const struct {
        float offset;
        int selectable;
        float kept;
    } cases[] = {{30, 2, 0}, {0, 2, 0}, {-150, 2, -150}, {-400, 2, -400}, {-401, 2, -400}, {-250, 0, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.kept, AreaScrollLayer::clampOffset(c.offset, 200, c.selectable)) << c.offset << " " << c.selectable;
}

// A campaign replaces states 0 and 1 by 3 but leaves 2, the locked one, as it is. The map's
// buttons and the stage list each have a function for this, and the two must agree.
TEST_F(QuestRulesTest, aButtonShowsItsStatusUnlessLockedOrUnderAnExperienceCampaign) {
    const struct {
        int status;
        bool campaign;
        int state;
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2}, {0, true, 3}, {1, true, 3}, {2, true, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.state, QuestTopLayer::buttonState(c.status, c.campaign)) << c.status << " " << c.campaign;
        EXPECT_EQ(c.state, QuestDetailNormalLayer::buttonState(c.status, c.campaign)) << c.status << " " << c.campaign;
    }
}

// Each row passes the checks before the one it names. A cost of 10 against a maximum of 10 passes
// the first, a box with 30 of 30 still passes the second while 31 does not, and 9 stamina for a
// cost of 10 fails the last.
TEST_F(QuestRulesTest, theStartChecksAskMaximumStaminaThenTheBoxThenStamina) {
    PlayerInfo* p = PlayerInfo::create();
    p->setMaxCharacter(30);
    const struct {
        int stamina, maxStamina, owned, cost;
        QuestStartCheck result;
    } cases[] = {
        // A cost above the maximum is told even when the box is full and stamina short.
        {0, 9, 40, 10, QuestStartCheck::kOverMaxStamina},
        {0, 10, 31, 10, QuestStartCheck::kBoxFull},
        {9, 10, 30, 10, QuestStartCheck::kShortOfStamina},
        {10, 10, 30, 10, QuestStartCheck::kGo},
    };
    for (const auto& c : cases) {
        p->setStamina(c.stamina);
        p->setMaxStamina(c.maxStamina);
        EXPECT_EQ(c.result, checkQuestStart(p, c.owned, c.cost)) << c.stamina << "/" << c.maxStamina << " " << c.owned;
    }
    EXPECT_EQ(QuestStartCheck::kShortOfStamina, checkQuestStart(nullptr, 0, 1)) << "no profile: nothing starts";
}

FriendInfo* helper(const std::string& id, bool isFriend) {
    FriendInfo* f = FriendInfo::create();
    f->setId(id);
    f->setIsFriend(isFriend);
    return f;
}
// Friends are f0, f1 and on, strangers s0, s1 and on. No id occurs twice in a reply, so a repeated
// one in the result can come only from the choosing.
FriendInfos* reply(int friends, int strangers) {
    FriendInfos* r = FriendInfos::create();
    CCArray* a = CCArray::create();
    CCArray* b = CCArray::create();
    for (int i = 0; i < friends; ++i) a->addObject(helper("f" + std::to_string(i), true));
    for (int i = 0; i < strangers; ++i) b->addObject(helper("s" + std::to_string(i), false));
    r->setFriends(a);
    r->setStrangers(b);
    return r;
}

// Friends are capped at 20, and strangers fill up to 30 in all: 25 and 25 give 20 + 10, while 5
// and 40 give 5 + 25. Too few of both gives a shorter list without filling.
TEST_F(QuestRulesTest, atMostTwentyRandomFriendsComeFirstThenRandomStrangersUpToThirty) {
    const struct {
        int friends, strangers, shownFriends, shownStrangers;
    } cases[] = {{25, 25, 20, 10}, {5, 40, 5, 25}, {0, 3, 0, 3}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " + " + std::to_string(c.strangers));
        // A fixed seed makes each case choose the same helpers on every run.
        std::mt19937 engine(7);
        std::uniform_real_distribution<double> r(0, 1);
        CCArray* shown = QuestHelperLayer::selectDisplayedHelper(reply(c.friends, c.strangers), [&] { return r(engine); });
        ASSERT_EQ(static_cast<unsigned>(c.shownFriends + c.shownStrangers), shown->count());
        std::set<std::string> ids;
        for (unsigned int i = 0; i < shown->count(); ++i) {
            auto* f = static_cast<FriendInfo*>(shown->objectAtIndex(i));
            // The flag set on each helper shows the border: true below the number of friends,
            // false from there on.
            EXPECT_EQ(i < static_cast<unsigned>(c.shownFriends), f->getIsFriend()) << "friends first, at " << i;
            ids.insert(f->getId());
        }
        EXPECT_EQ(shown->count(), ids.size()) << "nobody twice";
    }
    // The choice is random: with 25 friends, two seeds pick different twenties.
    auto firstIds = [](unsigned seed) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> r(0, 1);
        CCArray* shown = QuestHelperLayer::selectDisplayedHelper(reply(25, 0), [&] { return r(engine); });
        std::string ids;
        for (unsigned int i = 0; i < shown->count(); ++i) ids += static_cast<FriendInfo*>(shown->objectAtIndex(i))->getId() + ",";
        return ids;
    };
    EXPECT_NE(firstIds(1), firstIds(2));
}

// With 0 as the random number, a b c d becomes d b c a, then c b d a, then b c d a, as places 3, 2
// and 1 are exchanged with place 0 in turn.
TEST_F(QuestRulesTest, theShuffleExchangesEachPlaceWithOneAtOrBeforeIt) {
    CCArray* a = CCArray::create();
    for (const char* id : {"a", "b", "c", "d"}) a->addObject(helper(id, false));
    // r = 0 always: each place n - 1 is exchanged with place 0, from the last down.
    QuestHelperLayer::shuffle(a, [] { return 0.0; });
    std::string order;
    for (unsigned int i = 0; i < a->count(); ++i) order += static_cast<FriendInfo*>(a->objectAtIndex(i))->getId();
    EXPECT_EQ("bcda", order);
    // A random number at the top of its range stays inside the array.
    QuestHelperLayer::shuffle(a, [] { return 0.9999999999; });
    // A place computed past the end would break the exchange; the count shows that all four are
    // still there.
    EXPECT_EQ(4u, a->count());
}

// The arguments are the materials held, the limit and what the helper brings. 95 + 5 reaches 100
// and fits, 96 + 5 does not, and a full store still takes a helper who brings nothing.
TEST_F(QuestRulesTest, aHelperBringingExactlyTheRoomLeftGoesOnWithoutAsking) {
    EXPECT_TRUE(QuestHelperLayer::materialsFit(95, 100, 5));
    EXPECT_FALSE(QuestHelperLayer::materialsFit(96, 100, 5));
    EXPECT_TRUE(QuestHelperLayer::materialsFit(100, 100, 0));
}

// The first number is the youkai's own, the second the one shown. Equal values give 0, the plain
// colour.
TEST_F(QuestRulesTest, statsAboveTheYoukaisOwnShowCyanBelowRed) {
    EXPECT_EQ(2, QuestPartyLayer::getParamBMFontColor(100, 99));
    EXPECT_EQ(6, QuestPartyLayer::getParamBMFontColor(100, 101));
    EXPECT_EQ(0, QuestPartyLayer::getParamBMFontColor(100, 100));
}

// The icon number follows the flag's position, while its place in the result counts up from 0: the
// flags 1, 0, 2, 0, 1 give icons 1 and 5 in places 0 and 1. The flag with value 2 is left out, as
// it is not 1.
TEST_F(QuestRulesTest, onlyTheFlagsThatAreOnePackOntoTheIconPlacesInTheirOrder) {
    const struct {
        int flags[5];
        std::vector<std::string> icons;
    } cases[] = {
        {{0, 0, 0, 0, 0}, {}},
        {{0, 0, 0, 0, 1}, {"png/attribute/i_att_005.png"}},
        {{1, 0, 2, 0, 1}, {"png/attribute/i_att_001.png", "png/attribute/i_att_005.png"}},
    };
    for (const auto& c : cases) {
        const char* icons[5] = {};
        const int count = QuestUtil::attributeIcons(c.flags, icons);
        ASSERT_EQ(c.icons.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) EXPECT_EQ(c.icons[static_cast<std::size_t>(i)], icons[i]);
    }
}

}  // namespace

namespace {

// The first stage is open without any record. A later one needs a status of 1 of its own or on the
// stage before it, so index 1 with 0 and 0 stays shut, and so does index 2 with -1 and -1.
TEST_F(QuestRulesTest, aKitanStageOpensFirstOrWhenItOrTheOneBeforeIsCleared) {
    const struct {
        int index, status, previous;
        bool open;
    } cases[] = {{0, -1, -1, true}, {1, -1, 1, true}, {1, 1, 0, true}, {1, 0, 0, false}, {2, -1, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.open, QuestDetailSpecialLayer::kitanOpen(c.index, c.status, c.previous)) << c.index << " " << c.status;
}

}  // namespace
