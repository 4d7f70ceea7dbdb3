#pragma once
// The reminders to schedule, kept in ascending order of the seconds until they fire.

#include "CCArray.h"
#include "LocalNotificationData.h"

class LocalNotificationDataArray : public CCObject {
public:
    CREATE_FUNC(LocalNotificationDataArray)
    // Starts with a new empty list.
    virtual bool init();

    // Array of LocalNotificationData; retained.
    virtual CCArray* getNotifications() const { return m_notifications; }
    virtual void setNotifications(CCArray* v) { m_notifications = v; }

    // Inserts before the first entry that fires later, so equal times keep their insertion order.
    void addLocalNotificationData(LocalNotificationData* data);
    // Cancels the host's pending notifications, ids 1 to 6.
    static void removeAllNotification();

protected:
    LocalNotificationDataArray() = default;
    ~LocalNotificationDataArray() override = default;

private:
    CCRefPtr<CCArray> m_notifications;
};
