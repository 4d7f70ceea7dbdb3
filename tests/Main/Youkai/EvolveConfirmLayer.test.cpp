// The evolution confirmation over the sample player's box against the loopback gateway: a youkai not
// ready is refused without a request; a ready one asks, sends its card on yes, takes the reply's
// materials and new form at once and plays the evolution; a no sends nothing.

#include <gtest/gtest.h>

#include "AttributeTypes.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CharacterInfo.h"
#include "EvolveConfirmLayer.h"
#include "EvolveEffectLayer.h"
#include "EvolveRules.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "ServerCallTest.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YoukaiScreenFixture.h"

namespace {

using E = EvolveConfirmLayer;
constexpr const char* kEvolve = "CharacterService.evolveCharacter";
// Card 1 is youkai 1001 at level 10 of 20, which evolves into 1002.
constexpr const char* kCard = "1";

// The confirmation is opened straight on the host node, without the menu or the list in front of
// it. Its questions, notices and the evolution effect are all read through getChainLayer(), and
// its buttons are found by tag anywhere below a node. The tests work on card 1 and change the
// hub's own objects, so the layer sees those changes as it would see the player's data.
class EvolveConfirmTest : public youkaitest::YoukaiScreenTest {
protected:
    static MyCharacter* owned(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
    static PlayerInfo* profile() { return hub()->getUserInfo()->getPlayerInfo(); }
    // The card number goes in before the layer is added and animated, so the layer knows its
    // youkai when it builds the panels. The evolve button appears some frames later, and its
    // arrival is the sign that the layer can be used.
    E* open() {
        E* confirm = E::create();
        confirm->setBaseNo(kCard);
        host->addChild(confirm);
        confirm->animeIn();
        EXPECT_TRUE(until([&] { return button(confirm, E::kTagEvolve) != nullptr; }));
        frames(2);
        return confirm;
    }
    // Searches depth first and returns the first match. Type and tag must both fit, since a node
    // of another type may carry the same number. A node without children may have a null array, so
    // that is checked before counting.
    static TouchSprite* button(CCNode* node, int tag) {
        if (!node) return nullptr;
        if (auto* t = dynamic_cast<TouchSprite*>(node); t && t->getTag() == tag) return t;
        CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (TouchSprite* found = button(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
        return nullptr;
    }
    // Waits for a popup of the given type that already has its buttons. If another kind of layer
    // is open the cast stays null, so the caller's assertion also tells a notice from a question.
    template <class Popup>
    Popup* asked(E* confirm) {
        Popup* popup = nullptr;
        until([&] { return (popup = dynamic_cast<Popup*>(confirm->getChainLayer())) && popup->getButtons(); });
        frames(2);
        return popup;
    }
    void tapButton(CCNode* root, int tag) {
        TouchSprite* b = button(root, tag);
        // A failed ASSERT leaves this helper but not the test that called it, so callers go on to
        // check what the tap should have brought about.
        ASSERT_NE(nullptr, b) << tag;
        tapOn(centreOf(b));
    }
    // Meets the conditions that card 1 lacks in the sample: its level is raised to the final level
    // of its own youkai, and each of the five materials is set to 999, meant to be more than the
    // price.
    void readyToEvolve() {
        MyCharacter* card = owned(kCard);
        card->setLevel(card->getCharacterInfo()->getfinal_level());
        for (int kind = 1; kind <= 5; ++kind) profile()->setMaterialNum(static_cast<AttributeTypes>(kind), 999);
    }
};

TEST_F(EvolveConfirmTest, aYoukaiBelowItsFinalLevelIsRefusedWithoutARequest) {
    E* confirm = open();
    ASSERT_NE(nullptr, confirm);
    tapButton(confirm, E::kTagEvolve);
    auto* notice = asked<ShopCheckLayer>(confirm);
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("\n由於Level尚未達到最大值，\n無法昇華。 ", notice->getMessage());
    tapButton(notice, ShopDialogTypeLayer::kTagFirstButton);
    ASSERT_TRUE(until([&] { return confirm->getStep() == E::Step::Idle; }));
    EXPECT_TRUE(env->gateway().callsTo(kEvolve).empty());
}

// The no comes before the yes on purpose. After the no, the gateway must have had no call at all,
// and after the yes exactly one; the other way round the first check could not hold.
TEST_F(EvolveConfirmTest, aReadyYoukaiEvolvesOnYesWithTheReplyAppliedAtOnce) {
    readyToEvolve();
    // The reply names the changed youkai by card number, here 1, and gives its new form, 1002. The
    // five material amounts differ from one another, so a mix-up between kinds would show.
    env->gateway().onJson(kEvolve, R"({"code":10000,"value":{"player":{"material_wood":7,"material_fire":6,
        "material_earth":5,"material_metal":4,"material_water":3},"character_data":{"1":{"mst_character_id":"1002",
        "level":1,"experience":0,"skill_level":1}}}})");
    struct Case {
        bool yes;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        E* confirm = open();
        ASSERT_NE(nullptr, confirm);
        tapButton(confirm, E::kTagEvolve);
        auto* question = asked<ShopAgreeLayer>(confirm);
        ASSERT_NE(nullptr, question);
        EXPECT_EQ("\n昇華所選妖怪。\n確定嗎？ ", question->getMessage());
        // The first button is no and the one after it is yes.
        tapButton(question, ShopDialogTypeLayer::kTagFirstButton + (c.yes ? 1 : 0));
        if (!c.yes) {
            ASSERT_TRUE(until([&] { return confirm->getStep() == E::Step::Idle; }));
            frames(10);
            EXPECT_TRUE(env->gateway().callsTo(kEvolve).empty());
            // The refused layer is taken away before the next round opens its own, so that only
            // one confirmation is there to receive the taps.
            confirm->removeFromParentAndCleanup(true);
            frames(2);
            continue;
        }
        // There is no further wait after the effect layer appears. The new form and the materials
        // therefore have to be applied before the animation starts, not at its end.
        ASSERT_TRUE(until([&] { return dynamic_cast<EvolveEffectLayer*>(confirm->getChainLayer()) != nullptr; }));
        const auto calls = env->gateway().callsTo(kEvolve);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ((std::vector<std::string>{kCard}), lvtest::ownArgumentsOf(calls.front()));
        EXPECT_EQ("1002", owned(kCard)->getCharacterId());
        EXPECT_EQ(1, owned(kCard)->getLevel());
        EXPECT_EQ(7, profile()->getMaterialNum(kAttributeWood));
        EXPECT_EQ(3, profile()->getMaterialNum(kAttributeWater));
    }
}

TEST_F(EvolveConfirmTest, theArrowsTurnThePanelsBetweenTheFacesAndTheStatsOfBeforeAndAfter) {
    E* confirm = open();
    ASSERT_NE(nullptr, confirm);
    CCFlashPlayer* player = confirm->getAnimation();
    // A symbol that is missing from the animation counts as not shown, the same as a hidden one.
    auto shown = [&](int symbol) {
        CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(symbol));
        return place && place->isVisible();
    };
    // The stat labels carry the tags 330 for before and 331 for after. A missing or invisible
    // label gives a marker text, so it can't pass for an empty one.
    auto text = [&](int which) {
        auto* label = dynamic_cast<CCLabelTTF*>(player->getChildByTag(330 + which));
        return label && label->isVisible() ? std::string(label->getString()) : std::string("<hidden>");
    };
    // Counts the drawn pixels in a box whose colour fits the test. This catches a label that says
    // it is visible while the face still covers it.
    auto ink = [&](const sample::uikit::Box& b, const std::function<bool(const ccColor4B&)>& like) {
        return inkIn(CCRect(b.left, b.bottom, b.width, b.height), like).count;
    };
    auto pink = [](const ccColor4B& p) { return p.r > 220 && p.g > 160 && p.g < 200 && p.b > 140 && p.b < 180; };
    auto white = [](const ccColor4B& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // The evolved form (1002) as it arrives: level 1.
    CCRefPtr<MyCharacter> after(MyCharacter::create());
    after->setCharacterId("1002");
    after->setLevel(1);
    after->setBondLevel(owned(kCard)->getBondLevel());
    const std::string beforeLife = "命：" + std::to_string(owned(kCard)->getLife(""));
    const std::string afterLife = "命：" + std::to_string(after->getLife(""));
    // If both lives were equal, the checks below could not tell the before panel from the after
    // panel.
    ASSERT_NE(beforeLife, afterLife);

    // The first step taps nothing and checks the page as it opens. Each page shows just the arrow
    // that leads to the other one.
    struct Step {
        int tap;  // the arrow tapped first, 0 none
        int page;
        bool left, right;
    } steps[] = {{0, E::kPageFaces, false, true},
                 {E::kTagArrowRight, E::kPageStats, true, false},
                 {E::kTagArrowLeft, E::kPageFaces, false, true}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.page);
        if (st.tap) tapButton(confirm, st.tap);
        frames(2);
        EXPECT_EQ(st.page, confirm->getPage());
        EXPECT_EQ(st.left, shown(E::kSymbolArrowLeft));
        EXPECT_EQ(st.right, shown(E::kSymbolArrowRight));
        const bool stats = st.page == E::kPageStats;
        EXPECT_EQ(!stats, shown(E::kSymbolBefore));
        if (stats) {
            // rfind() with position 0 matches only at the start, so the result 0 means that the
            // text begins with these two lines. What follows them is left open.
            EXPECT_EQ(0u, text(0).rfind("Lv.10\n" + beforeLife + "\n", 0)) << text(0);
            EXPECT_EQ(0u, text(1).rfind("Lv.1\n" + afterLife + "\n", 0)) << text(1);
            EXPECT_NE(std::string::npos, text(1).find("COST：" + std::to_string(after->getCharacterInfo()->getcost())));
            EXPECT_EQ(0, ink(sample::youkaiCompose::kEvolveBeforeStatsBox, pink)) << "the face is put away";
            EXPECT_GT(ink(sample::youkaiCompose::kEvolveBeforeStatsBox, white), 100) << "the lines are drawn";
        } else {
            EXPECT_EQ("<hidden>", text(0));
            EXPECT_GT(ink(sample::youkaiCompose::kEvolveBeforeStatsBox, pink), 500) << "the face shows";
        }
    }
}

}  // namespace
