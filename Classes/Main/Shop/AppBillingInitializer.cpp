/*
 * Joins the billing set-up and the settling of waiting purchases into one operation with one final
 * callback. The relay keeps the caller and receives the bridge's callbacks itself: the set-up's
 * code leads to a repair, and repairs repeat while a receipt waits. When no set-up starts, the
 * repair is tried at once.
 */
#include "AppBillingInitializer.h"

#include "AppBilling.h"
#include "CCValue.h"

namespace {

// The bridge's callbacks land on this relay, which is no screen: it steps through the set-up and the
// repairs and tells the kept caller at the end.
class BillingRelay : public CCObject {
public:
    static BillingRelay* shared() {
        static BillingRelay* relay = new BillingRelay();
        return relay;
    }

    void start(CCNode* target, SEL_CallFuncO callback) {
        m_target = target;
        m_callback = callback;
    }
    CCNode* target() const { return m_target.get(); }
    bool pending() const { return m_target.get() != nullptr; }

    void abinitCallback(CCObject* object) {
        const int code = codeOf(object);
        // If no repair starts, the caller hears the set-up's code, not the repair's.
        if (code == 1 || code == AppBilling::kCodeAlreadyInitialized) {
            if (repair() == ASYNC_BEGINING) return;
        }
        done(code);
    }

    void repairCallback(CCObject* object) {
        int code = codeOf(object);
        if (code == 1) {
            code = AppBilling::getInstance()->recheck();
            if (code == 1) {
                // A started repair answers 30000 and calls back here, so receipts are settled one
                // after another.
                code = repair();
                if (code > 0) return;
            }
        }
        done(code);
    }

    int repair() {
        return AppBilling::getInstance()->repair(m_target.get(), this,
                                                  callfuncO_selector(BillingRelay::repairCallback));
    }

    void done(int code) {
        AppBilling::getInstance()->progressHide();
        CCRefPtr<CCNode> target = m_target;
        const SEL_CallFuncO callback = m_callback;
        // Cleared before the call, so the callback sees pending() as false and may start again.
        m_target = nullptr;
        m_callback = nullptr;
        if (target && callback) (target.get()->*callback)(CCInteger::create(code));
    }

private:
    static int codeOf(CCObject* object) {
        auto* code = dynamic_cast<CCInteger*>(object);
        return code ? code->getValue() : AppBilling::kCodeFailed;
    }

    CCRefPtr<CCNode> m_target;
    SEL_CallFuncO m_callback = nullptr;
};

}  // namespace

int AppBillingInitializer::initializeAppBilling(CCNode* target, SEL_CallFuncO callback, bool showIndicator) {
    BillingRelay* relay = BillingRelay::shared();
    relay->start(target, callback);
    AppBilling* billing = AppBilling::getInstance();
    // Any other answer means abinitCallback() will not be called, so the repair starts from here.
    if (billing->initialize(target, relay, callfuncO_selector(BillingRelay::abinitCallback)) != ASYNC_BEGINING) {
        const int answer = relay->repair();
        if (answer != ASYNC_BEGINING) {
            // Nothing is pending: the caller is forgotten and gets the result as the return value
            // only.
            relay->start(nullptr, nullptr);
            return answer < 0 ? answer : 0;
        }
    }
    if (showIndicator) billing->progressShow();
    return ASYNC_BEGINING;
}

bool AppBillingInitializer::isPending() { return BillingRelay::shared()->pending(); }
