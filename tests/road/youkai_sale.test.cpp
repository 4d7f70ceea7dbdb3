// A sale played as the player does it: from home to the youkai menu's sale, the list sorted by level, two
// youkai chosen (card 5, rare and in party 3, and card 17, rare and with a bonus), the sell button and a
// yes to each question the two raise (the bonus, the rarity, the party); the server hears both cards, and
// the picker comes back with the two gone from the list, under the panel's five material icons.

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
using sample::uikit::Box;
using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

// A plate's edge in cell i, clear of its face and its badge.
bool plateIs(const std::string& png, int cell, int youkai) {
    const sample::title::ButtonPlace p = y::listCellTap(cell);
    return lvtest::RoadTest::expectPixel(png, p.x - 56, p.y + 10,
                                         rgb(sample::uikit::attributeColour(sample::world::youkaiAttribute(youkai))), 8);
}

TEST(Road, youkai_sale) {
    lvtest::RoadTest road(y::kFirstComposePlayer);
    ASSERT_TRUE(road.ready()) << road.why();
    const std::string before = road.deployment() + "/../sale-before.png";
    const std::string start = touch(sample::title::kTouchStart);
    const std::string yes = touch(sample::uikit::kPopupRightButtonBox);
    const std::string events = script({
        "1 " + start,
        "when call QorService.checkTallowinId +10 " + start,
        "when dialog InformationLayer 0 +80 " + touch(sample::information::kOkBox),
        "after +60 " + touch(sample::messagebars::footerButtonTap(3)),
        "when screen 102 +40 " + touch(y::kMenuButtonBoxes[3]),
        "when dialog YoukaiSaleSelectLayer 0 +40 " + touch(y::kListSortBox),
        "when dialog CharacterSelectSortLayer 0 +30 " + touch(sample::uikit::sortButtonBox(y::kSortLevelButton)),
        "after +40 screenshot " + before,
        "after +2 " + touch(y::listCellTap(y::kSaleCells[0])),
        "after +20 " + touch(y::listCellTap(y::kSaleCells[1])),
        "after +20 " + touch(y::kPanelSellBox),
        "when dialog ComposeAgreeLayer 0 +30 " + yes,
        "when dialog ShopAgreeLayer 0 +30 " + yes,
        "when dialog ComposeAgreeLayer 0 +30 " + yes,
        "when call CharacterService.sellCharacter +60 quit",
    });
    const lvtest::RunnerOutcome run = road.run(events, 2400);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_EQ("", lvtest::RoadTest::errorLines(run.output));
    // Three questions in their order: the bonus (a face warning), the rarity, the parties (a face
    // warning again); only then the sale.
    EXPECT_TRUE(road.expectTraceInOrder({"screen 102", "dialog YoukaiSaleSelectLayer 0", "dialog CharacterSelectSortLayer 0",
                                         "dialog ComposeAgreeLayer 0", "dialog ShopAgreeLayer 0",
                                         "dialog ComposeAgreeLayer 0", "call CharacterService.sellCharacter 10000"}));
    const auto sold = road.gateway().callsTo("CharacterService.sellCharacter");
    ASSERT_EQ(1u, sold.size());
    EXPECT_EQ((std::vector<std::string>{y::kSaleIds}), lvtest::ownArgumentsOf(sold[0]));

    // Sorted by level, cell 6 holds card 17 (youkai 1017, clear of the party marks card 5 in cell 3 wears);
    // after the sale the list has closed up over the two sold: card 13 (youkai 1013, of another attribute)
    // stands there.
    ASSERT_NE(sample::world::youkaiAttribute(1017), sample::world::youkaiAttribute(1013));
    EXPECT_TRUE(plateIs(before, y::kSaleCells[1], 1017));
    EXPECT_TRUE(plateIs(road.screenshot(), y::kSaleCells[1], 1013));
    // The panel shows each element's icon, wood to water, above its amounts.
    for (int e = 0; e < 5; ++e) {
        const Box icon = y::salePanelIconBox(e);
        EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), static_cast<int>(icon.left + 6),
                                                  static_cast<int>(kHeight - (icon.bottom + icon.height) + 6),
                                                  rgb(sample::uikit::attributeColour(e + 1)), 8))
            << "element " << e + 1;
    }
}

}  // namespace
