#pragma once
// The one object that talks to the host's in-app purchase. It calls the host activity's billing methods,
// polls the asynchronous ones every half second (as delayed actions on the caller's node), hands a
// finished purchase to the server ("StoreService.buyGemAndroid") and has the host consume the receipt
// only once the server has accepted it, so a paid purchase is never lost: until consumed, the receipt
// waits on the host and the next repair sends it again.
//
// A purchase runs idle → purchasing → (server) → consuming and ends consuming or failed; a repair runs
// in the repair state. The caller's callback gets an engine integer: 30000 never, −2 when nothing was
// bought, −3 when the server gave no reply or refused, a host code otherwise (0 or more after a
// purchase the server accepted, whatever the consume answered). getLastError then names the step.
//
// Its progressShow / progressHide are also the busy indicator of the server calls.

#include <string>

#include "CCNode.h"
#include "CCObject.h"
#include "CCSelectors.h"

class ServerObject;

// Host work that has begun and is polled later.
inline constexpr int ASYNC_BEGINING = 30000;

// Plain enum: the values are the state's integers.
enum EAppBillingState : int {
    kAppBillingStateSetUp = 0,
    kAppBillingStateRepair = 1,
    kAppBillingStateIdle = 2,
    kAppBillingStatePurchase = 3,
    kAppBillingStateConsume = 6,
    kAppBillingStateFailed = 7,
};

class AppBilling : public CCObject {
public:
    // The step a failure stopped at (getLastError).
    enum LastError : int {
        kErrorNothingBought = 10,
        kErrorNoReply = 13,
        kErrorPurchaseRefused = 14,
        kErrorRepairRefused = 15,
        kErrorChargeReady = 16,
        kErrorBeginAsync = 17,
        kErrorBeginAsyncResult = 18,
        kErrorConsume = 19,
        kErrorRequest = 20,
    };
    // What the callback hears besides the host's own codes.
    static constexpr int kCodeNothingBought = -2, kCodeFailed = -3, kCodeAlreadyInitialized = -2;
    // Seconds between two polls of the host.
    static constexpr float kPollDelay = 0.5f;

    // Created on first use; lives until dispose().
    static AppBilling* getInstance();
    // Releases the singleton, if any; the next getInstance makes a new one, idle and not set up.
    static void dispose();

    // The host activity's busy indicator.
    void progressShow();
    void progressHide();

    int getLastError() const { return m_lastError; }
    EAppBillingState getState() const { return m_state; }
    bool isInitialized() const { return m_initialized; }
    // What the last server reply of a purchase or repair granted (0 when it reported nothing).
    int getGem() const { return m_gem; }
    int getFreeGem() const { return m_freeGem; }
    const std::string& getProductId() const { return m_productId; }

    // True when the host has no purchase transaction going.
    bool checkBillingFinish();
    int checkConnectivity();
    // Whether a purchase may start now.
    bool chargeReady();

    // The host's set-up without a caller: −2 when already set up, else the host's code.
    int initialize();
    // Starts the host's set-up; the callback comes with the set-up's code when the answer is 30000.
    // −2 when already set up (nothing started, no callback).
    int initialize(CCNode* target, SEL_CallFuncO callback);
    // Starts a purchase of the product with the developer payload "payloadHead,payloadTail": 30000 (the
    // callback follows) or −1 (nothing started; getLastError says why).
    int charge(CCNode* target, SEL_CallFuncO callback, const std::string& productId, const std::string& payloadHead,
               const std::string& payloadTail);
    // Settles a purchase an earlier run left unfinished: 30000 (the callback follows), 0 or below when
    // there is nothing to do or the host's query failed, or the host's code of a consume that did not
    // start.
    int repair(CCNode* target, SEL_CallFuncO callback);
    // The same two with the polls on `node` and the callback on another object (a relay that is no node).
    int initialize(CCNode* node, CCObject* receiver, SEL_CallFuncO callback);
    int repair(CCNode* node, CCObject* receiver, SEL_CallFuncO callback);

    // The host's receipt of the last purchase: its JSON and signature. Always true.
    bool getPurchaseData(std::string& json, std::string& signature);
    // The receipt, and its developer payload split at its first ',' after the host's prefix (up to the
    // first ':'): 0, or −2 when the receipt is no JSON object with a text "developerPayload".
    int getCheckData(std::string& json, std::string& signature, std::string& payloadFirst, std::string& payloadRest);
    // The same split of a receipt already read (no host call).
    static int splitCheckData(const std::string& json, std::string& payloadFirst, std::string& payloadRest);

    // The stand-alone shop scene's per-frame hook; a purchase needs nothing from it.
    void tick() {}
    void resetTransaction() {}

    // The reply of the server to a sent receipt.
    virtual void responseCallback(CCObject* reply);

    // The thin wrappers of the host's methods.
    int beginBillingProcess();
    int beginBillingProcessAsync();
    int beginBillingProcessAsyncResult();
    bool requestBilling(const std::string& productId, const std::string& payload);
    int requestBillingAsync(const std::string& productId, const std::string& payload);
    bool checkAsyncFinished();
    bool checkStayNothing();
    int consumeProc();
    int consumeProcAsync();
    int consumeProcAsyncResult();
    bool checkBillingOnReady();
    int reQueryInventory();
    // Above 0 when an unfinished purchase waits on the host.
    int recheck() { return reQueryInventory(); }

protected:
    AppBilling() = default;
    ~AppBilling() override = default;

private:
    void keepCaller(CCNode* node, CCObject* receiver, SEL_CallFuncO callback);
    void setStatusAndWait(EAppBillingState state, float delay);
    void eventCallback(CCNode* node);
    void callbackCall(int code);
    // Hides the indicator, then tells the caller.
    void finish(int code);
    void sendReceipt(const std::string& json, const std::string& signature);
    void setGems(ServerObject* reply);
    // After the server accepted: the consume, polled in `next`; `accepted` codes are never failures.
    void consume(EAppBillingState next);

    static AppBilling* s_instance;

    EAppBillingState m_state = kAppBillingStateIdle;
    bool m_initialized = false;
    int m_lastError = 0;
    std::string m_productId;
    int m_gem = 0;
    int m_freeGem = 0;
    // Held while an operation is pending, so that a late poll or reply never calls a freed node; the poll
    // itself runs on the node and is dropped with its actions when the node leaves the stage.
    CCRefPtr<CCNode> m_target;
    CCRefPtr<CCObject> m_receiver;
    SEL_CallFuncO m_callback = nullptr;
};
