#include "AppBilling.h"

#include "recording/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

TEST(AppBilling, theProgressDialogIsShownAndHiddenThroughTheHostActivity) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    AppBilling* billing = AppBilling::getInstance();
    EXPECT_EQ(billing, AppBilling::getInstance());
    billing->progressShow();
    billing->progressHide();
    billing->progressHide();
    auto calls = host.calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ("progressDialogShow", calls[0].methodName);
    EXPECT_EQ("()V", calls[0].signature);
    EXPECT_EQ(JniHelper::kHostClassName, calls[0].className);
    EXPECT_EQ("progressDialogHide", calls[1].methodName);
    AppBilling::dispose();
    AppBilling::dispose();  // nothing left to release
    EXPECT_NE(nullptr, AppBilling::getInstance());
    AppBilling::dispose();
}

}  // namespace
