// The battle's skill artwork as the sample deploys it: every scene and object the battle reaches, and
// effect scenes whose hit markers time a skill's hits in a battle played without players.

#include <gtest/gtest.h>

#include "../Battle/Model/BattleModelFixture.h"
#include "AnimationFrames.h"
#include "CCFileUtils.h"
#include "TestSupport.h"
#include "CCFlashFile.h"
#include "CCFlashFileRecords.h"
#include "Pieces.h"
#include "SampleDeployment.h"

namespace bs = sample::battleskills;

namespace {

class BattleSkillsPiece : public BattleModelFixture {
protected:
    void SetUp() override {
        BattleModelFixture::SetUp();
        sample::buildSample(deployment);
        std::string error;
        ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;
        // The battle reads its animations' frames from the served files, as after a download.
        CCFileUtils::sharedFileUtils()->setSearchPaths({dir.str() + "/d/resources/"});
        AnimationFrames::clear();
    }
    void TearDown() override {
        AnimationFrames::clear();
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        BattleModelFixture::TearDown();
    }
    std::vector<std::uint8_t> bytes(const std::string& animation) const {
        const sample::SampleFile* file = deployment.file("flash/" + animation + ".bin");
        EXPECT_NE(nullptr, file) << animation;
        if (!file) return {};
        EXPECT_TRUE(file->isDownloaded()) << animation;
        return {file->bytes().begin(), file->bytes().end()};
    }
    lvtest::TempDir dir;
    sample::SampleDeployment deployment{{"testdata", "testskil"}};
};

}  // namespace

TEST_F(BattleSkillsPiece, thePanelsHaveTheScenesAndObjectsTheBattleReaches) {
    struct Case {
        const char* animation;
        std::size_t scenes;
        std::size_t objects;
    };
    const Case cases[] = {
        {bs::kSkillBoard, 6, 9},  {bs::kSkillCutin, 5, 16},        {bs::kHyouiBoard, 3, 12},
        {bs::kHyouiCutin, 3, bs::kHyouiCutinSymbols},  {bs::kEnemySkillMessage, 2, 2},
        {bs::kSoulNext, 1, bs::kSoulNextSymbols},
        {bs::kHyouiArrow, 2, 1},  {bs::kCharge, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        const auto file = CCFlashFile::parse(bytes(c.animation), c.animation);
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(c.scenes, file->scenes().size());
        for (const auto& scene : file->scenes()) EXPECT_EQ(c.objects, scene.layers.size()) << scene.name;
    }
}

TEST_F(BattleSkillsPiece, effectScenesByNumberGiveTheHitsThatTimeASkill) {
    const std::vector<int> hits(std::begin(bs::kHitFrames), std::end(bs::kHitFrames));
    for (int n : bs::kEffectNumbers) {
        EXPECT_EQ(bs::kEffectFrames, AnimationFrames::sceneFrames(bs::kEffects, n)) << n;
        EXPECT_EQ(hits, AnimationFrames::hitFrames(bs::kEffects, n)) << n;
    }
    // A number no effect uses is a one-frame filler; the quake key is no hit.
    EXPECT_EQ(1, AnimationFrames::sceneFrames(bs::kEffects, 7));
    EXPECT_TRUE(AnimationFrames::hitFrames(bs::kEffects, 7).empty());
    const auto file = CCFlashFile::parse(bytes(bs::kEffects), bs::kEffects);
    ASSERT_NE(nullptr, file);
    const auto& quake = file->scenes()[bs::kQuakeEffect].layers.back();
    EXPECT_EQ("(quake)", quake.name);
    ASSERT_EQ(1u, quake.events.size());
    EXPECT_EQ(static_cast<uint32_t>(bs::kQuakeFrame), quake.events[0].frame);

    // A headless skill on effect 1 strikes at the markers and ends with the scene.
    BattleCard* user = youkai(0);
    SkillEffect skill{1};
    skill.setParam(3, 100);
    skill.setParam(10, 1);
    user->setSkill(skill);
    user->setNowSkill(100.f);
    BattleCard* e = enemy(0, 100000);
    model.actingCard = user;
    model.battle_02(user);
    model.timeline().advance(bs::kPanelFrames);
    model.skillTarget = e;
    model.triggerSkill();
    model.timeline().advance(bs::kPanelFrames);  // the cut-in
    const int full = e->getNowHP();
    std::vector<std::int64_t> hitAt;
    for (int f = 1; f <= bs::kEffectFrames && model.getAnyoneActing(); ++f) {
        const int before = e->getNowHP();
        model.timeline().advance();
        if (e->getNowHP() != before) hitAt.push_back(f);
    }
    EXPECT_EQ((std::vector<std::int64_t>{bs::kHitFrames[0], bs::kHitFrames[1]}), hitAt);
    EXPECT_LT(e->getNowHP(), full);
    EXPECT_FALSE(model.getAnyoneActing());
}
