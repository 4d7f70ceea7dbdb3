/*
 * Tests one errand slot: when its run is over, how experience raises its level, its materials by
 * attribute and its byte form, and then the result object that carries a slot with its gains. The
 * fixture installs a master row and a level curve for type 1 alone, so the same calls on other
 * types show the behaviour without master data. Time tests set the clock with setNow before
 * asking, because status and rest time are worked out from the start, the row's duration and the
 * current time.
 */
#include "ErrandData.h"

#include "ErrandExperienceInfos.h"
#include "ErrandInfos.h"
#include "ErrandResultData.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

constexpr double kStart = 1700000000;
// Must equal errand_second in the row below, since the expected finish times are computed from it.
constexpr int kNearSeconds = 3600;

const char* kErrandJson = R"({"mst_errand": {
    "1": {"character_experience": 50, "errand_second": 3600, "errand_type": 1, "id": "e1", "shortcut_second": 600}}})";
// Errand type 1 rises to level 3; type 2 has no curve.
const char* kCurvesJson = R"({"mst_errand_experience": {
    "1": {"errand_type": 1, "level": [{"errand_type": 1, "level": 1, "experience": 100},
                                      {"errand_type": 1, "level": 2, "experience": 250},
                                      {"errand_type": 1, "level": 3, "experience": 0}]}}})";

// In the curve, experience is the cost of leaving a level: 100 for level 1, 250 for level 2, and 0
// for level 3, the last.
class ErrandDataTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        install<ErrandInfos>(kErrandJson);
        install<ErrandExperienceInfos>(kCurvesJson);
    }
    // The finish time is left unset, so getCalcFinishTime has to derive it from the start and the
    // master row. A shortcut of 0 means that the run was not cut short.
    static ErrandData* running(int status, double shortcut = 0) {
        ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Near);
        slot->setstatus(status);
        slot->setlog_start_datetime(kStart);
        slot->setlog_shortcut_datetime(shortcut);
        return slot;
    }
};

// The client status is 0 when idle, 1 while running and 2 once over. With status 1 the run is over
// when the clock reaches kStart + 3600 or a shortcut time is set; the unknown status 3 also reads
// as over. The rest time ignores the shortcut, so the run cut short still reports 3590 seconds,
// and it turns negative after the finish.
TEST_F(ErrandDataTest, aRunIsOverAtItsFinishSecondOrOnceCutShort) {
    struct Case {
        const char* what;
        int status;
        double now, shortcut;
        int clientStatus, rest;
    } cases[] = {
        {"idle", 0, kStart + 10, 0, 0, kNearSeconds - 10},
        {"running", 1, kStart + 10, 0, 1, kNearSeconds - 10},
        {"one second left", 1, kStart + kNearSeconds - 1, 0, 1, 1},
        {"at the finish second", 1, kStart + kNearSeconds, 0, 2, 0},
        {"past the finish", 1, kStart + kNearSeconds + 30, 0, 2, -30},
        {"cut short with time left", 1, kStart + 10, kStart + 5, 2, kNearSeconds - 10},
        {"an unknown status", 3, kStart + 10, 0, 2, kNearSeconds - 10},
        {"a fraction of a second left counts whole seconds", 1, kStart + kNearSeconds - 0.5, 0, 1, 0},
    };
    for (const Case& c : cases) {
        setNow(c.now);
        ErrandData* slot = running(c.status, c.shortcut);
        EXPECT_EQ(kStart + kNearSeconds, slot->getCalcFinishTime()) << c.what;
        EXPECT_EQ(c.clientStatus, slot->getClientStatus()) << c.what;
        // Half a second before the finish the rest is cut to 0 while the status is still 1, so a
        // rest of 0 does not prove that the run is over.
        EXPECT_EQ(c.rest, slot->getRestTime()) << c.what;
    }
}

TEST_F(ErrandDataTest, aKindWithoutMasterRowEndsAtItsStart) {
    setNow(kStart + 1);
    ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Walk);
    // Type 2 has no row, so its duration counts as 0 and the run is already over one second after
    // its start.
    slot->setstatus(1);
    slot->setlog_start_datetime(kStart);
    EXPECT_EQ(kStart, slot->getCalcFinishTime());
    EXPECT_EQ(2, slot->getClientStatus());
}

// A level is gained when stored plus added experience reaches its cost, which is then subtracted.
// 99 + 1 pays exactly 100 and leaves 0 at level 2, while 10 + 239 = 249 is one short of 250 and
// stays there. Arriving at level 3 sets the experience to 0, but a slot already past the maximum
// keeps both values unchanged.
TEST_F(ErrandDataTest, experienceRaisesAsManyLevelsAsItPaysForAndStopsAtTheMaximum) {
    struct Case {
        int type, level, experience, added;
        int level2, experience2;
    } cases[] = {
        {1, 1, 0, 50, 1, 50},
        {1, 1, 0, 100, 2, 0},
        {1, 1, 99, 1, 2, 0},
        {1, 2, 10, 239, 2, 249},
        {1, 1, 50, 400, 3, 0},  // 450 pays 100 and 250; the maximum drops the
                                // surplus
        {1, 2, 0, 250, 3, 0},
        {1, 3, 0, 500, 3, 0},
        {1, 9, 5, 500, 9, 5},  // past the maximum
        {2, 1, 5, 10, 1, 5},   // no curve: always at the maximum
    };
    for (const Case& c : cases) {
        ErrandData* slot = ErrandData::createDefaultData(static_cast<ErrandTypes>(c.type));
        slot->setlevel(c.level);
        slot->setexperience(c.experience);
        slot->addExperience(c.added);
        EXPECT_EQ(c.level2, slot->getlevel()) << c.type << " L" << c.level << " +" << c.added;
        EXPECT_EQ(c.experience2, slot->getexperience()) << c.type << " L" << c.level << " +" << c.added;
    }
}

TEST_F(ErrandDataTest, theNeedOfALevelComesFromTheCurveAndIsZeroAtTheMaximum) {
    ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Near);
    EXPECT_EQ(1, slot->getlevel());
    EXPECT_EQ(0, slot->getexperience());
    EXPECT_EQ(0, slot->getstatus());
    EXPECT_EQ(3, slot->getMaxLevel());
    EXPECT_EQ(100, slot->getNeedExperienceToNextLv());
    EXPECT_EQ(250, slot->getNeedExperience(2));
    EXPECT_EQ(0, slot->getNeedExperience(7)) << "a level the curve lacks";
    slot->setlevel(3);
    EXPECT_TRUE(slot->isMaxLevel());
    // The curve lists 100 for level 1, yet a slot at its maximum reports 0 even for a lower level.
    EXPECT_EQ(0, slot->getNeedExperience(1));
    // Without the curves the maximum level is 0, so a fresh slot at level 1 already counts as
    // full. SetUp installs the table again for the next test.
    GameManager::sharedGameManager()->setErrandExperienceInfos(nullptr);
    EXPECT_EQ(0, slot->getMaxLevel());
    EXPECT_TRUE(ErrandData::createDefaultData(ErrandTypes::Near)->isMaxLevel());
}

// Each material is set to its own attribute number, 1 to 5, so a swapped pair would fail. 0 and 6
// lie just outside the range and must give 0.
TEST_F(ErrandDataTest, materialsAreReadByAttribute) {
    ErrandData* slot = ErrandData::create();
    slot->setlog_material_wood(1);
    slot->setlog_material_fire(2);
    slot->setlog_material_earth(3);
    slot->setlog_material_metal(4);
    slot->setlog_material_water(5);
    for (int attribute = 0; attribute <= 6; ++attribute)
        EXPECT_EQ(attribute >= 1 && attribute <= 5 ? attribute : 0, slot->getMaterialNum(attribute))
            << attribute;
}

TEST_F(ErrandDataTest, theKeptFormPutsTheMaterialOverflowBeforeTheObject) {
    ErrandData* slot = ErrandData::create();
    slot->setid("slot-1");
    slot->seterrand_type(2);
    slot->setlevel(3);
    slot->setexperience(4);
    slot->setstatus(1);
    slot->setcharacter_id("501");
    slot->setlog_errand_type(2);
    slot->setlog_level(3);
    slot->setlog_experience(9);
    slot->setlog_status(1);
    slot->setlog_start_datetime(1.5);
    slot->setlog_finish_datetime(2.25);
    slot->setlog_character_id("502");
    slot->setlog_shortcut_stamina(6);
    slot->setlog_shortcut_datetime(3.75);
    slot->setlog_great_success_flag(1);
    slot->setlog_errand_experience(11);
    slot->setlog_character_experience(12);
    slot->setlog_material_wood(13);
    slot->setlog_material_fire(14);
    slot->setlog_material_earth(15);
    slot->setlog_material_metal(16);
    slot->setlog_material_water(17);
    slot->setlog_obj_type(18);
    slot->setlog_obj_id("obj");
    slot->setlog_obj_num(19);
    slot->setlog_obj_overflow(20);
    // Set last but written right after the five materials: the stream runs 17, 21, 18, "obj", 19,
    // 20. Reader and writer must share this order, or the later fields are read from the wrong
    // bytes.
    slot->setlog_material_overflow(21);
    ByteStream stream;
    slot->serialize(stream);
    const std::string expected = lvtest::StreamBytes()
                                     .str("slot-1")
                                     .i32(2)
                                     .i32(3)
                                     .i32(4)
                                     .i32(1)
                                     .str("501")
                                     .i32(2)
                                     .i32(3)
                                     .i32(9)
                                     .i32(1)
                                     .f64(1.5)
                                     .f64(2.25)
                                     .str("502")
                                     .i32(6)
                                     .f64(3.75)
                                     .i32(1)
                                     .i32(11)
                                     .i32(12)
                                     .i32(13)
                                     .i32(14)
                                     .i32(15)
                                     .i32(16)
                                     .i32(17)
                                     .i32(21)
                                     .i32(18)
                                     .str("obj")
                                     .i32(19)
                                     .i32(20)
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));

    ErrandData* back = ErrandData::create();
    ASSERT_TRUE(back->deserialize(stream));
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_EQ("slot-1", back->getid());
    EXPECT_EQ(2.25, back->getlog_finish_datetime());
    EXPECT_EQ(3.75, back->getlog_shortcut_datetime());
    EXPECT_EQ(21, back->getlog_material_overflow());
    EXPECT_EQ(18, back->getlog_obj_type());
    EXPECT_EQ("obj", back->getlog_obj_id());
    EXPECT_EQ(20, back->getlog_obj_overflow());
    // Writing the copy again covers the fields that are not compared one by one above.
    ByteStream again;
    back->serialize(again);
    EXPECT_EQ(expected, again.str());

    // Every proper prefix, from empty up to one byte short, must make deserialize return false, so
    // a cut at any field has to be noticed.
    for (std::size_t cut = 0; cut < expected.size(); ++cut) {
        ByteStream shortStream(expected.substr(0, cut));
        EXPECT_FALSE(ErrandData::create()->deserialize(shortStream)) << cut;
    }
}

TEST_F(ErrandDataTest, anErrandResultHoldsTheSlotAndItsGainsAndGivesMaterialsByAttribute) {
    ErrandResultData* result = ErrandResultData::create();
    // Keeps the result alive when the pool is emptied below; the release at the end balances it.
    result->retain();
    ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Far);
    MyItem* item = MyItem::create();
    item->setmst_item_id("it1");
    result->seterrand_data(slot);
    result->setMyItem(item);
    result->setplayer_material_earth(30);
    result->setplayer_material_water(50);
    CCPoolManager::sharedPoolManager()->finalize();  // only the result's references keep them
    ASSERT_NE(nullptr, result->geterrand_data());
    EXPECT_EQ(3, result->geterrand_data()->geterrand_type());
    EXPECT_EQ("it1", result->getMyItem()->getmst_item_id());
    EXPECT_EQ(nullptr, result->getnew_characters());
    EXPECT_EQ(30, result->getMaterialNum(kAttributeEarth));
    EXPECT_EQ(50, result->getMaterialNum(kAttributeWater));
    EXPECT_EQ(0, result->getMaterialNum(kAttributeWood));
    // The high water attribute is not folded into water: it gives 0 although water holds 50.
    EXPECT_EQ(0, result->getMaterialNum(kAttributeHighWater));
    result->release();
}

}  // namespace
