#pragma once
// The web-view dialog over the "webview_popup" frame: the return button in symbol 2, the page filling
// symbol 3.

#include "WebViewDialogLayer.h"

class NoticeWebViewDialogLayer : public WebViewDialogLayer {
public:
    static NoticeWebViewDialogLayer* create();

protected:
    NoticeWebViewDialogLayer() = default;
    ~NoticeWebViewDialogLayer() override = default;

    int returnSymbol() const override { return 2; }
    const char* returnPicture() const override { return "png/button/btn_rgr_l002.png"; }
    void placeWebView(CCWebView* view) override;
};
