// The status effects as the cards show them: one effect's icon at a time in the card's frame, moving on to
// the next every 2/3 s, and the stone or countdown look over the whole card.

#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CardBattle.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kIconFrames = 20;  // 2/3 s at the battle's 30 frames a second
// The icon holder in the card's frame animation (tag 1).
constexpr int kTagFrame = 1, kYoukaiIconObject = 10, kEnemyIconObject = 4;
// Children of a card that keep their own look under stone.
constexpr int kTagOwnLook1 = 12, kTagOwnLook2 = 13;

CCFlashPlayer::ShaderKind lookOf(const BattleCard& card) {
    if (card.hasSkillEffect(40)) return CCFlashPlayer::kShaderDark;
    if (card.hasSkillEffect(130)) return CCFlashPlayer::kShaderPurple;
    return CCFlashPlayer::kShaderAddColor;
}

std::string iconPicture(const SkillEffect::Icon& icon) {
    char name[48];
    const bool variant = icon.variant != 0 && (icon.number == 3 || icon.number == 4 || icon.number == 7 || icon.number == 9);
    if (variant)
        std::snprintf(name, sizeof name, "ingame/btl_icon_%02d_%d.png", icon.number, icon.variant);
    else
        std::snprintf(name, sizeof name, "ingame/btl_icon_%02d.png", icon.number);
    return name;
}

}  // namespace

void CardBattle::redrawStatus() {
    const bool nextIcons = ++m_statusFrames >= kIconFrames;
    if (nextIcons) m_statusFrames = 0;
    for (const auto* cards : {&m_model.getYoukais(), &m_model.getEnemies()})
        for (BattleCard* card : *cards) {
            if (nextIcons) updateSkillIcons(card);
            updateStoneEffect(card);
        }
}

void CardBattle::updateSkillIcons(BattleCard* card) {
    CCNode* node = cardNode(card);
    auto* frame = node ? dynamic_cast<CCFlashPlayer*>(node->getChildByTag(kTagFrame)) : nullptr;
    const int object = card->getType() == BattleCard::kYoukai ? kYoukaiIconObject : kEnemyIconObject;
    CCNode* holder = frame ? FlashSymbol::at(frame, object, "updateSkillIcons") : nullptr;
    if (!holder) return;
    removeChildIfAny(holder, kTagStatusIcon);
    const auto& effects = card->getSkillEffects();
    if (effects.empty()) {
        m_iconIndex.erase(card);
        return;
    }
    std::size_t& index = m_iconIndex[card];
    if (index >= effects.size()) index = 0;
    const SkillEffect::Icon icon = effects[index].icon();
    ++index;
    CCSprite* picture = CCSprite::create(iconPicture(icon).c_str());
    if (!picture) return;
    if (icon.count > 0) {
        const std::string font = "fonts/" + FontManager::getBMFontFile(FontManager::kBMFont16);
        if (CCLabelBMFont* count = CCLabelBMFont::create(std::to_string(icon.count).c_str(), font.c_str())) {
            count->setPosition(CCPoint(0, 24));
            picture->addChild(count);
        }
    }
    picture->setAnchorPoint(CCPoint(0, 0));
    holder->addChild(picture, 0, kTagStatusIcon);
}

// The look reaches the card's animations when it changes or when the card's own children do (one came,
// went or was replaced): walking every card's whole tree each frame cost as much as the rest of the
// layer's logic. Animations built inside them later take their player's look by themselves. Cards are
// known by their node's id, which no later node takes.
void CardBattle::updateStoneEffect(BattleCard* card) {
    CCNode* node = cardNode(card);
    CCArray* children = node ? node->getChildren() : nullptr;
    if (!children) return;
    const CCFlashPlayer::ShaderKind look = lookOf(*card);
    auto last = std::find_if(m_appliedLooks.begin(), m_appliedLooks.end(),
                             [node](const AppliedLook& a) { return a.node == node->m_uID; });
    bool same = last != m_appliedLooks.end() && last->look == look && last->children.size() == children->count();
    for (unsigned int i = 0; same && i < children->count(); ++i)
        same = static_cast<CCNode*>(children->objectAtIndex(i))->m_uID == last->children[i];
    if (same) return;
    for (CCObject* o : *children) {
        auto* child = static_cast<CCNode*>(o);
        if (child->getTag() == kTagOwnLook1 || child->getTag() == kTagOwnLook2) continue;
        FlashManager::sharedFlashManager()->setShaderKind(child, look);
    }
    if (last == m_appliedLooks.end()) last = m_appliedLooks.insert(last, AppliedLook{node->m_uID, look, {}});
    last->look = look;
    last->children.clear();
    for (CCObject* o : *children) last->children.push_back(static_cast<CCNode*>(o)->m_uID);
}
