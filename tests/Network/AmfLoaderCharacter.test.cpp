// The character, party and bond calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CCDictionary.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "MyBond.h"
#include "MyBondDictionary.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "ServerApiEnvironment.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using namespace std::chrono_literals;

namespace {

// Adds nothing of its own; it gives these tests their suite name. The receiver, the loader access
// and the helpers for replies and arguments come from ServerCallTest.
class CharacterCalls : public lvtest::ServerCallTest {};

}  // namespace

// Sends each request in the table once and checks three things about it: the arguments after the
// common five, the counter it carried, and whether the busy indicator was up while the reply was
// held back.
TEST_F(CharacterCalls, eachCallSendsItsOwnArgumentsAfterTheCommonOnesWithCounterZero) {
    struct Case {
        const char* method;
        std::function<void()> request;
        // Expected texts of the arguments that follow the five common ones; empty for the plain
        // getters.
        std::vector<std::string> own;
        // Whether the indicator must be visible while waiting. In this table the calls that change
        // characters show it, the party changes and the getters do not.
        bool busy;
    };
    Receiver* r = receiver.get();
    const Case cases[] = {
        {"CharacterService.setFavoriteFlag", [&] { loader()->requestChrSetFavoriteFlag(r, cb(), "12"); }, {"12"}, true},
        {"CharacterService.releaseFavoriteFlag", [&] { loader()->requestChrReleaseFavoriteFlag(r, cb(), "12"); },
         {"12"}, true},
        // The flag is not sent.
        {"CharacterService.synthesizeCharacter",
         [&] { loader()->requestSynthesizeCharacter(r, cb(), true, "12", "[15,16]"); }, {"12", "[15,16]"}, true},
        {"CharacterService.evolveCharacter", [&] { loader()->requestEvolveCharacter(r, cb(), false, "12"); }, {"12"},
         true},
        {"CharacterService.highEvolveCharacter",
         [&] { loader()->requestHighEvolveCharacter(r, cb(), "12", {"20", "21"}); }, {"12", "[20,21]"}, true},
        {"CharacterService.sellCharacter", [&] { loader()->requestSellCharacter(r, cb(), "[12,15]"); }, {"[12,15]"},
         true},
        {"CharacterService.changePartyMember",
         [&] { loader()->requestChangePartyMember(r, cb(), "3", "[1,2,0,0,5]"); }, {"3", "[1,2,0,0,5]"}, false},
        {"CharacterService.changeCurrentParty", [&] { loader()->requestChangeCurrentParty(r, cb(), "2"); }, {"2"},
         false},
        {"CharacterService.getMyCharacter", [&] { loader()->requestGetMyCharacter(r, cb()); }, {}, false},
        {"CharacterService.getMyParty", [&] { loader()->requestGetMyParty(r, cb()); }, {}, false},
        {"CharacterService.getMyBond", [&] { loader()->requestGetMyBond(r, cb()); }, {}, false},
    };
    // The calls share counter 0 and each reply moves it on by one. Starting from 100, the first
    // call carries 100 and the eleventh 110, which is 99 + n below.
    AmfLoader::saveSeqCount(0, 100);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Holds the reply back for 300 ms. With an immediate answer the request could be over
        // before the indicator is looked at.
        env.gateway().inject(c.method, {GatewayFault::Delay, 1, 300ms});
        c.request();
        for (int i = 0; i < 5; ++i) env.frame(0.25f);
        EXPECT_EQ(c.busy, loader()->isIndicatorShown());
        // Raises n before waiting, so the receiver's total must reach the number of requests sent
        // so far, and the counter check below uses the new n.
        ASSERT_TRUE(replied(++n));
        ASSERT_NE(nullptr, receiver->reply.get());
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        // Must stay ahead of the reads below: arg(4) is the fifth common argument and needs at
        // least five to be there.
        ASSERT_GE(calls[0].argCount(), 5u);
        EXPECT_EQ(std::to_string(99 + n), calls[0].arg(4));
        EXPECT_EQ(c.own, ownArguments(calls[0]));
    }
    // The high evolution's materials are one list argument of strings.
    auto high = env.gateway().callsTo("CharacterService.highEvolveCharacter").at(0);
    // Five common arguments, the card and the list of materials, so the list sits at index 6.
    ASSERT_EQ(7u, high.argCount());
    ASSERT_EQ(AMF3::DataType::Array, high.arguments[6]->type);
    ASSERT_EQ(2u, high.arguments[6]->children.size());
    // The text form "[20,21]" cannot show whether a list or a string was sent, as sellCharacter
    // passes such a string. The types are therefore checked here as well.
    EXPECT_EQ(AMF3::DataType::String, high.arguments[6]->children[0]->type);
}

// The member name decides the key in the dictionary, even where the object inside names another
// id.
TEST_F(CharacterCalls, theBoxIsKeyedByTheReplysMemberNamesWhateverTheIdsSay) {
    auto* box = answer<MyCharacterDictionary>(
        "CharacterService.getMyCharacter", R"({"code":10000,"value":{"character_data":{
            "12":{"id":"99","mst_character_id":1001,"status":0,"favorite":1,"level":"30","experience":12.0,
                  "bond_level":2,"bond_experience":7,"skill_level":3,"bonus_num":40,"skill_extension_num":1},
            "15":{"id":"15","mst_character_id":"1002"},
            "16":{},
            "17":null}}})",
        [&] { loader()->requestGetMyCharacter(receiver.get(), cb()); });
    ASSERT_NE(nullptr, box);
    CCDictionary* all = box->getMyCharacters();
    ASSERT_NE(nullptr, all);
    // Four members give three characters: the empty object "16" still becomes one, the null "17"
    // is skipped.
    ASSERT_EQ(3u, all->count());
    auto* first = dynamic_cast<MyCharacter*>(all->objectForKey("12"));
    ASSERT_NE(nullptr, first);
    // Found under "12" although its own id says "99"; both values are kept as sent, so code must
    // not assume that key and card number agree.
    EXPECT_EQ("99", first->getMyCardNo());
    EXPECT_EQ("1001", first->getCharacterId());
    EXPECT_EQ(1, first->getIsFavorite());
    EXPECT_EQ(30, first->getLevel());
    // Numbers are accepted in several forms: the level came as the text "30" and the experience as
    // 12.0, and both read as integers.
    EXPECT_EQ(12, first->getExperience());
    EXPECT_EQ(2, first->getBondLevel());
    EXPECT_EQ(7, first->getBondExperience());
    EXPECT_EQ(3, first->getSkillLevel());
    EXPECT_EQ(40, first->getBonusNum());
    EXPECT_EQ(1, first->getskill_extension_num());
    EXPECT_NE(nullptr, all->objectForKey("16"));

    box = answer<MyCharacterDictionary>("CharacterService.getMyCharacter", R"({"code":10000,"value":{}})",
                                        [&] { loader()->requestGetMyCharacter(receiver.get(), cb()); });
    ASSERT_NE(nullptr, box);
    // The dictionary is null here and not empty, so users of the box have to check it before
    // counting or looking up.
    EXPECT_EQ(nullptr, box->getMyCharacters()) << "without \"character_data\" the box stays as created";
}

TEST_F(CharacterCalls, partiesKeepTheirOrderAndAPartyWithoutDetailsHasNoDetailsArray) {
    auto* parties = answer<MyPartyArray>(
        "CharacterService.getMyParty", R"({"code":10000,"value":{"party":[
            {"id":1,"status":1,"party_detail":[{"id":"d1","character_id":12},null,{"id":"d2","character_id":"15"}]},
            null,
            {"id":"2","status":0}]}})",
        [&] { loader()->requestGetMyParty(receiver.get(), cb()); });
    ASSERT_NE(nullptr, parties);
    CCArray* list = parties->getMyParties();
    ASSERT_NE(nullptr, list);
    // The null between the parties is dropped and leaves no gap, so the party with id "2" moves up
    // to index 1. The details close up in the same way, which puts "d2" at index 1 too.
    ASSERT_EQ(2u, list->count());
    auto* first = dynamic_cast<MyParty*>(list->objectAtIndex(0));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("1", first->getId());
    EXPECT_EQ(1, first->getStatus());
    ASSERT_NE(nullptr, first->getPartyDetails());
    ASSERT_EQ(2u, first->getPartyDetails()->count());
    auto* detail = dynamic_cast<MyPartyDetail*>(first->getPartyDetails()->objectAtIndex(1));
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ("d2", detail->getId());
    // The detail's character_id is what getMyCardNo returns, as text whether the reply held a
    // number or a string.
    EXPECT_EQ("15", detail->getMyCardNo());
    auto* second = dynamic_cast<MyParty*>(list->objectAtIndex(1));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("2", second->getId());
    // No party_detail member means no array at all, so the details must be checked for null for
    // each party.
    EXPECT_EQ(nullptr, second->getPartyDetails());
}

TEST_F(CharacterCalls, bondsAreKeyedByMemberNameAndAnEmptyBondObjectStillSetsTheDictionary) {
    auto* bonds = answer<MyBondDictionary>(
        "CharacterService.getMyBond",
        R"({"code":10001,"value":{"bond":{"5":{"mst_bond_id":5,"bond_level":2,"bond_experience":"30"},"6":null}}})",
        [&] { loader()->requestGetMyBond(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonds);
    // The reply's 10001 is this status. Its value is read all the same, as the bond below shows.
    EXPECT_EQ(ServerObject::kStatusCodeUnchanged, bonds->getStatus());
    ASSERT_NE(nullptr, bonds->getMyBonds());
    ASSERT_EQ(1u, bonds->getMyBonds()->count());
    auto* bond = dynamic_cast<MyBond*>(bonds->getMyBonds()->objectForKey("5"));
    ASSERT_NE(nullptr, bond);
    EXPECT_EQ("5", bond->getmst_bond_id());
    EXPECT_EQ(2, bond->getbond_level());
    EXPECT_EQ(30, bond->getbond_experience());

    bonds = answer<MyBondDictionary>("CharacterService.getMyBond", R"({"code":10000,"value":{"bond":{}}})",
                                     [&] { loader()->requestGetMyBond(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonds->getMyBonds());
    // An empty bond object gives a dictionary with no entries, unlike a missing "character_data",
    // which leaves the box with null.
    EXPECT_EQ(0u, bonds->getMyBonds()->count());

    env.gateway().inject("CharacterService.getMyBond", {GatewayFault::Http500, -1});
    // The receiver has already counted the earlier calls of this test, so the wait is for one more
    // than the present total.
    const int before = receiver->calls;
    loader()->requestGetMyBond(receiver.get(), cb());
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(nullptr, receiver->reply.get());
}
