/*
 * Makes a story button by putting a label over an animation's symbol and having the flash manager
 * wrap that symbol as a touch sprite; isTap lets its callbacks pick out the tap.
 */
#include "ScenarioButton.h"

#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "TouchSprite.h"

namespace scenario {

TouchSprite* addTextButton(CCFlashPlayer* player, int symbol, const std::string& text, CCObject* target,
                           SEL_CallFuncND selector, int tag, int touchPriority) {
    if (!player) return nullptr;
    CCLabelTTF* label = FontManager::sharedFontManager()->createsTTFontToFlashSprite(
        player, symbol, text, FontManager::kTTFFontChiauHei, kButtonFontSize, ccc3(255, 255, 255), 1, -1, 1);
    // Checked before the touch sprite is made, so a missing symbol leaves no button without a
    // text.
    if (!label) {
        CCLogError("ScenarioPlayer", "no symbol %d for the button '%s'", symbol, text.c_str());
        return nullptr;
    }
    return FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(player, symbol, label, target, selector,
                                                                           tag, touchPriority, 1.05f);
}

// The state points to an int; null counts as no tap.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

}  // namespace scenario
