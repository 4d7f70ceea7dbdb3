// The quest screens on real GL, in the main scene, against the loopback gateway serving the sample: the
// quest top's map, cat and strip, the rows' pictures, the start checks of the stage list, the helpers
// fetched once per quest, and the quest start (its story or battle, the party made active, refused and
// missing replies and their identical retry).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "BattleInfo.h"
#include "AreaScrollLayer.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCScrollView.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "NewInformation.h"
#include "NormalQuestDetailInfo.h"
#include "NormalQuestInfos.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "QuestDetailKizunaLayer.h"
#include "QuestDetailNormalLayer.h"
#include "QuestEventDetailLayer.h"
#include "QuestEventListLayer.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "SpecialQuestBaseConditionInfo.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestInfo.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "FlashSymbol.h"
#include "FriendInfo.h"
#include "MyCharacter.h"
#include "CCSprite.h"
#include "CCLabelBMFont.h"
#include "SpecialQuestInfos.h"
#include "QuestHelperLayer.h"
#include "QuestPartyLayer.h"
#include "HPShopLayer.h"
#include "CCLabelTTF.h"
#include "FontManager.h"
#include "LeaderSkillBalloon.h"
#include "QuestSealsConfirmLayer.h"
#include "ShopDialogTypeLayer.h"
#include "QuestSealsLayer.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "SpecialQuestSealsInfo.h"
#include "SpecialQuestSealsInfos.h"
#include "QuestTopLayer.h"
#include "QuestUtil.h"
#include "SampleDeployment.h"
#include "ScenarioData.h"
#include "ServerApiEnvironment.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

namespace q = sample::quests;
using sample::uikit::Box;

// The sample is written with these keys, and the set-up gives the data key to the app's settings.
// Both sides have to use the same pair, or the app could not read what was written.
const sample::SampleKeys kKeys{"qstK3y88", "testbttl"};
// Call names as the gateway records them. The tests count the calls by these names, and for the
// start they also set its replies and its dropped connections.
constexpr const char* kStart = "QuestService.normalQuest";
constexpr const char* kHelpers = "QuestService.getHelper";
// The stage behind the row that the tests tap in the second area's list. The player's record of it
// is not cleared in the sample.
constexpr const char* kStage = "1202";

// The middle of a sample box in screen points, which is where the tests tap it.
CCPoint centre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }

class QuestScreensTest : public uikittest::UiKitTest {
protected:
    // The sample is written once for a suite, not once for each test. A failed write is kept in
    // s_written, on which each test's set-up stops. A derived fixture counts as a suite of its own
    // in GoogleTest, so this runs again for it and puts a new folder into the same static pointer.
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    // The order matters: keys and search paths come before the master data is loaded, the gateway
    // before the first request, the user data before the player's values are set, and the main
    // scene last, when the hub is filled.
    void SetUp() override {
        UiKitTest::SetUp();
        // This stops the set-up but not the tear-down, which is why the latter has to cope with a
        // main scene that was not made.
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        // A start that gets no reply is tried again at once.
        AppConfig::shared().set(AmfLoader::kRetryWaitKey, "0");
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // Search paths are tried in order, so with the sample's folders in front its files win
        // over others of the same name.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        // The folder answers the gateway's requests from the sample that was written, so that the
        // tests see real replies unless they set one themselves.
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        folder->serve(env->gateway());
        GameManager* gm = hub();
        // The hub's clock is set to the sample's server time before any data comes in. Seals and
        // other periods are compared with this time, and the tests set their own close times
        // relative to it.
        gm->setCurrentTime(sample::kServerTime);
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        // Loading goes on over several frames after the call returns, so the count above tells
        // only that all the tables were asked for.
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        // Held by a reference of its own, because the reply arrives frames later and must still
        // find its receiver.
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        // The lines below write through the player without further checks, so a reply that brought
        // no profile has to stop here.
        ASSERT_NE(nullptr, player());
        NewInformation* news = NewInformation::create();
        // The next pickup lies an hour, 3600 seconds, after the hub's clock.
        news->setnext_pickup_time(sample::kServerTime + 3600);
        gm->setMyNewInformation(news);
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        // Plenty of stamina and room: the start checks pass unless a test says otherwise.
        player()->setMaxStamina(100);
        player()->setStamina(100);
        player()->setMaxCharacter(100);
        // Each line is kept without its first word, so that a test can compare it without knowing
        // what stood there; a line with no space is kept whole. The sink holds this test object,
        // so it has to be taken off before the object goes.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
        // The requests made during the set-up are forgotten, so the counts in the tests start from
        // zero.
        env->gateway().clearCalls();
    }
    // Takes down in reverse: first the sink that points to this test, then the scene while the hub
    // and the gateway still exist, then the folder before the gateway it serves, and the hub last.
    // The app's settings are shared by the whole process, so the two keys are removed for the
    // tests that follow.
    void TearDown() override {
        GameTrace::setSink({});
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        AppConfig::shared().unset(AmfLoader::kRetryWaitKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    // Null as long as no user data has arrived, which the set-up uses to check the reply.
    static PlayerInfo* player() {
        UserInfo* user = hub()->getUserInfo();
        return user ? user->getPlayerInfo() : nullptr;
    }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    // Runs frames until the condition holds or the environment gives up, and tells which it was.
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    std::string traceText() const {
        std::string all;
        for (const std::string& line : trace) all += line + "; ";
        return all;
    }
    // Looks for a whole line among all that were traced since the last clearing. A test that looks
    // for the same kind of line again has to clear the trace first.
    bool traced(const std::string& line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }

    template <class Screen>
    Screen* open(int number, const std::function<bool(Screen*)>& ready) {
        main->prepareMainLayer(number, true);
        const bool shown = until([&] {
            auto* s = dynamic_cast<Screen*>(main->getMainLayer());
            return s && !main->isSwitching() && main->getCurrentLayer() == number && ready(s);
        });
        EXPECT_TRUE(shown) << "screen " << number;
        step(4);
        return shown ? dynamic_cast<Screen*>(main->getMainLayer()) : nullptr;
    }
    QuestTopLayer* openTop() {
        // The strip is made after the layer, so its existence is the sign that the map is built.
        return open<QuestTopLayer>(QuestTopLayer::kScreen, [](QuestTopLayer* s) { return s->getStrip() != nullptr; });
    }
    QuestDetailNormalLayer* openStages() {
        // The row exists before it takes touches. Both the row's own switch and the layer's have
        // to be on, or a tap made next would be lost.
        return open<QuestDetailNormalLayer>(QuestDetailNormalLayer::kScreen, [](QuestDetailNormalLayer* s) {
            return s->getRow() != nullptr && !s->getRow()->getTouchDisable() && s->isAllTouchEnabled();
        });
    }
    QuestHelperLayer* openHelpers() {
        // The helper screen reads from the hub which quest it serves, so the stage has to be
        // chosen before the switch. The ids of other quest kinds are not touched here.
        hub()->setSelectedNormalQuestDetailId(kStage);
        return open<QuestHelperLayer>(QuestHelperLayer::kScreen, [](QuestHelperLayer* s) {
            return s->getBtnHelperGroup()->count() > 0 && s->isAllTouchEnabled();
        });
    }
    // The party screen after the first helper of the list was chosen.
    QuestPartyLayer* openParty() {
        QuestHelperLayer* helpers = openHelpers();
        if (!helpers) return nullptr;
        // The list slides in before its rows take touches where they are drawn.
        step(30);
        const CCPoint first = centre(q::kFirstHelperBox);
        tap(first.x, first.y);
        const bool shown = until([&] {
            auto* s = dynamic_cast<QuestPartyLayer*>(main->getMainLayer());
            // The start button is created late; once it is there and touches are on, the tests can
            // tap it.
            return s && !main->isSwitching() && s->getButton(QuestPartyLayer::kTagStart) && s->isAllTouchEnabled();
        });
        EXPECT_TRUE(shown) << traceText();
        step(4);
        return shown ? dynamic_cast<QuestPartyLayer*>(main->getMainLayer()) : nullptr;
    }
    void tapStart() {
        const CCPoint p = centre(q::kStartBox);
        tap(p.x, p.y);
    }
    int inkAround(const CCPoint& p, float half, sample::Colour colour);
    // Counts the pixels of a rectangle whose channels are within 8 of the colour, enough to allow
    // for rounding when a picture is drawn. The tests compare the count with the area, so that a
    // stray pixel does not decide.
    int inkOf(const CCRect& r, sample::Colour colour) {
        return inkIn(r, [&](const ccColor4B& p) { return looksLike(p, {colour.r, colour.g, colour.b}, 8); }).count;
    }

    // The folder and the result of writing it belong to the suite, so they are static; everything
    // below them is made anew for each test.
    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* QuestScreensTest::s_dir = nullptr;
bool QuestScreensTest::s_written = false;

// Counts the index-changed calls of a strip.
class Counter : public CCObject {
public:
    CREATE_FUNC(Counter)
    bool init() { return true; }
    void onChanged() { ++calls; }
    int calls = 0;
};

}  // namespace

TEST_F(QuestScreensTest, theTopShowsTheNewestStagesAreaWithTheCatOverItsMarkerAndNoArrowsOnTheOnlyMap) {
    QuestTopLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(sample::world::kNormalQuestMapId, hub()->getSelectedNormalQuestMapId());
    EXPECT_EQ("12", hub()->getSelectedNormalQuestId());
    // The strip counts from 0, so index 1 is area 12, the one that the hub was given as the
    // selected quest.
    EXPECT_EQ(1, top->getStrip()->getCurrentIndex());
    // Areas 11 and 12 are open, 13 has no stage played yet: the strip goes no further than 12.
    EXPECT_EQ(1, top->getStrip()->getSelectableIndex());
    // The first map has no left arrow, a map not wholly cleared no right one.
    EXPECT_EQ(nullptr, top->getPlayer()->getChildByTag(QuestTopLayer::kTagLeft));
    EXPECT_EQ(nullptr, top->getPlayer()->getChildByTag(QuestTopLayer::kTagRight));
    step(40);
    // The cat stands 50 points over the second area's marker (160 × 2, 300 on the map).
    const CCRect cat(q::kMapBox.left + 320 - 20, q::kMapBox.bottom + 350 - 20, 40, 40);
    // The square has 40 by 40, that is 1600 points. More than 1000 in the cat's colour means that
    // the cat itself stands here and not just an edge of it.
    EXPECT_GT(inkOf(cat, q::kCatColour), 1000);
    // The same square over the first area's marker, to show that the cat is at one area alone.
    const CCRect firstArea(q::kMapBox.left + 160 - 20, q::kMapBox.bottom + 350 - 20, 40, 40);
    EXPECT_EQ(0, inkOf(firstArea, q::kCatColour));
    // The badge runs scene 0, then each effect of the area's open special period, and again.
    ASSERT_GE(top->getEffects().size(), 2u) << "the sample's second area has a stamina period";
    // The cursor is an index into the effects and the badge plays the scene stored there, so the
    // two are compared at cursor 1. Waiting for 0 afterwards shows that the round closes.
    ASSERT_TRUE(until([&] { return top->getEffectCursor() == 1; }));
    EXPECT_EQ(top->getEffects()[1], top->getBadge()->getCurrentSceneIndex());
    ASSERT_TRUE(until([&] { return top->getEffectCursor() == 0; })) << "back to the first after the last";
}

TEST_F(QuestScreensTest, aStripLetGoExactlyHalfWaySnapsToTheNextButtonAndTellsItsOwnerOnce) {
    QuestTopLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    AreaScrollLayer* strip = top->getStrip();
    CCScrollView* view = strip->getScrollView();
    ASSERT_NE(nullptr, view);
    auto counter = CCRefPtr<Counter>(Counter::create());
    strip->addIndexChangedHandler(counter.get(), callfunc_selector(Counter::onChanged));
    const float s = strip->getSpacing();
    ASSERT_GT(s, 0);
    // The offset is set and the end of the scroll told by hand, which puts the strip at exactly
    // half a spacing. A drag by touches could not be relied on to stop at that point.
    view->setContentOffset(CCPoint(-s * 0.5f, 0));
    strip->scrollViewEndScroll(view);
    EXPECT_EQ(1, strip->getCurrentIndex());
    EXPECT_EQ(1, counter->calls);
    // Only the button in the middle takes touches.
    auto* buttons = strip->getButtons();
    EXPECT_TRUE(static_cast<TouchSprite*>(buttons->objectAtIndex(0))->getTouchDisable());
    EXPECT_FALSE(static_cast<TouchSprite*>(buttons->objectAtIndex(1))->getTouchDisable());
    // Dragged past the last open area, the strip is held there.
    view->setContentOffset(CCPoint(-s * 2.6f, 0));
    // The last selectable index is 1, so -2.6 spacings are held at -1 spacing. The value is read
    // right after it was set, with no frame between, so the limit works at the moment of setting.
    EXPECT_FLOAT_EQ(-s, view->getContentOffset().x);
    // The strip lives on until the tear-down, while the counter belongs to this test, so the strip
    // must let go of it first.
    strip->addIndexChangedHandler(nullptr, nullptr);
}

TEST_F(QuestScreensTest, aRowShowsOnlyTheSetAttributesFromItsFirstIconPlaceAndTheHeadPictureByProgress) {
    NormalQuestInfos* quests = hub()->getNormalQuests();
    // The sample's third area has only water set; stage 1101 was cleared, 1202 was not.
    NormalQuestDetailInfo* water = quests->getNormalQuestDetailInfoByDetailId("1301");
    NormalQuestDetailInfo* cleared = quests->getNormalQuestDetailInfoByDetailId("1101");
    ASSERT_NE(nullptr, water);
    ASSERT_NE(nullptr, cleared);
    // Two records apart from the player's own: one marked as cleared, and one left as it was
    // created for the uncleared case.
    auto done = CCRefPtr<QuestData>(QuestData::create());
    done->setQuestStatus(QuestData::kQuestCleared);
    auto open = CCRefPtr<QuestData>(QuestData::create());
    const struct {
        const char* name;
        NormalQuestDetailInfo* stage;
        QuestData* record;
        std::string enemy;
        sample::Colour head;
    } cases[] = {
        {"uncleared with an enemy: the riddle", water, open.get(), "1001", {110, 110, 130}},
        {"never played: the riddle", water, nullptr, "1001", {110, 110, 130}},
        {"cleared without an enemy: the cleared title", cleared, done.get(), "", {200, 180, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage is the hub's shared one, and the water stage serves two cases. Its enemy is
        // changed just for the building of the row and put back before the next case reads it.
        const std::string enemy = c.stage->getmst_enemy_id();
        c.stage->setmst_enemy_id(c.enemy);
        CCFlashPlayer* row = QuestUtil::createNormalQuestDetailList(c.stage, c.record);
        c.stage->setmst_enemy_id(enemy);
        ASSERT_NE(nullptr, row);
        row->setPosition(CCPoint(320, 548));
        scene->addChild(row, 100);
        // The square is set 10 points inside the picture and holds 140 by 140, that is 19600
        // points, of which more than half must have the expected colour. The riddle and the
        // cleared title differ in colour, so this tells which one was taken.
        step(3);
        // The head picture fills symbol 1 ({-290, -80, 160, 160} around the row's origin).
        EXPECT_GT(inkOf(CCRect(320 - 280, 548 - 70, 140, 140), c.head), 10000);
        if (c.stage == water) {
            // Water alone goes to the first icon place, the others keep the row's own boxes.
            EXPECT_GT(inkOf(CCRect(320 + 112, 548 - 58, 26, 26), sample::uikit::attributeColour(5)), 400);
            EXPECT_EQ(0, inkOf(CCRect(320 + 146, 548 - 58, 26, 26), sample::uikit::attributeColour(5)));
        }
        row->removeFromParentAndCleanup(true);
    }
}

TEST_F(QuestScreensTest, theStageRowAsksMaximumStaminaThenTheBoxThenStaminaBeforeTheHelpers) {
    // Each row keeps the shortage that the next one asks about, so the dialog traced shows the
    // order of the checks and not just that one of them failed. The number after the dialog's name
    // is its type.
    const struct {
        const char* name;
        int stamina, maxStamina, maxCharacter;
        const char* dialog;
    } cases[] = {
        {"above the maximum, box full too", 0, 1, 1, "dialog DialogLayer 255"},
        {"box full", 0, 100, 1, "dialog YoukaiOverDialogLayer 1"},
        {"stamina short", 0, 100, 100, "dialog HPShopLayer 0"},
    };
    hub()->setSelectedNormalQuestMapId(sample::world::kNormalQuestMapId);
    hub()->setSelectedNormalQuestId("12");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one trace, so lines from the case before would satisfy the wait below.
        trace.clear();
        player()->setStamina(c.stamina);
        player()->setMaxStamina(c.maxStamina);
        player()->setMaxCharacter(c.maxCharacter);
        QuestDetailNormalLayer* stages = openStages();
        ASSERT_NE(nullptr, stages);
        const CCPoint row = centre(q::kStageRowBox);
        tap(row.x, row.y);
        ASSERT_TRUE(until([&] { return traced(c.dialog); })) << "wanted " << c.dialog << "; traced: " << traceText();
        step(20);
        // A stopped start leaves the player on the list with no stage chosen. An id stored here
        // would make the next screen serve a stage that was not entered.
        EXPECT_EQ(QuestDetailNormalLayer::kScreen, main->getCurrentLayer());
        EXPECT_EQ("", hub()->getSelectedNormalQuestDetailId());
    }
    // The refill question is declined: the row takes touches again, and the footer is back.
    {
        auto* stages = dynamic_cast<QuestDetailNormalLayer*>(main->getMainLayer());
        ASSERT_NE(nullptr, stages);
        // The last case of the loop left the refill question open, and this part goes on from
        // there.
        auto* refill = dynamic_cast<HPShopLayer*>(stages->getChildByTag(QuestDetailNormalLayer::kTagHPShop));
        ASSERT_NE(nullptr, refill);
        ShopDialogTypeLayer* question = nullptr;
        TouchSprite* no = nullptr;
        // The shop puts its question into an overlap layer and the button comes into it later
        // still, so each link is tested before the next is read. The pointers stand outside the
        // condition because the tap below needs the button.
        ASSERT_TRUE(until([&] {
            question = dynamic_cast<ShopDialogTypeLayer*>(refill->getOverlapLayer());
            no = question && question->getPlayer()
                     ? dynamic_cast<TouchSprite*>(question->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton))
                     : nullptr;
            return no != nullptr;
        })) << traceText();
        step(10);
        tap(centreOf(no).x, centreOf(no).y);
    }
    // The layer is looked up again in each round, since the one that was there before the question
    // may have been replaced.
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<QuestDetailNormalLayer*>(main->getMainLayer());
        return s && s->getRow() && !s->getRow()->getTouchDisable() && main->isFooterEnabled();
    }));
    // Enough of everything: on to the helpers with this stage chosen alone.
    player()->setStamina(100);
    // A special stage and an empty helper list are put into the hub on purpose. Both must be gone
    // after the tap: a leftover id would name a second quest, and a leftover list would be shown
    // without asking the server.
    hub()->setSelectedSpecialQuestDetailId("2101");
    hub()->setMyHelper(CCArray::create());
    const CCPoint row = centre(q::kStageRowBox);
    tap(row.x, row.y);
    // The number of the current screen is enough here, as the checks below read the hub and not
    // the layer.
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestHelperLayer::kScreen; }));
    EXPECT_EQ(kStage, hub()->getSelectedNormalQuestDetailId());
    EXPECT_EQ("", hub()->getSelectedSpecialQuestDetailId());
    EXPECT_EQ("", hub()->getSelectedBondQuestDetailId());
    EXPECT_EQ(nullptr, hub()->getMyHelper()) << "the helpers are asked for anew";
}

// The pixels of a square around a point (screen points) that look like the colour.
int QuestScreensTest::inkAround(const CCPoint& p, float half, sample::Colour colour) {
    return inkOf(CCRect(p.x - half, p.y - half, 2 * half, 2 * half), colour);
}

TEST_F(QuestScreensTest, aSpecialQuestsHelperRowsMarkTheLeadersHighFormVirtueAndRefusal) {
    const std::string stage = sample::world::kSpecialStages[0];
    SpecialQuestInfo* quest = hub()->getSpecialQuests()->getSpecialQuestInfoByDetailId(stage);
    ASSERT_NE(nullptr, quest);
    ASSERT_NE(nullptr, quest->getSpecialQuestConditionInfo());
    CCArray* rules = quest->getSpecialQuestConditionInfo()->getSpecialQuestBaseConditionInfos();
    ASSERT_GT(rules->count(), 0u);
    // The quest lets in the first friend's leader's attribute only.
    auto attributeOf = [](MyCharacter* youkai) { return youkai->getCharacterInfo()->getattribute(); };
    CharacterInfo* allowedKind = hub()->getCharacters()->getCharacterInfoById(sample::servercalls::kFriends[0].leaderCharacterId);
    ASSERT_NE(nullptr, allowedKind);
    // The rule is changed in the hub's own table and before the screen opens, because the rows are
    // marked while the list is built.
    auto* rule = static_cast<SpecialQuestBaseConditionInfo*>(rules->lastObject());
    rule->setcondition_type(SpecialQuestBaseConditionInfo::kConditionAttribute);
    rule->setparam(allowedKind->getattribute());
    // The hub keeps one id for each quest kind, so the other two are emptied and the special stage
    // alone tells which quest is meant.
    hub()->setSelectedNormalQuestDetailId("");
    hub()->setSelectedBondQuestDetailId("");
    hub()->setSelectedSpecialQuestDetailId(stage);
    QuestHelperLayer* helpers = open<QuestHelperLayer>(QuestHelperLayer::kScreen, [](QuestHelperLayer* s) {
        return s->getBtnHelperGroup()->count() > 0 && s->isAllTouchEnabled();
    });
    ASSERT_NE(nullptr, helpers);
    // The list slides in, and the points measured below are valid only once it stands still.
    step(30);
    // The hub holds the id of the stage, while the virtue table is keyed by the quest, so the
    // layer has to look up the quest that the stage belongs to.
    EXPECT_EQ(sample::world::kSpecialQuestId, helpers->getSpecialQuestId());
    ASSERT_EQ(3u, helpers->getHelpers()->count());
    int refused = 0, marked = 0, risen = 0;
    for (unsigned int i = 0; i < helpers->getHelpers()->count(); ++i) {
        auto* helper = static_cast<FriendInfo*>(helpers->getHelpers()->objectAtIndex(i));
        SCOPED_TRACE(helper->getName());
        auto* button = static_cast<TouchSprite*>(helpers->getBtnHelperGroup()->objectAtIndex(i));
        MyCharacter* leader = helper->getLeader();
        auto* row = dynamic_cast<CCFlashPlayer*>(button->getChildNode());
        ASSERT_NE(nullptr, row);
        CCNode* place = FlashSymbol::at(row, QuestHelperLayer::kRowFace, "test");
        ASSERT_NE(nullptr, place);
        // The face carries its row's number in its tag, so the face of row 2 is found under the
        // first tag + 2.
        CCNode* face = place->getChildByTag(QuestHelperLayer::kTagFirstFace + static_cast<int>(i));
        ASSERT_NE(nullptr, face) << "filled on coming into view";
        // The face's position is relative to its parent, so it is the parent that converts it to
        // the screen.
        const CCPoint faceAt = face->getParent()->convertToWorldSpace(face->getPosition());

        // Only the stranger's leader has a high form: its badge over the face's lower right.
        const bool hasForm = helper->getId() == sample::servercalls::kStranger.id;
        CCNode* icon = button->getChildByTag(QuestHelperLayer::kTagRowUchouten);
        ASSERT_EQ(hasForm, icon != nullptr);
        if (icon) {
            ++risen;
            const CCPoint badge = icon->convertToWorldSpace(CCPoint(45, -45));
            // The square around the badge's point is 16 by 16, that is 256 points, and more than
            // half of it must have the badge's colour.
            EXPECT_GT(inkAround(badge, 8, {200, 60, 200}), 150);
        }
        // The virtue of the quest's table: ×1.5 for the first kind, ×1.2 for the first attribute.
        const std::string virtue = leader->getCharacterInfo()->getDisplayedVirtue(sample::world::kSpecialQuestId);
        // The leader qualifies by either road, by its kind or by attribute 1, so the mark is
        // expected from the table's rule and not read from the screen under test.
        const bool expectsVirtue = leader->getCharacterId() == std::to_string(sample::world::kFirstYoukai) || attributeOf(leader) == 1;
        EXPECT_EQ(expectsVirtue, !virtue.empty());
        CCNode* mark = button->getChildByTag(QuestHelperLayer::kTagRowVirtue);
        ASSERT_EQ(expectsVirtue, mark != nullptr);
        if (mark) {
            ++marked;
            const CCPoint plate = mark->convertToWorldSpace(CCPoint(-38, 40));
            EXPECT_GT(inkAround(plate, 4, sample::uikit::kVirtueMarkColour), 30);
        }
        // A leader of another attribute: the face covered, its red joining the pulse.
        const bool refusedHere = attributeOf(leader) != allowedKind->getattribute();
        // The red sprites are kept in a dictionary under the row's number, with entries for the
        // refused rows alone. A row without one gives null.
        EXPECT_EQ(refusedHere, helpers->getRedSprites()->objectForKey(static_cast<long>(i)) != nullptr);
        // The cover halves every channel but the red's: nothing bright in green stays on the face.
        const int bright = inkIn(CCRect(faceAt.x - 30, faceAt.y - 30, 60, 60), [](const ccColor4B& p) { return p.g > 150; }).count;
        if (refusedHere) {
            ++refused;
            EXPECT_EQ(0, bright) << "the face shows through the cover only";
        } else {
            EXPECT_GT(bright, 1500);
        }
        if (mark) {
            auto* text = dynamic_cast<CCLabelBMFont*>(mark->getChildByTag(QuestHelperLayer::kTagVirtueText));
            ASSERT_NE(nullptr, text) << "the multiplier is written on the mark";
            // The text on the mark is compared with the youkai's own virtue text, so a mark filled
            // for another row would show up here.
            EXPECT_EQ(virtue, text->getString());
        }
    }
    // A row shown again (scrolled out and back) keeps its one face and its one pulsing red.
    for (unsigned int i = 0; i < helpers->getBtnHelperGroup()->count(); ++i) {
        auto* button = static_cast<TouchSprite*>(helpers->getBtnHelperGroup()->objectAtIndex(i));
        // The exposure is told by hand, as the list does when a row comes back into view. The row
        // was filled already, so a second filling would add another face on top or another red to
        // the pulse.
        helpers->touchSpriteWasExposed(helpers->getList(), button, static_cast<int>(i));
        auto* row = static_cast<CCFlashPlayer*>(button->getChildNode());
        CCNode* place = FlashSymbol::at(row, QuestHelperLayer::kRowFace, "test");
        int faces = 0;
        ASSERT_NE(nullptr, place->getChildren());
        for (CCObject* child : *place->getChildren())
            faces += static_cast<CCNode*>(child)->getTag() == QuestHelperLayer::kTagFirstFace + static_cast<int>(i);
        EXPECT_EQ(1, faces) << "row " << i;
    }
    // The count of refused rows was taken before the repeated exposure, so an equal count shows
    // that no red was added by it.
    EXPECT_EQ(static_cast<unsigned int>(refused), helpers->getRedSprites()->count());
    EXPECT_EQ(1, risen);
    EXPECT_GT(marked, 0);
    ASSERT_GT(refused, 0);
    // At least one row is refused and at least one let in, so both branches above have been run.
    ASSERT_LT(refused, 3);
    // The red rises and falls within 0..128.
    CCSprite* red = nullptr;
    // The keys are row numbers with gaps, so each of the three is tried until one holds a sprite.
    for (long i = 0; i < 3 && !red; ++i) red = dynamic_cast<CCSprite*>(helpers->getRedSprites()->objectForKey(i));
    ASSERT_NE(nullptr, red);
    std::vector<int> seen;
    // Forty frames are enough to see the opacity close to both ends: above 100 without passing
    // 128, and below 30.
    for (int k = 0; k < 40; ++k) {
        step(1);
        seen.push_back(red->getOpacity());
    }
    EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 128);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 100);
    EXPECT_LT(*std::min_element(seen.begin(), seen.end()), 30);

    // A normal quest's list: the high form stays, the quest's marks go.
    QuestHelperLayer* plain = openHelpers();
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("", plain->getSpecialQuestId());
    EXPECT_EQ(0u, plain->getRedSprites()->count());
    int plainRisen = 0;
    for (CCObject* o : *plain->getBtnHelperGroup()) {
        auto* button = static_cast<TouchSprite*>(o);
        EXPECT_EQ(nullptr, button->getChildByTag(QuestHelperLayer::kTagRowVirtue));
        // Adds 1 for each row that has the badge.
        plainRisen += button->getChildByTag(QuestHelperLayer::kTagRowUchouten) != nullptr;
    }
    EXPECT_EQ(1, plainRisen);
}

TEST_F(QuestScreensTest, holdingTheLeaderSkillButtonShowsBothLeadersSkillsAndEveryFacesStatsUntilLetGo) {
    QuestPartyLayer* party = openParty();
    ASSERT_NE(nullptr, party);
    LeaderSkillBalloon* balloon = party->getBalloon();
    ASSERT_NE(nullptr, balloon);
    // The balloon tells the shown page's leader: turn to the first page whose leader has a leader skill.
    CharacterInfo* leader = nullptr;
    // A leader without a skill has no entry in the balloon. The search ends at the first page that
    // has one and turns there without the sliding movement.
    for (unsigned int i = 0; i < party->getParties()->count() && !leader; ++i) {
        CharacterInfo* info = static_cast<MyParty*>(party->getParties()->objectAtIndex(i))->getLeader()->getMyCharacter()->getCharacterInfo();
        if (info->hasLeaderSkill()) {
            leader = info;
            party->setPage(static_cast<int>(i), false);
        }
    }
    ASSERT_NE(nullptr, leader) << "the sample has a party led by a youkai with a leader skill";
    step(4);
    // The sample's helpers lead with youkai too plain for a leader skill: this one brings another of the
    // box's, whose skill differs from the page leader's.
    CharacterInfo* helper = nullptr;
    for (const CCDictElement& card : *hub()->getMyCharacters()->getMyCharacters()) {
        auto* youkai = static_cast<MyCharacter*>(card.getObject());
        CharacterInfo* info = youkai->getCharacterInfo();
        if (!helper && info && info->hasLeaderSkill() && info->getLeaderSkillName() != leader->getLeaderSkillName()) {
            helper = info;
            // The helper's leader is exchanged while the party screen is already up. The balloon
            // is expected to show the new one, so its texts have to be taken from the hub when the
            // button is held.
            hub()->getBattleHelper()->setLeader(youkai);
        }
    }
    ASSERT_NE(nullptr, helper);
    // With equal names the two headings could be swapped without the test noticing.
    ASSERT_NE(leader->getLeaderSkillName(), helper->getLeaderSkillName()) << "the two entries must be told apart";

    // The stats and their places on the faces of every page (not only the shown one).
    auto stats = [&] {
        std::pair<int, int> shownOfAll{0, 0};
        for (const CCDictElement& entry : *party->getFaceSetDict())
            for (CCObject* o : *static_cast<CCArray*>(entry.getObject())) {
                auto* face = static_cast<CCNode*>(o);
                for (int tag = QuestPartyLayer::kFaceFirstMovedTag; tag < QuestPartyLayer::kFaceFirstMovedTag + 6; ++tag)
                    for (int t : {tag, tag - QuestPartyLayer::kFaceFirstMovedTag + QuestPartyLayer::kFaceFirstStatTag})
                        if (CCNode* node = face->getChildByTag(t)) {
                            ++shownOfAll.second;
                            shownOfAll.first += node->isVisible() ? 1 : 0;
                        }
            }
        return shownOfAll;
    };
    ASSERT_GT(party->getFaceSetDict()->count(), 1u) << "faces on more than one page";
    // Without this the checks for hidden and for shown stats would both hold on faces that have
    // none.
    ASSERT_GT(stats().second, 0);
    EXPECT_EQ(0, stats().first) << "hidden until asked for";
    // A strip along the balloon frame's right edge, clear of its texts.
    const CCRect edge(q::kLeaderBalloonBox.left + q::kLeaderBalloonBox.width - 7, q::kLeaderBalloonBox.bottom + 20, 4, 40);
    EXPECT_EQ(0, inkOf(edge, q::kLeaderBalloonColour));

    const CCPoint button = centre(q::kLeaderSkillButtonBox);
    // The finger stays down until the matching call below; all checks in between see the button
    // held.
    down(button.x, button.y);
    step(10);
    ASSERT_TRUE(balloon->isShown());
    const std::string headings[2] = {std::string(LeaderSkillBalloon::kLeaderHeading) + leader->getLeaderSkillName(),
                                     std::string(LeaderSkillBalloon::kHelperHeading) + helper->getLeaderSkillName()};
    const std::string descriptions[2] = {FontManager::enableLineBreak(leader->getLeaderSkillDescription()),
                                         FontManager::enableLineBreak(helper->getLeaderSkillDescription())};
    ASSERT_EQ(2u, balloon->getEntries().size());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "page leader" : "helper leader");
        // The texts are tagged in pairs after the first text tag: the page leader's heading and
        // description at + 1 and + 2, the helper's at + 3 and + 4.
        auto* heading = dynamic_cast<CCLabelTTF*>(balloon->getPlayer()->getChildByTag(LeaderSkillBalloon::kTagFirstText + 2 * i + 1));
        auto* text = dynamic_cast<CCLabelTTF*>(balloon->getPlayer()->getChildByTag(LeaderSkillBalloon::kTagFirstText + 2 * i + 2));
        ASSERT_NE(nullptr, heading);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(headings[i], heading->getString());
        EXPECT_EQ(descriptions[i], text->getString());
        // White headings on their dark places, black descriptions on the balloon.
        const Box& h = q::kLeaderBalloonTexts[2 * i];
        const Box& d = q::kLeaderBalloonTexts[2 * i + 1];
        // The label's string alone would not show that it was drawn, so light points are counted
        // in the heading's box and dark ones in the description's.
        EXPECT_GT(inkIn(CCRect(h.left, h.bottom, h.width, h.height), [](const ccColor4B& p) { return p.r > 200 && p.g > 200 && p.b > 200; }).count, 20);
        EXPECT_GT(inkIn(CCRect(d.left, d.bottom, d.width, d.height), [](const ccColor4B& p) { return p.r < 60 && p.g < 60 && p.b < 60; }).count, 20);
    }
    EXPECT_EQ(static_cast<int>(edge.size.width * edge.size.height), inkOf(edge, q::kLeaderBalloonColour)) << "the balloon is drawn";
    // Compared with the total and not with a fixed number, so that faces on the pages out of view
    // are covered too.
    EXPECT_EQ(stats().second, stats().first) << "every face shows its stats while held";

    up(button.x, button.y);
    step(10);
    // Three signs of a closed balloon: its own state, the player's visibility and the scene it
    // stopped in. The state alone could be false while the last picture still stands.
    EXPECT_FALSE(balloon->isShown());
    EXPECT_FALSE(balloon->getPlayer()->isVisible());
    EXPECT_EQ(QuestPartyLayer::kBalloonOut, balloon->getPlayer()->getCurrentSceneIndex());
    EXPECT_EQ(0, inkOf(edge, q::kLeaderBalloonColour));
    EXPECT_EQ(0, stats().first) << "hidden again once let go";
    EXPECT_TRUE(party->isAllTouchEnabled()) << "the other buttons are left as they were";
}

TEST_F(QuestScreensTest, aSpecialQuestsPartyPageWritesTheVirtueOnEachMarkedFace) {
    hub()->setSelectedNormalQuestDetailId("");
    hub()->setSelectedBondQuestDetailId("");
    hub()->setSelectedSpecialQuestDetailId(sample::world::kSpecialStages[0]);
    QuestHelperLayer* helpers = open<QuestHelperLayer>(QuestHelperLayer::kScreen, [](QuestHelperLayer* s) {
        return s->getBtnHelperGroup()->count() > 0 && s->isAllTouchEnabled();
    });
    ASSERT_NE(nullptr, helpers);
    step(30);
    const CCPoint first = centre(q::kFirstHelperBox);
    // The helper is chosen by a tap and not through openParty(), because that would choose the
    // normal stage and the faces would carry no virtue.
    tap(first.x, first.y);
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<QuestPartyLayer*>(main->getMainLayer());
        return s && !main->isSwitching() && s->getButton(QuestPartyLayer::kTagStart) && s->isAllTouchEnabled();
    })) << traceText();
    step(4);
    auto* party = dynamic_cast<QuestPartyLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, party);
    // The kind follows from the ids in the hub and decides whether the plates are made at all.
    ASSERT_EQ(QuestPartyLayer::kKindSpecial, party->getQuestKind());

    // Every virtue plate on the page: the copies of the plate scene added to the faces.
    std::vector<CCFlashPlayer*> plates;
    // A named function object, since the walk calls itself for each child. A node without children
    // has no array, hence the early return.
    std::function<void(CCNode*)> walk = [&](CCNode* node) {
        if (!node->getChildren()) return;
        for (CCObject* o : *node->getChildren()) {
            auto* child = static_cast<CCNode*>(o);
            auto* player = dynamic_cast<CCFlashPlayer*>(child);
            // A plate is known by its layer order of 6 and a filled symbol 0. The test of its
            // place keeps to the page on the screen, 0 to 640 points wide, as the other pages have
            // plates that are not drawn in view.
            if (player && player->getZOrder() == 6 && FlashSymbol::at(player, 0, "test") &&
                child->convertToWorldSpace(CCPoint(0, 40)).x > 0 && child->convertToWorldSpace(CCPoint(0, 40)).x < 640)
                plates.push_back(player);
            walk(child);
        }
    };
    walk(party);
    ASSERT_FALSE(plates.empty()) << "the sample party holds youkai the quest favours";
    for (CCFlashPlayer* plate : plates) {
        CCLabelBMFont* text = nullptr;
        for (CCObject* o : *plate->getChildren())
            if (auto* label = dynamic_cast<CCLabelBMFont*>(o)) text = label;
        ASSERT_NE(nullptr, text) << "the multiplier is written on the plate";
        EXPECT_EQ(0u, std::string(text->getString()).find("×"));
        const Box& b = sample::uikit::kVirtueMarkBox;
        // Both corners of the plate's box are converted, so the area comes out right even if a
        // face or the page is drawn scaled.
        const CCPoint low = plate->convertToWorldSpace(CCPoint(b.left, b.bottom));
        const CCPoint high = plate->convertToWorldSpace(CCPoint(b.left + b.width, b.bottom + b.height));
        const CCRect area(low.x, low.y, high.x - low.x, high.y - low.y);
        // The plate shows around its text, and the text's own ink covers part of it.
        EXPECT_GT(inkOf(area, sample::uikit::kVirtueMarkColour), 100);
        const sample::Colour orange = sample::uikit::kVirtueMarkColour;
        // Points of the text are bright in red and green and at least 40 away from the plate's
        // colour. The wide tolerance keeps the plate's own shades out of the count.
        const int written = inkIn(area, [&](const ccColor4B& p) {
                                return !looksLike(p, {orange.r, orange.g, orange.b}, 40) && p.r > 150 && p.g > 150;
                            }).count;
        EXPECT_GT(written, 20) << text->getString();
    }
}

TEST_F(QuestScreensTest, helpersAreFetchedOncePerQuestAndShownAgainFromTheHub) {
    QuestHelperLayer* helpers = openHelpers();
    ASSERT_NE(nullptr, helpers);
    EXPECT_EQ(1u, env->gateway().callsTo(kHelpers).size());
    // The sample's two friends and one stranger, friends first in the stored order.
    ASSERT_EQ(3u, helpers->getHelpers()->count());
    // The fetched helpers are stored in the hub, and this list is what the second visit shows
    // instead of asking again.
    ASSERT_NE(nullptr, hub()->getMyHelper());
    std::vector<std::string> ids;
    for (unsigned int i = 0; i < helpers->getHelpers()->count(); ++i)
        ids.push_back(static_cast<FriendInfo*>(helpers->getHelpers()->objectAtIndex(i))->getId());
    // Back to the list and in again: nothing is asked, the same helpers come.
    main->prepareMainLayer(QuestTopLayer::kScreen, true);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestTopLayer::kScreen && !main->isSwitching(); }));
    QuestHelperLayer* again = openHelpers();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1u, env->gateway().callsTo(kHelpers).size());
    ASSERT_EQ(ids.size(), again->getHelpers()->count());
    // The same ids in the same places: the random choice among the helpers is not made a second
    // time for one quest.
    for (unsigned int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], static_cast<FriendInfo*>(again->getHelpers()->objectAtIndex(i))->getId());
}

TEST_F(QuestScreensTest, aNewQuestWithAPrologueGoesToTheStoryAndAPlayedOneToTheBattle) {
    NormalQuestDetailInfo* stage = hub()->getNormalQuests()->getNormalQuestDetailInfoByDetailId(kStage);
    ASSERT_NE(nullptr, stage);
    QuestData* record = hub()->getMyQuestData()->getNormalQuestDataByDetailId(kStage);
    ASSERT_NE(nullptr, record);
    // The story flags follow the record and not the script. The second case is new and has its
    // prologue flag set, but goes to the battle because the script is empty; the last one has a
    // script but was cleared, so neither part is played.
    const struct {
        const char* name;
        const char* prologue;
        bool isNew;
        QuestData::QuestStatusType status;
        int scene;
        bool epilogue;
    } cases[] = {
        {"new, with a prologue", "p1202", true, QuestData::kQuestOpen, MainScene::kSceneScenario, true},
        {"new, without a prologue", "", true, QuestData::kQuestOpen, MainScene::kSceneBattleResume, true},
        {"cleared before", "p1202", false, QuestData::kQuestCleared, MainScene::kSceneBattleResume, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage and the record are the hub's own, and the start reads them, so they are set
        // before the party screen is opened.
        stage->setprologue_script(c.prologue);
        record->setIsNewQuest(c.isNew);
        record->setQuestStatus(c.status);
        QuestPartyLayer* party = openParty();
        ASSERT_NE(nullptr, party);
        tapStart();
        // The main scene notes where it is going next. The value stays at none until the start was
        // accepted, so any other value ends the wait and is checked after it.
        ASSERT_TRUE(until([&] { return main->getSceneType() != MainScene::kSceneNone; }));
        EXPECT_EQ(c.scene, main->getSceneType());
        ScenarioData* story = hub()->getScenarioData();
        ASSERT_NE(nullptr, story);
        EXPECT_EQ(c.isNew, story->getIsPlayPrologue());
        EXPECT_EQ(c.epilogue, story->getIsPlayEpilogue());
        ASSERT_NE(nullptr, hub()->getBattleInfo());
        EXPECT_EQ(kStage, hub()->getBattleInfo()->getQuestDetailId());
        // A fresh main scene for the next case: this one is leaving.
        main->removeFromParentAndCleanup(true);
        main = MainScene::create();
        scene->addChild(main);
        // The helpers are dropped as well, so that the next case fetches them as a new visit does.
        hub()->setMyHelper(nullptr);
    }
}

TEST_F(QuestScreensTest, thePageStartedFromBecomesTheActivePartyByItsPlaceAmongAllParties) {
    // The second party loses its leader: the pages are the first and the third party.
    MyParty* second = hub()->getMyParties()->getParty(1);
    ASSERT_NE(nullptr, second);
    // The first place of a party is its leader's, and the card number "0" empties it. It is done
    // before the party screen opens, which then leaves this party out of its pages.
    static_cast<MyPartyDetail*>(second->getPartyDetails()->objectAtIndex(0))->setMyCardNo("0");
    QuestPartyLayer* party = openParty();
    ASSERT_NE(nullptr, party);
    ASSERT_EQ(2u, party->getParties()->count());
    EXPECT_EQ(0, party->getPageIndex()) << "the active party's page first";
    // With the second party left out, page 1 is the third party, which has index 2 and id "3". Had
    // the page number been taken for the party's place, the second party would have been sent.
    party->setPage(1, false);
    step(4);
    tapStart();
    ASSERT_TRUE(until([&] { return !env->gateway().callsTo(kStart).empty(); }));
    const auto start = env->gateway().callsTo(kStart).front();
    // The party's id is the last argument but one of the start request; the checks count from the
    // end of the list.
    EXPECT_EQ("3", start.arg(start.argCount() - 2));
    MyPartyArray* parties = hub()->getMyParties();
    // Status 1 marks the active party. It moved to the third, and the first, active until now, was
    // set back to 0, so exactly one of the three has it.
    EXPECT_EQ(1, parties->getParty(2)->getStatus());
    EXPECT_EQ(0, parties->getParty(0)->getStatus());
    EXPECT_EQ(0, parties->getParty(1)->getStatus());
    // The battle party is the page's places and the helper as the last.
    MyParty* battle = hub()->getBattleParty();
    ASSERT_NE(nullptr, battle);
    EXPECT_EQ("3", battle->getId());
    // The helper's place is added after the page's own ones and carries the id "-1", which no
    // place of the player's parties needs to share.
    auto* last = static_cast<MyPartyDetail*>(battle->getPartyDetails()->lastObject());
    EXPECT_TRUE(last->getIsHelper());
    EXPECT_EQ("-1", last->getId());
}

TEST_F(QuestScreensTest, aRefusedOrMissingStartKeepsThePlayerAndTheNextTrySendsTheSameRequest) {
    // All arguments of a call as they were sent, so that two requests can be compared as a whole.
    auto args = [](const lvgateway::GatewayCall& call) {
        std::vector<std::string> a;
        for (std::size_t i = 0; i < call.argCount(); ++i) a.push_back(call.arg(i));
        return a;
    };
    const CCPoint ok = centre(sample::uikit::kDialogOkBox);
    // Shows the message of a failed start and taps its button.
    auto failOnce = [&](QuestPartyLayer* party) {
        tapStart();
        ASSERT_TRUE(until([&] { return party->getChildByTag(QuestPartyLayer::kTagDialog) != nullptr; }));
        // The message slides in, and a tap on its button counts only where the button stands in
        // the end.
        step(30);
        EXPECT_EQ(MainScene::kSceneNone, main->getSceneType());
        EXPECT_EQ(nullptr, party->getChildByTag(QuestPartyLayer::kTagProceed)) << "the busy overlay is gone";
        EXPECT_NE(nullptr, hub()->getBattleParty()) << "what the start set stays set";
        tap(ok.x, ok.y);
    };
    {
        SCOPED_TRACE("no reply");
        QuestPartyLayer* party = openParty();
        ASSERT_NE(nullptr, party);
        // The calls of the way here are dropped, so that the first start counted is the one about
        // to fail.
        env->gateway().clearCalls();
        // Both of the loader's attempts go unanswered.
        env->gateway().inject(kStart, {lvgateway::GatewayFault::DropConnection, 2});
        // Without a reply the message's button is the retry, which now gets its answer.
        failOnce(party);
        ASSERT_TRUE(until([&] { return main->getSceneType() != MainScene::kSceneNone; })) << traceText();
        const auto starts = env->gateway().callsTo(kStart);
        // The first and the last request are compared. Those between are the loader's own repeats,
        // so their exact number is left open.
        ASSERT_GE(starts.size(), 2u);
        EXPECT_EQ(args(starts.front()), args(starts.back()));
        // The stage is the fifth argument from the end.
        EXPECT_EQ(kStage, starts.front().arg(starts.front().argCount() - 5));
    }
    // The accepted retry made this scene leave for the battle, so the refused case begins with a
    // new one and with helpers fetched anew.
    main->removeFromParentAndCleanup(true);
    main = MainScene::create();
    scene->addChild(main);
    hub()->setMyHelper(nullptr);
    {
        SCOPED_TRACE("refused");
        QuestPartyLayer* party = openParty();
        ASSERT_NE(nullptr, party);
        env->gateway().clearCalls();
        // The reply is well formed but its code refuses the start. That is a different way of
        // failing from no reply at all, and here the loader does not repeat the request.
        env->gateway().onJson(kStart, sample::success("{}", 10005));
        // A refusal's button closes the message; the start button tries again.
        for (int i = 0; i < 2; ++i) {
            failOnce(party);
            // The dialog must be gone and touches back on before the start is tapped again, or the
            // second tap would be lost and the count below would be one short.
            ASSERT_TRUE(until([&] {
                return party->getChildByTag(QuestPartyLayer::kTagDialog) == nullptr && party->isAllTouchEnabled();
            }));
            step(4);
        }
        const auto starts = env->gateway().callsTo(kStart);
        ASSERT_EQ(2u, starts.size());
        // The same start; only the start counter moved on, as every reply with a code counts it up.
        std::vector<std::string> first = args(starts[0]), second = args(starts[1]);
        ASSERT_EQ(first.size(), second.size());
        // The counter stands sixth from the end, right before the stage. It has to be exactly one
        // higher in the second request.
        const std::size_t counter = first.size() - 6;
        EXPECT_EQ(std::to_string(std::stoi(first[counter]) + 1), second[counter]);
        // With the counter taken out of both lists, all that is left must be equal, so a change in
        // any other argument fails here.
        first.erase(first.begin() + static_cast<long>(counter));
        second.erase(second.begin() + static_cast<long>(counter));
        EXPECT_EQ(first, second);
    }
}

TEST_F(QuestScreensTest, theBondListShowsTheUnclearedBondQuestsAfterItsNoticeAndLeadsToTheHelpers) {
    // The mark in the hub is what makes the notice play on arrival. The screen is not opened
    // through open(), since that also waits for the switch to end and could miss part of the
    // notice.
    hub()->setIsNewBondQuest(true);
    main->prepareMainLayer(QuestDetailKizunaLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<QuestDetailKizunaLayer*>(main->getMainLayer());
        return s && s->getChildByTag(QuestDetailKizunaLayer::kTagNotice) != nullptr;
    }));
    auto* bonds = dynamic_cast<QuestDetailKizunaLayer*>(main->getMainLayer());
    EXPECT_FALSE(hub()->getIsNewBondQuest()) << "each notice plays once";
    ASSERT_EQ(1u, bonds->getBtnAreaGroup()->count()) << "5001 was cleared, 5002 was not";
    auto* row = static_cast<TouchSprite*>(bonds->getBtnAreaGroup()->objectAtIndex(0));
    EXPECT_TRUE(row->getTouchDisable()) << "no touches while the notice plays";
    // First the notice goes and then the row opens. Tapping after the first of the two could still
    // meet a row with its touches off.
    ASSERT_TRUE(until([&] { return bonds->getChildByTag(QuestDetailKizunaLayer::kTagNotice) == nullptr; }));
    ASSERT_TRUE(until([&] { return !row->getTouchDisable(); }));
    step(20);
    // A normal stage is put into the hub, so that the empty id below shows that choosing a bond
    // quest clears it.
    hub()->setSelectedNormalQuestDetailId(kStage);
    tap(centreOf(row).x, centreOf(row).y);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestHelperLayer::kScreen; }));
    EXPECT_EQ("5002", hub()->getSelectedBondQuestDetailId());
    EXPECT_EQ("", hub()->getSelectedNormalQuestDetailId());
    // The way back is worked out from the ids in the hub, so a normal id left behind would lead
    // the player to the wrong list.
    EXPECT_EQ(QuestDetailKizunaLayer::kScreen, QuestHelperLayer::backScreen()) << "the helpers lead back to the bond list";
}

TEST_F(QuestScreensTest, aLimitedSpecialQuestLeavesTheListOnceAStageIsClearedAndAnOtherStays) {
    SpecialQuestInfo* quest = hub()->getSpecialQuests()->getSpecialQuestInfoById(sample::world::kSpecialQuestId);
    ASSERT_NE(nullptr, quest);
    ASSERT_EQ(1, quest->getlimited_flag());
    // The sample's player cleared its first stage.
    auto* specials = open<QuestSpecialLayer>(QuestSpecialLayer::kScreen, [](QuestSpecialLayer* s) { return s->isAllTouchEnabled(); });
    ASSERT_NE(nullptr, specials);
    // Only the kitan quest, never limited, is left; the limited one past its window is not listed either.
    ASSERT_EQ(1u, specials->getDisplayQuests()->count());
    EXPECT_EQ(sample::world::kKitanQuestId, static_cast<SpecialQuestInfo*>(specials->getDisplayQuests()->objectAtIndex(0))->getid());
    // With the flag off, the cleared stage no longer hides the quest. The hub's table is changed
    // and the screen opened again, because the list is put together on opening.
    quest->setlimited_flag(0);
    specials = open<QuestSpecialLayer>(QuestSpecialLayer::kScreen, [](QuestSpecialLayer* s) {
        return s->isAllTouchEnabled() && s->getBtnAreaGroup()->count() > 0;
    });
    ASSERT_NE(nullptr, specials);
    ASSERT_EQ(2u, specials->getDisplayQuests()->count());
    // The special quest stands before the kitan one, so row 0 tapped below is this quest.
    ASSERT_EQ(quest, specials->getDisplayQuests()->objectAtIndex(0));
    step(30);
    auto* row = static_cast<TouchSprite*>(specials->getBtnAreaGroup()->objectAtIndex(0));
    tap(centreOf(row).x, centreOf(row).y);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestDetailSpecialLayer::kScreen && !main->isSwitching(); }));
    EXPECT_EQ(sample::world::kSpecialQuestId, hub()->getSelectedSpecialQuestId());
    // The two lists lead to the same stage screen, and this flag tells it which one the player
    // came from.
    EXPECT_FALSE(hub()->getIsSealsQuestSelected());
    auto* stages = dynamic_cast<QuestDetailSpecialLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, stages);
    // Its ranking runs: the stage list is the shorter one under the ranking banner.
    EXPECT_NE(nullptr, stages->getRanking());
    ASSERT_NE(nullptr, stages->getList());
    EXPECT_FLOAT_EQ(QuestDetailSpecialLayer::kListHeightWithHead, stages->getList()->getListRect().size.height);
    // The list has no button array while it is empty, so null counts as 0 and the check fails with
    // a number instead of a crash.
    EXPECT_EQ(std::size(sample::world::kSpecialStages), stages->getList()->getButtons() ? stages->getList()->getButtons()->count() : 0u);
}

TEST_F(QuestScreensTest, theNoticesAfterABattleComeOneAtATimeInTheirOrderAndEachRankingRewardOnce) {
    GameManager* gm = hub();
    RankingInfo* ranking = gm->getRankingInfos()->getAvailableRankingInfoBySpecialQuestId(sample::world::kSpecialQuestId);
    // The ranking is looked up by its quest and as one that is available now, so it depends on the
    // hub's clock set for the sample.
    ASSERT_NE(nullptr, ranking);
    // The bonus notice and the reward notice take their texts from the quest just played, so the
    // stage has to be known to the hub.
    gm->setSelectedSpecialQuestDetailId(sample::world::kSpecialStages[0]);
    gm->setIsExchangeOpen(true);
    gm->setIsMaterialOver(true);
    // Too many youkai was told, but the box fits again by now: nothing to say.
    gm->setIsCardNumOver(true);
    gm->setIsSpecialQuestBonus(true);
    gm->setIsNewBondQuest(true);
    gm->setQuestRankingRewards({"p1", "nope", "p2"});
    // The order does not follow the order in which the marks were set: the bond animation was set
    // late and comes first. The rewards come at the end, one for each call, so p1 is told, the
    // unknown one gives None and is used up by it, and p2 is told by the call after.
    const struct {
        QuestNotice::Kind kind;
        int dialog;
        std::size_t args;
    } expected[] = {
        {QuestNotice::Kind::BondAnimation, 0, 0},
        {QuestNotice::Kind::Dialog, QuestNotice::kExchangeOpen, 0},
        {QuestNotice::Kind::Dialog, QuestNotice::kMaterialOver, 0},
        {QuestNotice::Kind::Dialog, QuestNotice::kSpecialBonus, 3},
        {QuestNotice::Kind::Dialog, QuestNotice::kRankingReward, 3},
        // An unknown reward ends the telling.
        {QuestNotice::Kind::None, 0, 0},
        {QuestNotice::Kind::Dialog, QuestNotice::kRankingReward, 3},
        {QuestNotice::Kind::None, 0, 0},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("notice " + std::to_string(i));
        // Each call takes one mark out of the hub and returns its notice, so the same call
        // repeated walks through the whole queue.
        const QuestNotice n = QuestNotice::next(true, ranking);
        EXPECT_EQ(expected[i].kind, n.kind);
        EXPECT_EQ(expected[i].dialog, n.dialog);
        EXPECT_EQ(expected[i].args, n.args.size());
        if (n.dialog == QuestNotice::kRankingReward && i == 4) {
            // Spot checks on the first reward: its first and last text. The numbers of arguments
            // are compared for all the notices above.
            EXPECT_EQ("1000", n.args[0]);
            EXPECT_EQ("5", n.args[2]);
        }
    }
    // Screen 207 asks for no ranking rewards: the queue is left alone.
    gm->setQuestRankingRewards({"p1"});
    // With false the reward queue is not read, and the entry stays for a screen that does tell
    // rewards.
    EXPECT_EQ(QuestNotice::Kind::None, QuestNotice::next(false, ranking).kind);
    EXPECT_EQ(1u, gm->getQuestRankingRewards().size());
}

TEST_F(QuestScreensTest, aSealedQuestOpensWhenUnsealedAndOtherwiseAsksForItsItemsInTheExactNumber) {
    // The list can be null as well as empty when no seal is available, so both are tested before
    // the first one is taken.
    SpecialQuestSealsInfo* seal = nullptr;
    if (CCArray* seals = hub()->getSpecialQuestSealsInfos()->getAvailableSpecialQuestSealsInfos())
        if (seals->count() > 0) seal = static_cast<SpecialQuestSealsInfo*>(seals->objectAtIndex(0));
    ASSERT_NE(nullptr, seal) << "the sample's seal is available now";
    QuestData* record = hub()->getMyQuestData()->getSealsQuestDataById(seal->getid());
    ASSERT_NE(nullptr, record);
    // Closed an hour ago: what the seal needs is asked for.
    record->setclose_datetime(sample::kServerTime - 3600);
    MyItemArray* items = hub()->getMyItemArray();
    ASSERT_NE(nullptr, items);
    std::string missing;
    const struct {
        // The number held: -1 stands for no item entry at all, 0 for an entry with none left, 1
        // for exactly what the seal asks for. The first two must come out alike.
        int held;
        QuestSealsLayer::Press press;
    } cases[] = {{-1, QuestSealsLayer::Press::kItemShort}, {0, QuestSealsLayer::Press::kItemShort}, {1, QuestSealsLayer::Press::kAsk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        MyItem* held = items->getMyItemById(sample::world::kSealItemId);
        // The entry is added for the second case and kept for the third, which then changes its
        // number alone.
        if (c.held >= 0 && !held) {
            held = MyItem::create();
            held->setmst_item_id(sample::world::kSealItemId);
            items->getMyItems()->addObject(held);
        }
        if (held) held->setitem_num(c.held < 0 ? 0 : c.held);
        EXPECT_EQ(c.press, QuestSealsLayer::pressOutcome(seal, &missing));
    }
    // The player still holds the one item from the last case, so the items would pass and the
    // answer can come only from the stamina. The maximum is put back at once, as opening the quest
    // below needs it.
    player()->setMaxStamina(1);
    EXPECT_EQ(QuestSealsLayer::Press::kStaminaShort, QuestSealsLayer::pressOutcome(seal, &missing)) << "stamina before items";
    player()->setMaxStamina(100);
    // Open again (no close time): its row leads to its stages, from the sealed list.
    record->setclose_datetime(0);
    auto* seals = open<QuestSealsLayer>(QuestSealsLayer::kScreen, [](QuestSealsLayer* s) {
        return s->isAllTouchEnabled() && s->getBtnQuestGroup()->count() > 0;
    });
    ASSERT_NE(nullptr, seals);
    step(30);
    // The quest is listed among the unsealed ones, so its tap goes to the stages without a
    // question in between.
    EXPECT_EQ(1u, seals->getUnsealedInfos()->count());
    auto* row = static_cast<TouchSprite*>(seals->getBtnQuestGroup()->objectAtIndex(0));
    tap(centreOf(row).x, centreOf(row).y);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestDetailSpecialLayer::kScreen && !main->isSwitching(); }));
    EXPECT_TRUE(hub()->getIsSealsQuestSelected());
    EXPECT_EQ(seal->getmst_special_quest_id(), hub()->getSelectedSpecialQuestId());
    auto* stages = dynamic_cast<QuestDetailSpecialLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, stages);
    EXPECT_EQ(28, stages->getWaitAnimeType()) << "the sealed form's scenes";
}

namespace {

// The request that gives up the items and opens the seal. The tests expect one for an accepted tap
// and none for a cancelled question.
constexpr const char* kUnlock = "ItemService.UnlockSpecialQuestSeal";

// The sample's seal, closed an hour ago, and the player holding the one key it asks for.
SpecialQuestSealsInfo* closeTheSealAndHoldItsKey() {
    GameManager* gm = GameManager::sharedGameManager();
    CCArray* seals = gm->getSpecialQuestSealsInfos()->getAvailableSpecialQuestSealsInfos();
    if (!seals || seals->count() == 0) return nullptr;
    auto* seal = static_cast<SpecialQuestSealsInfo*>(seals->objectAtIndex(0));
    QuestData* record = gm->getMyQuestData()->getSealsQuestDataById(seal->getid());
    if (!record) return nullptr;
    record->setclose_datetime(sample::kServerTime - 3600);
    record->setopen_num(0);
    MyItemArray* items = gm->getMyItemArray();
    MyItem* key = items->getMyItemById(sample::world::kSealItemId);
    if (!key) {
        key = MyItem::create();
        key->setmst_item_id(sample::world::kSealItemId);
        items->getMyItems()->addObject(key);
    }
    key->setitem_num(1);
    return seal;
}

}  // namespace

// Taps the sealed row and waits for the question with its buttons.
class QuestSealsConfirmTest : public QuestScreensTest {
protected:
    // Needs a closed seal and enough items, since otherwise the row leads elsewhere. The popup is
    // ready once its animation has reached the waiting scene; before that its buttons may not take
    // taps. Null means that it did not come.
    QuestSealsConfirmLayer* ask(QuestSealsLayer* seals) {
        step(30);
        auto* row = static_cast<TouchSprite*>(seals->getBtnQuestGroup()->objectAtIndex(0));
        tap(centreOf(row).x, centreOf(row).y);
        QuestSealsConfirmLayer* popup = nullptr;
        const bool shown = until([&] {
            popup = dynamic_cast<QuestSealsConfirmLayer*>(seals->getChildByTag(QuestSealsLayer::kTagConfirm));
            return popup && popup->getAnimation() && popup->getAnimation()->getCurrentSceneIndex() == QuestSealsConfirmLayer::kSceneWait;
        });
        EXPECT_TRUE(shown) << traceText();
        step(4);
        return shown ? popup : nullptr;
    }
    // Waits for at least one row, as ask() takes the first one without a check.
    QuestSealsLayer* openSeals() {
        return open<QuestSealsLayer>(QuestSealsLayer::kScreen, [](QuestSealsLayer* s) {
            return s->isAllTouchEnabled() && s->getBtnQuestGroup()->count() > 0;
        });
    }
};

TEST_F(QuestSealsConfirmTest, unsealingGivesUpTheKeyOpensTheQuestAndLeadsToItsStages) {
    SpecialQuestSealsInfo* seal = closeTheSealAndHoldItsKey();
    ASSERT_NE(nullptr, seal);
    QuestSealsLayer* seals = openSeals();
    ASSERT_NE(nullptr, seals);
    // The list still counts the quest as sealed, so its row will ask before it opens.
    EXPECT_EQ(0u, seals->getUnsealedInfos()->count());
    QuestSealsConfirmLayer* popup = ask(seals);
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(traced("dialog QuestSealsConfirmLayer 0")) << traceText();
    // The key's own picture stands in the icon's place.
    const auto& icon = q::kSealAskIconBox;
    // The square is set 10 points inside the icon's box to keep its edges out of the count.
    EXPECT_GT(inkOf(CCRect(icon.left + 10, icon.bottom + 10, icon.width - 20, icon.height - 20), q::kSealItemColour), 5000);
    const CCPoint unseal = centre(q::kSealAskUnsealBox);
    tap(unseal.x, unseal.y);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == QuestDetailSpecialLayer::kScreen && !main->isSwitching(); }))
        << traceText();
    const auto calls = env->gateway().callsTo(kUnlock);
    ASSERT_EQ(1u, calls.size()) << "one request for one tap";
    // The seal's id is the last argument of the request.
    EXPECT_EQ(seal->getid(), calls.front().arg(calls.front().argCount() - 1));
    // With its last piece spent the item is taken out of the array and not kept with a number of
    // 0.
    EXPECT_EQ(nullptr, hub()->getMyItemArray()->getMyItemById(sample::world::kSealItemId)) << "the key given up is gone";
    // The record is fetched again because the reply may have put a new one in place of the old.
    QuestData* record = hub()->getMyQuestData()->getSealsQuestDataById(seal->getid());
    ASSERT_NE(nullptr, record);
    EXPECT_TRUE(record->isOpen());
    EXPECT_EQ(3, record->getopen_num());
    EXPECT_TRUE(hub()->getIsSealsQuestSelected());
    EXPECT_EQ(seal->getmst_special_quest_id(), hub()->getSelectedSpecialQuestId());
    auto* stages = dynamic_cast<QuestDetailSpecialLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, stages);
    EXPECT_EQ(28, stages->getWaitAnimeType()) << "the sealed form's scenes";
}

TEST_F(QuestSealsConfirmTest, aRefusedUnsealingKeepsTheKeyAndTheQuestionUnderTheMessageAndCancelGoesBackToTheList) {
    SpecialQuestSealsInfo* seal = closeTheSealAndHoldItsKey();
    ASSERT_NE(nullptr, seal);
    // Set before the list opens. The reply arrives but its code refuses, so nothing of what the
    // player holds may change.
    env->gateway().onJson(kUnlock, sample::success("{}", 30000));
    QuestSealsLayer* seals = openSeals();
    ASSERT_NE(nullptr, seals);
    QuestSealsConfirmLayer* popup = ask(seals);
    ASSERT_NE(nullptr, popup);
    const CCPoint unseal = centre(q::kSealAskUnsealBox);
    tap(unseal.x, unseal.y);
    ASSERT_TRUE(until([&] { return popup->getChildByTag(QuestSealsConfirmLayer::kTagMessage) != nullptr; })) << traceText();
    step(30);
    // The refused request is not repeated by itself; the player has to tap again.
    EXPECT_EQ(1u, env->gateway().callsTo(kUnlock).size());
    MyItem* key = hub()->getMyItemArray()->getMyItemById(sample::world::kSealItemId);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(1, key->getitem_num());
    EXPECT_FALSE(hub()->getMyQuestData()->getSealsQuestDataById(seal->getid())->isOpen());
    EXPECT_EQ(QuestSealsLayer::kScreen, main->getCurrentLayer());
    // The message's button closes it alone; the question stays and takes taps again.
    const CCPoint ok = centre(sample::uikit::kDialogOkBox);
    tap(ok.x, ok.y);
    ASSERT_TRUE(until([&] { return popup->getChildByTag(QuestSealsConfirmLayer::kTagMessage) == nullptr; }));
    step(4);
    // The same popup object as before, which shows that the question was kept and not closed and
    // asked again.
    ASSERT_EQ(popup, seals->getChildByTag(QuestSealsLayer::kTagConfirm));
    const CCPoint cancel = centre(q::kSealAskCancelBox);
    tap(cancel.x, cancel.y);
    // Cancel removes the popup after its way out, so the list is checked only once the child is
    // gone.
    ASSERT_TRUE(until([&] { return seals->getChildByTag(QuestSealsLayer::kTagConfirm) == nullptr; }));
    step(4);
    EXPECT_FALSE(static_cast<TouchSprite*>(seals->getBtnQuestGroup()->objectAtIndex(0))->getTouchDisable())
        << "the list takes taps again";
    EXPECT_EQ(1u, env->gateway().callsTo(kUnlock).size()) << "cancel sends nothing";
    EXPECT_EQ(QuestSealsLayer::kScreen, main->getCurrentLayer());
}

TEST_F(QuestSealsConfirmTest, theSealedListTellsItsArrivalNoticesOneAtATimeBeforeItsRowsTakeTaps) {
    // Two marks at once, so that the first notice could be followed by the second without a tap if
    // they were not queued. They are set before the screen opens, as they are read on arrival.
    hub()->setIsExchangeOpen(true);
    hub()->setIsMaterialOver(true);
    // Not opened through openSeals(), which waits for touches to be on: these stay off until both
    // notices are closed.
    main->prepareMainLayer(QuestSealsLayer::kScreen, true);
    QuestSealsLayer* seals = nullptr;
    ASSERT_TRUE(until([&] {
        seals = dynamic_cast<QuestSealsLayer*>(main->getMainLayer());
        // The trace tells when a notice came up and of which type. The pointer is set in the same
        // condition, so after the wait it is the layer that shows the notice.
        return seals && traced("dialog DialogLayer 260");
    })) << traceText();
    step(10);
    ASSERT_LT(0u, seals->getBtnQuestGroup()->count());
    auto* row = static_cast<TouchSprite*>(seals->getBtnQuestGroup()->objectAtIndex(0));
    EXPECT_TRUE(row->getTouchDisable()) << "no row while a notice is up";
    EXPECT_FALSE(traced("dialog DialogLayer 253")) << "one at a time";
    const CCPoint ok = centre(sample::uikit::kDialogOkBox);
    tap(ok.x, ok.y);
    ASSERT_TRUE(until([&] { return traced("dialog DialogLayer 253"); })) << traceText();
    step(10);
    // Between the two notices the rows must not open, not even for the moment in which one goes
    // and the next comes.
    EXPECT_TRUE(row->getTouchDisable());
    tap(ok.x, ok.y);
    // The row opens after the second button, and no dialog is left. Both are waited for together,
    // because either could come first.
    ASSERT_TRUE(until([&] { return !row->getTouchDisable() && seals->getChildByTag(QuestSealsLayer::kTagDialog) == nullptr; }));
    EXPECT_FALSE(seals->isNoticeShowing());
    // Asking the queue directly gives nothing more, so the marks were taken out as they were told
    // and another visit would not repeat them.
    EXPECT_EQ(QuestNotice::Kind::None, QuestNotice::next(false, nullptr).kind) << "each told once";
}
