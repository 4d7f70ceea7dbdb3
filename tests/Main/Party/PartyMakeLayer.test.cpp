// Party building over the sample player's three parties against the loopback gateway: a slot of party 2
// filled through the member picker and its member popup, then leaving sends that party's members and
// the page shown as the active party, which changes locally only on the server's yes; a party over the
// cost limit is not sent and brings the pages back on it; a refusal keeps the change unconfirmed.

#include <gtest/gtest.h>

#include "CharacterInfo.h"
#include "FontManager.h"
#include "CharacterSelectLayer.h"
#include "LeaderSkillBalloon.h"
#include "MyCharacter.h"
#include "PageScrollLayer.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PartyMakeLayer.h"
#include "PartyMemberLayer.h"
#include "PartySelectLayer.h"
#include "PlayerInfo.h"
#include "ServerCallTest.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "Pieces.h"
#include "../Youkai/YoukaiScreenFixture.h"

namespace {

// The names under which the gateway records the two requests that leaving party building can make.
// The tests read them back through calls(), and the refusal test also sets its reply under the
// first.
constexpr const char* kMembers = "CharacterService.changePartyMember";
constexpr const char* kCurrent = "CharacterService.changeCurrentParty";

class PartyMakeTest : public youkaitest::YoukaiScreenTest {
protected:
    // The base set-up runs first because profile() goes through the hub's user info with no null
    // check. The high limit keeps the sample's parties, and a youkai added to one, from meeting
    // the cost check; the test of that check lowers the limit again itself.
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        profile()->setMaxCost(999);
    }
    static PlayerInfo* profile() { return hub()->getUserInfo()->getPlayerInfo(); }
    static MyPartyArray* parties() { return hub()->getMyParties(); }
    // The card ids of a party in slot order, with "0" for an empty slot. The party is given by its
    // index, which counts from 0, while the requests carry ids: index 1 goes out as "2".
    static std::vector<std::string> slots(int party) { return CharacterSelectLayer::cardsOf(parties()->getParty(party)->getMemberList()); }

    // Adds a new party building to the host and starts its entrance. A wait that fails is recorded
    // as a failure but the frame is still returned, so a caller's null check covers only the
    // creation.
    PartyMakeLayer* open() {
        PartyMakeLayer* frame = PartyMakeLayer::create();
        host->addChild(frame);
        frame->animeIn();
        EXPECT_TRUE(pagesLive(frame));
        return frame;
    }
    // The frame has one current child layer, and filling a slot swaps the pages for the picker and
    // back. While the picker is up the cast gives null, and a pointer kept from before a swap must
    // not be used after it, so the tests ask again each time.
    PartySelectLayer* pages(PartyMakeLayer* frame) { return dynamic_cast<PartySelectLayer*>(frame->getChildLayer()); }
    // The pages count as live once they are the child layer and their return button exists. Two
    // more frames follow whether or not the wait succeeded, and the result tells which it was.
    bool pagesLive(PartyMakeLayer* frame) {
        const bool live = until([&] { return pages(frame) && button(pages(frame), PartySelectLayer::kTagReturn); });
        frames(2);
        return live;
    }
    // Searches depth first, the node itself before its children, and gives the first touch sprite
    // with the tag. The same tag can occur in more than one subtree, so the root handed in decides
    // which one is found. A node without children has no child array at all, hence the test in the
    // loop.
    static TouchSprite* button(CCNode* node, int tag) {
        if (!node) return nullptr;
        if (auto* t = dynamic_cast<TouchSprite*>(node); t && t->getTag() == tag) return t;
        CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (TouchSprite* found = button(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
        return nullptr;
    }
    // Taps the middle of the button found under the root. True says that a button was there and
    // the tap was made, not that the button accepted it.
    bool press(CCNode* root, int tag) {
        TouchSprite* b = button(root, tag);
        if (!b) return false;
        tapOn(centreOf(b));
        return true;
    }
    // One inner list for each recorded call of the method, in the order of arrival, so that
    // comparing the whole result checks the number of calls as well as their arguments.
    std::vector<std::vector<std::string>> calls(const char* method) {
        std::vector<std::vector<std::string>> out;
        for (const lvgateway::GatewayCall& c : env->gateway().callsTo(method)) out.push_back(lvtest::ownArgumentsOf(c));
        return out;
    }
    // Fills the empty slot of the shown page with the picker's first youkai that may be chosen; its card.
    std::string fillSlot(PartyMakeLayer* frame, int slot) {
        PartySelectLayer* shown = pages(frame);
        // The tag tells the slot but not the party, so the search starts at the shown page's own
        // player. An empty string is returned here and at each later step that fails, and the
        // tests compare the result with it.
        if (!press(shown->getPagePlayer(shown->getNowPage()), PartySelectLayer::kTagFirstEmpty + slot)) return "";
        CharacterSelectLayer* picker = nullptr;
        until([&] {
            picker = dynamic_cast<CharacterSelectLayer*>(frame->getChildLayer());
            return picker && picker->getReturnButton();
        });
        if (!picker) return "";
        frames(14);
        for (unsigned i = 0; i < picker->getButtons()->count(); ++i) {
            auto* cell = dynamic_cast<TouchSprite*>(picker->getButtons()->objectAtIndex(i));
            // Cells below the first youkai tag are the picker's other buttons, and hidden cells
            // cannot be tapped.
            if (!cell || cell->getTag() < CharacterSelectLayer::kTagFirstYoukai || !cell->isVisible()) continue;
            const std::string card = cell->getIdStr();
            // A card that already belongs to a party is passed over, so that the choice fills the
            // empty slot instead of moving a member. A cell with its touches off is one the picker
            // does not let through.
            if (parties()->isPartiesMember(card) || cell->getTouchDisable()) continue;
            tapOn(centreOf(cell));
            // The popup has to be the picker's child as soon as the tap returns; what is waited
            // for is its resting state, in which the decide button is pressed.
            auto* member = dynamic_cast<PartyMemberLayer*>(picker->getChildLayer());
            if (!member || !until([&] { return member->isWaiting(); })) return "";
            frames(2);
            if (!press(member, PartyMemberLayer::kTagDecide)) return "";
            if (!pagesLive(frame)) return "";
            return card;
        }
        return "";
    }
};

TEST_F(PartyMakeTest, aFilledSlotIsSentWithThePartyThenThePageShownBecomesActive) {
    PartyMakeLayer* frame = open();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(0, pages(frame)->getNowPage()) << "the active party is shown first";
    ASSERT_TRUE(press(pages(frame), PartySelectLayer::kTagNext));
    EXPECT_EQ(1, pages(frame)->getNowPage());
    const std::string added = fillSlot(frame, 3);
    ASSERT_NE("", added);
    // The picked card landed in slot 3 of the party with index 1, and slot 4 stayed empty. The
    // choice is in the local party at once, before anything is sent.
    EXPECT_EQ((std::vector<std::string>{"10", "6", "3", added, "0"}), slots(1));
    EXPECT_TRUE(frame->isChanged(1));
    EXPECT_EQ(1, pages(frame)->getNowPage()) << "the pages reopen on the same party";
    EXPECT_EQ(0, parties()->getActivePartyIndex());
    ASSERT_TRUE(press(pages(frame), PartySelectLayer::kTagReturn));
    // The host notes a screen that closed, which here comes after both requests were answered, so
    // the calls can be compared from this point on.
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    // The party goes out with all five slots, the empty one as 0, and not just the slot that
    // changed.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"2", "[10,6,3," + added + ",0]"}}), calls(kMembers));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"2"}}), calls(kCurrent));
    EXPECT_EQ(1, parties()->getActivePartyIndex()) << "made active on the server's yes";
}

// The page shown is the active party's and no party is marked as changed, so neither of the two
// requests has a reason to go out.
TEST_F(PartyMakeTest, leavingUnchangedOnTheFirstPageSendsNothing) {
    PartyMakeLayer* frame = open();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(press(pages(frame), PartySelectLayer::kTagReturn));
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    EXPECT_TRUE(calls(kMembers).empty());
    EXPECT_TRUE(calls(kCurrent).empty());
}

TEST_F(PartyMakeTest, aPartyOverTheCostLimitIsNotSentAndItsPageComesBack) {
    PartyMakeLayer* frame = open();
    ASSERT_NE(nullptr, frame);
    // The limit drops after the pages are open, so it is the check made on leaving that finds the
    // party too dear.
    profile()->setMaxCost(10);
    ASSERT_TRUE(press(pages(frame), PartySelectLayer::kTagReturn));
    ASSERT_TRUE(pagesLive(frame));
    // The expected page is asked from the same check that stops the leaving, so the test does not
    // depend on which sample party costs too much.
    EXPECT_EQ(parties()->costOverCheck(), pages(frame)->getNowPage());
    auto* notice = dynamic_cast<ShopCheckLayer*>(pages(frame)->getChainLayer());
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("\n部分隊伍已超過COST上限。\n請重新組隊。", notice->getMessage());
    EXPECT_TRUE(calls(kMembers).empty());
    EXPECT_TRUE(calls(kCurrent).empty());
    EXPECT_TRUE(host->closed.empty()) << "still in party building";
}

TEST_F(PartyMakeTest, aRefusedPartyKeepsItsChangeAndSendsNoPage) {
    // The reply is set before the screen opens and answers the member request with a refusal code
    // and the message that the popup must show.
    env->gateway().onJson(kMembers, R"({"code":30000,"message":"變更失敗"})");
    PartyMakeLayer* frame = open();
    ASSERT_NE(nullptr, frame);
    const std::string added = fillSlot(frame, 4);
    ASSERT_NE("", added);
    ASSERT_TRUE(press(pages(frame), PartySelectLayer::kTagReturn));
    ShopCheckLayer* error = nullptr;
    // The assignment inside the condition keeps the popup for the checks below. Its buttons are
    // waited for as well, since the popup is in the chain before they exist.
    ASSERT_TRUE(until([&] { return (error = dynamic_cast<ShopCheckLayer*>(frame->getChainLayer())) && error->getButtons(); }));
    EXPECT_EQ("變更失敗", error->getMessage());
    // The mark stays set because it is cleared by a confirmed send alone; leaving once more would
    // send this party again.
    EXPECT_TRUE(frame->isChanged(0));
    EXPECT_TRUE(calls(kCurrent).empty()) << "the page waits for its party";
    EXPECT_EQ(1u, calls(kMembers).size());
}

// The pages stand side by side; a swipe turns to the next party, whose header and balloon follow: party 1's
// leader (card 2) has no leader skill, so its page shows no balloon; party 2's (card 10) has one.
TEST_F(PartyMakeTest, aSwipeTurnsToTheNextPartyAndTheBalloonTellsItsLeadersSkill) {
    PartyMakeLayer* frame = open();
    ASSERT_NE(nullptr, frame);
    PartySelectLayer* shown = pages(frame);
    ASSERT_NE(nullptr, shown->getPages());
    for (int party = 0; party < parties()->getPartyCount(); ++party) {
        CCFlashPlayer* page = shown->getPagePlayer(party);
        ASSERT_NE(nullptr, page) << "party " << party;
        // Page n lies n page widths to the right of the first in the strip's own coordinates,
        // which do not change when the strip is scrolled.
        EXPECT_FLOAT_EQ(PartySelectLayer::kPageWidth * static_cast<float>(party), page->getPosition().x);
    }
    MyCharacter* firstLeader = parties()->getParty(0)->getLeader()->getMyCharacter();
    MyCharacter* secondLeader = parties()->getParty(1)->getLeader()->getMyCharacter();
    ASSERT_FALSE(firstLeader->getCharacterInfo()->hasLeaderSkill());
    ASSERT_TRUE(secondLeader->getCharacterInfo()->hasLeaderSkill());
    LeaderSkillBalloon* balloon = shown->getBalloon();
    ASSERT_NE(nullptr, balloon);
    EXPECT_FALSE(balloon->isShown());
    namespace yc = sample::youkaiCompose;
    // A strip of 40 by 4 points set 4 points inside the balloon's lower left corner. It holds 160
    // points, and once the balloon is drawn all of them must have its colour.
    const CCRect balloonArea(yc::kPartyBalloonBox.left + 4, yc::kPartyBalloonBox.bottom + 4, 40, 4);
    auto balloonInk = [&] {
        return inkIn(balloonArea, [](const ccColor4B& c) {
                   return looksLike(c, {yc::kBalloonColour.r, yc::kBalloonColour.g, yc::kBalloonColour.b}, 6);
               }).count;
    };
    EXPECT_EQ(0, balloonInk()) << "no balloon for a leader without a leader skill";

    // A swipe from right to left over the pages' free space (clear of tips and buttons).
    down(600, 400);
    // Seven moves, from 560 down to 200 in steps of 60, each after a frame of its own, so that the
    // strip sees a drag and not one jump.
    for (int x = 560; x >= 200; x -= 60) {
        frames(1);
        move(static_cast<float>(x), 400);
    }
    up(200, 400);
    frames(30);
    EXPECT_EQ(1, shown->getNowPage());
    CCFlashPlayer* header = shown->getAnimation();
    ASSERT_NE(nullptr, header);
    ASSERT_NE(nullptr, header->getObjectFromIndex(PartySelectLayer::kSymbolPrev));
    EXPECT_TRUE(header->getObjectFromIndex(PartySelectLayer::kSymbolPrev)->isVisible()) << "the first page hid it";
    EXPECT_TRUE(header->getObjectFromIndex(PartySelectLayer::kSymbolNext)->isVisible());
    CCNode* tip = shown->getSlotTip(0);
    ASSERT_NE(nullptr, tip);
    // The tip's place on the screen moves with the strip. Without the turn the second page would
    // lie a full page width further right, outside the range checked here.
    const CCPoint at = centreOf(tip);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, PartySelectLayer::kPageWidth) << "the second party's leader is on the screen";
    ASSERT_TRUE(balloon->isShown());
    // Party building has no helper, so the page leader's skill is the one entry.
    ASSERT_EQ(1u, balloon->getEntries().size());
    EXPECT_EQ(std::string(LeaderSkillBalloon::kLeaderHeading) + secondLeader->getCharacterInfo()->getLeaderSkillName(),
              balloon->getEntries()[0].heading);
    EXPECT_EQ(FontManager::enableLineBreak(secondLeader->getCharacterInfo()->getLeaderSkillDescription()),
              balloon->getEntries()[0].description);
    frames(10);
    EXPECT_EQ(balloonArea.size.width * balloonArea.size.height, balloonInk()) << "the balloon is drawn";

    // The arrow turns back: the first party's page slides in and the balloon goes.
    ASSERT_TRUE(press(shown, PartySelectLayer::kTagPrev));
    frames(20);
    EXPECT_EQ(0, shown->getNowPage());
    EXPECT_NEAR(0, shown->getPagePlayer(0)->convertToWorldSpace(CCPointZero).x, 1);
    EXPECT_FALSE(balloon->isShown());
    EXPECT_EQ(0, balloonInk());
}

}  // namespace
