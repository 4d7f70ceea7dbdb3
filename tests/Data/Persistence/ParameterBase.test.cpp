#include "ParameterBase.h"

#include "CCAutoreleasePool.h"
#include "GameManager.h"
#include "MasterTableFixture.h"
#include "ParameterPeriodBase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

#define SAMPLE_CHILD_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                         \
    FIELD(level, Int)

class SampleChild : public ParameterBase {
    LV_PARAMETER_CLASS(SampleChild, "id", SAMPLE_CHILD_FIELDS)
};

#define SAMPLE_ROW_FIELDS(FIELD, INHERITED)          \
    FIELD(count, Int)                                \
    FIELD(name, String)                              \
    FIELD(rate, Float)                               \
    FIELD(start_at, Double)                          \
    FIELD(enabled, Bool)                             \
    FIELD(tags, StringArray)                         \
    FIELD(levels, IntArray)                          \
    FIELD(weights, FloatArray)                       \
    FIELD(flags, BoolArray)                          \
    FIELD(child, Row<SampleChild>)                   \
    FIELD(children_by_id, RowDict<SampleChild>)      \
    FIELD(children, RowArray<SampleChild>)

class SampleRow : public ParameterBase {
    LV_PARAMETER_CLASS(SampleRow, "name", SAMPLE_ROW_FIELDS)
};

// A period row whose own order interleaves the base's fields, as master rows do.
#define SAMPLE_PERIOD_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                          \
    INHERITED(period_setting_type)             \
    INHERITED(start_datetime)                  \
    INHERITED(finish_datetime)                 \
    INHERITED(appearance_sun)                  \
    INHERITED(appearance_mon)                  \
    INHERITED(appearance_tue)                  \
    INHERITED(appearance_wed)                  \
    INHERITED(appearance_thu)                  \
    INHERITED(appearance_fri)                  \
    INHERITED(appearance_sat)                  \
    FIELD(bonus, Int)                          \
    INHERITED(appearance_time)

class SamplePeriodRow : public ParameterPeriodBase {
    LV_PARAMETER_CLASS(SamplePeriodRow, "id", SAMPLE_PERIOD_FIELDS)
};

picojson::object parseObject(const std::string& text) {
    picojson::value v;
    std::string err = picojson::parse(v, text);
    EXPECT_EQ(err, "") << text;
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

const char* kFullRow = R"({
    "count": 3.9, "name": "第壹隊", "rate": 2.7, "start_at": 1704081600.5, "enabled": true,
    "tags": ["a", "b"], "levels": [1, -2.9, 30], "weights": [2.7, -1.5], "flags": [true, false],
    "child": {"id": "c1", "level": 7},
    "children_by_id": {"9": {"id": "9", "level": 9}, "10": {"id": "10", "level": 10}},
    "children": [{"id": "x", "level": 1}, {"id": "y"}]
})";

class ParameterBaseTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameManager::sharedGameManager()->setCurrentTime(0);
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

TEST_F(ParameterBaseTest, everyTypeCodeIsFilledFromJson) {
    SampleRow* row = SampleRow::create();
    EXPECT_FALSE(row->fromJson(parseObject(kFullRow)));
    EXPECT_EQ(row->getcount(), 3);
    EXPECT_EQ(row->getname(), "第壹隊");
    EXPECT_FLOAT_EQ(row->getrate(), 2.7f);
    EXPECT_DOUBLE_EQ(row->getstart_at(), 1704081600.5);
    EXPECT_TRUE(row->getenabled());

    ASSERT_NE(row->gettags(), nullptr);
    ASSERT_EQ(row->gettags()->count(), 2u);
    EXPECT_EQ(static_cast<CCString*>(row->gettags()->objectAtIndex(1))->getString(), "b");
    ASSERT_EQ(row->getlevels()->count(), 3u);
    EXPECT_EQ(static_cast<CCInteger*>(row->getlevels()->objectAtIndex(1))->getValue(), -2);
    ASSERT_EQ(row->getweights()->count(), 2u);
    EXPECT_EQ(static_cast<CCFloat*>(row->getweights()->objectAtIndex(0))->getValue(), 2.0f);
    EXPECT_EQ(static_cast<CCFloat*>(row->getweights()->objectAtIndex(1))->getValue(), -1.0f);
    ASSERT_EQ(row->getflags()->count(), 2u);
    EXPECT_FALSE(static_cast<CCBool*>(row->getflags()->objectAtIndex(1))->getValue());

    ASSERT_NE(row->getchild(), nullptr);
    EXPECT_EQ(row->getchild()->getid(), "c1");
    EXPECT_EQ(row->getchild()->getlevel(), 7);

    CCDictionary* byId = row->getchildren_by_id();
    ASSERT_NE(byId, nullptr);
    ASSERT_EQ(byId->count(), 2u);
    // JSON objects iterate in sorted key order, so "10" comes before "9".
    EXPECT_EQ(byId->elements()[0].getStrKey(), "10");
    EXPECT_EQ(byId->elements()[1].getStrKey(), "9");
    EXPECT_EQ(static_cast<SampleChild*>(byId->objectForKey("9"))->getlevel(), 9);

    ASSERT_EQ(row->getchildren()->count(), 2u);
    EXPECT_EQ(static_cast<SampleChild*>(row->getchildren()->objectAtIndex(1))->getid(), "y");
}

TEST_F(ParameterBaseTest, numbersAreTruncatedTowardZero) {
    struct Case { const char* json; int expected; };
    const Case cases[] = {{"3.9", 3}, {"-3.9", -3}, {"0.5", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483648}};
    for (const auto& c : cases) {
        SampleChild* child = SampleChild::create();
        child->fromJson(parseObject(std::string(R"({"id":"a","level":)") + c.json + "}"));
        EXPECT_EQ(child->getlevel(), c.expected) << c.json;
    }
}

TEST_F(ParameterBaseTest, aMissingKeyIsReportedAndTheOtherFieldsStillLoad) {
    SampleChild* child = SampleChild::create();
    EXPECT_TRUE(child->fromJson(parseObject(R"({"level": 12})")));
    EXPECT_EQ(child->getlevel(), 12);
    EXPECT_EQ(child->getid(), "");
    EXPECT_TRUE(child->fromJson(parseObject("{}")));
    EXPECT_FALSE(child->fromJson(parseObject(R"({"id":"z","level":1,"unknown":5})")));
}

TEST_F(ParameterBaseTest, aValueOfTheWrongJsonKindLeavesTheFieldAndIsReportedOnce) {
    struct Case { const char* field; const char* json; };
    const Case cases[] = {
        {"count", "\"12\""},          {"count", "1e20"},        {"count", "null"},
        {"name", "5"},                {"rate", "\"fast\""},     {"start_at", "true"},
        {"enabled", "1"},             {"tags", "\"a\""},        {"tags", "[\"a\", 1]"},
        {"levels", "[1, \"2\"]"},     {"weights", "{}"},        {"flags", "[0]"},
        {"child", "[]"},              {"children_by_id", "{\"1\": 5}"},
        {"children", "[{\"id\":\"a\"}, 3]"},
    };
    for (const auto& c : cases) {
        SampleRow* row = SampleRow::create();
        ASSERT_FALSE(row->fromJson(parseObject(kFullRow)));
        const std::string before = row->dumpVar();
        picojson::object object = parseObject(kFullRow);
        picojson::value replacement;
        ASSERT_EQ(picojson::parse(replacement, c.json), "");
        object[c.field] = replacement;
        lvtest::LogCapture log;
        EXPECT_TRUE(row->fromJson(object)) << c.field << " = " << c.json;
        EXPECT_EQ(row->dumpVar(), before) << c.field << " = " << c.json;
        row->fromJson(object);
        std::size_t mentions = 0;
        for (const auto& line : log.lines())
            if (line.find(std::string("'") + c.field + "'") != std::string::npos) ++mentions;
        EXPECT_LE(mentions, 1u) << c.field;  // once per class and key for the whole run
    }
}

TEST_F(ParameterBaseTest, aRowSurvivesARoundTripThroughTheStream) {
    SampleRow* row = SampleRow::create();
    row->fromJson(parseObject(kFullRow));
    ByteStream stream;
    row->serialize(stream);
    SampleRow* back = SampleRow::create();
    ASSERT_TRUE(back->deserialize(stream));
    EXPECT_EQ(stream.remaining(), 0u);
    EXPECT_EQ(back->getcount(), 3);
    EXPECT_EQ(back->getname(), "第壹隊");
    EXPECT_FLOAT_EQ(back->getrate(), 2.7f);
    EXPECT_DOUBLE_EQ(back->getstart_at(), 1704081600.5);
    EXPECT_TRUE(back->getenabled());
    EXPECT_EQ(static_cast<CCString*>(back->gettags()->objectAtIndex(0))->getString(), "a");
    EXPECT_EQ(static_cast<CCInteger*>(back->getlevels()->objectAtIndex(2))->getValue(), 30);
    EXPECT_EQ(static_cast<CCFloat*>(back->getweights()->objectAtIndex(1))->getValue(), -1.0f);
    EXPECT_TRUE(static_cast<CCBool*>(back->getflags()->objectAtIndex(0))->getValue());
    EXPECT_EQ(back->getchild()->getid(), "c1");
    EXPECT_EQ(back->getchildren_by_id()->elements()[0].getStrKey(), "10");
    EXPECT_EQ(static_cast<SampleChild*>(back->getchildren()->objectAtIndex(0))->getid(), "x");
    EXPECT_EQ(back->dumpVar(), row->dumpVar());

    // Null containers and rows come back null, and every strict prefix fails.
    SampleRow* empty = SampleRow::create();
    ByteStream emptyStream;
    empty->serialize(emptyStream);
    SampleRow* emptyBack = SampleRow::create();
    emptyBack->setchild(SampleChild::create());
    ASSERT_TRUE(emptyBack->deserialize(emptyStream));
    EXPECT_EQ(emptyBack->getchild(), nullptr);
    EXPECT_EQ(emptyBack->gettags(), nullptr);
    for (std::size_t n = 0; n < stream.size(); ++n) {
        ByteStream cut(stream.str().substr(0, n));
        EXPECT_FALSE(SampleRow::create()->deserialize(cut)) << n;
    }
}

TEST_F(ParameterBaseTest, theReflectionTableListsKeysCodesFactoriesAndKeyFields) {
    const ParameterVarList& vars = SampleRow::create()->_getClassVarList();
    ASSERT_EQ(vars.size(), 12u);
    for (std::size_t i = 0; i < vars.size(); ++i) EXPECT_EQ(vars[i].type, static_cast<int>(i) + 1) << vars[i].name;
    EXPECT_STREQ(vars[0].name, "count");
    EXPECT_EQ(vars[0].factory, nullptr);
    ASSERT_NE(vars[9].factory, nullptr);
    ParameterBase* made = vars[9].factory();
    EXPECT_STREQ(made->tagName(), "SampleChild");
    EXPECT_STREQ(vars[10].keyItemName, "id");
    EXPECT_STREQ(vars[11].keyItemName, "NULL");
    EXPECT_STREQ(SampleRow::create()->myKeyItemName(), "name");
    EXPECT_EQ(ParameterBase::create()->_getClassVarList().size(), 0u);
    EXPECT_EQ(ParameterBase::create()->myKeyItemName(), nullptr);
}

TEST_F(ParameterBaseTest, dumpVarShowsEveryFieldInItsOwnFormat) {
    SampleRow* row = SampleRow::create();
    row->fromJson(parseObject(kFullRow));
    EXPECT_EQ(row->dumpVar(),
              "(count:3)(name:第壹隊)(rate:2.700000)(start_at:1704081600.500000)(enabled:true)"
              "(tags:dump not suppot)(levels:[1,-2,30,])(weights:dump not suppot)(flags:dump not suppot)"
              "(child:(id:c1)(level:7))(children_by_id:dump not suppot)(children:dump not suppot)");
}

TEST_F(ParameterBaseTest, theSourceJsonIsKeptOnlyWhenAsked) {
    SampleChild* child = SampleChild::create();
    EXPECT_FALSE(child->isSourceJsonKept());
    EXPECT_EQ(child->_getSourceJson(), nullptr);
    pjobject source(parseObject(R"({"id": "k", "level": 2.5})"));
    child->_setSourceJson(&source);
    EXPECT_TRUE(child->isSourceJsonKept());
    ASSERT_NE(child->_getSourceJson(), nullptr);
    EXPECT_EQ(child->_getSourceJson()->getNumber("level"), 2.5);
    EXPECT_EQ(child->_getSourceJson()->getArray("level"), nullptr);
    EXPECT_EQ(child->_getSourceJson()->getNumber("id"), 0.0);
}

TEST_F(ParameterBaseTest, inheritedFieldsTakeTheSubclassOrderInTheStream) {
    SamplePeriodRow* row = SamplePeriodRow::create();
    row->fromJson(parseObject(R"({"id":"p","period_setting_type":1,"start_datetime":10,"finish_datetime":20,
        "appearance_sun":1,"appearance_mon":0,"appearance_tue":0,"appearance_wed":0,"appearance_thu":0,
        "appearance_fri":0,"appearance_sat":1,"bonus":4,
        "appearance_time":[{"start_time":"09:00:00","finish_time":"10:00:00"}]})"));
    ByteStream s;
    row->serialize(s);
    std::string id;
    int type = 0;
    double start = 0;
    ASSERT_TRUE(SOutil::deserialize4SsString(s, &id));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &type));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &start));
    EXPECT_EQ(id, "p");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(start, 10.0);

    // A kept form with another order: the named fields in the given order.
    ByteStream custom;
    row->serializeInOrder(custom, {"bonus", "appearance_time", "id"});
    SamplePeriodRow* back = SamplePeriodRow::create();
    ASSERT_TRUE(back->deserializeInOrder(custom, {"bonus", "appearance_time", "id"}));
    EXPECT_EQ(back->getbonus(), 4);
    EXPECT_EQ(back->getid(), "p");
    ASSERT_NE(back->getappearance_time(), nullptr);
    EXPECT_EQ(static_cast<AppearanceTimeInfo*>(back->getappearance_time()->objectAtIndex(0))->getstart_time(),
              "09:00:00");
    lvtest::LogCapture log;
    ByteStream again(custom.str());
    EXPECT_FALSE(back->deserializeInOrder(again, {"no_such_field"}));
    EXPECT_TRUE(log.contains("no_such_field"));
}

// --- availability ------------------------------------------------------------------------------------

// 2024-01-01 was a Monday; 12:00:00 at UTC+8 is 04:00:00 UTC.
constexpr double kMondayNoonUtc8 = 1704067200.0 + 4 * 3600;

SamplePeriodRow* weeklyRow(int monday, std::initializer_list<std::pair<const char*, const char*>> windows) {
    SamplePeriodRow* row = SamplePeriodRow::create();
    row->setperiod_setting_type(2);
    row->setappearance_mon(monday);
    CCArray* list = CCArray::create();
    for (const auto& [from, to] : windows) {
        AppearanceTimeInfo* w = AppearanceTimeInfo::create();
        w->setstart_time(from);
        w->setfinish_time(to);
        list->addObject(w);
    }
    row->setappearance_time(list);
    return row;
}

TEST_F(ParameterBaseTest, weeklyRowsAreAvailableOnTheirDaysInsideTheirWindowsAtServerTime) {
    struct Case { double now; int monday; bool available; const char* what; };
    const Case cases[] = {
        {kMondayNoonUtc8, 1, true, "Monday 12:00:00, the window's start"},
        {kMondayNoonUtc8 + 3600, 1, true, "Monday 13:00:00, the window's end"},
        {kMondayNoonUtc8 + 3601, 1, false, "Monday 13:00:01"},
        {kMondayNoonUtc8 - 1, 1, false, "Monday 11:59:59"},
        {kMondayNoonUtc8, 0, false, "Monday flag off"},
        {kMondayNoonUtc8 + 86400, 1, false, "Tuesday 12:00:00"},
        {kMondayNoonUtc8 - 12 * 3600, 1, false, "Monday 00:00:00 is outside both windows"},
        {kMondayNoonUtc8 + 9 * 3600, 1, true, "Monday 21:00:00 in the second window"},
    };
    for (const auto& c : cases) {
        GameManager::sharedGameManager()->setCurrentTime(c.now);
        EXPECT_EQ(weeklyRow(c.monday, {{"12:00:00", "13:00:00"}, {"20:30:00", "23:59:59"}})->isAvailable(), c.available)
            << c.what;
    }
    GameManager::sharedGameManager()->setCurrentTime(kMondayNoonUtc8);
    EXPECT_FALSE(weeklyRow(1, {})->isAvailable()) << "no windows";
    SamplePeriodRow* noList = weeklyRow(1, {});
    noList->setappearance_time(nullptr);
    EXPECT_FALSE(noList->isAvailable());
    // On a device in Los Angeles it is still Sunday evening; only the server's day counts.
    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
    SamplePeriodRow* sunday = weeklyRow(0, {{"00:00:00", "23:59:59"}});
    sunday->setappearance_sun(1);
    EXPECT_FALSE(sunday->isAvailable());
    EXPECT_TRUE(weeklyRow(1, {{"00:00:00", "23:59:59"}})->isAvailable());
    unsetenv("TZ");
    tzset();
}

TEST_F(ParameterBaseTest, datedRowsIncludeBothEndsAndOtherSettingsAreAlwaysOrNever) {
    SamplePeriodRow* row = SamplePeriodRow::create();
    row->setstart_datetime(1000);
    row->setfinish_datetime(2000);
    struct Case { int type; double now; bool available; };
    const Case cases[] = {
        {1, 999.5, false}, {1, 1000, true}, {1, 1500, true}, {1, 2000, true}, {1, 2000.5, false},
        {3, 0, true}, {3, 1e12, true}, {0, 1500, false}, {4, 1500, false}, {-1, 1500, false},
    };
    for (const auto& c : cases) {
        row->setperiod_setting_type(c.type);
        GameManager::sharedGameManager()->setCurrentTime(c.now);
        EXPECT_EQ(row->isAvailable(), c.available) << "type " << c.type << " at " << c.now;
    }
}

TEST_F(ParameterBaseTest, timeWindowsReadTheirTwoDigitFields) {
    struct Case { const char* text; int hour, minute, second; };
    const Case cases[] = {{"09:30:05", 9, 30, 5}, {"23-59-59", 23, 59, 59}, {"7:00:00", 0, 0, 0}, {"12", 12, 0, 0}, {"", 0, 0, 0}};
    using T = AppearanceTimeInfo::TimeTypes;
    for (const auto& c : cases) {
        EXPECT_EQ(AppearanceTimeInfo::getTime(c.text, T::Hour), c.hour) << c.text;
        EXPECT_EQ(AppearanceTimeInfo::getTime(c.text, T::Minute), c.minute) << c.text;
        EXPECT_EQ(AppearanceTimeInfo::getTime(c.text, T::Second), c.second) << c.text;
    }
    AppearanceTimeInfo* w = AppearanceTimeInfo::create();
    w->setstart_time("09:30:00");
    w->setfinish_time("10:15:30");
    EXPECT_TRUE(w->isTimeAvailable(9, 30, 0));
    EXPECT_TRUE(w->isTimeAvailable(10, 15, 30));
    EXPECT_FALSE(w->isTimeAvailable(10, 15, 31));
    EXPECT_FALSE(w->isTimeAvailable(9, 29, 59));
    EXPECT_TRUE(w->isTimeAvailable(9, 59, 59));
}

// A table of rows of every kind, loaded from its file as the master tables are.
#define SAMPLE_TABLE_FIELDS(FIELD, INHERITED) FIELD(sample_rows, RowDict<SampleRow>)

class SampleTable : public ParameterBase {
    LV_PARAMETER_CLASS(SampleTable, nullptr, SAMPLE_TABLE_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SampleTable)
};

class TableFileTest : public MasterTableFixture {};

// The file load fills its rows while the text is read; whatever the text, the table it gives must be
// the one the parsed tree gives (no table where the tree is no object). The stream form compares every
// field, nested rows and dictionary order included.
TEST_F(TableFileTest, theFileLoadGivesTheTableThatTheParsedTreeGives) {
    std::string nested;
    for (int i = 0; i < 100; ++i) nested += "[";
    std::string deeper = nested + "[";
    for (int i = 0; i < 100; ++i) nested += "]";
    deeper = deeper + nested.substr(100) + "]";
    const std::string full = kFullRow;
    const std::string rows[] = {
        // Rows keyed out of order, a missing field, unknown members of every kind.
        R"({"sample_rows": {"9": )" + full + R"(, "10": {"count": 10}, "2": )" + full + "}}",
        R"({"extra": [1, {"a": [null]}], "sample_rows": {"a": {"count": 1, "zz": {"q": [true]}}}, "z": 5})",
        // Values of another kind: scalars and value arrays, and where rows are expected.
        R"({"sample_rows": {"a": {"count": "12", "tags": ["a", 1], "levels": {}, "name": 5}}})",
        R"({"sample_rows": {"a": {"child": null}}})",
        R"({"sample_rows": {"a": {"child": [], "count": 2}}})",
        R"({"sample_rows": {"a": {"children": [{"id": "x"}, 3]}}})",
        R"({"sample_rows": {"a": {"children_by_id": [{"id": "x"}]}}})",
        R"({"sample_rows": {"a": 5, "b": {"count": 1}}})",
        R"({"sample_rows": [{"count": 1}]})",
        R"({"sample_rows": null})",
        // A key twice: the last one counts, in a row, among rows, and in the table.
        R"({"sample_rows": {"a": {"count": 1, "count": "x"}}})",
        R"({"sample_rows": {"a": {"count": 1}, "b": {"count": 2}, "a": 5}})",
        R"({"sample_rows": {"a": {"count": 1}}, "sample_rows": {"b": {"count": 2}}})",
        R"({"sample_rows": {"a": {"children_by_id": {"k": {"level": 1}, "k": {"level": 2}}}}})",
        // No table member, trailing text after the object, arrays nested to the limit and past it.
        "{}",
        R"({"sample_rows": {"a": {"count": 4}}} trailing)",
        R"({"sample_rows": {"a": {"unknown": )" + nested + "}}}",
        R"({"sample_rows": {"a": {"unknown": )" + deeper + "}}}",
        // No table at all.
        "[]", "", R"({"sample_rows": {"a": {"count": 1})", R"({"sample_rows": {"a": {"count": 1,}}})",
    };
    for (const std::string& text : rows) {
        SampleTable* loaded = load<SampleTable>("sample_rows", text);
        picojson::value tree;
        const std::string error = picojson::parse(tree, text);
        if (!error.empty() || !tree.is<picojson::object>()) {
            EXPECT_EQ(loaded, nullptr) << text;
            continue;
        }
        ASSERT_NE(loaded, nullptr) << text;
        SampleTable* expected = SampleTable::create();
        expected->fromJson(tree.get<picojson::object>());
        ByteStream loadedBytes, expectedBytes;
        loaded->serialize(loadedBytes);
        expected->serialize(expectedBytes);
        EXPECT_EQ(loadedBytes.str(), expectedBytes.str()) << text;
    }
}

TEST_F(TableFileTest, aFieldOfTheWrongKindInTheFileIsReportedOnceAndTheOtherFieldsLoad) {
    lvtest::LogCapture log;
    SampleTable* table = load<SampleTable>("sample_rows", R"({"sample_rows": {"a": {"count": 1, "children": [
        {"id": "x", "level": "high"}, {"id": "y", "level": "low"}]}}})");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getsample_rows(), nullptr);
    auto* row = static_cast<SampleRow*>(table->getsample_rows()->objectForKey("a"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getcount(), 1);
    ASSERT_EQ(row->getchildren()->count(), 2u);
    EXPECT_EQ(static_cast<SampleChild*>(row->getchildren()->objectAtIndex(1))->getid(), "y");
    EXPECT_EQ(static_cast<SampleChild*>(row->getchildren()->objectAtIndex(1))->getlevel(), 0);
    std::size_t mentions = 0;
    for (const auto& line : log.lines())
        if (line.find("SampleChild") != std::string::npos && line.find("'level'") != std::string::npos)
            ++mentions;
    EXPECT_EQ(mentions, 1u);
}

}  // namespace
