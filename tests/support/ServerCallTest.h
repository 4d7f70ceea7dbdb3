#pragma once
// The fixture of the server-call tests: the loopback environment, a caller that records its callbacks,
// and the helpers to answer one call and read what a call sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CallbackRecorder.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"

namespace lvtest {

// The texts of every argument a call sent, the common ones included.
inline std::vector<std::string> argumentTexts(const lvgateway::GatewayCall& call) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < call.argCount(); ++i) out.push_back(call.arg(i));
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
    static std::vector<std::string> ownArguments(const lvgateway::GatewayCall& call) {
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

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

}  // namespace lvtest
