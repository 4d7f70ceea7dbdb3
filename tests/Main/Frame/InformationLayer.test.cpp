// The notice board on real GL with the sample's artwork: which notices and banners it lists and in what
// order, the rows filled as they come into view, the detail's page in the web view and the read marks
// it leaves, the event banners' actions, and how the board closes.

#include "InformationLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "BannerInfo.h"
#include "BannerInfos.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenuItem.h"
#include "CCWebView.h"
#include "ConfigInfo.h"
#include "ConfigInfos.h"
#include "FixedInformation.h"
#include "GameManager.h"
#include "Information.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {

using L = InformationLayer;
namespace art = sample::information;

// The screen that opens the board: only its main scene matters.
class OwnerScreen : public MainLayer {
public:
    // Two-step construction: init binds the screen to its scene, and the object returned is
    // autoreleased, so a caller that needs it past the current pool must take its own reference.
    // The fixture does so through its owner pointer.
    static OwnerScreen* create(MainScene* scene) {
        auto* screen = new OwnerScreen();
        if (screen->init(scene)) {
            screen->autorelease();
            return screen;
        }
        // A failed init leaves the one reference from new; dropping it destroys the half-built
        // screen, and the caller gets null.
        screen->release();
        return nullptr;
    }
    // Empty hooks: the frames the tests step through run no animation of this screen, and a back
    // key reaching it does nothing.
    void endAnimeIn(CCNode*) override {}
    void endAnimeOut(CCNode*) override {}
    void animeIn() override {}
    void animeOut() override {}
    void onClickKeyBackCallBack() override {}
    // Registered as the board's close handler by opened(). The count separates a close that
    // reports to its opener (1) from one that skips the handler (0) or would call it twice (2).
    void boardClosed() { ++closes; }
    int closes = 0;
};

// Stored as config rows in SetUp; the detail test expects the page file to be this text, the
// notice's body, kFooter and a newline, in that order.
constexpr const char* kHeader = "<html><body>";
constexpr const char* kFooter = "</body></html>";

// Fills the GameManager singleton with notices, banners and config rows before a board is created,
// since the board takes its lists from there. The singleton outlives a test, so whatever SetUp
// puts into these tables has to be cleared again in TearDown.
class InformationLayerTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        sample::SampleDeployment pictures({});
        art::add(pictures);
        sample::home::add(pictures);
        for (const sample::SampleFile& f : pictures.files()) dir.write(f.path(), f.bytes());
        // The old path is kept before it is replaced, because the file utilities are shared by the
        // whole process. Until TearDown puts it back, files written to the writable path land in
        // this test's own directory.
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.str() + "/writable/");
        // One fixed server time; the start and finish dates below are offsets from it, so what
        // counts as due does not depend on the machine's clock.
        hub()->setCurrentTime(sample::kServerTime);

        // Dated notices: due and shown, due later, hidden, due and shown; standing ones: shown, hidden.
        CCArray* dated = CCArray::create();
        // startsIn is in seconds from the server time, negative for the past. 11 started an hour
        // ago and 14 two hours ago, both visible, so these two should be listed; 12 starts an hour
        // from now and 13 is due but hidden, so each of them fails exactly one condition.
        const struct {
            const char* id;
            double startsIn;
            int visible;
        } notices[] = {{"11", -3600, 1}, {"12", 3600, 1}, {"13", -3600, 0}, {"14", -7200, 1}};
        for (const auto& n : notices) {
            Information* notice = Information::create();
            notice->setid(n.id);
            notice->setname(std::string("notice ") + n.id);
            notice->setstart_datetime(sample::kServerTime + n.startsIn);
            notice->setbody_text(std::string("<p>body ") + n.id + "</p>");
            notice->setvisible(n.visible);
            dated->addObject(notice);
        }
        CCArray* standing = CCArray::create();
        // Notice 21 is visible and 22 is not. Both have the same title and text, so the id is what
        // tells them apart.
        for (int visible : {1, 0}) {
            FixedInformation* notice = FixedInformation::create();
            notice->setid(visible ? "21" : "22");
            notice->setname("rules");
            notice->setbody_text("<p>rules</p>");
            notice->setvisible(visible);
            notice->setupdate_datetime(sample::kServerTime - 86400);
            standing->addObject(notice);
        }
        InformationArray* all = InformationArray::create();
        all->setInformations(dated);
        all->setFixedInformations(standing);
        hub()->setInformationArray(all);

        // Events: a page banner and a summon banner, both meant for the board.
        CCArray* banners = CCArray::create();
        // Function 0 gives banner 1, the page banner, started 1000 seconds ago; function 1 gives
        // banner 2, the summon banner, started 2000 seconds ago. With the latest start first they
        // become rows 1001 and 1002 of the event tab. Both finish a day ahead, so neither has
        // expired.
        for (int function : {0, 1}) {
            BannerInfo* banner = BannerInfo::create();
            banner->setid(std::to_string(function + 1));
            banner->setfunction_id(function);
            banner->setimage_id(function + 1);
            banner->setstart_datetime(sample::kServerTime - 1000.0 * (function + 1));
            banner->setfinish_datetime(sample::kServerTime + 86400);
            banner->setvisible(1);
            banner->setvisible_information2(1);
            banners->addObject(banner);
        }
        BannerInfos* table = BannerInfos::create();
        table->setmst_banner(banners);
        hub()->setBanners(table);

        ConfigInfos* configs = ConfigInfos::create();
        CCDictionary* rows = CCDictionary::create();
        // Each row is stored in the dictionary under its own config key, derived from the type, so
        // header and footer can be looked up by key and not by position.
        for (int type : {ConfigInfos::INFORMATION2_HEADER, ConfigInfos::INFORMATION2_FOOTER}) {
            ConfigInfo* row = ConfigInfo::create();
            row->setconfig_key(ConfigInfos::getConfigKeyByType(type));
            row->setstring_value(type == ConfigInfos::INFORMATION2_HEADER ? kHeader : kFooter);
            rows->setObject(row, row->getconfig_key());
        }
        configs->setmst_config(rows);
        hub()->setConfigs(configs);

        // The scene has to exist before the owner, whose init takes it. Both come back
        // autoreleased and are never added to the stage, so the smart pointers are what keeps them
        // alive over the stepped frames.
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        owner = OwnerScreen::create(main);
        ASSERT_NE(nullptr, owner);
    }
    void TearDown() override {
        // The board goes first, while its owner and the main scene still exist. Tests that have
        // already let it go set the pointer to null, so that a destroyed board is not asked for
        // its parent here.
        if (board && board->getParent()) board->removeFromParentAndCleanup(true);
        hub()->setInformationArray(nullptr);
        hub()->setInformation2Top(nullptr);
        hub()->setBanners(nullptr);
        hub()->setConfigs(nullptr);
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        // Released by hand, the owner before the scene it was built on, because the fixture's
        // members would otherwise be destroyed only after the base TearDown has run.
        owner.reset();
        main.reset();
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }

    // The board opened over the scene and shown with its list.
    InformationLayer* opened() {
        // The board is autoreleased and held here by a plain pointer; adding it to the scene
        // before the first step is what keeps it alive. EXPECT is used because ASSERT needs a
        // function returning void, so callers wrap the result in ASSERT_TRUE.
        board = InformationLayer::create(owner);
        EXPECT_NE(nullptr, board);
        if (!board) return nullptr;
        board->addCloseHandler(owner, callfunc_selector(OwnerScreen::boardClosed));
        scene->addChild(board);
        board->animeIn();
        // The scene's own frames plus two to spare, so the opening has finished and the list state
        // is reached before a test looks at it.
        step(art::kSceneFrames + 2);
        EXPECT_EQ(L::kSceneList, board->getState());
        return board;
    }
    // The tags in the order the list holds its buttons, which is what the order tests compare. A
    // list without a button array gives an empty vector.
    std::vector<int> rowTags() const {
        std::vector<int> tags;
        CCArray* rows = board->getListLayer()->getButtons();
        for (unsigned i = 0; rows && i < rows->count(); ++i)
            tags.push_back(static_cast<CCNode*>(rows->objectAtIndex(i))->getTag());
        return tags;
    }
    // Null when no button carries the tag or the one that does is not a TouchSprite. Tags are
    // numbered per tab, so 1001 is a notice in one tab and an event in the other.
    TouchSprite* row(int tag) const {
        CCArray* rows = board->getListLayer()->getButtons();
        for (unsigned i = 0; rows && i < rows->count(); ++i)
            if (auto* r = dynamic_cast<TouchSprite*>(rows->objectAtIndex(i)); r && r->getTag() == tag)
                return r;
        return nullptr;
    }
    // The banner a row shows once it has come into view.
    CCFlashPlayer* bannerOf(int tag) const {
        // Null has two meanings: there is no such row, or the row exists but has no banner yet.
        // Rows are filled as they come into view, so a row out of view can give null too.
        TouchSprite* r = row(tag);
        return r ? dynamic_cast<CCFlashPlayer*>(r->getChildByTag(L::kTagRowBanner)) : nullptr;
    }
    // A mark detached from its parent counts as gone, even if the player still returns the object
    // for that index.
    static bool hasNewMark(CCFlashPlayer* banner) {
        CCNode* mark = banner->getObjectFromIndex(L::kEntryNewMark);
        return mark && mark->getParent();
    }
    // The tab's new count as shown, "" when its badge is gone.
    std::string badge(int symbol) const {
        // The "?" keeps a badge that is present but lacks its number label apart from one that has
        // been removed, so a comparison with a count fails visibly.
        CCNode* place = board->getPlayer()->getObjectFromIndex(static_cast<unsigned>(symbol));
        if (!place || !place->getParent()) return "";
        auto* label = dynamic_cast<CCLabelBMFont*>(place->getChildByTag(1));
        return label ? label->getString() : "?";
    }
    void tapNode(CCNode* node) {
        // The centre is read before the tap and the node is not used afterwards, since its action
        // may remove it. The twelve frames let the press play out and its action run; a change of
        // the board's scene needs further steps from the caller.
        const CCPoint at = centreOf(node);
        tap(at.x, at.y);
        step(12);
    }
    // Pixels of the colour inside the design box.
    int ink(const sample::uikit::Box& b, sample::Colour colour) {
        // Counts what is really on screen, so parts covered by labels or marks are missing from
        // the result. The tests therefore compare with thresholds, not with exact areas.
        return inkIn(CCRect(b.left, b.bottom, b.width, b.height),
                     [&](const ccColor4B& c) {
                         return looksLike(c, {colour.r, colour.g, colour.b}, 6);
                     })
            .count;
    }

    // Nothing on the stage holds the main scene or the owner: the test does.
    CCRefPtr<MainScene> main;
    CCRefPtr<OwnerScreen> owner;
    // Not an owning pointer: the scene holds the board. A test that removes it or lets it close
    // must set this to null before TearDown.
    InformationLayer* board = nullptr;

private:
    std::string m_oldWritable;
};

}  // namespace

// Of the four dated notices 11 and 14 remain and become 1001 and 1002; the standing notice 21
// continues the numbering as 1003. The top picture has a tag of its own, so a failed reply takes
// away its row without renumbering the others.
TEST_F(InformationLayerTest,
       theNoticeTabListsTheTopPictureOnlyFromAGoodReplyThenTheDueVisibleNoticesThenTheStandingOnes) {
    const struct {
        ServerObject::StatusCodes status;
        std::vector<int> tags;
    } cases[] = {{ServerObject::kStatusCodeSuccess, {L::kTagTop, 1001, 1002, 1003}},
                 {ServerObject::kStatusCodeError, {1001, 1002, 1003}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Information2Top* top = Information2Top::create();
        top->setStatus(c.status);
        top->setimage_id(sample::servercalls::kTopImageId);
        // The reply has to be in place before opened(), as the list is built while the board
        // opens.
        hub()->setInformation2Top(top);
        ASSERT_TRUE(opened());
        EXPECT_EQ(c.tags, rowTags());
        ASSERT_EQ(2u, board->getNoticeList()->count()) << "the later and the hidden notice are left out";
        EXPECT_EQ("11", static_cast<Information*>(board->getNoticeList()->objectAtIndex(0))->getid());
        EXPECT_EQ("14", static_cast<Information*>(board->getNoticeList()->objectAtIndex(1))->getid());
        ASSERT_EQ(1u, board->getFixedNoticeList()->count());
        EXPECT_EQ(2u, board->getEventList()->count());

        // The rows in view show their banners: a dated notice its title and date, each its new-mark.
        CCFlashPlayer* first = bannerOf(1001);
        ASSERT_NE(nullptr, first);
        auto* title = dynamic_cast<CCLabelTTF*>(first->getObjectFromIndex(L::kEntryTitle)->getChildByTag(1));
        ASSERT_NE(nullptr, title);
        EXPECT_EQ("notice 11", std::string(title->getString()));
        auto* date = dynamic_cast<CCLabelBMFont*>(first->getObjectFromIndex(L::kEntryDate)->getChildByTag(2));
        ASSERT_NE(nullptr, date);
        EXPECT_EQ("2024/04/01", std::string(date->getString())) << "an hour before noon of 1 April at UTC+8";
        EXPECT_TRUE(hasNewMark(first));
        ASSERT_NE(nullptr, bannerOf(1003)) << "the standing notice's row";
        EXPECT_TRUE(hasNewMark(bannerOf(1003)));
        // With the failed reply there is no top row and the expression is null by itself; with the
        // good reply it checks that the row was not filled like a notice.
        EXPECT_EQ(nullptr, row(L::kTagTop) ? row(L::kTagTop)->getChildByTag(L::kTagRowBanner) : nullptr)
            << "the top picture is no entry";
        // Drawn: the notice banners' and the standing notice's pictures inside the list, the top picture
        // only with the good reply; the event tab's button, not the notice tab's.
        EXPECT_GT(ink(art::kListBox, art::kNoticeBannerColour), 20000);
        EXPECT_GT(ink(art::kListBox, art::kFixedBannerColour), 10000);
        // Compares two truth values, so the case with the failed reply also fails if the picture
        // is drawn after all.
        EXPECT_EQ(c.status == ServerObject::kStatusCodeSuccess,
                  ink(art::kListBox, art::kTopPictureColour) > 10000);
        auto* toNotices =
            dynamic_cast<CCMenuItem*>(board->getPlayer()->getObjectFromIndex(L::kSymbolToNotices));
        auto* toEvents =
            dynamic_cast<CCMenuItem*>(board->getPlayer()->getObjectFromIndex(L::kSymbolToEvents));
        ASSERT_TRUE(toNotices && toEvents);
        EXPECT_FALSE(toNotices->isVisible());
        EXPECT_TRUE(toEvents->isVisible() && toEvents->isEnabled());
        EXPECT_EQ(std::to_string(hub()->getInformationArray()->getNewInformationCount()),
                  badge(L::kSymbolNoticeNew));
        // Both event banners are still unread, and their badge is filled although the notice tab
        // is the one showing.
        EXPECT_EQ("2", badge(L::kSymbolEventNew));
        // Each case needs a board built from its own reply, so this one is removed before the next
        // opens.
        board->removeFromParentAndCleanup(true);
        board = nullptr;
    }
}

TEST_F(InformationLayerTest, aNoticesDetailShowsItsPageInTheWebViewAndMarksItReadSoTheCountDrops) {
    ASSERT_TRUE(opened());
    // Kept as text before the notice is opened; the check at the end is relative to it, so it
    // holds whatever the starting count is.
    const std::string before = badge(L::kSymbolNoticeNew);
    // Row 1002 is notice 14, the second one due, which is why the page is expected to hold "body
    // 14".
    tapNode(row(1002));
    step(art::kSceneFrames + 2);
    ASSERT_EQ(L::kSceneDetail, board->getState());
    EXPECT_EQ(1002, board->getSelected());

    // The page: the configured header, the notice's text, the footer, in the resource folder.
    // Held past the board's letting go of it, to see that it was destroyed.
    CCRefPtr<CCWebView> view = board->getWebView();
    ASSERT_NE(nullptr, view);
    const std::string page = hub()->getResourcePath() + L::kNoticePage;
    EXPECT_EQ("file://" + page, view->getURL());
    EXPECT_TRUE(view->isVisible());
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(std::string(kHeader) + "<p>body 14</p>" + kFooter + "\n", text.str());
    // Over the page's place: centred, from its bottom edge, one pixel taller (the test frame is the design
    // size).
    const sample::uikit::Box p = art::kPageBox;
    EXPECT_EQ((CCWebViewRect{static_cast<int>(320 - p.width / 2), static_cast<int>(p.bottom),
                             static_cast<int>(p.width), static_cast<int>(p.height + 1)}),
              view->getRect());
    // A notice's picture at the top takes no touch.
    CCNode* bannerPlace = board->getPlayer()->getObjectFromIndex(L::kSymbolBanner);
    auto* picture = dynamic_cast<TouchSprite*>(bannerPlace->getChildByTag(L::kTagDetailBanner));
    ASSERT_NE(nullptr, picture);
    EXPECT_TRUE(picture->getTouchDisable());
    EXPECT_GT(ink(art::kBannerBox, art::kNoticeBannerColour), 20000);

    // On the detail the back key leads to the list and does not close the board, so the owner's
    // count is still 0 at the end.
    board->keyBackClicked();
    step(art::kSceneFrames + 2);
    EXPECT_EQ(L::kSceneList, board->getState());
    EXPECT_TRUE(view->isDestroyed());
    EXPECT_EQ(nullptr, board->getWebView());
    EXPECT_EQ(std::to_string(std::stoi(before) - 1), badge(L::kSymbolNoticeNew));
    // Looked up again, not kept from before the detail. The neighbouring row must keep its mark,
    // which shows that just the opened notice was marked read.
    ASSERT_NE(nullptr, bannerOf(1002));
    EXPECT_FALSE(hasNewMark(bannerOf(1002))) << "read";
    EXPECT_TRUE(hasNewMark(bannerOf(1001)));
    EXPECT_EQ(0, owner->closes);
}

TEST_F(InformationLayerTest,
       eventBannersOpenTheirPageKeepingTheBoardOrSwitchScreensClosingItWithoutItsHandler) {
    ASSERT_TRUE(opened());
    tapNode(board->getPlayer()->getObjectFromIndex(L::kSymbolToEvents));
    ASSERT_EQ(L::kTabEvent, board->getTab());
    // Latest start first: the page banner, then the summon banner.
    EXPECT_EQ((std::vector<int>{1001, 1002}), rowTags());
    EXPECT_TRUE(board->getPlayer()->getObjectFromIndex(L::kSymbolToNotices)->isVisible());
    EXPECT_FALSE(board->getPlayer()->getObjectFromIndex(L::kSymbolToEvents)->isVisible());
    // Both banners' pictures (most of each: the new-mark and the label cover some).
    const int banner = sample::home::kBannerWidth * sample::home::kBannerHeight;
    // Two full banners would give twice the area. One and a half times leaves room for what the
    // marks and labels cover, yet one banner alone can't reach it.
    EXPECT_GT(ink(art::kListBox, sample::home::kBannerColour), banner * 3 / 2);

    // Looks the picture up anew on every call, because the test opens two details one after the
    // other and a pointer from the first must not be used for the second.
    auto detailBanner = [&] {
        return dynamic_cast<TouchSprite*>(
            board->getPlayer()->getObjectFromIndex(L::kSymbolBanner)->getChildByTag(L::kTagDetailBanner));
    };
    tapNode(row(1001));
    step(art::kSceneFrames + 2);
    ASSERT_EQ(L::kSceneDetail, board->getState());
    ASSERT_NE(nullptr, detailBanner());
    tapNode(detailBanner());
    EXPECT_EQ(L::kSceneDetail, board->getState()) << "a page banner keeps the board on its detail";
    EXPECT_NE(nullptr, board->getParent());

    board->keyBackClicked();
    step(art::kSceneFrames + 2);
    ASSERT_EQ(L::kSceneList, board->getState());
    EXPECT_EQ(L::kTabEvent, board->getTab()) << "the tab stays";
    // Opening the detail is what marked the banner as read, so the count fell from 2 to 1.
    EXPECT_EQ("1", badge(L::kSymbolEventNew)) << "one unread banner is left";
    tapNode(row(1002));
    step(art::kSceneFrames + 2);
    ASSERT_NE(nullptr, detailBanner());
    // Closing takes the board off the scene and with it the scene's reference. The extra one keeps
    // the object valid for the parent check, is given back afterwards, and the pointer is then
    // cleared for TearDown.
    board->retain();
    tapNode(detailBanner());
    step(art::kSceneFrames + 2);
    EXPECT_EQ(nullptr, board->getParent()) << "the board has closed";
    EXPECT_EQ(0, owner->closes) << "without its close handler";
    EXPECT_EQ(301, main->getCurrentLayer()) << "the summon screen comes";
    board->release();
    board = nullptr;
}

TEST_F(InformationLayerTest, okAndTheBackKeyCloseTheBoardOnceWhichTakesEveryTouchMeanwhile) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "OK");
        // The owner is shared by both passes, so the count from the OK pass would otherwise add to
        // that of the back key.
        owner->closes = 0;
        ASSERT_TRUE(opened());
        // A button under the board, asked before it, is not reached through it.
        auto recorder = uikittest::TouchRecorder::make();
        TouchSprite* below = TouchSprite::create(
            CCSize(100, 100), recorder, callfuncND_selector(uikittest::TouchRecorder::onTouch), 1, 1.0f);
        below->setTouchPriority(0);
        below->setPosition(ccp(600, 20));
        // A z-order of -1 puts the button beneath the board, at the very point tapped next, so an
        // empty record means the board kept the touch.
        scene->addChild(below, -1);
        tap(600, 20);
        step(12);
        EXPECT_TRUE(recorder->reports.empty());

        board->retain();
        if (byKey) {
            board->keyBackClicked();
        } else {
            // The OK button is a child added to the symbol's place under its own tag; it is
            // fetched from the current board on each pass.
            CCNode* ok = board->getPlayer()->getObjectFromIndex(L::kSymbolOk)->getChildByTag(L::kTagOk);
            ASSERT_NE(nullptr, ok);
            tapNode(ok);
        }
        step(art::kSceneFrames + 2);
        EXPECT_EQ(nullptr, board->getParent());
        // Exactly one call, whichever way the board was closed, unlike the summon banner, which
        // closes it with none.
        EXPECT_EQ(1, owner->closes);
        board->release();
        board = nullptr;
        // Removed so that the second pass starts with a single button under the board, tied to its
        // own recorder.
        below->removeFromParentAndCleanup(true);
    }
}
