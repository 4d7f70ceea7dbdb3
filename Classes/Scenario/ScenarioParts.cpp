/*
 * Puts picture buttons and text boxes on the symbols of the story screens' animations. Both
 * helpers return null when they cannot build their part, so callers must check before using the
 * result.
 */
#include "ScenarioParts.h"

#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "TouchSprite.h"

namespace scenario {

namespace {
constexpr const char* kTag = "ScenarioPlayer";

// Any number other than 1 or 2 aligns to the top.
CCVerticalTextAlignment vertical(int alignment) {
    switch (alignment) {
        case 1: return CCVerticalTextAlignment::Center;
        case 2: return CCVerticalTextAlignment::Bottom;
        default: return CCVerticalTextAlignment::Top;
    }
}
}  // namespace

TouchSprite* addPictureButton(CCFlashPlayer* player, int symbol, const char* picture, const std::string& text,
                              CCObject* target, SEL_CallFuncND selector, int tag, int touchPriority) {
    if (!player) return nullptr;
    TouchSprite* button = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        player, symbol, picture, target, selector, tag, touchPriority, 1.05f);
    if (!button) {
        CCLogError(kTag, "no button '%s' in symbol %d", picture, symbol);
        return nullptr;
    }
    if (text.empty()) return button;
    const std::string font = FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei);
    // The text is optional to the button: if the label cannot be made, the button is still
    // returned and works without it.
    if (CCLabelTTF* label = CCLabelTTF::create(text.c_str(), font.c_str(), kButtonFontSize)) {
        const CCSize& size = button->getContentSize();
        // Half the button's own size, as a child's position counts from its parent's bottom-left
        // corner.
        label->setPosition(CCPoint(size.width / 2, size.height / 2));
        button->addChild(label, 1);
    }
    return button;
}

CCLabelTTF* addTextLabel(CCNode* corner, const std::string& text, float fontSize, const CCSize& box,
                         int verticalAlignment, int tag) {
    if (!corner) return nullptr;
    const std::string font = FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei);
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), font.c_str(), fontSize, box, CCTextAlignment::Left,
                                           vertical(verticalAlignment));
    if (!label) return nullptr;
    // The label's top-left corner is its anchor and the y axis points up, so the corner node's
    // height is its top edge. The box then hangs downwards and may reach beyond the node.
    label->setAnchorPoint(CCPoint(0, 1));
    label->setPosition(CCPoint(0, corner->getContentSize().height));
    corner->addChild(label, 1, tag);
    return label;
}

bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

}  // namespace scenario
