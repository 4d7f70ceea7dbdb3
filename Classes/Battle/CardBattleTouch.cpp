// The battle layer's single touches: choosing the enemy to attack, a youkai's skill or soul button, the
// target of a skill, and the long press carried out when the round-start waits end.

#include "CCFlashPlayer.h"
#include "CCTouch.h"
#include "CardBattle.h"
#include "TouchAreas.h"

namespace {

// Scene numbers within the cursor's and the target marker's animations.
constexpr int kCursorScene = 0, kMarkerScene = 3;

touchareas::Point pointOf(const CCPoint& p) { return {p.x, p.y}; }

}  // namespace

// The touch is compared with the node's position and content size as they stand now. A card
// without a node cannot be hit.
bool CardBattle::cardHolds(const BattleCard* card, const CCPoint& p) const {
    CCNode* node = cardNode(card);
    if (!node) return false;
    const CCSize size = node->getContentSize();
    return touchareas::inCard(pointOf(node->getPosition()), size.width, size.height, pointOf(p));
}

// An enemy with no HP left is passed over even if its card still stands on the field. Where cards
// overlap, the first in the model's list wins, not the one drawn on top.
BattleCard* CardBattle::getIntersectEnemyCard(const CCPoint& p) const {
    for (BattleCard* e : m_model.getEnemies())
        if (e->getNowHP() > 0 && cardHolds(e, p)) return e;
    return nullptr;
}

// HP is not checked here as it is for enemies, so a youkai at 0 HP can still be found; canSkillGo
// and canSpritting then decide whether its buttons answer. A null exclude leaves nobody out.
BattleCard* CardBattle::getIntersectYoukaiCard(const CCPoint& p, const BattleCard* exclude) const {
    for (BattleCard* y : m_model.getYoukais())
        if (y != exclude && cardHolds(y, p)) return y;
    return nullptr;
}

BattleCard* CardBattle::getIntersectSkillTargetCard(const CCPoint& p) const {
    // The drawing order doubles as the "may be targeted" flag, so giving a card one of these two
    // orders for another reason would make it a target too.
    const auto raised = [this](const BattleCard* c) {
        CCNode* node = cardNode(c);
        return node && (node->getZOrder() == kZSkillTargetBoss || node->getZOrder() == kZSkillTarget);
    };
    for (BattleCard* y : m_model.getYoukais())
        if (raised(y) && cardHolds(y, p)) return y;
    for (BattleCard* e : m_model.getEnemies())
        if (raised(e) && cardHolds(e, p)) return e;
    return nullptr;
}

void CardBattle::beginLongTap(const CCPoint& p) {
    m_longTapPos = p;
    m_longTap = true;
}

void CardBattle::checkLongTap(const CCPoint& p) {
    // Once the finger has strayed too far the press is dropped for good; moving back does not
    // revive it.
    if (m_longTap && !touchareas::longPressHolds(pointOf(m_longTapPos), pointOf(p))) m_longTap = false;
}

bool CardBattle::actionBlocksPress() const {
    // On automatic any acting card holds a press back; by hand only a true attack does.
    return m_model.autoAttack ? m_model.getAnyoneActing() : m_model.getTrueAttacking();
}

// Returns true only if a button was carried out. The skill button is tried first, so it wins where
// both areas hold the point and both are usable. A long press skips the check for running actions.
bool CardBattle::pressYoukaiButton(const CCPoint& p, bool fromLongPress) {
    BattleCard* y = getIntersectYoukaiCard(p, nullptr);
    CCNode* node = cardNode(y);
    if (!node) return false;
    const touchareas::Point centre = pointOf(node->getPosition());
    const CCSize size = node->getContentSize();
    if (y->canSkillGo() && touchareas::inSkillButton(centre, pointOf(p))) {
        // Returning false lets ccTouchBegan go on and remember the touch as a long press, so a
        // press made during an action can still be carried out by triggerLongTap.
        if (!fromLongPress && actionBlocksPress()) return false;
        m_touchedCard = nullptr;
        battle_02(y);
        return true;
    }
    if (y->canSpritting() && touchareas::inSoulButton(centre, size.width, size.height, pointOf(p))) {
        if (!fromLongPress && actionBlocksPress()) return false;
        m_touchedCard = y;
        battle_03(y);
        return true;
    }
    return false;
}

// Every path returns true, so the layer claims the touch and gets its later events. The order of
// the cases is the priority: mask, skill target, enemy, then the youkai's own buttons.
bool CardBattle::ccTouchBegan(CCTouch* touch, CCEvent*) {
    const CCPoint p = touch->getLocation();
    if (isMasking(true)) {
        m_touchedCard = nullptr;
        beginLongTap(p);
        return true;
    }
    if (!m_touchedCard) {
        if (m_model.getSkillSelecting()) {
            m_touchedCard = getIntersectSkillTargetCard(p);
            if (auto* cursor = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagCursor)); cursor && m_touchedCard) {
                cursor->setSceneForIndex(kCursorScene);
                cursor->rewindAnimation();
                cursor->setPosition(cardNode(m_touchedCard)->getPosition());
                cursor->setVisible(true);
            }
            // A miss is claimed as well, so while a target is being chosen no tap reaches the
            // enemies or buttons below.
            return true;
        }
        // Stands after the skill selection, which therefore still works while this mask holds.
        if (isMasking(false)) {
            beginLongTap(p);
            return true;
        }
        // Comes before the enemy-attack check, so the player can change target during an enemy's
        // turn, while the youkai's buttons have to wait.
        m_touchedCard = getIntersectEnemyCard(p);
        if (m_touchedCard) return true;
        if (m_model.getEnemyAttacking()) {
            beginLongTap(p);
            return true;
        }
        // With openingWait at 0.5, for example, the button is not pressed now; the touch falls
        // through to beginLongTap and can be carried out once both waits reach 0.
        const bool calm = !m_model.getSoulSelecting() && !m_model.getRoundProceeding() &&
                          m_model.firstAttackWait <= 0.f && m_model.openingWait <= 0.f;
        if (calm && pressYoukaiButton(p, false)) return true;
    }
    if (isMasking(false)) {
        m_touchedCard = nullptr;
        beginLongTap(p);
        return true;
    }
    if (m_model.getSoulSelecting()) {
        spirittingMove(p);
        return true;
    }
    m_touchedCard = nullptr;
    beginLongTap(p);
    return true;
}

void CardBattle::ccTouchMoved(CCTouch* touch, CCEvent*) {
    const CCPoint p = touch->getLocation();
    if (m_model.getSkillSelecting()) {
        // The cursor hides when the finger slides off the chosen card and returns when it comes
        // back, showing whether letting go would confirm.
        if (CCNode* cursor = getChildByTag(kTagCursor))
            cursor->setVisible(m_touchedCard && getIntersectSkillTargetCard(p) == m_touchedCard);
        return;
    }
    if (m_model.getSoulSelecting())
        spirittingMove(p);
    else
        checkLongTap(p);
}

void CardBattle::ccTouchEnded(CCTouch* touch, CCEvent*) {
    const CCPoint p = touch->getLocation();
    if (m_touchedCard && m_model.getSkillSelecting()) {
        // A target counts only if pressed and released on the same card. Released elsewhere, the
        // selection stays open for another try.
        if (getIntersectSkillTargetCard(p) == m_touchedCard) {
            if (CCNode* cursor = getChildByTag(kTagCursor)) cursor->setVisible(false);
            m_model.skillTarget = m_touchedCard;
            m_model.triggerSkill();
        }
    } else if (m_touchedCard && m_model.isValidCard(m_touchedCard) && getIntersectEnemyCard(p) == m_touchedCard &&
               selectTappedEnemy(m_touchedCard)) {
        // selectTappedEnemy stands last in the condition because it acts: it sets the target and
        // tells the tutorial script, which must happen only for a confirmed tap.
        BattleCard* enemy = m_touchedCard;
        // By hand, the tap also starts the waiting card, provided no card is selected yet and no
        // true attack runs.
        if (m_model.actingCard && !m_model.selectedCard && !m_model.autoAttack && !m_model.getTrueAttacking())
            m_model.battle_01(m_model.actingCard);
        if (auto* marker = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagTargetMarker))) {
            marker->setVisible(true);
            marker->setSceneForIndex(kMarkerScene);
            marker->rewindAnimation();
            marker->setPosition(cardNode(enemy)->getPosition());
        }
    }
    // Checked apart from the branches above, so a soul drag ends whichever card was touched.
    if (m_model.getSoulSelecting()) spirittingEnded(p);
    m_touchedCard = nullptr;
    m_longTap = false;
    m_longTapPos = CCPoint(0, 0);
}

void CardBattle::ccTouchCancelled(CCTouch*, CCEvent*) {
    // A cancelled touch drops the soul selection instead of ending it at the last point.
    if (m_model.getSoulSelecting()) cancelSoulSelection();
    m_touchedCard = nullptr;
    m_longTap = false;
}

void CardBattle::triggerLongTap() {
    if (!m_longTap || m_model.firstAttackWait > 0.f || m_model.openingWait > 0.f) return;
    const CCPoint at = m_longTapPos;
    BattleCard* y = getIntersectYoukaiCard(at, nullptr);
    CCNode* node = cardNode(y);
    if (!node) return;
    const touchareas::Point centre = pointOf(node->getPosition());
    // The press is used up only if the point lies on a usable button. Otherwise it stays armed,
    // and a later call can still succeed if the button becomes usable while the finger rests
    // there.
    if ((y->canSkillGo() && touchareas::inSkillButton(centre, pointOf(at))) ||
        (y->canSpritting() &&
         touchareas::inSoulButton(centre, node->getContentSize().width, node->getContentSize().height, pointOf(at))))
        m_longTap = false;
    pressYoukaiButton(at, true);
}
