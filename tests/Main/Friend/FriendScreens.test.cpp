// The friend screens on real GL, in the main scene, against the loopback gateway serving the sample: the
// popup's layouts by kind and favourite flag, the news counts after an accepted or rejected request, the
// list's sort orders with ties, the empty list, the invitations' entry box and share texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCLabelBMFont.h"
#include "FriendAcceptLayer.h"
#include "FriendInfo.h"
#include "FriendLayer.h"
#include "FriendListLayer.h"
#include "FriendPopupLayer.h"
#include "FriendSearchLayer.h"
#include "SocialScreensFixture.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"

namespace {

namespace f = sample::friends;
namespace sc = sample::servercalls;
using socialtest::boxCentre;
using FriendScreensTest = socialtest::SocialScreensTest;

// The friends reply of these players, in this order.
std::string friendsReply(const std::vector<std::string>& players) {
    // The comma goes in front of each player but the first, so "x" and "y" give "x,y" and an empty
    // vector gives a valid empty array.
    std::string list;
    for (const std::string& p : players) list += (list.empty() ? "" : ",") + p;
    return R"({"code":10000,"time":1711944000,"value":{"player":[)" + list + "]}}";
}
// A player with its favourite flag and level; every leader the same youkai at the same level, so the
// lists' common tie-break ties too.
std::string player(const char* id, int level, int favourite) {
    const sc::OtherPlayer p{id, id, level, "31", "1002"};
    std::string json = sc::otherPlayer(p, 5);
    // 23 is the length of the searched text, quotes, colon and the 0 included. If the sample
    // stopped writing the flag as 0, find would return npos and replace would throw
    // std::out_of_range, so the test cannot run on with a wrong flag.
    json.replace(json.find("\"friendship.favorite\":0"), 23, "\"friendship.favorite\":" + std::to_string(favourite));
    return json;
}

}  // namespace

// --- the popup ---------------------------------------------------------------------------------------------------

TEST_F(FriendScreensTest, thePopupsButtonsFollowTheKindAndTheFavouriteFlag) {
    // Each row sets up a popup and lists the button tags it must offer. 203 drops out for a
    // favourite, 204 for somebody who is not a friend, and without a player 204 alone is left.
    const struct {
        int type;
        int favourite;
        bool listed;  // the player is entry 0 of the friend array; else no entry at all
        std::vector<int> live;
    } cases[] = {
        {FriendPopupLayer::kTypeFriendList, 0, true, {201, 202, 203, 204}},
        // A favourite cannot be cut: its place shows a still picture.
        {FriendPopupLayer::kTypeFriendList, 1, true, {201, 202, 204}},
        {FriendPopupLayer::kTypeRequest, 0, true, {201, 202, 203, 204}},
        {FriendPopupLayer::kTypeFriend, 1, true, {201, 202, 204}},
        {FriendPopupLayer::kTypeNotFriend, 0, true, {201, 202, 203}},
        // An index past the array: no player, only the way back.
        {FriendPopupLayer::kTypeFriendList, 0, false, {204}},
        {FriendPopupLayer::kTypeRequest, 0, false, {204}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " favourite " + std::to_string(c.favourite) +
                     (c.listed ? "" : " without a player"));
        // The reference is held for the whole case, so the pointer compared with the popup's
        // player below stays valid whatever the array does.
        CCRefPtr<FriendInfo> shown = aFriend("200000009", c.favourite);
        CCArray* friends = CCArray::create();
        if (c.listed) friends->addObject(shown.get());
        hub()->setFriends(friends);
        // The index is 0 in every case. It finds the player in an array of one, and lies past the
        // end of the empty array.
        FriendPopupLayer* popup = openPopup(c.type, c.listed ? shown.get() : nullptr, 0);
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(c.live, buttonTags(popup->getBtnGroup()));
        EXPECT_EQ(c.listed ? shown.get() : nullptr, popup->getFriendInfo());
        EXPECT_EQ(c.listed, popup->getPlayer()->getChildByTag(FriendPopupLayer::kTagFirstLabel) != nullptr)
            << "the name label";
        // The popup goes with its holder, so the next case starts without the previous one's
        // buttons on the screen.
        holder->removeFromParentAndCleanup(true);
    }
    // The seven cases must leave one line each. The number in the line differs between popups, so
    // the four possible lines are added up.
    EXPECT_EQ(7, std::count(trace.begin(), trace.end(), "dialog FriendPopupLayer 505") +
                     std::count(trace.begin(), trace.end(), "dialog FriendPopupLayer 508") +
                     std::count(trace.begin(), trace.end(), "dialog FriendPopupLayer 1001") +
                     std::count(trace.begin(), trace.end(), "dialog FriendPopupLayer 1002"));
}

// Each case opens a request's popup, taps accept or reject, confirms with Yes and compares the
// news counts and the friend array after the reply. Accepting moves one from pending to new;
// rejecting takes one from pending and leaves new alone.
TEST_F(FriendScreensTest, anAnsweredRequestCountsTheNewsAndTakesOnlyThatPlayersEntry) {
    const struct {
        // The confirm and result columns are the message types of the question and of the dialog
        // that follows the reply. In the third row the pending count is already 0 and must stay
        // there instead of falling to -1, while the new count still goes from 4 to 5.
        const char* name;
        int button;  // place of the popup's button
        int confirm, result;
        int pendingBefore, newBefore;
        bool replaced;  // another player stands at the index by the reply
        int pendingAfter, newAfter;
        std::size_t left;
    } cases[] = {
        {"accept", 1, 513, 514, 2, 0, false, 1, 1, 0},
        {"reject", 2, 511, 512, 2, 3, false, 1, 3, 0},
        {"accept the last one", 1, 513, 514, 0, 4, false, 0, 5, 0},
        {"accept after the array changed", 1, 513, 514, 1, 0, true, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are set again for each case, since the news object is shared by the whole
        // loop and keeps what the previous answer left.
        news->setpending_friend(c.pendingBefore);
        news->setnew_friend(c.newBefore);
        // In the last case the array holding this player is replaced while the popup is open. The
        // reference keeps the player alive through that.
        CCRefPtr<FriendInfo> asking = aFriend(sc::kFriendRequest.id, 0);
        CCArray* requests = CCArray::create();
        requests->addObject(asking.get());
        hub()->setFriends(requests);
        // No player is handed over, so the popup has to find its own at index 0 of the array set
        // just before.
        FriendPopupLayer* popup = openPopup(FriendPopupLayer::kTypeRequest, nullptr, 0);
        ASSERT_NE(nullptr, popup);
        tapOn(boxCentre(f::kPopupButtonBoxes[c.button]));
        ASSERT_TRUE(until([&] { return dialogOf(popup, FriendPopupLayer::kTagDialog) != nullptr; }));
        EXPECT_EQ(c.confirm, dialogOf(popup, FriendPopupLayer::kTagDialog)->getMessageType());
        step(20);
        // The swap falls between the question and the Yes. Index 0 then holds player 200000077,
        // who did not ask, so removing by index would take the wrong entry; one entry must be
        // left.
        if (c.replaced) {
            CCArray* other = CCArray::create();
            other->addObject(aFriend("200000077", 0).get());
            hub()->setFriends(other);
        }
        tapOn(boxCentre(sample::uikit::kDialogYesBox));
        // Question and result use the same tag, so finding a dialog proves nothing yet. The wait
        // ends when the type has changed, for example from 513 to 514.
        ASSERT_TRUE(until([&] {
            DialogLayer* d = dialogOf(popup, FriendPopupLayer::kTagDialog);
            return d && d->getMessageType() == c.result;
        }));
        EXPECT_EQ(c.pendingAfter, news->getpending_friend());
        EXPECT_EQ(c.newAfter, news->getnew_friend());
        EXPECT_EQ(c.left, hub()->getFriends()->count());
        holder->removeFromParentAndCleanup(true);
    }
    // Three of the four cases accept, and the rejection must not be among these calls. The
    // player's id travels as the last argument, hence the index counted from the end.
    const auto accepts = env->gateway().callsTo("FriendService.acceptFriendRequest");
    ASSERT_EQ(3u, accepts.size());
    EXPECT_EQ(sc::kFriendRequest.id, accepts[0].arg(accepts[0].argCount() - 1));
}

// --- the list ------------------------------------------------------------------------------------------------------

TEST_F(FriendScreensTest, theListSortsByTheStoredKeyAndTiesKeepTheServersOrder) {
    // a and c are favourites; b and d tie with c on level; all leaders alike.
    env->gateway().onJson("FriendService.getMyFriend", friendsReply({player("a", 10, 1), player("b", 30, 0),
                                                                     player("c", 30, 1), player("d", 30, 0)}));
    // Key 201 gives the server's order. 202 brings the favourites a and c to the front, and b and
    // d follow in the order they came. 212 goes by level from the top: b, c and d tie at 30 and
    // keep their order, with a at 10 last.
    const struct {
        int key;
        std::vector<std::string> order;
    } cases[] = {
        {201, {"a", "b", "c", "d"}},
        {202, {"a", "c", "b", "d"}},
        {212, {"b", "c", "d", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        // The key is stored before the list opens, because this part checks the order a list has
        // from the start.
        CCUserDefault::sharedUserDefault()->setIntegerForKey(friendlists::kFriends.key, c.key);
        FriendListLayer* list = open<FriendListLayer>(FriendListLayer::kScreen);
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.order, friendIds());
        ASSERT_NE(nullptr, list->getSortButton());
        ASSERT_NE(nullptr, list->getCountLabel());
        EXPECT_EQ(FriendListLayer::countText(4, playerInfo()->getMaxFriend()), list->getCountLabel()->getString());
        // The list is left between the cases, so the next one opens afresh and has to take up the
        // newly stored key.
        main->prepareMainLayer(FriendLayer::kScreen, true);
        ASSERT_TRUE(until([&] { return dynamic_cast<FriendLayer*>(main->getMainLayer()) && !main->isSwitching(); }));
    }
    // Chosen in the sort dialog: the key is stored and the list follows at once.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(friendlists::kFriends.key, 201);
    // The list opens under 201 with a in front, so the change made through the dialog can be told
    // from the starting order.
    FriendListLayer* list = open<FriendListLayer>(FriendListLayer::kScreen);
    ASSERT_NE(nullptr, list);
    tapOn(boxCentre(f::kSortBox));
    ASSERT_TRUE(until([&] { return list->getChildByTag(list->layout().tagSort) != nullptr; }));
    step(20);
    // Button 12 (key 212): the third of the fourth row.
    tapOn(CCPoint(60 + 180 * 2 + 80, 820 - 80 * 3 + 30));
    // Both 201 and 202 start with a, and of the orders above just 212 starts with b, so b in front
    // shows that the new order has arrived.
    ASSERT_TRUE(until([&] { return friendIds().front() == "b"; }));
    EXPECT_EQ(212, CCUserDefault::sharedUserDefault()->getIntegerForKey(friendlists::kFriends.key, 0));
    EXPECT_EQ((std::vector<std::string>{"b", "c", "d", "a"}), friendIds());
}

// The same dialog is reached by two roads: a reply with code 10001, which carries no players at
// all, and the cutting of the only friend through its popup. The first road is followed to the
// hub, the second up to the dialog.
TEST_F(FriendScreensTest, noFriendsAndTheLastFriendCutBothOpenDialog503LeadingBackToTheHub) {
    env->gateway().onJson("FriendService.getMyFriend", R"({"code":10001,"time":1711944000})");
    main->prepareMainLayer(FriendListLayer::kScreen, true);
    // While the switch is under way the main layer is still another class and the cast gives null,
    // so the wait covers both the arrival of the list and the opening of its dialog.
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<FriendListLayer*>(main->getMainLayer());
        return s && dialogOf(s, 1) != nullptr;
    }));
    auto* list = dynamic_cast<FriendListLayer*>(main->getMainLayer());
    EXPECT_EQ(FriendListLayer::kDialogNoFriends, dialogOf(list, 1)->getMessageType());
    // The frames give a late sort button the chance to appear; checking at once could pass too
    // early.
    step(30);
    EXPECT_EQ(nullptr, list->getSortButton());
    tapOn(boxCentre(sample::uikit::kDialogOkBox));
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == FriendLayer::kScreen && !main->isSwitching(); }));

    // One friend, cut from its popup.
    env->gateway().onJson("FriendService.getMyFriend", friendsReply({player("a", 10, 0)}));
    list = open<FriendListLayer>(FriendListLayer::kScreen);
    ASSERT_NE(nullptr, list);
    // The centre of the first row: one margin below the top of the list, then half a row's height.
    const float rowY = f::kListTop - f::kListMargin - f::kFriendRowBox.height / 2;
    tapOn(CCPoint(400, rowY));
    ASSERT_TRUE(until([&] { return list->getChildByTag(list->layout().tagPopup) != nullptr; }));
    auto* popup = dynamic_cast<FriendPopupLayer*>(list->getChildByTag(list->layout().tagPopup));
    ASSERT_NE(nullptr, popup);
    // The popup is in the tree before its buttons are complete. Four is the count for a friend who
    // is not a favourite, so after this wait the cut button is there to be tapped.
    ASSERT_TRUE(until([&] { return popup->getBtnGroup()->count() == 4; }));
    step(2);
    // Place 2 is the third button, the one a favourite does not have, and it must ask before it
    // cuts.
    tapOn(boxCentre(f::kPopupButtonBoxes[2]));
    ASSERT_TRUE(until([&] { return dialogOf(popup, FriendPopupLayer::kTagDialog) != nullptr; }));
    EXPECT_EQ(FriendPopupLayer::kDialogCut, dialogOf(popup, FriendPopupLayer::kTagDialog)->getMessageType());
    step(20);
    tapOn(boxCentre(sample::uikit::kDialogYesBox));
    // The question and the notice that the cut is done share one tag, so the message type decides
    // when the wait is over.
    ASSERT_TRUE(until([&] {
        DialogLayer* d = dialogOf(popup, FriendPopupLayer::kTagDialog);
        return d && d->getMessageType() == FriendPopupLayer::kDialogCutDone;
    }));
    step(20);
    tapOn(boxCentre(sample::uikit::kDialogOkBox));
    // Closing the popup's notice hands control back to the list, which now finds itself empty and
    // opens its own dialog under tag 1.
    ASSERT_TRUE(until([&] { return dialogOf(list, 1) != nullptr; }));
    EXPECT_EQ(FriendListLayer::kDialogNoFriends, dialogOf(list, 1)->getMessageType());
    EXPECT_TRUE(friendIds().empty());
    EXPECT_EQ(nullptr, list->getChildByTag(list->layout().tagPopup));
    EXPECT_EQ(FriendListLayer::countText(0, playerInfo()->getMaxFriend()), list->getCountLabel()->getString());
    // The method name counts over the whole test, so one call means that neither the question nor
    // the closing of the dialogs sent a second cut.
    ASSERT_EQ(1u, env->gateway().callsTo("FriendService.cutFriendship").size());
}

TEST_F(FriendScreensTest, aSearchFindingNobodyShowsTheErrorAndALongIdIsCutToNine) {
    // The code is the accepted one, so the call itself succeeds. It is the empty player array that
    // must lead to the error dialog.
    env->gateway().onJson("PlayerService.getOtherPlayer", R"({"code":10000,"time":1711944000,"value":{"player":[]}})");
    FriendSearchLayer* search = open<FriendSearchLayer>(FriendSearchLayer::kScreen);
    ASSERT_NE(nullptr, search);
    ASSERT_NE(nullptr, search->getEditBox());
    // Typed text goes through the box's own editing, which applies the limit: of thirteen digits
    // the first nine are left.
    search->getEditBox()->beginEditing();
    search->getEditBox()->insertText("1234567890123");
    search->getEditBox()->pressReturn();
    EXPECT_STREQ("123456789", search->getEditBox()->getText());
    // Set from code the text is still cut when it is used.
    search->getEditBox()->setText("98765432100");
    // The button's box is measured from the corner of the search box, so that corner is added
    // before half the width and height lead to the centre.
    const CCPoint button(f::kSearchBoxX + f::kSearchButtonBox.left + f::kSearchButtonBox.width / 2,
                         f::kSearchBoxY + f::kSearchButtonBox.bottom + f::kSearchButtonBox.height / 2);
    tapOn(button);
    ASSERT_TRUE(until([&] { return dialogOf(search, FriendSearchLayer::kTagDialog) != nullptr; }));
    const auto calls = env->gateway().callsTo("PlayerService.getOtherPlayer");
    ASSERT_EQ(1u, calls.size());
    // Eleven digits were set from code, and the request must carry the first nine: 98765432100
    // becomes 987654321.
    EXPECT_EQ("987654321", calls[0].arg(calls[0].argCount() - 1));
    EXPECT_NE(MessageDialog::kDialogFriendRequest, dialogOf(search, FriendSearchLayer::kTagDialog)->getMessageType());
    EXPECT_EQ(nullptr, search->getFoundPlayer());
}

// --- invitations ---------------------------------------------------------------------------------------------------

TEST_F(FriendScreensTest, theCodeEntryBoxIsForPlayersUpToLevel19WhoEnteredNoCode) {
    // The four rows cross the two conditions. Level 19 is the last that qualifies and an empty
    // invitation means that no code was entered; failing either one hides the box.
    const struct {
        int level;
        const char* invitation;
        bool shown;
    } cases[] = {{19, "", true}, {20, "", false}, {19, "00000000", false}, {20, "00000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " invitation '" + c.invitation + "'");
        // Level and invitation are set before the screen opens, because each case looks at the
        // rows the list is built with.
        playerInfo()->setLevel(c.level);
        playerInfo()->setinvitation_id(c.invitation);
        FriendInviteLayer* invite = open<FriendInviteLayer>(FriendInviteLayer::kScreen);
        ASSERT_NE(nullptr, invite);
        EXPECT_EQ(c.shown, invite->getEditBox() != nullptr);
        // The entry box is a row of the list itself, so its absence also shows in the count: five
        // rows with it, four without.
        EXPECT_EQ(c.shown ? 5u : 4u, invite->getList()->getButtons()->count());
        main->prepareMainLayer(FriendLayer::kScreen, true);
        ASSERT_TRUE(until([&] { return dynamic_cast<FriendLayer*>(main->getMainLayer()) && !main->isSwitching(); }));
    }
}

// The text set from code is sent with the tap on the input button. An accepted code then marks the
// player, clears the time of the last news and, after OK, takes the entry box away.
TEST_F(FriendScreensTest, anEnteredCodeIsCutToTenAndMarksThePlayer) {
    playerInfo()->setLevel(5);
    playerInfo()->setinvitation_id("");
    FriendInviteLayer* invite = open<FriendInviteLayer>(FriendInviteLayer::kScreen);
    ASSERT_NE(nullptr, invite);
    ASSERT_NE(nullptr, invite->getEditBox());
    invite->getEditBox()->setText("ABCDEFGHIJKLM");
    // A value other than 0 is needed here, or the reset checked below would pass without anything
    // having happened.
    hub()->setPrevNewInfoTime(100);
    // The entry box is the list's first row: its input button right of the box.
    const float rowY = f::kRequestListTop - f::kListMargin - f::kCodeEntryPlateBox.height / 2;
    // The input button's box is measured from the centre of the row, which stands at 320 across
    // and rowY up.
    tapOn(CCPoint(320 + f::kCodeInputBox.left + f::kCodeInputBox.width / 2,
                  rowY + f::kCodeInputBox.bottom + f::kCodeInputBox.height / 2));
    ASSERT_TRUE(until([&] { return dialogOf(invite, FriendInviteLayer::kTagDialog) != nullptr; }));
    const auto calls = env->gateway().callsTo("SerialcodeService.procInvitationCode");
    ASSERT_EQ(1u, calls.size());
    // Thirteen letters were set and the first ten are sent, so K, L and M must be gone from the
    // argument.
    EXPECT_EQ("ABCDEFGHIJ", calls[0].arg(calls[0].argCount() - 1));
    EXPECT_EQ(FriendInviteLayer::kDialogEntered, dialogOf(invite, FriendInviteLayer::kTagDialog)->getMessageType());
    // This is the same value that hides the entry box in the test of the levels above, so it
    // stands for a code already entered.
    EXPECT_EQ("00000000", playerInfo()->getinvitation_id());
    EXPECT_EQ(0, hub()->getPrevNewInfoTime());
    step(20);
    tapOn(boxCentre(sample::uikit::kDialogOkBox));
    ASSERT_TRUE(until([&] { return invite->getEditBox() == nullptr; })) << "the entry box goes once a code is in";
}

// The lead, the code and the trail are joined and encoded as one value behind the page address.
// For the code "A B" the address ends in text=%E7%A2%BC%3AA%20B%20go.
TEST_F(FriendScreensTest, theShareAddressIsOneEncodedParameterAndOnlyAWebAddressOpens) {
    // The codes hold characters that would change the address if left bare: an & would end the
    // parameter and a % would start an escape. The last row is encoded byte by byte from its UTF-8
    // form, three bytes to a character.
    const struct {
        const char* code;
        const char* encoded;
    } cases[] = {
        {"A B", "A%20B"},
        {"A&B", "A%26B"},
        {"100%", "100%25"},
        {"妖怪", "%E5%A6%96%E6%80%AA"},
    };
    AppConfig::shared().set(FriendInviteLayer::kSharePageSetting, "https://share.example/msg?text=");
    AppConfig::shared().set(FriendInviteLayer::kShareLeadSetting, "碼:");
    AppConfig::shared().set(FriendInviteLayer::kShareTrailSetting, " go");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(std::string("https://share.example/msg?text=%E7%A2%BC%3A") + c.encoded + "%20go",
                  FriendInviteLayer::shareAddress(c.code));
    }
    // An empty setting and three schemes other than http and https must all give an empty address,
    // even with an ordinary code.
    for (const char* page : {"", "javascript:alert(1)//", "file:///etc/passwd?", "ftp://share.example/"}) {
        SCOPED_TRACE(page);
        AppConfig::shared().set(FriendInviteLayer::kSharePageSetting, page);
        EXPECT_EQ("", FriendInviteLayer::shareAddress("SAMPLE01"));
    }
}

// The template is plain text with one place to fill, not a printf format. The first %s takes the
// code, while %n, %d, the second %s and the closing % stay as written.
TEST_F(FriendScreensTest, thePostedTextPutsTheCodeForTheFirstPlaceholderAndReadsNoOtherFormat) {
    lvtest::TempDir texts;
    sample::SampleDeployment d({});
    // The template is full of things a formatter would act on, and the code "AB%s1" brings a %s of
    // its own. That one must survive too, so the inserted text is not searched again.
    d.addPlist("plist/dialog.plist", {{"528", "%n邀請碼%s，%d%s 100%"}});
    for (const sample::SampleFile& file : d.files()) texts.write(file.path(), file.bytes());
    std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
    // The temporary folder goes in front, because the search paths are tried in order and the
    // sample's own dialog.plist would otherwise be found first.
    paths.insert(paths.begin(), texts.str() + "/");
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    EXPECT_EQ("%n邀請碼AB%s1，%d%s 100%", FriendInviteLayer::postText("AB%s1"));
    // The search paths are shared by the whole process. Taking the folder out again gives the
    // sample's text back for the check below and for later tests.
    paths.erase(paths.begin());
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    // The sample's own text.
    EXPECT_EQ("一起來玩吧！邀請碼：SAMPLE01", FriendInviteLayer::postText("SAMPLE01"));
}

// With 0 left the text says that everything has been claimed. With 10 left the invitation text
// asks for five more friends, with 9 for one; the level text is checked with 3 left and asks for
// one.
TEST_F(FriendScreensTest, theRewardBoxesSayWhatIsLeft) {
    EXPECT_EQ("獎勵已全部領取。", FriendInviteLayer::inviteRewardText(0));
    EXPECT_EQ("再邀請 5 位好友可獲得獎勵（剩餘 10 次）。", FriendInviteLayer::inviteRewardText(10));
    EXPECT_EQ("再邀請 1 位好友可獲得獎勵（剩餘 9 次）。", FriendInviteLayer::inviteRewardText(9));
    EXPECT_EQ("再邀請 1 位好友可獲得獎勵（剩餘 3 次）。", FriendInviteLayer::levelRewardText(3));
}

// --- the sample's own lists --------------------------------------------------------------------------------------

TEST_F(FriendScreensTest, theListMarksTheNewFriendFirstsTheFavouriteAndClearsTheNewsCount) {
    // The count starts at 3, so the 0 read after opening shows that the list itself cleared it.
    news->setnew_friend(3);
    FriendListLayer* list = open<FriendListLayer>(FriendListLayer::kScreen);
    ASSERT_NE(nullptr, list);
    // Favourites first: the sample's first friend is the favourite, the second the new one.
    EXPECT_EQ((std::vector<std::string>{sc::kFriends[0].id, sc::kFriends[1].id}), friendIds());
    EXPECT_EQ(0, news->getnew_friend());
    CCArray* rows = list->getList()->getButtons();
    ASSERT_EQ(2u, rows->count());
    // The favourite in the first row must have no mark, and the new friend in the second must have
    // one; together they show that the mark follows the player's flag, not the row.
    EXPECT_EQ(nullptr, static_cast<CCNode*>(rows->objectAtIndex(0))->getChildByTag(FriendListBase::kTagNewMark));
    EXPECT_NE(nullptr, static_cast<CCNode*>(rows->objectAtIndex(1))->getChildByTag(FriendListBase::kTagNewMark));
    // Opening the new friend's popup clears its mark for the next filling.
    const float secondRowY = f::kListTop - 2 * f::kListMargin - 1.5f * f::kFriendRowBox.height;
    // The second row's centre lies two margins and one and a half row heights below the top of the
    // list.
    tapOn(CCPoint(400, secondRowY));
    ASSERT_TRUE(until([&] { return list->getChildByTag(list->layout().tagPopup) != nullptr; }));
    // The flag is cleared on the object in the hub's array, which is why the mark stays away when
    // the rows are filled again.
    EXPECT_EQ(0, static_cast<FriendInfo*>(hub()->getFriends()->objectAtIndex(1))->getNewFriend());
    EXPECT_EQ(FriendPopupLayer::kTypeFriendList,
              static_cast<FriendPopupLayer*>(list->getChildByTag(list->layout().tagPopup))->getType());
}

// This is the answer given straight from the list, without the popup. The news counts must move as
// they do there, from one pending and none new to none pending and one new.
TEST_F(FriendScreensTest, aRequestAcceptedFromItsRowCountsTheNewsAndNoRequestsOpenDialog509) {
    news->setpending_friend(1);
    news->setnew_friend(0);
    FriendAcceptLayer* requests = open<FriendAcceptLayer>(FriendAcceptLayer::kScreen);
    ASSERT_NE(nullptr, requests);
    ASSERT_EQ((std::vector<std::string>{sc::kFriendRequest.id}), friendIds());
    ASSERT_NE(nullptr, requests->getSortButton());
    const float rowY = f::kRequestListTop - f::kListMargin - f::kRequestRowBox.height / 2;
    // The accept button lies inside the row and its box is measured from the row's centre. The tap
    // must reach the button alone, so no popup may open beside the question.
    tapOn(CCPoint(320 + f::kAcceptBox.left + f::kAcceptBox.width / 2, rowY + f::kAcceptBox.bottom + f::kAcceptBox.height / 2));
    ASSERT_TRUE(until([&] { return dialogOf(requests, requests->layout().tagDialog) != nullptr; }));
    EXPECT_EQ(FriendAcceptLayer::kDialogAccept, dialogOf(requests, requests->layout().tagDialog)->getMessageType());
    EXPECT_EQ(nullptr, requests->getChildByTag(requests->layout().tagPopup)) << "the button, not the row";
    step(20);
    tapOn(boxCentre(sample::uikit::kDialogYesBox));
    // Here too the question and the result share a tag, and the message type tells them apart.
    ASSERT_TRUE(until([&] {
        DialogLayer* d = dialogOf(requests, requests->layout().tagDialog);
        return d && d->getMessageType() == FriendAcceptLayer::kDialogAccepted;
    }));
    EXPECT_TRUE(friendIds().empty());
    EXPECT_EQ(0, news->getpending_friend());
    EXPECT_EQ(1, news->getnew_friend());
    EXPECT_EQ(0u, requests->getList()->getButtons()->count());

    // The new reply is set before the screen is asked for again, since the requests are fetched on
    // opening.
    env->gateway().onJson("FriendService.getFriendRequest", R"({"code":10001,"time":1711944000})");
    main->prepareMainLayer(FriendAcceptLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<FriendAcceptLayer*>(main->getMainLayer());
        // The old screen is of the same class and uses the same tag for its dialog. Without
        // comparing the pointers the wait could end at once on the screen that is being left.
        return s && s != requests && dialogOf(s, s->layout().tagDialog) != nullptr;
    }));
    auto* empty = dynamic_cast<FriendAcceptLayer*>(main->getMainLayer());
    EXPECT_EQ(FriendAcceptLayer::kDialogNoRequests, dialogOf(empty, empty->layout().tagDialog)->getMessageType());
    // Thirty frames pass before the check, so a sort button that came late would still be caught.
    step(30);
    EXPECT_EQ(nullptr, empty->getSortButton());
}
