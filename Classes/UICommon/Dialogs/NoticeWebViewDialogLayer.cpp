/*
 * Puts the web-view dialog on a second frame and, in place of the base's fixed design size,
 * measures the page's rectangle from a symbol of that frame.
 */
#include "NoticeWebViewDialogLayer.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFlashPlayer.h"
#include "CCWebView.h"
#include "FlashSymbol.h"

namespace {
constexpr const char* kAnimation = "webview_popup";
constexpr int kPageSymbol = 3;
}  // namespace

NoticeWebViewDialogLayer* NoticeWebViewDialogLayer::create() {
    auto* dialog = new NoticeWebViewDialogLayer();
    if (dialog->init(kAnimation)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

// Called by the base's sceneShown() between creating the view and loading the page. Without a GL
// view or the page symbol no rectangle is set.
void NoticeWebViewDialogLayer::placeWebView(CCWebView* view) {
    CCEGLView* gl = CCDirector::sharedDirector()->getOpenGLView();
    CCNode* page = FlashSymbol::at(getPlayer(), kPageSymbol, "NoticeWebViewDialogLayer");
    if (!gl || !page) return;
    const float sx = gl->getScaleX(), sy = gl->getScaleY();
    const CCSize box = page->boundingBox().size;
    // At a scale of 2 a box of 300 by 400 gives 600 by 801 pixels.
    const float w = box.width * sx, h = 1 + box.height * sy;
    view->setRect(static_cast<int>(gl->getFrameSize().width / 2 - w / 2),
                  static_cast<int>((page->getPositionY() - box.height) * sy), static_cast<int>(w), static_cast<int>(h));
}
