/*
 * Converts the layer's own rectangle to world space and keeps it as the scissor while the layer
 * and its children draw.
 */
#include "ClippingCCLayer.h"

#include <algorithm>
#include <cmath>

#include "CCEGLView.h"

CCRect ClippingCCLayer::getClipRect() {
    const CCSize& size = getContentSize();
    // Two opposite corners are converted, and the minimum below keeps the rectangle valid if a
    // negative scale swaps them.
    const CCPoint a = convertToWorldSpace(m_origin);
    const CCPoint b = convertToWorldSpace(CCPoint(m_origin.x + size.width, m_origin.y + size.height));
    // Whole points, as the scissor was always given.
    return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::trunc(std::fabs(b.x - a.x)),
                  std::trunc(std::fabs(b.y - a.y)));
}

void ClippingCCLayer::visit() {
    if (!isVisible()) return;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->pushScissor(getClipRect());
    CCLayer::visit();
    view->popScissor();
}
