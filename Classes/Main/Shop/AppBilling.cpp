/*
 * Runs one billing operation at a time as a chain of callbacks. An operation keeps its caller,
 * starts a host call and has setStatusAndWait() schedule eventCallback(), which picks its step
 * from m_state and schedules itself again while the host answers 30000. Receipts go to the server
 * and come back in responseCallback(), which also reads m_state to tell a purchase from a repair,
 * so the state must be set before anything is sent or polled. Accepted receipts pass through
 * consume(), and endings go through finish(), which releases the caller before calling it.
 */
#include "AppBilling.h"

#include <picojson.h>

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCLog.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "PlayerInfo.h"
#include "ReplyFields.h"
#include "ServerObject.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "AppBilling";
constexpr const char* kHost = JniHelper::kHostClassName;
// Only the argument part of a JNI descriptor: callers append the return type, so adding "Z" gives
// two strings in, boolean out. JNI looks methods up by name and descriptor together, so both must
// match the host's declaration exactly.
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)";

int hostInt(const char* method) { return JniHelper::callStaticIntMethod(kHost, method, "()I"); }
bool hostBool(const char* method) { return JniHelper::callStaticBooleanMethod(kHost, method, "()Z"); }
std::string hostText(const char* method) {
    return JniHelper::callStaticStringMethod(kHost, method, "()Ljava/lang/String;");
}

}  // namespace

AppBilling* AppBilling::s_instance = nullptr;

AppBilling* AppBilling::getInstance() {
    if (!s_instance) s_instance = new AppBilling();
    return s_instance;
}

// Drops this class's own reference and nulls the pointer. The object itself lives on while a
// pending request or a scheduled poll still holds it.
void AppBilling::dispose() { CC_SAFE_RELEASE_NULL(s_instance); }

// --- the host's methods -----------------------------------------------------------------------------------

void AppBilling::progressShow() { JniHelper::callStaticVoidMethod(kHost, "progressDialogShow", "()V"); }
void AppBilling::progressHide() { JniHelper::callStaticVoidMethod(kHost, "progressDialogHide", "()V"); }
int AppBilling::beginBillingProcess() { return hostInt("beginBillingProcess"); }

int AppBilling::beginBillingProcessAsync() {
    // Set before the call and not cleared on success, here and in the other steps, so
    // getLastError() means something only after an answer that reports failure.
    m_lastError = kErrorBeginAsync;
    return hostInt("beginBillingProcessAsync");
}

int AppBilling::beginBillingProcessAsyncResult() {
    m_lastError = kErrorBeginAsyncResult;
    return hostInt("beginBillingProcessAsyncResult");
}

bool AppBilling::requestBilling(const std::string& productId, const std::string& payload) {
    return JniHelper::callStaticIntMethod(kHost, "requestBilling", std::string(kTwoTexts) + "I", productId, payload) != 0;
}

// Turns the host's boolean into the same 30000 that the integer methods answer, so charge() can
// test it the same way. The product id is kept even when the request does not start.
int AppBilling::requestBillingAsync(const std::string& productId, const std::string& payload) {
    m_lastError = kErrorRequest;
    m_productId = productId;
    return JniHelper::callStaticBooleanMethod(kHost, "requestBillingAsync", std::string(kTwoTexts) + "Z", productId,
                                              payload)
               ? ASYNC_BEGINING
               : -1;
}

bool AppBilling::checkAsyncFinished() { return hostBool("checkAsyncFinished"); }
bool AppBilling::checkStayNothing() { return hostBool("checkStayNothing"); }
bool AppBilling::checkBillingFinish() { return checkStayNothing(); }
int AppBilling::consumeProc() { return hostInt("consumeProc"); }

int AppBilling::consumeProcAsync() {
    m_lastError = kErrorConsume;
    return hostInt("consumeProcAsync");
}

int AppBilling::consumeProcAsyncResult() { return hostInt("consumeProcAsyncResult"); }
bool AppBilling::checkBillingOnReady() { return hostBool("checkBillingOnReady"); }
int AppBilling::reQueryInventory() { return hostInt("reQueryInventory"); }
int AppBilling::checkConnectivity() { return hostInt("checkConnectivity"); }

// The number the re-query returns is ignored here; only checkBillingOnReady() decides the answer.
// The error code is set even when that answer is true.
bool AppBilling::chargeReady() {
    m_lastError = kErrorChargeReady;
    reQueryInventory();
    return checkBillingOnReady();
}

// --- the receipt ------------------------------------------------------------------------------------------

bool AppBilling::getPurchaseData(std::string& json, std::string& signature) {
    json = hostText("getLastPurcahseJson");
    signature = hostText("getLastPurcahseSignature");
    return true;
}

// With "abc:12,7,3" the text up to the colon is cut, leaving "12,7,3", so the first part is "12"
// and the rest "7,3". Without a comma the first part takes the whole text and the rest is empty. A
// payload that carries no prefix must hold no ':' itself, or its start is cut off. On −2 both
// outputs are left untouched.
int AppBilling::splitCheckData(const std::string& json, std::string& payloadFirst, std::string& payloadRest) {
    picojson::value parsed;
    const std::string error = picojson::parse(parsed, json);
    if (!error.empty() || !parsed.is<picojson::object>()) return -2;
    const picojson::object& receipt = parsed.get<picojson::object>();
    const auto payload = receipt.find("developerPayload");
    if (payload == receipt.end() || !payload->second.is<std::string>()) return -2;
    std::string text = payload->second.get<std::string>();
    if (const auto colon = text.find(':'); colon != std::string::npos) text.erase(0, colon + 1);
    const auto comma = text.find(',');
    payloadFirst = text.substr(0, comma);
    payloadRest = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    return 0;
}

int AppBilling::getCheckData(std::string& json, std::string& signature, std::string& payloadFirst,
                             std::string& payloadRest) {
    // Filled before the split, so json and signature are usable even when the answer is −2;
    // repair() and the purchase poll rely on this to send the receipt anyway.
    getPurchaseData(json, signature);
    return splitCheckData(json, payloadFirst, payloadRest);
}

// --- operations -------------------------------------------------------------------------------------------

void AppBilling::keepCaller(CCNode* node, CCObject* receiver, SEL_CallFuncO callback) {
    m_target = node;
    m_receiver = receiver;
    m_callback = callback;
}

int AppBilling::initialize() {
    if (m_initialized) return kCodeAlreadyInitialized;
    m_initialized = true;
    return beginBillingProcess();
}

int AppBilling::initialize(CCNode* target, SEL_CallFuncO callback) { return initialize(target, target, callback); }

int AppBilling::initialize(CCNode* node, CCObject* receiver, SEL_CallFuncO callback) {
    keepCaller(node, receiver, callback);
    if (m_initialized) return kCodeAlreadyInitialized;
    const int answer = beginBillingProcessAsync();
    // Set whatever the host answered, so one instance asks for its set-up once.
    m_initialized = true;
    if (answer == ASYNC_BEGINING) setStatusAndWait(kAppBillingStateSetUp, kPollDelay);
    return answer;
}

int AppBilling::charge(CCNode* target, SEL_CallFuncO callback, const std::string& productId,
                       const std::string& payloadHead, const std::string& payloadTail) {
    // Cleared up front, so a purchase that fails before any server reply does not show the gems of
    // an earlier one.
    m_gem = 0;
    m_freeGem = 0;
    keepCaller(target, target, callback);
    // Head "a" and tail "b,c" travel as "a,b,c", and splitCheckData() later cuts at the first
    // comma. The head must therefore hold no comma, while the tail may.
    if (requestBillingAsync(productId, payloadHead + "," + payloadTail) != ASYNC_BEGINING) return -1;
    progressShow();
    setStatusAndWait(kAppBillingStatePurchase, kPollDelay);
    return ASYNC_BEGINING;
}

int AppBilling::repair(CCNode* target, SEL_CallFuncO callback) { return repair(target, target, callback); }

int AppBilling::repair(CCNode* node, CCObject* receiver, SEL_CallFuncO callback) {
    keepCaller(node, receiver, callback);
    const int waiting = recheck();
    // Nothing was started, so the answer is returned directly and the callback is not called.
    if (waiting <= 0) return waiting;
    // Set before sending, because responseCallback() chooses the repair's rules by this state. No
    // poll is scheduled yet: the next step is the server's reply.
    m_state = kAppBillingStateRepair;
    std::string json, signature, first, rest;
    if (getCheckData(json, signature, first, rest) != 0)
        // The player paid: the server judges the receipt as the host gave it, never consumed unseen.
        CCLogError(kTag, "the waiting receipt has no readable payload; sending it as the host gave it");
    sendReceipt(json, signature);
    return ASYNC_BEGINING;
}

void AppBilling::sendReceipt(const std::string& json, const std::string& signature) {
    // Held by the request until its reply, so a dispose meanwhile frees nothing the reply reaches.
    AmfLoader::sharedAmfLoader()->procBuyGemAndroid(this, callfuncO_selector(AppBilling::responseCallback), json,
                                                    signature);
}

// --- polls and replies ------------------------------------------------------------------------------------

void AppBilling::setStatusAndWait(EAppBillingState state, float delay) {
    m_state = state;
    if (!m_target) {
        CCLogError(kTag, "state %d has no node to poll on", static_cast<int>(state));
        return;
    }
    m_target->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(delay), CCCallFuncN::create(this, callfuncN_selector(AppBilling::eventCallback))));
}

void AppBilling::eventCallback(CCNode*) {
    switch (m_state) {
        case kAppBillingStateSetUp: {
            const int answer = beginBillingProcessAsyncResult();
            if (answer == ASYNC_BEGINING) return setStatusAndWait(m_state, kPollDelay);
            return finish(answer);
        }
        // Reached only after the server accepted a repair's receipt and consume() began the poll;
        // while the reply is awaited, nothing is polled.
        case kAppBillingStateRepair: {
            const int answer = consumeProcAsyncResult();
            if (answer == ASYNC_BEGINING) return setStatusAndWait(m_state, kPollDelay);
            return finish(answer);
        }
        case kAppBillingStatePurchase: {
            if (!checkAsyncFinished()) return setStatusAndWait(m_state, kPollDelay);
            // Asked only once the host's work has finished: no transaction left at that point
            // means nothing was bought, and nothing is sent to the server.
            if (checkStayNothing()) {
                m_lastError = kErrorNothingBought;
                return finish(kCodeNothingBought);
            }
            std::string json, signature, first, rest;
            if (getCheckData(json, signature, first, rest) != 0)
                // The player paid: the server judges the receipt as the host gave it.
                CCLogError(kTag, "the purchase's receipt has no readable payload; sending it as the host gave it");
            // The state stays at purchase while the server is asked, which is how the reply finds
            // the purchase branch of responseCallback().
            return sendReceipt(json, signature);
        }
        case kAppBillingStateConsume: {
            const int answer = consumeProcAsyncResult();
            if (answer == ASYNC_BEGINING) return setStatusAndWait(m_state, kPollDelay);
            m_state = kAppBillingStateFailed;
            // The server has granted the gems: a failed consume only leaves the receipt to the next repair.
            if (answer < 0) CCLogError(kTag, "the consume of an accepted purchase failed (%d); the next repair retries it", answer);
            // An answer of −5 reaches the caller as 0 and an answer of 1 as 1, so a caller that
            // takes negative codes as failure still sees the purchase succeed.
            return finish(answer < 0 ? 0 : answer);
        }
        default: return;
    }
}

void AppBilling::responseCallback(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    // Covers a null object as well as one of another type.
    if (!reply) {
        m_lastError = kErrorNoReply;
        m_state = kAppBillingStateFailed;
        return finish(kCodeFailed);
    }
    // Done before the status is judged, so getGem() and getFreeGem() already belong to this reply
    // when the caller's callback runs; for a refusal both are 0.
    setGems(reply);
    const int status = reply->getStatus();
    if (m_state == kAppBillingStatePurchase) {
        if (status != ServerObject::kStatusCodeSuccess) {
            m_lastError = kErrorPurchaseRefused;
            m_state = kAppBillingStateFailed;
            return finish(kCodeFailed);
        }
        return consume(kAppBillingStateConsume);
    }
    if (m_state == kAppBillingStateRepair) {
        // Wider than the purchase's test: every status from success up to and including
        // kStatusCodeNothingNew lets the receipt be consumed. Above success setGems() leaves both
        // counts at 0.
        if (status < ServerObject::kStatusCodeSuccess || status > ServerObject::kStatusCodeNothingNew) {
            m_lastError = kErrorRepairRefused;
            m_state = kAppBillingStateFailed;
            return finish(kCodeFailed);
        }
        return consume(kAppBillingStateRepair);
    }
    // A reply in any other state is reported as failed, with the state and the last error left as
    // they were.
    finish(kCodeFailed);
}

// `next` also decides how a failure is told: a purchase turns a negative code into 0, while a
// repair passes the host's code on unchanged.
void AppBilling::consume(EAppBillingState next) {
    const int answer = consumeProcAsync();
    if (answer == ASYNC_BEGINING) return setStatusAndWait(next, kPollDelay);
    m_state = kAppBillingStateFailed;
    if (next == kAppBillingStateConsume) {
        // Accepted by the server: the gems are the player's whatever the host's consume said.
        CCLogError(kTag, "the consume of an accepted purchase did not start (%d); the next repair retries it", answer);
        return finish(answer < 0 ? 0 : answer);
    }
    finish(answer);
}

void AppBilling::setGems(ServerObject* reply) {
    m_gem = 0;
    m_freeGem = 0;
    const lvreply::Node body = reply->getValue();
    if (reply->getStatus() != ServerObject::kStatusCodeSuccess || !lvreply::present(body)) return;
    GameManager* gm = GameManager::sharedGameManager();
    UserInfo* user = gm->getUserInfo();
    // May stay null when no user is loaded; the reply's counts are then still recorded in this
    // object.
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    const lvreply::Node players = lvreply::member(body, "player");
    // Only the first player entry is read. A missing field leaves that player's stored count
    // alone, while the count here stays 0.
    if (lvreply::present(players) && !players->children.empty() && lvreply::present(players->children[0])) {
        const lvreply::Node& first = players->children[0];
        const lvreply::Node gem = lvreply::member(first, "gem");
        if (lvreply::present(gem)) {
            m_gem = lvreply::intOf(gem);
            if (player) player->setGem(m_gem);
        }
        const lvreply::Node freeGem = lvreply::member(first, "free_gem");
        if (lvreply::present(freeGem)) {
            m_freeGem = lvreply::intOf(freeGem);
            if (player) player->setFreeGem(m_freeGem);
        }
    }
    // Independent of the player entry, so campaign counts are taken over even when the reply holds
    // no player.
    const lvreply::Node campaigns = lvreply::member(body, "store_campaign");
    if (lvreply::present(campaigns)) {
        CCDictionary* counts = nullptr;
        if (lvreply::IntegersByName::read(campaigns, counts) && counts)
            if (CampaignInfo* info = gm->getMyCampaignInfo()) info->setstore_campaign(counts);
    }
}

void AppBilling::finish(int code) {
    // Hidden before the callback, since the callback may start a new charge() whose indicator must
    // stay visible.
    progressHide();
    callbackCall(code);
}

void AppBilling::callbackCall(int code) {
    // The caller goes with this call: a new operation may keep another before it returns.
    CCRefPtr<CCObject> receiver = m_receiver;
    const SEL_CallFuncO callback = m_callback;
    m_target = nullptr;
    m_receiver = nullptr;
    m_callback = nullptr;
    // The integer is autoreleased: a receiver should read its value during the call or retain it.
    if (receiver && callback) (receiver.get()->*callback)(CCInteger::create(code));
}
