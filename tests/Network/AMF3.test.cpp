#include "AMF3.h"
#include "AMF3Codec.h"
#include "AmfFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

using AMF3::amf_object;
using AMF3::amf_object_handle;
using AMF3::DataType;
using lvgateway::amf;
using lvgateway::hexBytes;

namespace {

// Runs a test body in a fixed time zone so local-time conversions are predictable.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_had) setenv("TZ", m_old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

TEST(AmfValue, setAsNumberKeepsOnlyOneTo2Pow28Minus1AsIntegers) {
    struct Case {
        int n;
        DataType type;
    } cases[] = {
        {1, DataType::Integer},         {268435455, DataType::Integer}, {0, DataType::Double},
        {-5, DataType::Double},         {268435456, DataType::Double},  {-268435456, DataType::Double},
    };
    for (const auto& c : cases) {
        amf_object_handle v = amf_object::Alloc();
        v->set_as_number(c.n);
        EXPECT_EQ(c.type, v->type) << c.n;
        if (c.type == DataType::Integer) EXPECT_EQ(c.n, v->int_value);
        else EXPECT_EQ(static_cast<double>(c.n), v->number_value);
    }
    amf_object_handle u = amf_object::Alloc();
    u->set_as_unsigned_number(268435455u);
    EXPECT_EQ(DataType::Integer, u->type);
    u->set_as_unsigned_number(4000000000u);
    EXPECT_EQ(DataType::Double, u->type);
    EXPECT_EQ(4000000000.0, u->number_value);
}

TEST(AmfValue, aStringReadsAsItsLeadingDecimalInteger) {
    struct Case {
        const char* hex;
        int expected;
    } cases[] = {
        {"06 0B 31 32 61 62 63", 12},  // "12abc"
        {"06 07 61 31 32", 0},         // "a12"
        {"06 07 2D 34 32", -42},       // "-42"
        {"06 17 39 39 39 39 39 39 39 39 39 39 39", 2147483647},  // past int: held at the limit
    };
    for (const auto& c : cases) {
        auto bytes = hexBytes(c.hex);
        AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
        ASSERT_TRUE(r.ok) << c.hex << ": " << r.error;
        EXPECT_EQ(DataType::String, r.value->type);
        EXPECT_EQ(c.expected, r.value->int_value) << c.hex;
    }
}

TEST(AmfValue, assigningAHandleOfTheSameNodeLeavesTheCountUnchanged) {
    amf_object_handle a = amf_object::Alloc();
    amf_object_handle b = a;
    EXPECT_EQ(2, a->refCount());
    amf_object_handle& alias = a;
    a = alias;
    EXPECT_EQ(2, a->refCount());
    a = b;
    EXPECT_EQ(2, a->refCount());
    b = a.get();
    EXPECT_EQ(2, a->refCount());
    EXPECT_TRUE(a == b);
    b.release();
    EXPECT_TRUE(b.isnull());
    EXPECT_EQ(1, a->refCount());
}

TEST(AmfValue, childLookupLooksAtDirectChildrenOnly) {
    amf_object_handle root = amf(R"({"value":{"deep":1},"code":10000})");
    EXPECT_TRUE(root->has_child("value"));
    EXPECT_EQ(10000, root->get_child("code")->int_value);
    EXPECT_FALSE(root->has_child("deep"));
    EXPECT_TRUE(root->get_child("deep").isnull());
    EXPECT_TRUE(root->get_child("valu").isnull());
}

TEST(AmfValue, releasingTheRootFreesTheTreeButNotNodesHeldElsewhere) {
    amf_object_handle kept;
    {
        amf_object_handle root = amf(R"({"a":{"b":[1,2,3]},"c":"x"})");
        kept = root->get_child("a");
        EXPECT_EQ(2, kept->refCount());
    }
    EXPECT_EQ(1, kept->refCount());
    ASSERT_EQ(1u, kept->children.size());
    EXPECT_EQ(3u, kept->children[0]->children.size());
    EXPECT_EQ(1, kept->children[0]->children[0]->refCount());
}

TEST(AmfValue, handlesCopiedAndDroppedOnManyThreadsKeepAnExactCount) {
    amf_object_handle shared = amf(R"({"k":[1,2]})");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                amf_object_handle copy = shared;
                amf_object_handle child = copy->get_child("k");
                copy.release();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(1, shared->refCount());
    amf_object_handle k = shared->get_child("k");
    EXPECT_EQ(2, k->refCount());
}

TEST(AmfValue, datesConvertBetweenMillisecondsAndLocalTime) {
    ScopedTimeZone tz("CST-8");
    amf_object_handle d = amf_object::Alloc();
    d->type = DataType::Date;
    d->set_time_seed(1000.0);
    EXPECT_EQ(70, d->time_value().tm_year);
    EXPECT_EQ(8, d->time_value().tm_hour);
    EXPECT_EQ(1, d->time_value().tm_sec);
    EXPECT_EQ(1000.0, d->get_time_seed());
    // A milliseconds value no calendar holds leaves the time zeroed instead of misbehaving.
    d->set_time_seed(1e300);
    EXPECT_EQ(0, d->time_value().tm_year);
    EXPECT_EQ(0, d->time_value().tm_mday);
}

TEST(AmfValue, rendersForLogsWithoutMemberNames) {
    ScopedTimeZone tz("UTC");
    amf_object_handle v = amf(R"({"a":5,"b":"t","c":[true,null,1.5],"d":{}})");
    EXPECT_EQ(R"({ 5, "t", [ true, null, 1.5 ], {  } })", v.toString());
    amf_object_handle date = amf_object::Alloc();
    date->type = DataType::Date;
    date->set_time_seed(86400000.0 + 3723000.0);
    EXPECT_EQ("1970/01/02 01/02/03", date.toString());
    amf_object_handle bytes = amf_object::Alloc();
    bytes->type = DataType::ByteArray;
    bytes->bytes = {'h', 'i'};
    EXPECT_EQ("bytearray 2bytes \"hi\"", bytes.toString());
    EXPECT_EQ("null", amf_object_handle().toString());
}

TEST(AmfValue, renderingATreeThatSharesBranchesManyTimesIsCutShort) {
    // Each level holds the previous one twice: 2^40 leaves if fully expanded.
    amf_object_handle level = amf("[\"leaf\"]");
    for (int i = 0; i < 40; ++i) {
        amf_object_handle next = amf_object::Alloc();
        next->type = DataType::Array;
        next->add_child(level);
        next->add_child(level);
        level = next;
    }
    std::string text = level.toString();
    EXPECT_LT(text.size(), 10000u);
    EXPECT_EQ("...", text.substr(text.size() - 3));
}

}  // namespace
