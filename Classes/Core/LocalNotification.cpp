/*
 * Forwards both calls over JNI to static Java methods of the host class; each signature string
 * must match the Java declaration and the order of the arguments passed.
 */
#include "LocalNotification.h"

#include "JniHelper.h"

void LocalNotification::showMessage(const std::string& title, const std::string& message, int id, int seconds,
                                    int tag) {
    JniHelper::callStaticVoidMethod(JniHelper::kHostClassName, "showMessage",
                                    "(Ljava/lang/String;Ljava/lang/String;III)V", title, message, id, seconds, tag);
}

void LocalNotification::cancelMessage(int id) {
    JniHelper::callStaticVoidMethod(JniHelper::kHostClassName, "cancelMessage", "(I)V", id);
}
