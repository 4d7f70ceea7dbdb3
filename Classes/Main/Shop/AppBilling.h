#pragma once
// The bridge to the host's in-app purchase. For now the part the server API uses: the host's native
// progress dialog that shows while a request waits.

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

protected:
    AppBilling() = default;
    ~AppBilling() override = default;

private:
    static AppBilling* s_instance;
};
