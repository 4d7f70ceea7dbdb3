// The one reader that fills records from their reply lists.

#include <gtest/gtest.h>

#include "AmfFixtures.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "RecordFields.h"
#include "ReplyFields.h"

using lvgateway::amf;

namespace {

// The values leave a gap, so reading 3 as Red shows that the number itself is carried over, not a
// position in the list.
enum class Colour : int { None = 0, Red = 3 };

// One list feeds two expansions in TestItem: the accessors, whose names keep the field's own
// spelling (getcode, getcount), and the reply table, which takes the same spelling as the key.
// Renaming a field here therefore also changes the key it is read from.
#define LV_TEST_ITEM_FIELDS(FIELD, INHERITED) FIELD(code, String) FIELD(count, Int)

// An element of the containers below; its reply keys are its field names.
class TestItem : public CCObject {
public:
    CREATE_FUNC(TestItem)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_TEST_ITEM_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(TestItem, replyFields, LV_TEST_ITEM_FIELDS)
};

// The type beside each field decides how a plain KEY entry reads it. DetailId and Gem have no key
// of their own name: DetailId has two keys, and Gem is filled through the "player" table.
#define LV_TEST_RECORD_FIELDS(FIELD, INHERITED) \
    FIELD(Number, Int)                          \
    FIELD(Label, String)                        \
    FIELD(When, Double)                         \
    FIELD(Ratio, Float)                         \
    FIELD(Flag, Bool)                           \
    FIELD(Shade, Enum<Colour>)                  \
    FIELD(Total, Double)                       \
    FIELD(LeaderId, String)                     \
    FIELD(Gem, Int)                             \
    FIELD(Extra, Object<TestItem>)              \
    FIELD(Items, Object<CCArray>)               \
    FIELD(ItemsByName, Object<CCDictionary>)    \
    FIELD(Kept, Object<CCArray>)                \
    FIELD(Ids, Object<CCArray>)                 \
    FIELD(Bonuses, Object<CCArray>)             \
    FIELD(Counts, Object<CCDictionary>)         \
    FIELD(DetailId, String)

// KEY reads a field by its declared type, READ names the reader to use, and WITHIN applies a
// second table to a nested object while still filling the same record. The entries run from top to
// bottom, so "special_id" must stay below "normal_id" to take precedence.
#define LV_TEST_RECORD_REPLY(KEY, READ, WITHIN)            \
    KEY(Number, "number")                                  \
    KEY(Label, "label")                                    \
    KEY(When, "when")                                      \
    KEY(Ratio, "ratio")                                    \
    KEY(Flag, "flag")                                      \
    KEY(Shade, "shade")                                    \
    READ(Total, Points, "points")                         \
    KEY(LeaderId, "leader.id")                             \
    WITHIN("player", playerFields)                         \
    KEY(Extra, "extra")                                    \
    READ(Items, Records<TestItem>, "items")                \
    READ(ItemsByName, RecordsByName<TestItem>, "by_name")  \
    READ(Kept, Always<Records<TestItem>>, "kept")          \
    READ(Ids, Texts, "ids")                                \
    READ(Bonuses, Integers, "bonuses")                     \
    READ(Counts, IntegersByName, "counts")                 \
    KEY(DetailId, "normal_id")                             \
    KEY(DetailId, "special_id")
// Gem is a field of TestRecord itself; just its key lives inside the "player" object.
#define LV_TEST_RECORD_PLAYER_REPLY(KEY, READ, WITHIN) KEY(Gem, "gem")

class TestRecord : public CCObject {
public:
    CREATE_FUNC(TestRecord)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_TEST_RECORD_FIELDS)
    LV_RECORD_REPLY(TestRecord, replyFields, LV_TEST_RECORD_REPLY)
    LV_RECORD_REPLY(TestRecord, playerFields, LV_TEST_RECORD_PLAYER_REPLY)
};

// The record is new each time, so a field whose key does not match keeps its starting value, such
// as 0 for Number or an empty LeaderId. Tests that need another starting value create the record
// themselves.
TestRecord* filled(const std::string& json) {
    TestRecord* record = TestRecord::create();
    lvreply::fill(record, amf(json), TestRecord::replyFields());
    return record;
}

// Turns each element into text such as "ax1" for code "a" and count 1, so a whole array is
// compared at once. An element of another type becomes "?" and shows up in the comparison. The
// array is dereferenced, so it must not be null.
std::vector<std::string> items(CCArray* array) {
    std::vector<std::string> out;
    for (CCObject* o : *array) {
        auto* item = dynamic_cast<TestItem*>(o);
        out.push_back(item ? item->getcode() + "x" + std::to_string(item->getcount()) : "?");
    }
    return out;
}

}  // namespace

// Fractions are cut toward zero (7.9 gives 7, -7.9 gives -7), text yields its leading digits
// ("42abc" gives 42), and 1e12 stops at the largest int, 2147483647. A flag is true for 1, "1" and
// true, while 2 reads as false. Numbers read as a label become their text, as 2.5 becomes "2.5".
TEST(ReplyFields, eachScalarIsReadAsItsSetterTakesIt) {
    struct Case {
        const char* json;
        int number;
        const char* label;
        double when;
        bool flag;
    };
    // The server mixes integers, doubles and texts for the same keys.
    const Case cases[] = {
        {R"({"number":7,"label":"a","when":1.5,"flag":1})", 7, "a", 1.5, true},
        {R"({"number":7.9,"label":12,"when":1711944000,"flag":2})", 7, "12", 1711944000, false},
        {R"({"number":"42abc","label":2.5,"when":-3,"flag":"1"})", 42, "2.5", -3, true},
        {R"({"number":-7.9,"label":"","when":0.0,"flag":true})", -7, "", 0, true},
        {R"({"number":1e12,"label":"x","when":2,"flag":0})", 2147483647, "x", 2, false},
    };
    for (const Case& c : cases) {
        // Names the JSON in a failure message, since the four checks below run for each case.
        SCOPED_TRACE(c.json);
        TestRecord* r = filled(c.json);
        EXPECT_EQ(c.number, r->getNumber());
        EXPECT_EQ(c.label, r->getLabel());
        EXPECT_DOUBLE_EQ(c.when, r->getWhen());
        EXPECT_EQ(c.flag, r->getFlag());
    }
    TestRecord* r = filled(R"({"ratio":0.25,"shade":3})");
    EXPECT_FLOAT_EQ(0.25f, r->getRatio());
    EXPECT_EQ(Colour::Red, r->getShade());
}

// A date holds milliseconds and the field takes seconds: 1700000000250 becomes 1700000000.25,
// fraction included. A bare true gives 0 instead of 1, unlike the same value read into the Bool
// field.
TEST(ReplyFields, aDateIsReadAsItsSecondsAndTrueIsNoNumber) {
    struct Case {
        const char* name;
        AMF3::amf_object_handle when;
        double seconds;
    };
    // Built by hand because JSON text has no date type.
    AMF3::amf_object_handle wire = AMF3::amf_object::Alloc();
    wire->type = AMF3::DataType::Date;
    wire->set_time_seed(1700000000250.0);
    AMF3::amf_object_handle epoch = AMF3::amf_object::Alloc();
    epoch->type = AMF3::DataType::Date;
    const Case cases[] = {
        {"a date, to the millisecond", wire, 1700000000.25},
        {"the epoch itself", epoch, 0},
        {"true", amf("true"), 0},
    };
    for (const Case& c : cases) {
        AMF3::amf_object_handle object = amf(R"({"number":3})");
        // Members are looked up by name, so the value needs the key's name before it joins the
        // object.
        c.when->name = "when";
        object->add_child(c.when);
        TestRecord* r = TestRecord::create();
        // Starts at -1 so that an expected 0 proves the field was written and not merely left
        // alone.
        r->setWhen(-1);
        lvreply::fill(r, object, TestRecord::replyFields());
        EXPECT_DOUBLE_EQ(c.seconds, r->getWhen()) << c.name;
        EXPECT_EQ(3, r->getNumber()) << c.name;
    }
}

// Number's key is present but null, Label and Flag have no key, and the null "player" means its
// nested table changes nothing either, so Gem stays 9. The key "other" matches no entry and is
// passed over.
TEST(ReplyFields, aMissingOrNullKeyLeavesTheFieldAsItWas) {
    TestRecord* r = TestRecord::create();
    r->setNumber(5);
    r->setLabel("kept");
    r->setFlag(true);
    r->setGem(9);
    lvreply::fill(r, amf(R"({"number":null,"other":3,"player":null})"), TestRecord::replyFields());
    EXPECT_EQ(5, r->getNumber());
    EXPECT_EQ("kept", r->getLabel());
    EXPECT_TRUE(r->getFlag());
    EXPECT_EQ(9, r->getGem());
    EXPECT_EQ(nullptr, r->getItems());
    EXPECT_EQ(nullptr, r->getExtra());


    // No object at all reads nothing, not even the containers that are set when their key is missing.
    TestRecord* none = TestRecord::create();
    none->setNumber(5);
    // An empty handle and a handle to a null value are both covered, and neither reaches the Kept
    // entry.
    lvreply::fill(none, AMF3::amf_object_handle(), TestRecord::replyFields());
    lvreply::fill(none, amf("null"), TestRecord::replyFields());
    EXPECT_EQ(nullptr, none->getKept());
    EXPECT_EQ(5, none->getNumber());
}

TEST(ReplyFields, namesAreMatchedWholeAndOnlyAmongDirectMembers) {
    // "leader.id" is one member of a flat object; a nested "leader" object does not answer it, and a
    // "number" deeper down is not the record's.
    TestRecord* r = filled(R"({"leader":{"id":"nested"},"leader.id":"flat","items_holder":{"number":3}})");
    EXPECT_EQ("flat", r->getLeaderId());
    EXPECT_EQ(0, r->getNumber());
    EXPECT_EQ("", filled(R"({"leader":{"id":"nested"}})")->getLeaderId());
    // Neither a shorter name nor a longer one that begins with the key counts as a match.
    EXPECT_EQ("", filled(R"({"leader.i":"x","leader.idx":"y"})")->getLeaderId());
}

// Zero counts as no value here, whether written 0 or 0.0, so the earlier total of 99 survives. The
// test is for zero and not for sign: -2.5 is taken.
TEST(ReplyFields, accumulatedPointsTakeTheDoubleElseTheIntegerElseStayAsTheyWere) {
    struct Case {
        const char* json;
        double expected;
    };
    const Case cases[] = {
        {R"({"points":1500})", 1500.0},
        {R"({"points":12.75})", 12.75},
        {R"({"points":0.0})", 99.0},
        {R"({"points":0})", 99.0},
        {R"({})", 99.0},
        {R"({"points":-2.5})", -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TestRecord* r = TestRecord::create();
        r->setTotal(99.0);
        lvreply::fill(r, amf(c.json), TestRecord::replyFields());
        EXPECT_DOUBLE_EQ(c.expected, r->getTotal());
    }
}

// Null elements are dropped, not stored as gaps, so later elements move up: in "ids" the null at
// position 2 goes and 3.5 takes its index. An empty object is still an element and gives a record
// with default fields.
TEST(ReplyFields, containersHoldThePresentElementsInOrderUnderTheReplysNames) {
    TestRecord* r = filled(R"({
        "items":[{"code":"a","count":1},null,{"code":"b","count":"2"},{}],
        "by_name":{"501":{"code":"ignored-id","count":2},"7":null,"12":{"count":4}},
        "ids":[12,"x",null,3.5],
        "bonuses":[1,null,"4"],
        "counts":{"c1":1,"c2":"5","c3":null}
    })");
    ASSERT_NE(nullptr, r->getItems());
    // The four entries leave three records; the text "2" is read as the number 2, and the empty
    // object appears as "x0".
    EXPECT_EQ((std::vector<std::string>{"ax1", "bx2", "x0"}), items(r->getItems()));

    CCDictionary* byName = r->getItemsByName();
    ASSERT_NE(nullptr, byName);
    ASSERT_EQ(2u, byName->count());
    // The key is the member's name in the reply, "501", and the element's own code plays no part
    // in it.
    auto* item = dynamic_cast<TestItem*>(byName->objectForKey("501"));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ("ignored-id", item->getcode());
    EXPECT_EQ(2, item->getcount());
    EXPECT_NE(nullptr, byName->objectForKey("12"));

    ASSERT_EQ(3u, r->getIds()->count());
    EXPECT_STREQ("12", dynamic_cast<CCString*>(r->getIds()->objectAtIndex(0))->getCString());
    EXPECT_STREQ("3.5", dynamic_cast<CCString*>(r->getIds()->objectAtIndex(2))->getCString());
    ASSERT_EQ(2u, r->getBonuses()->count());
    EXPECT_EQ(4, dynamic_cast<CCInteger*>(r->getBonuses()->objectAtIndex(1))->getValue());
    ASSERT_EQ(2u, r->getCounts()->count());
    EXPECT_EQ(5, dynamic_cast<CCInteger*>(r->getCounts()->objectForKey("c2"))->getValue());
}

// Kept is wrapped in Always, so it gets an empty array when "kept" is missing. The other
// containers stay null, and callers must tell null (no key) from empty (a key with no elements).
TEST(ReplyFields, aContainerSetEvenWhenMissingIsEmptyThenAndOthersStayUnset) {
    TestRecord* r = filled(R"({"number":1})");
    ASSERT_NE(nullptr, r->getKept());
    EXPECT_EQ(0u, r->getKept()->count());
    EXPECT_EQ(nullptr, r->getItems());
    EXPECT_EQ(nullptr, r->getCounts());

    // Present but empty gives an empty container for either kind.
    r = filled(R"({"items":[],"kept":[{"code":"k","count":1}]})");
    ASSERT_NE(nullptr, r->getItems());
    EXPECT_EQ(0u, r->getItems()->count());
    EXPECT_EQ((std::vector<std::string>{"kx1"}), items(r->getKept()));
}

// "extra" creates a separate TestItem, while "player" writes into the record already being filled.
// The "number" inside "player" is ignored because that table does not list it.
TEST(ReplyFields, nestedObjectsFillANewRecordOrTheSameOne) {
    TestRecord* r = filled(R"({"extra":{"code":"e","count":3},"player":{"gem":40,"number":8}})");
    ASSERT_NE(nullptr, r->getExtra());
    EXPECT_EQ("e", r->getExtra()->getcode());
    EXPECT_EQ(3, r->getExtra()->getcount());
    // Inside "player" only the player table's keys are read.
    EXPECT_EQ(40, r->getGem());
    EXPECT_EQ(0, r->getNumber());
}

// The order in the table decides, not the order in the JSON: "special_id" comes first in the first
// reply and still wins. A null key counts as absent and does not clear what another key gave.
TEST(ReplyFields, entriesAreReadInListOrderSoTheLastPresentKeyWins) {
    EXPECT_EQ("s", filled(R"({"special_id":"s","normal_id":"n"})")->getDetailId());
    EXPECT_EQ("n", filled(R"({"normal_id":"n"})")->getDetailId());
    EXPECT_EQ("s", filled(R"({"special_id":"s","normal_id":null})")->getDetailId());
}
