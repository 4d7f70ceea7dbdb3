// The summon screens on real GL, in the main scene, against the loopback gateway serving the sample: the
// top's count and badges, where its buttons lead by gems, campaign price and box, the gem-shop question;
// the ten pull's youkai in the reply's order with their souls played through to the return; the single
// pull asked again under its campaign after no reply; and the material summon's pentagon, drum and start.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCValue.h"
#include "CallbackRecorder.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "DrumDialog.h"
#include "GachaData.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "GemShopLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "NewInformation.h"
#include "NormalSummonLayer.h"
#include "PageScrollLayer.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "RareOneSummonEffectLayer.h"
#include "RareOneSummonLayer.h"
#include "RareTenSoulParts.h"
#include "RareTenSummonEffectLayer.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "ShopAgreeLayer.h"
#include "ShowNewCardDialog.h"
#include "SummonLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YoukaiOverDialogLayer.h"

namespace {

namespace g = sample::gacha;
using sample::uikit::Box;

// Runs the summon screens inside a real MainScene: a test switches to a screen, steps frames until
// it reaches a known state, then taps or calls a handler and checks the screen, the hub and the
// calls the gateway recorded. The sample deployment is written once for the suite, while every
// test gets its own gateway, data and main scene. The screens, the loader and the tests meet in
// the shared GameManager, so the set-up fills it before MainScene is made and the tear-down purges
// it after the scene has gone. Since replies and switches take frames, results are waited for with
// until and not read straight after a call.
const sample::SampleKeys kKeys{"smnK3y08", "testbttl"};
constexpr const char* kGemGacha = "GachaService.GemGacha";

// The box is measured from its left and bottom edges, in line with the cocos2d-x origin at the
// lower left, so the centre can be tapped without flipping the y axis.
CCPoint boxCentre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }
std::string labelText(CCNode* parent, int tag) {
    auto* label = parent ? dynamic_cast<CCLabelBMFont*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
}
double fixedRandom() { return 0.1; }

class SummonScreensTest : public uikittest::UiKitTest {
protected:
    // Writes the deployment once for all tests. A failure is recorded here and kept in s_written,
    // which makes each SetUp stop at its first assertion and not run on without files.
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    // The order matters: the key and search paths come before the data is read, the master tables
    // before the user data, and everything before MainScene. A failed assertion leaves this method
    // early, but GoogleTest still calls TearDown, which therefore has to cope with members that
    // were not set yet.
    void SetUp() override {
        UiKitTest::SetUp();
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // The sample's folders go in front of the existing search paths, because CCFileUtils takes
        // the first match and the sample's files have to win over others of the same name.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        folder->serve(env->gateway());
        GameManager* gm = hub();
        gm->setCurrentTime(sample::kServerTime);
        // The returned number is checked at once, but the tables are usable only when
        // isMasterDataLoaded turns true, so frames are run until then.
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        // The reply arrives frames later. An object from create() is autoreleased, so the CCRefPtr
        // is what keeps the recorder alive until it is called.
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, player());
        NewInformation* news = NewInformation::create();
        // Set 3600 past the hub's current time, so that the next pickup is not yet due during a
        // test.
        news->setnext_pickup_time(sample::kServerTime + 3600);
        gm->setMyNewInformation(news);
        if (!gm->getSettingData()) gm->setSettingData(SettingData::create());
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        RareTenSoulParts::setRandom(fixedRandom);
        // Each line is kept without its first word, so that traced can compare whole lines. Should
        // a line have no space, find gives npos, adding 1 wraps to 0 and the line is kept entire.
        // The sink captures this fixture and must be taken out before the fixture ends.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    // Undoes the set-up from the outside in: the sink and the stub draw first, then the main scene
    // while the gateway and the hub still exist, then the folder before the environment whose
    // gateway it serves, and the hub last. The check on main covers a set-up that stopped early.
    void TearDown() override {
        GameTrace::setSink({});
        RareTenSoulParts::setRandom(nullptr);
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    static PlayerInfo* player() { return UserInfo::getHubPlayerInfo(); }
    // The whole amount goes into one purse and the other is emptied. Otherwise the sample's free
    // gems would add to it and a case of 4 gems would not be short of 5.
    static void gems(int total) {
        player()->setGem(total);
        player()->setFreeGem(0);
    }
    static int owned() { return hub()->getMyCharacters()->getTotalCardCount(); }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    // The extra frames give the screen time to act on the touch before the test goes on.
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        step(6);
    }
    // Gives null while a layer of another type is in place, which is what the waits below rely on
    // during a switch. A pointer from it holds only until the next switch.
    template <class Screen>
    Screen* current() {
        return dynamic_cast<Screen*>(main->getMainLayer());
    }
    // Looks through everything traced since the test began, so a line that was already there
    // before the latest action matches as well.
    bool traced(const std::string& line) const {
        for (const std::string& l : trace)
            if (l == line) return true;
        return false;
    }
    // The top with its buttons made.
    SummonLayer* openTop() {
        // The wait needs all its parts: the layer is in place, the switch is over, its player
        // exists and has come to the waiting scene. Only after that are the buttons there to be
        // looked up.
        main->prepareMainLayer(SummonLayer::kScreen, true);
        const bool shown = until([&] {
            auto* s = current<SummonLayer>();
            return s && !main->isSwitching() && s->getPlayer() &&
                   s->getPlayer()->getCurrentSceneIndex() == SummonLayer::kSceneWait;
        });
        // This check does not end the test, so on a timeout the caller gets null and has to assert
        // on the pointer.
        EXPECT_TRUE(shown);
        step(2);
        return shown ? current<SummonLayer>() : nullptr;
    }
    // The layer's number alone is not enough, since the switch may still be going on. Starting
    // another one or tapping needs both conditions.
    bool arrivesAt(int screen) {
        return until([&] { return main->getCurrentLayer() == screen && !main->isSwitching(); });
    }

    // Shared by the whole suite, so the tests read the written files and do not change them; what
    // a test alters lives in the hub and the environment, which are made anew.
    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* SummonScreensTest::s_dir = nullptr;
bool SummonScreensTest::s_written = false;

}  // namespace

TEST_F(SummonScreensTest, theTopCountsTheBoxAgainstItsLimitAndBadgesEachPullWithWhatTheGemsAfford) {
    SummonLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    // The sample's limited summons both run: the last one is shown, under the single and ten campaigns.
    ASSERT_NE(nullptr, top->getNowGachaData());
    EXPECT_EQ(2, top->getNowGachaData()->getGachaImageID());
    EXPECT_EQ(std::to_string(owned()), labelText(top->getPlayer(), SummonLayer::kTagCountLabel));
    EXPECT_EQ(std::to_string(player()->getMaxCharacter()), labelText(top->getPlayer(), SummonLayer::kTagLimitLabel));
    // 35 gems: the single campaign's three pulls at 3, then five at 5; the ten campaign's pull at 30.
    auto badge = [&](int tag) {
        CCNode* button = top->getChildByTag(tag);
        CCNode* icon = button ? button->getChildByTag(SummonLayer::kTagBadge) : nullptr;
        return labelText(icon, SummonLayer::kTagBadge);
    };
    // Three pulls at 3 take 9 of the 35 gems, and the 26 left pay for five more at 5, which makes
    // 8. For the ten pull, one at 30 leaves 5, too few for another at 50.
    EXPECT_EQ("8", badge(SummonLayer::kTagOne));
    EXPECT_EQ("1", badge(SummonLayer::kTagTen));
    // Materials of 40 and more: the material button carries the "!".
    EXPECT_EQ("!", labelText(top->getPlayer()->getObjectFromIndex(SummonLayer::kSymbolMaterial)
                                 ? top->getPlayer()->getObjectFromIndex(SummonLayer::kSymbolMaterial)
                                       ->getChildByTag(SummonLayer::kTagMaterial)
                                       ->getChildByTag(SummonLayer::kTagBadge)
                                 : nullptr,
                             SummonLayer::kTagBadge));
}

TEST_F(SummonScreensTest, aSummonButtonLeadsByTheGemsAgainstItsPriceAndStopsAtAFullBox) {
    struct Case {
        const char* what;
        const char* id;
        bool campaign;
        int gems;
        int maxCharacterLess;  // the box limit this far below the owned count (0: the sample's limit)
        int screen;            // 0: the screen stays
        bool question, boxFull;
        const char* campaignId;
    };
    const Case cases[] = {
        {"4 gems", GachaData::kRareOneGachaID, false, 4, 0, 0, true, false, ""},
        {"5 gems", GachaData::kRareOneGachaID, false, 5, 0, 304, false, false, ""},
        {"49 gems", GachaData::kRareTenGachaID, false, 49, 0, 0, true, false, ""},
        {"50 gems", GachaData::kRareTenGachaID, false, 50, 0, 306, false, false, ""},
        {"campaign price", GachaData::kRareOneGachaID, true, 3, 0, 304, false, false, "gc1"},
        {"under the campaign price", GachaData::kRareOneGachaID, true, 2, 0, 0, true, false, "gc1"},
        {"ten campaign", GachaData::kRareTenGachaID, true, 30, 0, 306, false, false, "gc2"},
        {"box at its limit", GachaData::kRareOneGachaID, false, 500, -1, 304, false, false, ""},
        {"box over its limit", GachaData::kRareOneGachaID, false, 500, 1, 0, false, true, ""},
    };
    // Read before the loop, because the cases change the player's limit and those with 0 need the
    // sample's value back.
    const int limit = player()->getMaxCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gems(c.gems);
        // -1 sets the limit to exactly the owned count, which still allows a pull. 1 sets it one
        // below, so that owned is greater than the limit and the box is full. 0 restores the saved
        // limit.
        player()->setMaxCharacter(c.maxCharacterLess < 0 ? owned() : c.maxCharacterLess > 0 ? owned() - c.maxCharacterLess : limit);
        SummonLayer* top = openTop();
        ASSERT_NE(nullptr, top);
        GachaData* set = top->getGachaDataNormal();
        ASSERT_NE(nullptr, set);
        // Without their campaigns the pulls cost 5 and 50 again. The set belongs to the top just
        // opened, so this has to be done after openTop and before gotoGacha.
        if (!c.campaign) {
            set->setOneGachaCampaignInfo(nullptr);
            set->setTenGachaCampaignInfo(nullptr);
        }
        top->gotoGacha(c.id, nullptr);
        // The chosen campaign is noted even when the gems do not suffice: with 2 gems against a
        // price of 3 the screen stays, yet "gc1" is selected. A pull without a campaign leaves it
        // empty.
        EXPECT_EQ(c.campaignId, hub()->getSelectedCampaignId());
        if (c.screen) {
            EXPECT_TRUE(arrivesAt(c.screen));
        } else {
            // There is no event to wait for when nothing should happen, so some frames are run in
            // which a mistaken switch would show.
            step(20);
            EXPECT_EQ(SummonLayer::kScreen, main->getCurrentLayer());
        }
        // After a switch the top may be gone, so its children are looked up only in the cases that
        // stay on it.
        auto* question = dynamic_cast<ShopAgreeLayer*>(c.screen ? nullptr : top->getChildByTag(SummonLayer::kTagAgree));
        EXPECT_EQ(c.question, question != nullptr);
        EXPECT_EQ(c.boxFull, !c.screen && dynamic_cast<YoukaiOverDialogLayer*>(top->getChildByTag(SummonLayer::kTagBoxFull)) != nullptr);
    }
}

TEST_F(SummonScreensTest, theGemShortQuestionsYesOpensTheGemShopAndTheTopStaysUsable) {
    gems(4);
    SummonLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    // Takes the campaign away so that the price is 5. At the campaign's 3 the 4 gems would be
    // enough and no question would come.
    top->getGachaDataNormal()->setOneGachaCampaignInfo(nullptr);
    top->gotoGacha(GachaData::kRareOneGachaID, nullptr);
    ASSERT_TRUE(until([&] { return traced("dialog ShopAgreeLayer 0"); }));
    // The trace tells that the question was opened, not that it can be tapped yet; these frames
    // let it come in first.
    step(30);
    tapOn(boxCentre(sample::uikit::kPopupRightButtonBox));
    ASSERT_TRUE(until([&] { return traced("dialog GemShopLayer 0"); }));
    // The shop takes over the tag of the question, so finding a child is not enough and the cast
    // decides which of the two it is.
    auto* shop = dynamic_cast<GemShopLayer*>(top->getChildByTag(SummonLayer::kTagAgree));
    ASSERT_NE(nullptr, shop) << "the shop takes the question's place";
    step(10);
    EXPECT_FALSE(main->isFooterEnabled()) << "the footer is off while the shop is open";
    // Once the shop has closed the top stays, with its pull buttons made anew for the gems it now has.
    shop->closeBegin();
    // An empty tag is the sign that the shop has finished closing, since closeBegin only starts
    // it. The buttons are looked up some frames later, after they were remade.
    ASSERT_TRUE(until([&] { return top->getChildByTag(SummonLayer::kTagAgree) == nullptr; }));
    step(5);
    EXPECT_NE(nullptr, top->getChildByTag(SummonLayer::kTagOne));
    EXPECT_EQ(SummonLayer::kScreen, main->getCurrentLayer());
}

TEST_F(SummonScreensTest, theTenPullsYoukaiComeInTheRepliesOrderAndPlayThroughToTheReturn) {
    // The sample's box is not empty, so the growth by eleven is measured from here.
    const int before = owned();
    // The top would set this on the way to the pull. The effect screen is opened directly, so the
    // test has to choose the campaign itself before the request goes out.
    hub()->setSelectedCampaignId("gc2");
    main->prepareMainLayer(RareTenSummonEffectLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<RareTenSummonEffectLayer>();
        return s && s->getState() == RareTenSummonEffectLayer::kStateSouls;
    }));
    RareTenSummonEffectLayer* ten = current<RareTenSummonEffectLayer>();
    const auto calls = env->gateway().callsTo(kGemGacha);
    ASSERT_EQ(1u, calls.size());
    // The pull's own arguments are the last ones of the call, so they are counted from the end and
    // do not depend on how many stand before them.
    EXPECT_EQ("1", calls[0].arg(calls[0].argCount() - 2));
    EXPECT_EQ("gc2", calls[0].arg(calls[0].argCount() - 1));
    // Eleven youkai in the reply's order, each read from its master row; all of them in the box.
    ASSERT_EQ(11u, ten->getCards().size());
    EXPECT_EQ(before + 11, owned());
    EXPECT_EQ(g::kGemsAfterTen, player()->getTotalGem());
    CharacterInfos* infos = hub()->getCharacters();
    // The expected card numbers rise by one from kTenFirstCardNo, so a mixed-up order would fail
    // at the first draw that is out of place. Each card is compared with the row of its youkai,
    // reached by way of the box.
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("draw " + std::to_string(i));
        const RareTenSummonEffectLayer::CardData& card = ten->getCards()[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::to_string(g::kTenFirstCardNo + i), card.cardNo);
        MyCharacter* mine = hub()->getMyCharacters()->getMyCharacter(card.cardNo);
        ASSERT_NE(nullptr, mine);
        CharacterInfo* info = infos->getCharacterInfoById(mine->getCharacterId());
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(info->getid(), card.imageId);
        EXPECT_EQ(info->getrarity(), card.rarity);
        EXPECT_EQ(info->getattribute(), card.attribute);
        EXPECT_EQ(0, card.bonusCount);
        EXPECT_EQ(info->getname(), card.name);
        EXPECT_EQ(info->getkana_name(), card.reading);
        RareTenSoulParts* soul = ten->getSoul(i);
        ASSERT_NE(nullptr, soul);
        EXPECT_EQ(i, soul->getIndex());
        EXPECT_EQ(card.rarity, soul->getCardRarity());
        EXPECT_EQ(card.isNew, soul->getIsNew());
        // The same rule as for needsCardDialog: new, above rarity 3, or the eleventh, which has
        // index 10.
        EXPECT_EQ(card.isNew || card.rarity > 3 || i == 10, soul->needDialog());
        // The stub draw (0.1) turns every rarity-3 soul gold.
        EXPECT_EQ(card.rarity >= 3, soul->getIsShowSoulChange());
    }
    // A tap cuts the souls short; then each card due is let go with a tap until the return comes.
    tapOn(CCPoint(320, 548));
    int cards = 0;
    // Held, so that the next card cannot come at the same address as the one let go.
    CCRefPtr<ShowNewCardDialog> tapped;
    // The condition also does the tapping, once for each dialog: it runs every frame, finds the
    // dialog now shown, and lets it go if it is not the one tapped before.
    const bool done = until([&] {
        if (auto* dialog = dynamic_cast<ShowNewCardDialog*>(ten->getChildByTag(RareTenSummonEffectLayer::kTagDialog));
            dialog && dialog != tapped.get() && dialog->isVisible()) {
            auto* area = dynamic_cast<TouchSprite*>(dialog->getChildByTag(ShowNewCardDialog::kTagTouch));
            // A dialog is visible before it takes touches. Tapping and counting it too early would
            // mark it as done while it stays open, and the wait would never reach the end.
            if (area && !area->getTouchDisable()) {
                ++cards;
                tapped = dialog;
                tap(320, 548);
            }
        }
        // The souls have indexes 0 to 10, so 11 means that the last one has been dealt with too.
        return ten->getIndex() >= 11;
    });
    ASSERT_TRUE(done) << "soul " << ten->getIndex();
    int due = 0;
    for (int i = 0; i < 11; ++i) due += ten->getSoul(i)->needDialog() ? 1 : 0;
    // Equal counts show that no due card was left out and that none came for a soul that needs no
    // dialog.
    EXPECT_EQ(due, cards);
    // The gems are spent: the return leads to the top.
    ASSERT_TRUE(until([&] {
        return ten->getPlayer()->getCurrentSceneIndex() == RareTenSummonEffectLayer::kSceneStoneShown;
    }));
    // Asked before the back key, because the key starts the switch that takes this layer away.
    EXPECT_EQ(SummonLayer::kScreen, ten->nextScreen());
    ten->onClickKeyBackCallBack();
    EXPECT_TRUE(arrivesAt(SummonLayer::kScreen));
}

TEST_F(SummonScreensTest, aSinglePullWithoutAnAnswerIsAskedAgainUnderItsCampaign) {
    hub()->setSelectedCampaignId("gc1");
    // The send and its one retry both fail: the pull gets no answer.
    env->gateway().inject(kGemGacha, {lvgateway::GatewayFault::Http500, 2});
    main->prepareMainLayer(RareOneSummonEffectLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<RareOneSummonEffectLayer>();
        return s && dynamic_cast<DialogLayer*>(s->getChildByTag(RareOneSummonEffectLayer::kTagDialog));
    }));
    RareOneSummonEffectLayer* one = current<RareOneSummonEffectLayer>();
    // The screen stays in the requesting state while the dialog is open, so a later change to the
    // soul state can only come from the second request.
    EXPECT_EQ(RareOneSummonEffectLayer::kStateRequesting, one->getState());
    step(30);
    tapOn(boxCentre(sample::uikit::kDialogOkBox));
    ASSERT_TRUE(until([&] { return one->getState() == RareOneSummonEffectLayer::kStateSoul; }));
    const auto calls = env->gateway().callsTo(kGemGacha);
    // Two calls are the failed send and its retry, the third follows the OK. All three must carry
    // the campaign, or the repeated pull would be charged at the ordinary price.
    ASSERT_EQ(3u, calls.size());
    for (const auto& call : calls) EXPECT_EQ("gc1", call.arg(call.argCount() - 1));
    EXPECT_EQ(g::kSingleCardNo, one->getCard().cardNo);
    EXPECT_TRUE(one->getCard().isNew);
    // The request blocks touches while it waits; the failed attempt in between must not leave them
    // blocked.
    EXPECT_TRUE(main->isAllTouchEnabled());
    // The campaign is used up by the reply: the pull leads back to the top whatever the gems.
    EXPECT_EQ(SummonLayer::kScreen, one->nextScreen());
}

TEST_F(SummonScreensTest, theMaterialSummonsAmountsFollowThePentagonAndTheDrumWithinWhatIsOwned) {
    SettingData* settings = hub()->getSettingData();
    // A remembered amount past what is owned (wood 120) comes back as the owned amount.
    settings->setNormalSummonSozaiA(900);
    // Below the smallest amount of 30, so the screen is expected to raise it, while the 900 above
    // is cut to what is owned.
    settings->setNormalSummonSozaiB(10);
    main->prepareMainLayer(NormalSummonLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<NormalSummonLayer>();
        return s && !main->isSwitching() && s->getPlayer()->getCurrentSceneIndex() == NormalSummonLayer::kSceneWait;
    }));
    NormalSummonLayer* normal = current<NormalSummonLayer>();
    EXPECT_EQ(normal->getOwned(0), normal->getAmount(0));
    EXPECT_EQ(30, normal->getAmount(1));
    // Dragged to the rim, a corner stops at what is owned; to the centre, at 30.
    const CCPoint c = normal->getCenter();
    // 500 above the centre is far outside the largest radius of 200, so what bounds the amount
    // here is the owned count and not the distance.
    normal->dragTo(2, CCPoint(c.x, c.y + 500));
    EXPECT_EQ(normal->getOwned(2), normal->getAmount(2));
    normal->dragTo(2, c);
    EXPECT_EQ(30, normal->getAmount(2));
    // The drum's typed amount, bounded the same way, on OK only.
    normal->openDrumDialog(4);
    auto* drums = normal->getChildByTag(NormalSummonLayer::kTagDrums);
    ASSERT_NE(nullptr, drums);
    // The corners count from 0 but their drums are tagged from 1, so corner 4 is found under tag
    // 5.
    auto* drum = dynamic_cast<DrumDialog*>(drums->getChildByTag(5));
    ASSERT_NE(nullptr, drum);
    // Read as 075, each digit on a drum of its own, numbered from the left. Turning drum 0 by one
    // gives 175. Turning drum 2 by -6 takes the 5 to -1, which wraps to 9 without touching the
    // tens.
    drum->setValue(75);
    drum->turn(0, 1);  // 175
    EXPECT_EQ(175, drum->getValue());
    drum->turn(2, -6);  // 179: the ones wrap
    EXPECT_EQ(179, drum->getValue());
    // Closing with false drops the 179 on the drums, and the corner keeps its 30.
    normal->closeDrumDialog(false);
    EXPECT_EQ(30, normal->getAmount(4));
    normal->openDrumDialog(4);
    // The dialog was made anew by the second opening, so the drum has to be looked up again; the
    // earlier pointer belongs to the closed one.
    drum = dynamic_cast<DrumDialog*>(normal->getChildByTag(NormalSummonLayer::kTagDrums)->getChildByTag(5));
    drum->setValue(999);
    normal->closeDrumDialog(true);
    EXPECT_EQ(normal->getOwned(4), normal->getAmount(4));
    // Start remembers the amounts and sends them, wood to water.
    normal->goSummon();
    EXPECT_EQ(normal->getOwned(0), settings->getNormalSummonSozaiA());
    ASSERT_TRUE(until([&] { return env->gateway().callsTo("GachaService.NormalGacha").size() == 1; }));
    const auto call = env->gateway().callsTo("GachaService.NormalGacha")[0];
    // Guards the subtraction below: the count is unsigned, so fewer than five arguments would wrap
    // to a huge index.
    ASSERT_GE(call.argCount(), 5u);
    const std::size_t first = call.argCount() - 5;
    EXPECT_EQ(std::to_string(settings->getNormalSummonSozaiA()), call.arg(first));
    // Corner 1 is the remembered 10 raised to 30, corner 2 the one dragged back to the centre.
    EXPECT_EQ("30", call.arg(first + 1));
    EXPECT_EQ("30", call.arg(first + 2));
    EXPECT_EQ(std::to_string(settings->getNormalSummonSozaiE()), call.arg(first + 4));
}

TEST_F(SummonScreensTest, aRefusedOrEmptySinglePullShowsTheServersWordAndLeadsBackToTheTop) {
    struct Case {
        const char* what;
        const char* reply;
    };
    const Case cases[] = {
        {"refused", R"({"code":30000,"message":"召喚失敗"})"},
        // Accepted, but without a youkai: nothing to show, so the player hears of it as of a refusal.
        {"no youkai", R"({"code":10000,"value":{"player":{"gem":1,"free_gem":0},"character_data":{},"gacha_campaign":{}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again in every round, since the cases run one after the other on the same player.
        const int before = owned();
        const int gemsBefore = player()->getTotalGem();
        env->gateway().onJson(kGemGacha, c.reply);
        main->prepareMainLayer(RareOneSummonEffectLayer::kScreen, true);
        ASSERT_TRUE(until([&] {
            auto* s = current<RareOneSummonEffectLayer>();
            return s && s->getChildByTag(RareOneSummonEffectLayer::kTagDialog) != nullptr;
        }));
        RareOneSummonEffectLayer* one = current<RareOneSummonEffectLayer>();
        EXPECT_EQ(RareOneSummonEffectLayer::kStateRequesting, one->getState());
        // The second reply does carry a player with 1 gem, so these checks prove that nothing of a
        // reply without a youkai is taken over.
        EXPECT_EQ(before, owned());
        EXPECT_EQ(gemsBefore, player()->getTotalGem()) << "gems come only with a youkai";
        step(30);
        tapOn(boxCentre(sample::uikit::kDialogOkBox));
        EXPECT_TRUE(arrivesAt(SummonLayer::kScreen));
        EXPECT_TRUE(main->isCommonPartsVisible());
    }
}

// Before its souls the ten pull has no way back of its own: once the refusal is read, the header and
// footer are back and lead on, and nothing was drawn or spent.
TEST_F(SummonScreensTest, aRefusedTenPullShowsTheServersWordAndGivesBackTheHeaderAndFooter) {
    const int before = owned();
    const int gemsBefore = player()->getTotalGem();
    env->gateway().onJson(kGemGacha, R"({"code":30000,"message":"召喚失敗"})");
    main->prepareMainLayer(RareTenSummonEffectLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<RareTenSummonEffectLayer>();
        return s && s->getChildByTag(RareTenSummonEffectLayer::kTagDialog) != nullptr;
    }));
    RareTenSummonEffectLayer* ten = current<RareTenSummonEffectLayer>();
    step(30);
    tapOn(boxCentre(sample::uikit::kDialogOkBox));
    // The dialog's going is the sign that the OK was handled. The state is read after it, and is
    // still requesting because no soul was made.
    ASSERT_TRUE(until([&] { return ten->getChildByTag(RareTenSummonEffectLayer::kTagDialog) == nullptr; }));
    EXPECT_EQ(RareTenSummonEffectLayer::kStateRequesting, ten->getState());
    EXPECT_EQ(RareTenSummonEffectLayer::kScreen, main->getCurrentLayer());
    EXPECT_TRUE(main->isCommonPartsVisible());
    EXPECT_TRUE(main->isHeaderEnabled());
    EXPECT_TRUE(main->isFooterEnabled());
    EXPECT_EQ(before, owned());
    EXPECT_EQ(gemsBefore, player()->getTotalGem());
    // A refusal is an answer, so it is neither retried nor asked again after the OK, unlike a pull
    // that got no reply.
    EXPECT_EQ(1u, env->gateway().callsTo(kGemGacha).size());
}

TEST_F(SummonScreensTest, theBackKeyOnTheStartScreenCancelsAnOpenConfirmationAndOtherwiseReturns) {
    main->prepareMainLayer(RareOneSummonLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<RareOneSummonLayer>();
        return s && !main->isSwitching() && s->getPlayer()->getCurrentSceneIndex() == RareOneSummonLayer::kKind.sceneWait;
    }));
    RareOneSummonLayer* start = current<RareOneSummonLayer>();
    step(4);
    tapOn(boxCentre(g::kStartBox));
    ASSERT_TRUE(until([&] { return start->getConfirm() != nullptr; }));
    // The first press goes to the open confirmation and closes it. Only the second one, with no
    // confirmation left, leaves the screen.
    start->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return start->getConfirm() == nullptr; }));
    // Gives a mistaken switch some frames to start before the test checks that the screen has
    // stayed and that nothing was sent.
    step(10);
    EXPECT_EQ(RareOneSummonLayer::kScreen, main->getCurrentLayer());
    EXPECT_TRUE(env->gateway().callsTo(kGemGacha).empty());
    start->onClickKeyBackCallBack();
    EXPECT_TRUE(arrivesAt(SummonLayer::kScreen));
}

TEST_F(SummonScreensTest, theSummonLessonDrawsTheTutorialYoukaiWithoutACampaign) {
    // The lesson step in the settings is what turns the pull into the tutorial's. It is set before
    // the screen opens, as the request goes out by itself.
    hub()->getSettingData()->setTutorialStep(RareOneSummonEffectLayer::kLessonStep);
    // Chosen on purpose: even with a campaign selected, the lesson must use the tutorial call and
    // leave GemGacha alone.
    hub()->setSelectedCampaignId("gc1");
    main->prepareMainLayer(RareOneSummonEffectLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = current<RareOneSummonEffectLayer>();
        return s && s->getState() == RareOneSummonEffectLayer::kStateSoul;
    }));
    EXPECT_EQ(1u, env->gateway().callsTo("GachaService.TutorialGacha").size());
    EXPECT_TRUE(env->gateway().callsTo(kGemGacha).empty());
}

TEST_F(SummonScreensTest, theStripOfThreePicturesWrapsBothWaysAndScrollsByItselfAfterItsWait) {
    SummonLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    ASSERT_EQ(3u, top->getNowGachaData()->getTopImages()->count());
    PageScrollLayer* strip = top->getStrip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(1, top->getStripPage()) << "opened on the first real page";
    // Right from the last page lands on the first, left from the first on the last, through the copies.
    auto settle = [&] {
        // Forty frames let the scroll come to rest. The callback is then given the page reached,
        // which moves the strip from a copy to its real page, so the returned number lies between
        // 1 and 3.
        step(40);
        top->pageChangedCB(CCInteger::create(top->getStripPage()));
        step(2);
        return top->getStripPage();
    };
    top->onRightButtonCallBack();
    EXPECT_EQ(2, settle());
    top->onRightButtonCallBack();
    EXPECT_EQ(3, settle());
    top->onRightButtonCallBack();
    EXPECT_EQ(1, settle());
    top->onLeftButtonCallBack();
    EXPECT_EQ(3, settle());
    // A settled page reloads the wait; each tick of the automatic scroll spends one, the next moves on.
    EXPECT_EQ(top->getSkipCount(), top->getWaitCount());
    top->onAutoScroll(0);
    EXPECT_EQ(top->getSkipCount() - 1, top->getWaitCount());
    // The wait is spent, so this tick scrolls. The strip stood on page 3, the last, so it wraps to
    // page 1 by way of the copy.
    top->onAutoScroll(0);
    EXPECT_EQ(1, settle());
}

TEST_F(SummonScreensTest, theBannerSwitchesTheWholeTopToTheCollaborationAndBack) {
    SummonLayer* top = openTop();
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->getGachaDataCollabo());
    EXPECT_EQ(0, top->getShownSet());
    auto* banner = dynamic_cast<TouchSprite*>(top->getChildByTag(SummonLayer::kTagBanner));
    ASSERT_NE(nullptr, banner);
    // Handed over by address as the kind of touch, so it has to live through both calls of the
    // handler.
    int state = TouchSprite::kCallbackTap;
    top->pushButtonGachaBanner(banner, &state);
    // The set changes before the buttons are there again, so both are waited for.
    ASSERT_TRUE(until([&] { return top->getShownSet() == 1 && top->getChildByTag(SummonLayer::kTagOne) != nullptr; }));
    // The collaboration has its single button alone, at its own place, and its id as the button's way.
    EXPECT_EQ(nullptr, top->getChildByTag(SummonLayer::kTagTen));
    EXPECT_FLOAT_EQ(317, top->getChildByTag(SummonLayer::kTagOne)->getPosition().x);
    EXPECT_EQ(top->getGachaDataCollabo(), top->getNowGachaData());
    // The top's parts are rebuilt for the other set, so the banner is looked up afresh and the
    // pointer from before the switch is not used again.
    banner = dynamic_cast<TouchSprite*>(top->getChildByTag(SummonLayer::kTagBanner));
    ASSERT_NE(nullptr, banner);
    top->pushButtonGachaBanner(banner, &state);
    // The ten button exists only in the normal set, so its return shows that the whole top has
    // changed back and not just the number of the set.
    ASSERT_TRUE(until([&] { return top->getShownSet() == 0 && top->getChildByTag(SummonLayer::kTagTen) != nullptr; }));
}
