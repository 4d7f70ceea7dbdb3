/*
 * Checks that a present's times are printed as dates in UTC+8, zero-padded and with fractions of a
 * second cut off.
 */
#include "Present.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"

namespace {

class PresentTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
};

TEST_F(PresentTest, datesAreTheServersZoneWithTwoDigitFields) {
    // A new present has insert time 0, which is already 08:00 on the first day in UTC+8.
    Present* present = Present::create();
    EXPECT_EQ("1970/01/01", present->getInsertDateString());
    EXPECT_EQ("01/01 08:00", present->getReceiveTimeString());
    present->setInsertTime(1704038399.9);  // 2023-12-31 23:59:59 at UTC+8, the fraction dropped
    EXPECT_EQ("2023/12/31", present->getInsertDateString());
    EXPECT_EQ("12/31 23:59", present->getReceiveTimeString());
    present->setInsertTime(1706745660);  // 2024-02-01 08:01:00 at UTC+8
    EXPECT_EQ("2024/02/01", present->getInsertDateString());
    EXPECT_EQ("02/01 08:01", present->getReceiveTimeString());
    // This is midnight in UTC+8, still the previous day in UTC, so a conversion without the offset
    // would print 2023/12/31.
    EXPECT_EQ("2024/01/01", Present::getDateString(1704038400));
}

}  // namespace
