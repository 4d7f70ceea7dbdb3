/*
 * Supplies the steps from which the tutorial's title layers are put together. init adds the
 * subclass's animation as a tagged child, and later calls find it by that tag instead of keeping a
 * pointer. Progress goes to the settings first and then to the server. A message passes from
 * showMessage through onRefusalOk to refusalClosed, which share one stored tag and handler.
 */
#include "TutorialEntryLayer.h"

#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCEditBox.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTransitionFade.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "PopupLayer.h"
#include "ScenarioPlayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "TutorialEntryLayer";
constexpr int kSeCancel = 8;
}  // namespace

bool TutorialEntryLayer::init(TitleScene* scene) {
    if (!TitleLayer::init(scene)) return false;
    const char* animation = animationName();
    // A null name is a valid choice, not a failure: the layer starts without an animation, and
    // getAnimation then returns null.
    if (!animation) return true;
    CCFlashPlayer* player = CCFlashPlayer::create(animation);
    if (!player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", animation);
        return false;
    }
    addChild(player, 0, kTagAnimation);
    return true;
}

CCFlashPlayer* TutorialEntryLayer::getAnimation() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

void TutorialEntryLayer::playScene(int scene, SEL_CallFuncN next) {
    CCFlashPlayer* player = getAnimation();
    // Without an animation next does not run either, so a sequence of scenes stops here.
    if (!player) return;
    // The one-shot callback is armed by the scene's start.
    if (next) player->setEndCallbackOnce(this, next);
    player->setSceneForIndex(static_cast<unsigned int>(scene));
}

TouchSprite* TutorialEntryLayer::addButton(int symbol, const char* picture, SEL_CallFuncND handler) {
    return FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(getAnimation(), symbol, picture, this, handler, -1,
                                                                           getTouchPriority() - 1, kPressScale);
}

CCEditBox* TutorialEntryLayer::addEntryBox(int symbol, const char* placeholder, const std::string& text) {
    CCEditBox* box = FlashManager::sharedFlashManager()->createEditBox(getAnimation(), symbol, EditBoxInputMode::SingleLine,
                                                                      KeyboardReturnType::Done);
    if (!box) return nullptr;
    box->setFont("arial", 38);
    box->setFontColor(ccBLACK);
    box->setPlaceHolder(placeholder);
    box->setText(text.c_str());
    // As delegate this layer receives editBoxReturn, which does the trimming; the text set above
    // is not cut until then.
    box->setDelegate(this);
    return box;
}

void TutorialEntryLayer::editBoxReturn(CCEditBox* editBox) {
    if (!editBox) return;
    // The limit applies when the keyboard returns, not while typing: an entry of 15 characters is
    // cut to 12.
    editBox->setText(FontManager::subStr(editBox->getText(), kEntryLength).c_str());
}

void TutorialEntryLayer::reportStep(int step) {
    // The step is stored without waiting for the server. Missing settings skip just this store;
    // the request below is still sent.
    if (SettingData* settings = GameManager::sharedGameManager()->getSettingData()) settings->setTutorialStep(step);
    AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, step);
}

void TutorialEntryLayer::reportStepAndPlayStory(int step) {
    // The step is recorded before the story scene is created, so code that reads the settings
    // while building it finds the new step.
    reportStep(step);
    if (CCScene* story = ScenarioPlayer::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFadeSeconds, story));
}

bool TutorialEntryLayer::tapped(void* state) {
    // The state points to an int event code. A null state or another event returns false without a
    // sound, so handlers can call this first and leave on false.
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return false;
    PopupLayer::playSESelect();
    return true;
}

void TutorialEntryLayer::showRefusal(ServerObject* reply, int tag, SEL_CallFunc closed) {
    // A missing reply becomes an empty text, which makes showMessage fall back to the text of the
    // dialog type.
    showMessage(reply ? reply->getMessage() : std::string(), kDialogServerRefused, tag, closed);
}

void TutorialEntryLayer::showMessage(const std::string& text, int type, int tag, SEL_CallFunc closed) {
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    // There is one slot for tag and handler, so a second message opened before the first has
    // closed would take over both. Show one at a time.
    m_refusalTag = tag;
    m_refusalClosed = closed;
    addChild(dialog, tag, tag);
    // An empty text selects the overload that takes the type; otherwise the type is not used.
    if (text.empty())
        dialog->animeIn(type, this, callfuncND_selector(TutorialEntryLayer::onRefusalOk), nullptr);
    else
        dialog->animeIn(text, this, callfuncND_selector(TutorialEntryLayer::onRefusalOk), nullptr);
}

void TutorialEntryLayer::onRefusalOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeCancel, false, false);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(m_refusalTag))) {
        // The handler is attached before the closing animation starts, so the end of that
        // animation cannot be missed.
        dialog->addCloseHandler(this, callfunc_selector(TutorialEntryLayer::refusalClosed));
        dialog->animeOut();
    }
}

void TutorialEntryLayer::refusalClosed() {
    // The old dialog goes before the handler runs. A handler that shows another message with the
    // same tag can rely on getChildByTag finding the new dialog, not the closed one.
    if (CCNode* dialog = getChildByTag(m_refusalTag)) dialog->removeFromParentAndCleanup(true);
    if (m_refusalClosed) (this->*m_refusalClosed)();
}
