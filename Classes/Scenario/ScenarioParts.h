#pragma once
// The story screens' buttons and texts. A button is a picture covering its symbol, with a text over it
// when given. A text is laid out in a box of its own, hung from the top-left corner of its symbol, which
// only marks where the text starts.

#include <string>

#include "CCGeometry.h"
#include "CCObject.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class CCLabelTTF;
class CCNode;
class TouchSprite;

namespace scenario {

inline constexpr float kButtonFontSize = 28;

// Added into the symbol at its centre; null (logged) when the symbol or the picture is missing.
TouchSprite* addPictureButton(CCFlashPlayer* player, int symbol, const char* picture, const std::string& text,
                              CCObject* target, SEL_CallFuncND selector, int tag, int touchPriority);

// A label of the box's size in the game's font, left-aligned, added to the corner node with its top-left
// on the node's top-left (vertical 0 top, 2 bottom); null without a corner.
CCLabelTTF* addTextLabel(CCNode* corner, const std::string& text, float fontSize, const CCSize& box,
                         int verticalAlignment, int tag);

// A button callback's state is the tap (the one its action runs on).
bool isTap(void* state);

}  // namespace scenario
