// The desktop's store stand-in through the host bridge, as the library calls it: a purchase bought on the
// second poll whose receipt waits in a private file until consumed (and outlives the run), one ended
// with nothing bought, one whose consumes all fail; and the runner's option that picks the mode.

#include "CCFileUtils.h"
#include "JniHelper.h"
#include "TestSupport.h"
#include "desktop/DesktopStore.h"
#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;
constexpr const char* kText = "()Ljava/lang/String;";

int hostInt(const char* m) { return JniHelper::callStaticIntMethod(kHost, m, "()I"); }
bool hostBool(const char* m) { return JniHelper::callStaticBooleanMethod(kHost, m, "()Z"); }
std::string hostText(const char* m) { return JniHelper::callStaticStringMethod(kHost, m, kText); }

class DesktopStoreTest : public ::testing::Test {
protected:
    void SetUp() override { CCFileUtils::sharedFileUtils()->setWritablePath(data.str()); }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }
    std::string receiptPath() const { return data.str() + "/" + DesktopStore::kReceiptFile; }
    // Asks for the product and polls as the bridge does; true when the purchase finished on the second poll.
    bool buy(const char* product, const char* payload) {
        if (!JniHelper::callStaticBooleanMethod(kHost, "requestBillingAsync", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                                product, payload))
            return false;
        return !hostBool("checkAsyncFinished") && hostBool("checkAsyncFinished");
    }
    lvtest::TempDir data;
};

TEST_F(DesktopStoreTest, aBoughtReceiptWaitsInAPrivateFileUntilConsumedAndOutlivesTheRun) {
    testing::internal::CaptureStderr();
    std::string token;
    {
        DesktopStore store(DesktopPurchase::Buy);
        EXPECT_EQ(30000, hostInt("beginBillingProcessAsync"));
        EXPECT_EQ(1, hostInt("beginBillingProcessAsyncResult"));
        EXPECT_TRUE(hostBool("checkBillingOnReady"));
        EXPECT_TRUE(hostBool("checkStayNothing")) << "nothing waits yet";
        EXPECT_EQ(0, hostInt("reQueryInventory"));
        ASSERT_TRUE(buy("sample.gem.5", "g1,3"));
        EXPECT_FALSE(hostBool("checkStayNothing"));
        EXPECT_EQ(1, hostInt("reQueryInventory"));

        picojson::value receipt;
        ASSERT_EQ("", picojson::parse(receipt, hostText("getLastPurcahseJson")));
        ASSERT_TRUE(receipt.is<picojson::object>());
        EXPECT_EQ("sample.gem.5", receipt.get("productId").to_str());
        EXPECT_EQ("desktop:g1,3", receipt.get("developerPayload").to_str());
        EXPECT_FALSE(receipt.get("orderId").to_str().empty());
        token = receipt.get("purchaseToken").to_str();
        EXPECT_GE(token.size(), 16u);
        EXPECT_FALSE(hostText("getLastPurcahseSignature").empty());
        struct stat st {};
        ASSERT_EQ(0, stat(receiptPath().c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777u);
        EXPECT_NE(0, stat((receiptPath() + ".new").c_str(), &st)) << "no half-written file left";
    }
    // The next run's store finds the same receipt, and its consume ends it.
    {
        DesktopStore store(DesktopPurchase::Buy);
        EXPECT_EQ(1, hostInt("reQueryInventory"));
        EXPECT_NE(std::string::npos, hostText("getLastPurcahseJson").find(token));
        EXPECT_EQ(30000, hostInt("consumeProcAsync"));
        EXPECT_EQ(1, hostInt("consumeProcAsyncResult"));
        EXPECT_EQ(0, hostInt("reQueryInventory"));
        EXPECT_TRUE(hostBool("checkStayNothing"));
        EXPECT_EQ("", hostText("getLastPurcahseJson"));
        EXPECT_EQ(0, hostInt("consumeProcAsync")) << "nothing left to consume";
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("sample.gem.5")) << "what happened is logged";
    EXPECT_EQ(std::string::npos, log.find(token)) << "the token never is";
    EXPECT_EQ(std::string::npos, log.find("desktop:g1,3"));
    EXPECT_EQ(std::string::npos, log.find("signature"));
}

TEST_F(DesktopStoreTest, eachModeEndsAPurchaseItsOwnWay) {
    struct Case {
        DesktopPurchase mode;
        bool receipt;       // a receipt waits after the purchase
        int consume;        // consumeProcAsync's answer
        bool keptAfterward; // the receipt still waits after the consume
    };
    const Case cases[] = {
        {DesktopPurchase::Buy, true, 30000, false},
        {DesktopPurchase::Cancel, false, 0, false},
        {DesktopPurchase::ConsumeFails, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        unlink(receiptPath().c_str());
        DesktopStore store(c.mode);
        ASSERT_TRUE(buy("sample.gem.30", "g2,3"));
        EXPECT_EQ(!c.receipt, hostBool("checkStayNothing"));
        EXPECT_EQ(c.receipt ? 1 : 0, hostInt("reQueryInventory"));
        EXPECT_EQ(c.consume, hostInt("consumeProcAsync"));
        EXPECT_EQ(c.keptAfterward ? 1 : 0, hostInt("reQueryInventory"));
        EXPECT_EQ(c.keptAfterward, !hostText("getLastPurcahseJson").empty());
    }
}

TEST(DesktopPurchaseOption, theRunnerTakesOneOfFourModes) {
    struct Case {
        const char* text;
        bool valid;
        DesktopPurchase mode;
    };
    const Case cases[] = {{"none", true, DesktopPurchase::None},
                          {"buy", true, DesktopPurchase::Buy},
                          {"cancel", true, DesktopPurchase::Cancel},
                          {"consume-fails", true, DesktopPurchase::ConsumeFails},
                          {"Buy", false, DesktopPurchase::None},
                          {"free", false, DesktopPurchase::None}};
    for (const Case& c : cases) {
        const char* argv[] = {"lumenvale", "--purchase", c.text};
        const RunnerArguments parsed = parseRunnerArguments(3, argv);
        ASSERT_EQ(c.valid, parsed.options.has_value()) << c.text << ": " << parsed.error;
        if (c.valid) EXPECT_EQ(c.mode, parsed.options->purchase) << c.text;
        else EXPECT_NE(std::string::npos, parsed.error.find(c.text));
    }
    const char* plain[] = {"lumenvale"};
    EXPECT_EQ(DesktopPurchase::None, parseRunnerArguments(1, plain).options->purchase);
    const char* missing[] = {"lumenvale", "--purchase"};
    EXPECT_FALSE(parseRunnerArguments(2, missing).options.has_value());
}

}  // namespace
