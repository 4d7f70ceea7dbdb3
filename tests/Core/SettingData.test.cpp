/*
 * Checks that settings have the right defaults, are saved under the right keys and survive a
 * restart. The fixture points the writable path at a temporary directory, so the user defaults
 * file belongs to one test. Most tests change values through one SettingData, call restart() to
 * drop the shared user defaults, and read through a second object, which sees just what reached
 * the file. Partition flags take a separate route through static functions, without a SettingData
 * object.
 */
#include "SettingData.h"

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Keys = SettingData::SettingKeys;

class SettingDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_dir.str());
        // Needed after the path change, so that values read earlier from another directory do not
        // count as this test's settings.
        CCUserDefault::sharedUserDefault()->reload();
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        CCUserDefault::purgeSharedUserDefault();
        // create() hands out autoreleased objects, which the tests do not release themselves;
        // emptying the pool ends them here.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // A new run: the user defaults read back from their file.
    SettingData* restart() {
        // Without this the new object would read values still held in memory, and a setter that
        // never wrote to the file would go unnoticed.
        CCUserDefault::purgeSharedUserDefault();
        return SettingData::create();
    }
    lvtest::TempDir m_dir;
    std::string m_oldWritable;
};

TEST_F(SettingDataTest, aFreshInstallReadsTheDefaults) {
    SettingData* s = SettingData::create();
    EXPECT_EQ(s->getPushNotification(), 0);
    EXPECT_TRUE(s->getIsHyouiConfirm());
    EXPECT_TRUE(s->getIsAutoAttack());
    EXPECT_FLOAT_EQ(s->getVolumeBgm(), 0.4f);
    EXPECT_FLOAT_EQ(s->getVolumeSe(), 0.45f);
    EXPECT_FLOAT_EQ(s->getVolumeVoice(), 0.7f);
    EXPECT_EQ(s->getTutorialStep(), 0);
    EXPECT_EQ(s->getTutorialUserName(), "妖怪");
    EXPECT_FALSE(s->getShownDaiArea());
    EXPECT_EQ(s->getNormalSummonSozaiA(), 30);
    EXPECT_EQ(s->getNormalSummonSozaiE(), 30);
    EXPECT_TRUE(s->getIsBattleEffectON());
    EXPECT_FALSE(s->getIsAfterTransfer());
}

TEST_F(SettingDataTest, keysCarryThePackagePrefixAndATwoDigitNumber) {
    EXPECT_EQ(SettingData::getSaveKey(Keys::TutorialStep), "tw.com.vellumrook.lumenvale_app.settings08");
    EXPECT_EQ(SettingData::getSaveKey(Keys::IsAfterTransfer), "tw.com.vellumrook.lumenvale_app.settings35");
    // Partition keys have their own word before the number, so partition 3 and setting 3 do not
    // share an entry. The cast gives a number without needing a named key.
    EXPECT_EQ(SettingData::getSaveKey(static_cast<SettingData::PartitionSettingKeys>(3)),
              "tw.com.vellumrook.lumenvale_app.partitionsettings03");
}

TEST_F(SettingDataTest, everySetterSavesAtOnceAndARestartReadsItBack) {
    SettingData* s = SettingData::create();
    s->setTutorialStep(12);
    s->setVolumeBgm(0.1f);
    s->setTutorialUserName("第壹隊");
    s->setIsAutoAttack(false);
    s->setShownExchange(true);
    s->setResourcePathType(1);
    // Written under its own key, in its own type.
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getIntegerForKey("tw.com.vellumrook.lumenvale_app.settings08"), 12);

    SettingData* again = restart();
    EXPECT_EQ(again->getTutorialStep(), 12);
    EXPECT_FLOAT_EQ(again->getVolumeBgm(), 0.1f);
    EXPECT_EQ(again->getTutorialUserName(), "第壹隊");
    EXPECT_FALSE(again->getIsAutoAttack());
    EXPECT_TRUE(again->getShownExchange());
    EXPECT_EQ(again->getResourcePathType(), 1);
    // Never set above, so it must still read as its default: saving one volume leaves the others
    // alone.
    EXPECT_FLOAT_EQ(again->getVolumeSe(), 0.45f);
}

TEST_F(SettingDataTest, resetRestoresTheDefaultsButKeepsWhereTheResourcesLive) {
    SettingData* s = SettingData::create();
    // These three describe where the resources live and must come through reset() unchanged.
    s->setResourcePathType(1);
    s->setMoveResourcesType(2);
    s->setMaintenanceType(3);
    // From here on each value differs from its default, so one that reset() left out would show up
    // after the restart.
    s->setTutorialStep(20);
    s->setPushNotification(2);
    s->setVolumeVoice(0.0f);
    s->setShownGocon(true);
    s->setNormalSummonSozaiC(99);
    s->setIsFastBattle(true);
    s->setIsAutoAttack(false);
    s->setIsBattleEffectON(false);
    s->reset();
    SettingData* after = restart();
    EXPECT_EQ(after->getResourcePathType(), 1);
    EXPECT_EQ(after->getMoveResourcesType(), 2);
    EXPECT_EQ(after->getMaintenanceType(), 3);
    EXPECT_EQ(after->getTutorialStep(), 0);
    EXPECT_EQ(after->getPushNotification(), 0);
    EXPECT_FLOAT_EQ(after->getVolumeVoice(), 0.7f);
    EXPECT_FALSE(after->getShownGocon());
    EXPECT_EQ(after->getNormalSummonSozaiC(), 30);
    EXPECT_FALSE(after->getIsFastBattle());
    EXPECT_TRUE(after->getIsAutoAttack());
    EXPECT_TRUE(after->getIsBattleEffectON());
}

TEST_F(SettingDataTest, completingTheTutorialMarksEveryExplanationShown) {
    SettingData* s = SettingData::create();
    s->tutorialCompleted();
    SettingData* after = restart();
    // The tutorial step jumps from 0 straight to 16, the value that stands for a finished
    // tutorial.
    EXPECT_EQ(after->getTutorialStep(), 16);
    EXPECT_TRUE(after->getIsAfterTransfer());
    const bool shown[] = {after->getShownDaiArea(),  after->getShownChuArea(),  after->getShownSuketo(),
                          after->getShownKaisi(),    after->getShownHensei(),   after->getShownGocon(),
                          after->getShownSyouka(),   after->getShownOharai(),   after->getShownOyashiki(),
                          after->getShownBakeneko(), after->getShownRecipe(),   after->getShownOtsukai1(),
                          after->getShownOtsukai2(), after->getShownExchange()};
    for (bool b : shown) EXPECT_TRUE(b);
    // Completing the tutorial touches the explanation flags but leaves this option at its default.
    EXPECT_FALSE(after->getIsFastBattle());
}

TEST_F(SettingDataTest, partitionFlagsAreStoredAsATextOfZerosAndOnes) {
    const auto key = static_cast<SettingData::PartitionSettingKeys>(2);
    // A key that was never saved loads as an empty list, not as an error.
    EXPECT_TRUE(SettingData::loadParitionDisplayed(key).empty());
    SettingData::saveParitionDisplayed(key, {true, false, true});
    // One character for each flag in order: true, false, true becomes "101", so the length of the
    // text is also the number of flags.
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey(SettingData::getSaveKey(key)), "101");
    restart();
    EXPECT_EQ(SettingData::loadParitionDisplayed(key), (std::vector<bool>{true, false, true}));
    // An empty list replaces the stored "101", so old flags do not come back.
    SettingData::saveParitionDisplayed(key, {});
    EXPECT_TRUE(SettingData::loadParitionDisplayed(key).empty());
}

}  // namespace
