#include "DispersedNumeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string chars(const DispersedNumeric& n) { return std::string(n.bits().begin(), n.bits().end()); }

TEST(DispersedNumeric, valuesAreStoredAsOneCharacterPerBitLeastSignificantFirst) {
    struct Case { int value; const char* bits; };
    const Case cases[] = {
        {0, ""}, {1, "B"}, {2, ".B"}, {5, "B.B"}, {6, ".BB"}, {1024, "..........B"},
        {INT_MAX, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
    };
    for (const auto& c : cases) {
        DispersedNumeric n;
        n.setValue(c.value);
        EXPECT_EQ(chars(n), c.bits) << c.value;
        EXPECT_EQ(n.getValue(), c.value);
    }
}

TEST(DispersedNumeric, roundTripsAcrossTheWholeNonNegativeRange) {
    for (long long v = 0; v <= INT_MAX; v = v * 3 + 7919) {
        const int value = static_cast<int>(v);
        EXPECT_EQ(DispersedNumeric(value).getValue(), value);
    }
}

TEST(DispersedNumeric, setValueReplacesTheOldBits) {
    DispersedNumeric n(1023);
    n.setValue(4);
    EXPECT_EQ(chars(n), "..B");
    EXPECT_EQ(n.getValue(), 4);
}

TEST(DispersedNumeric, aNegativeValueIsStoredAsZero) {
    for (int v : {-1, -5, INT_MIN}) {
        DispersedNumeric n(77);
        n.setValue(v);
        EXPECT_TRUE(n.bits().empty()) << v;
        EXPECT_EQ(n.getValue(), 0);
    }
}

TEST(DispersedNumeric, aCopyKeepsItsValueWhenTheSourceChanges) {
    DispersedNumeric source(300);
    DispersedNumeric copied(source);
    DispersedNumeric assigned;
    assigned = source;
    source.setValue(9);
    EXPECT_EQ(copied.getValue(), 300);
    EXPECT_EQ(assigned.getValue(), 300);
    EXPECT_EQ(source.getValue(), 9);
}

TEST(DispersedNumeric, aMovedNumberKeepsItsBitsAndTheSourceIsZero) {
    DispersedNumeric source(0x2a5);
    DispersedNumeric moved(std::move(source));
    EXPECT_EQ(chars(moved), "B.B..B.B.B");
    EXPECT_EQ(moved.getValue(), 0x2a5);
    EXPECT_TRUE(source.bits().empty());  // NOLINT: the moved-from state is part of the contract
    EXPECT_EQ(source.getValue(), 0);

    // A growing vector moves its numbers to new storage: each must still read its own value.
    std::vector<DispersedNumeric> many;
    for (int v = 0; v < 200; ++v) many.emplace_back(v * 977);
    DispersedNumeric assigned(5);
    assigned = std::move(many[150]);
    for (int v = 0; v < 200; ++v) {
        if (v == 150) continue;
        EXPECT_EQ(many[static_cast<std::size_t>(v)].getValue(), v * 977) << v;
    }
    EXPECT_EQ(assigned.getValue(), 150 * 977);
    EXPECT_EQ(assigned.bits().size(), chars(assigned).size());
}

}  // namespace
