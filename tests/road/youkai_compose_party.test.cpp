// The youkai screens played as a new player gets there: from home to the youkai menu, the list sorted by
// level and a youkai's detail opened from it; then a first compose (its explanation closed, the base and
// two materials picked, the effect skipped by a touch, the uchouten the compose opened shown, the result
// closed by its OK), and party 2 edited (a slot, the youkai for it, back), which the server hears as the
// new members and the active party.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "LoopbackGateway.h"
#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"
#include "ServerCallTest.h"

namespace {

namespace y = sample::youkai;
namespace yc = sample::youkaiCompose;
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

std::vector<std::vector<std::string>> sent(lvgateway::LoopbackGateway& gateway, const std::string& method) {
    std::vector<std::vector<std::string>> out;
    for (const lvgateway::GatewayCall& call : gateway.callsTo(method)) out.push_back(lvtest::ownArgumentsOf(call));
    return out;
}

// The cells the road taps in the level-sorted lists: card 7 (level 30) first, then cards 22 and 13 as the
// materials; in party 2's member picker (a "take out" cell first) card 12.
constexpr int kMaterialCells[] = {1, 8};
constexpr int kPartyPickCell = 14;

TEST(Road, youkai_compose_party) {
    lvtest::RoadTest road(y::kFirstComposePlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string sorted = road.deployment() + "/../sorted.png";
    const std::string result = road.deployment() + "/../result.png";
    const std::string party = road.deployment() + "/../party.png";
    const std::string detail = road.deployment() + "/../detail.png";
    const std::string uchouten = road.deployment() + "/../uchouten.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when dialog InformationLayer 0 +80 " + touch(sample::information::kOkBox),
        "after +60 " + touch(sample::messagebars::footerButtonTap(3)),
        // The list, sorted by level; the first cell's detail, closed; back to the menu.
        "when screen 102 +40 " + touch(y::kMenuButtonBoxes[4]),
        "when dialog YoukaiListLayer 0 +40 " + touch(y::kListSortBox),
        "when dialog CharacterSelectSortLayer 0 +30 " + touch(sample::uikit::sortButtonBox(y::kSortLevelButton)),
        "after +40 screenshot " + sorted,
        "after +2 " + touch(y::listCellTap(0)),
        "when dialog CharacterDetailLayer 0 +40 screenshot " + detail,
        "after +2 " + touch(y::kDetailReturnBox),
        "after +40 " + touch(y::kListReturnBox),
        // The compose: its explanation first, then the base, two materials, the compose.
        "after +40 " + touch(y::kMenuButtonBoxes[1]),
        "when dialog TutorialPopup 0 +40 touch 320 548",
        "after +40 " + touch(y::listCellTap(0)),
        "when dialog ComposeConfirmLayer 0 +40 " + touch(yc::slotBox(0)),
        "when dialog ComposeSozaiSelectLayer 0 +40 " + touch(y::listCellTap(kMaterialCells[0])),
        "after +20 " + touch(y::listCellTap(kMaterialCells[1])),
        "after +20 " + touch(yc::kSozaiDecideBox),
        "after +40 " + touch(yc::kComposeBox),
        "when dialog ComposeEffectLayer 0 +10 touch 320 548",
        // The result counts up to its level, the mark shows (between the first level's sweep and the
        // uchouten popup).
        "when dialog ComposeResultLayer 0 +80 screenshot " + result,
        // Counted up, the result shows the uchouten the compose opened; its OK, the result's, then the
        // confirmation's return and the picker's.
        "when dialog ComposeUchoutenResultLayer 0 +40 screenshot " + uchouten,
        "after +2 " + touch(yc::kOkBox),
        "after +40 " + touch(yc::kOkBox),
        "after +40 " + touch(yc::kReturnBox),
        "after +40 " + touch(y::kListReturnBox),
        // Party 2: its second slot, a youkai for it, decided; the pages' return sends the change.
        "after +40 " + touch(y::kMenuButtonBoxes[0]),
        "when dialog PartyMakeLayer 0 +40 " + touch(yc::kPartyNextBox),
        "after +40 screenshot " + party,
        "after +2 " + touch(yc::partySlotBox(1)),
        "when dialog CharacterSelectLayer 0 +40 " + touch(y::listCellTap(kPartyPickCell)),
        "when dialog PartyMemberLayer 0 +40 " + touch(y::kDetailReturnBox),
        "after +60 " + touch(yc::kPartyReturnBox),
        "when call CharacterService.changeCurrentParty +30 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 3600);
    EXPECT_EQ(0, run.status) << run.output;
    // Every screen of the road finds its artwork, sounds and texts.
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    EXPECT_TRUE(road.expectTraceInOrder(
        {"screen 102", "dialog YoukaiListLayer 0", "dialog CharacterSelectSortLayer 0", "dialog CharacterDetailLayer 0",
         "dialog ComposeLayer 0", "dialog TutorialPopup 0", "dialog ComposeConfirmLayer 0",
         "call CharacterService.synthesizeCharacter 10000", "dialog ComposeResultLayer 0",
         "dialog ComposeUchoutenResultLayer 0", "dialog PartyMakeLayer 0",
         "call CharacterService.changePartyMember 10000", "call CharacterService.changeCurrentParty 10000"}));

    // The first visit's explanation is reported once; the compose names the base and both materials;
    // party 2 gets card 12 in card 6's place and becomes the active party.
    const auto explained = road.gateway().callsTo("QorService.UpdateExtraTutorial");
    ASSERT_EQ(1u, explained.size());
    // The platform's calls carry two common arguments, then the step.
    EXPECT_EQ(std::to_string(y::kComposeExplanationBit), lvtest::argumentTexts(explained[0]).back());
    EXPECT_EQ((std::vector<std::vector<std::string>>{{yc::kComposeBase, "[22,13]"}}),
              sent(road.gateway(), "CharacterService.synthesizeCharacter"));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"2", "[10,12,3,0,0]"}}),
              sent(road.gateway(), "CharacterService.changePartyMember"));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"2"}}), sent(road.gateway(), "CharacterService.changeCurrentParty"));

    // Sorted by level, the list starts with the base's plate (card 7, youkai 1007; card 1, first before the
    // sort, is of another attribute), at the cell's edge clear of its face.
    ASSERT_NE(sample::world::youkaiAttribute(1007), sample::world::youkaiAttribute(1001));
    const sample::title::ButtonPlace first = y::listCellTap(0);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(sorted, first.x - 56, first.y + 10,
                                              rgb(sample::uikit::attributeColour(sample::world::youkaiAttribute(1007))), 8));
    // The detail shows the youkai sharing the base's bond (youkai 1008, known to the book) by its plate,
    // right of its face in the bonds' place.
    const Box bonds = y::kDetailBondIconsBox;
    const sample::Colour peerPlate = sample::uikit::attributeColour(sample::world::youkaiAttribute(1008));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(detail, static_cast<int>(bonds.left + 90),
                                              static_cast<int>(kHeight - bonds.bottom - 41), rgb(peerPlate), 8));
    // Its skill's page shows the uchouten the base has opened, the first of two, bright in the first slot.
    const Box panel = y::kDetailUchoutenBox, slot = y::detailUchoutenSlot(0);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(
        detail, static_cast<int>(panel.left + panel.width / 2 + slot.left + 5),
        static_cast<int>(kHeight - (panel.bottom + panel.height / 2 + 15)), rgb(y::kUchoutenIconColour), 8));
    // The uchouten popup shows the one icon of the uchouten opened, in its first place.
    const Box icon = yc::uchoutenIconBox(0);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(uchouten, static_cast<int>(icon.left + 10),
                                              static_cast<int>(kHeight - icon.bottom - 10),
                                              rgb(yc::kUchoutenResultIconColour), 8));
    // The result shows the level-up mark (its corner, clear of its label).
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(result, static_cast<int>(yc::kMarkBox.left + 6),
                                              static_cast<int>(kHeight - yc::kMarkBox.bottom - 6),
                                              rgb(yc::kLevelUpColour), 8));
    // Party 2's page has slid in under the arrow: its leader (card 10, youkai 1010) in the first slot, and
    // the balloon telling its leader skill beside the last slot.
    const Box leaderSlot = yc::partySlotBox(0);
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(party, static_cast<int>(leaderSlot.left + 4),
                                              static_cast<int>(kHeight - (leaderSlot.bottom + leaderSlot.height / 2)),
                                              rgb(sample::uikit::attributeColour(sample::world::youkaiAttribute(1010))), 8));
    EXPECT_TRUE(lvtest::RoadTest::expectPixel(party, static_cast<int>(yc::kPartyBalloonBox.left + 4),
                                              static_cast<int>(kHeight - yc::kPartyBalloonBox.bottom - 4),
                                              rgb(yc::kBalloonColour), 8));
}

}  // namespace
