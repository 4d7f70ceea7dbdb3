/*
 * Tests the group of errand slots, kept in a dictionary whose keys are the errand types written as
 * strings. A helper builds three slots, two of them out on a run, and the tests look slots up,
 * list the youkai away, ask whether a run is over, derive reminders and pass the slots through the
 * byte form. The master rows last 600, 1800 and 7200 seconds, so moving the clock decides which
 * run has ended. A group without a dictionary is tried too and answers with null, false or an
 * empty list.
 */
#include "ErrandDataArray.h"

#include "CCValue.h"
#include "ErrandInfos.h"
#include "MasterTableFixture.h"

namespace {

constexpr double kStart = 1700000000;

const char* kErrandJson = R"({"mst_errand": {
    "1": {"character_experience": 0, "errand_second": 600, "errand_type": 1, "id": "e1", "shortcut_second": 60},
    "2": {"character_experience": 0, "errand_second": 1800, "errand_type": 2, "id": "e2", "shortcut_second": 60},
    "3": {"character_experience": 0, "errand_second": 7200, "errand_type": 3, "id": "e3", "shortcut_second": 60}}})";

class ErrandDataArrayTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        install<ErrandInfos>(kErrandJson);
        // 100 seconds into the runs, the near one has 500 seconds left and the far one 7100.
        setNow(kStart + 100);
    }
    // Slots 1 and 3 out since kStart (slot 3 with cardOnFar), slot 2 idle with no youkai.
    static ErrandDataArray* slots(const std::string& cardOnFar = "503") {
        CCDictionary* dict = CCDictionary::create();
        for (int type = 1; type <= 3; ++type) {
            ErrandData* slot = ErrandData::createDefaultData(static_cast<ErrandTypes>(type));
            if (type != 2) {
                slot->setstatus(1);
                slot->setlog_start_datetime(kStart);
                // An empty cardOnFar gives a slot that is running but names no youkai, a case the
                // list of those away must leave out.
                slot->setlog_character_id(type == 1 ? "501" : cardOnFar);
            }
            // Slots go in as "1", "2", "3"; the youkai list and the byte form are expected to keep
            // this order.
            dict->setObject(slot, std::to_string(type));
        }
        ErrandDataArray* errands = ErrandDataArray::create();
        errands->setErrandData(dict);
        return errands;
    }
    static std::vector<std::string> strings(CCArray* array) {
        std::vector<std::string> out;
        // The cast is unchecked, so the array passed in must hold nothing but CCString objects.
        for (CCObject* o : *array) out.push_back(static_cast<CCString*>(o)->getString());
        return out;
    }
};

TEST_F(ErrandDataArrayTest, slotsAreFoundAndReplacedByType) {
    ErrandDataArray* errands = slots();
    ASSERT_NE(nullptr, errands->getErrandDataByType(ErrandTypes::Walk));
    EXPECT_EQ(2, errands->getErrandDataByType(ErrandTypes::Walk)->geterrand_type());
    EXPECT_EQ(nullptr, errands->getErrandDataByType(static_cast<ErrandTypes>(4)));
    ErrandData* replacement = ErrandData::createDefaultData(ErrandTypes::Walk);
    replacement->setlevel(5);
    errands->replaceErrandData(ErrandTypes::Walk, replacement);
    EXPECT_EQ(replacement, errands->getErrandDataByType(ErrandTypes::Walk));
    // The count stays at 3 because the new slot takes the place of the old one instead of being
    // added beside it.
    EXPECT_EQ(3u, errands->getErrandData()->count());

    ErrandDataArray* empty = ErrandDataArray::create();
    // Replacing does not create the dictionary, so the new slot is dropped and later lookups still
    // give null.
    empty->replaceErrandData(ErrandTypes::Near, replacement);
    EXPECT_EQ(nullptr, empty->getErrandData()) << "nothing while there are no slots";
    EXPECT_EQ(nullptr, empty->getErrandDataByType(ErrandTypes::Near));
}

TEST_F(ErrandDataArrayTest, theYoukaiAwayAreThoseOnTheSlotsRuns) {
    ErrandDataArray* errands = slots();
    EXPECT_TRUE(errands->isErrandYoukai("501"));
    EXPECT_TRUE(errands->isErrandYoukai("503"));
    EXPECT_FALSE(errands->isErrandYoukai("502"));
    EXPECT_EQ((std::vector<std::string>{"501", "503"}), strings(errands->getErrandYoukaiList()));
    EXPECT_EQ((std::vector<std::string>{"501"}), strings(slots("")->getErrandYoukaiList()));
    // With no slots the list is an empty array rather than null, so callers can loop over it
    // directly.
    EXPECT_EQ(0u, ErrandDataArray::create()->getErrandYoukaiList()->count());
    EXPECT_FALSE(ErrandDataArray::create()->isErrandYoukai("501"));
}

TEST_F(ErrandDataArrayTest, anErrandIsCompletedOnceSomeRunIsOver) {
    ErrandDataArray* errands = slots();
    EXPECT_FALSE(errands->isErrandCompleted());
    // One finished run is enough: the near one ends exactly now, while the far one still has 6600
    // seconds to go.
    setNow(kStart + 600);  // the near errand's finish second
    EXPECT_TRUE(errands->isErrandCompleted());
    EXPECT_FALSE(ErrandDataArray::create()->isErrandCompleted());
}

TEST_F(ErrandDataArrayTest, aRunningErrandGivesAReminderOfItsTypeAndAFinishedOneNone) {
    struct Case {
        // For types 1 to 3 the tag is the type plus 3; the types just outside, 0 and 4, give 0.
        int type, tag;
    } tags[] = {{1, 4}, {2, 5}, {3, 6}, {0, 0}, {4, 0}};
    for (const Case& c : tags)
        EXPECT_EQ(c.tag, ErrandDataArray::getLocalNotificationTag(static_cast<ErrandTypes>(c.type)))
            << c.type;

    ErrandDataArray* errands = slots();
    LocalNotificationData* far = errands->getLocalNotificationData(ErrandTypes::Far);
    ASSERT_NE(nullptr, far);
    EXPECT_EQ(LocalNotificationData::LocalNotificationTags::Errand3, far->getTag());
    EXPECT_EQ(7100, far->getRestSecond());
    EXPECT_EQ("【貓又】好像從遠行的派遣回來了喵", far->getMessage());
    LocalNotificationData* near = errands->getLocalNotificationData(ErrandTypes::Near);
    ASSERT_NE(nullptr, near);
    EXPECT_EQ("【貓又】好像從附近的派遣回來了喵", near->getMessage());
    EXPECT_EQ(500, near->getRestSecond());
    EXPECT_EQ(nullptr, errands->getLocalNotificationData(ErrandTypes::Walk)) << "idle";
    // At the finish second no time is left to wait for, so the near slot gives null although its
    // stored status is still 1.
    setNow(kStart + 600);
    EXPECT_EQ(nullptr, errands->getLocalNotificationData(ErrandTypes::Near)) << "over";
    EXPECT_EQ(nullptr, ErrandDataArray::create()->getLocalNotificationData(ErrandTypes::Near));
}

TEST_F(ErrandDataArrayTest, theSlotsComeBackFromTheKeptFormInTheirOrder) {
    ByteStream stream;
    slots()->serialize(stream);
    ErrandDataArray* back = ErrandDataArray::create();
    ASSERT_TRUE(back->deserialize(stream));
    EXPECT_EQ(0u, stream.remaining());
    std::vector<std::string> keys;
    for (const CCDictElement& e : *back->getErrandData()) keys.push_back(e.getStrKey());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), keys);
    EXPECT_EQ(kStart, back->getErrandDataByType(ErrandTypes::Far)->getlog_start_datetime());
    EXPECT_EQ("503", back->getErrandDataByType(ErrandTypes::Far)->getlog_character_id());

    ByteStream none;
    ErrandDataArray::create()->serialize(none);
    // A group without slots is written as one byte of value 1, which is enough to read the missing
    // dictionary back.
    EXPECT_EQ(std::string(1, '\1'), none.str());
    // Reading starts from a group that has slots, to show that deserialize clears the old
    // dictionary instead of leaving it in place.
    ErrandDataArray* noSlots = slots();
    ASSERT_TRUE(noSlots->deserialize(none));
    EXPECT_EQ(nullptr, noSlots->getErrandData());
}

}  // namespace
