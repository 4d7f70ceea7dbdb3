// The second scripted tutorial battle without drawing, on the sample's own tutorial tables as the game
// loads them: the driver plays every lesson as the player would (reads each popup, gives the full soul to
// the youkai the lesson names, hands the fallen helper's soul on, fires the skill the last lesson asks
// for) and the skill that ends the lessons clears the field, so the battle is won.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleDriver.h"
#include "BattleInfo.h"
#include "BattleSetup.h"
#include "CCFileUtils.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "MasterTableFixture.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "SettingData.h"
#include "TutorialUtils.h"

namespace {

class HeadlessTutorialTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        sample::SampleDeployment sample({kKey, "Bk3y0001"});
        sample::core::add(sample);
        sample::world::add(sample);
        sample::battleskills::add(sample);
        sample::battlefield::add(sample);
        sample::battlepanels::add(sample);
        sample::battleresult::add(sample);
        for (const sample::SampleFile& f : sample.files()) m_dir.write(f.path(), f.bytes());
        m_oldRoot = CCFileUtils::sharedFileUtils()->getResourceRoot();
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_dir.str() + "/");
        hub()->setSettingData(SettingData::create());
        hub()->getSettingData()->setTutorialStep(BattleSetup::kTutorial2Step);
        hub()->getSettingData()->setIsAutoAttack(true);
        TutorialUtils::createMasterData();
        TutorialUtils::createUserData();
        TutorialUtils::createBattle2Data();
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_oldRoot);
        MasterTableFixture::TearDown();
    }

    // The player of the lessons: each popup the script opens is answered on the next frame.
    class Player : public BattleDriver {
    public:
        std::vector<int> kicks;
        void kickTutorial(int step) override {
            kicks.push_back(step);
            m_pending = step;
        }
        void createResult(bool won) override {
            BattleDriver::createResult(won);
            phaseAtResult = model().battleTutorialPhase;
        }
        int phaseAtResult = -1;
        void tutorialStep(bool, bool removePopup) override {
            if (removePopup) m_pending = 0;
        }
        // Frames until the result and the script's end (its last lesson comes over the won field),
        // answering lessons between them.
        int play(int maxFrames) {
            int frames = 0;
            for (; frames < maxFrames && !(result() && model().battleTutorialPhase == kScriptEnd); ++frames) {
                if (m_pending != 0) answer(std::exchange(m_pending, 0));
                model().frame();
            }
            return frames;
        }
        static constexpr int kScriptEnd = 23;
        BattleCard* youkai(const char* id) {
            for (BattleCard* y : model().getYoukais())
                if (y->getID() == id) return y;
            return nullptr;
        }

    private:
        void answer(int step) {
            CardBattleModel& m = model();
            switch (step) {
            case 202:  // the full soul goes to the youkai the lesson names
                m.battle_03(youkai("100030"));
                if (m.spirittingEnded(youkai("100280"))) m.hyouiMenu(164);
                break;
            case 205:  // the fallen helper's soul goes on to the possessed youkai
                m.battle_03(youkai("100530"));
                if (m.spirittingEnded(youkai("100480"))) m.hyouiMenu(164);
                break;
            case 208:  // the full skill gauge: the skill's board opens
                m.battle_02(youkai("100480"));
                break;
            case 209:  // the board's lesson: the skill is fired
                m.triggerSkill();
                break;
            default:
                m.tutorialEvent(TutorialScript::Event::PopupClosed);
            }
        }
        int m_pending = 0;
    };

private:
    std::string m_oldRoot;
};

TEST_F(HeadlessTutorialTest, theSecondBattleRunsThroughEveryLessonAndItsSkillWinsIt) {
    // The sample's tutorial tables give the scripted party its rows, its leader skill and the form's skill.
    ASSERT_NE(nullptr, hub()->getCharacters());
    for (const char* id : {"100280", "100030", "100530", "100480"})
        EXPECT_NE(nullptr, hub()->getCharacters()->getCharacterInfoById(id)) << id;

    Player player;
    ASSERT_EQ(2, player.model().tutorialBattle);
    const int frames = player.play(30 * 600);
    ASSERT_TRUE(player.result().has_value()) << "phase " << player.model().battleTutorialPhase << " after "
                                             << frames << " frames";
    EXPECT_TRUE(*player.result());
    EXPECT_EQ(22, player.phaseAtResult) << "the win comes with the field cleared, before the last lesson";
    EXPECT_EQ(Player::kScriptEnd, player.model().battleTutorialPhase);
    EXPECT_EQ((std::vector<int>{201, 202, 204, 205, 206, 207, 208, 209, 210}), player.kicks);
    EXPECT_TRUE(player.model().getEnemies().empty());
    EXPECT_EQ(GameManager::BattleResultTypes::Win, hub()->getBattleResult());
}

}  // namespace
