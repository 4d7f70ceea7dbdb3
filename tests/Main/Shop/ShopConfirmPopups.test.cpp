// The confirmation popups on real GL against the loopback gateway: the OK popup and the four picture
// pairs of the two-button popup, the result each button leaves, and the purchase check the positive
// button can run first (accepted, refused by the server, refused as a purchase, no reply and retried),
// during which the buttons take no touches.

#include <gtest/gtest.h>

#include <string>

#include "../Youkai/YoukaiScreenFixture.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "DialogLayer.h"
#include "FriendDialogLayer.h"
#include "MessageDialog.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"

namespace {

namespace kit = sample::uikit;
// The first of the two calls a checking popup makes; buyCheck follows once this one has been
// accepted.
constexpr const char* kPlayerCall = "PlayerService.getNowPlayerStatusAll";
constexpr const char* kBuyCheckCall = "StoreService.buyCheck";

// Stands on the youkai fixture directly, without the recording store, since these popups are
// opened on the host itself and not through a shop.
class ShopConfirmPopupsTest : public youkaitest::YoukaiScreenTest {
protected:
    // Puts the popup on the host and waits for button 0, which both popup kinds have. A null popup
    // passes straight through, so a failed create() shows up at the caller's assertion.
    template <class Popup>
    Popup* open(Popup* popup) {
        if (!popup) return nullptr;
        host->addChild(popup);
        popup->animeIn();
        const bool live = until([&] { return button(popup, 0) != nullptr; });
        EXPECT_TRUE(live);
        // Two more frames after the button appears, before a test reads or taps it.
        frames(2);
        return live ? popup : nullptr;
    }
    // Null while the popup has no player or no button at that index, which also lets a test prove
    // that a button is absent.
    static TouchSprite* button(ShopDialogTypeLayer* popup, int index) {
        CCFlashPlayer* player = popup->getPlayer();
        return player ? dynamic_cast<TouchSprite*>(player->getChildByTag(ShopDialogTypeLayer::kTagFirstButton + index))
                      : nullptr;
    }
    // Reads the label on the screen, not the popup's stored text. "(none)" keeps a missing label
    // apart from an empty one.
    static std::string message(ShopDialogTypeLayer* popup) {
        auto* label = dynamic_cast<CCLabelTTF*>(popup->getChildByTag(PopupLayer::kTagFirstMessage));
        return label ? label->getString() : "(none)";
    }
    // Counts pixels within 12 of the colour in an 80 by 40 box at the button's centre, enough to
    // tell which picture it carries.
    int inkAt(TouchSprite* b, sample::Colour c) {
        const CCPoint p = centreOf(b);
        return inkIn(CCRect(p.x - 40, p.y - 20, 80, 40), [&](const ccColor4B& x) { return looksLike(x, {c.r, c.g, c.b}, 12); })
            .count;
    }
    void tapButton(ShopDialogTypeLayer* popup, int index) {
        TouchSprite* b = button(popup, index);
        ASSERT_NE(nullptr, b) << "button " << index;
        tapOn(centreOf(b));
    }
    // Satisfied by any recorded close, so it fits the first popup of a test or one opened after
    // host->closed was cleared.
    bool closed() { return until([&] { return !host->closed.empty(); }); }
};

TEST_F(ShopConfirmPopupsTest, theOkPopupHasOneButtonIndexZeroAndShowsDefaultWithoutAMessage) {
    ShopCheckLayer* popup = open(ShopCheckLayer::create());
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("default", message(popup));
    EXPECT_EQ(nullptr, button(popup, 1)) << "one button";
    // The player still knows the left button's place, but it has no parent any more and so isn't
    // drawn.
    EXPECT_EQ(nullptr, popup->getPlayer()->getObjectFromIndex(kit::kPopupLeftButton)->getParent())
        << "the two-button places are gone";
    EXPECT_EQ(1, traced("dialog ShopCheckLayer").size());
    popup->setMessage("unused once shown", 28);
    tapButton(popup, 0);
    ASSERT_TRUE(closed());
    EXPECT_EQ(0, host->closed.back().selected) << "its only button is no cancel";

    ShopCheckLayer* worded = ShopCheckLayer::create();
    ASSERT_NE(nullptr, worded);
    // Set before open(), so the label is built with this text and not with "default".
    worded->setMessage("已售完", 28);
    ASSERT_NE(nullptr, open(worded));
    EXPECT_EQ("已售完", message(worded));
    worded->onClickKeyBackCallBack();
    // Waits for a second entry because closed() would return at once on the first popup's. The
    // back key reports −1, where the OK button reported 0.
    ASSERT_TRUE(until([&] { return host->closed.size() == 2; }));
    EXPECT_EQ(-1, host->closed.back().selected);
}

TEST_F(ShopConfirmPopupsTest, eachModeShowsItsPairAndTheButtonsReportTheirIndex) {
    struct Case {
        int mode;
        sample::Colour left, right;
        // The pressed index varies over the modes, so both the left and the right button are seen
        // to report their own.
        int pressed;
    };
    // The main colours of the sample button pictures. Modes 0, 2 and 3 share the back picture on
    // the left; mode 1 has a no and yes pair.
    const sample::Colour back{120, 120, 160}, no{210, 70, 60}, yes{60, 200, 90}, buy{230, 180, 40}, heal{60, 180, 220},
        widen{170, 90, 220};
    const Case cases[] = {{0, back, buy, 1}, {1, no, yes, 0}, {2, back, widen, 1}, {3, back, heal, 0}};
    for (const Case& c : cases) {
        host->closed.clear();
        ShopAgreeLayer* popup = ShopAgreeLayer::create();
        ASSERT_NE(nullptr, popup);
        // Mode and message are set before the popup opens, as the buttons and the label are built
        // while it comes in.
        popup->setMode(c.mode);
        popup->setMessage("確定嗎？", 28);
        ASSERT_NE(nullptr, open(popup)) << "mode " << c.mode;
        EXPECT_GT(inkAt(button(popup, 0), c.left), 400) << "mode " << c.mode << " left";
        EXPECT_GT(inkAt(button(popup, 1), c.right), 400) << "mode " << c.mode << " right";
        EXPECT_GT(button(popup, 1)->getPositionX(), button(popup, 0)->getPositionX());
        tapButton(popup, c.pressed);
        ASSERT_TRUE(closed());
        EXPECT_EQ(c.pressed, host->closed.back().selected) << "mode " << c.mode;
        // passInt carries the outcome of a check, so without one it stays 0.
        EXPECT_EQ(0, host->closed.back().passInt) << "untouched without a check";
        popup->removeFromParentAndCleanup(true);
    }
    // No mode asks the server by itself; that takes setRequestGetPlayerData(true).
    EXPECT_TRUE(env->gateway().callsTo(kPlayerCall).empty());
}

// A two-button popup that checks the gem product before it agrees.
ShopAgreeLayer* checking() {
    // Gives a popup that hasn't been opened yet, or null, which open() passes on.
    ShopAgreeLayer* popup = ShopAgreeLayer::create();
    if (!popup) return nullptr;
    popup->setRequestGetPlayerData(true);
    // The id that buyCheck sends to the server; the accepted check below finds it again in the
    // call's arguments.
    popup->setmst_gem_store_id("g7");
    popup->setMessage("購買嗎？", 28);
    return popup;
}

TEST_F(ShopConfirmPopupsTest, theNegativeButtonOfACheckingPopupClosesAtOnceAndSendsNothing) {
    ShopAgreeLayer* popup = open(checking());
    ASSERT_NE(nullptr, popup);
    tapButton(popup, 0);
    ASSERT_TRUE(closed());
    EXPECT_EQ(0, host->closed.back().selected);
    EXPECT_TRUE(env->gateway().callsTo(kPlayerCall).empty());
    EXPECT_TRUE(env->gateway().callsTo(kBuyCheckCall).empty());
}

TEST_F(ShopConfirmPopupsTest, anAcceptedCheckClosesWithTheConsentAndTakesNoSecondTouchMeanwhile) {
    ShopAgreeLayer* popup = open(checking());
    ASSERT_NE(nullptr, popup);
    // Holds back the first call's reply by 300 ms, so the touches below land while the check is
    // still running.
    env->gateway().inject(kPlayerCall, {lvgateway::GatewayFault::Delay, 1, std::chrono::milliseconds(300)});
    env->gateway().onJson(kBuyCheckCall, R"({"code":10000})");
    tapButton(popup, 1);
    EXPECT_TRUE(popup->isChecking());
    // While the check runs: the other button, the same again and the back key change nothing.
    if (TouchSprite* left = button(popup, 0)) tapOn(centreOf(left));
    // button() may return null once a check has begun, hence the guards around both taps.
    if (TouchSprite* right = button(popup, 1)) tapOn(centreOf(right));
    popup->onClickKeyBackCallBack();
    // Must come straight after the three inputs: a close recorded by now would mean that one of
    // them got through.
    EXPECT_TRUE(host->closed.empty());
    ASSERT_TRUE(closed());
    EXPECT_EQ(1, host->closed.back().selected);
    EXPECT_EQ(0, host->closed.back().passInt);
    // One call of each kind shows that the second tap on the right button started no second check.
    ASSERT_EQ(1u, env->gateway().callsTo(kPlayerCall).size());
    ASSERT_EQ(1u, env->gateway().callsTo(kBuyCheckCall).size());
    EXPECT_EQ("g7", env->gateway().callsTo(kBuyCheckCall)[0].arg(5));
}

TEST_F(ShopConfirmPopupsTest, aRefusalShowsTheServersMessageAndClosesAfterItsOk) {
    struct Case {
        const char* refused;
        const char* reply;
        // What the popup hands on with its result: −2 for a refusal of the purchase itself
        // (31401), −1 for other refusals in either call.
        int passInt;
    };
    const Case cases[] = {
        {kBuyCheckCall, R"({"code":31401,"message":"今日已達購買上限"})", -2},
        {kBuyCheckCall, R"({"code":30000,"message":"錯誤"})", -1},
        {kPlayerCall, R"({"code":30000,"message":"錯誤"})", -1},
    };
    for (const Case& c : cases) {
        host->closed.clear();
        // The dialog traces are counted per case below, so those of the case before have to go.
        trace.clear();
        // The accepting reply goes in first because the case's own reply may replace it. The other
        // way round, both buyCheck refusals would be overwritten.
        env->gateway().onJson(kBuyCheckCall, R"({"code":10000})");
        env->gateway().onJson(c.refused, c.reply);
        ShopAgreeLayer* popup = open(checking());
        ASSERT_NE(nullptr, popup);
        tapButton(popup, 1);
        FriendDialogLayer* dialog = nullptr;
        ASSERT_TRUE(until([&] {
            return (dialog = dynamic_cast<FriendDialogLayer*>(popup->getChildByTag(ShopDialogTypeLayer::kTagErrorDialog)));
        })) << c.reply;
        EXPECT_EQ(nullptr, popup->getButtons()) << "the popup's buttons went";
        EXPECT_EQ(1, traced("dialog FriendDialogLayer").size());
        TouchSprite* ok = nullptr;
        ASSERT_TRUE(until([&] {
            ok = dynamic_cast<TouchSprite*>(dialog->getPlayer()->getChildByTag(MessageDialog::kTagOk));
            return ok != nullptr;
        }));
        frames(2);
        // The popup stays open until the player has pressed the dialog's OK.
        EXPECT_TRUE(host->closed.empty());
        tapOn(centreOf(ok));
        ASSERT_TRUE(closed()) << c.reply;
        // The index alone can't tell consent from refusal, since both leave 1; the caller has to
        // read passInt as well.
        EXPECT_EQ(1, host->closed.back().selected) << "the positive index stays";
        EXPECT_EQ(c.passInt, host->closed.back().passInt) << c.reply;
        popup->removeFromParentAndCleanup(true);
        // Puts the player call back to accepting, as the top of the loop resets buyCheck alone.
        env->gateway().onJson(kPlayerCall, R"({"code":10000,"value":{}})");
    }
}

TEST_F(ShopConfirmPopupsTest, withoutAReplyTheCommunicationErrorsOkStartsTheCheckAgain) {
    ShopAgreeLayer* popup = open(checking());
    ASSERT_NE(nullptr, popup);
    // Two unreadable replies use up the send and its retry, so the error dialog appears; the third
    // call gets a normal answer.
    env->gateway().inject(kPlayerCall, {lvgateway::GatewayFault::Garbage, 2});
    env->gateway().onJson(kBuyCheckCall, R"({"code":10000})");
    tapButton(popup, 1);
    DialogLayer* dialog = nullptr;
    ASSERT_TRUE(until([&] {
        // A lost reply brings a DialogLayer, where a refusal brings a FriendDialogLayer under the
        // same tag, so the cast also checks the kind of error.
        return (dialog = dynamic_cast<DialogLayer*>(popup->getChildByTag(ShopDialogTypeLayer::kTagErrorDialog)));
    }));
    TouchSprite* ok = nullptr;
    ASSERT_TRUE(until([&] {
        // The OK button sits in the dialog's player, not in the dialog itself, and appears after
        // the dialog does.
        ok = dynamic_cast<TouchSprite*>(dialog->getPlayer()->getChildByTag(MessageDialog::kTagOk));
        return ok != nullptr;
    }));
    frames(2);
    tapOn(centreOf(ok));
    ASSERT_TRUE(closed());
    EXPECT_EQ(1, host->closed.back().selected);
    // The repeated check passed, so nothing of the failed attempt is left in the result.
    EXPECT_EQ(0, host->closed.back().passInt);
    EXPECT_EQ(3u, env->gateway().callsTo(kPlayerCall).size()) << "a send, its retry, then the check again";
    // One call against three for the player's data: buyCheck wasn't sent until that data had come
    // through.
    EXPECT_EQ(1u, env->gateway().callsTo(kBuyCheckCall).size());
}

}  // namespace
