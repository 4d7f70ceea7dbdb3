// The home screen's bonus popups on real GL with the sample's artwork: the total-login sheet after the
// week sheet and its next-day line, the come-back sheet's skippable entrance, and the helper reward's
// text, OK and list, with its back key held while a player popup is open.

#include <gtest/gtest.h>

#include <string>

#include "../../UICommon/Dialogs/DialogTestSupport.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "ComebackLoginBonusLayer.h"
#include "FriendInfo.h"
#include "FriendPopupLayer.h"
#include "GameManager.h"
#include "HelperBonusLayer.h"
#include "LoginBonus.h"
#include "LoginBonusItem.h"
#include "LoginBonusLayer.h"
#include "MyHelperBonus.h"
#include "Pieces.h"

namespace {

// Each test builds its own bonus record, opens one popup on main and follows it through the scene
// index of the popup's flash player. The owner's call list shows when the close callback has
// arrived.
class BonusPopupsTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        sample::SampleDeployment art({});
        sample::home::add(art);
        // The player popup the helper reward opens.
        sample::friends::add(art);
        // The artwork has to be on disk before a test creates a popup, since the popups are drawn
        // from these files.
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());
        owner->dialog = nullptr;
    }
    void TearDown() override {
        // The manager is shared by the whole process, so a bonus left here would still be set when
        // the next test starts.
        GameManager::sharedGameManager()->setMyLoginBonus(nullptr);
        dialogtest::DialogTest::TearDown();
    }
    static LoginBonusItem* item(int day, const std::string& description) {
        LoginBonusItem* i = LoginBonusItem::create();
        i->setLogin_day(day);
        i->setDescription(description);
        return i;
    }
    // Days count from 1 and the day is part of the description: series(3) gives 金幣1, 金幣2 and 金幣3.
    // The text on a sheet therefore tells which day's item it picked.
    static CCArray* series(int days) {
        CCArray* items = CCArray::create();
        for (int day = 1; day <= days; ++day) items->addObject(item(day, "金幣" + std::to_string(day)));
        return items;
    }
    // Frames until the player shows the scene; false after a generous wait.
    static bool reaches(CCFlashPlayer* player, int scene) {
        // The check comes before the step, so a scene that is already showing costs no frame.
        // Stepping one frame at a time also keeps a short scene from being jumped over.
        for (int i = 0; i < 200; ++i) {
            if (player->getCurrentSceneIndex() == scene) return true;
            step(1);
        }
        return false;
    }
    static std::string textOf(CCFlashPlayer* player, int tag) {
        // A missing child and a child of another type both end as a null label. Returning "(none)"
        // then makes the comparison fail with readable text instead of dereferencing null.
        auto* label = dynamic_cast<CCLabelTTF*>(player->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }
    // Only the newest call counts, so a "closed" left from an earlier popup would also satisfy
    // this.
    bool closed() const { return !owner->calls.empty() && owner->calls.back().what == "closed"; }
};

}  // namespace

TEST_F(BonusPopupsTest, theTotalSheetFollowsTheWeekAndNamesTheNextDayOnlyWhenThereIsOne) {
    struct Case {
        int nextDay;
        std::string text;
    };
    // Day 50 must add a second line that names it, while 0 stands for no next day and must leave
    // the first line alone.
    for (const Case& c : {Case{50, "累積獎勵GET！\n下次贈送會是在第50天～喵"}, Case{0, "累積獎勵GET！"}}) {
        SCOPED_TRACE(c.nextDay);
        // Without this the second case would begin with the first case's "closed" as its last
        // call, and the check that the popup is still open would fail.
        owner->calls.clear();
        LoginBonus* bonus = LoginBonus::create();
        bonus->setLogin_day(sample::home::kLoginDay);
        bonus->setMst_login_bonus(series(sample::home::kLoginSeriesDays));
        bonus->setTotal_login_day(45);
        bonus->setNext_login_day(c.nextDay);
        bonus->setTotal_mst_login_bonus(item(45, "累積獎勵"));
        // The layer's create call takes no bonus, so the record must be in the manager before the
        // popup is made.
        GameManager::sharedGameManager()->setMyLoginBonus(bonus);
        LoginBonusLayer* popup = LoginBonusLayer::create(main);
        ASSERT_NE(nullptr, popup);
        popup->addCloseHandler(owner.get(), callfunc_selector(dialogtest::Owner::onClosed));
        main->addDialog(popup);
        popup->animeIn();
        CCFlashPlayer* sheet = popup->getPlayer();
        ASSERT_TRUE(reaches(sheet, LoginBonusLayer::kSceneWeekWait));
        EXPECT_EQ("金幣3GET！\n明天也要登入領取唷！", textOf(sheet, LoginBonusLayer::kTagText));
        tapOn(sheet->getChildByTag(LoginBonusLayer::kTagOk));
        ASSERT_TRUE(reaches(sheet, LoginBonusLayer::kSceneTotalWait)) << "the total sheet, not the week's closing";
        // The two sheets use different tags for their OK buttons. The week's button has to be
        // gone, as both sheets are scenes of the same player.
        EXPECT_EQ(nullptr, sheet->getChildByTag(LoginBonusLayer::kTagOk));
        EXPECT_EQ(nullptr, sheet->getChildByTag(BonusPopupLayer::kFirstStampTag)) << "the stamps went with the week";
        EXPECT_EQ(c.text, textOf(sheet, LoginBonusLayer::kTagTotalText));
        // Reaching the second sheet must not report a close; that is due only after the closing
        // scene has played out.
        EXPECT_FALSE(closed());
        tapOn(sheet->getChildByTag(LoginBonusLayer::kTagTotalOk));
        ASSERT_TRUE(reaches(sheet, LoginBonusLayer::kSceneTotalOut));
        // One scene length lets the closing animation finish, and the two extra frames leave room
        // for its end to be handled.
        step(sample::home::kSheetSceneFrames + 2);
        EXPECT_TRUE(closed());
        // The next case opens its own popup, so this one is taken off main first.
        main->removeDialog();
    }
}

TEST_F(BonusPopupsTest, theComebackSheetsFirstDayEntranceIsSkippedByATouch) {
    LoginBonus* bonus = LoginBonus::create();
    // Day 1 selects the separate first-day entrance that is checked right after animeIn.
    bonus->setComeback_login_day(1);
    bonus->setComeback_login_bonus(series(3));
    GameManager::sharedGameManager()->setMyLoginBonus(bonus);
    ComebackLoginBonusLayer* popup = ComebackLoginBonusLayer::create(main);
    ASSERT_NE(nullptr, popup);
    popup->addCloseHandler(owner.get(), callfunc_selector(dialogtest::Owner::onClosed));
    main->addDialog(popup);
    popup->animeIn();
    CCFlashPlayer* sheet = popup->getPlayer();
    EXPECT_EQ(ComebackLoginBonusLayer::kSceneFirstDayIn, sheet->getCurrentSceneIndex());
    // No frames are stepped between this tap and the check below, so the jump to the waiting scene
    // has to come from the touch itself.
    tap(320, 100);
    EXPECT_EQ(ComebackLoginBonusLayer::kSceneWait, sheet->getCurrentSceneIndex()) << "at once";
    // Stamp tags run upwards from kFirstStampTag: day 1 has the tag itself and day 2 the tag plus
    // 1. With a come-back day of 1 only the first may exist, even after the skip.
    EXPECT_NE(nullptr, sheet->getChildByTag(BonusPopupLayer::kFirstStampTag));
    EXPECT_EQ(nullptr, sheet->getChildByTag(BonusPopupLayer::kFirstStampTag + 1)) << "only day 1 is stamped";
    // Two scene lengths go past the point where the skipped entrance would have ended, so a late
    // end event would show up here.
    step(sample::home::kSheetSceneFrames * 2);
    EXPECT_EQ(ComebackLoginBonusLayer::kSceneWait, sheet->getCurrentSceneIndex()) << "the entrance's end changes nothing";
    popup->keyBackClicked();
    ASSERT_TRUE(reaches(sheet, ComebackLoginBonusLayer::kSceneOut));
    step(sample::home::kSheetSceneFrames + 2);
    EXPECT_TRUE(closed());
}

TEST_F(BonusPopupsTest, theHelperRewardShowsItsTextAndListAndKeepsOpenWhileAPlayerPopupIs) {
    MyHelperBonus* reward = MyHelperBonus::create();
    reward->setmaterial_wood(10);
    CCArray* log = CCArray::create();
    // The helpers go in with the earlier login first, 100 before 900. The order expected further
    // down can then only come from sorting.
    for (const auto& [name, login] : {std::pair{"早", 100.0}, std::pair{"晚", 900.0}}) {
        FriendInfo* f = FriendInfo::create();
        f->setName(name);
        f->setLastLogin(login);
        log->addObject(f);
    }
    reward->sethelp_log(log);
    HelperBonusLayer* popup = HelperBonusLayer::create(main);
    ASSERT_NE(nullptr, popup);
    // This popup is handed its record directly, and it needs it before animeIn starts the sheet.
    popup->setMyHelperBonus(reward);
    popup->addCloseHandler(owner.get(), callfunc_selector(dialogtest::Owner::onClosed));
    main->addDialog(popup);
    popup->animeIn();
    CCFlashPlayer* sheet = popup->getPlayer();
    ASSERT_TRUE(reaches(sheet, HelperBonusLayer::kSceneWait));
    // The expected text is taken from the reward itself, so this checks that the sheet shows the
    // message, not how it is worded.
    EXPECT_EQ(reward->getMessage(), textOf(sheet, HelperBonusLayer::kTagMessage));
    ASSERT_NE(nullptr, popup->getListLayer());
    ASSERT_EQ(2u, popup->getListLayer()->getButtons()->count());
    CCArray* sorted = popup->sortedHelpers();
    EXPECT_EQ("晚", static_cast<FriendInfo*>(sorted->objectAtIndex(0))->getName()) << "latest login first";

    // A player popup open: the back key leaves the reward open.
    popup->addChild(FriendPopupLayer::create(popup, FriendPopupLayer::kTypeFriend), HelperBonusLayer::kZChildPopup,
                    HelperBonusLayer::kTagFriendPopup);
    // The player popup sits under kTagFriendPopup, the tag by which it is looked up again below.
    // Eight frames give a wrongly started closing scene time to show.
    popup->keyBackClicked();
    step(8);
    EXPECT_EQ(HelperBonusLayer::kSceneWait, sheet->getCurrentSceneIndex());
    // Called directly in place of a real close of the player popup; it must take the child off the
    // reward so that OK can work again.
    popup->onClosedFriendPopupCallBack();
    EXPECT_EQ(nullptr, popup->getChildByTag(HelperBonusLayer::kTagFriendPopup));
    // Button groups are arrays stored by name. The count is asserted before index 0 is read, and a
    // missing group gives a null that stops the test there.
    auto* ok = dynamic_cast<CCArray*>(popup->getBtnGroup()->objectForKey("1"));
    ASSERT_TRUE(ok && ok->count() == 1);
    tapOn(static_cast<CCNode*>(ok->objectAtIndex(0)));
    ASSERT_TRUE(reaches(sheet, HelperBonusLayer::kSceneOut));
    step(8);
    EXPECT_TRUE(closed());
}
