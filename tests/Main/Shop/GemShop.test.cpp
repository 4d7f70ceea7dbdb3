// The gem shop on real GL against the sample deployment and the loopback gateway, with a recording host
// standing in for the store: the packs each platform and slot shows, a purchase from the list to the
// granted message, the gem cap's boundary, the confirmation's refusals, the month's total refused, and
// the message each way a purchase can end shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CCLabelTTF.h"
#include "FriendDialogLayer.h"
#include "MessageDialog.h"
#include "ShopFixture.h"

namespace {

namespace shop = sample::shop;
using GemShopTest = shoptest::ShopScreenTest;
using namespace shoptest;

// The pack choice is tested first as a plain function, then through the screen built from it. Row
// numbers on the screen follow the order of the ids in the table: row 1 is the shared slot's pack
// and row 3 is the campaign pack g4.
TEST_F(GemShopTest, theListShowsThisPlatformsPacksOnePerSlotAndTheCampaignPackWhileItsLimitAllows) {
    struct Case {
        // A count of −1 leaves the player's record as the sample deployment set it up, because the
        // loop then skips campaignBought().
        int bought;  // purchases of the limited campaign; −1 unknown
        std::vector<std::string> ids;
    };
    // With none bought, g4 is the fourth pack; after one purchase it drops out and the other three
    // keep their places. The −1 case has to come first, since later cases write a count that
    // nothing takes away again.
    const Case cases[] = {
        {-1, {"g1", shop::kSharedSlotPack, "g3", "g4"}},  // the sample player has bought none
        {0, {"g1", shop::kSharedSlotPack, "g3", "g4"}},
        {1, {"g1", shop::kSharedSlotPack, "g3"}},
    };
    for (const Case& c : cases) {
        if (c.bought >= 0) campaignBought(c.bought);
        // packsToShow() reads the purchase count at the time of the call, so a fresh call per case
        // is enough and no screen is needed.
        EXPECT_EQ(c.ids, packIds(ShopListLayer::packsToShow(hub()->getGemStoreInfos()))) << "bought " << c.bought;
    }

    // On the screen: the campaign row in its own colours with the first-purchase mark, plain rows without.
    campaignBought(0);
    // The count goes back to 0 before the shop opens because the loop left it at 1, which would
    // hide g4 and leave three rows.
    GemShopLayer* gems = openShop();
    ASSERT_NE(nullptr, gems);
    ShopListLayer* list = listOf(gems);
    ASSERT_NE(nullptr, list);
    // Fatal on purpose: the checks below index rows up to 3.
    ASSERT_EQ(4u, list->getRows()->count());
    // Counts the pixels within 10 of a colour in a box around the row's centre, 280 to either side
    // and 60 above and below, so the row is judged by what was really drawn.
    auto rowInk = [&](int row, sample::Colour c) {
        CCNode* b = static_cast<CCNode*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
        const CCPoint p = centreOf(b);
        return inkIn(CCRect(p.x - 280, p.y - 60, 560, 120),
                     [&](const ccColor4B& x) { return looksLike(x, {c.r, c.g, c.b}, 10); })
            .count;
    };
    // The lower bounds leave room for labels and pictures covering part of the row's ground. The
    // zero for the campaign colour is exact, so a plain row may show none of it.
    EXPECT_GT(rowInk(0, shop::kPlainRowColour), 5000);
    EXPECT_EQ(0, rowInk(0, shop::kCampaignRowColour));
    EXPECT_GT(rowInk(3, shop::kCampaignRowColour), 5000);
    EXPECT_GT(rowInk(3, shop::kBuyColour), 3000) << "the buy picture";
    EXPECT_GT(rowInk(0, shop::kIconColour), 3000) << "the pack's icon";
    // Gathers the text of every label at any depth below the row, so the check doesn't depend on
    // how the row nests its nodes.
    auto labels = [&](int row) {
        std::vector<std::string> texts;
        auto* b = static_cast<CCNode*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
        // A std::function because the lambda calls itself by name, which one declared with auto
        // can't do.
        std::function<void(CCNode*)> walk = [&](CCNode* n) {
            if (auto* l = dynamic_cast<CCLabelTTF*>(n)) texts.push_back(l->getString());
            // A node that never had a child returns null here, not an empty array.
            if (CCArray* children = n->getChildren())
                for (unsigned int i = 0; i < children->count(); ++i) walk(static_cast<CCNode*>(children->objectAtIndex(i)));
        };
        walk(b);
        // Sorting makes the comparison independent of child order. Digits sort before letters, so
        // "120 個" comes ahead of "NT$ 3600".
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    // The sample packs cost NT$ 30 a gem: 5 gems make 150, 120 make 3600, and the shared slot's
    // price is worked out at the same rate.
    EXPECT_EQ((std::vector<std::string>{"5 個", "NT$ 150"}), labels(0));
    EXPECT_EQ((std::vector<std::string>{"120 個", "NT$ 3600", ShopListLayer::kCampaignMark}), labels(3));
    EXPECT_EQ((std::vector<std::string>{std::to_string(shop::kSharedSlotGems) + " 個",
                                        "NT$ " + std::to_string(shop::kSharedSlotGems * 30)}),
              labels(1));

    // The return button leaves the shop without a purchase.
    auto* back = dynamic_cast<TouchSprite*>(list->getChildByTag(ShopListLayer::kTagReturn));
    ASSERT_NE(nullptr, back);
    tapOn(centreOf(back));
    ASSERT_TRUE(shopClosed());
    // Neither the server's purchase check nor the store was called, so leaving by the return
    // button costs the player nothing.
    EXPECT_TRUE(env->gateway().callsTo(kBuyCheck).empty());
    EXPECT_TRUE(store->callsTo("requestBillingAsync").empty());
}

TEST_F(GemShopTest, aPurchaseRunsFromTheListThroughTheChecksToTheGrantedMessage) {
    GemShopLayer* gems = openShop();
    ASSERT_NE(nullptr, gems);
    ShopListLayer* list = listOf(gems);
    ASSERT_NE(nullptr, list);
    // Read before any tap, so these counts cover the opening alone: one shop, one age notice, one
    // request for the month's total and one start of the billing service.
    EXPECT_EQ(1u, traced("dialog GemShopLayer 0").size());
    EXPECT_EQ(1u, traced("dialog GemShopAgeLayer 0").size()) << "the age notice passed by";
    EXPECT_EQ(GemShopLayer::kAgeBracket, gems->getAgeBracket());
    ASSERT_EQ(1u, env->gateway().callsTo(kMonth).size());
    EXPECT_EQ(1u, store->callsTo("beginBillingProcessAsync").size()) << "set up before the list";
    tapRow(list, 0);

    auto* confirm = popupOf<ShopAgreeLayer>(gems);
    ASSERT_NE(nullptr, confirm);
    // The first comparison ties the popup to the text builder, the second pins the builder's
    // wording and its full-width NT＄.
    EXPECT_EQ(GemShopLayer::confirmText(150, 5), confirm->getMessage());
    EXPECT_EQ("\n您要以NT＄150的價格\n購買靈玉5個嗎？", confirm->getMessage());
    EXPECT_EQ(0, confirm->getMode());
    EXPECT_EQ("g1", confirm->getmst_gem_store_id());
    // Index 1 is the buy button. It starts the popup's own check, and the store is asked after
    // that check has passed.
    tapButton(confirm, 1);

    // finalMessage() also presses OK and waits for the shop to close, so the call counts below are
    // taken after the whole purchase has run.
    EXPECT_EQ("\n已購買靈玉　5個\n", finalMessage(gems));
    ASSERT_EQ(1u, env->gateway().callsTo(kBuyCheck).size());
    // The id the confirmation held is the one the server checks.
    EXPECT_EQ("g1", env->gateway().callsTo(kBuyCheck)[0].arg(5));
    const auto requests = store->callsTo("requestBillingAsync");
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("sample.gem.5", std::get<std::string>(requests[0].arguments[0]));
    EXPECT_EQ("g1,3", std::get<std::string>(requests[0].arguments[1])) << "the pack and bracket 2 + 1";
    EXPECT_EQ(1u, env->gateway().callsTo(kBuy).size());
    EXPECT_EQ(1u, store->callsTo("consumeProcAsync").size());
    // The fixture's purchase reply holds 40 gems and 5 free gems, and 40 + 5 = 45. The total comes
    // from that reply, not from adding the pack to the old balance.
    EXPECT_EQ(45, player()->getTotalGem()) << "the server's balance";
}

// Reaching the cap exactly is allowed: cap − 5 held plus 5 bought gives cap and is confirmed,
// while cap − 4 plus 5 gives cap + 1 and is refused.
TEST_F(GemShopTest, aPackThatWouldPassTheGemCapNeverReachesTheConfirmation) {
    const int cap = sample::core::kCapGem;
    struct Case {
        int held;
        bool confirmed;
    };
    // The first pack brings 5 gems.
    const Case cases[] = {{cap - 5, true}, {cap - 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        host->closed.clear();
        GemShopLayer* gems = openShop();
        ASSERT_NE(nullptr, gems);
        // The balance is set through the month's reply, split into held − 5 gems and 5 free gems,
        // so the total is the held number. It must be in place before listOf() waits for the list.
        env->gateway().onJson(kMonth, R"({"code":10000,"value":{"amount":700,"gem":)" + std::to_string(c.held - 5) +
                                          R"(,"free_gem":5}})");
        ShopListLayer* list = listOf(gems);
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(700, gems->getAmountThisMonth());
        EXPECT_EQ(c.held, player()->getTotalGem()) << "the reply's balance";
        tapRow(list, 0);
        if (c.confirmed) {
            auto* confirm = popupOf<ShopAgreeLayer>(gems);
            ASSERT_NE(nullptr, confirm);
            // Button 0 goes back, so the allowed case ends at the list just as the refused one
            // does, and the checks after the branch hold for both.
            tapButton(confirm, 0);
            ShopListLayer* again = listOf(gems);
            ASSERT_NE(nullptr, again) << "return brings the list back";
        } else {
            auto* message = popupOf<ShopCheckLayer>(gems);
            ASSERT_NE(nullptr, message);
            EXPECT_EQ(GemShopLayer::kCapText, message->getMessage());
            tapButton(message, 0);
            ASSERT_NE(nullptr, listOf(gems)) << "the list comes back after the cap message";
        }
        EXPECT_TRUE(env->gateway().callsTo(kBuyCheck).empty());
        EXPECT_TRUE(host->closed.empty());
        // The shop is still open in both cases, so it is taken off the host by hand before the
        // next case opens another.
        gems->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(GemShopTest, aPurchaseRefusalClosesTheShopAndAFailedCheckAsksAgain) {
    GemShopLayer* gems = openShop();
    ASSERT_NE(nullptr, gems);
    ShopListLayer* list = listOf(gems);
    ASSERT_NE(nullptr, list);
    tapRow(list, 0);
    // A refusal of the player's data: the check failed (−1), the confirmation comes again.
    env->gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":30000,"message":"錯誤"})");
    auto* confirm = popupOf<ShopAgreeLayer>(gems);
    ASSERT_NE(nullptr, confirm);
    tapButton(confirm, 1);
    // Waits for the error dialog over the confirmation, then for its OK button, which appears
    // later inside the dialog's player. Returns null if either never comes, so callers must assert
    // on the result.
    auto okOf = [&](ShopDialogTypeLayer* popup) -> TouchSprite* {
        FriendDialogLayer* dialog = nullptr;
        if (!until([&] {
                return (dialog = dynamic_cast<FriendDialogLayer*>(
                            popup->getChildByTag(ShopDialogTypeLayer::kTagErrorDialog))) != nullptr;
            }))
            return nullptr;
        TouchSprite* ok = nullptr;
        // The result of the wait can be ignored: on a timeout ok stays null and the caller's
        // assertion reports it.
        until([&] { return (ok = dynamic_cast<TouchSprite*>(dialog->getPlayer()->getChildByTag(MessageDialog::kTagOk))); });
        frames(2);
        return ok;
    };
    TouchSprite* ok = okOf(confirm);
    ASSERT_NE(nullptr, ok);
    tapOn(centreOf(ok));
    // popupOf() passes over a popup that is closing, so this is the new confirmation and not the
    // one just dismissed.
    auto* again = popupOf<ShopAgreeLayer>(gems);
    ASSERT_NE(nullptr, again);

    // The server refusing this purchase (31401): the whole shop closes, nothing bought.
    env->gateway().onJson("PlayerService.getNowPlayerStatusAll", R"({"code":10000,"value":{}})");
    // The player's data is accepted again first, because buyCheck is sent only after that call
    // succeeds. Unlike the 30000 before, 31401 ends the shop and brings no new question.
    env->gateway().onJson(kBuyCheck, R"({"code":31401,"message":"今日已達購買上限"})");
    tapButton(again, 1);
    ok = okOf(again);
    ASSERT_NE(nullptr, ok);
    tapOn(centreOf(ok));
    ASSERT_TRUE(shopClosed());
    // Covers both attempts: neither refusal let the purchase reach the store.
    EXPECT_TRUE(store->callsTo("requestBillingAsync").empty());
}

TEST_F(GemShopTest, eachWayAPurchaseEndsShowsItsMessageAndTheShopCloses) {
    struct Case {
        const char* what;
        const char* method;  // the host answer that ends it
        const char* signature;
        JniValue answer;
        std::string text;
    };
    // The first two cases end while the shop opens, before the month's total is requested; the
    // last two need a list and a confirmed pack. Each overrides one answer of a store that
    // otherwise sells.
    const Case cases[] = {
        {"no network", "checkConnectivity", "()I", 0, PopupLayer::getSeverErrorMessage(nullptr)},
        {"purchases off", "checkBillingOnReady", "()Z", false, "\n請檢查ＡＰＰ內購是否已開啓，\n購買已取消"},
        {"the store did not start", "requestBillingAsync", "(Ljava/lang/String;Ljava/lang/String;)Z", false,
         "\n網路連線不穩，請稍候再試，\n購買已取消"},
        {"nothing bought", "checkStayNothing", "()Z", true, "\n購買在完成前取消，\n購買已取消"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->closed.clear();
        // Set before the shop opens, since connectivity and billing readiness are asked during the
        // opening.
        store->answer(c.method, c.signature, c.answer);
        GemShopLayer* gems = openShop();
        ASSERT_NE(nullptr, gems);
        // Wrapped in std::string because comparing two const char* values would compare addresses.
        if (std::string(c.method) == "checkConnectivity" || std::string(c.method) == "checkBillingOnReady") {
            EXPECT_EQ(c.text, finalMessage(gems));
            EXPECT_TRUE(env->gateway().callsTo(kMonth).empty());
        } else {
            ShopListLayer* list = listOf(gems);
            ASSERT_NE(nullptr, list);
            tapRow(list, 1);
            auto* confirm = popupOf<ShopAgreeLayer>(gems);
            ASSERT_NE(nullptr, confirm);
            tapButton(confirm, 1);
            EXPECT_EQ(c.text, finalMessage(gems));
        }
        EXPECT_TRUE(env->gateway().callsTo(kBuy).empty());
        gems->removeFromParentAndCleanup(true);
        frames(2);
        // Calls are forgotten after each case, so the checks for no month request and no purchase
        // speak for one case at a time.
        env->gateway().clearCalls();
        // Back to a store that sells.
        store->answer("checkConnectivity", "()I", 1);
        // All four answers are restored whichever one the case changed, with the values SetUp()
        // gave, so no case leaks into the next.
        store->answer("checkBillingOnReady", "()Z", true);
        store->answer("requestBillingAsync", "(Ljava/lang/String;Ljava/lang/String;)Z", true);
        store->answer("checkStayNothing", "()Z", false);
    }

    // The month's total refused: the server's text, then the shop closes.
    env->gateway().onJson(kMonth, R"({"code":30000,"message":"維護中"})");
    // Without this, the close recorded in the last case would satisfy finalMessage()'s wait at
    // once.
    host->closed.clear();
    GemShopLayer* gems = openShop();
    ASSERT_NE(nullptr, gems);
    EXPECT_EQ("維護中", finalMessage(gems));
    EXPECT_EQ(GemShopLayer::kStepServerError, gems->getStep());
}

// Runs without the fixture, as the text depends on the number alone. Codes 10, 16 and 20 give the
// same texts as three of the endings played on screen above.
TEST(GemShopTexts, everyLastErrorHasItsText) {
    EXPECT_EQ("\n購買未能正常進行，\n返回購買靈玉", GemShopLayer::purchaseErrorText(0));
    EXPECT_EQ("\n購買在確認階段取消，\n購買已取消", GemShopLayer::purchaseErrorText(5));
    EXPECT_EQ("\n購買在完成前取消，\n購買已取消", GemShopLayer::purchaseErrorText(10));
    EXPECT_EQ("\n請檢查ＡＰＰ內購是否已開啓，\n購買已取消", GemShopLayer::purchaseErrorText(16));
    EXPECT_EQ("\n網路連線不穩，請稍候再試，\n購買已取消", GemShopLayer::purchaseErrorText(20));
    // The 16 codes from 0 to 20 without a text of their own share one that names the number: 7
    // ends in "(7)".
    for (int e : {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19})
        EXPECT_EQ("\n購買已取消(" + std::to_string(e) + ")", GemShopLayer::purchaseErrorText(e)) << e;
    EXPECT_EQ(GemShopLayer::purchaseErrorText(0), GemShopLayer::purchaseErrorText(21)) << "past the table";
    // Numbers outside 0 to 20, on either side, fall back to the text of code 0.
    EXPECT_EQ(GemShopLayer::purchaseErrorText(0), GemShopLayer::purchaseErrorText(-1));
}

}  // namespace
