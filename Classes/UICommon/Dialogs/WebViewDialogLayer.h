#pragma once
// A page in the platform web view over a "webview_menu" frame with a return button. It claims every
// touch (priority −129, below every menu) and has no back key. The web view is made once the frame has
// come in, destroyed at once by the return button, and also when the dialog leaves the stage; after the
// out scene the close handler runs, then the dialog removes itself.

#include <string>

#include "DialogFrame.h"

class CCWebView;

class WebViewDialogLayer : public DialogFrame {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kReturnTag = 101;

    static WebViewDialogLayer* create();
    // With isUrl the page is the address as given, else the text is a local file's path.
    virtual void animeIn(const std::string& url, bool isUrl);
    virtual void animeOut();
    CCWebView* getWebView() const { return m_webView; }

    void onExit() override;
    void onReturn(CCNode* node, void* state);

protected:
    WebViewDialogLayer() = default;
    ~WebViewDialogLayer() override = default;

    [[nodiscard]] bool init(const char* animation);
    bool claimsTouch() const override { return true; }
    void sceneShown(int scene) override;
    void closed() override;
    // Where the return button goes and what it shows.
    virtual int returnSymbol() const { return 3; }
    virtual const char* returnPicture() const { return "png/button/btn_rgr_l001s.png"; }
    // The web view's rectangle in device pixels from the frame's top-left corner.
    virtual void placeWebView(CCWebView* view);

private:
    void destroyWebView();

    std::string m_url;
    bool m_isUrl = true;
    CCRefPtr<CCWebView> m_webView;
};
