/*
 * Tests what the loader does around its requests: the stored counters, the arguments put in front,
 * the reading of a reply's envelope and the login. A counter is saved under a numbered key, goes
 * out as the fifth common argument and moves on when a reply with a code arrives; the server can
 * also hand back new values for it. Some tests call the loader's functions directly, others script
 * a gateway reply, send a request and run frames until the receiver is called. Counters and
 * GameManager are shared state, so the tests set the values they depend on beforehand.
 */
#include "AmfLoader.h"

#include "AmfFixtures.h"
#include "CCDictionary.h"
#include "CCUserDefault.h"
#include "CCValue.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "UserInfo.h"
#include "UserSequence.h"

#include <gtest/gtest.h>

#include <limits>

using lvgateway::amf;
using lvgateway::GatewayCall;
using lvgateway::ServerApiEnvironment;
using namespace std::chrono_literals;

namespace {

using Receiver = lvtest::CallbackRecorder<>;

// Googletest builds a new fixture for each test, so each one starts with its own environment.
class CommonArgumentsTest : public ::testing::Test {
protected:
    ServerApiEnvironment env;
};

TEST_F(CommonArgumentsTest, countersAreStoredUnderTheirTwoDigitKeys) {
    // The number is padded to at least two digits: 4 becomes "04", while 105 keeps its three.
    // Changing this format would make counters already stored on a device unreadable under the new
    // key.
    EXPECT_EQ("tw.com.vellumrook.lumenvale_app.requestcountkey04", AmfLoader::getSeqCountKey(4));
    EXPECT_EQ("tw.com.vellumrook.lumenvale_app.requestcountkey105", AmfLoader::getSeqCountKey(105));
    EXPECT_EQ(1, AmfLoader::getSeqCount(7)) << "never stored";
    AmfLoader::saveSeqCount(7, 41);
    // Reads past the loader with 0 as the default, so 41 can only come from what saveSeqCount
    // wrote.
    EXPECT_EQ(41, CCUserDefault::sharedUserDefault()->getIntegerForKey(AmfLoader::getSeqCountKey(7), 0));
}

// The ordinary counters stay within nine digits: 999999998 goes to 999999999, and from there the
// next value is 1, not 0.
TEST_F(CommonArgumentsTest, countingUpWrapsPast999999999ButTheContinueCounterDoesNot) {
    struct Case {
        int stored;
        int afterCountUp;
    } cases[] = {{1, 2}, {41, 42}, {999999998, 999999999}, {999999999, 1}};
    for (const auto& c : cases) {
        AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyQuest, c.stored);
        // Passes an error status on purpose: a refused request uses up its number just like a
        // successful one.
        AmfLoader::countUp(ServerObject::kStatusCodeError, AmfLoader::kRequestCountKeyQuest);
        EXPECT_EQ(c.afterCountUp, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyQuest)) << c.stored;
    }
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyContinueBattle, 999999999);
    // The continue counter has its own way of counting, which adds one without the wrap and so
    // reaches ten digits.
    AmfLoader::countUpContinueSeq();
    EXPECT_EQ(1000000000, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyContinueBattle));
}

TEST_F(CommonArgumentsTest, theFiveCommonArgumentsComeFromTheAccountVersionsAndCounter) {
    GameManager::sharedGameManager()->setResVersion(321);
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyHealStamina, 77);
    std::vector<argument> args;
    env.loader()->setCommonArgument(args, AmfLoader::kRequestCountKeyHealStamina);
    ASSERT_EQ(5u, args.size());
    // The order is part of the request format. The last two are the resource version and the
    // counter set above; all five go out as text, numbers included.
    const char* expected[] = {"p1", "s1", "14", "321", "77"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(argument::kString, args[i].kind);
        EXPECT_EQ(expected[i], args[i].string) << i;
    }
    EXPECT_TRUE(args[0].common);
    EXPECT_FALSE(args[1].common);
    // Building the arguments leaves the counter alone. It moves only with a reply, so a request
    // sent again before that carries the same number.
    EXPECT_EQ(77, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyHealStamina)) << "sending does not count";
}

// Each row feeds one envelope to parseResponse and checks the status, counter, clock and result
// time it leaves. The rule behind the rows is that a missing or null member changes nothing.
TEST_F(CommonArgumentsTest, parseResponseCopiesTheEnvelopeAndCountsEveryReplyWithACode) {
    struct Case {
        const char* name;
        const char* reply;
        int status;
        int counterAfter;
        double clockAfter;  // the server clock, set beforehand to 5
        double time;        // the result's
    } cases[] = {
        {"success", R"({"code":10000,"message":"ok","time":1700000000.5})", 10000, 2, 1700000000.5, 1700000000.5},
        {"a failure code counts too", R"({"code":30000})", 30000, 2, 5.0, 0},
        {"no code counts nothing", R"({"message":"m","time":12})", -1, 1, 12.0, 12.0},
        {"a code sent as text", R"({"code":"10001"})", 10001, 2, 5.0, 0},
        // A null member is no member.
        {"a null time leaves the clock", R"({"code":10000,"time":null})", 10000, 2, 5.0, 0},
        {"a null code counts nothing", R"({"code":null,"time":12})", -1, 1, 12.0, 12.0},
        {"both null", R"({"code":null,"message":"m","time":null})", -1, 1, 5.0, 0},
        {"both missing", R"({"message":"m"})", -1, 1, 5.0, 0},
    };
    for (const auto& c : cases) {
        // Known starting values make the outcome readable: a counter of 2 means the reply was
        // counted and 1 that it was not, and a clock still at 5 was not touched.
        AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyBuyItem, 1);
        GameManager::sharedGameManager()->setCurrentTime(5.0);
        CCRefPtr<ServerObject> result = ServerObject::create();
        // The last argument asks for the count-up. Even then the counter moves only if the reply
        // has a code, whether success, failure or a code sent as text.
        env.loader()->parseResponse(amf(c.reply), result, AmfLoader::kRequestCountKeyBuyItem, true);
        EXPECT_EQ(c.status, result->getStatus()) << c.name;
        EXPECT_EQ(c.counterAfter, AmfLoader::getSeqCount(AmfLoader::kRequestCountKeyBuyItem)) << c.name;
        EXPECT_EQ(c.clockAfter, GameManager::sharedGameManager()->getCurrentTime()) << c.name;
        EXPECT_EQ(c.time, result->getTime()) << c.name;
    }
    CCRefPtr<ServerObject> full = ServerObject::create();
    env.loader()->parseResponse(amf(R"({"code":10000,"message":"a<br />b","value":{"k":1},"time":9})"), full, 0, false);
    // The line break tag in the server's message is turned into a newline.
    EXPECT_EQ("a\nb", full->getMessage());
    EXPECT_EQ(1, full->getValue()->get_child("k")->int_value);
    EXPECT_EQ(9.0, full->getTime());
    EXPECT_EQ(1, AmfLoader::getSeqCount(0)) << "no count-up asked for";
    // A clock sent as a date is its seconds; one that is no finite number leaves the clock.
    struct Clock {
        const char* name;
        AMF3::amf_object_handle time;
        double after;
    };
    AMF3::amf_object_handle date = AMF3::amf_object::Alloc();
    date->type = AMF3::DataType::Date;
    // The date is given in milliseconds: 1700000000000 / 1000 = 1700000000 seconds, the value
    // expected of the clock.
    date->set_time_seed(1700000000000.0);
    // JSON has no way to write infinity or NaN, so an ordinary number is built first and its value
    // is then overwritten.
    AMF3::amf_object_handle infinite = amf("1.5");
    infinite->number_value = std::numeric_limits<double>::infinity();
    AMF3::amf_object_handle notANumber = amf("1.5");
    notANumber->number_value = std::numeric_limits<double>::quiet_NaN();
    const Clock clocks[] = {
        {"a date", date, 1700000000.0}, {"infinity", infinite, 5.0}, {"not a number", notANumber, 5.0}};
    for (const Clock& c : clocks) {
        GameManager::sharedGameManager()->setCurrentTime(5.0);
        AMF3::amf_object_handle reply = amf(R"({"code":10000})");
        // The envelope's members are found by name, so the bare value must be named before it is
        // added to the reply.
        c.time->name = "time";
        reply->add_child(c.time);
        // The handler keeps its own handle to the reply and returns the same object, which
        // bypasses JSON and lets the special values through. This part runs a whole request
        // instead of calling parseResponse alone.
        env.gateway().on("PlayerService.getNextSequnece", [reply](const GatewayCall&) { return reply; });
        CCRefPtr<Receiver> receiver = Receiver::create();
        env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
        ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > 0; })) << c.name;
        // The game clock runs on from the server's time while the frames pass.
        EXPECT_NEAR(c.after, GameManager::sharedGameManager()->getCurrentTime(), 2.0) << c.name;
    }
}

TEST_F(CommonArgumentsTest, theHandBackRestoresEveryCounterTheReplyNames) {
    env.gateway().onJson("PlayerService.getNextSequnece", R"({"code":10000,"value":{
        "quest":7,"winBattle":8,"loseBattle":9,"continueBattle":10,"healStamina":11,"extendMaxCharacter":12,
        "extendMaxFriend":13,"gemGacha0":"15","gemGacha1":16,"buyItem":17,"normalGacha":18,"levelupMansion":19,
        "exchange":20,"collaborationGacha":{"3":4,"12":"9","x":5}}})");
    // No member of the reply belongs to counter 13, so the 55 must still be there afterwards.
    AmfLoader::saveSeqCount(AmfLoader::kRequestCountKeyTutorialGacha, 55);
    CCRefPtr<Receiver> receiver = Receiver::create();
    env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > 0; }));
    ASSERT_TRUE(receiver->as<UserSequence>());
    UserSequence* s = receiver->as<UserSequence>();
    EXPECT_EQ(7, s->getquest());
    EXPECT_EQ(15, s->getgemGacha0()) << "given as text";
    EXPECT_EQ(20, s->getExchange());
    // Pairs of counter key and expected value. Collaboration gachas use 100 plus their id, so id 3
    // restores counter 103 to 4 and id 12 restores counter 112 to 9. Key 13 is missing from the
    // row because it is checked on its own below.
    const int restored[][2] = {{1, 7},  {2, 8},  {3, 9},  {4, 10}, {5, 11},  {6, 12},  {7, 13},
                               {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {14, 20}, {103, 4}, {112, 9}};
    for (const auto& r : restored) EXPECT_EQ(r[1], AmfLoader::getSeqCount(r[0])) << "counter " << r[0];
    // The hand-back request itself runs on counter 0: it starts at 1 and its own reply counts it
    // up to 2.
    EXPECT_EQ(2, AmfLoader::getSeqCount(0)) << "counter 0 only counts up";
    EXPECT_EQ(55, AmfLoader::getSeqCount(13)) << "counter 13 is never restored";
    ASSERT_NE(nullptr, s->getcollaborationGacha());
    // Of the three members, "3" and "12" are kept and "x" is dropped.
    EXPECT_EQ(2u, s->getcollaborationGacha()->count()) << "a member that names no gacha id has no counter";
    auto* three = dynamic_cast<CCInteger*>(s->getcollaborationGacha()->objectForKey(std::string("3")));
    ASSERT_NE(nullptr, three);
    EXPECT_EQ(4, three->getValue());
}

// A null must not be taken as 0, which would reset a counter and put the client out of step with
// the server. Each null is paired with a sent value to show that the rest is still restored.
TEST_F(CommonArgumentsTest, aCounterHandedBackAsNullKeepsItsStoredValue) {
    struct Case {
        const char* name;
        const char* value;
        int key;
        int after;  // every counter is stored as 41 beforehand
    } cases[] = {
        {"a null counter", R"({"quest":null,"winBattle":3})", AmfLoader::kRequestCountKeyQuest, 41},
        {"beside it a sent one", R"({"quest":null,"winBattle":3})", AmfLoader::kRequestCountKeyWinBattle, 3},
        {"a null collaboration counter", R"({"collaborationGacha":{"5":null,"6":2}})", 105, 41},
        {"beside it a sent one", R"({"collaborationGacha":{"5":null,"6":2}})", 106, 2},
        {"a collaboration id that is no number", R"({"collaborationGacha":{"7x":2}})", 107, 41},
        {"a null collaboration member", R"({"collaborationGacha":null,"quest":4})", AmfLoader::kRequestCountKeyQuest, 4},
    };
    for (const auto& c : cases) {
        // Stores 41 under each key the rows look at, so a result of 41 means untouched and
        // leftovers from the row before cannot pass for a restored value.
        for (int key : {1, 2, 105, 106, 107}) AmfLoader::saveSeqCount(key, 41);
        // The row's value is set into a success envelope by joining the texts, so it must be valid
        // JSON by itself.
        env.gateway().onJson("PlayerService.getNextSequnece",
                             std::string(R"({"code":10000,"value":)") + c.value + "}");
        CCRefPtr<Receiver> receiver = Receiver::create();
        env.loader()->requestGetNextSequnece(receiver.get(), callfuncO_selector(Receiver::onReply));
        ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > 0; })) << c.name;
        ASSERT_TRUE(receiver->as<UserSequence>()) << c.name;
        EXPECT_EQ(c.after, AmfLoader::getSeqCount(c.key)) << c.name;
    }
}

// The key is 100 plus the id, which keeps it clear of the low numbers of the fixed counters. The
// largest id accepted is 1000000, giving 1000100. Empty text, signs, blanks, trailing letters and
// numbers too large for an integer are refused, so none of them can end up on another gacha's
// counter.
TEST_F(CommonArgumentsTest, aCollaborationCounterKeyIsNamedOnlyByASmallDecimalId) {
    struct Case {
        const char* id;
        int key;
    } cases[] = {
        {"7", 107},
        {"0", 100},
        {"1000000", 1000100},
        {"1000001", AmfLoader::kRequestCountKeyRefused},
        {"", AmfLoader::kRequestCountKeyRefused},
        {"7x", AmfLoader::kRequestCountKeyRefused},
        {"-3", AmfLoader::kRequestCountKeyRefused},
        {" 7", AmfLoader::kRequestCountKeyRefused},
        {"99999999999999999999", AmfLoader::kRequestCountKeyRefused},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, AmfLoader::collaborationCountKey(c.id)) << '"' << c.id << '"';
}

// With status 0 only the account, the password and the version go out. With status 1 the operating
// system and a flag for the push setting follow, and the push id comes last.
TEST_F(CommonArgumentsTest, theLoginSendsThePushRegistrationOnlyWhileOneIsPending) {
    GameManager* gm = GameManager::sharedGameManager();
    CCRefPtr<SettingData> settings = SettingData::create();
    gm->setSettingData(settings);
    gm->setOs(2);
    // In the second row the setting 2 is sent as "1" and the empty push id is left out; in the
    // third the setting 0 is sent as "0" and the id "reg" is added.
    struct Case {
        int pushStatus;
        int pushSetting;
        const char* pushId;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 2, "reg", {"p1", "pw", "14"}},
        {1, 2, "", {"p1", "pw", "14", "2", "1"}},
        {1, 0, "reg", {"p1", "pw", "14", "2", "0", "reg"}},
    };
    for (const auto& c : cases) {
        gm->setPushIdStatus(c.pushStatus);
        gm->setPushId(c.pushId);
        settings->setPushNotification(c.pushSetting);
        // A new list for each row, so the arguments of one login cannot carry over into the next
        // comparison.
        std::vector<argument> args;
        AmfLoader::createUserLoginParameter(args, "p1", "pw");
        std::vector<std::string> texts;
        for (const auto& a : args) texts.push_back(a.string);
        EXPECT_EQ(c.expected, texts) << "status " << c.pushStatus;
    }
}

// The session code is returned directly and not through a callback, and an empty string stands for
// any login that gave none.
TEST_F(CommonArgumentsTest, requestSessionReturnsTheNewSessionAndMarksThePushIdSent) {
    GameManager* gm = GameManager::sharedGameManager();
    gm->setPushIdStatus(1);
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"fresh"}})");
    env.loader();
    EXPECT_EQ("fresh", AmfLoader::requestSession("p1", "pw"));
    // The status went from 1, still to be sent, to 2, so the next login no longer repeats the
    // registration.
    EXPECT_EQ(2, gm->getPushIdStatus());
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"other":1}})");
    // A successful reply without a sessioncode counts as no session, the same as the refusal
    // tested next. Callers have to check for the empty string and not only for failure.
    EXPECT_EQ("", AmfLoader::requestSession("p1", "pw"));
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":30000})");
    EXPECT_EQ("", AmfLoader::requestSession("p1", "pw"));
    // A login answered with a null value registered nothing: the push id is still to be sent.
    gm->setPushIdStatus(1);
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":null})");
    EXPECT_EQ("", AmfLoader::requestSession("p1", "pw"));
    // Still 1, so the next login sends the registration again. Marking it as sent here would lose
    // it.
    EXPECT_EQ(1, gm->getPushIdStatus());
}

}  // namespace
