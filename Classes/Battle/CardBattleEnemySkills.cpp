// What the battle layer shows of enemy turns and skills: it carries out an enemy's turn when the queue
// reaches it, draws the skill message, the user's pose and the charge mark; and after a resumed battle's
// cards stand, what the file left running (near death, charges, the combo, the kill chain).

#include "CCFlashPlayer.h"
#include "CardBattle.h"
#include "FontManager.h"

namespace {

constexpr int kZMessage = 31, kZChargeMark = 6;
constexpr int kMessageObject = 1;
constexpr float kMessageFontSize = 30;
// A card node's artwork and frame, and the artwork's scenes.
constexpr int kTagCardArt = 5, kTagCardFrame = 1;
constexpr int kSceneEnemyAttack = 2, kSceneNearDeath = 5;
constexpr int kZCardRaised = 15;
constexpr float kRaiseAfter = 0.8667f, kRaisedFor = 0.8f;
// A skill type whose user strikes no pose.
constexpr int kSkillNoPose = 108;

void play(CCNode* node, int scene) {
    auto* player = dynamic_cast<CCFlashPlayer*>(node);
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned>(scene));
    player->rewindAnimation();
}

bool isLarge(const BattleCard& card) { return card.getSize() == 3 || card.getBossFlag() == 3; }

}  // namespace

bool CardBattle::doEnemyAttack(BattleCard* enemy, bool firstStrike) {
    return m_model.DoEnemyAttack(enemy, firstStrike ? enemy->getFirstAttack() : nullptr);
}

void CardBattle::showFrame(BattleCard* card) {
    CCNode* node = cardNode(card);
    if (CCNode* frame = node ? node->getChildByTag(kTagCardFrame) : nullptr) frame->setVisible(true);
}

void CardBattle::enemySkillMessage(int scene, const std::string& text) {
    auto* message = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagEnemySkillMessage));
    if (scene == 0) {
        if (message) message->removeFromParentAndCleanup(true);
        message = addAnimation("btl_ene_skill_message", kZMessage, kTagEnemySkillMessage, !text.empty());
        if (message) message->setAnchorPoint(CCPoint(0, 0));
    } else if (scene == 1 && message && message->isVisible()) {
        play(message, 1);
    } else {
        // The message's end, or a waiting scene of a message that was never shown.
        if (message && scene != 1) message->setVisible(false);
        return;
    }
    // Each scene builds its symbols afresh: the text goes on again.
    if (message && message->isVisible())
        FontManager::sharedFontManager()->addTTFontToFlash(message, kMessageObject, text, FontManager::kTTFFontChiauHei,
                                                           kMessageFontSize, ccc3(0, 0, 0), 1, -1, 1);
}

void CardBattle::enemySkillPose(BattleCard* enemy, int skillType) {
    CCNode* node = cardNode(enemy);
    if (!node || skillType == kSkillNoPose) return;
    play(node->getChildByTag(kTagCardArt), kSceneEnemyAttack);
    if (!isLarge(*enemy)) return;
    if (CCNode* frame = node->getChildByTag(kTagCardFrame)) frame->setVisible(false);
    const auto raise = [this, enemy](int z) {
        if (m_model.isValidCard(enemy)) reorderCard(enemy, z);
    };
    const int up = BattleTimeline::framesFor(kRaiseAfter);
    m_model.timeline().after(up, [raise] { raise(kZCardRaised); });
    m_model.timeline().after(up + BattleTimeline::framesFor(kRaisedFor), [raise] { raise(kZOnField); });
}

void CardBattle::chargeEffect(BattleCard* enemy, bool on) {
    CCNode* node = cardNode(enemy);
    if (!node) return;
    if (CCNode* mark = node->getChildByTag(kTagChargeMark)) mark->removeFromParentAndCleanup(true);
    if (!on) return;
    if (CCFlashPlayer* mark = playerAt("battle_efe_charge", 0)) node->addChild(mark, kZChargeMark, kTagChargeMark);
}

void CardBattle::nearDeathAnime(BattleCard* card) {
    if (CCNode* node = cardNode(card)) play(node->getChildByTag(kTagCardArt), kSceneNearDeath);
}

// ---- after a resume ----

void CardBattle::redrawResumedState() {
    for (BattleCard* youkai : m_model.getYoukais())
        if (youkai->getNowHP() < 1) nearDeathAnime(youkai);
    for (BattleCard* enemy : m_model.getEnemies())
        if (enemy->getIsChargeAttack()) chargeEffect(enemy, true);
    if (m_model.comboTimer > 0.f) {
        m_model.setComboIn(false);
        comboDisplay(0, m_model.comboCount);
    }
    // The chain as it stood, no kill counted again.
    if (m_model.ranking && m_model.killComboTimer > 0.f) killChainGrew();
    drawNumber(getChildByTag(kTagRankingPanel), kTagRankingNumber, m_model.defeatPointTotal, 0);
}
