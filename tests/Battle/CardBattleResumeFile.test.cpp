/*
 * Checks which resume files a battle accepts, by putting different files at the battle's own path
 * and asking for the verdict: 0 for usable, -1 for no file, -2 for one that cannot be used. The
 * fixture points the writable path at a temporary directory and sets the resume key, and both must
 * be in place before a path is asked for or a file written.
 */
#include "CardBattle.h"

#include "AppConfig.h"
#include "BattleResume.h"
#include "CCFileUtils.h"
#include "CardBattleModel.h"
#include "GameManager.h"
#include "SOutil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

constexpr const char* kKey = "Bk3y0001";

class CardBattleResumeFile : public ::testing::Test {
protected:
    // The old path is read before it is replaced, so TearDown can put it back. The slash is needed
    // because the file name is appended directly.
    void SetUp() override {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_oldWritable = files->getWritablePath();
        files->setWritablePath(dir.str() + "/");
        AppConfig::shared().set(AppConfig::kBattleKey, kKey);
        GameManager::sharedGameManager()->setBattleInfo(nullptr);
    }
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kBattleKey);
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
    }

    // The smallest battle worth saving: one youkai in slot 3 in the first round. Only the version
    // varies, so a case with another version differs in nothing else.
    static std::string stream(int version) {
        CardBattleModel model;
        BattleCard* card = model.createCard();
        card->setType(BattleCard::kYoukai);
        card->setNowHP(10);
        model.setYoukaiSlots(&model.slot(3), card);
        model.addYoukaisArray(card, true);
        model.roundIndex = 0;
        return BattleResume::write(model, {}, version);
    }

    lvtest::TempDir dir;

private:
    std::string m_oldWritable;
};

TEST_F(CardBattleResumeFile, OnlyAWholeFileOfThisVersionUnderTheResumeKeyIsUsable) {
    const std::string path = CardBattle::getBattleDataPath();
    EXPECT_EQ(dir.str() + "/battle_data.bin", path);
    const int version = GameManager::getAppVersionCode();
    struct Case {
        const char* name;
        std::function<void()> make;
        int expected;
    };
    // The cut file keeps a length of 64 bytes, so its length alone does not give it away; the 13
    // bytes of the last case already fail on length.
    const Case cases[] = {
        {"no file", [] {}, -1},
        {"written by this version", [&] { ASSERT_TRUE(BattleResume::writeFile(stream(version), path)); }, 0},
        {"another version", [&] { ASSERT_TRUE(BattleResume::writeFile(stream(version + 1), path)); }, -2},
        {"under the save file's key", [&] { ASSERT_TRUE(SOutil::writeToFile(stream(version), path, "D4t4K3y0")); }, -2},
        {"cut to a whole block", [&] {
             ASSERT_TRUE(BattleResume::writeFile(stream(version), path));
             std::filesystem::resize_file(path, 64);
         }, -2},
        {"not whole blocks", [&] { dir.write("battle_data.bin", std::string(13, 'x')); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so none is judged by what the one before it left.
        std::filesystem::remove(path);
        c.make();
        EXPECT_EQ(c.expected, CardBattle::checkBattleResumeData());
    }

    // The last case has left an unusable file, so removal is shown to work on that too.
    CardBattle::removeBattleResumeData();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(-1, CardBattle::checkBattleResumeData());
    CardBattle::removeBattleResumeData();  // nothing to remove is no fault

    // Without the resume key nothing is written and nothing read.
    AppConfig::shared().unset(AppConfig::kBattleKey);
    AppConfig::shared().set(AppConfig::kBattleKey, "");
    EXPECT_FALSE(BattleResume::writeFile(stream(version), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
