/*
 * Shows a local HTML page in a web view laid over the Flash frame, for two screens that differ
 * only in where the page comes from. The shared base asks pagePath() for the file and makes the
 * web view only when it gets a path. One screen writes its page from the server's reply before it
 * reports itself loaded; the other looks for a page file named after the running event's resource
 * id. The web view is destroyed as soon as the screen starts to leave.
 */
#include "RankingPageLayer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCWebView.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "ServerObject.h"

namespace {
constexpr const char* kTag = "RankingPageLayer";
constexpr int kRankingHeader = 31, kRankingFooter = 32;

// Gives an empty text when the configs are not there, so the page is then written without its
// header and footer.
std::string configString(int type) {
    ConfigInfos* configs = GameManager::sharedGameManager()->getConfigs();
    return configs ? configs->getConfigString(type) : std::string();
}
}  // namespace

// --- the web view ----------------------------------------------------------------------------------------------

void RankingPageLayer::fillWaitScene(CCFlashPlayer* player) {
    // An empty path means there is nothing to show, and an existing web view is left as it is, so
    // a repeated call neither reloads the page nor makes a second view.
    const std::string page = pagePath();
    if (page.empty() || m_webView) return;
    m_webView = CCWebView::create();
    if (!m_webView) return;
    CCNode* place = player->getObjectFromIndex(kSymbolPage);
    CCEGLView* gl = CCDirector::sharedDirector()->getOpenGLView();
    if (place && gl) {
        // Device pixels from the frame's top-left corner.
        const CCRect box = place->boundingBox();
        // The layout counts y upwards from the bottom while the web view counts down from the top,
        // so the top edge is the frame height minus the scaled upper edge. With a frame 960 high,
        // a scale of 0.5 and an upper edge at 800, the view starts at 960 - 400 = 560.
        const float sx = gl->getScaleX(), sy = gl->getScaleY();
        const CCSize frame = gl->getFrameSize();
        m_webView->setRect(static_cast<int>(box.getMinX() * sx), static_cast<int>(frame.height - box.getMaxY() * sy),
                           static_cast<int>(box.size.width * sx), static_cast<int>(box.size.height * sy));
    }
    // The path has to start with '/'. In a file URL the part straight after the two slashes is the
    // host, so a relative path would lose its first folder to it.
    m_webView->loadURL("file://" + page);
    m_webView->setVisible(true);
}

// May be called repeatedly: the pointer is cleared after the first time, so leaving through
// animeOut() and then onExit() destroys the view once.
void RankingPageLayer::destroyWebView() {
    if (!m_webView) return;
    m_webView->destroy();
    m_webView = nullptr;
}

void RankingPageLayer::animeOut() {
    // The view goes before the base class starts the way out, so that the page does not stay
    // standing over the frame while it moves.
    destroyWebView();
    RankingBaseLayer::animeOut();
}

void RankingPageLayer::onExit() {
    // Covers the case where the layer is taken off the stage without animeOut() having run.
    destroyWebView();
    RankingBaseLayer::onExit();
}

// --- rank rewards ----------------------------------------------------------------------------------------------

RankingRewardLayer* RankingRewardLayer::create(MainScene* scene) {
    auto* layer = new RankingRewardLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void RankingRewardLayer::sendFirstRequest(RankingInfo* event) {
    AmfLoader::sharedAmfLoader()->requestGetRankingRewardList(
        this, callfuncO_selector(RankingRewardLayer::endRequestGetRankingRewardList), event->getid());
}

std::string RankingRewardLayer::writePage(const std::string& writableFolder, const std::string& text) {
    std::string folder = writableFolder;
    // Both "/data" and "/data/" lead to "/data/html/ranking/rewardranking.html".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + kPage;
    std::error_code error;
    // Folders that already exist are no error here. The error_code form reports a failure through
    // the variable instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        CCLogError(kTag, "the folder of '%s' could not be made: %s", path.c_str(), error.message().c_str());
        return {};
    }
    if (!CCFileUtils::writeDataToFile(configString(kRankingHeader) + text + configString(kRankingFooter), path))
        return {};
    return path;
}

void RankingRewardLayer::endRequestGetRankingRewardList(CCObject* object) {
    auto* reply = dynamic_cast<RankingRewardListData*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        m_data = reply;
        // m_page is what pagePath() returns, so it is set before setLoaded(). If the reply or the
        // writing fails it stays empty, the player gets a dialog or the error, and the screen
        // opens without a web view.
        m_page = writePage(CCFileUtils::sharedFileUtils()->getWritablePath(), reply->gettext());
        if (m_page.empty()) showDialog(kDialogWriteFailed);
    } else {
        showError(dynamic_cast<ServerObject*>(object));
    }
    setLoaded();
}

// --- the explanation -------------------------------------------------------------------------------------------

RankingAboutLayer* RankingAboutLayer::create(MainScene* scene) {
    auto* layer = new RankingAboutLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool RankingAboutLayer::init(MainScene* scene) {
    if (!RankingPageLayer::init(scene)) return false;
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    setRankingInfo(events ? events->getAvailableRankingInfo() : nullptr);
    // No request is needed for this page, so the layer reports itself loaded straight away.
    setLoaded();
    return true;
}

std::string RankingAboutLayer::pagePath() {
    RankingInfo* event = getRankingInfo();
    if (!event) return {};
    char name[80];
    std::snprintf(name, sizeof name, kPageFormat, event->getresource_id());
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(name);
    // The empty check has to come before front(), which is undefined on an empty string. A path
    // that does not start with '/' is refused because the base class puts it into a file URL.
    if (path.empty() || !files->isFileExist(path) || path.front() != '/') {
        CCLogError(kTag, "no explanation page '%s'", name);
        return {};
    }
    return path;
}
