// The battle layer's side of the scripted tutorial battles: the speech popups the script asks for, the
// field frozen under them and let go again, the player's taps and closings told to the script; and the
// "auto" mark of attacks on automatic.

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CardBattle.h"
#include "GameTrace.h"

namespace {

constexpr const char* kLogTag = "CardBattle";

}  // namespace

void CardBattle::kickTutorial(int step) {
    const TutorialScript::Kick* kick = TutorialScript::kick(step);
    if (!kick) {
        CCLogError(kLogTag, "no tutorial step %d", step);
        return;
    }
    removeTutorialPopup();
    // The field stops first, so the popup added after it still plays.
    if (kick->freeze) pauseAllChildren(this, true);
    TutorialPopup* popup = TutorialPopup::create();
    if (!popup) return;
    addChild(popup, kZTutorialPopup, kTagTutorialPopup);
    GameTrace::dialog("TutorialPopup", kTagTutorialPopup);
    popup->show(kick->key, kick->flagA, false);
}

void CardBattle::removeTutorialPopup() {
    if (CCNode* popup = getChildByTag(kTagTutorialPopup)) popup->removeFromParentAndCleanup(true);
}

void CardBattle::tutorialStep(bool resumeField, bool removePopup) {
    if (removePopup) removeTutorialPopup();
    if (resumeField) pauseAllChildren(this, false);
}

void CardBattle::closeFinishCallback2(CCNode*) { m_model.tutorialEvent(TutorialScript::Event::PopupClosed); }

bool CardBattle::selectTappedEnemy(BattleCard* enemy) {
    if (TutorialScript::targetLocked(m_model.tutorialBattle, m_model.battleTutorialPhase)) return false;
    m_model.setTargetEnemy(enemy);
    m_model.tutorialEvent(TutorialScript::Event::EnemySelected, enemy->getID());
    return true;
}

void CardBattle::autoMark(int scene) {
    auto* mark = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAttackMessage));
    if (!mark) return;
    mark->setSceneForIndex(static_cast<unsigned>(scene));
    mark->rewindAnimation();
    mark->setVisible(true);
}
