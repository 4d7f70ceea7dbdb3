#pragma once
// What the touch list and the grid list share: the holder of their container (a scroll layer when the
// content is taller than the list, else a clipping or plain layer), the touch mask over the list, the
// buttons' rectangles in the list's space, the exposure check that drives lazy filling, the per-button
// exposed flags, and the slide animations counted in frames.

#include <vector>

#include "CCGeometry.h"
#include "CCSelectors.h"

class CCArray;
class CCLayer;
class CCNode;
class ScrollLayer;
class TouchMaskLayer;
class TouchSprite;

namespace listsupport {

// How far a slide moves a button: off the right of the screen.
inline constexpr float kSlideDistance = 640;
// The scroll view takes touches before the parent's own parts.
inline constexpr int kScrollPriorityBelowParent = 9;

// A scroll layer of the list's size over the container, placed at the list's corner, taking touches
// before the parent (when given). The list becomes its did-scroll delegate once the buttons are in place.
ScrollLayer* makeScrollHolder(const CCRect& list, CCNode* container, CCLayer* parent);
// A clipping layer over the list's rectangle, or a plain layer, holding the container.
CCLayer* makeStillHolder(const CCRect& list, CCNode* container, bool clipping);
TouchMaskLayer* makeMask(const CCRect& list, int touchPriority);

// The button's box in the list's space: moved by the scroll view's place and its vertical offset when
// the list scrolls.
CCRect buttonRect(CCNode* button, ScrollLayer* scroll);
// How far the scroll view's place and its vertical offset move the content (zero without one), and a
// button's box moved by it: a check over every button asks the scroll view once, not once a button.
CCPoint scrollShift(ScrollLayer* scroll);
CCRect buttonRect(CCNode* button, const CCPoint& shift);

// One flag per button; with reset all false, else the kept ones stay and new ones start false.
void fitFlags(std::vector<bool>& flags, CCArray* buttons, bool reset);

// A button comes into view when it overlaps the list's band; it is let go only once it is more than a
// list height away, so a row near the edge is not filled and dropped again while the list wobbles.
template <class Exposed, class Hidden>
void checkExposure(CCArray* buttons, std::vector<bool>& exposed, const CCRect& list, ScrollLayer* scroll,
                   Exposed onExposed, Hidden onHidden);

// The pause before a button starts moving, in seconds of frames.
float frames(float count);
// After a pause of delayFrames, a move by (dx, 0) over moveFrames.
void slide(CCNode* button, float delayFrames, float dx, float moveFrames);
// Calls the target after the frames, through an action of the owner.
void callAfterFrames(CCNode* owner, float count, CCObject* target, SEL_CallFunc selector);

// Entry i of a button array, null when it is not a touch button (logged).
TouchSprite* buttonAt(CCArray* buttons, unsigned int i);

}  // namespace listsupport

#include "ListSupport.inl"
