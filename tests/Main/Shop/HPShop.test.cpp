// The stamina refill popup on real GL against the loopback gateway: the refill question and each answer
// of the server (healed, gems short with the gem shop between, refusals that close and one that lets the
// player ask again), and declining, with what each sends and leaves in the player's record.

#include <gtest/gtest.h>

#include <string>

#include "HPShopLayer.h"
#include "MessageDialog.h"
#include "ShopFixture.h"

namespace {

using namespace shoptest;
// Used both to set the server's reply and to count what was sent, so the two can't drift apart.
constexpr const char* kHeal = "PlayerService.healStamina";

// Built on the shop fixture because a refill short of gems opens the gem shop, which needs the
// recording store.
class HPShopTest : public ShopScreenTest {
protected:
    // Returns while the popup is still animating in; callers go through popupOf(), which waits
    // until the question's buttons are live.
    HPShopLayer* openRefill() {
        HPShopLayer* refill = HPShopLayer::create();
        if (!refill) return nullptr;
        refill->setProcFooter(false);
        host->addChild(refill);
        refill->animeIn();
        return refill;
    }
    // The question, then its recover button.
    void agree(HPShopLayer* refill) {
        // A failed assertion here ends agree() alone and not the test, which then goes on to its
        // own next wait.
        auto* question = popupOf<ShopAgreeLayer>(refill);
        ASSERT_NE(nullptr, question);
        // Mode 3 is the pair with the back button on the left and the recover button on the right.
        EXPECT_EQ(3, question->getMode());
        EXPECT_EQ(MessageDialog::getMessageByType(HPShopLayer::kQuestionText), question->getMessage());
        tapButton(question, 1);
    }
    // True as soon as the host has any close on record, so a test that opens several popups must
    // clear host->closed between them.
    bool refillClosed() { return until([&] { return !host->closed.empty(); }); }
};

// The sample player starts with 35 gems. The reply sets gem to 20 and leaves free_gem out, so the
// 5 free gems stay and the total after is 20 + 5 = 25.
TEST_F(HPShopTest, aRefillTheServerGrantsStoresTheNewStateAndShowsTheGemsBeforeAndAfter) {
    // Differs from the 31 in the reply, so the later check shows that the value was stored.
    player()->setStamina(3);
    env->gateway().onJson(kHeal, R"({"code":10000,"value":{"player":[{"gem":20,"stamina":31}]}})");
    HPShopLayer* refill = openRefill();
    ASSERT_NE(nullptr, refill);
    // agree() compares the popup with this same lookup, so an empty text on both sides would pass
    // there; this rules it out.
    EXPECT_FALSE(MessageDialog::getMessageByType(HPShopLayer::kQuestionText).empty());
    agree(refill);
    auto* healed = popupOf<ShopCheckLayer>(refill);
    ASSERT_NE(nullptr, healed);
    EXPECT_EQ("\n體力已回復\n\n靈玉 35 → 25", healed->getMessage()) << "the free gems kept";
    EXPECT_EQ(31, player()->getStamina());
    EXPECT_EQ(20, player()->getGem());
    EXPECT_EQ(5, player()->getFreeGem());
    tapButton(healed, 0);
    ASSERT_TRUE(refillClosed());
    EXPECT_EQ(1u, env->gateway().callsTo(kHeal).size());
}

TEST_F(HPShopTest, eachRefusalShowsTheServersTextAndEndsItsOwnWay) {
    struct Case {
        int status;
        bool askedAgain;  // after the message's OK, the question comes back (else the popup closes)
    };
    // Status 30000 is the one that brings the question back; the other four close the refill after
    // the message's OK.
    const Case cases[] = {{30001, false}, {30200, false}, {30800, false}, {30801, false}, {30000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        host->closed.clear();
        env->gateway().clearCalls();
        env->gateway().onJson(kHeal, R"({"code":)" + std::to_string(c.status) + R"(,"message":"無法回復"})");
        // Read afresh for the check that a refusal leaves the stamina as it was.
        const int stamina = player()->getStamina();
        HPShopLayer* refill = openRefill();
        ASSERT_NE(nullptr, refill);
        agree(refill);
        auto* refused = popupOf<ShopCheckLayer>(refill);
        ASSERT_NE(nullptr, refused);
        EXPECT_EQ("無法回復", refused->getMessage());
        tapButton(refused, 0);
        if (c.askedAgain) {
            auto* question = popupOf<ShopAgreeLayer>(refill);
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(HPShopLayer::kStepQuestion, refill->getStep());
            // Declining closes the refill too, so both branches meet at the same wait, and the
            // single heal call below shows that declining sent nothing.
            tapButton(question, 0);
        }
        ASSERT_TRUE(refillClosed());
        EXPECT_EQ(1u, env->gateway().callsTo(kHeal).size()) << "sent once";
        EXPECT_EQ(stamina, player()->getStamina());
        refill->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(HPShopTest, withoutAReplyTheCommunicationTextShows) {
    // Two unreadable replies, one for the send and one for its automatic retry; with just one, the
    // retry would get through.
    env->gateway().inject(kHeal, {lvgateway::GatewayFault::Garbage, 2});
    HPShopLayer* refill = openRefill();
    ASSERT_NE(nullptr, refill);
    agree(refill);
    auto* message = popupOf<ShopCheckLayer>(refill);
    ASSERT_NE(nullptr, message);
    EXPECT_EQ(PopupLayer::getSeverErrorMessage(nullptr), message->getMessage());
    // A missing reply shares the step of a refusal, so the communication status is what tells them
    // apart.
    EXPECT_EQ(HPShopLayer::kStepRefused, refill->getStep());
    EXPECT_EQ(PopupLayer::kComNoReply, refill->getComStatus()) << "its OK leads to the reload screen";
}

TEST_F(HPShopTest, shortOfGemsTheGemShopOpensOverTheRefillAndTheQuestionComesBackAfterIt) {
    env->gateway().onJson(kHeal, R"({"code":30100,"message":"靈玉不足，要購買嗎？"})");
    HPShopLayer* refill = openRefill();
    ASSERT_NE(nullptr, refill);
    agree(refill);
    auto* shortage = popupOf<ShopAgreeLayer>(refill);
    ASSERT_NE(nullptr, shortage);
    EXPECT_EQ(1, shortage->getMode());
    EXPECT_EQ("靈玉不足，要購買嗎？", shortage->getMessage());
    tapButton(shortage, 1);
    // chained() and not popupOf(), which would also wait for the buttons of a confirmation popup.
    GemShopLayer* gems = chained<GemShopLayer>(refill);
    ASSERT_NE(nullptr, gems);
    EXPECT_FALSE(gems->getProcFooter()) << "the refill handles the footer";
    EXPECT_EQ(HPShopLayer::kStepGemShop, refill->getStep());
    ShopListLayer* list = listOf(gems);
    ASSERT_NE(nullptr, list);
    // The back key on the list leaves the gem shop without buying.
    list->onClickKeyBackCallBack();
    auto* question = popupOf<ShopAgreeLayer>(refill);
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(3, question->getMode());
    // The host has heard no close, so the refill outlived the gem shop opened over it.
    EXPECT_TRUE(host->closed.empty());

    // Declining the question closes the refill, nothing sent.
    env->gateway().clearCalls();
    tapButton(question, 0);
    ASSERT_TRUE(refillClosed());
    // The calls were cleared after the first attempt, so an empty list speaks for the declined
    // question alone.
    EXPECT_TRUE(env->gateway().callsTo(kHeal).empty());
}

// The arguments are the total before and the total after, in that order.
TEST(HPShopTexts, theHealedTextShowsBothTotals) {
    EXPECT_EQ("\n體力已回復\n\n靈玉 35 → 25", HPShopLayer::healedText(35, 25));
}

}  // namespace
