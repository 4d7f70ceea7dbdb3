/*
 * Builds value trees by hand, from JSON through amf, or through an encode and decode, and checks
 * what the nodes and their counted handles then hold. The tests lean on the reference count kept
 * in a node, which tells how many handles still own it, and on the fields that go with the node's
 * type. Tests about texts and memory shared within one decode take their trees from decoded, since
 * it is the decode that sets up that sharing. Tests that depend on local time hold a
 * ScopedTimeZone from their first line on.
 */
#include "AMF3.h"
#include "AMF3Codec.h"
#include "AmfFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using AMF3::amf_object;
using AMF3::amf_object_handle;
using AMF3::DataType;
using lvgateway::amf;
using lvgateway::hexBytes;
using lvgateway::sameTree;

namespace {

// Runs a test body in a fixed time zone so local-time conversions are predictable.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied into m_old before setenv runs, because the pointer from getenv
        // may not survive a change of the environment.
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv("TZ", tz, 1);
        // The C library goes by the new TZ once tzset has read it. The setting belongs to the
        // whole process, not to this thread.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_had) setenv("TZ", m_old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset TZ from one set to an empty text, so that the destructor can put back either
    // state.
    bool m_had = false;
    std::string m_old;
};

// Zero and negative numbers become doubles although they would fit an int; 268435455 is 2^28 - 1,
// the last value kept as an integer.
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
    // The same node is set again, so its type has to move from Integer to Double; 4000000000 would
    // not fit an int.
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
    // The byte after the marker 06 is the length times two plus one: 0B is 11, so five characters
    // follow. The number is read from int_value while the type stays String.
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
    // A true self-assignment: both sides are the same handle object, unlike the next one, where
    // two handles hold one node.
    a = alias;
    EXPECT_EQ(2, a->refCount());
    a = b;
    EXPECT_EQ(2, a->refCount());
    // A raw pointer can become a handle again because the count sits in the node itself; b lets go
    // of the node and takes it back, which leaves 2.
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
    // A name has to match in full: "valu" is only the beginning of "value" and finds nothing.
    EXPECT_TRUE(root->get_child("valu").isnull());
}

TEST(AmfValue, releasingTheRootFreesTheTreeButNotNodesHeldElsewhere) {
    amf_object_handle kept;
    {
        amf_object_handle root = amf(R"({"a":{"b":[1,2,3]},"c":"x"})");
        kept = root->get_child("a");
        // One reference is the root's child list, the other is kept. When the root goes at the end
        // of the block, the first one goes with it.
        EXPECT_EQ(2, kept->refCount());
    }
    EXPECT_EQ(1, kept->refCount());
    ASSERT_EQ(1u, kept->children.size());
    EXPECT_EQ(3u, kept->children[0]->children.size());
    EXPECT_EQ(1, kept->children[0]->children[0]->refCount());
}

// The tree a reply of that JSON decodes to: its nodes, texts and lists live in the decode's own memory.
amf_object_handle decoded(const char* json) {
    // The JSON tree is written out and read back to get nodes made by the decoder. The bytes die
    // when this function returns, so the tree must not point into them.
    const std::vector<uint8_t> bytes = AMF3::encode_to_bytes(amf(json));
    AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
    // ASSERT_TRUE cannot be used in a function that returns a value. A failed decode returns a
    // null handle, so callers check isnull before using the tree.
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

TEST(AmfValue, aDecodedBranchOutlivesTheRestOfItsDecodeAndGoesOnAnotherThread) {
    const std::string longText(200, 'w');  // held by the string apart from itself
    amf_object_handle branch;
    {
        amf_object_handle root = decoded(
            (R"({"a":{"text":")" + longText + R"(","list":[1,"two",{"deep":"three"}]},"b":"two","c":[4]})").c_str());
        ASSERT_FALSE(root.isnull());
        branch = root->get_child("a");
    }
    // Everything but the branch is gone; the branch still reads its names, texts and children.
    EXPECT_EQ(1, branch->refCount());
    EXPECT_EQ("a", branch->name);
    EXPECT_EQ(longText, branch->get_child("text")->string_value);
    amf_object_handle list = branch->get_child("list");
    ASSERT_EQ(3u, list->children.size());
    EXPECT_EQ("two", list->children[1]->string_value);
    EXPECT_EQ("three", list->children[2]->get_child("deep")->string_value);
    // The branch goes on another thread, one of its values living on; then that last of the decode's
    // nodes goes on a third, taking the decode's memory with it.
    amf_object_handle deep = list->children[2]->get_child("deep");
    // The list is dropped first, or this handle would keep its nodes alive after the branch is
    // released on the other thread.
    list.release();
    std::thread([b = std::move(branch)]() mutable { b.release(); }).join();
    // A count of 1 shows that the other thread really freed the object that held this value as its
    // child.
    EXPECT_EQ(1, deep->refCount());
    EXPECT_EQ("three", deep->string_value);
    EXPECT_EQ("deep", deep->name);
    std::thread([d = std::move(deep)]() mutable { d.release(); }).join();
    // Moving from a handle leaves it null, so this thread holds nothing once the lambda has
    // released its own.
    EXPECT_TRUE(deep.isnull());
}

TEST(AmfValue, aDecodedNodeChangedAfterwardsLeavesTheNodesSharingItsTextsAsTheyWere) {
    amf_object_handle root = decoded(R"({"p":{"id":"7","tag":"7"},"q":{"id":"7"}})");
    ASSERT_FALSE(root.isnull());
    const amf_object_handle p = root->get_child("p");
    const amf_object_handle q = root->get_child("q");
    // The decode keeps one copy of each text, however many values and member names spell it.
    EXPECT_EQ(&p->get_child("id")->string_value.get(), &q->get_child("id")->string_value.get());
    EXPECT_EQ(&p->get_child("id")->name.get(), &q->get_child("id")->name.get());

    const amf_object_handle id = p->get_child("id");
    // Assignment gives this node a text of its own; the edit below then turns "8" into "89", while
    // tag and q's id still read "7".
    id->string_value = "8";
    id->name = "key";
    id->string_value.edit() += "9";
    amf_object_handle added = amf_object::Alloc();
    added->name = "added";
    added->set_as_number(5);
    p->children.push_back(added);
    q->get_child("id")->string_value.edit() += "0";  // changed in place: the shared "7" stays

    EXPECT_TRUE(sameTree(amf(R"({"p":{"key":"89","tag":"7","added":5},"q":{"id":"70"}})"), root))
        << root.toString();
    EXPECT_EQ("7", p->get_child("tag")->string_value);
    // The number read from the text at decode time is untouched too.
    EXPECT_EQ(7, p->get_child("tag")->int_value);
}

TEST(AmfValue, aNodeCarriesOneOfTextClassNameAndBytes) {
    amf_object_handle object = amf_object::Alloc();
    object->type = DataType::Object;
    object->class_name = "Reply";
    object->name = "value";
    object->children = {amf_object::Alloc(), amf_object::Alloc()};
    // Writing the empty value of another kind, and clearing the value, leave the class name alone.
    object->string_value = "";
    object->bytes = {};
    object->clear_value();
    EXPECT_EQ("Reply", object->class_name);
    EXPECT_EQ("value", object->name);
    EXPECT_EQ(2u, object->children.size());
    EXPECT_TRUE(object->string_value.empty());
    EXPECT_TRUE(object->bytes.empty());

    amf_object_handle text = amf_object::Alloc();
    text->type = DataType::String;
    text->string_value = "t";
    EXPECT_TRUE(text->class_name.empty());
    EXPECT_TRUE(text->bytes.empty());
    // Clearing a text also resets the type to Undefined, so the node no longer claims to be a
    // String.
    text->clear_value();
    EXPECT_TRUE(text->string_value.empty());
    EXPECT_EQ(DataType::Undefined, text->type);

    amf_object_handle blob = amf_object::Alloc();
    blob->bytes = {1, 2};
    EXPECT_TRUE(blob->string_value.empty());
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), blob->bytes);
}

TEST(AmfValue, aChildListReadsAndWritesLikeAVector) {
    amf_object_handle list = amf(R"([1,2,3])");
    EXPECT_THROW((void)list->children.at(3), std::out_of_range);
    EXPECT_EQ(3, list->children.at(2)->int_value);
    // The vector takes references of its own, which is why the first element counts 3 once other
    // holds it as well.
    const std::vector<amf_object_handle> copy = list->children;
    amf_object_handle other = amf_object::Alloc();
    other->children = copy;
    EXPECT_TRUE(other->children == list->children);
    EXPECT_EQ(3, list->children.front()->refCount());  // held by both lists and the vector
    // Assigning a list its own elements, or a list holding the only reference to what it drops, is safe.
    other->children = other->children;
    // The source range lies inside the list being overwritten: [1,2,3] has to become [2,3] without
    // an element being lost on the way.
    other->children.assign(other->children.begin() + 1, other->children.end());
    ASSERT_EQ(2u, other->children.size());
    EXPECT_EQ(2, other->children.front()->int_value);
    other->children.clear();
    EXPECT_TRUE(other->children.empty());
    // The last element is still held by list and copy; the reference from other went with clear.
    EXPECT_EQ(2, list->children.back()->refCount());
}

TEST(AmfValue, handlesCopiedAndDroppedOnManyThreadsKeepAnExactCount) {
    amf_object_handle shared = amf(R"({"k":[1,2]})");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                // A round takes two references and gives both back, copy by release and child at
                // the end of the scope. A lost update in 80000 rounds would show in the final
                // count.
                amf_object_handle copy = shared;
                amf_object_handle child = copy->get_child("k");
                copy.release();
            }
        });
    for (auto& t : threads) t.join();
    // The threads' captured copies are gone once they are joined, so only this handle remains.
    EXPECT_EQ(1, shared->refCount());
    amf_object_handle k = shared->get_child("k");
    EXPECT_EQ(2, k->refCount());
}

TEST(AmfValue, datesConvertBetweenMillisecondsAndLocalTime) {
    // In a TZ text the sign is reversed: CST-8 lies eight hours east of UTC, so 1000 ms after the
    // epoch is 08:00:01 on 1 January 1970. tm_year counts from 1900, hence 70.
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
    // A real date has a day of at least 1, so 0 can only mean the zeroed time.
    EXPECT_EQ(0, d->time_value().tm_mday);
}

TEST(AmfValue, rendersForLogsWithoutMemberNames) {
    ScopedTimeZone tz("UTC");
    amf_object_handle v = amf(R"({"a":5,"b":"t","c":[true,null,1.5],"d":{}})");
    EXPECT_EQ(R"({ 5, "t", [ true, null, 1.5 ], {  } })", v.toString());
    amf_object_handle date = amf_object::Alloc();
    date->type = DataType::Date;
    // One day plus 3723 seconds, which is 1 hour, 2 minutes and 3 seconds; the rendering puts
    // slashes in the time as well.
    date->set_time_seed(86400000.0 + 3723000.0);
    EXPECT_EQ("1970/01/02 01/02/03", date.toString());
    amf_object_handle bytes = amf_object::Alloc();
    bytes->type = DataType::ByteArray;
    bytes->bytes = {'h', 'i'};
    EXPECT_EQ("bytearray 2bytes \"hi\"", bytes.toString());
    // toString belongs to the handle, not the node, so it can answer for a null handle.
    EXPECT_EQ("null", amf_object_handle().toString());
}

TEST(AmfValue, renderingATreeThatSharesBranchesManyTimesIsCutShort) {
    // Each level holds the previous one twice: 2^40 leaves if fully expanded.
    amf_object_handle level = amf("[\"leaf\"]");
    for (int i = 0; i < 40; ++i) {
        amf_object_handle next = amf_object::Alloc();
        next->type = DataType::Array;
        // Both calls add the same node, so 40 rounds create just 40 more arrays; only a rendering
        // that walks both children would grow to 2^40.
        next->add_child(level);
        next->add_child(level);
        level = next;
    }
    std::string text = level.toString();
    EXPECT_LT(text.size(), 10000u);
    // The closing dots show that the text was cut, not merely short.
    EXPECT_EQ("...", text.substr(text.size() - 3));
}

}  // namespace
