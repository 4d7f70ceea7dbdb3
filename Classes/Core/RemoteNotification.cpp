#include "RemoteNotification.h"

#include "JniHelper.h"

bool RemoteNotification::hasRemoteId() {
    return JniHelper::callStaticBooleanMethod(JniHelper::kHostClassName, "hasRegistrationId", "()Z");
}

std::string RemoteNotification::getRemoteId() {
    return JniHelper::callStaticStringMethod(JniHelper::kHostClassName, "getRegistrationId", "()Ljava/lang/String;");
}
