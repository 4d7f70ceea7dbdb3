/*
 * Holds the wanted state of a web view and queues each accepted change as a text request in
 * m_requests; nothing here draws a page. Live views are listed in a registry of plain pointers
 * from construction until destroy or the destructor. loadURL decides which folder a local page may
 * use, and readPageResource serves files from that folder only. After destroy, further changes are
 * refused.
 */
#include "CCWebView.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "CCLog.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "CCWebView";

std::vector<CCWebView*>& registry() {
    static std::vector<CCWebView*> views;
    return views;
}

// Runs from destroy and again from the destructor; the second time finds nothing and changes
// nothing.
void unregister(CCWebView* view) {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), view), r.end());
}

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// True when `inner` is `folder` or lies below it; both already canonical.
bool isInside(const fs::path& folder, const fs::path& inner) {
    // Compares whole path components. Folder /a/page does not contain /a/page2/x, although a plain
    // string prefix test would say so.
    auto f = folder.begin(), i = inner.begin();
    for (; f != folder.end(); ++f, ++i) {
        if (i == inner.end() || *f != *i) return false;
    }
    return true;
}

}  // namespace

CCWebView::CCWebView() { registry().push_back(this); }

CCWebView::~CCWebView() { unregister(this); }

CCWebView* CCWebView::create() {
    auto* view = new CCWebView();
    view->autorelease();
    return view;
}

// Returns a copy, so a caller may destroy views while walking it. The pointers are not retained.
std::vector<CCWebView*> CCWebView::liveViews() { return registry(); }

bool CCWebView::refuseWhenDestroyed(const char* request) {
    if (!m_destroyed) return false;
    // Only the first refused request of a view is logged, so a caller that repeats it every frame
    // does not flood the log.
    if (!m_reportedDestroyed) {
        CCLogError(kTag, "'%s' on a destroyed web view (id %u) ignored", request, m_uID);
        m_reportedDestroyed = true;
    }
    return true;
}

void CCWebView::setRect(int x, int y, int width, int height) {
    if (refuseWhenDestroyed("rect")) return;
    if (width < 0 || height < 0) {
        CCLogError(kTag, "rectangle %d,%d %dx%d has a negative side; kept %d,%d %dx%d", x, y, width, height,
                   m_rect.x, m_rect.y, m_rect.width, m_rect.height);
        return;
    }
    m_rect = {x, y, width, height};
    // setRect(10, 20, 300, 200) queues "rect 10 20 300 200". Zero sides are accepted.
    m_requests.push_back("rect " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                         " " + std::to_string(height));
}

bool CCWebView::loadURL(const std::string& url) {
    if (refuseWhenDestroyed("load")) return false;
    std::string folder;
    if (startsWith(url, "file://")) {
        const fs::path file(url.substr(7));
        std::error_code ec;
        if (!file.is_absolute() || !fs::is_regular_file(file, ec)) {
            CCLogError(kTag, "local page '%s' is not an existing file given by an absolute path",
                       url.c_str());
            return false;
        }
        // Links are resolved first, so a page opened through a symbolic link gets the folder of
        // the real file.
        folder = fs::weakly_canonical(file, ec).parent_path().string();
        if (ec) {
            CCLogError(kTag, "local page '%s': %s", url.c_str(), ec.message().c_str());
            return false;
        }
        if (folder.empty() || folder.back() != '/') folder += '/';
    } else if (!startsWith(url, "http://") && !startsWith(url, "https://")) {
        CCLogError(kTag, "address '%s' is neither a web address nor a local file", url.c_str());
        return false;
    }
    // Address and folder change together, after every check has passed; a refused load keeps the
    // previous page and its folder. A web address leaves the folder empty, which turns local reads
    // off.
    m_url = url;
    m_pageFolder = folder;
    m_requests.push_back("load " + url);
    CCLog("web view: %s", url.c_str());
    return true;
}

void CCWebView::setVisible(bool visible) {
    if (refuseWhenDestroyed(visible ? "show" : "hide")) return;
    m_visible = visible;
    m_requests.push_back(visible ? "show" : "hide");
}

void CCWebView::destroy() {
    // A repeated destroy is silent and queues nothing.
    if (m_destroyed) return;
    m_destroyed = true;
    m_visible = false;
    m_requests.push_back("destroy");
    unregister(this);
}

bool CCWebView::readPageResource(const std::string& reference, std::string* bytes) const {
    if (m_pageFolder.empty()) {
        CCLogError(kTag, "page '%s' is not a local page and reads no local file ('%s')", m_url.c_str(),
                   reference.c_str());
        return false;
    }
    const fs::path ref(reference);
    // Joining a folder with an absolute path would discard the folder, so such references are
    // refused before the join.
    if (reference.empty() || ref.is_absolute() || startsWith(reference, "file:")) {
        CCLogError(kTag, "page '%s' may only read files of its folder, not '%s'", m_url.c_str(),
                   reference.c_str());
        return false;
    }
    std::error_code ec;
    // Canonical paths resolve ".." and symbolic links, so neither can lead out of the folder.
    const fs::path folder = fs::canonical(m_pageFolder, ec);
    // weakly_canonical accepts a path that does not exist, so a missing file inside the folder
    // passes this check and is reported as unreadable below. From /data/help, "../x.txt" becomes
    // /data/x.txt and is refused.
    const fs::path target = ec ? fs::path() : fs::weakly_canonical(fs::path(m_pageFolder) / ref, ec);
    if (ec || !isInside(folder, target)) {
        CCLogError(kTag, "page '%s' may only read files of its folder, not '%s'", m_url.c_str(),
                   reference.c_str());
        return false;
    }
    std::ifstream in(target, std::ios::binary);
    // The reference "." resolves to the folder itself and passes isInside; the regular file test
    // stops it here.
    if (!in || !fs::is_regular_file(target, ec)) {
        CCLogError(kTag, "page '%s' cannot read '%s'", m_url.c_str(), reference.c_str());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // With a null pointer the call only tells whether the file can be read. On failure the
    // caller's string is left untouched.
    if (bytes) *bytes = ss.str();
    return true;
}
