/*
 * Plays a Flash animation in two stages and leaves through a fade. The opening stage starts once
 * the scene's own transition is over; its end callback switches to the waiting stage, turns
 * touches on and plays the voice. The close button then either fades out directly or first
 * requests the battle data, whose reply leads to the fade or to an error dialog. The player, the
 * busy overlay and the dialog are found again by child tag, and m_retryAfterError carries the kind
 * of failure from the reply to the dialog's close.
 */
#include "BondEffectScene.h"

#include <algorithm>
#include <vector>

#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "ProceedLayer.h"
#include "ScenarioData.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TitleScene.h"

namespace {

constexpr int kJingle = 8;
constexpr int kFontType = 1;
// These tags are looked up on the Flash player, not on the scene, so they are separate from
// ChildTags.
constexpr int kTagName = 101, kTagKana = 102;
constexpr ccColor3B kBlack{0, 0, 0};
constexpr float kFadeSeconds = 2.0f;
constexpr ccColor3B kFadeColour{255, 255, 255};
constexpr int kStoryScreen = 807, kProfileScreen = 809;

SoundManager* sound() { return SoundManager::GetInstance(); }

}  // namespace

CCScene* BondEffectScene::scene() { return sceneHolding(BondEffectScene::create()); }

bool BondEffectScene::init() {
    if (!CCLayer::init()) return false;
    createLayer();
    return true;
}

void BondEffectScene::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (player) {
        player->setButtonPushCallback(this, callfuncO_selector(BondEffectScene::pushButtonCallback));
        addChild(player, 0, kTagAnimation);
    }
    GameManager* hub = GameManager::sharedGameManager();
    // Without a story the id stays empty, which makes the lookup below yield null.
    if (ScenarioData* story = hub->getScenarioData()) m_characterId = story->getcharacter_id();
    CharacterInfos* characters = hub->getCharacters();
    // Without a story request or a master row the animation plays without picture, names and voice.
    if (CharacterInfo* info = characters && !m_characterId.empty() ? characters->getCharacterInfoById(m_characterId) : nullptr) {
        if (player) player->setChangeImageData(kBustPicture, info->getDereBustupFileName().c_str());
        m_voiceId = info->getvoice_id();
        m_name = info->getname();
        m_kanaName = info->getkana_name();
    }
    // The music stops while the scene is built; the jingle follows after the transition.
    sound()->StopBGM();
}

// Gives null when the player could not be created, so callers that use it directly test it first.
CCFlashPlayer* BondEffectScene::animation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

void BondEffectScene::onEnterTransitionDidFinish() {
    // The base call passes the event on to the children.
    CCLayer::onEnterTransitionDidFinish();
    animeIn();
    // Starting here rather than in init keeps the jingle and the opening stage from running under
    // the incoming transition.
    sound()->PlayJingle(kJingle);
}

void BondEffectScene::animeIn() {
    // The end is caught as the scene starts, so the callback goes first.
    if (CCFlashPlayer* player = animation())
        player->setEndCallbackOnce(this, callfuncN_selector(BondEffectScene::endAnimeIn));
    changeSceneIndex(kKizunaEndIn);
}

void BondEffectScene::changeSceneIndex(KizunaEndAnimeTypes index) {
    CCFlashPlayer* player = animation();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(index));
    if (m_name.empty() && m_kanaName.empty()) return;
    FontManager* fonts = FontManager::sharedFontManager();
    // This method runs once for each stage, so the old labels go first; otherwise the second run
    // would stack new ones under the same tags.
    removeChildIfAny(player, kTagName);
    removeChildIfAny(player, kTagKana);
    fonts->setTTFontToFlash(player, 12, m_name, kFontType, 48, kBlack, 1, kTagName, 1);
    fonts->setTTFontToFlash(player, 13, m_kanaName, kFontType, 18, kBlack, 1, kTagKana, 1);
}

void BondEffectScene::endAnimeIn(CCNode*) {
    changeSceneIndex(kKizunaEndWait);
    // The mode is set before touches are enabled, so the layer registers for the one-by-one
    // delivery that ccTouchBegan needs. Until this point a tap cannot start the voice.
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    if (!m_voiceId.empty()) m_voiceHandle = sound()->PlayVoice(m_voiceId, kVoiceKind, nullptr, nullptr, false);
}

bool BondEffectScene::ccTouchBegan(CCTouch*, CCEvent*) {
    // A tap replays the voice once it has finished; during playback it changes nothing. The old
    // handle is stopped before it is overwritten, as the class keeps no other copy.
    if (!m_voiceId.empty() && !sound()->IsVoicePlaying(m_voiceHandle)) {
        sound()->StopVoice(m_voiceHandle);
        m_voiceHandle = sound()->PlayVoice(m_voiceId, kVoiceKind, nullptr, nullptr, false);
    }
    // Claims the touch even when there is no voice to play.
    return true;
}

void BondEffectScene::setAllTouchEnabled(bool enabled) {
    const std::vector<CCMenuItem*> buttons = FlashSymbol::buttons(animation());
    // Index 14 needs at least 15 buttons; with fewer, or none, nothing is changed.
    if (buttons.size() > static_cast<std::size_t>(kCloseButton)) buttons[kCloseButton]->setEnabled(enabled);
}

void BondEffectScene::pushButtonCallback(CCObject* sender) {
    const std::vector<CCMenuItem*> buttons = FlashSymbol::buttons(animation());
    // A button is known by its position in the animation's list, so the sender is matched by
    // pointer. Each listed button clicks, but only position 14 goes on.
    const auto at = std::find(buttons.begin(), buttons.end(), sender);
    if (at == buttons.end()) return;
    sound()->PlaySE(7, false, false);
    if (at - buttons.begin() != kCloseButton) return;
    const int prev = GameManager::sharedGameManager()->getPrevLayer();
    if (prev == kStoryScreen || prev == kProfileScreen)
        animeOut();
    else
        requestMasterData();
}

void BondEffectScene::requestMasterData() {
    // Disabled before the request goes out, so a second push cannot send another one.
    setAllTouchEnabled(false);
    // An overlay that is still present is reused, so the tag stays unique.
    if (!getChildByTag(kTagProceed)) {
        if (ProceedLayer* proceed = ProceedLayer::create()) {
            proceed->setType(ProceedLayer::kTypeAnimation);
            addChild(proceed, 1, kTagProceed);
            proceed->animeIn();
        }
    }
    AmfLoader::sharedAmfLoader()->requestAllBattleData(this, callfuncO_selector(BondEffectScene::endRequestMasterData));
}

void BondEffectScene::endRequestMasterData(CCObject* reply) {
    setAllTouchEnabled(true);
    // A null reply and one of another type both end up as null here and count as no answer.
    auto* answer = dynamic_cast<ServerObject*>(reply);
    if (answer && answer->getStatus() == ServerObject::kStatusCodeSuccess) {
        // Off again at once, so the button cannot be pushed while the scene is leaving.
        setAllTouchEnabled(false);
        // With an overlay, its closing comes first and closeFinishCallback starts the fade;
        // without one, the fade starts here.
        if (auto* proceed = dynamic_cast<ProceedLayer*>(getChildByTag(kTagProceed)))
            proceed->animeOut();
        else
            animeOut();
        return;
    }
    removeChildIfAny(this, kTagProceed);
    // Kept for onCloseMasterDialogClick: no answer gives true and a new request, an answer with an
    // error status gives false and the title.
    m_retryAfterError = answer == nullptr;
    removeChildIfAny(this, kTagErrorDialog);
    if (DialogLayer* dialog = DialogLayer::create(this)) {
        dialog->setTouchPriority(kDialogPriority);
        addChild(dialog, 2, kTagErrorDialog);
        dialog->animeIn(answer, nullptr, this, callfuncND_selector(BondEffectScene::onClickBtnCloseMasterDialogCallBack),
                        callfuncND_selector(BondEffectScene::onClickBtnCloseMasterDialogCallBack));
    }
}

void BondEffectScene::onClickBtnCloseMasterDialogCallBack(CCNode*, void* state) {
    // Other button states are ignored, so the sound and the closing happen on a real tap.
    if (!DialogFrame::isTap(state)) return;
    sound()->PlaySE(8, false, false);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagErrorDialog))) {
        // Added before the closing starts, so its end is not missed. The choice between retry and
        // title waits until then.
        dialog->addCloseHandler(this, callfunc_selector(BondEffectScene::onCloseMasterDialogClick));
        dialog->animeOut();
    }
}

void BondEffectScene::onCloseMasterDialogClick() {
    // The dialog is removed before a retry, which may have to show a new one under the same tag.
    removeChildIfAny(this, kTagErrorDialog);
    if (m_retryAfterError)
        requestMasterData();
    else
        fadeTo(TitleScene::scene());
}

void BondEffectScene::closeFinishCallback(CCNode*) { animeOut(); }

void BondEffectScene::animeOut() { fadeTo(MainScene::scene()); }

void BondEffectScene::fadeTo(CCScene* next) {
    // Without a next scene the current one stays. The two seconds cover both halves of the fade,
    // one to white and one out of it.
    if (next) CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kFadeSeconds, next, kFadeColour));
}
