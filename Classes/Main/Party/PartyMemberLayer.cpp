/*
 * Shows one owned youkai, named by pass string 1, on an animated popup and reports the player's
 * answer: selected 0 to accept it, -1 to cancel. animeIn plays the in scene, and its end callback
 * endAnimeIn switches to the wait scene, fills in the card and adds the buttons. m_waiting and
 * m_detailOpen decide whether taps count, since the detail popup opens as a child over this one.
 * Closing plays the out scene, whose end finishes the popup.
 */
#include "PartyMemberLayer.h"

#include "BlinkLabelManager.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LeaderSkillInfo.h"
#include "LeaderSkillInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "SkillInfo.h"
#include "SkillInfos.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kLog = "PartyMemberLayer";
constexpr const char* kDecideImage = "png/button/btn_rgr_l002.png";
constexpr const char* kDetailImage = "png/button/btn_rgr_m002.png";
constexpr int kLabelFont = 3;
constexpr float kTextSize = 22;
constexpr float kPressScale = 1.05f;

// Null when there is no box of youkai.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

// Does nothing when the animation is already there, so it can be called again. A failed load is
// only logged; callers test getAnimation.
void PartyMemberLayer::createLayer() {
    if (getAnimation()) return;
    if (CCFlashPlayer* player = CCFlashPlayer::create(kAnimation))
        addChild(player, 0, kTagAnimation);
    else
        CCLogError(kLog, "animation '%s' cannot be loaded", kAnimation);
}

CCFlashPlayer* PartyMemberLayer::getAnimation() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

void PartyMemberLayer::animeIn() {
    PopupLayer::animeIn();
    createLayer();
    if (!m_blink) m_blink = BlinkLabelManager::create();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // Nothing to show: the picker goes on as after a cancel.
        setSelected(-1);
        animeOut();
        return;
    }
    // The callback is set before the scene starts, so its end cannot be missed.
    player->setEndCallbackOnce(this, callfuncN_selector(PartyMemberLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void PartyMemberLayer::endAnimeIn(CCNode* node) {
    CCFlashPlayer* player = getAnimation();
    // Only the animation's own end counts, and not once closing has begun: buttons must not be
    // added to a popup on its way out.
    if (!player || node != player || isClosing()) return;
    player->setSceneForIndex(kSceneWait);
    show(player);
    FlashManager* flash = FlashManager::sharedFlashManager();
    flash->addTouchSpriteToFlashSprite(player, kSymbolDecide, kDecideImage, this,
                                       callfuncND_selector(PartyMemberLayer::onButton), kTagDecide,
                                       getBtnTouchPriorityIs(), kPressScale);
    flash->addTouchSpriteToFlashSprite(player, kSymbolDetail, kDetailImage, this,
                                       callfuncND_selector(PartyMemberLayer::onButton), kTagDetail,
                                       getBtnTouchPriorityIs(), kPressScale);
    // Set last, so that no tap is taken before the card and its buttons are in place.
    m_waiting = true;
    PopupLayer::endAnimeIn(this);
}

// Without the owned card or its character row nothing is written, while the buttons are still
// added by endAnimeIn.
void PartyMemberLayer::show(CCFlashPlayer* player) {
    MyCharacter* youkai = owned(getPassStr1());
    CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
    if (!row) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    if (CCFlashPlayer* face = flash->createFaceSet2(youkai, true)) setNodeOnFlash(player, kSymbolFace, face, 0, 0);
    // A life of 120 with a bonus of 15 reads "120+15"; with a bonus of 0 or less it reads "120".
    auto withBonus = [](int value, int bonus) {
        return std::to_string(value) + (bonus > 0 ? "+" + std::to_string(bonus) : std::string());
    };
    const struct {
        int symbol;
        std::string text;
    } labels[] = {
        {kSymbolLevel, youkai->isMaxLevel() ? "最大" : std::to_string(youkai->getLevel())},
        {kSymbolLife, withBonus(youkai->getLife(""), youkai->getBonusTotalNum("life"))},
        {kSymbolAttack, withBonus(youkai->getAttack(""), youkai->getBonusTotalNum("attack"))},
        {kSymbolDefense, withBonus(youkai->getDefense(""), youkai->getBonusTotalNum("defense"))},
    };
    // Tags run on through both kinds of label: level, life, attack and defense take kTagFirstLabel
    // + 0 to + 3, the skill + 4 and the leader skill + 5. A new label in the list moves the last
    // two.
    int tag = kTagFirstLabel;
    for (const auto& l : labels) fonts->setBMFontToFlash(player, l.symbol, l.text, kLabelFont, 0, tag++);
    GameManager* hub = GameManager::sharedGameManager();
    SkillInfos* skills = hub->getSkills();
    // A youkai whose skill is not found keeps the heading with no name after it; the leader skill
    // below works the same way.
    SkillInfo* skill = skills ? skills->getSkillInfoById(std::to_string(row->getmst_skill_id())) : nullptr;
    LeaderSkillInfos* leaders = hub->getLeaderSkills();
    LeaderSkillInfo* leader =
        leaders ? leaders->getLeaderSkillInfoById(std::to_string(row->getmst_leader_skill_id())) : nullptr;
    fonts->setTTFontToFlash(player, kSymbolSkill, "妖術：" + (skill ? skill->getname() : std::string()), 1, kTextSize,
                            {255, 255, 255}, 0, tag++, 1);
    fonts->setTTFontToFlash(player, kSymbolLeaderSkill, "隊長妖術：" + (leader ? leader->getname() : std::string()), 1,
                            kTextSize, {255, 255, 255}, 0, tag++, 1);
}

// Ignores touch events other than a completed tap, and all taps outside the wait scene or under an
// open detail popup. A button with neither tag acts as cancel.
void PartyMemberLayer::onButton(CCNode* node, void* data) {
    if (!data || *static_cast<int*>(data) != TouchSprite::kCallbackTap || !m_waiting || m_detailOpen) return;
    if (node->getTag() == kTagDecide) {
        // The answer is stored before closing starts, so it is there for whoever reads it when the
        // popup closes.
        setSelected(0);
        playSESelect();
        closeBegin();
        return;
    }
    if (node->getTag() == kTagDetail) {
        CharacterDetailLayer* detail = CharacterDetailLayer::create();
        if (!detail) return;
        detail->setCardNo(getPassStr1());
        detail->setIsFooterCtrl(false);
        // Blocks this popup's buttons and the back key until endAnimeOut sees the detail popup
        // close.
        m_detailOpen = true;
        setChildLayer(detail, kTagChild);
        playSESelect();
        detail->animeIn();
        return;
    }
    onClickKeyBackCallBack();
}

// Does not ask for m_waiting, so the back key can cancel during the in scene too.
void PartyMemberLayer::onClickKeyBackCallBack() {
    if (isClosing() || m_detailOpen) return;
    setSelected(-1);
    playSECancel();
    closeBegin();
}

void PartyMemberLayer::animeOut() {
    if (isClosing()) return;
    // Stops the buttons during the out scene, where they are still on the player.
    m_waiting = false;
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // With no animation there is no callback to wait for, so the popup ends at once.
        PopupLayer::endAnimeOut(this);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(PartyMemberLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

// Serves two closings: the detail popup's, after which this popup takes taps again, and the
// popup's own when the out scene has played.
void PartyMemberLayer::endAnimeOut(CCNode* node) {
    if (node && node == getChildLayer()) {
        removeChildLayer(kTagChild);
        m_detailOpen = false;
        return;
    }
    PopupLayer::endAnimeOut(this);
}
