/*
 * Checks how read marks for notices are kept in a file and how they decide what counts as new.
 * Ordinary notices are marked by id in one list, while standing notices store the update time that
 * was read under a key of their own. Marks belong to the id and not to the object, so tests build
 * fresh records with the same id to see what was stored. The count of new notices takes in both
 * kinds.
 */
#include "InformationArray.h"

#include "CCFileUtils.h"
#include "CCValue.h"
#include "MasterTableFixture.h"

namespace {

class InformationArrayTest : public MasterTableFixture {
protected:
    static Information* notice(const char* id) {
        Information* i = Information::create();
        i->setid(id);
        return i;
    }
    // The update time is part of what makes a standing notice new, so it is given along with the
    // id.
    static FixedInformation* standing(const char* id, double updated) {
        FixedInformation* i = FixedInformation::create();
        i->setid(id);
        i->setupdate_datetime(updated);
        return i;
    }
    // Three notices in all, two ordinary and one standing, so an untouched set counts 3. Both
    // lists are created here because a fresh InformationArray does not bring them filled.
    static InformationArray* notices() {
        InformationArray* all = InformationArray::create();
        all->setInformations(CCArray::create());
        all->getInformations()->addObject(notice("1"));
        all->getInformations()->addObject(notice("2"));
        all->setFixedInformations(CCArray::create());
        all->getFixedInformations()->addObject(standing("f1", 1000.25));
        return all;
    }
};

TEST_F(InformationArrayTest, everyNoticeIsNewUntilReadAndTheMarkOutlastsARestart) {
    InformationArray* all = notices();
    EXPECT_EQ(3, all->getNewInformationCount()) << "no file";
    // Refreshing with no file present writes an empty list, which has to read the same as no file
    // at all: nothing is marked.
    InformationArray::refreshData();
    EXPECT_EQ(3, all->getNewInformationCount()) << "an empty list";

    static_cast<Information*>(all->getInformations()->objectAtIndex(1))->setAlreadyRead();
    // Marking the same notice twice is intended. The count must drop by one, from 3 to 2, and the
    // stored list must hold the id once.
    static_cast<Information*>(all->getInformations()->objectAtIndex(1))->setAlreadyRead();
    EXPECT_EQ(2, all->getNewInformationCount());
    // Reads the file directly, past the class under test, so the mark is shown to be on disk and
    // not merely in memory.
    CCDictionary* marks = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(
        InformationArray::getSaveFilePath());
    ASSERT_NE(nullptr, marks);
    auto* list = dynamic_cast<CCArray*>(marks->objectForKey("informationArray"));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1u, list->count()) << "an id is marked once";

    // Another run: new records of the same notices, the same file.
    GameManager::purge();
    InformationArray* again = notices();
    EXPECT_FALSE(static_cast<Information*>(again->getInformations()->objectAtIndex(1))->isNew());
    EXPECT_TRUE(static_cast<Information*>(again->getInformations()->objectAtIndex(0))->isNew());
    InformationArray::refreshData();
    EXPECT_EQ(2, again->getNewInformationCount()) << "refreshing keeps the list";

    // Removing the data forgets the marks, so all three notices are new again. An array whose
    // lists were not set counts 0 instead of failing.
    InformationArray::removeData();
    EXPECT_EQ(3, again->getNewInformationCount());
    EXPECT_EQ(0, InformationArray::create()->getNewInformationCount());
}

TEST_F(InformationArrayTest, aNoticeReadBeforeTheListExistsStillCounts) {
    // Marking has to create the missing list itself, since refreshData was not called first. The
    // second notice("5") is a different object and still finds the mark by its id.
    notice("5")->setAlreadyRead();
    EXPECT_FALSE(notice("5")->isNew());
}

// A standing notice is new while its update time is later than the stored one; an equal time
// counts as read.
TEST_F(InformationArrayTest, aStandingNoticeUpdatedAfterItWasReadIsNewAgain) {
    FixedInformation* info = standing("f1", 1000.25);
    EXPECT_EQ("fixedinformationf1", info->getSaveKey());
    EXPECT_TRUE(info->isNew());
    info->setAlreadyRead();
    EXPECT_FALSE(info->isNew());
    auto* mark = dynamic_cast<CCString*>(InformationArray::loadData()->objectForKey("fixedinformationf1"));
    ASSERT_NE(nullptr, mark);
    // The mark is text with six decimals, so the fraction survives. Cut to 1000, it would leave
    // the notice of 1000.25 newer than its own mark, and reading it would have no effect.
    EXPECT_EQ("1000.250000", mark->getString());

    FixedInformation* updated = standing("f1", 1000.5);
    EXPECT_TRUE(updated->isNew());
    // 999 lies before the stored 1000.25, so this record counts as read although this object was
    // not marked itself.
    FixedInformation* older = standing("f1", 999);
    EXPECT_FALSE(older->isNew());
    older->setAlreadyRead();
    EXPECT_TRUE(updated->isNew()) << "an older update does not move the mark back";
    updated->setAlreadyRead();
    EXPECT_FALSE(updated->isNew());
}

TEST_F(InformationArrayTest, aNoticesStartDateIsTheCalendarDayAtTheServersZone) {
    Information* info = notice("1");
    info->setstart_datetime(1704038400);  // 2023-12-31 16:00:00 UTC, 2024-01-01 00:00 at UTC+8
    EXPECT_EQ("2024/01/01", info->getStartDateText());
    // One second before midnight at UTC+8 still belongs to the previous day, here in the previous
    // year, so the zone has to be applied before the date is cut off.
    info->setstart_datetime(1704038399);
    EXPECT_EQ("2023/12/31", info->getStartDateText());
}

}  // namespace
