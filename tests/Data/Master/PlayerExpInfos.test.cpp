/*
 * Loads a hundred generated rows into the experience table, looks them up by index at both ends
 * and just past them, then passes the table through a ByteStream and checks that the copy still
 * answers.
 */
#include "PlayerExpInfos.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include "CCAutoreleasePool.h"

namespace {

TEST(PlayerExpInfosTest, aRankIsLookedUpByItsZeroBasedIndex) {
    std::string json = R"({"mst_experience":[)";
    for (int rank = 1; rank <= 100; ++rank)
        json += (rank > 1 ? "," : "") + std::string(R"({"experience":)") + std::to_string(rank * 10) +
                R"(,"level":)" + std::to_string(rank) + R"(,"max_cost":1,"max_friend":2,"max_stamina":3})";
    json += "]}";
    picojson::value v;
    ASSERT_EQ("", picojson::parse(v, json));
    PlayerExpInfos* table = PlayerExpInfos::create();
    // The load returns false although the rows can be read afterwards, so the lookups below are
    // what prove it.
    EXPECT_FALSE(table->fromJson(v.get<picojson::object>()));
    ASSERT_NE(nullptr, table->getPlayerExpInfoByLevel(1));
    // Index 1 is the second row: level 2 with experience 2 * 10 = 20.
    EXPECT_EQ(2, table->getPlayerExpInfoByLevel(1)->getlevel());
    EXPECT_EQ(20, table->getPlayerExpInfoByLevel(1)->getexperience());
    EXPECT_EQ(100, table->getPlayerExpInfoByLevel(99)->getlevel());
    EXPECT_EQ(nullptr, table->getPlayerExpInfoByLevel(100));
    EXPECT_EQ(nullptr, table->getPlayerExpInfoByLevel(-1));
    EXPECT_EQ(nullptr, PlayerExpInfos::create()->getPlayerExpInfoByLevel(0));

    ByteStream stream;
    table->serialize(stream);
    PlayerExpInfos* back = PlayerExpInfos::create();
    ASSERT_TRUE(back->deserialize(stream));
    // Nothing left over means deserialize read exactly what serialize wrote.
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_EQ(3, back->getPlayerExpInfoByLevel(50)->getmax_stamina());
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace
