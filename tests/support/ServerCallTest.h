#pragma once
// The fixture of the server-call tests: the loopback environment, a caller that records its callbacks,
// and the helpers to answer one call and read what a call sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"

namespace lvtest {

// The texts of every argument a call sent, the common ones included.
inline std::vector<std::string> argumentTexts(const lvgateway::GatewayCall& call) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < call.argCount(); ++i) out.push_back(call.arg(i));
    return out;
}

// The texts of the arguments after the five common ones; a list argument reads "[a,b]".
inline std::vector<std::string> ownArgumentsOf(const lvgateway::GatewayCall& call) {
    std::vector<std::string> out;
    for (std::size_t i = 5; i < call.argCount(); ++i) {
        const AMF3::amf_object_handle& a = call.arguments[i];
        if (a.isnull() || a->type != AMF3::DataType::Array) {
            out.push_back(call.arg(i));
            continue;
        }
        std::string joined = "[";
        for (const auto& e : a->children) joined += (joined.size() > 1 ? "," : "") + e->string_value;
        out.push_back(joined + "]");
    }
    return out;
}

class ServerCallTest : public ::testing::Test {
protected:
    using Receiver = CallbackRecorder<>;

    // Every call without a reply of its own answers success with no value.
    void SetUp() override {
        receiver = Receiver::create();
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
    }
    SEL_CallFuncO cb() const { return callfuncO_selector(Receiver::onReply); }
    AmfLoader* loader() { return env.loader(); }
    // Frames until the caller has been called back `calls` times in all.
    bool replied(int calls) {
        return env.framesUntil([&] { return receiver->calls >= calls; });
    }
    // Answers the method with the JSON reply, makes the request and returns the object handed back as a T.
    template <class T>
    T* answer(const char* method, const std::string& json, const std::function<void()>& request) {
        env.gateway().onJson(method, json);
        const int before = receiver->calls;
        request();
        EXPECT_TRUE(replied(before + 1));
        return receiver->as<T>();
    }
    // The texts of the arguments after the five common ones; a list argument reads "[a,b]".
    static std::vector<std::string> ownArguments(const lvgateway::GatewayCall& call) { return ownArgumentsOf(call); }

    // One call of a family: its remote name, how to make it, its own arguments (as ownArguments reads
    // them), the counter it sends and the one its reply counts up, and whether it shows the busy
    // indicator.
    struct CallCase {
        const char* method;
        std::function<void()> request;
        std::vector<std::string> own;
        int sent = 0;
        int counted = 0;
        bool busy = false;
    };
    // Makes the call with its reply held back a little and checks what it sent (the five common arguments
    // with the counter's value, then its own), the indicator, that the caller got a reply and that the
    // reply counted up its counter and no other.
    void expectCall(const CallCase& c) {
        SCOPED_TRACE(c.method);
        AmfLoader::saveSeqCount(c.sent, 40 + c.sent);
        AmfLoader::saveSeqCount(c.counted, 40 + c.counted);
        env.gateway().clearCalls();
        env.gateway().inject(c.method, {lvgateway::GatewayFault::Delay, 1, std::chrono::milliseconds(300)});
        const int before = receiver->calls;
        c.request();
        for (int i = 0; i < 5; ++i) env.frame(0.25f);
        EXPECT_EQ(c.busy, loader()->isIndicatorShown());
        ASSERT_TRUE(replied(before + 1));
        EXPECT_NE(nullptr, receiver->reply.get());
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        GameManager* gm = GameManager::sharedGameManager();
        const std::vector<std::string> common = {"p1", "s1", std::to_string(gm->getAppVersion()),
                                                 std::to_string(gm->getResVersion()), std::to_string(40 + c.sent)};
        std::vector<std::string> sentCommon = argumentTexts(calls[0]);
        sentCommon.resize(std::min<std::size_t>(sentCommon.size(), 5));
        EXPECT_EQ(common, sentCommon);
        EXPECT_EQ(c.own, ownArguments(calls[0]));
        EXPECT_EQ(41 + c.counted, AmfLoader::getSeqCount(c.counted));
        if (c.sent != c.counted) {
            EXPECT_EQ(40 + c.sent, AmfLoader::getSeqCount(c.sent)) << "the sent counter stays";
        }
    }

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace lvtest
