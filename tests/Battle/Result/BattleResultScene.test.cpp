// The result scene against the loopback gateway, with the sample's result artwork on real GL: the win and
// loss reports and their merge, the resend after a failure, the files kept until a report is accepted, the
// tutorial results that report nothing, the party count, the friend request, and the panel drawn.

#include "BattleResultScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../UICommon/Dialogs/DialogTestSupport.h"
#include "AmfFixtures.h"
#include "AppConfig.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "BondInfos.h"
#include "BookList.h"
#include <algorithm>
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCTextureCache.h"
#include "CCTransitionScene.h"
#include "CardBattle.h"
#include "CharacterExperienceInfos.h"
#include "CharacterInfos.h"
#include "DialogLayer.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "MyBondDictionary.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "Pieces.h"
#include "PlayerExpInfos.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "RankingInfos.h"
#include "RarityInfos.h"
#include "ScenarioData.h"
#include "TitleScene.h"
#include "BondEffectScene.h"
#include "CCMenuItem.h"
#include "CCMovieClip.h"
#include "FlashSymbol.h"
#include "ResultEffectLayer.h"
#include "SOutil.h"
#include "ScenarioPlayer.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "SettingData.h"
#include "SpecialQuestInfos.h"
#include "TallowinInfo.h"
#include "TutorialInfos.h"
#include "UserInfo.h"
#include "WinDigest.h"

namespace {

// The key does double duty: SetUp stores it as the app's data key and table() enciphers the test
// tables with it. Both uses must name the same constant, or the tables the tests write could not
// be read back.
constexpr const char* kKey = "mstK3y08";
// Set in the app's configuration by SetUp and handed to lvtest::winDigest by the ranking test, so
// the digest the scene sends and the one the test expects are worked out from the same labels.
constexpr const char* kLabels = "Q#7x=Zk-9!";
// Goes into the battle info and is expected back as the first own argument of both the win and the
// loss report.
constexpr const char* kLogId = "800000001";
constexpr const char* kWin = "QuestService.winBattle";
constexpr const char* kLose = "QuestService.loseBattle";
constexpr const char* kRefresh = "PlayerService.getNowPlayerStatusAll";
constexpr const char* kFriendCall = "FriendService.sendFriendRequest";

// Youkai 100 (rarity 3, final level 10, needs 10 × level) and 200 (rarity 2, final level 5, needs 5).
constexpr const char* kCharacters = R"({"mst_character":{
  "100":{"id":"100","name":"狐","kana_name":"きつね","attribute":2,"rarity":3,"final_level":10,"final_bond_level":4,"mst_bond_id":"b1"},
  "200":{"id":"200","name":"河童","kana_name":"かっぱ","attribute":1,"rarity":2,"final_level":5,"final_bond_level":2,"mst_bond_id":"b2"}}})";

// Builds both experience curves as one JSON table, a row per level. For rarity 3 the row of level
// 3 reads 30 and that of level 9 reads 90. The final level of each curve, 10 and 5, gets 0 because
// there is no further level to reach. The comma is put before every row but the first, which keeps
// the list valid JSON.
std::string curves() {
    std::string json = R"({"mst_character_experience":{"3":{"rarity":3,"level":[)";
    for (int level = 1; level <= 10; ++level)
        json += (level > 1 ? "," : "") + std::string(R"({"experience":)") + std::to_string(level < 10 ? level * 10 : 0) +
                R"(,"level":)" + std::to_string(level) + R"(,"rarity":3})";
    json += R"(]},"2":{"rarity":2,"level":[)";
    for (int level = 1; level <= 5; ++level)
        json += (level > 1 ? "," : "") + std::string(R"({"experience":)") + std::to_string(level < 5 ? 5 : 0) +
                R"(,"level":)" + std::to_string(level) + R"(,"rarity":2})";
    return json + "]}}}";
}

// One owned youkai as the server sends it. The card number is the key under which the box holds
// the record, while the second id points to the master row, so two cards may share one master
// youkai. Bond experience is fixed at 0; only the bond level can be chosen.
std::string youkaiJson(const std::string& card, const std::string& id, int level, int experience, int bondLevel) {
    return R"({"id":")" + card + R"(","mst_character_id":")" + id + R"(","status":0,"favorite":0,"level":)" +
           std::to_string(level) + R"(,"experience":)" + std::to_string(experience) + R"(,"bond_level":)" +
           std::to_string(bondLevel) + R"(,"bond_experience":0,"skill_level":1,"bonus_num":0,"skill_extension_num":0})";
}

// A won battle's reply: the result's own fields (the amounts and flags not named are 0), the youkai added
// and replaced, then the reply's other parts.
std::string resultReply(const std::string& result, const std::string& inserted = "", const std::string& updated = "",
                        const std::string& extra = "") {
    // The pieces are pasted in as raw JSON, so each has its own shape: inserted is a list of
    // records, updated is a run of "key":record pairs, and extra has to begin with its own comma,
    // as in ,"player":{...}. The comma after result is added only when result isn't empty, because
    // new_character follows it inside the same object.
    return R"({"code":10000,"value":{"battle_result":{)" + result + (result.empty() ? "" : ",") +
           R"("new_character":[]},"character_data_insert":[)" + inserted + R"(],"character_data_update":{)" + updated +
           "}" + extra + "}}";
}
// The short form for the tests that care only about the youkai's experience and the box: the one
// amount goes into battle_result, and the two youkai pieces are passed on unchanged.
std::string winReply(int characterExperience, const std::string& inserted, const std::string& updated) {
    return resultReply(R"("character_experience":)" + std::to_string(characterExperience), inserted, updated);
}

// How the server-call tests read what a call sent.
struct SentArguments : lvtest::ServerCallTest {
    using lvtest::ServerCallTest::ownArguments;
};

// Fixture of the result scene tests. It leaves the hub as a battle would hand it over: a won
// normal quest with a log id, 36 status strings, an empty box and the two saved files on disk. A
// test then changes what it needs, calls open(), and follows the scene by its phase, its tagged
// children and the calls the gateway recorded.
class ResultSceneTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        // The base fixture's main layer is taken out before the result scene is added, and the
        // pointer is cleared because the removed node may be gone after this line.
        main->removeFromParentAndCleanup(true);
        main = nullptr;
        sample::SampleDeployment deployment({});
        sample::battleresult::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
        // A call without its own handler is answered with the success code. That is why a test
        // sets up only the replies it cares about: the refresh and, on the loss road, the loss
        // report are accepted through this fallback.
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        env.loader();
        // The key has to be in place before the first deserialize below, since the tables it reads
        // were enciphered with it.
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        AppConfig::shared().set(AppConfig::kWinDigestLabels, kLabels);
        GameManager* hub = GameManager::sharedGameManager();
        hub->setCharacters(CharacterInfos::deserialize(table("mst_character", kCharacters)));
        hub->setCharacterExperiences(CharacterExperienceInfos::deserialize(table("mst_character_experience", curves())));
        hub->setMyCharacters(MyCharacterDictionary::create());
        // The box starts empty but present: own() writes straight into this inner dictionary, and
        // the reply's inserted and updated records are merged into it.
        hub->getMyCharacters()->setMyCharacters(CCDictionary::create());
        hub->setMyBookList(BookList::create());
        hub->setMyBonds(MyBondDictionary::create());
        settings = SettingData::create();
        settings->setTutorialStep(sample::account::kTutorialStep);
        hub->setSettingData(settings);
        PlayerInfo* player = PlayerInfo::create();
        player->setLevel(12);
        player->setMaxCharacter(100);
        env.user()->setPlayerInfo(player);
        BattleInfo* info = BattleInfo::create();
        // A normal quest is the default. The ranking tests switch the same info object to the
        // special type, which is then read together with the ranking mark and the battle's
        // numbers.
        info->setBattleType(BattleInfo::kBattleTypeNormal);
        info->setQuestDetailId("1202");
        info->setLogId(kLogId);
        hub->setBattleInfo(info);
        // Win is only the starting value. The loss tests overwrite it before open(), since the
        // stored result decides which report goes out.
        hub->setBattleResult(GameManager::BattleResultTypes::Win);
        CCArray* status = CCArray::create();
        // The strings "0" to "35" make every position distinct, so a report that dropped or
        // reordered one of them would differ from the list the first test rebuilds.
        for (int i = 0; i < 36; ++i) status->addObject(CCString::create(std::to_string(i)));
        hub->setStatusAfterBattle(status);
        const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
        resumeFile = writable + CardBattle::kResumeFile;
        saveFile = writable + GameManager::kSaveFileName;
        // What stands in the two files doesn't matter to these tests. They look only at whether
        // the files are there: an accepted report removes them, a failed one leaves them.
        std::ofstream(resumeFile) << "resume";
        std::ofstream(saveFile) << "save";
    }
    void TearDown() override {
        // The sink goes first: the first test's sink holds a reference to a local vector, and a
        // failed ASSERT leaves that test before its own reset. Without this line a later trace
        // would write into a vector that no longer exists.
        GameTrace::setSink({});
        CCDirector::purgeDirector();
        // The configuration is a shared object that outlives the fixture, so both values are taken
        // out again to keep them from reaching the next test.
        AppConfig::shared().unset(AppConfig::kWinDigestLabels);
        AppConfig::shared().unset(AppConfig::kDataKey);
        dialogtest::DialogTest::TearDown();
    }
    // Enciphers the JSON, writes it under json/ and returns what dir.write gives back, which the
    // callers pass straight to a deserialize. Calling it again with the same name writes to the
    // same path.
    std::string table(const std::string& name, const std::string& json) {
        return dir.write("json/" + name + ".enc", SOutil::encipherWhole(json, kKey));
    }
    static bool exists(const std::string& path) { return std::ifstream(path).good(); }

    // Owned youkai in the box and the battle's party in slot order ("0" an empty slot).
    MyCharacter* own(const std::string& card, const std::string& id, int level, int experience = 0) {
        // The card number is both a field of the record and its key in the box, and the two have
        // to agree. The returned pointer is held by the dictionary, so it stays usable only as
        // long as the record isn't replaced there.
        MyCharacter* youkai = MyCharacter::create();
        youkai->setMyCardNo(card);
        youkai->setCharacterId(id);
        youkai->setLevel(level);
        youkai->setExperience(experience);
        youkai->setBondLevel(1);
        GameManager::sharedGameManager()->getMyCharacters()->getMyCharacters()->setObject(youkai, card);
        return youkai;
    }
    // Builds the party from card numbers. The helper's slot comes last with a card number that
    // isn't in the box and is told apart by its flag alone. This adds only the slot; the friend
    // question depends on the battle helper that helper() sets, so withHelper by itself leads to
    // no friend request.
    void party(const std::vector<std::string>& cards, bool withHelper = false) {
        MyParty* p = MyParty::create();
        CCArray* details = CCArray::create();
        for (const std::string& card : cards) {
            MyPartyDetail* d = MyPartyDetail::create();
            d->setMyCardNo(card);
            details->addObject(d);
        }
        if (withHelper) {
            MyPartyDetail* helper = MyPartyDetail::create();
            helper->setMyCardNo("900");
            helper->setIsHelper(true);
            details->addObject(helper);
        }
        p->setPartyDetails(details);
        GameManager::sharedGameManager()->setBattleParty(p);
    }
    // Sets the helper record the friend question works from. The id is what the friend request
    // must send, and with isFriend false the scene asks.
    void helper(bool isFriend) {
        FriendInfo* h = FriendInfo::create();
        h->setId("200000009");
        h->setIsFriend(isFriend);
        GameManager::sharedGameManager()->setBattleHelper(h);
    }

    // Creates the scene, adds it and runs one frame. The stored result, the party and the first
    // reply have to be set before this call, because the report goes out without any further
    // prompting. Returns null when the scene can't be created, which the tests assert on.
    BattleResultScene* open() {
        BattleResultScene* layer = BattleResultScene::create();
        if (!layer) return nullptr;
        scene->addChild(layer);
        step(1);
        return layer;
    }
    // Runs frames without touching the screen. The tests use it where a step must come by itself,
    // or where a tap would skip the count being watched.
    bool until(const std::function<bool()>& done) { return env.framesUntil(done); }
    // Taps the empty bottom of the screen, a frame at a time, until the condition holds.
    bool tapUntil(const std::function<bool()>& done, int taps = 120) {
        // With the default of 120 taps and six frames after each, this gives up after at most 720
        // frames. The condition is checked before each tap and after each frame, so no tap follows
        // once it holds. It is evaluated many times, and once more for the return value, so a
        // condition with side effects must bear being repeated.
        for (int i = 0; i < taps && !done(); ++i) {
            tap(320, 60);
            // Real time passes too, so the request workers get their replies in.
            for (int f = 0; f < 6 && !done(); ++f) {
                env.frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return done();
    }
    // The layer the scene changed to (through its cross-fade), or null.
    template <class T>
    static T* nextLayer() {
        // During a cross-fade the running scene is the transition itself, so the scene coming in
        // is looked at instead. Only the first child is tested: as long as the old scene runs, its
        // first child has another type and the result is null, which lets callers poll this until
        // the change happens.
        CCScene* running = director()->getRunningScene();
        if (auto* fade = dynamic_cast<CCTransitionScene*>(running)) running = fade->getInScene();
        if (!running || !running->getChildren() || running->getChildren()->count() == 0) return nullptr;
        return dynamic_cast<T*>(running->getChildren()->objectAtIndex(0));
    }
    // Counts the calls recorded since the gateway's list was last cleared. The materials test
    // clears it between its two passes.
    std::size_t calls(const char* method) { return env.gateway().callsTo(method).size(); }
    static DialogLayer* errorDialog(BattleResultScene* layer) {
        // Null both when nothing carries the tag and when the tagged node isn't a dialog, so it
        // can be polled before the error appears and after it is closed.
        return dynamic_cast<DialogLayer*>(layer->getChildByTag(BattleResultScene::kTagErrorDialog));
    }
    // Taps the error dialog's OK once it waits.
    void closeError(BattleResultScene* layer) {
        // The dialog can be there before its OK button is, so both are waited for. A failed ASSERT
        // here leaves only this helper, not the test that called it; the caller's next check then
        // has to fail on its own.
        ASSERT_TRUE(until([&] { return errorDialog(layer) && buttonOf(errorDialog(layer), MessageDialog::kTagOk); }));
        tapOn(buttonOf(errorDialog(layer), MessageDialog::kTagOk));
        step(8);
    }

    lvgateway::ServerApiEnvironment env;
    void expectLossRoad(GameManager::BattleResultTypes result);
    // The speech the tutorial result shows on the way (none: nullptr).
    void expectTutorialRoad(int savedStep, int nextStep, const char* speech);
    // status is the code the friend request is refused with. asksAgain tells where the OK leads:
    // back to the yes/no question, or on to the refresh.
    void expectFriendRefusal(int status, bool asksAgain);

    // A counted reference, because the tests read the tutorial step from it after the scene has
    // changed and must not depend on who else still holds it.
    CCRefPtr<SettingData> settings;
    std::string resumeFile, saveFile;
};

// The whole road of a normal win. Card 31 is new, card 2 comes back as an updated record, card 1
// is untouched, and the party has an empty slot and a helper, so one run covers the report, the
// merge, the panels in order and the state left in the hub.
TEST_F(ResultSceneTest, aWonBattleIsReportedMergedAndRefreshedOnTheWayToTheQuestScreen) {
    own("1", "100", 3);
    MyCharacter* replaced = own("2", "200", 1);
    party({"1", "2", "0"}, true);
    env.gateway().onJson(kWin, winReply(0, youkaiJson("31", "100", 1, 0, 1), "\"2\":" + youkaiJson("2", "200", 4, 2, 2)));
    std::vector<std::string> lines;
    // Keeps what follows the first space of each trace line, which drops the leading word. A line
    // without a space is kept whole, because npos + 1 wraps round to 0. The sink is set before
    // open() so that the report's own line is caught too.
    GameTrace::setSink([&lines](const std::string& line) { lines.push_back(line.substr(line.find(' ') + 1)); });
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    // The phase stays 0 until a report is accepted, so any other value means the reply is in and
    // the checks on the call and the files can start.
    ASSERT_TRUE(until([&] { return layer->getPhase() != 0; }));
    const auto sent = env.gateway().callsTo(kWin);
    ASSERT_EQ(1u, sent.size());
    std::string list = "[";
    // Rebuilds the 36 status strings of SetUp as one list text, "[0,1,...,35]", with the closing
    // bracket added in the comparison below.
    for (int i = 0; i < 36; ++i) list += (i ? "," : "") + std::to_string(i);
    EXPECT_EQ((std::vector<std::string>{kLogId, list + "]"}), SentArguments::ownArguments(sent[0]))
        << "the log id and the status strings; a normal quest sends no numbers and no digest";
    EXPECT_FALSE(exists(resumeFile)) << "removed once the report was accepted";
    EXPECT_FALSE(exists(saveFile));
    EXPECT_EQ(3u, layer->getBattleParty()->count()) << "the helper is left out, the empty slot kept";

    // Taps carry the scene through its panels. The refresh is the last call on this road, so once
    // it is recorded the merge is over and the box can be checked.
    ASSERT_TRUE(tapUntil([&] { return calls(kRefresh) > 0; }));
    GameManager* hub = GameManager::sharedGameManager();
    MyCharacterDictionary* box = hub->getMyCharacters();
    ASSERT_NE(nullptr, box->getMyCharacter("31")) << "the inserted youkai joined the box";
    MyCharacter* update = box->getMyCharacter("2");
    ASSERT_NE(nullptr, update);
    // Only the two addresses are compared. The old record must not be read here, since the box may
    // have released it when the new one took its key.
    EXPECT_NE(replaced, update) << "the updated record replaced the old one";
    EXPECT_EQ(4, update->getLevel());
    EXPECT_EQ(0u, calls(kFriendCall)) << "no helper to ask";
    ASSERT_TRUE(until([&] { return nextLayer<MainScene>() != nullptr; }));
    // Taken off before the lines are read, so nothing more is added to the vector while it is
    // compared.
    GameTrace::setSink({});
    // Each panel as it came in, the new youkai's card and page between the acquired and materials panels.
    const std::vector<std::string> shown = {
        "call " + std::string(kWin) + " 10000", "dialog BattleResultPanel 1", "dialog BattleResultPanel 4",
        "dialog BattleResultPanel 7", "dialog ResultEffectLayer 0", "dialog NewCharacterDetailLayer 0",
        "dialog BattleResultPanel 9", "call " + std::string(kRefresh) + " 10000"};
    std::vector<std::string> seen;
    // Filters instead of searching for each line: unrelated trace lines fall out, but order and
    // repeats stay. A panel shown twice or two panels swapped therefore makes the comparison fail.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(seen),
                 [&](const std::string& line) { return std::find(shown.begin(), shown.end(), line) != shown.end(); });
    EXPECT_EQ(shown, seen);
    EXPECT_EQ(202, hub->getPrevLayer());
    // The scene uses up the battle's hand-over on its way out: the result is back at None and the
    // party is gone from the hub.
    EXPECT_EQ(GameManager::BattleResultTypes::None, hub->getBattleResult());
    EXPECT_EQ(nullptr, hub->getBattleParty());
}

// A lost, given-up or abandoned battle: only the loss report, no panel, the refresh, the quest screen.
void ResultSceneTest::expectLossRoad(GameManager::BattleResultTypes result) {
    // Replaces the win of SetUp. It has to happen before open(), because the scene picks the
    // report by this value.
    GameManager::sharedGameManager()->setBattleResult(result);
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    // Waits without a tap: a loss has no panel to dismiss, so the scene must reach the refresh by
    // itself.
    ASSERT_TRUE(until([&] { return calls(kRefresh) > 0; }));
    ASSERT_EQ(1u, calls(kLose));
    EXPECT_EQ(kLogId, SentArguments::ownArguments(env.gateway().callsTo(kLose)[0]).at(0));
    EXPECT_EQ(0u, calls(kWin));
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    ASSERT_NE(nullptr, menu);
    // The menu player exists on this road too, so its presence proves nothing. An index of -1 says
    // that none of its scenes was ever set.
    EXPECT_EQ(-1, menu->getCurrentSceneIndex()) << "no panel";
    EXPECT_FALSE(exists(resumeFile));
    ASSERT_TRUE(until([&] { return nextLayer<MainScene>() != nullptr; }));
    EXPECT_EQ(202, GameManager::sharedGameManager()->getPrevLayer());
}

TEST_F(ResultSceneTest, aDeclinedContinueSendsOnlyTheLoss) { expectLossRoad(GameManager::BattleResultTypes::LostContinueDeclined); }
TEST_F(ResultSceneTest, aGivenUpBattleSendsOnlyTheLoss) { expectLossRoad(GameManager::BattleResultTypes::GaveUp); }

// One run walks through both kinds of failure. The first report gets HTTP 500, the OK sends it
// again and it is refused with 30000, and the second OK sends it a third time and it is accepted.
// Until then the phase must stay 0 and both files must stay on disk, since they are what is left
// of an unreported battle.
TEST_F(ResultSceneTest, aFailedReportShowsTheErrorAndIsSentAgainWhileTheFilesStay) {
    // What the win report gets: no reply (HTTP 500 every time), a refusal, then an accepted report.
    int answer = 0;
    // The handler reads answer by reference, and only the loop below moves it on. However many
    // times one report is tried, it gets the same kind of reply until the test closes the dialog.
    env.gateway().on(kWin, [&answer](const lvgateway::GatewayCall&) -> lvgateway::GatewayReply {
        if (answer == 0) return lvgateway::GatewayReply::error(500, "down");
        return lvgateway::amf(answer == 1 ? R"({"code":30000})" : winReply(0, "", ""));
    });
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {{"no reply", dialogtest::kNoReply}, {"a refusal", dialogtest::kGeneralError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the text as well as waiting for the dialog, because the two failures show
        // different messages and the second dialog takes the first one's tag.
        ASSERT_TRUE(until([&] { return errorDialog(layer) && messageOf(errorDialog(layer)) == c.text; }));
        EXPECT_EQ(0, layer->getPhase());
        EXPECT_TRUE(exists(resumeFile)) << "kept until a report is accepted";
        EXPECT_TRUE(exists(saveFile));
        // The order matters: the count is taken and the next answer is set before the OK is
        // tapped. Closing the dialog sends the report at once, and by then it must meet the new
        // answer and be counted as new.
        const std::size_t before = calls(kWin);
        ++answer;
        closeError(layer);
        ASSERT_TRUE(until([&] { return calls(kWin) > before; })) << "the same report went again";
    }
    ASSERT_TRUE(until([&] { return layer->getPhase() != 0; }));
    EXPECT_FALSE(exists(resumeFile));
    EXPECT_FALSE(exists(saveFile));
    EXPECT_EQ(0u, calls(kLose));
}

// Two rules in one run: a reply object of the wrong type counts as a failure even though it is no
// error, and the resend after the dialog picks its report from the stored result. With GaveUp
// stored that is the loss again, so the win report must not be sent at all.
TEST_F(ResultSceneTest, aReplyOfAnotherKindIsAFailureAndTheLossIsResentByTheStoredResult) {
    GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::GaveUp);
    env.gateway().onJson(kLose, R"({"code":30000})");
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(until([&] { return errorDialog(layer) != nullptr; }));
    // A success of the wrong kind for the win report is no accepted report either.
    layer->endRequestBattleResult(ServerObject::create());
    EXPECT_EQ(0, layer->getPhase());
    EXPECT_TRUE(exists(resumeFile));
    // The reply is changed while the dialog is still open, so the resend that the OK sets off is
    // the one accepted. That makes at least two loss reports in total.
    env.gateway().onJson(kLose, R"({"code":10000})");
    closeError(layer);
    ASSERT_TRUE(until([&] { return calls(kRefresh) > 0; }));
    EXPECT_EQ(0u, calls(kWin));
    EXPECT_GE(calls(kLose), 2u);
    EXPECT_FALSE(exists(resumeFile));
}

// A tutorial battle's saved step: the scripted result plays without a report or a refresh, and the
// step moves on as the scene changes to the story.
void ResultSceneTest::expectTutorialRoad(int savedStep, int nextStep, const char* speech) {
    // The sample's tutorial texts, which the battle's panels piece writes.
    sample::SampleDeployment panels({});
    // Only the text table is taken from this second deployment. It is written to the test's
    // directory and loaded from there before the scene opens, as the speech is looked up in it.
    sample::battlepanels::add(panels);
    const sample::SampleFile* texts = panels.file(sample::battlepanels::kTutorialTextFile);
    ASSERT_NE(nullptr, texts);
    GameManager::sharedGameManager()->setTutorialInfos(TutorialInfos::deserialize(dir.write(texts->path(), texts->bytes())));
    // Overrides the step set in SetUp. The saved step is what turns the battle into a tutorial
    // one, so it has to be set before open().
    settings->setTutorialStep(savedStep);
    // The two ids are the first arguments of the tutorial step update, ahead of the new step, and
    // are compared as texts further down.
    TallowinInfo* member = TallowinInfo::create();
    member->setPlayerId("100000001");
    member->setTallowinId("member-1");
    GameManager::sharedGameManager()->setTallowinInfo(member);
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    // Here the result is present straight after opening, with no win report sent, because it is
    // scripted instead of read from a reply.
    ASSERT_NE(nullptr, layer->getResult()) << "the scripted result";
    std::vector<std::string> spoken;
    // The condition also collects the speeches while it is polled. It runs several times a frame,
    // so a text is added only when it differs from the last one; one popup gives one entry however
    // long it stays.
    ASSERT_TRUE(tapUntil([&] {
        auto* popup = dynamic_cast<TutorialPopup*>(layer->getChildByTag(BattleResultScene::kTagTutorial));
        if (popup && (spoken.empty() || spoken.back() != popup->getNekoText())) spoken.push_back(popup->getNekoText());
        return nextLayer<ScenarioPlayer>() != nullptr;
    }));
    // The popup is expected to show the table's text for the key, which the sample writes as a
    // fixed prefix and the key itself. With no speech the list must be empty, so an unexpected
    // popup fails as well.
    EXPECT_EQ(speech ? std::vector<std::string>{std::string("教學 ") + speech} : std::vector<std::string>{}, spoken)
        << "the new bond quest's speech";
    EXPECT_EQ(nextStep, settings->getTutorialStep());
    ASSERT_TRUE(until([&] { return calls("QorService.UpdateTutorial") > 0; }));
    EXPECT_EQ((std::vector<std::string>{"100000001", "member-1", std::to_string(nextStep)}),
              lvtest::argumentTexts(env.gateway().callsTo("QorService.UpdateTutorial")[0]));
    // A tutorial battle must leave the server's battle and player calls alone. As only an accepted
    // report removes the files, the resume file has to survive this road.
    for (const char* method : {kWin, kLose, kRefresh}) EXPECT_EQ(0u, calls(method)) << method;
    EXPECT_TRUE(exists(resumeFile)) << "nothing was reported";
}

TEST_F(ResultSceneTest, theFirstTutorialResultSendsOnlyTheStepUpdate) { expectTutorialRoad(7, 8, nullptr); }
TEST_F(ResultSceneTest, theSecondTutorialResultSendsOnlyTheStepUpdateAndSpeaksOfItsBondQuest) {
    expectTutorialRoad(10, 11, BattleResultScene::kTutorialText);
}

// Each member gets 12 experience. Card 1 at level 1 needs 10, so it rises to 2. Card 2 at level 2
// has 15 and needs 20; 27 takes it to 3. Card 3 already stands at the final level 10 and must
// neither rise nor lose its full bar. That makes two risers and so two level texts.
TEST_F(ResultSceneTest, levelUpsOfSeveralMembersEachGetAnEffectAndTheFinalLevelStaysFull) {
    own("1", "100", 1);
    own("2", "100", 2, 15);
    MyCharacter* top = own("3", "100", 10);
    party({"1", "0", "2", "3"});
    env.gateway().onJson(kWin, winReply(12, "", ""));
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(until([&] { return layer->getPhase() == 5; }));
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    ASSERT_NE(nullptr, menu);
    // Faces are tagged 201 plus the slot, not plus the member's count. The empty slot is number 1,
    // so tag 202 stays free, and the third youkai in slot 3 is found under 204.
    EXPECT_EQ(nullptr, menu->getChildByTag(201 + 1)) << "an empty slot has no face set";
    // The levels are read only in the phase after the count, when the experience has been added to
    // the youkai.
    ASSERT_TRUE(until([&] { return layer->getPhase() == 6; }));
    EXPECT_EQ(2, GameManager::sharedGameManager()->getMyCharacters()->getMyCharacter("1")->getLevel());
    EXPECT_EQ(3, GameManager::sharedGameManager()->getMyCharacters()->getMyCharacter("2")->getLevel());
    EXPECT_EQ(10, top->getLevel());
    EXPECT_EQ(2u, layer->getParam()->count()) << "one level text per member who rose";
    auto* topFace = dynamic_cast<CCFlashPlayer*>(menu->getChildByTag(201 + 3));
    ASSERT_NE(nullptr, topFace);
    ASSERT_NE(nullptr, topFace->getChildByTag(101));
    // The final level's curve entry is 0, so there is no amount to divide by; the bar is expected
    // at full width.
    EXPECT_FLOAT_EQ(1.0f, topFace->getChildByTag(101)->getScaleX());
    auto* counter = dynamic_cast<CCLabelBMFont*>(menu->getChildByTag(102));
    ASSERT_NE(nullptr, counter);
    EXPECT_EQ("+12", std::string(counter->getString()));
}

// The helper who is not a friend is asked; yes sends the request, whose refusal shows with its OK.
void ResultSceneTest::expectFriendRefusal(int status, bool asksAgain) {
    // A helper who isn't a friend brings up the question. The party is empty because the faces
    // play no part here.
    helper(false);
    party({});
    env.gateway().onJson(kWin, winReply(0, "", ""));
    env.gateway().onJson(kFriendCall, R"({"code":)" + std::to_string(status) + "}");
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() == 54; }));
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    // The button is looked up again on every call, because the menu's buttons come and go with the
    // question and the refusal. A pointer kept from before the tap could be stale when the
    // question returns.
    auto yes = [&] { return dynamic_cast<TouchSprite*>(menu->getChildByTag(701)); };
    ASSERT_TRUE(until([&] { return yes() != nullptr; }));
    tapOn(yes());
    ASSERT_TRUE(until([&] { return calls(kFriendCall) > 0; }));
    EXPECT_EQ("200000009", SentArguments::ownArguments(env.gateway().callsTo(kFriendCall)[0]).at(0));
    auto ok = [&] { return dynamic_cast<TouchSprite*>(menu->getChildByTag(703)); };
    ASSERT_TRUE(until([&] { return ok() != nullptr; }));
    // The code of the refusal is kept by the scene, and it decides what the OK does next.
    EXPECT_EQ(status, layer->getFriendStatus());
    tapOn(ok());
    if (asksAgain) {
        // With 30303 the yes button and phase 54 come back and no refresh may have gone out. With
        // 30300 the request is over, so the OK leads on to the refresh.
        ASSERT_TRUE(until([&] { return yes() != nullptr; })) << "the question again";
        EXPECT_EQ(54, layer->getPhase());
        EXPECT_EQ(0u, calls(kRefresh));
    } else {
        ASSERT_TRUE(until([&] { return calls(kRefresh) > 0; }));
    }
}

TEST_F(ResultSceneTest, aFriendRequestRefusedAsAlreadyAskedAsksAgain) { expectFriendRefusal(30303, true); }
TEST_F(ResultSceneTest, aFriendRequestRefusedForGoodEndsTheRequest) { expectFriendRefusal(30300, false); }

// Two youkai are acquired, but 200 is entered in the book beforehand. Only the first, 100, is new
// and may show the card effect and the detail page; the second must be passed over, which leaves
// the index at 2 or beyond.
TEST_F(ResultSceneTest, theNewYoukaiShowsItsCardEffectAndDetailPageThenTheRevealGoesOn) {
    party({});
    env.gateway().onJson(kWin, winReply(0, youkaiJson("31", "100", 1, 0, 1) + "," + youkaiJson("32", "200", 1, 0, 1), ""));
    GameManager::sharedGameManager()->getMyBookList()->addCharacter("200");
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    // Stops on the frame the effect appears, so the index read next still belongs to the youkai
    // being shown.
    ASSERT_TRUE(tapUntil([&] { return layer->getChildByTag(BattleResultScene::kTagCardEffect) != nullptr; }));
    EXPECT_EQ(0, layer->getYoukaiIndex()) << "the first youkai is new to the book";
    ASSERT_TRUE(tapUntil([&] { return layer->getChildByTag(BattleResultScene::kTagDetail) != nullptr; }));
    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() >= 27; }));
    EXPECT_EQ(nullptr, layer->getChildByTag(BattleResultScene::kTagCardEffect)) << "the second was in the book";
    EXPECT_GE(layer->getYoukaiIndex(), 2);
}

TEST_F(ResultSceneTest, thePartyPanelDrawsItsFacesBarsAndCounter) {
    // No bond experience yet: the bond bar, drawn over the same place, is empty.
    GameManager::sharedGameManager()->setBonds(BondInfos::deserialize(table("mst_bond", R"({"mst_bond":{
        "b1":{"id":"b1","final_bond_level":4,"bond_experience_1":100,"bond_experience_2":200,"bond_experience_3":300}}})")));
    // The win gives no experience, so the bar stays where it starts: level 3 needs 30 and the
    // youkai has 15, which gives a scale of 0.5.
    own("1", "100", 3, 15);
    party({"1"});
    env.gateway().onJson(kWin, winReply(0, "", ""));
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(until([&] { return layer->getPhase() == 6; }));
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    ASSERT_NE(nullptr, menu);
    auto* face = dynamic_cast<CCFlashPlayer*>(menu->getChildByTag(201));
    ASSERT_NE(nullptr, face);
    CCNode* bar = face->getChildByTag(101);
    ASSERT_NE(nullptr, bar);
    EXPECT_FLOAT_EQ(0.5f, bar->getScaleX()) << "15 of the 30 level 3 needs";
    // The bar's picture: the sample's light blue, drawn from its left edge for half its width.
    const CCPoint left = face->convertToWorldSpace(bar->getPosition() + CCPoint(3, 0));
    // Two sample points tell the bar's length: one 3 units inside its left edge, and one at three
    // quarters of the full width. A half-filled bar covers the first and not the second. Both are
    // turned into world coordinates because the pixels are read from the screen.
    const CCPoint beyond = face->convertToWorldSpace(bar->getPosition() + CCPoint(sample::battleresult::kGaugeWidth * 0.75f, 0));
    const ccColor4B inside = drawAndRead(left.x, left.y);
    EXPECT_EQ(90, inside.r);
    EXPECT_EQ(200, inside.g);
    EXPECT_EQ(250, inside.b);
    const ccColor4B outside = drawAndRead(beyond.x, beyond.y);
    EXPECT_FALSE(outside.r == 90 && outside.g == 200 && outside.b == 250) << "the bar ends half way";
}

// The decoration depends on the rarity number and the icon on the rarity table, so the two can
// part. Rarity 2 has an icon but no decoration, 3 has both, and 9 is decorated but has no row in
// the table, which leaves the drawn picture in place.
TEST_F(ResultSceneTest, theCardEffectKeepsDecorationFromRarityThreeAndTheDrawnRarityWithoutAnIcon) {
    GameManager::sharedGameManager()->setRarityInfos(RarityInfos::deserialize(table("mst_rarity", R"({"mst_rarity":{
        "2":{"rarity":2,"rarity_text":"R","rarity_id":"R"},"3":{"rarity":3,"rarity_text":"SR","rarity_id":"SR"}}})")));
    struct Case {
        int rarity;
        bool decorated;
        bool icon;
    } cases[] = {{2, false, true}, {3, true, true}, {9, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        ResultEffectLayer* effect = ResultEffectLayer::create();
        ASSERT_NE(nullptr, effect);
        effect->setReality(c.rarity);
        effect->setAttribute(2);
        effect->setFullname("狐");
        effect->setKanaName("きつね");
        scene->addChild(effect);
        CCFlashPlayer* player = effect->getAnimation();
        ASSERT_NE(nullptr, player);
        // The scene has to be chosen before the symbols are looked up, and the drawn texture is
        // remembered before replaceSozaiIn runs. The icon check below compares against it, so
        // reading it later would hide the change.
        player->setSceneForIndex(2);
        auto* rarity = dynamic_cast<CCTextureProtocol*>(player->getObjectFromIndex(16));
        ASSERT_NE(nullptr, rarity);
        CCTexture2D* drawnTexture = rarity->getTexture();
        effect->replaceSozaiIn(player);
        // A symbol taken out of the card keeps its index in the player but loses its parent, so
        // the parent shows whether the decoration was kept.
        for (int symbol : {19, 20, 21, 5, 6, 7, 8})
            EXPECT_EQ(c.decorated, player->getObjectFromIndex(static_cast<unsigned int>(symbol))->getParent() != nullptr)
                << symbol;
        EXPECT_EQ(c.icon, rarity->getTexture() != drawnTexture) << "the large rarity icon in place of the drawn one";
        effect->removeFromParentAndCleanup(true);
    }
}

// The effect plays scene 2 coming in and scene 3 while idle, and a tap counts only in the idle
// stage. It is added to a real result scene because closing hands over to the owner, which does
// the removing.
TEST_F(ResultSceneTest, theCardEffectPlaysInThenIdlesAndClosesToItsOwnerOnATap) {
    party({});
    env.gateway().onJson(kWin, winReply(0, "", ""));
    BattleResultScene* result = open();
    ASSERT_NE(nullptr, result);
    ResultEffectLayer* effect = ResultEffectLayer::create();
    ASSERT_NE(nullptr, effect);
    // The same constant serves as drawing order and as tag. The tag is how the owner finds the
    // effect again, so an effect added under another one would not be removed.
    result->addChild(effect, BattleResultScene::kTagCardEffect, BattleResultScene::kTagCardEffect);
    effect->animeIn();
    EXPECT_EQ(ComposeEffectLayer::Stage::In, effect->getStage());
    EXPECT_EQ(2, effect->getAnimation()->getCurrentSceneIndex());
    tap(320, 60);
    EXPECT_EQ(ComposeEffectLayer::Stage::In, effect->getStage()) << "no close before it idles";
    // Two frames more than the scene is long, so the switch to idle has surely happened when the
    // stage is read.
    step(sample::battleresult::kSceneFrames + 2);
    EXPECT_EQ(ComposeEffectLayer::Stage::Idle, effect->getStage());
    EXPECT_EQ(3, effect->getAnimation()->getCurrentSceneIndex());
    tap(320, 60);
    EXPECT_EQ(nullptr, result->getChildByTag(BattleResultScene::kTagCardEffect)) << "the owner removed it";
}

// The player panel through a rank rise: the level-up and stamina popups play in and settle, the column
// after the level-up shows the new record; then the clear notices, each keeping its one symbol.
TEST_F(ResultSceneTest, aRankRiseShowsItsPopupsAndNewColumnAndTheClearNoticesKeepTheirSymbols) {
    // Rank 12 needs 20, rank 13 100, rank 14 is the top (the table is read by rank as its row index).
    std::string ranks = R"({"mst_experience":[)";
    // Rows start at rank 0 so that a row's place equals its rank. A list starting at 1 would make
    // rank 12 read the 100 of rank 13 instead of its own 20.
    for (int rank = 0; rank <= 14; ++rank)
        ranks += (rank ? "," : "") + std::string(R"({"level":)") + std::to_string(rank) + R"(,"experience":)" +
                 std::to_string(rank == 12 ? 20 : rank == 13 ? 100 : rank == 14 ? 0 : 10) + "}";
    GameManager::sharedGameManager()->setPlayerExps(PlayerExpInfos::deserialize(table("mst_experience", ranks + "]}")));
    PlayerInfo* player = env.user()->getPlayerInfo();
    // The player begins at rank 12 with 5 points. The win adds 30, which makes 35; rank 12 takes
    // 20 of them, leaving 15 at rank 13, where 100 - 15 = 85 are still needed.
    player->setExperience(5);
    party({});
    // Two notice flags are set so that both notice popups are needed. The player part of the reply
    // carries the limits that belong to the new rank, and the column after the level-up shows
    // them.
    env.gateway().onJson(kWin, resultReply(R"("player_experience":30,"normal_quest_area_clear":1,"normal_quest_new_local_enemy":1)",
                                           "", "", R"(,"player":{"level":13,"max_stamina":31,"max_cost":62,"max_friend":23})"));
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    // Taps are used only up to the running count. From here the test waits without them, so the
    // count ends by itself and the popups play in full.
    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() == 14; }));
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(FlashSymbol::at(menu, 7, "after column")->isVisible()) << "hidden while the count runs";
    ASSERT_TRUE(until([&] { return layer->getPhase() == 15; }));
    step(sample::battleresult::kSceneFrames + 2);
    EXPECT_EQ(13, player->getLevel());
    EXPECT_EQ(15, player->getExperience()) << "5 + 30 less the 20 rank 12 needed";
    const struct {
        int tag, scene;
    } popups[] = {{BattleResultScene::kTagLevelUpPopup, BattleResultScene::kPopupLevelUpAfter},
                  {BattleResultScene::kTagStaminaPopup, BattleResultScene::kPopupStaminaShown}};
    for (const auto& p : popups) {
        auto* popup = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(p.tag));
        ASSERT_NE(nullptr, popup) << p.tag;
        EXPECT_EQ(p.scene, popup->getCurrentSceneIndex()) << "settled after its in scene: " << p.tag;
    }
    EXPECT_TRUE(FlashSymbol::at(menu, 7, "after column")->isVisible());
    const struct {
        int tag;
        const char* text;
    } column[] = {{105, "85"}, {110, "13"}, {111, "31"}, {112, "62"}, {113, "23"}};
    for (const auto& c : column) {
        auto* label = dynamic_cast<CCLabelBMFont*>(menu->getChildByTag(c.tag));
        ASSERT_NE(nullptr, label) << c.tag;
        EXPECT_EQ(std::string(c.text), label->getString()) << c.tag;
    }

    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() == 18; }));
    EXPECT_EQ(static_cast<int>(battleresult::kNoticeAreaClear), layer->getFirstNotice());
    EXPECT_EQ(static_cast<int>(battleresult::kNoticeNewLocalEnemy), layer->getSecondNotice());
    const struct {
        int tag, scene;
        std::vector<int> kept, removed;
    } notices[] = {{BattleResultScene::kTagFirstNotice, BattleResultScene::kPopupFirstNotice, {7, 1, 2}, {3, 4, 5, 6}},
                   {BattleResultScene::kTagSecondNotice, BattleResultScene::kPopupSecondNotice, {4}, {1, 2, 3, 5, 6, 7}}};
    // Both popups come from the same artwork, so the check goes both ways: the listed symbols must
    // still have a parent and the rest must have lost theirs. Together the two lists of each row
    // cover symbols 1 to 7.
    for (const auto& n : notices) {
        SCOPED_TRACE(n.tag);
        auto* popup = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(n.tag));
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(n.scene, popup->getCurrentSceneIndex());
        for (int symbol : n.kept) EXPECT_NE(nullptr, popup->getObjectFromIndex(static_cast<unsigned int>(symbol))->getParent()) << symbol;
        for (int symbol : n.removed) EXPECT_EQ(nullptr, popup->getObjectFromIndex(static_cast<unsigned int>(symbol))->getParent()) << symbol;
    }
    // The next tap sends the player panel out. Its popups and its labels 104 to 114 have to go
    // with it, or they would stay on top of the panel that follows.
    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() >= 21; }));
    for (int tag : {BattleResultScene::kTagStaminaPopup, BattleResultScene::kTagFirstNotice, BattleResultScene::kTagSecondNotice})
        EXPECT_EQ(nullptr, layer->getChildByTag(tag)) << "the player panel's out takes popup " << tag;
    for (int tag = 104; tag <= 114; ++tag) EXPECT_EQ(nullptr, menu->getChildByTag(tag)) << tag;
}

// The materials count: every label follows the one shown amount up to its own, the largest amount ends
// the count after 1.5 s; the overflow flag is decided on the amounts before the reward.
TEST_F(ResultSceneTest, theMaterialsCountEachAmountUpInOneAndAHalfSecondsAndOverflowIsJudgedBeforeTheReward) {
    // The two cases sit on either side of the limit. With 10 in hand and a maximum of 100, a
    // reward of 90 gives exactly 100 and isn't over, while 91 gives 101 and is.
    struct Case {
        const char* what;
        int money;
        bool overflow;
    } cases[] = {{"the money exactly reaches its maximum", 90, false}, {"the money passes it", 91, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager* hub = GameManager::sharedGameManager();
        // The hub and the player are shared by both passes, so the flag and the amounts are put
        // back each time; otherwise the second pass would start from the first one's reward.
        hub->setIsMaterialOver(false);
        PlayerInfo* player = env.user()->getPlayerInfo();
        player->setMoney(10);
        player->setmax_money(100);
        player->setMaterialWood(0);
        player->setMaxMaterialWood(1000);
        player->setMaterialFire(0);
        player->setMaxMaterialFire(1000);
        party({});
        env.gateway().onJson(kWin, resultReply(R"("material_wood":30,"material_fire":6,"money":)" + std::to_string(c.money)));
        BattleResultScene* layer = open();
        ASSERT_NE(nullptr, layer);
        ASSERT_TRUE(until([&] { return layer->getPhase() != 0; }));
        EXPECT_EQ(c.overflow, hub->getIsMaterialOver());
        // The count runs up to the largest single amount, here the money, and the smaller ones are
        // cut off at their own values.
        EXPECT_EQ(c.money, layer->getMaxMaterialCount());
        // No youkai: the tap on the acquired panel brings the materials in; taps stop before they would skip.
        ASSERT_TRUE(tapUntil([&] { return layer->getPhase() >= 25; }));
        ASSERT_TRUE(until([&] { return layer->getPhase() == 31; }));
        auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
        ASSERT_NE(nullptr, menu);
        // A label's tag is its symbol plus 584, so symbol 17 is looked up as 601. A missing label
        // gives -1 instead of stopping the test, which then fails in the comparisons.
        auto shown = [&](int symbol) {
            auto* label = dynamic_cast<CCLabelBMFont*>(menu->getChildByTag(symbol + 584));
            return label ? std::stoi(label->getString()) : -1;
        };
        int frames = 0;
        // Every frame of the count is checked against the money label: with money at 20, wood also
        // shows 20 and fire stays at 6. Symbol 19 got no reward and must stay 0. The limit of 200
        // frames ends the loop if the phase never moves on, and the frame count below then fails.
        for (; layer->getPhase() == 31 && frames < 200; ++frames) {
            const int money = shown(28);
            EXPECT_EQ(std::min(30, money), shown(17));
            EXPECT_EQ(std::min(6, money), shown(18));
            EXPECT_EQ(0, shown(19));
            env.frame();
        }
        EXPECT_NEAR(45, frames, 2) << "1.5 s at 30 frames a second";
        EXPECT_EQ(32, layer->getPhase());
        EXPECT_EQ((std::vector<int>{30, 6, c.money}), (std::vector<int>{shown(17), shown(18), shown(28)}));
        // Clears the way for the next pass: the old scene must not take taps or frames, and its
        // recorded calls must not be counted again.
        layer->removeFromParentAndCleanup(true);
        env.gateway().clearCalls();
    }
}

// The ranking quest's won battle: the hand-over's numbers go out with their digest, the sample's ranking
// reply (its ranking player's) passes the event's first point reward, and the ranking panel counts every row and the totals.
TEST_F(ResultSceneTest, aWonRankingQuestSendsItsNumbersAndDigestAndItsPanelCountsTheRowsAndTotals) {
    namespace br = sample::battleresult;
    // Uses the same data key as the fixture, so the tables written from this deployment can be
    // read. The artwork is already on disk from SetUp, so only the files under json/ are written
    // again.
    sample::SampleDeployment served({kKey, "testbttl"});
    sample::world::add(served);
    sample::battleresult::add(served);
    for (const sample::SampleFile& f : served.files())
        if (f.path().rfind("json/", 0) == 0) dir.write(f.path(), f.bytes());
    GameManager* hub = GameManager::sharedGameManager();
    hub->setCurrentTime(sample::kServerTime);
    hub->setSpecialQuests(SpecialQuestInfos::deserialize(dir.str() + "/json/mst_special_quest.enc"));
    hub->setRankingInfos(RankingInfos::deserialize(dir.str() + "/json/mst_ranking.enc"));
    ASSERT_NE(nullptr, hub->getRankingInfos());
    // The hand-over of a won ranking battle, as the battle leaves it.
    constexpr int kDefeatPoint = 150, kMaxDamage = 987, kMovementCount = 23;
    BattleInfo* info = hub->getBattleInfo();
    info->setBattleType(BattleInfo::kBattleTypeSpecial);
    info->setQuestDetailId(sample::world::kSpecialStages[0]);
    info->setIsRanking(true);
    info->setDefeatPoint(kDefeatPoint);
    info->setMaxDamage(kMaxDamage);
    info->setMovementCount(kMovementCount);
    party({});
    const auto& replies = served.player(br::kRankingPlayer).replyFiles();
    // Makes sure the sample has a win reply for this player before at() is used, which would throw
    // on a missing key.
    ASSERT_EQ(1u, replies.count(std::string(kWin) + ".json"));
    env.gateway().onJson(kWin, replies.at(std::string(kWin) + ".json"));

    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(until([&] { return layer->getPhase() != 0; }));
    const auto sent = env.gateway().callsTo(kWin);
    ASSERT_EQ(1u, sent.size());
    const std::vector<std::string> args = SentArguments::ownArguments(sent[0]);
    ASSERT_EQ(6u, args.size()) << "a ranking quest sends its numbers and the digest";
    EXPECT_EQ(kLogId, args[0]);
    // The report and the digest take the numbers in different orders: the call sends defeat
    // points, damage and movements, while the digest is worked out with the damage before the
    // defeat points and the log id before the movements. Both orders have to be kept as they are.
    EXPECT_EQ((std::vector<std::string>{std::to_string(kDefeatPoint), std::to_string(kMaxDamage),
                                        std::to_string(kMovementCount),
                                        lvtest::winDigest(kLabels, kMaxDamage, kDefeatPoint, kLogId, kMovementCount)}),
              std::vector<std::string>(args.begin() + 2, args.end()));
    const br::RankingWin& r = br::kRankingWin;
    // Of the battle's own numbers only the defeat points count directly. The largest damage and
    // the movement count enter through the bonuses the reply gives for them, so 987 and 23
    // themselves must not be added.
    const int total = kDefeatPoint + r.maxDamageBonus + r.movementCountBonus + r.characterCountBonus + r.speciesBonus +
                      r.attributeBonus;
    EXPECT_EQ(total, layer->getTotalRankingPoint());
    EXPECT_EQ(std::vector<std::string>{br::kRankingFirstReward}, hub->getQuestRankingRewards())
        << "the total before this battle is below the first reward, the total after it passes it";
    EXPECT_TRUE(hub->getIsSpecialQuestBonus()) << "a stage not cleared before, with a reward object";

    ASSERT_TRUE(tapUntil([&] { return layer->getPhase() >= 36; }));
    // tapUntil stops on the first frame at 36 or later. Landing on exactly 36 shows that the
    // ranking panel was entered and not jumped over.
    ASSERT_EQ(36, layer->getPhase()) << "a ranking result shows its panel";
    auto* menu = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagMenu));
    ASSERT_NE(nullptr, menu);
    // Untapped, the detail counts row by row: each label ends at its value.
    ASSERT_TRUE(until([&] { return layer->getPhase() >= 40; }));
    const struct {
        int symbol, value;
    } rows[] = {{13, kDefeatPoint},         {14, kMaxDamage},          {15, r.maxDamageBonus},
                {16, kMovementCount},       {17, r.movementCountBonus}, {18, r.characterCountBonus},
                {19, r.speciesBonus},       {20, r.attributeBonus}};
    // Labels are tagged 801 plus the symbol, so symbol 13 is found under 814. Each row must stand
    // at its final value once the phase has passed the row count.
    for (const auto& row : rows) {
        auto* label = dynamic_cast<CCLabelBMFont*>(menu->getChildByTag(801 + row.symbol));
        ASSERT_NE(nullptr, label) << row.symbol;
        EXPECT_EQ(std::to_string(row.value), label->getString()) << row.symbol;
    }
    for (int title = 4; title <= 11; ++title)
        EXPECT_TRUE(FlashSymbol::at(menu, title, "title")->isVisible()) << "title " << title;
    // The bonus titles' pictures: the plate, then the bonus kinds from the last one down.
    CCTextureCache* pictures = CCTextureCache::sharedTextureCache();
    // The species title fills its places from the plate at 6 downwards, with the second species at
    // 5 and the first at 4. The attribute title has its plate at 6 as well, but its one attribute
    // goes to place 2.
    const struct {
        int title, symbol;
        std::string picture;
    } titles[] = {{10, 6, BattleResultScene::kSpeciesTitlePicture},
                  {10, 5, "png/party/sort_symbol_" + std::to_string(br::kRankingBonusSpecies[1]) + ".png"},
                  {10, 4, "png/party/sort_symbol_" + std::to_string(br::kRankingBonusSpecies[0]) + ".png"},
                  {11, 6, BattleResultScene::kAttributeTitlePicture},
                  {11, 2, "png/parts/attribute_" + std::to_string(br::kRankingBonusAttribute) + ".png"}};
    for (const auto& t : titles) {
        auto* clip = FlashSymbol::as<CCMovieClip>(menu, t.title, "title");
        ASSERT_NE(nullptr, clip) << t.title;
        auto* sprite = dynamic_cast<CCTextureProtocol*>(FlashSymbol::at(clip, t.symbol, "title"));
        ASSERT_NE(nullptr, sprite) << t.title << " " << t.symbol;
        // The texture cache gives back the same texture object for the same path, so comparing
        // pointers is enough to tell which picture a symbol shows.
        EXPECT_EQ(pictures->addImage(t.picture.c_str()), sprite->getTexture()) << t.picture;
    }

    ASSERT_TRUE(until([&] { return layer->getPhase() == 50; }));
    // Two bonus rows: the third total clip, the time bonus mark shown.
    auto* clip = FlashSymbol::as<CCMovieClip>(menu, 24, "total");
    ASSERT_NE(nullptr, clip);
    EXPECT_TRUE(FlashSymbol::at(clip, 0, "time bonus")->isVisible());
    // The menu has several clips for the total and only the one that fits the number of bonus rows
    // may show, so the other two are checked as hidden.
    for (int hidden : {22, 23}) EXPECT_FALSE(FlashSymbol::at(menu, hidden, "total")->isVisible()) << hidden;
    const struct {
        int symbol;
        std::string text;
    } totals[] = {{1, std::to_string(total)}, {4, "1200"}};
    for (const auto& t : totals) {
        auto* label = dynamic_cast<CCLabelBMFont*>(FlashSymbol::at(clip, t.symbol, "total")->getChildByTag(801));
        ASSERT_NE(nullptr, label) << t.symbol;
        EXPECT_EQ(t.text, label->getString()) << t.symbol;
    }
    auto* grade = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BattleResultScene::kTagGrade));
    ASSERT_NE(nullptr, grade);
    EXPECT_EQ(static_cast<int>(BattleResultScene::kMenuGradeShown), grade->getCurrentSceneIndex());
    // Exactly the object whose index equals the grade id may be visible; a second one would draw
    // two grades over each other.
    for (unsigned int i = 0; i < grade->getObjectCount(); ++i)
        EXPECT_EQ(static_cast<int>(i) == r.gradeId, grade->getObjectFromIndex(i)->isVisible()) << "grade object " << i;

    ASSERT_TRUE(tapUntil([&] { return calls(kRefresh) > 0; }));
    EXPECT_EQ(nullptr, layer->getChildByTag(BattleResultScene::kTagGrade));
    ASSERT_TRUE(until([&] { return nextLayer<MainScene>() != nullptr; }));
    // A special quest leaves a different previous layer than the 202 of a normal one, along with
    // the id of the quest it belonged to.
    EXPECT_EQ(208, hub->getPrevLayer());
    EXPECT_EQ(sample::world::kSpecialQuestId, hub->getSelectedSpecialQuestId());
}

// The ranking rewards follow the reply, as its panel does: a reply that scored passes its rewards even
// when the battle was not marked a ranking one, and one that scored nothing passes none.
TEST_F(ResultSceneTest, theRankingRewardsFollowTheRepliesOwnScoreNotTheBattlesMark) {
    namespace br = sample::battleresult;
    sample::SampleDeployment served({kKey, "testbttl"});
    sample::world::add(served);
    sample::battleresult::add(served);
    for (const sample::SampleFile& f : served.files())
        if (f.path().rfind("json/", 0) == 0) dir.write(f.path(), f.bytes());
    GameManager* hub = GameManager::sharedGameManager();
    hub->setCurrentTime(sample::kServerTime);
    hub->setSpecialQuests(SpecialQuestInfos::deserialize(dir.str() + "/json/mst_special_quest.enc"));
    hub->setRankingInfos(RankingInfos::deserialize(dir.str() + "/json/mst_ranking.enc"));
    ASSERT_NE(nullptr, hub->getRankingInfos());
    BattleInfo* info = hub->getBattleInfo();
    info->setBattleType(BattleInfo::kBattleTypeSpecial);
    info->setQuestDetailId(sample::world::kSpecialStages[0]);
    // The mark is off while the reply is the same scoring one as in the test before. If the scene
    // went by the mark, no reward would be passed on.
    info->setIsRanking(false);
    // Emptied first, so the reward found at the end can only have come from this reply.
    hub->setQuestRankingRewards({});
    party({});
    const auto& replies = served.player(br::kRankingPlayer).replyFiles();
    ASSERT_EQ(1u, replies.count(std::string(kWin) + ".json"));
    env.gateway().onJson(kWin, replies.at(std::string(kWin) + ".json"));
    BattleResultScene* layer = open();
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(until([&] { return layer->getPhase() != 0; }));
    EXPECT_EQ(std::vector<std::string>{br::kRankingFirstReward}, hub->getQuestRankingRewards());
}

// Builds on the result fixture for its hub, account and artwork, and adds the story whose
// character the bond effect belongs to. The tests differ mainly in the previous layer, which
// decides what closing the effect does.
class BondEffectTest : public ResultSceneTest {
protected:
    void SetUp() override {
        ResultSceneTest::SetUp();
        ScenarioData* story = ScenarioData::create();
        story->setcharacter_id("100");
        GameManager::sharedGameManager()->setScenarioData(story);
    }
    BondEffectScene* openBond() {
        BondEffectScene* layer = BondEffectScene::create();
        if (!layer) return nullptr;
        scene->addChild(layer);
        // Runs past the end of the opening scene, so the buttons are looked up once the effect has
        // settled.
        step(sample::battleresult::kSceneFrames + 2);
        return layer;
    }
    // Calls the callback directly instead of tapping. The first button is pushed before the
    // closing one to show that it does nothing. The check in between asks for zero refresh calls
    // in total, so this may only be used while no refresh has been sent in the test.
    void pushClose(BondEffectScene* layer) {
        auto* player = dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(BondEffectScene::kTagAnimation));
        ASSERT_NE(nullptr, player);
        const std::vector<CCMenuItem*> buttons = FlashSymbol::buttons(player);
        ASSERT_EQ(static_cast<std::size_t>(sample::battleresult::kBondEndButtons), buttons.size());
        layer->pushButtonCallback(buttons[0]);
        EXPECT_EQ(0u, calls(kRefresh)) << "only the last button acts";
        layer->pushButtonCallback(buttons[BondEffectScene::kCloseButton]);
    }
};

TEST_F(BondEffectTest, aReplayReturnsWithoutACallAndAFinishedBondQuestRefreshesFirst) {
    for (const int prev : {807, 809}) {
        SCOPED_TRACE(prev);
        GameManager::sharedGameManager()->setPrevLayer(prev);
        BondEffectScene* layer = openBond();
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ("100", layer->getCharacterId());
        // Both scene pointers are remembered because the change may show in either: the director
        // can still hold the new scene as the next one, or already run it.
        const CCScene* running = director()->getRunningScene();
        const CCScene* next = director()->getNextScene();
        pushClose(layer);
        EXPECT_TRUE(director()->getRunningScene() != running || director()->getNextScene() != next)
            << "the scene changes at once";
        const auto sent = env.gateway().calls();
        // Only calls with a target count as server calls here; the gateway may have recorded
        // others without one.
        EXPECT_EQ(0, std::count_if(sent.begin(), sent.end(), [](const lvgateway::GatewayCall& c) { return !c.target.empty(); }))
            << "no server call";
        layer->removeFromParentAndCleanup(true);
    }
    // From here the previous layer stands for a bond quest just finished, not a replay. Closing
    // must then fetch the player's state first and only afterwards go to the main scene.
    GameManager::sharedGameManager()->setPrevLayer(206);
    BondEffectScene* layer = openBond();
    ASSERT_NE(nullptr, layer);
    pushClose(layer);
    ASSERT_TRUE(until([&] { return calls(kRefresh) > 0; }));
    ASSERT_TRUE(until([&] { return nextLayer<MainScene>() != nullptr; }));
}

// The same dialog leads two ways. After no reply at all the OK sends the refresh again; after a
// reply with an error code it gives up and goes to the title. The handler stays on HTTP 500 until
// the test moves answer to 1, so the retry is the call that meets the server error.
TEST_F(BondEffectTest, aNetworkFailureRetriesTheRefreshAndAServerErrorGoesToTheTitle) {
    GameManager::sharedGameManager()->setPrevLayer(206);
    int answer = 0;
    env.gateway().on(kRefresh, [&answer](const lvgateway::GatewayCall&) -> lvgateway::GatewayReply {
        if (answer == 0) return lvgateway::GatewayReply::error(500, "down");
        return lvgateway::amf(R"({"code":30000})");
    });
    BondEffectScene* layer = openBond();
    ASSERT_NE(nullptr, layer);
    pushClose(layer);
    // Looked up anew each time, since the second error brings a new dialog under the same tag.
    auto dialog = [&] { return dynamic_cast<DialogLayer*>(layer->getChildByTag(BondEffectScene::kTagErrorDialog)); };
    auto closeDialog = [&] {
        ASSERT_TRUE(until([&] { return dialog() && buttonOf(dialog(), MessageDialog::kTagOk); }));
        tapOn(buttonOf(dialog(), MessageDialog::kTagOk));
        step(8);
    };
    ASSERT_TRUE(until([&] { return dialog() != nullptr; }));
    // Counted before the dialog is closed, and the answer is changed before that too, because the
    // OK sends the retry straight away.
    const std::size_t before = calls(kRefresh);
    answer = 1;
    closeDialog();
    ASSERT_TRUE(until([&] { return calls(kRefresh) > before; })) << "retried after no reply";
    ASSERT_TRUE(until([&] { return dialog() != nullptr; }));
    closeDialog();
    ASSERT_TRUE(until([&] { return nextLayer<TitleScene>() != nullptr; })) << "a server error goes to the title";
}

}  // namespace
