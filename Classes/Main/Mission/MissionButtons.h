#pragma once
// The mission screens empty their button arrays, and drop their popup and dialogs, whenever a scene or
// the list is rebuilt, often from inside a callback of the very node that goes.

class CCArray;
class CCNode;

namespace mission {

// Takes the node off the screen; it stays alive until the end of the frame, so a node whose own
// callback asked for this outlives that callback.
void removeLater(CCNode* node);
// The same for every node of the array, which is then emptied.
void releaseButtons(CCArray* buttons);

}  // namespace mission
