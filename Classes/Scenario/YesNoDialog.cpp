/*
 * Plays the bubble's in, wait and out scenes in turn, each end callback starting the next step;
 * the first accepted answer is stored as the selection and closes the dialog.
 */
#include "YesNoDialog.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "ScenarioParts.h"

namespace {
constexpr const char* kTag = "YesNoDialog";
}  // namespace

YesNoDialog* YesNoDialog::create() {
    auto* dialog = new YesNoDialog();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool YesNoDialog::init() {
    if (!initAlphaGray()) return false;
    m_player = CCFlashPlayer::create(kAnimation);
    if (!m_player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(m_player, kZMessage);
    // Until an answer is taken the selection is -1, distinct from both answers.
    setSelected(-1);
    return true;
}

void YesNoDialog::animeIn() {
    PopupLayer::animeIn();
    m_player->setEndCallbackOnce(this, callfuncN_selector(YesNoDialog::inEnded));
    m_player->setSceneForIndex(kSceneIn);
}

void YesNoDialog::inEnded(CCNode*) {
    m_player->setSceneForIndex(kSceneWait);
    // The buttons are added only when the wait scene shows, so nothing can be answered while the
    // bubble opens. setAnswers() must come earlier, as the labels are read here.
    scenario::addPictureButton(m_player, kSymbolYes, kAnswerPicture, m_yes, this,
                               callfuncND_selector(YesNoDialog::onAnswer), kTagYes, getBtnTouchPriorityIs());
    scenario::addPictureButton(m_player, kSymbolNo, kAnswerPicture, m_no, this,
                               callfuncND_selector(YesNoDialog::onAnswer), kTagNo, getBtnTouchPriorityIs());
}

void YesNoDialog::onAnswer(CCNode* node, void* state) {
    // m_answered keeps a second tap during the out scene from changing the selection.
    if (!scenario::isTap(state) || m_answered || !node) return;
    m_answered = true;
    playSESelect();
    setSelected(node->getTag() == kTagYes ? 1 : 0);
    animeOut();
    m_player->setEndCallbackOnce(this, callfuncN_selector(YesNoDialog::outEnded));
    m_player->setSceneForIndex(kSceneOut);
}

void YesNoDialog::outEnded(CCNode* node) { endAnimeOut(node); }
