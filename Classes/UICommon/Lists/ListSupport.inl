#pragma once
// The exposure check, inlined into each list with its own delegate calls.

#include "CCArray.h"
#include "CCNode.h"
#include "TouchSprite.h"

namespace listsupport {

template <class Exposed, class Hidden>
void checkExposure(CCArray* buttons, std::vector<bool>& exposed, const CCRect& list, ScrollLayer* scroll,
                   Exposed onExposed, Hidden onHidden) {
    if (!buttons) return;
    const float y = list.origin.y, h = list.size.height;
    const unsigned int n = std::min<unsigned int>(buttons->count(), static_cast<unsigned int>(exposed.size()));
    const CCPoint shift = scrollShift(scroll);
    for (unsigned int i = 0; i < n; ++i) {
        TouchSprite* button = buttonAt(buttons, i);
        if (!button) continue;
        const CCRect r = buttonRect(button, shift);
        const float bottom = r.origin.y, height = r.size.height;
        if (!exposed[i]) {
            if (!(bottom > y + h || bottom + height < y)) {
                exposed[i] = true;
                onExposed(button, static_cast<int>(i));
            }
        } else if (bottom > y + 2 * h || bottom + height < y - h) {
            exposed[i] = false;
            onHidden(button, static_cast<int>(i));
        }
    }
}

}  // namespace listsupport
