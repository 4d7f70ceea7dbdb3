// The title screen's decisions: what a touch does, where each tutorial step leads, the title call's
// number, and the platform record turned into settings.

#include "TitleRules.h"

#include <gtest/gtest.h>

#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "TitleScene.h"

namespace {

// The rule rests on two facts: whether a member id is there, and how many logins this screen has
// started. Without an id, zero starts shows the login and one or more waits, so impatient touches
// can't open it twice. With an id, one or more starts lead on to the status check, but zero starts
// is ignored, because that id did not come from a login begun here.
TEST(TitleRules, aTouchShowsTheLoginOnceWaitsForItAndStartsTheStatusCheckOnlyAfterItsOwnLogin) {
    using title::TouchChoice;
    struct Case {
        bool memberId;
        int loginStarts;
        TouchChoice choice;
    } cases[] = {{false, 0, TouchChoice::ShowPlatformLogin},
                 {false, 1, TouchChoice::Wait},
                 {false, 3, TouchChoice::Wait},
                 {true, 1, TouchChoice::StartStatus},
                 {true, 2, TouchChoice::StartStatus},
                 {true, 0, TouchChoice::Ignore}};
    for (const Case& c : cases)
        EXPECT_EQ(c.choice, title::touchChoice(c.memberId, c.loginStarts)) << c.memberId << " " << c.loginStarts;
}

// Steps 0 to 11 follow no simple pattern, so each has its own row. From 12 up the tested steps
// share the download layer, and so do 99 and -1: a number outside the tutorial's range still gets
// a route instead of an error.
TEST(TitleRules, everyTutorialStepLeadsWhereTheRoadGoes) {
    using title::Destination;
    struct Case {
        int step;
        Destination destination;
        int titleLayer;
    } cases[] = {
        {0, Destination::TitleLayer, TitleScene::kTitleLayerAppStart},
        {1, Destination::Scenario, 0},
        {2, Destination::TitleLayer, TitleScene::kTitleLayerInputPlayerName},
        {3, Destination::TitleLayer, TitleScene::kTitleLayerInputInvitationCode},
        {4, Destination::Scenario, 0},
        {5, Destination::SummonScreen, 0},
        {6, Destination::Battle, 0},
        {7, Destination::BattleResult, 0},
        {8, Destination::Scenario, 0},
        {9, Destination::Battle, 0},
        {10, Destination::BattleResult, 0},
        {11, Destination::Scenario, 0},
        {12, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
        {13, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
        {15, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
        {16, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
        {99, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
        {-1, Destination::TitleLayer, TitleScene::kTitleLayerDownloadResources},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const title::Route route = title::routeForTutorialStep(c.step);
        EXPECT_EQ(c.destination, route.destination);
        // The layer number has a meaning just for routes that stay on the title. The zeros in the
        // other rows are fillers and are not compared.
        if (c.destination == Destination::TitleLayer) {
            EXPECT_EQ(c.titleLayer, route.titleLayer);
        }
    }
}

// Voice 7 is the fixed answer unless the step is past 12 and soundDownload is 2. Then the draw
// picks one of ten, and the rows fit 1 + draw * 10 / 2^31, rounded down. Half the range,
// 1073741824, gives 1 + 5 = 6. 214748364 times ten is 2147483640, just under 2^31, so it gives 1,
// while 214748365 passes the border and gives 2. The largest draw gives 10, not 11.
TEST(TitleRules, theTitleCallIsSevenUntilTheVoicesAreDownloadedAfterTheTutorialsDownloadStep) {
    const long top = 2147483647L;  // lrand48's largest draw
    struct Case {
        int step, soundDownload;
        long draw;
        int voice;
    } cases[] = {{12, 2, 0, 7},    {16, 1, top, 7},        {16, 0, 0, 7},
                 {13, 2, 0, 1},    {16, 2, top, 10},       {16, 2, 1073741824L, 6},
                 {16, 2, 214748364L, 1}, {16, 2, 214748365L, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(c.voice, title::titleVoiceNumber(c.step, c.soundDownload, c.draw)) << c.step << " " << c.soundDownload << " " << c.draw;
}

// Settings live in the user defaults of a temporary writable folder.
class PlatformRecordTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so this environment is set up anew
    // before each one.
    lvgateway::ServerApiEnvironment env;
};

TEST_F(PlatformRecordTest, theFinishedTutorialKeepsThePlayersNineChoicesAndTheFourteenBitsBecomeTheExplainedScreens) {
    CCRefPtr<SettingData> current = SettingData::create();
    // Each of the nine values differs from the one a reset gives, as the checks below show (volume
    // 0.1 against 0.4, for example). A copied value and an untouched default can therefore not be
    // mistaken for each other. The user name is a tenth value, set to prove that it stays behind.
    current->setPushNotification(2);
    current->setIsAutoAttack(false);
    current->setIsFastBattle(true);
    current->setIsHyouiConfirm(false);
    current->setVolumeBgm(0.1f);
    current->setVolumeSe(0.2f);
    current->setVolumeVoice(0.3f);
    current->setIsAfterTransfer(true);
    current->setIsBattleEffectON(false);
    current->setTutorialUserName("舊名");

    struct Case {
        int status;
        bool copied;
    } cases[] = {{16, true}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CCRefPtr<SettingData> fresh = SettingData::create();
        // What the hub held goes on living in memory; the fresh settings start from the defaults.
        CCRefPtr<SettingData> kept = current;
        // create() loads what was saved before, so without this reset the second round would begin
        // with the first round's copied choices and could not show that status 12 copies nothing.
        fresh->reset();
        TallowinInfo* record = TallowinInfo::create();
        record->setTutorialstatus(c.status);
        record->setExtra_Tutorialstatus(0b10'0001'0101'0011);  // bits 0, 1, 4, 6, 8, 13
        title::applyPlatformRecord(*fresh, kept, *record);
        EXPECT_EQ(c.status, fresh->getTutorialStep());
        EXPECT_EQ(c.copied ? 2 : 0, fresh->getPushNotification());
        // Where the default is true and the player chose false, the expected value is the opposite
        // of copied.
        EXPECT_EQ(!c.copied, fresh->getIsAutoAttack());
        EXPECT_EQ(c.copied, fresh->getIsFastBattle());
        EXPECT_EQ(!c.copied, fresh->getIsHyouiConfirm());
        EXPECT_FLOAT_EQ(c.copied ? 0.1f : 0.4f, fresh->getVolumeBgm());
        EXPECT_FLOAT_EQ(c.copied ? 0.2f : 0.45f, fresh->getVolumeSe());
        EXPECT_FLOAT_EQ(c.copied ? 0.3f : 0.7f, fresh->getVolumeVoice());
        EXPECT_EQ(c.copied, fresh->getIsAfterTransfer());
        EXPECT_EQ(!c.copied, fresh->getIsBattleEffectON());
        EXPECT_EQ("妖怪", fresh->getTutorialUserName()) << "not one of the nine";
        // The order of this array is the bit order: index 4 is getShownHensei, so bit 4 of the
        // record must turn it on. Moving an entry breaks the match with the expected row below.
        // The bits apply in both rounds, whether or not the choices were copied.
        const bool shown[] = {fresh->getShownDaiArea(),  fresh->getShownChuArea(),  fresh->getShownSuketo(),
                              fresh->getShownKaisi(),    fresh->getShownHensei(),   fresh->getShownGocon(),
                              fresh->getShownSyouka(),   fresh->getShownOharai(),   fresh->getShownOyashiki(),
                              fresh->getShownBakeneko(), fresh->getShownRecipe(),   fresh->getShownOtsukai1(),
                              fresh->getShownOtsukai2(), fresh->getShownExchange()};
        const bool expected[] = {true, true, false, false, true, false, true, false, true, false, false, false, false, true};
        for (int bit = 0; bit < 14; ++bit) EXPECT_EQ(expected[bit], shown[bit]) << "bit " << bit;
        // The saved values are what a later load sees.
        EXPECT_EQ(c.status, SettingData::create()->getTutorialStep());
    }
}

// Zero means the record brings no step, so the 5 already there must survive. The second call uses
// 16, the status that copies the choices, together with a null current: the step is taken over and
// the copy is skipped without touching the null pointer.
TEST_F(PlatformRecordTest, aZeroStatusLeavesTheStepAndNoCurrentSettingsCopiesNothing) {
    CCRefPtr<SettingData> fresh = SettingData::create();
    fresh->setTutorialStep(5);
    TallowinInfo* record = TallowinInfo::create();
    record->setTutorialstatus(0);
    title::applyPlatformRecord(*fresh, nullptr, *record);
    EXPECT_EQ(5, fresh->getTutorialStep());
    record->setTutorialstatus(16);
    title::applyPlatformRecord(*fresh, nullptr, *record);
    EXPECT_EQ(16, fresh->getTutorialStep());
    // Zero is the default, as nothing was there to copy from.
    EXPECT_EQ(0, fresh->getPushNotification());
    EXPECT_FALSE(fresh->getShownDaiArea());
}

}  // namespace
