// The youkai menu (screen 102) in the main scene on real GL over the sample player: its five buttons,
// the youkai list it opens with the party members highlighted, a youkai's detail opened from the list,
// and the menu taking touches again once the list has closed.

#include <gtest/gtest.h>

#include "CCFlashPlayer.h"
#include "CCUserDefault.h"
#include "CharacterDetailEntityLayer.h"
#include "CharacterDetailLayer.h"
#include "CharacterListRules.h"
#include "ComposeAgreeLayer.h"
#include "CTwTool.h"
#include "DeckLayer.h"
#include "MainScene.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "PrivilegeEffectInfos.h"
#include "ServerCallTest.h"
#include "SettingData.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "SOutil.h"
#include "SpecialPeriodInfos.h"
#include "TallowinInfo.h"
#include "TouchSprite.h"
#include "TouchSpriteGroup.h"
#include "TutorialInfos.h"
#include "TutorialPopup.h"
#include "UserInfo.h"
#include "YoukaiListLayer.h"
#include "YoukaiSaleSelectLayer.h"
#include "YoukaiScreenFixture.h"

namespace {

namespace y = sample::youkai;

// These tests run DeckLayer inside a real MainScene rather than alone, because opening a popup
// also changes what the scene reports as its current layer. The usual path is openMenu(), a tap on
// a button found by tag, then the popup read back through getPopup(). Popups build over several
// frames, so a test waits with until() for the button it needs before tapping it. The scene node
// owns main, and the raw pointer here is good only between SetUp and TearDown.
class DeckLayerTest : public youkaitest::YoukaiScreenTest {
protected:
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        // CCUserDefault outlives a test, so the sort order is put back to its default here. Tests
        // that pick cells by index would otherwise depend on an order left behind earlier.
        CCUserDefault::sharedUserDefault()->setIntegerForKey(youkailist::kSortKey, youkailist::kDefaultSort);
        GameManager* gm = hub();
        // These hub values are set before MainScene::create(), so that whatever the scene reads
        // while it is being built finds them in place.
        gm->setMyNewInformation(NewInformation::create());
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        // The sale's explanation was seen; its first visit has a test of its own.
        if (!gm->getSettingData()) gm->setSettingData(SettingData::create());
        gm->getSettingData()->setShownOharai(true);
        main = MainScene::create();
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // main for null.
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    void TearDown() override {
        // The main scene leaves its parent, with its actions and schedules stopped, before the
        // base fixture takes down its own part. Removal may drop the last reference, so the
        // pointer is cleared right after.
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        YoukaiScreenTest::TearDown();
    }
    // Null while the main layer is missing or of another type, which lets openMenu() poll it
    // during the switch.
    DeckLayer* menu() { return dynamic_cast<DeckLayer*>(main->getMainLayer()); }
    // Asks the main scene for screen 102 and waits until three things hold: the DeckLayer is the
    // main layer, its button group exists and the switch has ended. On a timeout it records a
    // failure and returns null, so each test asserts the result before using it.
    DeckLayer* openMenu() {
        main->prepareMainLayer(DeckLayer::kScreen, true);
        const bool shown = until([&] { return menu() && menu()->getButtons() && !main->isSwitching(); });
        EXPECT_TRUE(shown);
        frames(4);
        return shown ? menu() : nullptr;
    }
    // The group is indexed from 0 while the tags run on from kTagParty, so kTagParty itself is
    // child 0 and the next tag is child 1. A button added out of tag order would break this
    // lookup.
    static TouchSprite* button(DeckLayer* m, int tag) { return m->getButtons()->getChildObj(tag - DeckLayer::kTagParty); }
    MainScene* main = nullptr;
};

TEST_F(DeckLayerTest, theListButtonOpensTheYoukaiListOverTheMenuAndItsCloseGivesTheMenuBack) {
    DeckLayer* m = openMenu();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(1, traced("screen 102").size());
    for (int tag = DeckLayer::kTagParty; tag <= DeckLayer::kTagList; ++tag) EXPECT_NE(nullptr, button(m, tag)) << tag;
    EXPECT_EQ(1u, m->getEffects().size()) << "the world's one youkai bonus runs";
    EXPECT_NE(nullptr, button(m, DeckLayer::kTagCompose)->getChildByTag(DeckLayer::kTagEffect))
        << "its effect plays on the compose button";
    // Boxes are listed in the order of the buttons, so index 1 is the compose button, the second
    // one. The check asks for the button's centre inside the box and not for an exact position.
    const CCRect composeBox = CCRect(y::kMenuButtonBoxes[1].left, y::kMenuButtonBoxes[1].bottom,
                                     y::kMenuButtonBoxes[1].width, y::kMenuButtonBoxes[1].height);
    EXPECT_TRUE(composeBox.containsPoint(centreOf(button(m, DeckLayer::kTagCompose)))) << "on its place";

    tapOn(centreOf(button(m, DeckLayer::kTagList)));
    // There is no wait between the tap and this cast: the popup has to be in place by the time
    // tapOn() returns. Its contents come later, hence the until() below.
    auto* list = dynamic_cast<YoukaiListLayer*>(m->getPopup());
    ASSERT_NE(nullptr, list);
    // While a popup is open the main scene reports kPopupMarker instead of the screen number. The
    // end of the test checks that closing the list brings kScreen back.
    EXPECT_EQ(DeckLayer::kPopupMarker, main->getCurrentLayer());
    EXPECT_EQ(1, traced("dialog YoukaiListLayer 0").size());
    ASSERT_TRUE(until([&] { return list->getReturnButton() != nullptr; }));
    frames(14);
    MyPartyArray* parties = hub()->getMyParties();
    // Both sides are reduced to card numbers, so this compares which cards are listed and in what
    // order, not whether the objects are the same.
    EXPECT_EQ(CharacterSelectLayer::cardsOf(parties->getFullMember()), CharacterSelectLayer::cardsOf(list->getMemberList()));

    // A tap on a youkai opens its detail (no long press needed here).
    auto* first = dynamic_cast<TouchSprite*>(list->getButtons()->objectAtIndex(0));
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(first->isLongTouchEnabled());
    tapOn(centreOf(first));
    auto* detail = dynamic_cast<CharacterDetailLayer*>(list->getChildLayer());
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(first->getIdStr(), detail->getCardNo());
    EXPECT_EQ(1, traced("dialog CharacterDetailLayer").size());
    // The page is created after the detail layer itself, and its return button later still. Both
    // are tested in that order so that a missing page is not dereferenced.
    ASSERT_TRUE(until([&] { return detail->getPage() && detail->getPage()->getButton(CharacterDetailEntityLayer::kTagReturn); }));
    frames(2);
    tapOn(centreOf(detail->getPage()->getButton(CharacterDetailEntityLayer::kTagReturn)));
    // The detail being gone is not enough: the list's action lock must be off as well before the
    // next tap goes to the list's own return button.
    ASSERT_TRUE(until([&] { return list->getChildLayer() == nullptr && !list->isActionLocked(); }));

    tapOn(centreOf(list->getReturnButton()));
    ASSERT_TRUE(until([&] { return m->getPopup() == nullptr; }));
    EXPECT_EQ(DeckLayer::kScreen, main->getCurrentLayer());
    EXPECT_FALSE(button(m, DeckLayer::kTagList)->getTouchDisable()) << "the menu takes touches again";
}

// Unlike the list, the picker is checked for the leaders as well as the members. The second half
// taps cells 2, 0 and 2 again: the choice goes from [2, 0] to [0], so removing the earlier pick
// leaves the later one and takes away the badge of the cell that was dropped.
TEST_F(DeckLayerTest, theSaleButtonOpensTheSalePickerWithThePartiesMembersAndLeaders) {
    DeckLayer* m = openMenu();
    ASSERT_NE(nullptr, m);
    tapOn(centreOf(button(m, DeckLayer::kTagSale)));
    auto* sale = dynamic_cast<YoukaiSaleSelectLayer*>(m->getPopup());
    ASSERT_NE(nullptr, sale);
    MyPartyArray* parties = hub()->getMyParties();
    EXPECT_EQ(CharacterSelectLayer::cardsOf(parties->getFullLeader()), CharacterSelectLayer::cardsOf(sale->getLeaderList()));
    EXPECT_EQ(CharacterSelectLayer::cardsOf(parties->getFullMember()), CharacterSelectLayer::cardsOf(sale->getMemberList()));
    ASSERT_TRUE(until([&] { return sale->getReturnButton() != nullptr; }));
    frames(14);
    // Taps choose and unchoose, in order, with the order's badges.
    auto cellAt = [&](unsigned int i) { return dynamic_cast<TouchSprite*>(sale->getButtons()->objectAtIndex(i)); };
    tapOn(centreOf(cellAt(2)));
    tapOn(centreOf(cellAt(0)));
    EXPECT_EQ((std::vector<std::string>{cellAt(2)->getIdStr(), cellAt(0)->getIdStr()}), sale->getChosen());
    EXPECT_NE(nullptr, cellAt(0)->getChildByTag(CharacterSelectLayer::kTagBadge));
    tapOn(centreOf(cellAt(2)));
    EXPECT_EQ((std::vector<std::string>{cellAt(0)->getIdStr()}), sale->getChosen());
    EXPECT_EQ(nullptr, cellAt(2)->getChildByTag(CharacterSelectLayer::kTagBadge));
    tapOn(centreOf(sale->getReturnButton()));
    ASSERT_TRUE(until([&] { return m->getPopup() == nullptr; }));
    EXPECT_EQ(DeckLayer::kScreen, main->getCurrentLayer());
}

TEST_F(DeckLayerTest, theFirstSaleVisitExplainsTheSaleOnceAndTellsTheServer) {
    // SetUp marked the explanation as seen. The flag has to be cleared before the sale picker
    // opens, since the picker decides then whether to show it.
    hub()->getSettingData()->setShownOharai(false);
    // The explanations as the download leaves them.
    hub()->setTutorialInfos(TutorialInfos::deserialize(TutorialInfos::kFileName));
    ASSERT_NE(nullptr, hub()->getTutorialInfos());
    // The signed-in player's platform record, which the tutorial steps are sent under.
    CCRefPtr<TallowinInfo> account = TallowinInfo::create();
    account->setPlayerId("100000001");
    account->setTallowinId("member-1");
    hub()->setTallowinInfo(account.get());
    DeckLayer* m = openMenu();
    ASSERT_NE(nullptr, m);
    // The same steps run twice on one menu: the first visit must show the explanation and the
    // second must not.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        tapOn(centreOf(button(m, DeckLayer::kTagSale)));
        auto* sale = dynamic_cast<YoukaiSaleSelectLayer*>(m->getPopup());
        ASSERT_NE(nullptr, sale);
        ASSERT_TRUE(until([&] { return sale->getPanel() != nullptr; }));
        frames(4);
        auto* popup = dynamic_cast<TutorialPopup*>(sale->getChildByTag(YoukaiSaleSelectLayer::kTagTutorial));
        EXPECT_EQ(visit == 0, popup != nullptr);
        // On the first visit this is read while the explanation is still up, so the flag has to be
        // set on showing it and not on closing it.
        EXPECT_TRUE(hub()->getSettingData()->getShownOharai());
        // The explanation may take several taps, so the loop goes on until the popup has gone. The
        // limit of 20 turns one that does not close into a failed assertion below instead of an
        // endless loop. On the second visit the body does not run.
        for (int tries = 0; tries < 20 && sale->getChildByTag(YoukaiSaleSelectLayer::kTagTutorial); ++tries)
            tapOn(CCPoint(320, 480));
        ASSERT_EQ(nullptr, sale->getChildByTag(YoukaiSaleSelectLayer::kTagTutorial)) << "its taps close it";
        tapOn(centreOf(sale->getReturnButton()));
        ASSERT_TRUE(until([&] { return m->getPopup() == nullptr; }));
    }
    // The request may reach the gateway after the popup has closed, so the test waits for a first
    // call and then counts. Two visits with one call show that the second visit sent nothing.
    ASSERT_TRUE(until([&] { return !env->gateway().callsTo("QorService.UpdateExtraTutorial").empty(); }));
    const auto sent = env->gateway().callsTo("QorService.UpdateExtraTutorial");
    ASSERT_EQ(1u, sent.size()) << "told once";
    EXPECT_EQ("7", lvtest::argumentTexts(sent[0]).back());
}

// One picker goes through four sales in a row: nothing chosen, a no to the party question, a yes
// that sells cards 30 and 21, and a refusal for card 29. Each stage starts from the state the one
// before left, for example the call count of 2 at the end includes the successful sale, so the
// stages can't be reordered freely.
TEST_F(DeckLayerTest, aSaleAsksItsQuestionsSendsTheChosenIdsAndAppliesTheReplyOnlyOn10000) {
    DeckLayer* m = openMenu();
    ASSERT_NE(nullptr, m);
    tapOn(centreOf(button(m, DeckLayer::kTagSale)));
    auto* sale = dynamic_cast<YoukaiSaleSelectLayer*>(m->getPopup());
    ASSERT_NE(nullptr, sale);
    ASSERT_TRUE(until([&] { return sale->getPanelButton(YoukaiSaleSelectLayer::kTagSell) != nullptr; }));
    frames(14);
    // The position is taken once and reused for every later sale, so the panel must keep its sell
    // button in the same place.
    const CCPoint sell = centreOf(sale->getPanelButton(YoukaiSaleSelectLayer::kTagSell));
    // Presses the button at the given index of the open popup: 0 is OK on a notice and no on a
    // question, 1 is yes. It returns false if no dialog is open or its button does not appear in
    // time.
    auto answer = [&](int index) {
        auto* popup = dynamic_cast<ShopDialogTypeLayer*>(sale->getChildLayer());
        if (!popup) return false;
        if (!until([&] { return popup->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton + index); }))
            return false;
        frames(2);
        tapOn(centreOf(popup->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton + index)));
        // Success means that this popup is no longer the child layer. A following question that
        // replaces it counts too, which lets the loops below answer several in a row.
        return until([&] { return sale->getChildLayer() != popup; });
    };
    const char* const kSell = "CharacterService.sellCharacter";
    // True only for the two kinds of yes-or-no layer. A ShopCheckLayer notice does not count, so
    // the answering loops stop when one appears.
    auto question = [&] {
        return dynamic_cast<ShopAgreeLayer*>(sale->getChildLayer()) || dynamic_cast<ComposeAgreeLayer*>(sale->getChildLayer());
    };

    // Nothing chosen: the OK popup says so and nothing is sent.
    tapOn(sell);
    auto* check = dynamic_cast<ShopCheckLayer*>(sale->getChildLayer());
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(YoukaiSaleSelectLayer::kNothingChosen, check->getMessage());
    ASSERT_TRUE(answer(0));
    EXPECT_EQ(YoukaiSaleSelectLayer::kIdle, sale->getStep());

    // Card 21 is in a party: the party question comes; a no sends nothing and keeps the choice.
    MyPartyArray* parties = hub()->getMyParties();
    ASSERT_TRUE(parties->isPartiesMember("21"));
    // Finds a cell by card number. The card must be listed: searchButton() gives -1 for one that
    // is not, which is no usable index.
    auto cellOf = [&](const std::string& cardNo) {
        return dynamic_cast<TouchSprite*>(
            sale->getButtons()->objectAtIndex(static_cast<unsigned int>(CharacterSelectLayer::searchButton(sale->getButtons(), cardNo))));
    };
    tapOn(centreOf(cellOf("30")));
    tapOn(centreOf(cellOf("21")));
    ASSERT_EQ((std::vector<std::string>{"30", "21"}), sale->getChosen());
    tapOn(sell);
    auto* byFace = dynamic_cast<ComposeAgreeLayer*>(sale->getChildLayer());
    ASSERT_NE(nullptr, byFace) << "a question comes first, showing the youkai concerned";
    EXPECT_EQ(YoukaiSaleSelectLayer::kAgreeParties, byFace->getAgreeMode());
    // Two youkai are chosen but only 21 is in a party, so the question shows 21 alone.
    EXPECT_EQ((std::vector<std::string>{"21"}), CharacterSelectLayer::cardsOf(byFace->getShowList()));
    EXPECT_EQ(YoukaiSaleSelectLayer::kPartyWarning, sale->getStep());
    ASSERT_TRUE(answer(0));
    EXPECT_TRUE(env->gateway().callsTo(kSell).empty()) << "a no sends nothing";
    EXPECT_EQ((std::vector<std::string>{"30", "21"}), sale->getChosen());

    // Yes to every question: the ids go as one text, and the reply's materials, the sold youkai's
    // status and the parties change only with its 10000.
    env->gateway().onJson(kSell, R"({"code":10000,"value":{"player":{"material_wood":333,"material_fire":81,)"
                                 R"("material_earth":61,"material_metal":41,"material_water":101}}})");
    tapOn(sell);
    // Other questions may follow the party question, depending on the youkai chosen. The loop says
    // yes to up to three and ends early once none is open.
    for (int i = 0; i < 3 && question(); ++i) ASSERT_TRUE(answer(1));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kSell).size() == 1; }));
    // The ids keep the order of the taps, 30 before 21.
    EXPECT_EQ("[30,21]", env->gateway().callsTo(kSell)[0].arg(5));
    ASSERT_TRUE(until([&] { return traced("call CharacterService.sellCharacter 10000").size() == 1; }));
    ASSERT_TRUE(until([&] { return sale->getStep() == YoukaiSaleSelectLayer::kIdle && !sale->isActionLocked(); }));
    MyCharacterDictionary* box = hub()->getMyCharacters();
    // A sold youkai stays in the box with its status changed, which is why it can still be looked
    // up here although the picker no longer lists it.
    EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Sold), box->getMyCharacter("30")->getStatus());
    EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Sold), box->getMyCharacter("21")->getStatus());
    EXPECT_FALSE(parties->isPartiesMember("21")) << "out of every party";
    EXPECT_EQ(333, hub()->getUserInfo()->getPlayerInfo()->getMaterialNum(kAttributeWood));
    EXPECT_TRUE(sale->getChosen().empty());
    EXPECT_EQ(-1, CharacterSelectLayer::searchButton(sale->getButtons(), "30")) << "the sold are no longer listed";
    EXPECT_EQ(1, hub()->getPrevYoukaiSaleScrollOffset());

    // A youkai with bonnou or skill levels is asked about by face before the rare ones; a yes moves on.
    MyCharacter* strengthened = box->getMyCharacter("29");
    // Making sure that the bonus is 0 first ties the question below to the 3 set here.
    ASSERT_EQ(0, strengthened->getBonusNum());
    strengthened->setBonusNum(3);
    env->gateway().onJson(kSell, R"({"code":30000,"message":"無法淨化"})");
    tapOn(centreOf(cellOf("29")));
    tapOn(sell);
    byFace = dynamic_cast<ComposeAgreeLayer*>(sale->getChildLayer());
    ASSERT_NE(nullptr, byFace);
    EXPECT_EQ(YoukaiSaleSelectLayer::kAgreeBonnou, byFace->getAgreeMode());
    EXPECT_EQ((std::vector<std::string>{"29"}), CharacterSelectLayer::cardsOf(byFace->getShowList()));
    EXPECT_EQ(YoukaiSaleSelectLayer::kBonnouWarning, sale->getStep());

    // A refusal changes nothing and says why.
    for (int i = 0; i < 3 && question(); ++i) ASSERT_TRUE(answer(1));
    // One call from the sale that went through plus this one makes 2.
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kSell).size() == 2; }));
    ASSERT_TRUE(until([&] { return dynamic_cast<ShopCheckLayer*>(sale->getChildLayer()) != nullptr; }));
    EXPECT_EQ("無法淨化", dynamic_cast<ShopCheckLayer*>(sale->getChildLayer())->getMessage());
    // Status and wood are the two things the accepted sale changed, so both are read again: 29
    // keeps status 0 and wood stays at the 333 of the earlier reply.
    EXPECT_EQ(0, box->getMyCharacter("29")->getStatus());
    EXPECT_EQ(333, hub()->getUserInfo()->getPlayerInfo()->getMaterialNum(kAttributeWood));
    ASSERT_TRUE(answer(0));
    EXPECT_EQ(YoukaiSaleSelectLayer::kIdle, sale->getStep());
    EXPECT_TRUE(main->isFooterEnabled());
}

TEST_F(DeckLayerTest, runningBonusesTakeTurnsOnTheComposeButtonAndOnesWithoutASceneAreLeftOut) {
    // Three youkai bonuses open now (types 3, 1, 2 give the order 1, 2, 3 of their effects) and one whose
    // effect the effect animation has no scene for.
    auto table = [&](const std::string& name, const std::string& json) {
        return dir.write("json/" + name + ".enc", SOutil::encipherWhole(json, kKeys.data));
    };
    std::string periods = R"({"mst_special_period":[)";
    // Each pair is a bonus type and the id of its privilege effect. Type 1 leads to id 91 and so
    // to effect 1, although its row comes second; type 4 leads to id 99 and effect 40, which is
    // the one left out.
    const int rows[][2] = {{3, 93}, {1, 91}, {2, 92}, {4, 99}};
    for (std::size_t i = 0; i < std::size(rows); ++i)
        periods += std::string(i ? "," : "") + R"({"period_setting_type":3,"special_period_category":1,"special_period_type":)" +
                   std::to_string(rows[i][0]) + R"(,"mst_privilege_effect_id":)" + std::to_string(rows[i][1]) + "}";
    periods += "]}";
    hub()->setPrivilegeEffectInfos(PrivilegeEffectInfos::deserialize(table("mst_privilege_effect",
        R"({"mst_privilege_effect":[{"id":"91","effect_type":1,"effect_num":1},{"id":"92","effect_type":1,"effect_num":2},
            {"id":"93","effect_type":1,"effect_num":3},{"id":"99","effect_type":1,"effect_num":40}]})")));
    hub()->setSpecialPeriodInfos(SpecialPeriodInfos::deserialize(table("mst_special_period", periods)));
    ASSERT_NE(nullptr, hub()->getSpecialPeriodInfos());
    DeckLayer* m = openMenu();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), m->getEffects());
    auto* effect = dynamic_cast<CCFlashPlayer*>(button(m, DeckLayer::kTagCompose)->getChildByTag(DeckLayer::kTagEffect));
    ASSERT_NE(nullptr, effect);
    // The scene on show now is the first entry, and four changes follow, which makes five: 1, 2, 3
    // and then 1, 2 from the start again. Fewer changes would not show the wrap.
    std::vector<int> shown{effect->getCurrentSceneIndex()};
    for (int i = 0; i < 4; ++i) {
        const int before = m->getShownEffect();
        ASSERT_TRUE(until([&] { return m->getShownEffect() != before; }));
        shown.push_back(effect->getCurrentSceneIndex());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1, 2}), shown) << "in turn, then from the first again";
}

}  // namespace
