// The resource server's calls against the loopback gateway: the two lists through the request queue,
// single files on the caller's threads with their own retry and the shared session renewal.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "AssetList.h"
#include "CallbackRecorder.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "UserInfo.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

using lvtest::argumentTexts;

class ResourceCalls : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = Receiver::create();
        // The resource server lives under its own path, so that the test sees which server was asked.
        env.gateway().setRoutingText("1,14," + env.gateway().hostPart() + env.gateway().baseUrl() + "res/;");
        env.loader();  // the transport, and the settings the download threads start from
        env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"s2"}})");
    }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace

TEST_F(ResourceCalls, theListsGoToTheResourceServerWithOnlyThePlayerAndSession) {
    env.gateway().onJson("ResourceService.getList", R"({"code":10000,"value":{"$bytes":""},"time":5})");
    env.gateway().onJson("ResourceService.getVoiceList", R"({"code":10001,"time":6})");
    const int counter = AmfLoader::getSeqCount(0);

    env.loader()->requestAssetList(receiver.get(), cb(), 3);
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls == 1; }));
    auto* list = receiver->as<AssetList>();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(ServerObject::kStatusCodeSuccess, list->getStatus());
    EXPECT_FALSE(list->getValue().isnull()) << "the zipped list stays in the value for the caller";
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(0));

    env.loader()->requestGetVoiceList(receiver.get(), cb());
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls == 2; }));
    ASSERT_NE(nullptr, receiver->as<AssetList>());
    EXPECT_EQ(ServerObject::kStatusCodeUnchanged, receiver->as<AssetList>()->getStatus());

    auto list0 = env.gateway().callsTo("ResourceService.getList");
    auto voice = env.gateway().callsTo("ResourceService.getVoiceList");
    ASSERT_EQ(1u, list0.size());
    ASSERT_EQ(1u, voice.size());
    EXPECT_EQ((std::vector<std::string>{"p1", "s1", "3"}), argumentTexts(list0[0]));
    EXPECT_EQ((std::vector<std::string>{"p1", "s1"}), argumentTexts(voice[0]));
    EXPECT_EQ("/res/Amfphp/index.php", list0[0].path);
    EXPECT_EQ("/res/Amfphp/index.php", voice[0].path);
}

TEST_F(ResourceCalls, aListWithoutAReplyCallsBackWithNull) {
    env.gateway().inject("ResourceService.getList", {GatewayFault::Http500, -1});
    env.loader()->requestAssetList(receiver.get(), cb(), 1);
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls == 1; }));
    EXPECT_EQ(nullptr, receiver->reply.get());
}

TEST_F(ResourceCalls, fourThreadsAtOnceRenewAnExpiredSessionOnceAndAllGetTheirFiles) {
    std::atomic<int> expired{0};
    env.gateway().on("ResourceService.getFile", [&](const GatewayCall& call) -> lvgateway::GatewayReply {
        if (call.arg(1) == "s1") {
            ++expired;
            // Hold the first answers back so that every thread sees the old session expire.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return lvgateway::amf(R"({"code":30003})");
        }
        return lvgateway::amf(R"({"code":10000,"value":"bytes of )" + call.arg(2) + R"("})");
    });
    std::vector<AMF3::amf_object_handle> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&results, i] { results[i] = AmfLoader::requestAsset("flash/f" + std::to_string(i) + ".bin", 2); });
    for (auto& t : threads) t.join();

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(results[i].isnull());
        EXPECT_EQ("bytes of flash/f" + std::to_string(i) + ".bin", results[i]->string_value);
    }
    EXPECT_EQ(4, expired.load());
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    EXPECT_EQ("s2", env.user()->getSession());
    auto calls = env.gateway().callsTo("ResourceService.getFile");
    ASSERT_EQ(8u, calls.size());
    for (const GatewayCall& call : calls) {
        EXPECT_EQ(4u, call.argCount());
        EXPECT_EQ("/res/Amfphp/index.php", call.path);
        EXPECT_EQ("p1", call.arg(0));
        EXPECT_EQ("2", call.arg(3));
    }
}

TEST_F(ResourceCalls, aFileEndsNullAfterTwoImmediateEmptyAttemptsARefusalOrASecondExpiry) {
    // No reply twice: the second attempt follows at once, not after the request workers' pause.
    env.gateway().inject("ResourceService.getFile", {GatewayFault::Http500, 2});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(AmfLoader::requestAsset("a.bin", 1).isnull());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(2u, env.gateway().callsTo("ResourceService.getFile").size());

    env.gateway().clearCalls();
    env.gateway().onJson("ResourceService.getFile", R"({"code":10001})");
    EXPECT_TRUE(AmfLoader::requestAsset("a.bin", 1).isnull());
    EXPECT_EQ(1u, env.gateway().callsTo("ResourceService.getFile").size());

    env.gateway().clearCalls();
    env.gateway().onJson("ResourceService.getFile", R"({"code":30003})");
    EXPECT_TRUE(AmfLoader::requestAsset("a.bin", 1).isnull());
    EXPECT_EQ(2u, env.gateway().callsTo("ResourceService.getFile").size()) << "no third attempt";
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    EXPECT_EQ("s2", env.gateway().callsTo("ResourceService.getFile")[1].arg(1));
}
