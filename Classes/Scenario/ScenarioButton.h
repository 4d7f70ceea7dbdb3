#pragma once
// The story screens' buttons: a text over a symbol of their animation, the symbol's own picture being the
// button's face, so the button is exactly the symbol's box.

#include <string>

#include "CCSelectors.h"
#include "CCObject.h"

class CCFlashPlayer;
class TouchSprite;

namespace scenario {

inline constexpr float kButtonFontSize = 28;

// Added to the player at the symbol's centre; null (logged) when the symbol is missing.
TouchSprite* addTextButton(CCFlashPlayer* player, int symbol, const std::string& text, CCObject* target,
                           SEL_CallFuncND selector, int tag, int touchPriority);

// A button callback's state is the tap (the one its action runs on).
bool isTap(void* state);

}  // namespace scenario
