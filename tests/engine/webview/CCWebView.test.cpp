/*
 * Checks the web view's bookkeeping: the requests it records, the addresses it accepts, the local
 * files a page may read, and the list of live views. A local page ties the view to the folder it
 * lies in, and resource reads are resolved against that folder. Refused requests change nothing
 * and are logged. Views made by create() are also held by the autorelease pool, so the pool is
 * emptied after each test to keep them off the shared live list.
 */
#include "CCWebView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CCAutoreleasePool.h"
#include "TestSupport.h"

namespace {

class WebView : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
    lvtest::TempDir dir;
};

TEST_F(WebView, recordsWhatWasAskedInOrderAndLeavesTheScreenWhenDestroyed) {
    CCRefPtr<CCWebView> view = CCWebView::create();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(1u, CCWebView::liveViews().size());
    view->setRect(40, 114, 640, 983);
    EXPECT_TRUE(view->loadURL("https://example.com/notice?id=3"));
    view->setVisible(true);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ((CCWebViewRect{40, 114, 640, 983}), view->getRect());
    EXPECT_EQ("https://example.com/notice?id=3", view->getURL());
    EXPECT_EQ("", view->getPageFolder());

    view->destroy();
    EXPECT_TRUE(view->isDestroyed());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(CCWebView::liveViews().empty());
    const std::vector<std::string> expected = {"rect 40 114 640 983", "load https://example.com/notice?id=3",
                                               "show", "destroy"};
    // The record lists rectangle, load, show and destroy in call order. Destroying hides the view
    // without adding a hide entry.
    EXPECT_EQ(expected, view->getRequests());

    lvtest::LogCapture log;
    view->setVisible(true);
    EXPECT_FALSE(view->loadURL("https://example.com/"));
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(expected, view->getRequests());
    // Two requests came after the destroy, yet one line is expected, so repeated calls on a dead
    // view do not flood the log.
    EXPECT_EQ(1u, log.lines().size()) << "ignored requests are reported once";
}

TEST_F(WebView, refusesAddressesItCannotShowAndKeepsThePreviousPage) {
    const std::string page = dir.write("html/notice.html", "<html>第壹隊</html>");
    CCRefPtr<CCWebView> view = CCWebView::create();
    ASSERT_TRUE(view->loadURL("file://" + page));
    lvtest::LogCapture log;
    // In order: two schemes that are not accepted, a file address without an absolute path, a file
    // that does not exist, and a folder instead of a page.
    const std::string bad[] = {"ftp://host/file", "javascript:alert(1)", "file://relative/page.html",
                               "file://" + dir.str() + "/html/missing.html", "file://" + dir.str()};
    for (const std::string& url : bad) {
        EXPECT_FALSE(view->loadURL(url)) << url;
        EXPECT_TRUE(log.contains(url)) << url;
    }
    EXPECT_EQ("file://" + page, view->getURL());
}

TEST_F(WebView, aLocalPageReadsOnlyFilesInsideItsOwnFolder) {
    const std::string page = dir.write("html/gem/index.html", "<img src='img/a.png'>");
    dir.write("html/gem/img/a.png", "PNG");
    dir.write("html/gem/style.css", "body{}");
    dir.write("html/secret.txt", "no");
    dir.write("save.bin", "no");
    // The link lies inside the page's folder but its target does not, so a check of the path text
    // alone would let it through.
    std::filesystem::create_symlink(dir.path() / "save.bin", dir.path() / "html/gem/link.bin");

    CCRefPtr<CCWebView> view = CCWebView::create();
    ASSERT_TRUE(view->loadURL("file://" + page));
    EXPECT_EQ((dir.path() / "html/gem").string() + "/", view->getPageFolder());

    std::string bytes;
    EXPECT_TRUE(view->readPageResource("img/a.png", &bytes));
    EXPECT_EQ("PNG", bytes);
    EXPECT_TRUE(view->readPageResource("./style.css", &bytes));
    EXPECT_EQ("body{}", bytes);

    lvtest::LogCapture log;
    // The second entry starts inside the folder and then climbs out: from html/gem,
    // img/../../secret.txt ends at html/secret.txt. A folder and an empty reference are refused
    // like a missing file.
    const std::string refused[] = {"../secret.txt",
                                   "img/../../secret.txt",
                                   (dir.path() / "save.bin").string(),
                                   "file://" + dir.str() + "/save.bin",
                                   "link.bin",
                                   "missing.png",
                                   "img",
                                   ""};
    for (const std::string& ref : refused) {
        // Refilled before each attempt, so a refusal that cleared or partly wrote the output would
        // show.
        bytes = "untouched";
        EXPECT_FALSE(view->readPageResource(ref, &bytes)) << ref;
        EXPECT_EQ("untouched", bytes) << ref;
    }
    EXPECT_EQ(std::size(refused), log.lines().size());

    CCRefPtr<CCWebView> remote = CCWebView::create();
    ASSERT_TRUE(remote->loadURL("http://example.com/index.html"));
    EXPECT_FALSE(remote->readPageResource("img/a.png", &bytes)) << "network pages read no local files";
}

TEST_F(WebView, negativeSizesAreRefusedAndAReleasedViewLeavesTheLiveList) {
    {
        CCRefPtr<CCWebView> view = CCWebView::create();
        view->setRect(1, 2, 3, 4);
        lvtest::LogCapture log;
        // The whole rectangle is refused, not just the negative width: the valid zeros for the
        // position are not taken over either.
        view->setRect(0, 0, -5, 10);
        EXPECT_EQ((CCWebViewRect{1, 2, 3, 4}), view->getRect());
        EXPECT_TRUE(log.contains("-5"));
        // Drops the pool's reference early, leaving the local one as the last, so the end of the
        // scope is what destroys the view.
        CCPoolManager::sharedPoolManager()->pop();
        EXPECT_EQ(1u, CCWebView::liveViews().size());
    }
    EXPECT_TRUE(CCWebView::liveViews().empty()) << "a view released without destroy is gone all the same";
}

}  // namespace
