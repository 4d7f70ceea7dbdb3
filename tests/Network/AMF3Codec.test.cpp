#include "AMF3Codec.h"
#include "AmfFixtures.h"
#include "CountingAllocator.h"
#include "SharedAmfValues.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using AMF3::amf_object;
using AMF3::amf_object_handle;
using AMF3::DataType;
using lvgateway::amf;
using lvgateway::hexBytes;
using lvgateway::sameTree;
using lvgateway::toHex;

namespace {

AMF3::decode_result decodeHex(const std::string& hex) {
    std::vector<uint8_t> bytes = hexBytes(hex);
    return AMF3::decode_bytes(bytes.data(), bytes.size(), true);
}

amf_object_handle integerNode(int32_t v) {
    amf_object_handle n = amf_object::Alloc();
    n->type = DataType::Integer;
    n->int_value = v;
    return n;
}

// A reply that uses every kind of reference: strings, traits and objects.
const char* kReplyWithReferences =
    "0A 0B 01"                          // anonymous dynamic object
    " 09 63 6F 64 65 04 CE 10"          // code: 10000
    " 0B 76 61 6C 75 65 09 07 01"       // value: array of 3
    "   0A 13 03 50 03 78 04 01"        //   class P, sealed x: 1
    "   0A 05 04 02"                    //   traits reference to P (the second traits read), x: 2
    "   0A 04"                          //   object reference: the first P again
    " 09 74 69 6D 65 05 41 D9 54 FC 40 00 00 00"  // time: 1700000000.0
    " 09 6E 61 6D 65 06 00"             // name: a reference to the string "code"
    " 01";

TEST(AmfCodec, integersOnEitherSideOfTheU29EdgesTravelAsIntegersOrDoubles) {
    struct Case {
        int32_t value;
        const char* bytes;
    } cases[] = {
        {0, "04 00"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16383, "04 FF 7F"},
        {16384, "04 81 80 00"},
        {2097151, "04 FF FF 7F"},
        {2097152, "04 80 C0 80 00"},
        {268435455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268435456, "04 C0 80 80 00"},
        // Just outside 29 bits only a double can carry the value.
        {268435456, "05 41 B0 00 00 00 00 00 00"},
        {-268435457, "05 C1 B0 00 00 01 00 00 00"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> written = AMF3::encode_to_bytes(integerNode(c.value));
        EXPECT_EQ(c.bytes, toHex(written)) << c.value;
        AMF3::decode_result r = AMF3::decode_bytes(written.data(), written.size(), true);
        ASSERT_TRUE(r.ok) << c.value << ": " << r.error;
        if (r.value->type == DataType::Integer) EXPECT_EQ(c.value, r.value->int_value);
        else EXPECT_EQ(static_cast<double>(c.value), r.value->number_value);
    }
}

TEST(AmfCodec, theFourByteU29IsMinusOneAsAnIntegerAndItsFull29BitsAsALength) {
    std::vector<uint8_t> bytes = hexBytes("FF FF FF FF");
    AMF3::span_reader reader{bytes.data(), bytes.size(), 0};
    AMF3::_context ctx;
    AMF3::init_context(ctx, &AMF3::span_reader::read, nullptr, &AMF3::span_reader::remaining);
    ctx.read_user = &reader;
    uint32_t length = 0;
    ASSERT_TRUE(AMF3::read_int(ctx, length));
    EXPECT_EQ(536870911u, length);
    EXPECT_EQ(-1, AMF3::u29_to_int(length));
}

TEST(AmfCodec, requestArraysOfStringsAreWrittenInline) {
    EXPECT_EQ("09 05 01 06 03 61 06 03 62", toHex(AMF3::encode_to_bytes(amf(R"(["a","b"])"))));
    EXPECT_EQ("06 01", toHex(AMF3::encode_to_bytes(amf(R"("")"))));
    EXPECT_EQ("09 03 01 09 05 01 06 03 78 06 01", toHex(AMF3::encode_to_bytes(amf(R"([["x",""]])"))));
}

TEST(AmfCodec, decodesTheValueKindsOfTheFormat) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* json;  // the expected tree, where JSON can say it
    } cases[] = {
        {"repeated string by reference", "09 05 01 06 07 61 62 63 06 00", R"(["abc","abc"])"},
        {"empty string adds no reference", "09 07 01 06 01 06 03 61 06 00", R"(["","a","a"])"},
        {"dynamic object", "0A 0B 01 03 78 04 05 01", R"({"x":5})"},
        {"sealed and dynamic members", "0A 1B 01 03 61 04 01 03 62 04 02 01", R"({"a":1,"b":2})"},
        {"nested arrays", "09 05 01 09 03 01 04 01 09 01 01", R"([[1],[]])"},
        {"doubles and booleans", "09 07 01 05 3F F8 00 00 00 00 00 00 03 02", R"([1.5,true,false])"},
        {"null", "01", "null"},
        {"member names by reference", "09 05 01 0A 0B 01 03 6B 04 01 01 0A 0B 01 00 04 02 01", R"([{"k":1},{"k":2}])"},
    };
    for (const auto& c : cases) {
        AMF3::decode_result r = decodeHex(c.bytes);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        std::string why;
        EXPECT_TRUE(sameTree(amf(c.json), r.value, &why)) << c.name << ": " << why;
    }
}

TEST(AmfCodec, aTraitsReferenceReadsANewObjectOfTheRememberedClass) {
    AMF3::decode_result r = decodeHex(kReplyWithReferences);
    ASSERT_TRUE(r.ok) << r.error;
    amf_object_handle value = r.value->get_child("value");
    ASSERT_EQ(3u, value->children.size());
    const auto& first = value->children[0];
    const auto& second = value->children[1];
    EXPECT_EQ("P", first->class_name);
    EXPECT_EQ("P", second->class_name);
    EXPECT_EQ(1, first->get_child("x")->int_value);
    EXPECT_EQ(2, second->get_child("x")->int_value);
    EXPECT_FALSE(first == second);
    // The object reference shares the first object rather than copying it.
    EXPECT_TRUE(value->children[2] == first);
    EXPECT_EQ(1700000000.0, r.value->get_child("time")->number_value);
    EXPECT_EQ("code", r.value->get_child("name")->string_value);
    EXPECT_EQ(10000, r.value->get_child("code")->int_value);
}

TEST(AmfCodec, objectsOfOneShapeWithTheirTraitsInlineEachTimeKeepEveryTraitsIndex) {
    // [P{x:"P", x:1}, P{x:"x"} (the same traits inline again), traits #1 {x:"P"}, {P:"P"}]: the second
    // traits repeat the first, so both may share one entry, but traits #1 must still name that shape
    // and the last object's traits #2 another.
    AMF3::decode_result r = decodeHex(
        "09 09 01"
        " 0A 1B 03 50 03 78 06 00 02 04 01 01"  // class P, sealed x: "P" by reference; dynamic x: 1
        " 0A 1B 03 50 03 78 06 02 01"           // the same traits inline; x: "x" by reference
        " 0A 05 06 04 01"                       // traits #1; x: the second "P" read, by reference
        " 0A 0B 01 00 06 00 01");               // anonymous dynamic; "P": "P"
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(4u, r.value->children.size());
    const auto& c = r.value->children;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("P", c[i]->class_name) << i;
        ASSERT_FALSE(c[i]->children.empty()) << i;
        EXPECT_EQ("x", c[i]->children[0]->name) << i;
    }
    EXPECT_EQ("P", c[0]->children[0]->string_value);
    ASSERT_EQ(2u, c[0]->children.size());
    EXPECT_EQ(1, c[0]->children[1]->int_value);
    EXPECT_EQ("x", c[1]->children[0]->string_value);
    EXPECT_EQ("P", c[2]->children[0]->string_value);
    EXPECT_EQ(1u, c[2]->children.size());
    EXPECT_TRUE(c[3]->class_name.empty());
    ASSERT_EQ(1u, c[3]->children.size());
    EXPECT_EQ("P", c[3]->children[0]->name);
    EXPECT_EQ("P", c[3]->children[0]->string_value);
}

// The string table stays right past the first 65536 distinct texts, where its places no longer fit two
// bytes: references on either side of that edge, and to a text read again inline after it, name the
// strings they were read as.
TEST(AmfCodec, stringReferencesPastTheFirst65536DistinctTextsNameTheirStrings) {
    std::vector<uint8_t> bytes;
    auto u29 = [&bytes](uint32_t v) {
        if (v < 0x80) {
            bytes.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            bytes.push_back(static_cast<uint8_t>(0x80 | (v >> 7)));
            bytes.push_back(static_cast<uint8_t>(v & 0x7F));
        } else {
            bytes.push_back(static_cast<uint8_t>(0x80 | (v >> 14)));
            bytes.push_back(static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)));
            bytes.push_back(static_cast<uint8_t>(v & 0x7F));
        }
    };
    auto inlineText = [&](const std::string& text) {
        bytes.push_back(0x06);
        u29(static_cast<uint32_t>(text.size() << 1 | 1));
        bytes.insert(bytes.end(), text.begin(), text.end());
    };
    constexpr uint32_t kDistinct = 70000;
    // Strings read: s0 .. s69999, then s5 again (string #70000), then references.
    const std::vector<std::pair<uint32_t, std::string>> references = {
        {0, "s0"}, {65535, "s65535"}, {65536, "s65536"}, {kDistinct - 1, "s69999"}, {kDistinct, "s5"}};
    bytes.push_back(0x09);
    u29(static_cast<uint32_t>((kDistinct + 1 + references.size()) << 1 | 1));
    bytes.push_back(0x01);
    for (uint32_t i = 0; i < kDistinct; ++i) inlineText("s" + std::to_string(i));
    inlineText("s5");
    for (const auto& [index, text] : references) {
        bytes.push_back(0x06);
        u29(index << 1);
    }
    AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
    ASSERT_TRUE(r.ok) << r.error;
    const auto& c = r.value->children;
    ASSERT_EQ(kDistinct + 1 + references.size(), c.size());
    EXPECT_EQ("s65536", c[65536]->string_value);
    EXPECT_EQ("s5", c[kDistinct]->string_value);
    for (std::size_t i = 0; i < references.size(); ++i)
        EXPECT_EQ(references[i].second, c[kDistinct + 1 + i]->string_value) << "reference to #" << references[i].first;
}

// The node at a path of member names and #n (the n-th dense element), walked the way readers look
// things up; null when a step finds nothing.
amf_object_handle walk(amf_object_handle node, const std::string& path) {
    std::istringstream steps(path);
    std::string step;
    while (!node.isnull() && std::getline(steps, step, '/')) {
        if (step[0] != '#') {
            node = node->get_child(step.c_str());
            continue;
        }
        std::size_t n = std::stoul(step.substr(1));
        amf_object_handle found;
        for (const auto& c : node->children)
            if (c->name.empty() && n-- == 0) {
                found = c;
                break;
            }
        node = found;
    }
    return node;
}

TEST(AmfCodec, aValueReferencedFromASecondSpotIsFoundUnderEachSpotsNameAndStaysShared) {
    for (const auto& c : lvtest::kSharedAmfValues) {
        AMF3::decode_result r = decodeHex(c.hex);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        amf_object_handle first = walk(r.value, c.first);
        amf_object_handle second = walk(r.value, c.second);
        ASSERT_FALSE(first.isnull()) << c.name << ": nothing at " << c.first;
        ASSERT_FALSE(second.isnull()) << c.name << ": nothing at " << c.second;
        EXPECT_EQ(first->type, second->type) << c.name;
        EXPECT_EQ(first->class_name, second->class_name) << c.name;
        // One value: the very same children, not copies of them.
        ASSERT_FALSE(first->children.empty()) << c.name;
        EXPECT_TRUE(first->children == second->children) << c.name;
        // Nothing inside owns the root, whatever refers to what.
        EXPECT_EQ(1, r.value->refCount()) << c.name;
    }
}

TEST(AmfCodec, aValueHoldingItselfKeepsOneStandInSharedByEachSpot) {
    const lvtest::SharedAmfValue& c = lvtest::kSharedAmfValues[std::size(lvtest::kSharedAmfValues) - 1];
    AMF3::decode_result r = decodeHex(c.hex);
    ASSERT_TRUE(r.ok) << r.error;
    amf_object_handle me = walk(r.value, "x/me");
    ASSERT_FALSE(me.isnull());
    EXPECT_TRUE(me->back_reference);
    EXPECT_EQ(1, me->int_value);
    EXPECT_TRUE(me == walk(r.value, "y/me"));
    EXPECT_EQ(7, walk(r.value, "y/id")->int_value);
}

TEST(AmfCodec, referencesThatWouldCopyALargeValueOverAndOverFailTheDecode) {
    // {x: [4096 nulls], y: [refs references to x]}: each dense reference to the keyed x hangs a node of
    // its own holding x's 4096 children handles.
    constexpr std::size_t kElements = 4096;
    constexpr std::size_t kCostPerReference = kElements;
    auto u29 = [](std::vector<uint8_t>& out, std::size_t v) {  // two-byte U29, v < 16384
        out.push_back(static_cast<uint8_t>(0x80 | (v >> 7)));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    };
    auto reply = [&](std::size_t refs) {
        std::vector<uint8_t> b = hexBytes("0A 0B 01 03 78 09");
        u29(b, kElements * 2 + 1);
        b.push_back(0x01);
        b.insert(b.end(), kElements, 0x01);
        for (uint8_t x : hexBytes("03 79 09")) b.push_back(x);
        u29(b, refs * 2 + 1);
        b.push_back(0x01);
        for (std::size_t i = 0; i < refs; ++i)
            for (uint8_t x : hexBytes("09 02")) b.push_back(x);
        b.push_back(0x01);
        return b;
    };
    // What references may copy grows with the reply's length, so the boundary moves with the count.
    auto budget = [](std::size_t inputBytes) {
        return std::min(inputBytes * AMF3::kCopiesPerInputByte + AMF3::kCopyFloor, AMF3::kMaxSharedCopy);
    };
    std::size_t most = 0;
    while ((most + 1) * kCostPerReference <= budget(reply(most + 1).size())) ++most;
    ASSERT_GT(most, 1u);
    std::vector<uint8_t> fits = reply(most);
    AMF3::decode_result ok = AMF3::decode_bytes(fits.data(), fits.size(), true);
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(most, ok.value->get_child("y")->children.size());
    EXPECT_EQ(kElements, ok.value->get_child("y")->children.back()->children.size());

    std::vector<uint8_t> tooMany = reply(most + 1);
    AMF3::decode_result failed = AMF3::decode_bytes(tooMany.data(), tooMany.size(), true);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.value.isnull());
    EXPECT_NE(std::string::npos, failed.error.find("shared")) << failed.error;
}

TEST(AmfCodec, aLongTextNamedAgainAndAgainFailsTheDecodeInsteadOfCopyingItEachTime) {
    // [text of 64 KiB, then references to it]: each reference is two bytes and would copy the whole text.
    auto reply = [](std::size_t refs) {
        std::vector<uint8_t> b = hexBytes("09");
        b.push_back(static_cast<uint8_t>(0x80 | ((refs + 1) * 2 + 1) >> 14));
        b.push_back(static_cast<uint8_t>(0x80 | ((((refs + 1) * 2 + 1) >> 7) & 0x7F)));
        b.push_back(static_cast<uint8_t>(((refs + 1) * 2 + 1) & 0x7F));
        b.push_back(0x01);
        const std::size_t length = 65536;  // U29 of length*2+1 in three bytes
        b.push_back(0x06);
        b.push_back(static_cast<uint8_t>(0x80 | ((length * 2 + 1) >> 14)));
        b.push_back(static_cast<uint8_t>(0x80 | (((length * 2 + 1) >> 7) & 0x7F)));
        b.push_back(static_cast<uint8_t>((length * 2 + 1) & 0x7F));
        b.insert(b.end(), length, 'x');
        for (std::size_t i = 0; i < refs; ++i)
            for (uint8_t x : hexBytes("06 00")) b.push_back(x);
        return b;
    };
    std::vector<uint8_t> few = reply(3);
    AMF3::decode_result ok = AMF3::decode_bytes(few.data(), few.size(), true);
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(65536u, ok.value->children.back()->string_value.size());

    std::vector<uint8_t> many = reply(100000);
    lvalloc::startCountingAllocations();
    AMF3::decode_result failed = AMF3::decode_bytes(many.data(), many.size(), true);
    lvalloc::stopCountingAllocations();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(std::string::npos, failed.error.find("budget")) << failed.error;
    EXPECT_LT(lvalloc::countedBytes(), 64ull * many.size());
}

TEST(AmfCodec, countsThatClaimEveryByteLeftReserveLittleBeforeTheirElementsArrive) {
    // 64 nested arrays, each claiming as many elements as bytes remain, in front of 8 MB that holds no
    // value: the decode fails at the first of them, having reserved next to nothing.
    std::vector<uint8_t> bytes;
    constexpr std::size_t kPadding = 8u << 20;
    for (int i = 0; i < AMF3::kMaxDepth; ++i) {
        const std::size_t header = kPadding * 2 + 1;
        bytes.push_back(0x09);
        bytes.push_back(static_cast<uint8_t>(0x80 | (header >> 22)));
        bytes.push_back(static_cast<uint8_t>(0x80 | ((header >> 15) & 0x7F)));
        bytes.push_back(static_cast<uint8_t>(0x80 | ((header >> 8) & 0x7F)));
        bytes.push_back(static_cast<uint8_t>(header & 0xFF));
        bytes.push_back(0x01);
    }
    bytes.resize(bytes.size() + kPadding, 0xFF);
    lvalloc::startCountingAllocations();
    AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
    lvalloc::stopCountingAllocations();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(std::string::npos, r.error.find("bad marker 0xff")) << r.error;
    EXPECT_LT(lvalloc::countedBytes(), 1ull << 20);
}

// Runs work on a thread with a stack of that size, as a phone's request worker has.
void onSmallStack(std::size_t stackBytes, void (*work)()) {
    pthread_attr_t attr;
    ASSERT_EQ(0, pthread_attr_init(&attr));
    ASSERT_EQ(0, pthread_attr_setstacksize(&attr, stackBytes));
    pthread_t thread;
    ASSERT_EQ(0, pthread_create(&thread, &attr, [](void* w) -> void* {
        reinterpret_cast<void (*)()>(w)();
        return nullptr;
    }, reinterpret_cast<void*>(work)));
    pthread_attr_destroy(&attr);
    ASSERT_EQ(0, pthread_join(thread, nullptr));
}

// n values of 62 nested arrays, the innermost of each holding a reference to the previous value: read
// naively, one ownership chain 62 times n deep.
std::vector<uint8_t> referenceChain(std::size_t values) {
    constexpr int kLevels = 62;
    std::vector<uint8_t> b;
    const std::size_t header = values * 2 + 1;  // the outer dense array of every value
    b.push_back(0x09);
    b.push_back(static_cast<uint8_t>(0x80 | (header >> 14)));
    b.push_back(static_cast<uint8_t>(0x80 | ((header >> 7) & 0x7F)));
    b.push_back(static_cast<uint8_t>(header & 0x7F));
    b.push_back(0x01);
    std::size_t tableEntries = 1;  // the outer array
    for (std::size_t v = 0; v < values; ++v) {
        const std::size_t first = tableEntries;
        for (int l = 0; l < kLevels; ++l)
            for (uint8_t x : hexBytes("09 03 01")) b.push_back(x);
        tableEntries += kLevels;
        if (v == 0) {
            b.push_back(0x01);
        } else {
            const std::size_t ref = (first - kLevels) << 1;  // the previous value's outermost array
            b.push_back(0x09);
            b.push_back(static_cast<uint8_t>(0x80 | (ref >> 14)));
            b.push_back(static_cast<uint8_t>(0x80 | ((ref >> 7) & 0x7F)));
            b.push_back(static_cast<uint8_t>(ref & 0x7F));
        }
    }
    return b;
}

TEST(AmfCodec, aReferenceCountsTheDepthOfTheValueItHangs) {
    struct Case {
        const char* name;
        int outer;   // arrays open where the reference stands
        int height;  // arrays the referenced value is tall
        bool ok;
    } cases[] = {
        {"fits exactly", AMF3::kMaxDepth / 2, AMF3::kMaxDepth / 2, true},
        {"one level too deep", AMF3::kMaxDepth / 2 + 1, AMF3::kMaxDepth / 2, false},
        {"a tall value named at the top", 1, AMF3::kMaxDepth - 1, true},
    };
    for (const auto& c : cases) {
        // [tall value, outer arrays holding a reference to it]
        std::string hex = "09 05 01";
        for (int i = 0; i < c.height; ++i) hex += " 09 03 01";
        hex += " 01";
        for (int i = 1; i < c.outer; ++i) hex += " 09 03 01";
        hex += " 09 02";
        AMF3::decode_result r = decodeHex(hex);
        EXPECT_EQ(c.ok, r.ok) << c.name << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(std::string::npos, r.error.find("nest deeper")) << c.name << ": " << r.error;
        }
    }
}

TEST(AmfCodec, aMegabyteReferenceChainFailsAndAHandBuiltChainIsReleasedOnASmallStack) {
    onSmallStack(256 << 10, [] {
        std::vector<uint8_t> chain = referenceChain((1u << 20) / (3 * 62 + 4));
        AMF3::decode_result r = AMF3::decode_bytes(chain.data(), chain.size(), true);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(std::string::npos, r.error.find("nest deeper")) << r.error;
    });
    onSmallStack(256 << 10, [] {
        // Built through the interface, a chain may be as deep as memory allows; its release may not recurse.
        amf_object_handle root = amf_object::Alloc();
        root->type = DataType::Array;
        amf_object* tip = root.get();
        for (int i = 0; i < 1000000; ++i) {
            amf_object_handle next = amf_object::Alloc();
            next->type = DataType::Array;
            tip->add_child(next);
            tip = next.get();
        }
        root.release();
        EXPECT_TRUE(root.isnull());
    });
}

TEST(AmfCodec, anAssociativeArrayKeepsItsKeysBeforeItsDenseElements) {
    AMF3::decode_result r = decodeHex("09 03 03 6B 04 01 01 06 03 64");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(2u, r.value->children.size());
    EXPECT_EQ("k", r.value->children[0]->name);
    EXPECT_EQ(1, r.value->children[0]->int_value);
    EXPECT_EQ("", r.value->children[1]->name);
    EXPECT_EQ("d", r.value->children[1]->string_value);
    // Written back, the keys go to the associative part again.
    EXPECT_EQ("09 03 03 6B 04 01 01 06 03 64", toHex(AMF3::encode_to_bytes(r.value)));
}

TEST(AmfCodec, datesByteArraysAndXmlAreReadByTheirLengths) {
    AMF3::decode_result r = decodeHex(
        "09 09 01"
        " 08 01 40 8F 40 00 00 00 00 00"  // date 1000.0 ms
        " 0C 07 01 02 03"                  // byte array of 3
        " 0B 09 3C 61 2F 3E"               // XML "<a/>", skipped by its length
        " 06 03 62");                      // then "b", read in step
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(4u, r.value->children.size());
    EXPECT_EQ(DataType::Date, r.value->children[0]->type);
    EXPECT_EQ(1000.0, r.value->children[0]->number_value);
    EXPECT_EQ(1000.0, r.value->children[0]->get_time_seed());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), r.value->children[1]->bytes);
    EXPECT_EQ(DataType::Xml, r.value->children[2]->type);
    EXPECT_EQ("<a/>", r.value->children[2]->string_value);
    EXPECT_EQ("b", r.value->children[3]->string_value);
}

TEST(AmfCodec, anUndefinedMemberIsMissingButAnUndefinedElementKeepsItsSlot) {
    AMF3::decode_result obj = decodeHex("0A 0B 01 03 75 00 03 6B 04 01 01");
    ASSERT_TRUE(obj.ok) << obj.error;
    EXPECT_FALSE(obj.value->has_child("u"));
    EXPECT_TRUE(obj.value->has_child("k"));
    AMF3::decode_result arr = decodeHex("09 05 01 00 04 01");
    ASSERT_TRUE(arr.ok) << arr.error;
    ASSERT_EQ(2u, arr.value->children.size());
    EXPECT_EQ(DataType::Undefined, arr.value->children[0]->type);
    // A bare undefined is no value for callers that want one.
    std::vector<uint8_t> undefinedBytes = hexBytes("00");
    AMF3::_context ctx;
    AMF3::init_context(ctx, &AMF3::span_reader::read, nullptr, &AMF3::span_reader::remaining);
    AMF3::span_reader reader{undefinedBytes.data(), undefinedBytes.size(), 0};
    EXPECT_TRUE(AMF3::decode(ctx, &reader).isnull());
    EXPECT_FALSE(ctx.failed);
}

TEST(AmfCodec, aValueThatReferencesItselfOrAnAncestorDecodesWithoutAnOwnershipCycle) {
    struct Case {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"array holding itself", "09 03 01 09 00"},
        {"object holding itself", "0A 0B 01 03 6D 0A 00 01"},
        {"grandchild naming the root", "0A 0B 01 03 61 09 03 01 0A 00 01"},
    };
    for (const auto& c : cases) {
        AMF3::decode_result r = decodeHex(c.bytes);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        // Only our handle holds the root: nothing inside owns it.
        EXPECT_EQ(1, r.value->refCount()) << c.name;
        const amf_object* node = r.value.get();
        while (!node->children.empty() && !node->back_reference) node = node->children[0].get();
        EXPECT_TRUE(node->back_reference) << c.name;
        EXPECT_EQ(r.value->type, node->type) << c.name;
        EXPECT_EQ(0, node->int_value) << c.name;
        EXPECT_NE(std::string::npos, r.value.toString().find("ref 0")) << c.name;
    }
}

TEST(AmfCodec, writesEveryKindSoThatItReadsBackTheSame) {
    amf_object_handle tree = amf(R"({"i":-7,"d":0.1,"s":"妖怪","t":true,"f":false,"n":null,
                                      "a":[1,[2,[3]],{"x":"y"}],"o":{"deep":{"deeper":[]}}})");
    tree->class_name = "Reply";
    amf_object_handle date = amf_object::Alloc();
    date->type = DataType::Date;
    date->set_time_seed(1700000000000.0);
    date->name = "when";
    tree->add_child(date);
    amf_object_handle blob = amf_object::Alloc();
    blob->type = DataType::ByteArray;
    blob->bytes = {0, 255, 7};
    blob->name = "blob";
    tree->add_child(blob);
    amf_object_handle keyed = amf("[5]");
    keyed->name = "keyed";
    amf_object_handle member = amf("\"v\"");
    member->name = "key";
    keyed->add_child(member);
    tree->add_child(keyed);

    std::vector<uint8_t> bytes = AMF3::encode_to_bytes(tree);
    ASSERT_FALSE(bytes.empty());
    AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
    ASSERT_TRUE(r.ok) << r.error;
    // The associative member is read back ahead of the dense one.
    std::swap(keyed->children[0], keyed->children[1]);
    std::string why;
    EXPECT_TRUE(sameTree(tree, r.value, &why)) << why;
}

TEST(AmfCodec, refusesToWriteWhatTheFormatCannotSay) {
    amf_object_handle nameless = amf(R"({"a":1})");
    nameless->children[0]->name.clear();
    EXPECT_TRUE(AMF3::encode_to_bytes(nameless).empty());
    amf_object_handle deep = amf("[]");
    for (int i = 0; i < AMF3::kMaxDepth + 1; ++i) {
        amf_object_handle outer = amf("[]");
        outer->add_child(deep);
        deep = outer;
    }
    EXPECT_TRUE(AMF3::encode_to_bytes(deep).empty());
    // Written in full it would be larger than any request or reply.
    amf_object_handle large = amf("[]");
    amf_object_handle text = amf_object::Alloc();
    text->type = DataType::String;
    text->string_value.assign(AMF3::kMaxEncodedBytes, 'x');
    large->add_child(text);
    EXPECT_TRUE(AMF3::encode_to_bytes(large).empty());
    // A shared branch nested so that its second spot would sit past the depth limit.
    amf_object_handle tall = amf("[]");
    for (int i = 1; i < AMF3::kMaxDepth / 2 + 1; ++i) {
        amf_object_handle outer = amf("[]");
        outer->add_child(tall);
        tall = outer;
    }
    amf_object_handle holder = amf("[]");
    amf_object_handle spot = holder;
    for (int i = 1; i < AMF3::kMaxDepth / 2; ++i) {
        amf_object_handle inner = amf("[]");
        spot->add_child(inner);
        spot = inner;
    }
    spot->add_child(tall);
    amf_object_handle both = amf("[]");
    both->add_child(tall);
    both->add_child(holder);
    EXPECT_TRUE(AMF3::encode_to_bytes(both).empty());
}

TEST(AmfCodec, aTreeSharingItsBranchesIsWrittenOnceAndReadsBackShared) {
    // Each level holds the one below twice: 2^30 arrays if every spot were written out.
    amf_object_handle doubling = amf("[]");
    for (int i = 0; i < 30; ++i) {
        amf_object_handle outer = amf("[]");
        outer->add_child(doubling);
        outer->add_child(doubling);
        doubling = outer;
    }
    std::vector<uint8_t> bytes = AMF3::encode_to_bytes(doubling);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), 200u);
    AMF3::decode_result r = AMF3::decode_bytes(bytes.data(), bytes.size(), true);
    ASSERT_TRUE(r.ok) << r.error;
    const amf_object* level = r.value.get();
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(2u, level->children.size()) << "level " << i;
        EXPECT_EQ(level->children[0], level->children[1]) << "level " << i;
        level = level->children[0].get();
    }
    EXPECT_TRUE(level->children.empty());
}

TEST(AmfCodec, aReplyCutShortAtAnyOffsetFailsCleanly) {
    std::vector<uint8_t> whole = hexBytes(kReplyWithReferences);
    ASSERT_TRUE(AMF3::decode_bytes(whole.data(), whole.size(), true).ok);
    for (std::size_t n = 0; n < whole.size(); ++n) {
        AMF3::decode_result r = AMF3::decode_bytes(whole.data(), n, false);
        EXPECT_FALSE(r.ok) << "cut at " << n;
        EXPECT_TRUE(r.value.isnull()) << "cut at " << n;
        EXPECT_LE(r.error_offset, n) << "cut at " << n;
        EXPECT_FALSE(r.error.empty()) << "cut at " << n;
    }
}

// A thread's decodes share their tables' room, never their entries: after a decode that filled every
// table (and one that failed half way), a reference to what it read finds nothing, and a reply decodes
// to the same tree as on a thread that never decoded before.
TEST(AmfCodec, aDecodeSeesNoneOfTheTablesOfTheDecodesBeforeItOnItsThread) {
    std::string many = "09 84 21 01";  // an array of 272 strings and objects, each with its traits
    for (int i = 0; i < 136; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", i);
        many += " 06 09 " + toHex(std::vector<uint8_t>(text, text + 4));
        many += " 0A 13 03 50 03 78 04 01";
    }
    const std::vector<uint8_t> reply = hexBytes(kReplyWithReferences);
    const AMF3::decode_result fresh = AMF3::decode_bytes(reply.data(), reply.size(), true);
    ASSERT_TRUE(fresh.ok) << fresh.error;
    for (const char* before : {"filled", "failed"}) {
        const std::string first = std::string(before) == "filled" ? many : many.substr(0, many.size() - 6);
        EXPECT_EQ(std::string(before) == "filled", decodeHex(first).ok) << before;
        const struct {
            const char* name;
            const char* bytes;
            const char* says;
        } references[] = {
            {"string", "06 00", "string reference 0"},
            {"object", "0A 00", "object reference 0"},
            {"traits", "0A 01", "traits reference 0"},
        };
        for (const auto& r : references) {
            AMF3::decode_result after = decodeHex(r.bytes);
            EXPECT_FALSE(after.ok) << before << ", " << r.name;
            EXPECT_NE(std::string::npos, after.error.find(r.says)) << before << ", " << r.name << ": " << after.error;
        }
        const AMF3::decode_result again = AMF3::decode_bytes(reply.data(), reply.size(), true);
        ASSERT_TRUE(again.ok) << before << ": " << again.error;
        EXPECT_TRUE(sameTree(fresh.value, again.value)) << before;
    }
    // Two decodes' trees stay apart: dropping one leaves the other whole.
    const AMF3::decode_result a = AMF3::decode_bytes(reply.data(), reply.size(), true);
    AMF3::decode_result b = AMF3::decode_bytes(reply.data(), reply.size(), true);
    ASSERT_TRUE(a.ok && b.ok);
    b.value.release();
    EXPECT_TRUE(sameTree(fresh.value, a.value));
}

TEST(AmfCodec, malformedInputFailsTheWholeDecodeAndSaysWhere) {
    std::string tooDeep;
    for (int i = 0; i < AMF3::kMaxDepth + 1; ++i) tooDeep += "09 03 01 ";
    tooDeep += "01";
    std::string deepEnough;
    for (int i = 0; i < AMF3::kMaxDepth; ++i) deepEnough += "09 03 01 ";
    deepEnough += "01";
    ASSERT_TRUE(decodeHex(deepEnough).ok);

    struct Case {
        const char* name;
        std::string bytes;
        std::size_t offset;
        const char* says;
    } cases[] = {
        {"huge dense count", "09 BF FF FF FF 01", 0, "past the"},
        {"huge string length", "06 BF FF FF FF 61", 1, "past the"},
        {"huge byte array", "0C BF FF FF FF 00", 0, "past the"},
        {"huge sealed count", "0A BF FF FF F3 01 01", 0, "past the"},
        {"too deep", tooDeep, 3 * AMF3::kMaxDepth, "nesting deeper"},
        {"unknown marker", "09 05 01 04 01 12", 5, "bad marker 0x12"},
        {"marker past every kind", "FF", 0, "bad marker 0xff"},
        {"vector marker", "09 03 01 0D 03 00 04 01", 3, "unsupported marker 0x0d"},
        {"dictionary marker", "11 03 00", 0, "unsupported marker 0x11"},
        {"externalizable object", "0A 07 03 45", 0, "externalizable"},
        {"string reference past the table", "06 02", 1, "string reference 1"},
        {"object reference past the table", "09 03 01 0A 02", 3, "object reference 1"},
        {"traits reference past the table", "0A 05", 0, "traits reference 1"},
        {"reference of the wrong kind", "09 03 01 08 00", 3, "expected"},
        {"trailing bytes", "04 01 00", 2, "after the value"},
        {"nothing at all", "", 0, "needs 1 bytes"},
    };
    for (const auto& c : cases) {
        AMF3::decode_result r = decodeHex(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.value.isnull()) << c.name;
        EXPECT_EQ(c.offset, r.error_offset) << c.name << ": " << r.error;
        EXPECT_NE(std::string::npos, r.error.find(c.says)) << c.name << ": " << r.error;
    }
}

}  // namespace
