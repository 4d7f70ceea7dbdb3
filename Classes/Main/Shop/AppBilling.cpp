#include "AppBilling.h"

#include "JniHelper.h"

AppBilling* AppBilling::s_instance = nullptr;

AppBilling* AppBilling::getInstance() {
    if (!s_instance) s_instance = new AppBilling();
    return s_instance;
}

void AppBilling::dispose() { CC_SAFE_RELEASE_NULL(s_instance); }

void AppBilling::progressShow() {
    JniHelper::callStaticVoidMethod(JniHelper::kHostClassName, "progressDialogShow", "()V");
}

void AppBilling::progressHide() {
    JniHelper::callStaticVoidMethod(JniHelper::kHostClassName, "progressDialogHide", "()V");
}
