/*
 * Shows a page in a native web view inside an animated frame. animeIn() only stores the address;
 * sceneShown() creates the view, places it and loads the page once the wait scene is up. Closing
 * by animeOut() and leaving the stage by onExit() both end in destroyWebView().
 */
#include "WebViewDialogLayer.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCWebView.h"
#include "SoundManager.h"

namespace {
constexpr const char* kAnimation = "webview_menu";
constexpr int kCloseSound = 8;
// The page's area in the design: full width, below the frame's title bar.
constexpr float kPageWidth = 640, kPageHeight = 982, kPageLift = 57;
}  // namespace

WebViewDialogLayer* WebViewDialogLayer::create() {
    auto* dialog = new WebViewDialogLayer();
    if (dialog->init(kAnimation)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool WebViewDialogLayer::init(const char* animation) { return initFrame(animation, kTouchPriority, false); }

void WebViewDialogLayer::animeIn(const std::string& url, bool isUrl) {
    m_url = url;
    m_isUrl = isUrl;
    playIn(0);
}

void WebViewDialogLayer::sceneShown(int scene) {
    if (scene != waitScene()) return;
    addButton(returnSymbol(), returnPicture(), this, callfuncND_selector(WebViewDialogLayer::onReturn), kReturnTag,
              false);
    // A repeated wait scene must not leave the former native view behind.
    destroyWebView();
    m_webView = CCWebView::create();
    if (!m_webView) return;
    placeWebView(m_webView);
    m_webView->loadURL(m_isUrl ? m_url : "file://" + m_url);
    m_webView->setVisible(true);
}

void WebViewDialogLayer::placeWebView(CCWebView* view) {
    CCEGLView* gl = CCDirector::sharedDirector()->getOpenGLView();
    if (!gl) return;
    const float sx = gl->getScaleX(), sy = gl->getScaleY();
    const CCSize frame = gl->getFrameSize();
    // At scale 2 on a 1280 by 2272 frame this gives 1280 by 1965, placed at x 0 and y 267 (1136 -
    // 982.5 + 114, cut to an integer).
    const float w = sx * kPageWidth, h = 1 + sy * kPageHeight;
    view->setRect(static_cast<int>(frame.width / 2 - w / 2), static_cast<int>(frame.height / 2 - h / 2 + sy * kPageLift),
                  static_cast<int>(w), static_cast<int>(h));
}

void WebViewDialogLayer::onReturn(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    animeOut();
}

void WebViewDialogLayer::animeOut() {
    if (playOut()) destroyWebView();
}

void WebViewDialogLayer::closed() {
    // The close handler runs while the dialog is still a child, and the extra reference keeps it
    // alive through both steps.
    retain();
    finishClosing();
    removeFromParentAndCleanup(true);
    release();
}

void WebViewDialogLayer::onExit() {
    destroyWebView();
    DialogFrame::onExit();
}

void WebViewDialogLayer::destroyWebView() {
    if (!m_webView) return;
    m_webView->destroy();
    // Clearing the pointer makes a second call harmless.
    m_webView = nullptr;
}
