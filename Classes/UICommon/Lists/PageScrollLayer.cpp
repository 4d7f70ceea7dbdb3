/*
 * Wraps a horizontal paged view and turns its delegate calls into page-number callbacks for the
 * owner. A snap stores its destination in the view; when the offset reaches that point, the page
 * is reported and the destination cleared. The view is found by its tag on each use, so the
 * accessors do nothing or return zero values when it is absent. Changing the position or the view
 * size also puts the content back at its first page.
 */
#include "PageScrollLayer.h"

#include "CCLog.h"
#include "CCValue.h"

PageScrollLayer::~PageScrollLayer() {
    // The children are still alive in this body. Clearing the pointer here keeps a view that is
    // retained elsewhere from calling a destroyed delegate.
    if (CCScrollViewPage* view = getScrollView()) view->setDelegate(nullptr);
}

PageScrollLayer* PageScrollLayer::create(const CCSize& viewSize, CCNode* content) {
    auto* layer = new PageScrollLayer();
    if (layer->initWithViewSize(viewSize, content)) {
        layer->autorelease();
        return layer;
    }
    // The new object starts with one reference, so this release destroys it after a failed init.
    // On success the autorelease pool owns that reference, and the caller must retain the layer or
    // add it to a parent.
    layer->release();
    return nullptr;
}

bool PageScrollLayer::initWithViewSize(const CCSize& viewSize, CCNode* content) {
    if (!CCLayer::init()) return false;
    createLayer(viewSize);
    // createLayer returns nothing, so finding the child is the test of its success. Null content
    // is not a failure: recreateLayer logs it and the layer is still created.
    if (!getScrollView()) return false;
    recreateLayer(content);
    return true;
}

void PageScrollLayer::createLayer(const CCSize& viewSize) {
    CCScrollViewPage* view = CCScrollViewPage::create(viewSize, nullptr);
    if (!view) {
        CCLogError("PageScrollLayer", "no paged view of %g x %g", static_cast<double>(viewSize.width),
                   static_cast<double>(viewSize.height));
        return;
    }
    view->setDirection(CCScrollViewDirection::Horizontal);
    view->setDelegate(this);
    view->setTouchPriority(kScrollTouchPriority);
    view->setBounceable(false);
    // One page is exactly one view wide, so whole-page offsets show one page at a time.
    view->setPageSize(viewSize);
    view->setTouchRect(CCRect(0, 0, viewSize.width, viewSize.height));
    view->setPaging(true);
    addChild(view, 0, kScrollViewTag);
}

CCScrollViewPage* PageScrollLayer::getScrollView() {
    return dynamic_cast<CCScrollViewPage*>(getChildByTag(kScrollViewTag));
}

void PageScrollLayer::resetContent(CCScrollViewPage* view, CCNode* node) {
    // Lines up the tops and returns to the first page. A 400-high view with 1000-high content gets
    // y -600; content 300 high gets y 100.
    view->setContentOffset(CCPoint(0, view->getViewSize().height - node->getContentSize().height), false);
    view->setContentSize(node->getContentSize());
    view->setClippingToBounds(false);
}

void PageScrollLayer::recreateLayer(CCNode* node) {
    CCScrollViewPage* view = getScrollView();
    if (!view || !node) {
        CCLogError("PageScrollLayer", "recreateLayer: %s", view ? "no content node" : "no scroll view");
        return;
    }
    view->setContainer(node);
    resetContent(view, node);
}

void PageScrollLayer::setScrollViewPosition(const CCPoint& position) {
    CCScrollViewPage* view = getScrollView();
    if (!view) return;
    view->setPosition(position);
    recreateLayer(view->getContainer());
}

void PageScrollLayer::setScrollViewPosition_notCallRecreateLayer(const CCPoint& position) {
    CCScrollViewPage* view = getScrollView();
    if (!view) return;
    view->setPosition(position);
    // Without a container this does nothing, whereas setScrollViewPosition would log an error
    // through recreateLayer.
    if (CCNode* container = view->getContainer()) resetContent(view, container);
}

CCPoint PageScrollLayer::getScrollViewPosition() {
    CCScrollViewPage* view = getScrollView();
    return view ? view->getPosition() : CCPointZero;
}

void PageScrollLayer::setScrollViewSize(const CCSize& size) {
    CCScrollViewPage* view = getScrollView();
    if (!view) return;
    view->setViewSize(size);
    recreateLayer(view->getContainer());
}

CCSize PageScrollLayer::getScrollViewSize() {
    CCScrollViewPage* view = getScrollView();
    return view ? view->getViewSize() : CCSizeZero;
}

CCPoint PageScrollLayer::getScrollViewOffset() {
    CCScrollViewPage* view = getScrollView();
    return view ? view->getContentOffset() : CCPointZero;
}

void PageScrollLayer::setScrollViewOffset(const CCPoint& offset, bool animated) {
    // The destination is not set here, so with no snap pending this move does not trigger the page
    // callback.
    if (CCScrollViewPage* view = getScrollView()) view->setContentOffset(offset, animated);
}

void PageScrollLayer::setScrollViewTouchPriority(int priority) {
    if (CCScrollViewPage* view = getScrollView()) view->setTouchPriority(priority);
}

void PageScrollLayer::setScrollViewTouchEnabled(bool enabled) {
    if (CCScrollViewPage* view = getScrollView()) view->setTouchEnabled(enabled);
}

void PageScrollLayer::setTouchRect(const CCRect& rect) {
    if (CCScrollViewPage* view = getScrollView()) view->setTouchRect(rect);
}

bool PageScrollLayer::isDragging() {
    CCScrollViewPage* view = getScrollView();
    return view && view->isDragging();
}

void PageScrollLayer::report(CCObject* target, SEL_CallFuncO selector) {
    CCScrollViewPage* view = getScrollView();
    // Both the target and the selector must be set, so an owner may leave either callback unused.
    // The number passed is autoreleased; a target that keeps it must retain it.
    if (!target || !selector || !view) return;
    (target->*selector)(CCInteger::create(view->getPageHorizontal()));
}

void PageScrollLayer::scrollViewDidScroll(CCScrollView*) {
    CCScrollViewPage* view = getScrollView();
    // Intermediate steps of an animated snap stop here. With a destination of -640 and 320-wide
    // pages, an offset of -500 is ignored, while -640 reports page 2.
    if (!view || !view->hasDestination() || !(view->getContentOffset() == view->getDestinationPoint())) return;
    report(m_pageTarget, m_pageSelector);
    // Cleared after the report, so later scroll events at the same offset do not announce the page
    // again.
    view->setDestinationPoint(CCScrollViewPage::kNoDestination);
}

void PageScrollLayer::scrollViewDidZoom(CCScrollView*) {}

void PageScrollLayer::scrollViewEndScroll(CCScrollView*) { report(m_endScrollTarget, m_endScrollSelector); }

void PageScrollLayer::adjustPageOffset(CCScrollView*) {
    CCScrollViewPage* view = getScrollView();
    // The jump uses the stored destination, so the content does not stay between two pages.
    if (view && view->hasDestination()) view->setContentOffset(view->getDestinationPoint(), false);
}
