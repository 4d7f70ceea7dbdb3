/*
 * Checks the bridge that engine code uses to call static host methods by class name, method name
 * and signature. A typed call is looked up, its arguments and result kind are compared with the
 * signature, and only then does the registered handler run; a call that fails on the way gives the
 * zero value and a log line. RecordingHost stands in for the platform, giving prepared answers and
 * recording the calls that reach it. Registrations live in static state, so the fixture clears
 * them after each test.
 */
#include "JniHelper.h"
#include "TestSupport.h"
#include "recording/RecordingHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// RecordingHost registers its answers under this class name, so a call with another class name
// misses them even when method and signature match.
constexpr const char* kHost = JniHelper::kHostClassName;

class JniHelperTest : public ::testing::Test {
protected:
    // The registry is static and outlives the fixture; handlers that a test registers directly
    // would otherwise still answer in the next one.
    void TearDown() override { JniHelper::unregisterAllStaticMethods(); }
};

TEST_F(JniHelperTest, typedCallsReachTheHostWithTheirArgumentsAndReturnItsAnswer) {
    // The answer field serves twice, as the reply prepared in the host and as the result expected
    // from the call. The call is wrapped in a function so that the differently typed entry points
    // fit in one table.
    struct Case {
        const char* method;
        const char* signature;
        JniValue answer;
        std::function<JniValue()> call;
        JniArguments expectedArguments;
    };
    // Void entries return an empty JniValue, so for them the recorded call is the real check. The
    // arguments also pin conversions: the double 0.5 arrives as the float 0.5f, and 1700000000123
    // needs more than 32 bits, so J has to carry a 64-bit value.
    const std::vector<Case> cases = {
        {"progressDialogShow", "()V", {},
         [] { JniHelper::callStaticVoidMethod(kHost, "progressDialogShow", "()V"); return JniValue{}; }, {}},
        {"CheckAccountIsLogined", "()Z", true,
         [] { return JniValue{JniHelper::callStaticBooleanMethod(kHost, "CheckAccountIsLogined", "()Z")}; }, {}},
        {"getMailStatus", "()I", -1,
         [] { return JniValue{JniHelper::callStaticIntMethod(kHost, "getMailStatus", "()I")}; }, {}},
        {"getBackgroundMusicVolume", "(I)F", 0.75f,
         [] { return JniValue{JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 2)}; },
         {2}},
        {"getModelInfo", "()Ljava/lang/String;", std::string("桌面 Linux"),
         [] { return JniValue{JniHelper::callStaticStringMethod(kHost, "getModelInfo", "()Ljava/lang/String;")}; },
         {}},
        // Volume first, then the channel.
        {"setBackgroundMusicVolume", "(FI)V", {},
         [] { JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", 0.5, 1); return JniValue{}; },
         {0.5f, 1}},
        {"playBackgroundMusic", "(Ljava/lang/String;ZI)V", {},
         [] {
             JniHelper::callStaticVoidMethod(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V",
                                             std::string("voice/v_001.ogg"), true, 0);
             return JniValue{};
         },
         {std::string("voice/v_001.ogg"), true, 0}},
        {"showMessage", "(Ljava/lang/String;Ljava/lang/String;III)V", {},
         [] {
             // String literals have to arrive as std::string values with their non-ASCII text
             // unchanged, just like arguments that were std::string from the start.
             JniHelper::callStaticVoidMethod(kHost, "showMessage", "(Ljava/lang/String;Ljava/lang/String;III)V",
                                             "妖怪Lumvarra！", "貓又: 主人,體力全都恢復囉~", 1, 3600, 1);
             return JniValue{};
         },
         {std::string("妖怪Lumvarra！"), std::string("貓又: 主人,體力全都恢復囉~"), 1, 3600, 1}},
        {"requestBilling", "(Ljava/lang/String;Ljava/lang/String;)I", 1,
         [] {
             return JniValue{JniHelper::callStaticIntMethod(kHost, "requestBilling",
                                                            "(Ljava/lang/String;Ljava/lang/String;)I", "gem_01", "p")};
         },
         {std::string("gem_01"), std::string("p")}},
        {"scheduleAt", "(J)Z", true,
         [] { return JniValue{JniHelper::callStaticBooleanMethod(kHost, "scheduleAt", "(J)Z", 1700000000123LL)}; },
         {std::int64_t{1700000000123LL}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + c.signature);
        // A new host for each case keeps earlier calls out of the list, which makes the count of
        // one below meaningful.
        RecordingHost host;
        ASSERT_TRUE(host.answer(c.method, c.signature, c.answer));
        EXPECT_EQ(c.answer, c.call());
        auto calls = host.calls();
        // This has to be fatal, since calls[0] is read next and would not exist in an empty list.
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(kHost, calls[0].className);
        EXPECT_EQ(c.method, calls[0].methodName);
        EXPECT_EQ(c.signature, calls[0].signature);
        EXPECT_EQ(c.expectedArguments, calls[0].arguments);
    }
}

TEST_F(JniHelperTest, aMethodNobodyRegisteredYieldsTheZeroValueAndIsLoggedOnce) {
    RecordingHost host;
    // With one method registered, the misses below come from comparing class, name and signature
    // and not merely from an empty registry.
    ASSERT_TRUE(host.answer("getModelInfo", "()Ljava/lang/String;", std::string("registered")));
    lvtest::LogCapture log;
    // Each round makes six failing calls, so two rounds make twelve; a second report of the same
    // method would push the log past six lines.
    for (int round = 0; round < 2; ++round) {
        JniHelper::callStaticVoidMethod(kHost, "progressDialogHide", "()V");
        EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "hasRegistrationId", "()Z"));
        EXPECT_EQ(0, JniHelper::callStaticIntMethod(kHost, "getTwitterStatus", "()I"));
        EXPECT_EQ(0.0f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 0));
        EXPECT_EQ("", JniHelper::callStaticStringMethod(kHost, "getRegistrationId", "()Ljava/lang/String;"));
        // Same name and signature on another class is another method.
        EXPECT_EQ("", JniHelper::callStaticStringMethod("other/Class", "getModelInfo", "()Ljava/lang/String;"));
    }
    ASSERT_EQ(6u, log.lines().size()) << "each missing method is reported once, not on every poll";
    EXPECT_TRUE(log.contains("progressDialogHide()V"));
    EXPECT_TRUE(log.contains("other/Class.getModelInfo"));
    EXPECT_TRUE(host.calls().empty());
    // The signature is part of the key: asking for the same name with an int result finds nothing.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(kHost, "getModelInfo", "()I"));
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(kHost, "getModelInfo", "()Ljava/lang/String;"));
}

TEST_F(JniHelperTest, callsThatDoNotFitTheSignatureNeverReachTheHost) {
    RecordingHost host;
    // Both methods are registered, so the calls below fail on the way they are made and not
    // because the method is unknown.
    ASSERT_TRUE(host.answer("getBackgroundMusicVolume", "(I)F", 0.9f));
    ASSERT_TRUE(host.answer("copyClipboard", "(Ljava/lang/String;)V"));
    struct Case {
        const char* label;
        std::function<JniValue()> call;
        JniValue zero;
        const char* logFragment;
    };
    // The checks cover argument count, argument kind, result kind and the signature text itself.
    // The last entry lacks the semicolon that ends a class name, so it cannot be parsed. Arguments
    // are numbered from 1 in the log, as in "argument 1 is string".
    const std::vector<Case> cases = {
        {"missing argument", [] { return JniValue{JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F")}; },
         0.0f, "takes 1 arguments"},
        {"wrong argument kind",
         [] { return JniValue{JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", "0")}; }, 0.0f,
         "argument 1 is string, the signature wants int"},
        {"wrong result kind",
         [] { return JniValue{JniHelper::callStaticIntMethod(kHost, "getBackgroundMusicVolume", "(I)F", 0)}; }, 0,
         "returns float but was called for int"},
        {"extra argument",
         [] {
             JniHelper::callStaticVoidMethod(kHost, "copyClipboard", "(Ljava/lang/String;)V", "text", 1);
             return JniValue{};
         },
         {}, "takes 1 arguments, the call passed 2"},
        {"unreadable signature",
         [] { return JniValue{JniHelper::callStaticIntMethod(kHost, "copyClipboard", "(Ljava/lang/String)V")}; }, 0,
         "unreadable signature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A capture per case keeps the message of an earlier case from satisfying this one.
        lvtest::LogCapture log;
        EXPECT_EQ(c.zero, c.call());
        EXPECT_TRUE(log.contains(c.logFragment)) << (log.lines().empty() ? "no log line" : log.lines()[0]);
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(JniHelperTest, aHostAnswerOfTheWrongKindOrAFailingHostYieldsTheZeroValue) {
    // The text "3" is not converted to the number 3: a string answer to an int method is refused
    // and the caller gets 0.
    ASSERT_TRUE(JniHelper::registerStaticMethod(kHost, "getMailStatus", "()I",
                                                [](const JniArguments&) { return JniValue{std::string("3")}; }));
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void and not fit a handler that returns JniValue.
    ASSERT_TRUE(JniHelper::registerStaticMethod(kHost, "checkConnectivity", "()I", [](const JniArguments&) -> JniValue {
        throw std::runtime_error("no network service");
    }));
    lvtest::LogCapture log;
    EXPECT_EQ(0, JniHelper::callStaticIntMethod(kHost, "getMailStatus", "()I"));
    // The exception must stop inside the bridge. The caller sees only 0, and the text of the
    // exception goes to the log.
    EXPECT_EQ(0, JniHelper::callStaticIntMethod(kHost, "checkConnectivity", "()I"));
    EXPECT_TRUE(log.contains("answered string instead of int"));
    EXPECT_TRUE(log.contains("no network service"));
}

TEST_F(JniHelperTest, aHostMethodMayCallTheBridgeAgain) {
    RecordingHost host;
    ASSERT_TRUE(host.answer("getRegistrationId", "()Ljava/lang/String;", std::string("push-id")));
    // This handler calls the bridge while the outer call is still in progress, so the bridge must
    // not hold a non-recursive lock on its registry while a handler runs. The answer "push-id" is
    // not empty, which makes the outer result true.
    ASSERT_TRUE(JniHelper::registerStaticMethod(kHost, "hasRegistrationId", "()Z", [](const JniArguments&) {
        return JniValue{!JniHelper::callStaticStringMethod(kHost, "getRegistrationId", "()Ljava/lang/String;").empty()};
    }));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kHost, "hasRegistrationId", "()Z"));
    EXPECT_EQ(1u, host.callsTo("getRegistrationId").size());
}

TEST_F(JniHelperTest, signaturesAreReadLetterByLetter) {
    struct Case {
        const char* signature;
        bool valid;
        std::vector<JniType> parameters;
        JniType result;
    };
    // Among the refused signatures are a void parameter, a missing result, a letter after the
    // result, a class other than String, an array and a double. J is accepted as a parameter but
    // not as a result.
    const std::vector<Case> cases = {
        {"()V", true, {}, JniType::Void},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V", true,
         {JniType::String, JniType::String, JniType::String, JniType::Int, JniType::String, JniType::String},
         JniType::Void},
        {"(FI)V", true, {JniType::Float, JniType::Int}, JniType::Void},
        {"(JZ)Ljava/lang/String;", true, {JniType::Long, JniType::Boolean}, JniType::String},
        {"", false, {}, JniType::Void},
        {"V", false, {}, JniType::Void},
        {"(I", false, {}, JniType::Void},
        {"(V)V", false, {}, JniType::Void},
        {"()", false, {}, JniType::Void},
        {"()VV", false, {}, JniType::Void},
        {"(Ljava/lang/Object;)V", false, {}, JniType::Void},
        {"([B)V", false, {}, JniType::Void},
        {"(D)V", false, {}, JniType::Void},
        {"()J", false, {}, JniType::Void},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signature);
        auto parsed = JniHelper::parseSignature(c.signature);
        // Fatal on a mismatch, so past this point parsed holds a value exactly when the case is
        // valid.
        ASSERT_EQ(c.valid, parsed.has_value());
        if (!parsed) {
            // The capture starts after the direct parse, so the single line counted below belongs
            // to the registration, which must refuse the same signature.
            lvtest::LogCapture log;
            EXPECT_FALSE(JniHelper::registerStaticMethod(kHost, "m", c.signature,
                                                         [](const JniArguments&) { return JniValue{}; }));
            EXPECT_EQ(1u, log.lines().size());
            // There is no parsed value to compare here, and reading through the empty optional
            // would be undefined.
            continue;
        }
        EXPECT_EQ(c.parameters, parsed->parameters);
        EXPECT_EQ(c.result, parsed->result);
    }
}

}  // namespace
