/*
 * Keeps reminders sorted by the seconds left, soonest first, and cancels those scheduled with the
 * host.
 */
#include "LocalNotificationDataArray.h"

#include "LocalNotification.h"

bool LocalNotificationDataArray::init() {
    m_notifications = CCArray::create();
    return true;
}

void LocalNotificationDataArray::addLocalNotificationData(LocalNotificationData* data) {
    if (!data) return;
    if (!m_notifications) m_notifications = CCArray::create();
    unsigned int at = 0;
    for (; at < m_notifications->count(); ++at) {
        auto* other = static_cast<LocalNotificationData*>(m_notifications->objectAtIndex(at));
        // Strictly greater, so equal times keep their order of arrival: adding 300 to 60, 300, 500
        // inserts at index 2.
        if (other->getRestSecond() > data->getRestSecond()) break;
    }
    m_notifications->insertObject(data, at);
}

void LocalNotificationDataArray::removeAllNotification() {
    // Cancels by tag number over the whole range from StaminaFull (1) to Errand3 (6), whether or
    // not a reminder is listed; m_notifications itself is not changed.
    for (int id = 1; id <= 6; ++id) LocalNotification::cancelMessage(id);
}
