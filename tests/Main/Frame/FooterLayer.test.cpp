// The footer in its main scene on real GL with the sample's artwork: taps through the six buttons and
// through an interrupt handler, the enabled and dimmed switch (drawn), the friend badge, the summon mark,
// the event effects' cycling and the tutorial's touch priorities.

#include "FooterLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemFlashSprite.h"
#include "CCValue.h"
#include "CCRGBAOffsetProtocol.h"
#include "CampaignInfo.h"
#include "ConfigInfo.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "GemStoreInfo.h"
#include "GemStoreInfos.h"
#include "MainScene.h"
#include "MissionArgument.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "PrivilegeEffectInfo.h"
#include "PrivilegeEffectInfos.h"
#include "UserInfo.h"

namespace {

namespace art = sample::messagebars;

// The receiver of the footer's taps while it interrupts them.
class NumberRecorder : public CCObject {
public:
    // A new CCObject starts with one reference, which adopt takes over instead of adding a second
    // that nobody would release.
    static CCRefPtr<NumberRecorder> make() { return CCRefPtr<NumberRecorder>::adopt(new NumberRecorder()); }
    void onNumber(CCObject* number) {
        // An argument that is not a CCInteger is recorded as -1, so a wrong call shows up in the
        // list rather than vanishing.
        auto* value = dynamic_cast<CCInteger*>(number);
        numbers.push_back(value ? value->getValue() : -1);
    }
    std::vector<int> numbers;
};

// Tests start with the main scene on screen 101 and the footer in its idle scene. They then tap or
// change records in the shared manager, step frames, and read the result from the trace lines, the
// footer's nodes or the drawn pixels.
class FooterLayerTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        sample::SampleDeployment deployment({});
        art::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
        // The text up to the first space is cut off, so "0 screen 101" is kept as "screen 101". A
        // line without a space stays whole, because npos + 1 wraps round to 0. The sink is set
        // before the main scene is created so that the opening screen's line is caught too.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
        footer = main->getFooter();
        ASSERT_NE(nullptr, footer);
        ASSERT_EQ(MainScene::kZFooter, footer->getZOrder());
        // The buttons are tested in the idle scene, so the opening animation has to run out first.
        step(art::kFooterSceneFrames + 2);
        ASSERT_EQ(FooterLayer::kSceneIdle, footer->getBar()->getCurrentSceneIndex()) << "the opening has ended";
    }
    void TearDown() override {
        // The sink's lambda captures this fixture, so it must be dropped before the fixture is
        // destroyed.
        GameTrace::setSink({});
        // These records live in the shared manager and would otherwise carry over into the next
        // test's footer.
        hub()->setUserInfo(nullptr);
        hub()->setConfigs(nullptr);
        hub()->setMyNewInformation(nullptr);
        hub()->setGemStoreInfos(nullptr);
        hub()->setPrivilegeEffectInfos(nullptr);
        hub()->setMyCampaignInfo(nullptr);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }

    // A tap on footer button 1 .. 6 where a run's event script puts it, then the frames a switch takes.
    void tapButton(int button) {
        const sample::title::ButtonPlace at = art::footerButtonTap(button);
        // The button places are measured from the top of the design area and taps from the bottom,
        // so y is turned over: a place at y 100 is tapped at kDesignHeight - 100.
        tap(static_cast<float>(at.x), static_cast<float>(sample::SampleDeployment::kDesignHeight - at.y));
        step(MainScene::kSwitchDelayFrames + 2);
    }
    std::vector<std::string> screenLines() const {
        std::vector<std::string> lines;
        // rfind with position 0 can match only at the start of a line, so this is a prefix test
        // and lines that merely contain the word are left out.
        for (const std::string& line : trace)
            if (line.rfind("screen ", 0) == 0) lines.push_back(line);
        return lines;
    }
    CCMenuItemFlashSprite* button(int i) const {
        // The bar's object index is the button number itself, 1 to 6. The result is null if that
        // object is not a flash menu item.
        return dynamic_cast<CCMenuItemFlashSprite*>(footer->getBar()->getObjectFromIndex(static_cast<unsigned int>(i)));
    }
    // Pixels of a colour inside a button's box.
    int ink(int button, sample::Colour colour) {
        // The box is drawn in by 4 on each side, so a box 100 wide is counted over 92. That keeps
        // blended edge pixels and neighbours out of the count.
        const sample::uikit::Box b = art::footerButtonBox(button);
        return inkIn(CCRect(b.left + 4, b.bottom + 4, b.width - 8, b.height - 8), [&](const ccColor4B& c) {
                   return looksLike(c, ccc3(colour.r, colour.g, colour.b), 12);
               }).count;
    }

    MainScene* main = nullptr;
    FooterLayer* footer = nullptr;
    std::vector<std::string> trace;
};

TEST_F(FooterLayerTest, eachButtonOpensItsScreenAndTheShownScreensButtonChangesNothing) {
    EXPECT_EQ(std::vector<std::string>{"screen 101"}, screenLines());
    // Both parts of the hand-over are filled in first, so that finding them empty after the tap
    // proves that the tap cleared them.
    main->setIsFromMission(true);
    main->setMissionArgs(MissionArgument::create());
    tapButton(2);
    EXPECT_EQ(201, main->getCurrentLayer());
    EXPECT_FALSE(main->getIsFromMission()) << "a footer tap clears the mission hand-over";
    EXPECT_EQ(nullptr, main->getMissionArgs());
    // Button 1 comes twice: the first tap returns home from 501, the second hits the button of the
    // screen already shown.
    for (int b : {3, 4, 5, 6, 1, 1}) tapButton(b);
    const sample::uikit::Box corner = art::kFooterCornerBox;
    tap(corner.left + corner.width / 2, corner.bottom + corner.height / 2);
    step(MainScene::kSwitchDelayFrames + 2);
    // Seven lines are the opening one plus six real switches. Buttons 2, 3, 4, 5, 6 and 1 lead to
    // 201, 102, 301, 401, 501 and 101.
    EXPECT_EQ((std::vector<std::string>{"screen 101", "screen 201", "screen 102", "screen 301", "screen 401",
                                        "screen 501", "screen 101"}),
              screenLines())
        << "home again and the corner button add no line";
    EXPECT_EQ(101, main->getCurrentLayer());
}

TEST_F(FooterLayerTest, anInterruptHandlerTakesEveryTapUntilTheNextSwitch) {
    CCRefPtr<NumberRecorder> handler = NumberRecorder::make();
    // The handler is set on the main scene but lives on the footer, where hasInterruptHandler is
    // asked below.
    main->addFooterInterruptHandler(handler, callfuncO_selector(NumberRecorder::onNumber));
    tapButton(2);
    tapButton(1);
    // The handler is given screen numbers, not button numbers: button 2 arrives as 201 and button
    // 1 as 101.
    EXPECT_EQ((std::vector<int>{201, 101}), handler->numbers) << "the shown screen's number reaches it too";
    EXPECT_EQ(101, main->getCurrentLayer());
    EXPECT_EQ(std::vector<std::string>{"screen 101"}, screenLines()) << "no switch at all";

    // A switch asked for directly does not pass through the footer's taps, so the handler cannot
    // hold it back.
    main->prepareMainLayer(102, false);
    step(MainScene::kSwitchDelayFrames + 2);
    EXPECT_FALSE(footer->hasInterruptHandler()) << "the switch removed it";
    tapButton(2);
    // The count stays at 2, so the third tap went to the footer's own switch and not to the
    // recorder.
    EXPECT_EQ(2u, handler->numbers.size());
    EXPECT_EQ(201, main->getCurrentLayer());
}

TEST_F(FooterLayerTest, aDisabledFooterTakesNoTapsAndIsDrawnDimOnlyWhenAskedAndHiddenItTakesNone) {
    // This baseline proves that the lit colour fills enough of the box for the same limit of 3000
    // pixels to tell lit from dim below.
    EXPECT_GT(ink(1, art::kHomeButtonColour), 3000) << "the home button drawn lit";
    const sample::Colour c = art::kHomeButtonColour;
    // Dimming halves each channel. Integer division drops the half, 255 becoming 127, and the
    // colour tolerance in ink absorbs such rounding.
    const sample::Colour half{static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2),
                              static_cast<uint8_t>(c.b / 2)};
    struct Case {
        bool enabled, dim;
        bool drawnDim;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    // Dimming needs both a disabled footer and the request for it. The last case asks for dimming
    // while enabled and must stay lit.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << k.enabled << " dim " << k.dim);
        main->setFooterEnabled(k.enabled, k.dim);
        EXPECT_EQ(k.enabled, footer->isEnabled());
        EXPECT_EQ(k.enabled, button(1)->isEnabled());
        EXPECT_EQ(k.drawnDim, footer->isEffectGray());
        // Both colours are counted, so a button that is not drawn at all fails as well: exactly
        // one of the two must pass the limit.
        EXPECT_EQ(k.drawnDim, ink(1, half) > 3000);
        EXPECT_EQ(!k.drawnDim, ink(1, c) > 3000);
        tapButton(2);
        EXPECT_EQ(k.enabled ? 201 : 101, main->getCurrentLayer());
        // Only the enabled case leaves home. Going back keeps 101 as the screen expected by the
        // hidden-footer check that follows.
        if (k.enabled) tapButton(1);
    }

    // The last case left the footer enabled, so hiding it is the only thing that can stop the next
    // tap.
    main->setCommonPartsVisible(false);
    EXPECT_FALSE(footer->isVisible());
    tapButton(2);
    EXPECT_EQ(101, main->getCurrentLayer()) << "a hidden footer takes no taps";
    main->setCommonPartsVisible(true);
    tapButton(2);
    EXPECT_EQ(201, main->getCurrentLayer());
}

TEST_F(FooterLayerTest, theFriendBadgeCountsNewFriendsAndRequestsAndHidesAtZeroKeepingItsNumber) {
    ASSERT_NE(nullptr, footer->getFriendBadge());
    EXPECT_FALSE(footer->getFriendBadge()->isVisible()) << "hidden until there is a count";
    NewInformation* news = NewInformation::create();
    news->setnew_friend(2);
    news->setpending_friend(1);
    hub()->setMyNewInformation(news);
    // The footer picks the new record up while frames run, so the badge is read only after a step.
    step();
    EXPECT_TRUE(footer->getFriendBadge()->isVisible());
    // The badge shows the sum: 2 new friends and 1 pending request give 3.
    EXPECT_EQ("3", std::string(footer->getFriendCountLabel()->getString()));
    // The same record is changed in place, so the footer has to read its fields again and not just
    // notice a new object.
    news->setnew_friend(0);
    news->setpending_friend(0);
    step();
    EXPECT_FALSE(footer->getFriendBadge()->isVisible());
    // At zero the badge is hidden without rewriting the label, which still holds the 3 from
    // before.
    EXPECT_EQ("3", std::string(footer->getFriendCountLabel()->getString()));
}

TEST_F(FooterLayerTest, theSummonMarkShowsWhenEveryMaterialReachesTheMinimumOrTheGemsPayASummon) {
    ConfigInfos* configs = ConfigInfos::create();
    CCDictionary* rows = CCDictionary::create();
    ConfigInfo* minimum = ConfigInfo::create();
    minimum->setconfig_key("NORMAL_GACHA_MIN_MATERIAL");
    minimum->setint_value(10);
    // The config rows are stored under their own key, so the dictionary key and the row's
    // config_key have to match.
    rows->setObject(minimum, minimum->getconfig_key());
    configs->setmst_config(rows);
    hub()->setConfigs(configs);
    // The test goes on changing the record after the user record has let go of it.
    CCRefPtr<PlayerInfo> info = PlayerInfo::create();
    UserInfo* user = UserInfo::create();
    user->setPlayerInfo(info);
    hub()->setUserInfo(user);
    ASSERT_NE(nullptr, footer->getSummonMark());

    // The materials are all at 10 or have one below it, and the gem counts lie on both sides of
    // the price: 4 gems are not enough and 5 are. Either condition alone shows the mark, as the
    // first and third rows prove.
    struct Case {
        const char* what;
        int materials[5];
        int gems;
        bool shown;
    } cases[] = {
        {"all at the minimum, no gems", {10, 10, 10, 10, 10}, 0, true},
        {"one below, 4 gems", {10, 10, 9, 10, 10}, 4, false},
        {"one below, 5 gems", {10, 10, 9, 10, 10}, 5, true},
        {"the last below, no gems", {10, 10, 10, 10, 0}, 0, false},
    };
    for (const Case& c : cases) {
        // The array order is wood, fire, earth, metal, water. The 9 in the middle rows is
        // therefore earth, and the 0 in the last row is water.
        info->setMaterialWood(c.materials[0]);
        info->setMaterialFire(c.materials[1]);
        info->setMaterialEarth(c.materials[2]);
        info->setMaterialMetal(c.materials[3]);
        info->setMaterialWater(c.materials[4]);
        info->setGem(c.gems);
        // Free gems are held at zero so that only the gem count of the case can pay for the
        // summon.
        info->setFreeGem(0);
        step();
        EXPECT_EQ(c.shown, footer->getSummonMark()->isVisible()) << c.what;
    }
    // The loose record is given 5 gems, enough to show the mark by the rule above. The mark must
    // still hide, because the user no longer points to that record.
    user->setPlayerInfo(nullptr);
    info->setGem(5);
    step();
    EXPECT_FALSE(footer->getSummonMark()->isVisible()) << "without a player record";
}

TEST_F(FooterLayerTest, theShopEffectCyclesItsScenesRestartsPastTheEndAndGoesForACampaign) {
    // The packs built below carry the same os value as the hub, so they count as this platform's
    // packs.
    hub()->setOs(2);
    PrivilegeEffectInfos* effects = PrivilegeEffectInfos::create();
    CCArray* effectRows = CCArray::create();
    for (int num : {3, 5, 7}) {
        PrivilegeEffectInfo* row = PrivilegeEffectInfo::create();
        // The id and the effect number are the same here, so a pack's effect id can be read
        // directly as the scene index the player should show.
        row->setid(std::to_string(num));
        row->seteffect_type(2);
        row->seteffect_num(num);
        effectRows->addObject(row);
    }
    effects->setmst_privilege_effect(effectRows);
    hub()->setPrivilegeEffectInfos(effects);
    auto storeOf = [](std::initializer_list<int> effectIds) {
        GemStoreInfos* store = GemStoreInfos::create();
        CCArray* packs = CCArray::create();
        for (int id : effectIds) {
            GemStoreInfo* pack = GemStoreInfo::create();
            pack->setsale_type(1);
            pack->setos(2);
            pack->setmst_privilege_effect_id(id);
            packs->addObject(pack);
        }
        store->setmst_gem_store(packs);
        return store;
    };
    hub()->setGemStoreInfos(storeOf({3, 5, 7}));
    step();
    CCFlashPlayer* effect = footer->getStoreEffect();
    ASSERT_NE(nullptr, effect);
    CCNode* place = footer->getBar()->getObjectFromIndex(FooterLayer::kSymbolShopEffect);
    // The effect hangs inside the bar's placeholder object, at half its width and height, and so
    // moves with the bar.
    EXPECT_EQ(place, effect->getParent());
    EXPECT_EQ(FooterLayer::kTagShopEffect, effect->getTag());
    EXPECT_EQ(CCPoint(place->boundingBox().size.width / 2, place->boundingBox().size.height / 2),
              effect->getPosition());
    EXPECT_EQ(nullptr, footer->getQuestEffect()) << "no special quest table, no quest effect";

    std::vector<int> shown{effect->getCurrentSceneIndex()};
    for (int i = 0; i < 3; ++i) {
        // One scene length plus one frame carries the effect just into its next scene, so each
        // pass records one change.
        step(art::kEffectSceneFrames + 1);
        shown.push_back(effect->getCurrentSceneIndex());
    }
    // After the third entry the cycle wraps: 3, 5, 7 and then 3 again.
    EXPECT_EQ((std::vector<int>{3, 5, 7, 3}), shown);
    // Two more scenes lead from 3 over 5 to 7, the last place in the list, before the list is made
    // shorter.
    step(art::kEffectSceneFrames + 1);
    step(art::kEffectSceneFrames + 1);
    ASSERT_EQ(7, effect->getCurrentSceneIndex());
    // The new list has one entry while the effect stands at the third, so the next position does
    // not exist and it must start again at the first, which is 5.
    hub()->setGemStoreInfos(storeOf({5}));
    step(art::kEffectSceneFrames + 1);
    EXPECT_EQ(5, effect->getCurrentSceneIndex()) << "past the end of the shorter list: its first scene";
    EXPECT_EQ(effect, footer->getStoreEffect()) << "the same player goes on";

    auto drawnRed = [&] {
        // A part without the colour protocol, or no part at all, gives -1, which none of the
        // expected values accepts.
        auto* part = dynamic_cast<CCRGBAOffsetProtocol*>(effect->getObjectFromIndex(0));
        return part ? static_cast<int>(part->getColor().r) : -1;
    };
    main->setFooterEnabled(false, true);
    // Half of 255 is 127.5, so a margin of 1 around 128 accepts either way of rounding.
    EXPECT_NEAR(128, drawnRed(), 1) << "dimmed with the footer";
    // A new scene may bring other parts on stage, so the dimming has to be applied again and not
    // only once to the parts shown when the footer was disabled.
    step(art::kEffectSceneFrames + 1);
    EXPECT_NEAR(128, drawnRed(), 1) << "and still in its next scene";
    main->setFooterEnabled(true, true);
    EXPECT_EQ(255, drawnRed());

    CampaignInfo* campaign = CampaignInfo::create();
    CCDictionary* running = CCDictionary::create();
    // One running entry is enough. The gem packs stay as they were, so the campaign alone must be
    // what removes the effect.
    running->setObject(CCInteger::create(1), "7");
    campaign->setstore_campaign(running);
    hub()->setMyCampaignInfo(campaign);
    step();
    EXPECT_EQ(nullptr, footer->getStoreEffect());
    // The node has to leave the placeholder too; clearing the footer's pointer alone would leave
    // it drawn. The old effect pointer is not used after this, as the removal may have freed it.
    EXPECT_EQ(nullptr, place->getChildByTag(FooterLayer::kTagShopEffect));
}

TEST_F(FooterLayerTest, removingEffectsThatAreNotShowingIsQuiet) {
    // Capture begins before the first step, so both the footer's own frame updates and the direct
    // calls below are watched.
    lvtest::LogCapture log;
    step(3);
    ASSERT_EQ(nullptr, footer->getStoreEffect());
    footer->removeSummonEffect();
    footer->removeQuestEffect();
    footer->removeStoreEffect();
    step(3);
    // In cocos2d-x, removeChildByTag logs a line when no child has the tag. Finding none shows
    // that the removals check for the effect first.
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("removeChildByTag")) << line;
}

TEST_F(FooterLayerTest, leavingTheSceneClosesTheFooter) {
    main->prepareChangeScene(MainScene::kSceneScenario);
    // No frame is stepped in between, so the closing scene must start within the call itself.
    EXPECT_EQ(FooterLayer::kSceneClosing, footer->getBar()->getCurrentSceneIndex());
    EXPECT_EQ(nullptr, footer->getFriendBadge()) << "the badges belong to the idle scene";
}

TEST_F(FooterLayerTest, theTutorialLeavesOnlyTheButtonsItWantsAtTheTop) {
    // Touch priority belongs to the menu around a button, so it is read from the button's parent.
    // In cocos2d-x the lower number is served first, and -128 is the usual menu priority.
    auto priorities = [&] {
        std::vector<int> out;
        for (int b = 1; b <= art::kFooterButtons; ++b)
            out.push_back(dynamic_cast<CCMenu*>(button(b)->getParent())->getTouchPriority());
        return out;
    };
    // State 13 raises button 4 only, 16 raises all six and 5 none. Run in this order, they also
    // show that a state sets all six anew and leaves nothing from the state before.
    main->setTutorialFooterState(13);
    EXPECT_EQ((std::vector<int>{0, 0, 0, -128, 0, 0}), priorities());
    main->setTutorialFooterState(16);
    // The round brackets matter here: they make six copies of -128, where braces would make a list
    // of the two numbers 6 and -128.
    EXPECT_EQ(std::vector<int>(6, -128), priorities());
    main->setTutorialFooterState(5);
    EXPECT_EQ(std::vector<int>(6, 0), priorities());
}

}  // namespace
