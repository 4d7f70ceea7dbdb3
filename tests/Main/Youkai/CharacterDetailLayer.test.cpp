// The youkai detail popup on real GL against the loopback gateway: opened from the youkai list by a
// long press and closed by its return button, the favourite switch kept on the server (set, released,
// refused), another player's youkai without bond gauge, the voice message while voices are missing, and
// the gauges' share.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "BookList.h"
#include "CCFlashPlayer.h"
#include "CCFlashPlayerWithOffset.h"
#include "CharacterInfos.h"
#include "CCLabelTTF.h"
#include "CCUserDefault.h"
#include "CharacterDetailEntityLayer.h"
#include "CharacterInfo.h"
#include "SkillInfo.h"
#include "CharacterDetailLayer.h"
#include "CharacterListRules.h"
#include "CharacterSelectLayer.h"
#include "MyCharacterDictionary.h"
#include "SettingData.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "YoukaiScreenFixture.h"

namespace {

namespace y = sample::youkai;
using E = CharacterDetailEntityLayer;
// Setting and releasing are two separate server calls, so a test can count each by itself.
constexpr const char* kSetCall = "CharacterService.setFavoriteFlag";
constexpr const char* kReleaseCall = "CharacterService.releaseFavoriteFlag";

// Opens a detail over the host and waits until it can be tapped. The tests then read the page's
// state, the hub's data, the gateway's calls and the drawn pixels.
class CharacterDetailLayerTest : public youkaitest::YoukaiScreenTest {
protected:
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        // The sort is kept under a key in the shared user defaults, and a test below changes it to
        // the favourite sort. Writing the default each time keeps one test's order of cells from
        // reaching the next.
        CCUserDefault::sharedUserDefault()->setIntegerForKey(youkailist::kSortKey, youkailist::kDefaultSort);
        // An existing settings object is kept and a new one made only when the hub has none, so
        // the tutorial step on the next line always has an object to go to.
        if (!hub()->getSettingData()) hub()->setSettingData(SettingData::create());
        hub()->getSettingData()->setTutorialStep(16);
    }
    // The detail of the card opened over the host with its buttons live.
    CharacterDetailLayer* open(const std::function<void(CharacterDetailLayer*)>& setUp) {
        CharacterDetailLayer* detail = CharacterDetailLayer::create();
        if (!detail) return nullptr;
        // The card and the flags are set before the layer joins the host and animeIn() starts it,
        // so the page is built from them. Setting them after open() returns would be too late for
        // that first build.
        setUp(detail);
        host->addChild(detail);
        detail->animeIn();
        // The page may not exist yet while this polls, so it is checked before its button is asked
        // for. The return button serves as the sign that the page can be used.
        const bool live = until([&] { return detail->getPage() && detail->getPage()->getButton(E::kTagReturn); });
        EXPECT_TRUE(live);
        frames(2);
        // A page that never came live gives null, as a failed create() does, so each caller
        // asserts on the result before touching it.
        return live ? detail : nullptr;
    }
    // Gives the object the hub itself holds, so a pointer taken before a tap shows the flag as it
    // stands after the server's answer.
    static MyCharacter* owned(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
    // Counts the pixels near the colour, with a tolerance of 12, and leaves out a margin of 4 on
    // each side so that edges do not count. A box of 40 by 40 is searched over 32 by 32.
    int inkAt(const sample::uikit::Box& b, sample::Colour c) {
        return inkIn(CCRect(b.left + 4, b.bottom + 4, b.width - 8, b.height - 8),
                     [&](const ccColor4B& p) { return looksLike(p, {c.r, c.g, c.b}, 12); })
            .count;
    }
    // Null both when the page has no child layer and when its child is of another kind.
    ShopCheckLayer* message(E* page) { return dynamic_cast<ShopCheckLayer*>(page->getChildLayer()); }
    // The dialog's button appears only after a while, so it is awaited before the tap, and the
    // helper ends once the page has let go of its child layer. A failed ASSERT leaves this helper
    // only; the calling test goes on with the failure recorded.
    void closeMessage(E* page) {
        ShopCheckLayer* check = message(page);
        ASSERT_NE(nullptr, check);
        ASSERT_TRUE(until([&] { return check->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton); }));
        frames(2);
        tapOn(centreOf(check->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton)));
        ASSERT_TRUE(until([&] { return page->getChildLayer() == nullptr; }));
    }
};

TEST_F(CharacterDetailLayerTest, aLongPressInTheListOpensTheDetailAndItsReturnGivesTheListBack) {
    // The mark is raised before the list is created, so the list draws it on the cell when it is
    // built.
    hub()->getMyCharacters()->setNewShow("29");
    CharacterSelectLayer* list = CharacterSelectLayer::create();
    host->addChild(list);
    list->animeIn();
    ASSERT_TRUE(until([&] { return list->getReturnButton() != nullptr; }));
    frames(14);
    // The tag of a new mark is kTagFirstNew plus the index of the cell, so the cell at index 1 is
    // asked for kTagFirstNew + 1. The check of the id string makes sure this cell is the card
    // marked above.
    auto* cell = dynamic_cast<TouchSprite*>(list->getButtons()->objectAtIndex(1));
    ASSERT_EQ("29", cell->getIdStr());
    ASSERT_NE(nullptr, cell->getChildByTag(CharacterSelectLayer::kTagFirstNew + 1)) << "marked new";
    longPress(centreOf(cell));
    auto* detail = dynamic_cast<CharacterDetailLayer*>(list->getChildLayer());
    ASSERT_NE(nullptr, detail);
    // The layer is there right after the press, but its page and buttons come later and have to be
    // awaited.
    ASSERT_TRUE(until([&] { return detail->getPage() && detail->getPage()->getButton(E::kTagReturn); }));
    frames(2);
    EXPECT_FALSE(hub()->getMyCharacters()->isNewShow("29")) << "the list's detail lowers the new mark";
    EXPECT_EQ(1, traced("dialog CharacterDetailEntityLayer").size());
    EXPECT_GT(inkAt(y::kDetailSheetBox, y::kDetailColour), 10000) << "the page is drawn";
    tapOn(centreOf(detail->getPage()->getButton(E::kTagReturn)));
    ASSERT_TRUE(until([&] { return list->getChildLayer() == nullptr; }));
    EXPECT_FALSE(list->isActionLocked());
    EXPECT_EQ(nullptr, cell->getChildByTag(CharacterSelectLayer::kTagFirstNew + 1)) << "redrawn without the mark";
}

TEST_F(CharacterDetailLayerTest, theSwitchSetsThenReleasesTheFavouriteThroughTheServer) {
    MyCharacter* youkai = owned("5");
    // The flag has to start at 0, as the same button sets or releases depending on it, and the
    // first tap here must be a set.
    ASSERT_EQ(0, youkai->getIsFavorite());
    CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, detail);
    E* page = detail->getPage();
    EXPECT_GT(inkAt(y::kDetailFavoriteBox, y::kFavoriteOffColour), 500);
    tapOn(centreOf(page->getButton(E::kTagFavorite)));
    ASSERT_TRUE(until([&] { return youkai->getIsFavorite() == 1; }));
    ASSERT_EQ(1u, env->gateway().callsTo(kSetCall).size());
    // The 5 in arg(5) is the position of the argument, while the string "5" is the card number
    // that was opened.
    EXPECT_EQ("5", env->gateway().callsTo(kSetCall)[0].arg(5));
    // The flag alone does not show that the page has finished. The second tap waits for the shown
    // state, and the extra frames let the switch be redrawn before its pixels are counted.
    ASSERT_TRUE(until([&] { return page->getState() == E::kStateShown; }));
    frames(4);
    EXPECT_GT(inkAt(y::kDetailFavoriteBox, y::kFavoriteOnColour), 500) << "the switch shows on";
    tapOn(centreOf(page->getButton(E::kTagFavorite)));
    ASSERT_TRUE(until([&] { return youkai->getIsFavorite() == 0; }));
    ASSERT_EQ(1u, env->gateway().callsTo(kReleaseCall).size());
    EXPECT_EQ("5", env->gateway().callsTo(kReleaseCall)[0].arg(5));
}

TEST_F(CharacterDetailLayerTest, aRefusedSwitchLeavesTheFlagAndShowsTheServersMessage) {
    // The refusal is laid down before the page opens, so the first tap already meets it. The text
    // in this answer is the one the dialog must show.
    env->gateway().onJson(kSetCall, R"({"code":30000,"message":"無法設定"})");
    MyCharacter* youkai = owned("5");
    CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, detail);
    E* page = detail->getPage();
    tapOn(centreOf(page->getButton(E::kTagFavorite)));
    ASSERT_TRUE(until([&] { return message(page) != nullptr; }));
    // The page stays in the error state while the dialog is up and goes back to the shown state
    // once it is closed.
    EXPECT_EQ(E::kStateError, page->getState());
    EXPECT_EQ("無法設定", message(page)->getMessage());
    EXPECT_EQ(0, youkai->getIsFavorite());
    closeMessage(page);
    EXPECT_EQ(E::kStateShown, page->getState()) << "the page stays open";
    // The host keeps a record of closed layers; an empty one shows that closing the dialog did not
    // close the detail with it.
    EXPECT_TRUE(host->closed.empty());
}

TEST_F(CharacterDetailLayerTest, anotherPlayersYoukaiHasNoBondGaugeAndMissingVoicesAreSaid) {
    // This youkai is not among the player's own cards, so it is handed over as an object instead
    // of by card number. It borrows the character id of card 5, which gives it a character the
    // tables know.
    MyCharacter* helper = MyCharacter::create();
    helper->setMyCardNo("9001");
    helper->setCharacterId(owned("5")->getCharacterId());
    helper->setLevel(3);
    helper->setBondLevel(1);
    CharacterDetailLayer* friendDetail = open([&](CharacterDetailLayer* d) {
        d->setMyCharacter(helper);
        d->setIsFriendCharacter(true);
        d->setEnableFavoriteChange(false);
    });
    ASSERT_NE(nullptr, friendDetail);
    // The place for the gauge is part of the page's animation and exists in either case. Only the
    // gauge added to it as a child tells the two kinds of youkai apart.
    CCNode* bondPlace = friendDetail->getPage()->getDetailParts()->getObjectFromIndex(E::kSymbolBondGauge);
    EXPECT_EQ(nullptr, bondPlace->getChildByTag(E::kTagBondGauge));
    EXPECT_EQ(nullptr, friendDetail->getPage()->getButton(E::kTagFavorite));
    EXPECT_EQ(nullptr, friendDetail->getPage()->getButton(E::kTagSpeaker)) << "no speaker without the switch";
    // The first detail is taken away before the next one opens, so the tap on the speaker meets
    // one page only.
    friendDetail->removeFromParentAndCleanup(true);

    // With the download flag at 0 the speaker answers with the message instead of a voice. It is
    // set before the page opens and holds for the tap below.
    hub()->getSettingData()->setSoundDownload(0);
    CharacterDetailLayer* own = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, own);
    E* page = own->getPage();
    EXPECT_NE(nullptr, page->getDetailParts()->getObjectFromIndex(E::kSymbolBondGauge)->getChildByTag(E::kTagBondGauge));
    tapOn(centreOf(page->getButton(E::kTagSpeaker)));
    // The dialog is expected right after the tap, unlike the one for a refused switch, which has
    // to wait for the server's answer.
    ASSERT_NE(nullptr, message(page));
    EXPECT_EQ(E::kVoiceMissing, message(page)->getMessage());
    closeMessage(page);
}

TEST_F(CharacterDetailLayerTest, underTheFavouriteSortAYoukaiMadeAFavouriteMovesToItsGroupOnReturn) {
    // Replaces the default sort written by SetUp(). It must come before the list is created, as
    // the list is arranged when it is built.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(youkailist::kSortKey, kSortCharacterFavorite);
    CharacterSelectLayer* list = CharacterSelectLayer::create();
    host->addChild(list);
    list->animeIn();
    ASSERT_TRUE(until([&] { return list->getReturnButton() != nullptr; }));
    frames(14);
    // The favourites' bar first, then the others'.
    ASSERT_EQ((std::vector<int>{0, 3}), list->getPartitionStarts()) << "the sample's two favourites";
    // The bars take places among the buttons too: bar at 0, favourites at 1 and 2, bar at 3. Index
    // 4 is therefore the first youkai that is no favourite.
    auto* first = dynamic_cast<TouchSprite*>(list->getButtons()->objectAtIndex(4));
    ASSERT_NE(nullptr, first);
    // The number is copied out of the cell, because the list is arranged anew on return and index
    // 4 then holds something else.
    const std::string cardNo = first->getIdStr();
    EXPECT_EQ(0, owned(cardNo)->getIsFavorite());
    longPress(centreOf(first));
    auto* detail = dynamic_cast<CharacterDetailLayer*>(list->getChildLayer());
    ASSERT_NE(nullptr, detail);
    ASSERT_TRUE(until([&] { return detail->getPage() && detail->getPage()->getButton(E::kTagFavorite); }));
    frames(2);
    tapOn(centreOf(detail->getPage()->getButton(E::kTagFavorite)));
    // Both conditions are needed: the flag shows that the server's answer was taken in, and the
    // state shows that the page accepts the tap on return.
    ASSERT_TRUE(until([&] { return owned(cardNo)->getIsFavorite() == 1 && detail->getPage()->getState() == E::kStateShown; }));
    tapOn(centreOf(detail->getPage()->getButton(E::kTagReturn)));
    ASSERT_TRUE(until([&] { return list->getChildLayer() == nullptr; }));
    // The new favourite takes index 3, behind the bar and the two earlier ones, which pushes the
    // second bar from 3 to 4.
    EXPECT_EQ((std::vector<int>{0, 4}), list->getPartitionStarts()) << "three favourites now";
    const std::vector<std::string> cards = CharacterSelectLayer::cardsOf(list->getYoukaiList());
    // The search covers the first three cards only, and its end is begin() + 3, so getting that
    // position back means the card was not found there.
    EXPECT_NE(cards.begin() + 3, std::find(cards.begin(), cards.begin() + 3, cardNo)) << "among the favourites";
}

// The share is the value over the span, held between 0 and 1: 3 of 10 gives 0.3, 30 of 10 gives 1
// and -2 of 10 gives 0. The maximum flag gives 1 whatever the numbers are, and a span of 0 gives 1
// instead of a division by zero.
TEST(CharacterDetailGauges, aGaugeIsFullAtTheMaximumOrOverNoSpan) {
    EXPECT_FLOAT_EQ(1.0f, E::gaugeShare(true, 3, 10));
    EXPECT_FLOAT_EQ(1.0f, E::gaugeShare(false, 3, 0));
    EXPECT_FLOAT_EQ(0.3f, E::gaugeShare(false, 3, 10));
    EXPECT_FLOAT_EQ(1.0f, E::gaugeShare(false, 30, 10)) << "no overflow";
    EXPECT_FLOAT_EQ(0.0f, E::gaugeShare(false, -2, 10));
}

}  // namespace

namespace {

TEST_F(CharacterDetailLayerTest, theArrowsTurnBetweenTheSkillsAndTheDescriptionWhileAHintBlinks) {
    CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, detail);
    E* page = detail->getPage();
    const CharacterInfo* row = owned("5")->getCharacterInfo();
    auto shownText = [&](int tag) {
        for (CCObject* o : *page->getSkillLayerList()) {
            auto* layer = static_cast<CCNode*>(o);
            if (!layer->isVisible()) continue;
            auto* label = dynamic_cast<CCLabelTTF*>(layer->getChildByTag(tag));
            return label ? std::string(label->getString()) : std::string("<none>");
        }
        return std::string("<no page>");
    };
    // An arrow that was never added and one that is hidden both count as not shown.
    auto arrow = [&](int tag) { return page->getChildByTag(tag) && page->getChildByTag(tag)->isVisible(); };
    ASSERT_EQ(2u, page->getSkillLayerList()->count());
    // Each step goes on from where the one before left the page, so their order matters: page 0 as
    // opened, right to page 1, left back to page 0. A tap of 0 means that nothing is tapped.
    struct Step {
        int tap;
        int page;
        std::string first;
        bool left, right;
    } steps[] = {{0, 0, "妖術：" + row->getSkillInfo()->getname(), false, true},
                 {E::kTagSkillRight, 1, row->getdescription(), true, false},
                 {E::kTagSkillLeft, 0, "妖術：" + row->getSkillInfo()->getname(), false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        if (s.tap) tapOn(centreOf(page->getChildByTag(s.tap)));
        EXPECT_EQ(s.page, page->getSkillPage());
        // A result of 0 from rfind() with start 0 means that the text begins with the expected
        // part; whatever follows it is left open.
        EXPECT_EQ(0u, shownText(E::kTagSkillText).rfind(s.first, 0)) << shownText(E::kTagSkillText);
        EXPECT_EQ(s.left, arrow(E::kTagSkillLeft));
        EXPECT_EQ(s.right, arrow(E::kTagSkillRight));
    }
    // The last step came back to page 0, so the visible layer is the one that carries the leader
    // skill.
    EXPECT_EQ(0u, shownText(E::kTagLeaderSkillText).rfind("隊長妖術：", 0));
    // Over three and a half seconds the hint is seen and unseen, fading.
    CCNode* hint = page->getChildByTag(E::kTagHint);
    ASSERT_NE(nullptr, hint);
    bool seen = false, unseen = false;
    const auto start = std::chrono::steady_clock::now();
    // The blinking is watched by the clock and not by a number of frames, so a fast or slow
    // machine sees the same span. The loop runs its full 3.6 seconds, with at most about 240 looks
    // because of the 15 ms pause.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3600)) {
        frames(1);
        (hint->isVisible() ? seen : unseen) = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(unseen);
}

}  // namespace

namespace {

// The texts of the labels the player sees on the page: every label whose ancestors are all shown.
std::vector<std::string> shownTexts(CCNode* node) {
    std::vector<std::string> out;
    // A hidden node ends the walk here, before its children are visited, so a label that is itself
    // visible under a hidden parent is not counted.
    if (!node || !node->isVisible()) return out;
    if (auto* label = dynamic_cast<CCLabelTTF*>(node)) out.push_back(label->getString());
    // A node that never had a child may give null instead of an empty array.
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children)
            for (std::string& text : shownTexts(static_cast<CCNode*>(o))) out.push_back(std::move(text));
    return out;
}

TEST_F(CharacterDetailLayerTest, theReadingStandsUnderTheNameAndTheDescriptionOnlyOnItsOwnPage) {
    CharacterInfo* row = owned("5")->getCharacterInfo();
    // This is a copy, so it still holds the reading after the row's own has been emptied below.
    const std::string reading = row->getkana_name();
    // The counts below compare whole texts. If both were the same, a label could not be told to be
    // the one or the other.
    ASSERT_NE(reading, row->getdescription());
    // The light ink in the reading's place: with no reading first, then with it.
    const sample::uikit::Box sub = y::kDetailSubBox;
    // Counts pixels with all three channels above 200 in the reading's place. Other light ink may
    // lie there too, so only the difference between two counts says something.
    auto light = [&] {
        return inkIn(CCRect(sub.left, sub.bottom, sub.width, sub.height),
                     [](const ccColor4B& p) { return p.r > 200 && p.g > 200 && p.b > 200; })
            .count;
    };
    // The row belongs to the hub's table and not to one page. It has to be changed before the page
    // is built, and put back before the second page opens.
    row->setkana_name("");
    CharacterDetailLayer* bare = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, bare);
    const int without = light();
    bare->removeFromParentAndCleanup(true);
    frames(2);
    row->setkana_name(reading);

    CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, detail);
    E* page = detail->getPage();
    // Counts the visible labels whose text is exactly the given one, so a reading drawn twice
    // would fail as well as one that is absent.
    auto times = [&](const std::string& text) {
        const std::vector<std::string> texts = shownTexts(page);
        return std::count(texts.begin(), texts.end(), text);
    };
    EXPECT_EQ(1, times(reading));
    EXPECT_EQ(0, times(row->getdescription())) << "the skills' page shows no description";
    EXPECT_GT(light(), without + 20) << "the reading is drawn in its place under the name";
    tapOn(centreOf(page->getChildByTag(E::kTagSkillRight)));
    ASSERT_EQ(1, page->getSkillPage());
    EXPECT_EQ(1, times(row->getdescription())) << "once, on its own page";
}

TEST_F(CharacterDetailLayerTest, theYoukaiSharingTheBondShowBesideTheGaugesButNotForAnotherPlayers) {
    // Card 5's bond made its own, shared with a youkai the book knows and one it does not.
    const std::string own = owned("5")->getCharacterId();
    CharacterInfos* table = hub()->getCharacters();
    // The shared id is written into the rows of the three characters, which is what makes them
    // peers. Only 1031 is then added to the book, so one peer is known and one is not.
    table->getCharacterInfoById(own)->setmst_bond_id("b_test");
    for (const char* id : {"1031", "1033"}) table->getCharacterInfoById(id)->setmst_bond_id("b_test");
    BookList* book = hub()->getMyBookList();
    ASSERT_NE(nullptr, book);
    book->addCharacter("1031");
    ASSERT_FALSE(book->isKnownCharacter("1033"));
    const sample::Colour peerPlate = sample::uikit::attributeColour(sample::world::youkaiAttribute(1031));

    CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
    ASSERT_NE(nullptr, detail);
    E* page = detail->getPage();
    // The youkai's own id is not in the list, although its row carries the same bond.
    EXPECT_EQ((std::vector<std::string>{"1031", "1033"}), page->bondPeers());
    CCNode* place = page->getDetailParts()->getObjectFromIndex(E::kSymbolBondIcons);
    CCNode* row = place->getChildByTag(E::kTagBondIcons);
    ASSERT_NE(nullptr, row);
    ASSERT_EQ(2u, row->getChildrenCount());
    // The icons are tagged by their place in the list of peers: tag 0 is 1031 and tag 1 is 1033.
    // The type of the node tells a face from the tip for an unknown youkai.
    EXPECT_NE(nullptr, dynamic_cast<CCFlashPlayerWithOffset*>(row->getChildByTag(0))) << "known: its face";
    EXPECT_EQ(nullptr, dynamic_cast<CCFlashPlayerWithOffset*>(row->getChildByTag(1))) << "unknown: the unknown tip";
    EXPECT_GT(inkAt(y::kDetailBondIconsBox, peerPlate), 100) << "the known peer's plate is drawn";
    detail->removeFromParentAndCleanup(true);
    frames(2);

    MyCharacter* helper = MyCharacter::create();
    helper->setMyCardNo("9001");
    // The same character as card 5, and so the same two peers in the table. That no icons appear
    // must then come from the friend flag.
    helper->setCharacterId(own);
    helper->setLevel(3);
    helper->setBondLevel(1);
    CharacterDetailLayer* friendDetail = open([&](CharacterDetailLayer* d) {
        d->setMyCharacter(helper);
        d->setIsFriendCharacter(true);
    });
    ASSERT_NE(nullptr, friendDetail);
    place = friendDetail->getPage()->getDetailParts()->getObjectFromIndex(E::kSymbolBondIcons);
    EXPECT_EQ(nullptr, place->getChildByTag(E::kTagBondIcons));
    EXPECT_EQ(0, inkAt(y::kDetailBondIconsBox, peerPlate));
}

TEST_F(CharacterDetailLayerTest, theSkillsPageShowsEachUchoutenOfTheSkillTheUnopenedDimmed) {
    // Card 5's skill has two uchouten; the youkai opens none, then one of them.
    MyCharacter* youkai = owned("5");
    ASSERT_EQ(2, youkai->getUchoutenMax());
    const sample::uikit::Box place = y::kDetailUchoutenBox;
    const sample::Colour icon = y::kUchoutenIconColour;
    // The icon's ink in slot i of the panel, bright or dimmed.
    auto slotInk = [&](int i, bool bright) {
        const sample::uikit::Box slot = y::detailUchoutenSlot(i);
        const float cx = place.left + place.width / 2, cy = place.bottom + place.height / 2;
        const CCRect r(cx + slot.left, cy + slot.bottom, slot.width, slot.height);
        return inkIn(r, [&](const ccColor4B& p) {
                   return bright ? looksLike(p, {icon.r, icon.g, icon.b}, 12)
                                 : looksLike(p, {static_cast<uint8_t>(icon.r * 110 / 255),
                                                 static_cast<uint8_t>(icon.g * 110 / 255),
                                                 static_cast<uint8_t>(icon.b * 110 / 255)}, 12);
               })
            .count;
    };
    // With none opened the page shows scene 0 and no value labels. With one of two opened it shows
    // scene 2 and a label for both, the first bright and the second dimmed.
    struct Case {
        int opened;
        int scene;
        std::vector<bool> bright;
    } cases[] = {{0, 0, {}}, {1, 2, {true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // Set on the owned youkai before the detail opens, as the page reads the number when it is
        // built.
        youkai->setskill_extension_num(c.opened);
        CharacterDetailLayer* detail = open([](CharacterDetailLayer* d) { d->setCardNo("5"); });
        ASSERT_NE(nullptr, detail);
        E* page = detail->getPage();
        EXPECT_EQ(c.scene, page->getUchoutenSceneIndex());
        // Stops the test on a wrong number of labels, so that the loop below does not ask the
        // array for an index it lacks.
        ASSERT_EQ(c.bright.size(), page->getLblUchoutenValues()->count());
        for (std::size_t i = 0; i < c.bright.size(); ++i) {
            auto* value =
                static_cast<CCLabelTTF*>(page->getLblUchoutenValues()->objectAtIndex(static_cast<unsigned>(i)));
            EXPECT_EQ(youkai->getUchoutenValueStr(static_cast<int>(i), true), value->getString()) << i;
            EXPECT_EQ(c.bright[i] ? 255 : 110, value->getColor().r) << i;
            EXPECT_GT(slotInk(static_cast<int>(i), c.bright[i]), 100) << i;
            // The other shade must be wholly absent from the slot, so an icon drawn in both
            // shades, or in the wrong one, fails.
            EXPECT_EQ(0, slotInk(static_cast<int>(i), !c.bright[i])) << i;
        }
        if (!c.bright.empty()) {
            // The panel turns away with the skills' page.
            tapOn(centreOf(page->getChildByTag(E::kTagSkillRight)));
            // Slot 0 was bright a moment ago on the skills' page, so a count of 0 shows that the
            // panel has gone with it.
            EXPECT_EQ(0, slotInk(0, true));
        }
        // The next case opens its own detail, and this one's icons must not be on the screen when
        // the pixels are counted again.
        detail->removeFromParentAndCleanup(true);
        frames(2);
    }
}

}  // namespace
