// The scripted tutorial battles through the real battle layer on headless GL, with the sample's field
// artwork, the narrator's animation and the tutorial texts: the speech popup each step of the script asks
// for, the field frozen under it, the taps and closings that move the script on, and no resume file.

#include "CardBattle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UICommon/UiKitFixture.h"
#include "AppConfig.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "SOutil.h"
#include "SettingData.h"
#include "TutorialInfo.h"
#include "TutorialInfos.h"
#include "TutorialPopup.h"

namespace {

using E = TutorialScript::Event;

class CardBattleTutorialTest : public uikittest::UiKitTest {
protected:
    static constexpr const char* kDataKey = "tutK3y01";

    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment art({});
        sample::battlefield::add(art);
        sample::battlepanels::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());
        AppConfig::shared().set(AppConfig::kDataKey, kDataKey);
        // A key under which a resume file could be written, so that none written is the battle's choice.
        AppConfig::shared().set(AppConfig::kBattleKey, "Bk3y0001");
        m_writable = CCFileUtils::sharedFileUtils()->getWritablePath();
        CCFileUtils::sharedFileUtils()->setWritablePath(data.str() + "/");

        GameManager* hub = GameManager::sharedGameManager();
        hub->setSettingData(SettingData::create());
        hub->getSettingData()->setIsFastBattle(false);
        // The tutorial's youkai, weak enough that the scripted enemies outlive every lesson: 100030's soul
        // turns 100280 into its possession form 100480.
        const std::string rows = R"({"mst_character":{)" + youkai("100280", "100480", 100) + "," +
                                 youkai("100530", "", 5) + "," + youkai("100030", "", 5) + "," +
                                 youkai("100480", "", 5) + "}}";
        hub->setCharacters(CharacterInfos::deserialize(
            dir.write("json/tutorial_mst_character.enc", SOutil::encipherWhole(rows, kDataKey))));
        hub->setTutorialInfos(TutorialInfos::deserialize(TutorialInfos::kFileName));
        ASSERT_NE(nullptr, hub->getCharacters());
        ASSERT_NE(nullptr, hub->getTutorialInfos());
    }
    void TearDown() override {
        if (battle) battle->removeFromParentAndCleanup(true);
        GameManager::purge();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_writable);
        AppConfig::shared().unset(AppConfig::kBattleKey);
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static std::string youkai(const char* id, const char* possession, int speed) {
        return std::string("\"") + id + R"(":{"id":")" + id +
               R"(","attribute":1,"rarity":2,"species":4,"cost":5,"final_level":10,"initial_life":2000,)"
               R"("final_life":2000,"initial_attack":1,"final_attack":1,"initial_defense":10,"final_defense":10,)"
               R"("speed":)" + std::to_string(speed) + R"(,"luck":1,"possession_id":")" + possession + "\"}";
    }

    // The battle at that saved tutorial step, shown on the running scene.
    void start(int tutorialStep, bool autoAttack) {
        GameManager::sharedGameManager()->getSettingData()->setTutorialStep(tutorialStep);
        GameManager::sharedGameManager()->getSettingData()->setIsAutoAttack(autoAttack);
        battle = CardBattle::create();
        ASSERT_NE(nullptr, battle);
        scene->addChild(battle, 0, CardBattle::kTag);
    }
    CardBattleModel& model() { return battle->model(); }
    TutorialPopup* popup() const {
        return dynamic_cast<TutorialPopup*>(battle->getChildByTag(CardBattle::kTagTutorialPopup));
    }
    // Engine frames until the condition holds (at most limit of them); whether it did.
    template <class Condition>
    bool stepUntil(Condition done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step();
        return done();
    }
    // The popup's key and the first page's text of that key in the tutorial texts.
    static std::string firstPage(const std::string& key) {
        CCDictionary* tutorials = GameManager::sharedGameManager()->getTutorialInfos()->getTutorials();
        auto* pages = dynamic_cast<CCArray*>(tutorials->objectForKey(key));
        auto* page = pages && pages->count() ? dynamic_cast<TutorialInfo*>(pages->objectAtIndex(0)) : nullptr;
        return page ? page->getText() : std::string();
    }
    void expectPopup(const char* key) {
        TutorialPopup* p = popup();
        ASSERT_NE(nullptr, p) << key;
        EXPECT_EQ(key, p->getLabel());
        const std::string text = firstPage(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(text, p->getNekoText());
    }
    // Whether the field moves: the battle's clock over a few engine frames.
    bool fieldRuns() {
        const auto before = model().timeline().now();
        step(5);
        return model().timeline().now() > before;
    }
    // The player reads the popup to its end: a tap on each page, then the narrator leaves.
    void readPopup() {
        for (int page = 0; page < 8 && popup(); ++page) {
            step(2 * sample::uikit::kTutorialSceneFrames + 2);
            if (popup()) tap(320, 100);
        }
        step(2 * sample::uikit::kTutorialSceneFrames + 2);
    }
    BattleCard* enemy(const char* id) {
        for (BattleCard* e : model().getEnemies())
            if (e->getID() == id) return e;
        return nullptr;
    }
    BattleCard* youkaiOf(const char* id) {
        for (BattleCard* y : model().getYoukais())
            if (y->getID() == id) return y;
        return nullptr;
    }
    void tapCard(BattleCard* card) {
        CCNode* node = battle->cardNode(card);
        ASSERT_NE(nullptr, node);
        tap(node->getPositionX(), node->getPositionY());
    }
    bool resumeFileExists() const { return CCFileUtils::sharedFileUtils()->isFile(CardBattle::getBattleDataPath()); }

    lvtest::TempDir data;
    CardBattle* battle = nullptr;

private:
    std::string m_writable;
};

TEST_F(CardBattleTutorialTest, theFirstBattleShowsItsLessonsFreezesTheFieldAndMovesOnWithThePlayer) {
    start(6, false);
    EXPECT_EQ(1, model().tutorialBattle);
    EXPECT_EQ(0, model().battleTutorialPhase);
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }, 300)) << "the first lesson after the round's set-up";
    expectPopup("battle1-1");
    EXPECT_EQ(CardBattle::kZTutorialPopup, popup()->getZOrder());
    ASSERT_NE(nullptr, enemy("900010"));
    ASSERT_NE(nullptr, enemy("900050"));
    ASSERT_NE(nullptr, youkaiOf("100280"));
    EXPECT_FALSE(fieldRuns()) << "the first lesson freezes the field";

    // The narrator in place: its face (face 1 for this lesson in the sample's texts) over the field.
    step(2 * sample::uikit::kTutorialSceneFrames + 2);
    const float faceX = TutorialPopup::kCatX + sample::uikit::kCatFaceBox.left + sample::uikit::kCatFaceBox.width / 2;
    const float faceY = popup()->getNekoPos().y + sample::uikit::kCatFaceBox.bottom + sample::uikit::kCatFaceBox.height / 2;
    const sample::Colour face = sample::uikit::kFaceColours[popup()->getNekoType()];
    const ccColor4B seen = drawAndRead(faceX, faceY);
    EXPECT_TRUE(looksLike(seen, ccc3(face.r, face.g, face.b)))
        << "the narrator's face: " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);

    // The lesson's last page lets the finger through to the field: the other enemy leaves it open.
    tapCard(enemy("900050"));
    EXPECT_EQ(0, model().battleTutorialPhase);
    EXPECT_NE(nullptr, popup());
    EXPECT_FALSE(fieldRuns());

    tapCard(enemy("900010"));
    EXPECT_EQ(1, model().battleTutorialPhase);
    EXPECT_EQ(enemy("900010"), model().getTargetEnemy());
    EXPECT_EQ(nullptr, popup());
    EXPECT_TRUE(fieldRuns());
    // The party's entry goes on with the field: the helper takes its place.
    ASSERT_TRUE(stepUntil([this] { return youkaiOf("100530") != nullptr; }, 30));

    // While the next lesson waits the target stays where the player put it.
    tapCard(enemy("900050"));
    EXPECT_EQ(enemy("900010"), model().getTargetEnemy());

    // A youkai's turn brings the next lesson, freezing the field again; closing it lets the field go on.
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }, 900)) << "a youkai's action";
    expectPopup("battle1-2");
    EXPECT_EQ(1, model().battleTutorialPhase);
    EXPECT_FALSE(fieldRuns());
    readPopup();
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(2, model().battleTutorialPhase);
    EXPECT_TRUE(fieldRuns());

    // No resume file at any point: neither after the actions nor when asked for directly.
    battle->writeResumeFile();
    EXPECT_FALSE(resumeFileExists());
}

TEST_F(CardBattleTutorialTest, theSecondBattlesPossessionLessonTakesOnlyItsYoukaiAndOpensTheNextLesson) {
    start(9, true);
    EXPECT_EQ(2, model().tutorialBattle);
    EXPECT_EQ(10, model().battleTutorialPhase);
    ASSERT_TRUE(stepUntil([this] { return !model().getYoukais().empty() && !model().getEnemies().empty(); }, 300));
    EXPECT_EQ(nullptr, popup()) << "the first lesson comes 16 s after the battle's creation";
    // Attacks on automatic show the "auto" mark: a youkai's first (the quickest), then an enemy's.
    auto* mark = dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(CardBattle::kTagAttackMessage));
    ASSERT_NE(nullptr, mark);
    EXPECT_FALSE(mark->isVisible());
    ASSERT_TRUE(stepUntil([mark] { return mark->isVisible(); }, 300));
    EXPECT_EQ(0, mark->getCurrentSceneIndex());
    EXPECT_TRUE(model().getTrueAttacking());
    ASSERT_TRUE(stepUntil([mark] { return mark->getCurrentSceneIndex() == 1; }, 300)) << "an enemy's attack";
    EXPECT_TRUE(model().getEnemyAttacking());
    EXPECT_EQ(nullptr, popup());
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }, 16 * 30 + 10));
    EXPECT_GE(model().timeline().now(), 16 * 30);
    expectPopup("battle2-1");
    readPopup();
    EXPECT_EQ(11, model().battleTutorialPhase);

    // 100030's soul is full while nobody acts: the possession lesson holds the field's gauges.
    BattleCard* source = youkaiOf("100030");
    BattleCard* target = youkaiOf("100280");
    BattleCard* helper = youkaiOf("100530");
    ASSERT_NE(nullptr, source);
    ASSERT_NE(nullptr, target);
    ASSERT_NE(nullptr, helper);
    ASSERT_TRUE(stepUntil([this] { return model().battleTutorialPhase == 12; }, 600));
    EXPECT_TRUE(source->isSoulReady());
    EXPECT_FALSE(model().getAnyoneActing());
    expectPopup("battle2-2");
    EXPECT_TRUE(model().isHeldByTutorial());
    EXPECT_TRUE(fieldRuns()) << "a held lesson does not freeze the clock";

    // Opening the possession takes the popup away; only 100280 may take the soul.
    model().battle_03(source);
    EXPECT_EQ(nullptr, popup());
    EXPECT_FALSE(model().spirittingEnded(helper));
    EXPECT_EQ(12, model().battleTutorialPhase);
    model().battle_03(source);
    ASSERT_TRUE(model().spirittingEnded(target));
    model().hyouiMenu(164);
    ASSERT_TRUE(stepUntil([this] { return model().battleTutorialPhase == 13; }, 300)) << "the possession entry ends";
    ASSERT_NE(nullptr, youkaiOf("100480")) << "the possession form in the target's place";
    EXPECT_EQ(nullptr, youkaiOf("100030"));
    EXPECT_EQ(nullptr, popup());
    // Two seconds later the next lesson, which freezes the field.
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }, 2 * 30 + 10));
    expectPopup("battle2-4");
    EXPECT_FALSE(fieldRuns());
    readPopup();
    EXPECT_EQ(14, model().battleTutorialPhase);
    EXPECT_TRUE(fieldRuns());
    EXPECT_FALSE(resumeFileExists());
}

}  // namespace
