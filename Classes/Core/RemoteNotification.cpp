#include "RemoteNotification.h"

#include "JniHelper.h"

namespace {

// Made once: the hub asks every frame until a push id arrives, and a frame allocates nothing.
const std::string& hostClass() {
    static const std::string name = JniHelper::kHostClassName;
    return name;
}

}  // namespace

bool RemoteNotification::hasRemoteId() {
    static const std::string method = "hasRegistrationId";
    static const std::string signature = "()Z";
    return JniHelper::callStaticBooleanMethod(hostClass(), method, signature);
}

std::string RemoteNotification::getRemoteId() {
    return JniHelper::callStaticStringMethod(JniHelper::kHostClassName, "getRegistrationId", "()Ljava/lang/String;");
}
