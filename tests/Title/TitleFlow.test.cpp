// The title screen against the loopback gateway, a real database and real files: the platform login's
// reply rule, the CA file copy, and the road from a touch through the status check and the login to the
// next title layer, with the server-error dialog on a refusal.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../UICommon/Dialogs/DialogTestSupport.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CTwTool.h"
#include "CardBattle.h"
#include "DatabaseManager.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "Pieces.h"
#include "ProceedLayer.h"
#include "AmfFixtures.h"
#include "ServerApiEnvironment.h"
#include "recording/RecordingHost.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "InputInvitationCodeLayer.h"
#include "InputPlayerNameLayer.h"
#include "TitleScene.h"
#include "TopLayer.h"
#include "UserInfo.h"

namespace {

// Returns "(missing)" when the file cannot be opened, so a failed comparison tells a file that is
// absent from one that is there but empty. Binary mode keeps line ends as they are on disk, which
// the byte-for-byte check of the copied CA file needs.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(missing)";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opens the file for reading and closes it again at once, so a path that is there but cannot be
// opened counts as absent.
bool exists(const std::string& path) { return std::ifstream(path).good(); }

// Gtest builds a new object of this class for each test, so the call counts and scripted replies
// in env and host start afresh and a count such as 1u refers to a single test.
class TitleFlowTest : public dialogtest::DialogTest {
protected:
    // The base goes first because the steps below write into its directory. The sample title files
    // must be in place before a test opens the title scene.
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        sample::SampleDeployment deployment({});
        sample::title::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
        // A server method without a script of its own gets a plain acceptance with no value. The
        // new player test relies on this for its status request, so changing the fallback changes
        // that test too.
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        env.loader();
        // The platform methods are answered with nothing. A test therefore plays the platform's
        // part itself and sets the member ID on CTwTool after the login has been asked for.
        host.answer("CallTallowinLogin", "(Ljava/lang/String;Ljava/lang/String;)V");
        host.answer("CatTopActivity", "()V");
        AppConfig::shared().set(CTwTool::kLoginAppIdKey, "app-7");
        AppConfig::shared().set(CTwTool::kLoginAppSecretKey, "s3cr3t");
        // The host hands out the same 64-character key on each request, so a database written
        // early in a test can be read back later in it. It must be set before the first database
        // call.
        host.answer(DatabaseManager::kKeyMethod, DatabaseManager::kKeySignature, JniValue{std::string(64, 'c')});
    }
    // CTwTool and AppConfig are shared objects that outlive the fixture. Without the purge, a
    // member ID set in one test would still be there in the next, whose first touch would then
    // skip the platform login. The base is torn down last, the reverse of the setup.
    void TearDown() override {
        CTwTool::purge();
        AppConfig::shared().unset(CTwTool::kLoginAppIdKey);
        AppConfig::shared().unset(CTwTool::kLoginAppSecretKey);
        dialogtest::DialogTest::TearDown();
    }
    // A stored account and settings at the step, as a returning player has them.
    void storeAccount(const std::string& playerId, int step) {
        // The password is made from the ID, so "100000001" is stored with "pw-100000001". The
        // database must exist before the account is saved, and the settings go to the hub. A
        // failed ASSERT ends this helper but not the test that called it.
        UserInfo* account = UserInfo::create();
        account->setPlayerId(playerId);
        account->setPassword("pw-" + playerId);
        ASSERT_TRUE(DatabaseManager::createDatabase());
        ASSERT_TRUE(DatabaseManager::saveUserData(account));
        SettingData* settings = SettingData::create();
        settings->setTutorialStep(step);
        GameManager::sharedGameManager()->setSettingData(settings);
    }
    // Reads through a fresh UserInfo, so the answer comes from the database and not from the
    // account the hub holds. With no account stored the result is the empty string.
    static std::string storedPlayerId() {
        UserInfo* stored = UserInfo::create();
        DatabaseManager::loadUserData(&stored);
        return stored->getPlayerId();
    }
    // Returns null if the scene cannot be created. Otherwise the running scene takes the title as
    // its child, which keeps the raw pointer valid for the test, and one frame passes before a
    // caller looks at the layers.
    TitleScene* openTitle() {
        TitleScene* title = TitleScene::create();
        if (!title) return nullptr;
        scene->addChild(title, 1);
        step(1);
        return title;
    }
    // Gives null as soon as the title shows a layer of another kind, so it is also a check that
    // the first layer is up.
    TopLayer* topOf(TitleScene* title) { return dynamic_cast<TopLayer*>(title->getTitleLayer()); }
    // The touch point is measured from the top edge while tap() counts y from the bottom, hence
    // the subtraction: a y of 0 would land on the upper edge.
    void touchTitle() { tap(sample::core::kTitleTouchX, sample::SampleDeployment::kDesignHeight - sample::core::kTitleTouchY); }
    // Builds a platform reply by hand, so the reply rule can be tested without the gateway. The
    // cast lets a test pass the bare server code, 10000 for accepted or 30000 for refused.
    static CCRefPtr<TallowinInfo> record(int status, const std::string& playerId, const std::string& password) {
        CCRefPtr<TallowinInfo> r = TallowinInfo::create();
        r->setStatus(static_cast<ServerObject::StatusCodes>(status));
        r->setPlayerId(playerId);
        r->setPassword(password);
        r->setTutorialstatus(16);
        return r;
    }
    // Looks for a line equal to the whole text; part of a line does not count.
    bool traced(const std::string& line) const {
        for (const std::string& l : trace)
            if (l == line) return true;
        return false;
    }

    lvgateway::ServerApiEnvironment env;
    RecordingHost host;
};

TEST_F(TitleFlowTest, onlyAnAcceptedPlatformLoginReplacesTheStoredAccountAndSettings) {
    storeAccount("100000001", 16);
    GameManager* hub = GameManager::sharedGameManager();
    // No reply, a refusal, a reply of another kind: everything stays.
    TopLayer::endRequestTallowinLogin(nullptr);
    // The refusal carries a complete account, so nothing but its status can keep it from being
    // taken over.
    TopLayer::endRequestTallowinLogin(record(30000, "900123", "pw9"));
    TopLayer::endRequestTallowinLogin(ServerObject::create());
    EXPECT_EQ("100000001", storedPlayerId());
    EXPECT_EQ(16, hub->getSettingData()->getTutorialStep());
    // A newly created SettingData starts from the saved values, so this checks the stored copy,
    // while the line before checks the one in the hub.
    EXPECT_EQ(16, SettingData::create()->getTutorialStep());

    // Accepted, naming a game account: it becomes the stored and the hub's account.
    hub->getSettingData()->setSoundDownload(2);
    // Held in a CCRefPtr so the object is still alive for the pointer comparison below, which asks
    // that the hub keep this very record and not a copy.
    CCRefPtr<TallowinInfo> named = record(10000, "900123", "pw9");
    TopLayer::endRequestTallowinLogin(named);
    EXPECT_EQ("900123", storedPlayerId());
    ASSERT_NE(nullptr, hub->getUserInfo());
    EXPECT_EQ("pw9", hub->getUserInfo()->getPassword());
    EXPECT_EQ(named.get(), hub->getTallowinInfo());
    EXPECT_EQ(16, hub->getSettingData()->getTutorialStep());
    EXPECT_EQ(2, hub->getSettingData()->getSoundDownload()) << "kept through the reset";
}

TEST_F(TitleFlowTest, anAcceptedMemberWithoutAGameAccountStartsAfresh) {
    storeAccount("100000001", 16);
    const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    std::ofstream(writable + CardBattle::kResumeFile) << "resume";
    std::ofstream(writable + "game_manager_data.bin") << "a save";
    // Proves that the save file is seen beforehand. Without this the -1 at the end would say
    // nothing about the login having removed it.
    ASSERT_NE(-1, GameManager::sharedGameManager()->checkSaveFile());

    // Apart from the empty password this is the same record as the accepted one in the test above,
    // so the missing password is what marks a member without a game account.
    TopLayer::endRequestTallowinLogin(record(10000, "900123", ""));
    // This has to come before the next sharedGameManager() call, which creates a new hub and would
    // hide the release. existingGameManager() only looks.
    EXPECT_EQ(nullptr, GameManager::existingGameManager()) << "the hub was released";
    EXPECT_EQ("", storedPlayerId());
    EXPECT_FALSE(exists(writable + CardBattle::kResumeFile));
    EXPECT_EQ(-1, GameManager::sharedGameManager()->checkSaveFile());
    EXPECT_EQ(0, SettingData::create()->getTutorialStep()) << "the saved settings are the defaults";
}

TEST_F(TitleFlowTest, theCaFileIsCopiedOnceAndAnyFailureLeavesThePathEmpty) {
    GameManager* hub = GameManager::sharedGameManager();
    const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    // No packaged file.
    TitleScene* title = openTitle();
    ASSERT_NE(nullptr, topOf(title));
    EXPECT_EQ("", hub->getCaFilePath());

    // A packaged file, but a destination that cannot be created (its folder is a file).
    dir.write(TopLayer::kCaSource, "-----CERT-----\n");
    // Drops the remembered path lookups, so the file written just now is searched for anew.
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    std::ofstream(writable + "blocked") << "a file";
    CCFileUtils::sharedFileUtils()->setWritablePath(writable + "blocked/");
    topOf(title)->copyCaFile();
    EXPECT_EQ("", hub->getCaFilePath());
    // The real folder must be back before the next attempt, which is expected to succeed there.
    CCFileUtils::sharedFileUtils()->setWritablePath(writable);

    // The same hub is used after two failures, so a failed copy does not count as the one copy:
    // the path stayed empty and the next call tries again.
    topOf(title)->copyCaFile();
    EXPECT_EQ(writable + TopLayer::kCaFileName, hub->getCaFilePath());
    EXPECT_EQ("-----CERT-----\n", fileText(writable + TopLayer::kCaFileName));
    // Deleting the copy makes a second one visible. The hub already has its path, so the call
    // below must leave the folder without the file.
    std::remove((writable + TopLayer::kCaFileName).c_str());
    topOf(title)->copyCaFile();
    EXPECT_FALSE(exists(writable + TopLayer::kCaFileName)) << "copied once per hub";
}

TEST_F(TitleFlowTest, aSignedInTouchChecksTheStatusLogsInAndGoesToTheDownload) {
    storeAccount("100000001", 16);
    // The two serial flags differ, 1 for Android and 0 for iOS, so reading the wrong one would
    // show in the check of the Android flag below.
    env.gateway().onJson("SystemService.getServerStatus",
                         R"({"code":10000,"value":{"app_version":14,"hidden_serial_android":1,"hidden_serial_ios":0}})");
    env.gateway().onJson("AccountService.existingUserLogin",
                         R"({"code":10000,"value":{"sessioncode":"s-title","recovery_flag":1}})");
    TitleScene* title = openTitle();
    TopLayer* top = topOf(title);
    ASSERT_NE(nullptr, top);
    EXPECT_NE(nullptr, top->getChildByTag(TopLayer::kTagAccount)) << "a stored account is shown";

    // With no member ID yet, the first touch asks the platform to log in and goes no further. The
    // ID is then set by hand, and the second touch starts the status request.
    touchTitle();
    EXPECT_EQ(1u, host.callsTo("CallTallowinLogin").size());
    CTwTool::Instance()->SetTallowinId("member-1");
    touchTitle();
    // Checked before framesUntil runs the reply through; once the download layer is reached, touch
    // is on again.
    EXPECT_FALSE(title->isAllTouchEnabled()) << "touch is off while the status is asked";
    EXPECT_NE(nullptr, top->getChildByTag(TopLayer::kTagProceed));
    ASSERT_TRUE(env.framesUntil([&] { return title->getTitleLayerType() == TitleScene::kTitleLayerDownloadResources; }));

    // The status request names the stored account, although the game login has not yet taken
    // place.
    EXPECT_EQ("100000001", env.gateway().callsTo("SystemService.getServerStatus").at(0).arg(0));
    ASSERT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    ASSERT_NE(nullptr, account);
    EXPECT_EQ("s-title", account->getSession());
    EXPECT_EQ(1, account->getrecovery_flag());
    EXPECT_EQ(1, GameManager::sharedGameManager()->gethidden_serial_android());
    EXPECT_TRUE(title->isAllTouchEnabled());
    EXPECT_TRUE(traced("title-layer 3"));
}

TEST_F(TitleFlowTest, aRefusedStatusShowsTheServerErrorAndRetryAsksForTheStatusAgain) {
    storeAccount("100000001", 16);
    env.gateway().onJson("SystemService.getServerStatus", R"({"code":30000,"message":"維護中"})");
    TitleScene* title = openTitle();
    TopLayer* top = topOf(title);
    ASSERT_NE(nullptr, top);
    touchTitle();
    CTwTool::Instance()->SetTallowinId("member-1");
    touchTitle();
    // The reply arrives some frames after the touch, so the test waits for the dialog's tag and
    // does not count frames.
    ASSERT_TRUE(env.framesUntil([&] { return top->getChildByTag(TopLayer::kTagDialog) != nullptr; }));
    auto* dialog = dynamic_cast<DialogLayer*>(top->getChildByTag(TopLayer::kTagDialog));
    ASSERT_NE(nullptr, dialog);
    // The dialog's opening has to finish before its message is read and its button tapped.
    playOpening();
    EXPECT_EQ("維護中", messageOf(dialog));
    EXPECT_EQ(nullptr, top->getChildByTag(TopLayer::kTagProceed)) << "the busy overlay went";
    EXPECT_TRUE(title->isAllTouchEnabled());
    // A refused status ends the attempt there, before the game login is sent.
    EXPECT_EQ(0u, env.gateway().callsTo("AccountService.existingUserLogin").size());

    // Close: the next touch starts again at the status request, this time accepted.
    env.gateway().onJson("SystemService.getServerStatus", R"({"code":10000,"value":{"app_version":14}})");
    tapOn(buttonOf(dialog, MessageDialog::kTagOk));
    playOpening();
    // Looked up by tag and not through the dialog pointer, which may be dangling once the dialog
    // has closed.
    EXPECT_EQ(nullptr, top->getChildByTag(TopLayer::kTagDialog));
    // One touch is enough this time, as the member ID is still set and the platform login is not
    // needed again.
    touchTitle();
    ASSERT_TRUE(env.framesUntil([&] { return title->getTitleLayerType() == TitleScene::kTitleLayerDownloadResources; }));
    // One refused and one accepted status request make two, but only the accepted one led to a
    // login.
    EXPECT_EQ(2u, env.gateway().callsTo("SystemService.getServerStatus").size());
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
}

TEST_F(TitleFlowTest, aNewPlayerGoesFromTheStatusStraightToTheStartPage) {
    // No account is stored here, so the title has none to show and no login to send after the
    // status. The status reply itself is the fallback's plain acceptance.
    TitleScene* title = openTitle();
    TopLayer* top = topOf(title);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(nullptr, top->getChildByTag(TopLayer::kTagAccount));
    touchTitle();
    CTwTool::Instance()->SetTallowinId("member-1");
    touchTitle();
    ASSERT_TRUE(env.framesUntil([&] { return title->getTitleLayerType() == TitleScene::kTitleLayerAppStart; }));
    EXPECT_EQ(0u, env.gateway().callsTo("AccountService.existingUserLogin").size());
}

// --- the new player's entry layers ------------------------------------------------------------------------

class EntryLayerTest : public TitleFlowTest {
protected:
    // A title scene showing the layer type, its entry scene reached.
    template <class Layer>
    Layer* openEntry(int type) {
        // The title first opens on its usual layer, which is then replaced by the wanted one. The
        // frames let the entry scene play up to the point where its symbols can be tapped. The
        // result is null if the title fails or the layer is of another type.
        TitleScene* title = openTitle();
        if (!title) return nullptr;
        m_title = title;
        title->loadTitleLayer(type);
        step(3 * sample::title::kEntrySceneFrames);
        return dynamic_cast<Layer*>(title->getTitleLayer());
    }
    // A tap on the centre of the entry symbol.
    void tapSymbol(int symbol) {
        // The symbol is used directly as an index into the box table, without a range check, so
        // pass only the layers' kSymbol constants. A box with left 100 and width 60 would be
        // tapped at x 130.
        const sample::title::EntryBox& b = sample::title::kEntryBoxes[symbol];
        tap(b.left + b.width / 2, b.bottom + b.height / 2);
        step(kTapFrames);
    }
    // Setting the text alone does not shorten it; the length limit is applied when the keyboard
    // returns. The text must therefore be in the box before the return is pressed.
    static void typeAndReturn(CCEditBox* box, const std::string& text) {
        box->setText(text.c_str());
        box->beginEditing();
        box->pressReturn();
    }
    // Null until openEntry has run. The scene owns the title; tests use this pointer to see when
    // the entry layer has given way to the next one.
    TitleScene* m_title = nullptr;
};

TEST_F(EntryLayerTest, aConfirmedNameRegistersLogsInSavesTheAccountAndGoesToTheInvitationCode) {
    // The hub needs a settings object before the flow starts, since the tutorial step and name are
    // read back from it at the end.
    GameManager::sharedGameManager()->setSettingData(SettingData::create());
    env.gateway().onJson("AccountService.createNewPlayerID",
                         R"({"code":10000,"value":{"playerid":"100000002","password":"pw-new"}})");
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"s-new"}})");
    auto* entry = openEntry<InputPlayerNameLayer>(TitleScene::kTitleLayerInputPlayerName);
    ASSERT_NE(nullptr, entry);
    ASSERT_NE(nullptr, entry->getEditBox());
    EXPECT_EQ(std::string(InputPlayerNameLayer::kPlaceholder), entry->getEditBox()->getPlaceHolder());

    // Thirteen characters are cut to twelve when the keyboard returns.
    typeAndReturn(entry->getEditBox(), "一二三四五六七八九十甲乙丙");
    // The limit counts characters and not bytes: in UTF-8 these take three bytes each, so 39 bytes
    // become 36 and no character is split.
    EXPECT_EQ("一二三四五六七八九十甲乙", std::string(entry->getEditBox()->getText()));

    // No goes back to the entry with the name kept; the second OK and Yes register.
    tapSymbol(InputPlayerNameLayer::kSymbolOk);
    step(3 * sample::title::kEntrySceneFrames);
    // On the confirmation page the name is read from the layer, which keeps it while the page
    // changes.
    EXPECT_EQ("一二三四五六七八九十甲乙", entry->getName());
    tapSymbol(InputPlayerNameLayer::kSymbolNo);
    step(3 * sample::title::kEntrySceneFrames);
    // The edit box is fetched again after No, as a box from before the page change must not be
    // relied on.
    ASSERT_NE(nullptr, entry->getEditBox());
    EXPECT_EQ("一二三四五六七八九十甲乙", std::string(entry->getEditBox()->getText()));
    EXPECT_EQ(0u, env.gateway().callsTo("AccountService.createNewPlayerID").size());
    tapSymbol(InputPlayerNameLayer::kSymbolOk);
    step(3 * sample::title::kEntrySceneFrames);
    tapSymbol(InputPlayerNameLayer::kSymbolYes);
    // The entry layer is replaced here, so the checks that follow use the gateway, the database
    // and the hub and leave the entry pointer alone.
    ASSERT_TRUE(env.framesUntil([&] { return m_title->getTitleLayerType() == TitleScene::kTitleLayerInputInvitationCode; }));

    const auto registered = env.gateway().callsTo("AccountService.createNewPlayerID");
    ASSERT_EQ(1u, registered.size());
    EXPECT_EQ("一二三四五六七八九十甲乙", registered[0].arg(0));
    const auto login = env.gateway().callsTo("AccountService.existingUserLogin");
    ASSERT_EQ(1u, login.size());
    // The login must use the ID and password that the registration reply has just given out.
    EXPECT_EQ("100000002", login[0].arg(0));
    EXPECT_EQ("pw-new", login[0].arg(1));
    EXPECT_EQ("100000002", storedPlayerId());
    GameManager* hub = GameManager::sharedGameManager();
    EXPECT_EQ("s-new", hub->getUserInfo()->getSession());
    EXPECT_EQ(3, hub->getSettingData()->getTutorialStep());
    EXPECT_EQ("一二三四五六七八九十甲乙", hub->getSettingData()->getTutorialUserName());
    // This request may come after the layer change, so it is awaited separately before its
    // argument is read.
    ASSERT_TRUE(env.framesUntil([&] { return !env.gateway().callsTo("QorService.GetTallowin").empty(); }));
    EXPECT_EQ("100000002", env.gateway().callsTo("QorService.GetTallowin")[0].arg(0));
}

TEST_F(EntryLayerTest, aRefusedRegistrationShowsTheServersMessageAndAnEmptyNameAsksForOne) {
    GameManager::sharedGameManager()->setSettingData(SettingData::create());
    env.gateway().onJson("AccountService.createNewPlayerID", R"({"code":30000,"message":"名稱不可使用"})");
    auto* entry = openEntry<InputPlayerNameLayer>(TitleScene::kTitleLayerInputPlayerName);
    ASSERT_NE(nullptr, entry);
    tapSymbol(InputPlayerNameLayer::kSymbolOk);
    // No waiting for frames here: an empty name is turned down by the layer itself, without a
    // request to the server.
    auto* empty = dynamic_cast<DialogLayer*>(entry->getChildByTag(InputPlayerNameLayer::kTagMessage));
    ASSERT_NE(nullptr, empty);
    playOpening();
    EXPECT_EQ(InputPlayerNameLayer::kEmptyNameText, messageOf(empty));
    tapOn(buttonOf(empty, MessageDialog::kTagOk));
    playOpening();
    EXPECT_EQ(nullptr, entry->getChildByTag(InputPlayerNameLayer::kTagMessage));

    typeAndReturn(entry->getEditBox(), "阿天");
    tapSymbol(InputPlayerNameLayer::kSymbolOk);
    step(3 * sample::title::kEntrySceneFrames);
    tapSymbol(InputPlayerNameLayer::kSymbolYes);
    ASSERT_TRUE(env.framesUntil([&] { return entry->getChildByTag(InputPlayerNameLayer::kTagMessage) != nullptr; }));
    auto* refusal = dynamic_cast<DialogLayer*>(entry->getChildByTag(InputPlayerNameLayer::kTagMessage));
    ASSERT_NE(nullptr, refusal);
    playOpening();
    EXPECT_EQ("名稱不可使用", messageOf(refusal));
    EXPECT_EQ(0u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    tapOn(buttonOf(refusal, MessageDialog::kTagOk));
    // These frames cover both the closing of the dialog and the way back from the confirmation
    // page to the entry.
    step(4 * sample::title::kEntrySceneFrames);
    ASSERT_NE(nullptr, entry->getEditBox()) << "back at the entry";
    // A refused name stays in the box, so the player can alter it and need not type it again.
    EXPECT_EQ("阿天", std::string(entry->getEditBox()->getText()));
    EXPECT_EQ(TitleScene::kTitleLayerInputPlayerName, m_title->getTitleLayerType());
}

TEST_F(EntryLayerTest, anInvitationCodeIsSentOnlyWhenTypedAndSkipGoesToTheStory) {
    GameManager::sharedGameManager()->setSettingData(SettingData::create());
    env.gateway().onJson("SerialcodeService.procInvitationCode", R"({"code":30000,"message":"邀請碼錯誤"})");
    auto* entry = openEntry<InputInvitationCodeLayer>(TitleScene::kTitleLayerInputInvitationCode);
    ASSERT_NE(nullptr, entry);
    tapSymbol(InputInvitationCodeLayer::kSymbolOk);
    // Gives a request time to go out; checking straight after the tap could miss one that is sent
    // a few frames later.
    step(5);
    EXPECT_EQ(0u, env.gateway().callsTo("SerialcodeService.procInvitationCode").size()) << "an empty code does nothing";

    typeAndReturn(entry->getEditBox(), "ABCDEFGHIJKLMN");
    // Fourteen letters, A to N, are cut to the first twelve, ending at L, and the shortened code
    // is what must reach the server.
    EXPECT_EQ("ABCDEFGHIJKL", std::string(entry->getEditBox()->getText()));
    tapSymbol(InputInvitationCodeLayer::kSymbolOk);
    ASSERT_TRUE(env.framesUntil([&] { return entry->getChildByTag(InputInvitationCodeLayer::kTagMessage) != nullptr; }));
    const auto sent = env.gateway().callsTo("SerialcodeService.procInvitationCode");
    ASSERT_EQ(1u, sent.size());
    // The code is the last argument, so it is found by counting from the end, whatever the call
    // puts in front of it.
    EXPECT_EQ("ABCDEFGHIJKL", sent[0].arg(sent[0].argCount() - 1));
    auto* refusal = dynamic_cast<DialogLayer*>(entry->getChildByTag(InputInvitationCodeLayer::kTagMessage));
    ASSERT_NE(nullptr, refusal);
    playOpening();
    EXPECT_EQ("邀請碼錯誤", messageOf(refusal));
    tapOn(buttonOf(refusal, MessageDialog::kTagOk));
    step(4 * sample::title::kEntrySceneFrames);

    // After the refusal no scene change may be pending. This also makes the last check meaningful,
    // since the next scene can then come only from Skip.
    EXPECT_EQ(nullptr, CCDirector::sharedDirector()->getNextScene());
    tapSymbol(InputInvitationCodeLayer::kSymbolSkip);
    step(2 * sample::title::kEntrySceneFrames);
    EXPECT_EQ(4, GameManager::sharedGameManager()->getSettingData()->getTutorialStep());
    EXPECT_NE(nullptr, CCDirector::sharedDirector()->getNextScene()) << "the story scene follows";
}

}  // namespace
