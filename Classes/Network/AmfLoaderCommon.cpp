// The parts of AmfLoader every call shares: the five common arguments, the request counters and the
// reply envelope.

#include "AmfLoader.h"

#include "CCDictionary.h"
#include "CCLog.h"
#include "CCUserDefault.h"
#include "CCValue.h"
#include "GameManager.h"
#include "ServerObject.h"
#include "UserInfo.h"
#include "UserSequence.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kTag = "AmfLoader";

// The counters the server can hand back, by reply key: one table for reading the reply and for logs.
struct RestorableCounter {
    // Names the stored counter, while the setter below fills the same counter in the UserSequence
    // record; a row that pairs the wrong two would leave the saved and the reported number apart.
    int key;
    const char* replyKey;
    void (UserSequence::*set)(int);
};

// A new counter that the server can hand back needs only a row here. The collaboration gacha
// counters have none, because their keys are worked out from the gacha's id in
// collaborationCountKey.
const RestorableCounter kRestorableCounters[] = {
    {AmfLoader::kRequestCountKeyQuest, "quest", &UserSequence::setquest},
    {AmfLoader::kRequestCountKeyWinBattle, "winBattle", &UserSequence::setwinBattle},
    {AmfLoader::kRequestCountKeyLoseBattle, "loseBattle", &UserSequence::setloseBattle},
    {AmfLoader::kRequestCountKeyContinueBattle, "continueBattle", &UserSequence::setcontinueBattle},
    {AmfLoader::kRequestCountKeyHealStamina, "healStamina", &UserSequence::sethealStamina},
    {AmfLoader::kRequestCountKeyExtendMaxCharacter, "extendMaxCharacter", &UserSequence::setextendMaxCharacter},
    {AmfLoader::kRequestCountKeyExtendMaxFriend, "extendMaxFriend", &UserSequence::setextendMaxFriend},
    {AmfLoader::kRequestCountKeyGemGacha0, "gemGacha0", &UserSequence::setgemGacha0},
    {AmfLoader::kRequestCountKeyGemGacha1, "gemGacha1", &UserSequence::setgemGacha1},
    {AmfLoader::kRequestCountKeyBuyItem, "buyItem", &UserSequence::setbuyItem},
    {AmfLoader::kRequestCountKeyNormalGacha, "normalGacha", &UserSequence::setnormalGacha},
    {AmfLoader::kRequestCountKeyLevelupMansion, "levelupMansion", &UserSequence::setlevelupMansion},
    {AmfLoader::kRequestCountKeyExchange, "exchange", &UserSequence::setExchange},
};

}  // namespace

using lvreply::doubleOf;
using lvreply::member;
using lvreply::present;

// Turns a gacha id into a counter key by adding it to the base: "12" gives the base plus 12. Empty
// text, a sign, a space or a letter is refused, so such a name can never share a real gacha's
// counter. Leading zeros are accepted, so "007" and "7" give the same key.
int AmfLoader::collaborationCountKey(const std::string& gachaId) {
    if (gachaId.empty() || gachaId.size() > 7 ||
        gachaId.find_first_not_of("0123456789") != std::string::npos)
        return kRequestCountKeyRefused;
    // At most seven digits get this far, so the largest number is 9999999, which fits a long on
    // every platform; strtol needs no overflow check.
    const long id = std::strtol(gachaId.c_str(), nullptr, 10);
    if (id > kMaxCollaborationGachaId) return kRequestCountKeyRefused;
    return kRequestCountKeyCollaborationGachaBase + static_cast<int>(id);
}

argument AmfLoader::text(const std::string& value) {
    argument a;
    a.setArg(value);
    return a;
}

// The server reads arguments by position, so the common ones must go in before the call's own. The
// same countKey picks the counter sent among them and is passed on to startRequest, which keeps
// the number sent and the counter named for the reply together.
void AmfLoader::send(const RemoteCall& call, CCObject* target, SEL_CallFuncO callback,
                     const std::vector<argument>& own) {
    std::vector<argument> arguments;
    if (call.commonArguments) setCommonArgument(arguments, call.countKey);
    arguments.insert(arguments.end(), own.begin(), own.end());
    startRequest(call.method, arguments, call.end, target, callback, call.resourceServer, call.busy, call.countKey);
}

// Without a hub or a user both texts stay empty but are still added, so the arguments after them
// keep their places.
void AmfLoader::appendAccountArguments(std::vector<argument>& arguments) {
    std::string playerId, session;
    {
        // Also asked from the download's threads, which must never create the hub.
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        GameManager* hub = GameManager::existingGameManager();
        // Both strings are copied under one hold of the mutex, so a writer that takes it too
        // cannot change the session between the two reads.
        if (UserInfo* user = hub ? hub->getUserInfo() : nullptr) {
            playerId = user->getPlayerId();
            session = user->getSession();
        }
    }
    argument first = text(playerId);
    first.common = true;
    arguments.push_back(first);
    arguments.push_back(text(session));
}

// The order is fixed: player id, session, app version, resource version, counter. A call's own
// arguments therefore start at the sixth place.
void AmfLoader::setCommonArgument(std::vector<argument>& arguments, int key) {
    appendAccountArguments(arguments);
    GameManager* gm = GameManager::sharedGameManager();
    arguments.push_back(text(std::to_string(gm->getAppVersion())));
    arguments.push_back(text(std::to_string(gm->getResVersion())));
    arguments.push_back(text(std::to_string(getSeqCount(key))));
}

// Pads the key to two digits: 3 ends in "03", 12 in "12", and 120 keeps all three. These names are
// where the counters are stored, so after a change of the format getSeqCount would no longer find
// the old values and would start again from 1.
std::string AmfLoader::getSeqCountKey(int key) {
    char name[96];
    std::snprintf(name, sizeof name, "tw.com.vellumrook.lumenvale_app.requestcountkey%02d", key);
    return name;
}

// A counter that was never saved reads as 1, so 1 is the first number a call sends. The mutex is
// recursive because countUp calls this while already holding it.
int AmfLoader::getSeqCount(int key) {
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(getSeqCountKey(key), 1);
}

// The file is written when the batch closes, after the session mutex is let go.
void AmfLoader::saveSeqCount(int key, int value) {
    // Must stay above the lock: locals are destroyed in reverse order, so the mutex is released
    // first and the batch closes after it.
    CCUserDefault::Batch writes;
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    CCUserDefault::sharedUserDefault()->setIntegerForKey(getSeqCountKey(key), value);
}

// The status is not looked at: a refused call moves the counter just as a successful one does.
// Reading and saving happen under one lock, so two replies handled at once cannot both store the
// same next number.
void AmfLoader::countUp(int, int key) {
    CCUserDefault::Batch writes;
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    // Added as long long so that a stored INT_MAX does not overflow before the comparison. Past
    // kMaxSeqCount the counter starts again at 1, the same value an unsaved one has.
    const long long next = static_cast<long long>(getSeqCount(key)) + 1;
    saveSeqCount(key, next > kMaxSeqCount ? 1 : static_cast<int>(next));
}

void AmfLoader::countUpContinueSeq() {
    CCUserDefault::Batch writes;
    std::lock_guard<std::recursive_mutex> lock(sessionMutex());
    const int current = getSeqCount(kRequestCountKeyContinueBattle);
    saveSeqCount(kRequestCountKeyContinueBattle, current == INT_MAX ? current : current + 1);
}

// Copies the members of the envelope that are there and leaves the rest of the result as it was.
// Without a code the counter stays put. endRequestContinueBattle passes false for countUpWanted
// and calls countUp itself after its caller has run, so passing true there would count twice.
void AmfLoader::parseResponse(const AMF3::amf_object_handle& reply, ServerObject* result, int key, bool countUpWanted) {
    if (reply.isnull() || !result) return;
    // A null member is a missing one: a null time must not set the clock to 1970, nor a null code make
    // status 0 and advance the counter.
    AMF3::amf_object_handle code = member(reply, "code");
    if (!code.isnull()) {
        const int status = intValueOf(code);
        result->setStatus(static_cast<ServerObject::StatusCodes>(status));
        if (countUpWanted) countUp(status, key);
    }
    AMF3::amf_object_handle message = member(reply, "message");
    if (!message.isnull()) result->setMessage(message->string_value);
    AMF3::amf_object_handle value = member(reply, "value");
    if (!value.isnull()) result->setValue(value);
    AMF3::amf_object_handle time = member(reply, "time");
    // A clock of infinity or NaN would break every time comparison that follows.
    if (!time.isnull() && std::isfinite(doubleOf(time))) {
        const double t = doubleOf(time);
        result->setTime(t);
        // The hub's clock follows each reply that carries a usable time, not just the result
        // handed to the caller.
        GameManager::sharedGameManager()->setCurrentTime(t);
    }
}

// The empty reader means that nothing is taken out of the value; callers get the envelope as a
// ServerObject and read the value themselves.
void AmfLoader::endUpdateRequest(AmfRequest* request, int key) {
    request->callBack(readReply<ServerObject>(request, key, [](ServerObject*, const AMF3::amf_object_handle&) {}));
}

void AmfLoader::requestGetNextSequnece(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.getNextSequnece", .end = &AmfLoader::endRequestGetNextSequnece, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetNextSequnece(AmfRequest* request) {
    // Each number goes to two places, the UserSequence given to the caller and the saved counter.
    // If the reply holds "quest" as 7, the record says 7 and getSeqCount for that key gives 7 to
    // the next call that sends it.
    request->callBack(readReply<UserSequence>(request, [](UserSequence* sequence, const AMF3::amf_object_handle& value) {
        if (value.isnull()) return;
        // A counter sent as null is one the server did not hand back.
        for (const RestorableCounter& c : kRestorableCounters) {
            AMF3::amf_object_handle node = member(value, c.replyKey);
            if (node.isnull()) continue;
            const int n = intValueOf(node);
            (sequence->*c.set)(n);
            saveSeqCount(c.key, n);
        }
        AMF3::amf_object_handle collaboration = member(value, "collaborationGacha");
        if (!collaboration.isnull()) {
            CCDictionary* counters = CCDictionary::create();
            for (const AMF3::amf_object_handle& counter : collaboration->children) {
                if (!present(counter)) continue;
                // A name that is no small id has no counter.
                const int key = collaborationCountKey(counter->name);
                if (key == kRequestCountKeyRefused) {
                    CCLogError(kTag, "collaborationGacha member '%s' is not a gacha id", counter->name.c_str());
                    continue;
                }
                const int n = intValueOf(counter);
                saveSeqCount(key, n);
                // Kept under the name as the server sent it, while the saved counter goes by
                // number: a member "007" is stored in the counter of id 7 but is found here only
                // as "007".
                counters->setObject(CCInteger::create(n), counter->name);
            }
            sequence->setcollaborationGacha(counters);
        }
    }));
}
