#include "LocalNotificationDataArray.h"

#include "CCAutoreleasePool.h"
#include "CCValue.h"
#include "MapInfo.h"
#include "Mail.h"
#include "recording/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

class RecordsTest : public ::testing::Test {
protected:
    // Objects from create() are left to the autorelease pool. No main loop drains it in a test, so
    // it is emptied here and objects do not pile up from one test to the next.
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
};

LocalNotificationData* notification(int seconds, const std::string& message) {
    LocalNotificationData* d = LocalNotificationData::create();
    d->setRestSecond(seconds);
    d->setMessage(message);
    return d;
}

TEST_F(RecordsTest, notificationsStayInAscendingTimeAndEqualTimesKeepTheirOrder) {
    LocalNotificationDataArray* list = LocalNotificationDataArray::create();
    ASSERT_NE(list->getNotifications(), nullptr);
    EXPECT_EQ(list->getNotifications()->count(), 0u);
    // Times repeat and arrive unsorted, with the message naming the arrival order. Sorted they are
    // 0 d, 100 b and e, 300 a and c, 900 f. A new entry goes behind those of equal time, which
    // keeps b before e and a before c.
    const std::pair<int, const char*> added[] = {{300, "a"}, {100, "b"}, {300, "c"}, {0, "d"}, {100, "e"}, {900, "f"}};
    for (const auto& [seconds, message] : added) list->addLocalNotificationData(notification(seconds, message));
    // A null entry is ignored; the order read below still has six letters.
    list->addLocalNotificationData(nullptr);
    std::string order;
    for (CCObject* o : *list->getNotifications()) order += static_cast<LocalNotificationData*>(o)->getMessage();
    EXPECT_EQ(order, "dbeacf");
}

TEST_F(RecordsTest, removingAllNotificationsCancelsIdsOneToSix) {
    RecordingHost host;
    // Registers the Java method before the call so that it can be resolved; the signature takes
    // one int and returns nothing.
    ASSERT_TRUE(host.answer("cancelMessage", "(I)V"));
    LocalNotificationDataArray::removeAllNotification();
    auto calls = host.callsTo("cancelMessage");
    ASSERT_EQ(calls.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(calls[i].arguments, (JniArguments{i + 1}));
}

TEST_F(RecordsTest, freshRecordsStartEmptyAndTheirSettersKeepWhatTheyAreGiven) {
    LocalNotificationData* d = LocalNotificationData::create();
    EXPECT_EQ(d->getRestSecond(), 0);
    EXPECT_EQ(d->getMessage(), "");
    d->setTag(LocalNotificationData::LocalNotificationTags::Errand2);
    // The number behind the tag is pinned, so inserting a tag before it in the enum would fail
    // here.
    EXPECT_EQ(static_cast<int>(d->getTag()), 5);

    Mail* mail = Mail::create();
    EXPECT_EQ(mail->getAppVersion(), 0);
    // The joined text is empty only if each of the five parts is empty.
    EXPECT_EQ(mail->getAddress() + mail->getTitle() + mail->getBody() + mail->getUserName() + mail->getUserId(), "");

    MapInfo* point = MapInfo::create();
    EXPECT_EQ(point->getPoint(), CCPoint(0, 0));
    EXPECT_EQ(point->getNextIds(), nullptr);
    // The point is stored by value: changing the caller's copy to x 99 afterwards must leave 12.5
    // in the record.
    CCPoint where(12.5f, -3.0f);
    point->setPoint(where);
    where.x = 99;
    EXPECT_EQ(point->getPoint(), CCPoint(12.5f, -3.0f));
    CCArray* next = CCArray::create();
    next->addObject(CCInteger::create(4));
    // The count is compared with its value before the call, so only the setter's own effect is
    // measured. Setting the array adds one reference, and setting null gives that one back.
    const unsigned int before = next->retainCount();
    point->setNextIds(next);
    EXPECT_EQ(next->retainCount(), before + 1);
    point->setNextIds(nullptr);
    EXPECT_EQ(next->retainCount(), before);
}

}  // namespace
