#pragma once
// The bridge to the host's in-app purchase. For now the part the server API and the download screen use:
// the host's native progress dialog that shows while a request waits, and the purchase state, which has no
// pending step while purchases are not built.

#include "CCObject.h"

class AppBilling : public CCObject {
public:
    // Created on first use; lives until dispose().
    static AppBilling* getInstance();
    // Releases the singleton, if any.
    static void dispose();

    // Shows / hides the host activity's progress dialog (static methods "progressDialogShow" and
    // "progressDialogHide", both "()V").
    void progressShow();
    void progressHide();

    // True when no purchase step is pending.
    bool checkBillingFinish() const { return true; }
    // The per-frame hook of a running purchase.
    void tick() {}
    void resetTransaction() {}

protected:
    AppBilling() = default;
    ~AppBilling() override = default;

private:
    static AppBilling* s_instance;
};
