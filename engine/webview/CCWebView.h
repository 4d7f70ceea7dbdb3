#pragma once
// A web page shown over the game screen. This desktop stand-in draws nothing: it keeps what was asked
// (rectangle, address, visibility) and the list of requests, and prints each address it loads, so that
// tests and a person at the runner can see what the game wanted to show.
//
// A page from a local file may read files of its own folder and the folders below it, nothing else
// (readPageResource); pages from the network read no local files at all.
//
// Life: create() yields an autoreleased view that the caller retains; destroy() takes it off the screen
// for good, and later requests are ignored with a log line. Main thread only.

#include <string>
#include <vector>

#include "CCObject.h"

struct CCWebViewRect {
    int x = 0, y = 0, width = 0, height = 0;  // device pixels, origin at the frame's top-left corner
    bool operator==(const CCWebViewRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

class CCWebView : public CCObject {
public:
    static CCWebView* create();
    bool init() { return true; }

    void setRect(int x, int y, int width, int height);
    const CCWebViewRect& getRect() const { return m_rect; }

    // "http://", "https://" or "file://" followed by an absolute path. False (logged, nothing changes)
    // for another scheme, a relative file path or a local file that does not exist.
    bool loadURL(const std::string& url);
    const std::string& getURL() const { return m_url; }
    // The folder of the loaded local page (ends with "/"); empty for network pages.
    const std::string& getPageFolder() const { return m_pageFolder; }

    // New views start hidden.
    void setVisible(bool visible);
    bool isVisible() const { return m_visible && !m_destroyed; }

    void destroy();
    bool isDestroyed() const { return m_destroyed; }

    // A file the local page refers to (relative to the page, as in its markup). False (logged) when the
    // reference leaves the page's folder (absolute paths, "..", links pointing outside), when the page is
    // not local, or when the file cannot be read.
    bool readPageResource(const std::string& reference, std::string* bytes) const;

    // Every request in order: "rect x y w h", "load URL", "show", "hide", "destroy".
    const std::vector<std::string>& getRequests() const { return m_requests; }
    // Views created and not yet destroyed, oldest first.
    static std::vector<CCWebView*> liveViews();

protected:
    CCWebView();
    ~CCWebView() override;

private:
    bool refuseWhenDestroyed(const char* request);

    CCWebViewRect m_rect;
    std::string m_url;
    std::string m_pageFolder;
    bool m_visible = false;
    bool m_destroyed = false;
    bool m_reportedDestroyed = false;
    std::vector<std::string> m_requests;
};
