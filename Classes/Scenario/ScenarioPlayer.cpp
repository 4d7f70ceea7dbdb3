/*
 * Plays one story as a layer: it chooses and parses the script, builds the animations, passes
 * frames and taps to the walker, and carries out effects on the stage. The stage methods that
 * return a float give the seconds their effect takes, adjusted to the play rate where they use it.
 * Dialogs come back through closeFinishCallback. At the end finish plays the closing effect, and
 * onEnd chooses the next scene from the tutorial step, the advertisement or the story data, in
 * that order.
 */
#include "ScenarioPlayer.h"

#include <algorithm>
#include <cmath>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "BondEffectScene.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCScene.h"
#include "CCValue.h"
#include "CCTransitionFade.h"
#include "CardBattle.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LogDialog.h"
#include "MainScene.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "ScenarioParts.h"
#include "ScenarioData.h"
#include "ScenarioScript.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SummonAdvertisementLayer.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "TutorialUtils.h"
#include "UserInfo.h"
#include "YesNoDialog.h"

namespace {

constexpr const char* kTag = "ScenarioPlayer";
// Serves both as the length of the fade and as the delay before the next music, so the new piece
// starts when the old one has faded.
constexpr float kMusicFade = 0.5f;
constexpr float kBackgroundSeconds = 0.3f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeDistance = 12;
// Turns a number of animation frames into seconds, and is the shortest time a stand's movement may
// take.
constexpr float kFrameSeconds = 1.0f / 30;
// Above the screen effect at 20; the progress layer and the error dialog go one and two higher.
constexpr int kZDialog = 50;
constexpr float kTapWidth = 640, kTapHeight = 1096;
constexpr float kNameFontSize = 26;
constexpr int kStoryReplayScreen = 807;
constexpr int kBookProfileScreen = 809;
constexpr int kStoryEndScreen = 302;

struct StepScript {
    int step;
    const char* path;
};
// The tutorial steps that have a story of their own. onEnd handles the same four steps and moves
// each on by one, so a change here needs its counterpart there.
constexpr StepScript kStepScripts[] = {{1, "script/200000_s_a.txt"},
                                               {4, "script/200000_s_b.txt"},
                                               {8, "script/200000_s_c.txt"},
                                               {11, "script/200000_s_d.txt"}};

// Without settings the step is 0, which matches no row of the table, so the story is treated as an
// ordinary one.
int tutorialStep() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings ? settings->getTutorialStep() : 0;
}

std::string playerName() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    return player ? player->getName() : std::string();
}

// These three arrays run in parallel: one index stands for the same place in each, from left to
// right.
const int kStandTags[] = {ScenarioPlayer::kTagStandLeft, ScenarioPlayer::kTagStandCenter,
                          ScenarioPlayer::kTagStandRight};
const int kStandBits[] = {ScenarioStage::kLeft, ScenarioStage::kCenter, ScenarioStage::kRight};
const char* const kStandAnimations[] = {"y_adv_chr_left", "y_adv_chr_center", "y_adv_chr_right"};

// Removes the child with the tag when there is one (the engine logs a removal of nothing).
void removeTagged(CCNode* parent, int tag) {
    if (CCNode* child = parent ? parent->getChildByTag(tag) : nullptr) child->removeFromParentAndCleanup(true);
}

}  // namespace

ScenarioPlayer::ScenarioPlayer() : m_walker(std::make_unique<ScenarioWalker>(*this)) {}
ScenarioPlayer::~ScenarioPlayer() = default;

// With requireScript false a script that cannot be loaded does not stop the creation; the walker
// is then given no tree. Null is still returned when the layer itself fails to initialise.
ScenarioPlayer* ScenarioPlayer::make(bool requireScript) {
    auto* player = new ScenarioPlayer();
    if (player->init(requireScript)) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

ScenarioPlayer* ScenarioPlayer::create() { return make(true); }

CCScene* ScenarioPlayer::scene() {
    CCScene* scene = CCScene::create();
    if (!scene) return nullptr;
    ScenarioPlayer* player = create();
    if (!player) {
        CCLogError(kTag, "the story '%s' cannot be played; it ends at once", scriptPath(nullptr).c_str());
        // The second try needs no script, so the player still gets a layer that can run to onEnd
        // and lead on to the next scene.
        player = make(false);
    }
    if (!player) return nullptr;
    scene->addChild(player, 0);
    return scene;
}

// A tutorial step goes before an advertisement, and that before the story data. Step 4 gives
// "script/200000_s_b.txt" with plain true; step 5 has no row, so plain turns false and the later
// sources are asked. The result is empty when there is no story data either.
std::string ScenarioPlayer::scriptPath(bool* plain) {
    if (plain) *plain = true;
    const int step = tutorialStep();
    for (const StepScript& s : kStepScripts)
        if (s.step == step) return s.path;
    if (plain) *plain = false;
    if (SummonAdvertisementLayer::isAdvertiseGo()) return SummonAdvertisementLayer::getScriptPath();
    ScenarioData* story = GameManager::sharedGameManager()->getScenarioData();
    return story ? story->getScriptFile() : std::string();
}

bool ScenarioPlayer::loadScript() {
    bool plain = true;
    m_scriptName = scriptPath(&plain);
    if (m_scriptName.empty()) {
        CCLogError(kTag, "no script is named for this story");
        return false;
    }
    // Done before the script is read, and therefore also when the reading then fails.
    if (tutorialStep() == 4) {
        TutorialUtils::createMasterData();
        TutorialUtils::createUserData();
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::optional<std::string> bytes = CCFileUtils::readWholeFile(files->fullPathForFilename(m_scriptName));
    if (!bytes) {
        CCLogError(kTag, "the script '%s' cannot be read", m_scriptName.c_str());
        return false;
    }
    std::string key;
    // The tutorial's scripts do not ask for the data key, so they can load where that setting is
    // absent; any other script fails here without it.
    if (!plain) {
        const std::optional<std::string> dataKey = AppConfig::shared().require(AppConfig::kDataKey);
        if (!dataKey) return false;
        key = *dataKey;
    }
    Node* root = scenario::parseScript(*bytes, key, m_scriptName);
    if (!root) return false;
    m_walker->load(root);
    return true;
}

bool ScenarioPlayer::init(bool requireScript) {
    if (!CCLayer::init()) return false;
    if (!loadScript()) {
        if (requireScript) return false;
        m_walker->load(nullptr);
    }
    m_walker->setPlayerName(playerName());
    setTouchPriority(kTouchPriority);
    build();
    // The old music fades first, and the delayed call starts the story's first piece when the fade
    // is over.
    SoundManager::GetInstance()->FadeoutBGM(kMusicFade);
    runAction(CCSequence::create(CCDelayTime::create(kMusicFade),
                                 CCCallFunc::create(this, callfunc_selector(ScenarioPlayer::startFirstMusic)), nullptr));
    // Has to follow build, because the buttons are looked up among the children. They stay off
    // until a message waits for a tap or a choice has closed.
    setButtonsEnabled(false);
    scheduleUpdate();
    return true;
}

// A missing animation is logged but not fatal. Later code finds the parts by their tags and has to
// cope with null for each of them.
CCFlashPlayer* ScenarioPlayer::addAnimation(const char* name, int tag, int z) {
    CCFlashPlayer* player = CCFlashPlayer::create(name);
    if (!player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded; the story plays without it", name);
        return nullptr;
    }
    player->setSceneForIndex(0);
    addChild(player, z, tag);
    return player;
}

void ScenarioPlayer::build() {
    if (CCFlashPlayer* background = addAnimation("y_adv_bg", kTagBackground, 0))
        background->setSoundCallback(this, callfuncND_selector(ScenarioPlayer::onSoundKey));
    for (int i = 0; i < 3; ++i)
        if (CCFlashPlayer* stand = addAnimation(kStandAnimations[i], kStandTags[i], 1 + i)) {
            // A stand stays hidden until setStand gives it a picture.
            stand->setVisible(false);
            stand->setSoundCallback(this, callfuncND_selector(ScenarioPlayer::onSoundKey));
        }
    if (CCFlashPlayer* window = addAnimation("y_adv_font_area", kTagWindow, 5)) {
        // The label sits in the clip's first object but takes its size from the window symbol,
        // less the margin on both sides. getMessageLabel follows the same path, so the two must
        // change together.
        auto* clip = FlashSymbol::as<CCMovieClip>(window, kSymbolWindowClip, kTag);
        CCNode* frame = window->getObjectFromIndex(kSymbolWindow);
        const CCSize size = frame ? frame->getContentSize() : CCSize();
        if (CCLabelTTF* label = scenario::addTextLabel(clip ? clip->getObjectFromIndex(0) : nullptr, "",
                                                       kMessageFontSize,
                                                       CCSize(size.width - 2 * kTextMargin, size.height - 2 * kTextMargin),
                                                       0, kTagMessageLabel))
            label->setColor(ccc3(0, 0, 0));
        window->setVisible(false);
    }
    if (CCFlashPlayer* plate = addAnimation("y_adv_name_p", kTagNamePlate, 6)) plate->setVisible(false);
    // The tap target lies under the buttons: they are asked first.
    if (TouchSprite* target = TouchSprite::create(CCSize(kTapWidth, kTapHeight), this,
                                                  callfuncND_selector(ScenarioPlayer::onTap), kTagTapTarget, 1.0f)) {
        target->setAnchorPoint(CCPoint(0, 0));
        // Anchored at its bottom-left corner, the target covers y 100 to 1196 in the layer.
        target->setPosition(CCPoint(0, 100));
        target->setTouchPriority(kTouchPriority - 1);
        // Starts hidden and untouchable; setTapTargetEnabled brings it up when a message waits.
        target->setVisible(false);
        target->setTouchDisable();
        addChild(target, 7, kTagTapTarget);
    }
    if (CCFlashPlayer* bar = addAnimation("y_adv_btn", kTagButtons, 8)) {
        // The symbol's number is also the button's tag, and setButtonsEnabled finds the button by
        // it.
        scenario::addPictureButton(bar, kSymbolLog, kLogPicture, "", this, callfuncND_selector(ScenarioPlayer::onLog),
                                   kSymbolLog, kTouchPriority - 2);
        scenario::addPictureButton(bar, kSymbolSkip, kSkipPicture, "", this,
                                   callfuncND_selector(ScenarioPlayer::onSkip), kSymbolSkip, kTouchPriority - 2);
    }
    if (CCFlashPlayer* effect = CCFlashPlayer::create("y_adv_scr_effect")) {
        addChild(effect, 20, kTagScreenEffect);
        effect->setSoundCallback(this, callfuncND_selector(ScenarioPlayer::onSoundKey));
        // Holds update back from starting the story while the opening effect plays; onStart clears
        // it at the end of that effect.
        m_effectPending = true;
        effect->setEndCallbackOnce(this, callfuncN_selector(ScenarioPlayer::onStart));
        effect->setSceneForIndex(kSceneIn);
    } else {
        CCLogError(kTag, "the animation 'y_adv_scr_effect' cannot be loaded; the story starts without it");
    }
}

// --- the run -------------------------------------------------------------------------------------------------

void ScenarioPlayer::onEnter() {
    CCLayer::onEnter();
    // Back closes an open log (the log's own key handler); here it does nothing else.
}

void ScenarioPlayer::onExit() {
    // The update is scheduled in init, not in onEnter, so entering the layer again does not resume
    // it.
    unscheduleUpdate();
    CCLayer::onExit();
}

void ScenarioPlayer::update(float dt) {
    // Starts the story when no opening effect is running. The walker gets its time on each frame,
    // also while the start is still held back.
    if (!m_started && !m_effectPending) onStart(nullptr);
    m_walker->update(dt);
}

void ScenarioPlayer::onStart(CCNode*) {
    // The effect's end callback and update both lead here; the story must start only once.
    if (m_started) return;
    m_started = true;
    m_effectPending = false;
    m_walker->start();
}

void ScenarioPlayer::process() { m_walker->process(); }

void ScenarioPlayer::kickExit() { m_walker->kickExit(); }

void ScenarioPlayer::finish() {
    if (m_ending) return;
    // Set before the input is switched off: from now on the two enable methods turn touches off
    // even when asked to turn them on.
    m_ending = true;
    setButtonsEnabled(false);
    setTapTargetEnabled(false);
    auto* effect = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagScreenEffect));
    if (!effect) {
        onEnd(nullptr);
        return;
    }
    effect->setEndCallbackOnce(this, callfuncN_selector(ScenarioPlayer::onEnd));
    // A scene without frames is not waited for, and onEnd is called directly. Its m_ended check
    // keeps a callback that comes as well from ending the story twice.
    if (effect->setSceneForIndex(kSceneOut) <= 0) onEnd(nullptr);
}

void ScenarioPlayer::startFirstMusic() { SoundManager::GetInstance()->PlayBGM(std::string(kFirstMusic), true); }

// --- touches -----------------------------------------------------------------------------------------------------

void ScenarioPlayer::setButtonsEnabled(bool enabled) {
    CCNode* bar = getChildByTag(kTagButtons);
    auto* player = dynamic_cast<CCFlashPlayer*>(bar);
    if (!player) return;
    for (int symbol : {kSymbolLog, kSymbolSkip}) {
        CCNode* holder = player->getObjectFromIndex(static_cast<unsigned int>(symbol));
        // The button is a child of its symbol, not of the bar, so the symbol has to be fetched
        // first.
        auto* button = holder ? dynamic_cast<TouchSprite*>(holder->getChildByTag(symbol)) : nullptr;
        if (!button) continue;
        if (enabled && !m_ending)
            button->setTouchEnable();
        else
            button->setTouchDisable();
    }
}

void ScenarioPlayer::setTapTargetEnabled(bool enabled) {
    auto* target = dynamic_cast<TouchSprite*>(getChildByTag(kTagTapTarget));
    if (!target) return;
    if (enabled && !m_ending) {
        target->setVisible(true);
        target->setTouchEnable();
    } else {
        // Only the touches go off; the target stays visible until choiceClosed hides it.
        target->setTouchDisable();
    }
}

void ScenarioPlayer::onTap(CCNode*, void* state) {
    // Taps do not move the story on while the log is open.
    if (!scenario::isTap(state) || m_ending || getChildByTag(kTagLogDialog)) return;
    // Both go off before the walker hears of the tap, so a quick second tap cannot skip a message.
    // They must not be switched off afterwards, as the walker may show the next message within
    // this call.
    setButtonsEnabled(false);
    setTapTargetEnabled(false);
    m_walker->tap();
}

void ScenarioPlayer::onLog(CCNode* node, void* state) {
    // Done for each state the button reports; when the log does open, setButtonsEnabled below
    // switches it off again.
    if (auto* button = dynamic_cast<TouchSprite*>(node)) button->setTouchEnable();
    if (!scenario::isTap(state) || m_ending || getChildByTag(kTagLogDialog)) return;
    LogDialog* dialog = LogDialog::create();
    // The input has not been touched yet at this point, so the story simply goes on when the log
    // cannot be made.
    if (!dialog) return;
    PopupLayer::playSESelect();
    setButtonsEnabled(false);
    setTapTargetEnabled(false);
    // Must come before animeIn, since the dialog lays its text out once, at the end of its
    // opening.
    dialog->setLogText(m_walker->log());
    dialog->initTouchPriority(kTouchPriority - 2);
    addChild(dialog, kZDialog, kTagLogDialog);
    dialog->animeIn();
}

void ScenarioPlayer::onSkip(CCNode*, void* state) {
    if (!scenario::isTap(state) || m_ending) return;
    PopupLayer::playSECancel();
    kickExit();
}

void ScenarioPlayer::onSoundKey(CCNode*, void* number) {
    // The pointer carries the sound's number itself and is not an address to read from. Zero and
    // negative numbers play nothing.
    const auto value = static_cast<int>(reinterpret_cast<uintptr_t>(number));
    if (value > 0) SoundManager::GetInstance()->PlaySE(value, false, false);
}

void ScenarioPlayer::closeFinishCallback(CCNode* node) {
    if (!node) return;
    // The dialog is still in its own call: it goes with the frame's pool, not now.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
    if (auto* choice = dynamic_cast<YesNoDialog*>(node)) {
        // Selection 1 is the yes answer; any other value counts as no.
        m_walker->answer(choice->getSelected() == 1);
        return;
    }
    // A closed log gives the input back only while the walker waits for a tap. In any other state
    // showMessage switches it on when its time comes.
    if (dynamic_cast<LogDialog*>(node) && m_walker->state() == ScenarioWalker::State::WaitingTap) {
        setButtonsEnabled(true);
        setTapTargetEnabled(true);
    }
}

// Null as soon as one step of the path is missing, for instance when the window's animation could
// not be loaded.
CCLabelTTF* ScenarioPlayer::getMessageLabel() const {
    auto* window = dynamic_cast<CCFlashPlayer*>(const_cast<ScenarioPlayer*>(this)->getChildByTag(kTagWindow));
    auto* clip = window ? dynamic_cast<CCMovieClip*>(window->getObjectFromIndex(kSymbolWindowClip)) : nullptr;
    CCNode* sprite = clip ? clip->getObjectFromIndex(0) : nullptr;
    return sprite ? dynamic_cast<CCLabelTTF*>(sprite->getChildByTag(kTagMessageLabel)) : nullptr;
}

CCFlashPlayer* ScenarioPlayer::getStand(int tag) const {
    return dynamic_cast<CCFlashPlayer*>(const_cast<ScenarioPlayer*>(this)->getChildByTag(tag));
}

// --- the stage -----------------------------------------------------------------------------------------------------

template <class F>
void ScenarioPlayer::forStands(int positions, F f) {
    // Positions are bits that can be combined: left and right together call f twice, left first. A
    // stand whose animation is missing is passed over.
    for (int i = 0; i < 3; ++i)
        if ((positions & kStandBits[i]) != 0)
            if (CCFlashPlayer* stand = getStand(kStandTags[i])) f(stand);
}

void ScenarioPlayer::showName(const std::string& name, const std::string&) {
    auto* plate = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagNamePlate));
    if (!plate) return;
    plate->setVisible(true);
    // The old name goes first, otherwise the two labels would lie over each other.
    removeTagged(plate, kTagNameLabel);
    CCNode* symbol = plate->getObjectFromIndex(kSymbolPlate);
    if (!symbol) return;
    const CCRect box = symbol->boundingBox();
    const std::string font = FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei);
    if (CCLabelTTF* label = CCLabelTTF::create(name.c_str(), font.c_str(), kNameFontSize)) {
        // Anchored at the middle of its left edge, so a longer name grows to the right from the
        // same inset.
        label->setAnchorPoint(CCPoint(0, 0.5f));
        label->setPosition(CCPoint(box.getMinX() + kNameInset, box.getMidY()));
        plate->addChild(label, 10, kTagNameLabel);
    }
}

// Only hides: the message and the name keep their last text, which is why showEmptyWindow clears
// the label itself.
void ScenarioPlayer::hideWindow() {
    if (CCNode* window = getChildByTag(kTagWindow)) window->setVisible(false);
    if (CCNode* plate = getChildByTag(kTagNamePlate)) plate->setVisible(false);
}

void ScenarioPlayer::showEmptyWindow() {
    if (CCNode* window = getChildByTag(kTagWindow)) window->setVisible(true);
    if (CCLabelTTF* label = getMessageLabel()) label->setString("");
}

void ScenarioPlayer::setStand(const std::string& picture, int positions) {
    forStands(positions, [&](CCFlashPlayer* stand) {
        FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(stand, 0, picture);
        stand->setVisible(true);
    });
}

// For "se/bell.mp3", 11 characters long, this cuts 3 from the front and 4 from the end, which
// leaves the 4 characters "bell".
void ScenarioPlayer::playSe(const std::string& file) {
    // The effect's own name, as the sound manager knows it ("se/<name>.mp3").
    const std::string name = file.substr(3, file.size() - 3 - 4);
    SoundManager::GetInstance()->PlaySE(name, false, false);
}

void ScenarioPlayer::setSepia(bool on) {
    // Turning sepia off sets the add-colour shader instead of removing the shader. The background
    // and the three stands change together; the message window is left as it is.
    const auto kind = on ? CCFlashPlayer::kShaderSepia : CCFlashPlayer::kShaderAddColor;
    FlashManager* flash = FlashManager::sharedFlashManager();
    flash->setShaderKind(getChildByTag(kTagBackground), kind);
    for (int tag : kStandTags) flash->setShaderKind(getChildByTag(tag), kind);
}

// The rate divides times, so zero, negative, infinite and NaN values become 1. A rate of 2 halves
// the hold after a new background from 0.3 to 0.15 seconds.
void ScenarioPlayer::setPlayRate(float rate) { m_playRate = rate > 0 && std::isfinite(rate) ? rate : 1.0f; }

void ScenarioPlayer::setEmotion(const std::string& id, const std::string&, bool visible, float scale, float rotation) {
    // The mark's id is the stand it belongs to: 1 left, 2 center, 3 right.
    const int index = std::atoi(id.c_str()) - 1;
    // Id "2" gives index 1, the centre stand. A text that is not a number reads as 0, gives index
    // -1 and is logged as a stand that does not exist.
    CCFlashPlayer* stand = index >= 0 && index < 3 ? getStand(kStandTags[index]) : nullptr;
    if (!stand) {
        CCLogError(kTag, "an emotion mark for stand '%s', which does not exist", id.c_str());
        return;
    }
    // Removing first serves both cases: a mark is replaced, or, with visible false, just taken
    // away.
    removeTagged(stand, kTagEmotion);
    if (!visible) return;
    CCFlashPlayer* mark = CCFlashPlayer::create("y_adv_manp");
    if (!mark) return;
    mark->setSceneForIndex(0);
    mark->setScale(scale);
    mark->setRotation(rotation);
    // As a child of the stand the mark moves and scales with it.
    stand->addChild(mark, 10, kTagEmotion);
}

float ScenarioPlayer::fadeToBgm(const std::string& file) {
    // Kept in a member because the delayed call takes no argument. A second request during the
    // fade replaces the name.
    m_pendingMusic = file;
    SoundManager::GetInstance()->FadeoutBGM(kMusicFade);
    runAction(CCSequence::create(CCDelayTime::create(kMusicFade),
                                 CCCallFunc::create(this, callfunc_selector(ScenarioPlayer::playMusicAfterFade)),
                                 nullptr));
    return kMusicFade;
}

void ScenarioPlayer::playMusicAfterFade() {
    if (!m_pendingMusic.empty()) SoundManager::GetInstance()->PlayBGMByFileName(m_pendingMusic, true);
    // Cleared so that the delayed call of an overlapping request finds nothing to play and does
    // not start the piece again.
    m_pendingMusic.clear();
}

float ScenarioPlayer::fadeOutBgm() {
    // Cancels a piece that is still waiting for an earlier fade, which would otherwise start after
    // this one.
    m_pendingMusic.clear();
    SoundManager::GetInstance()->FadeoutBGM(kMusicFade);
    return kMusicFade;
}

float ScenarioPlayer::changeBackground(const std::string& picture) {
    if (auto* background = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBackground)))
        FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(background, 0, picture);
    // A new place holds a moment before anyone speaks.
    return kBackgroundSeconds / m_playRate;
}

float ScenarioPlayer::playStandEffect(int positions, const std::string&, int count, float seconds) {
    const int times = std::max(1, count);
    // Half of one shake, never shorter than a frame. With 0.3 seconds, a count of 2 and rate 1 it
    // is 0.15, and the returned time is 0.6 seconds.
    const float half = std::max(kFrameSeconds, seconds / m_playRate / 2);
    forStands(positions, [&](CCFlashPlayer* stand) {
        // Each step to the right is followed by an equal one back, so a stand ends where it began.
        stand->runAction(CCRepeat::create(
            CCSequence::create(CCMoveBy::create(half, CCPoint(kShakeDistance, 0)),
                               CCMoveBy::create(half, CCPoint(-kShakeDistance, 0)), nullptr),
            static_cast<unsigned int>(times)));
    });
    return 2 * half * static_cast<float>(times);
}

float ScenarioPlayer::scaleStands(int positions, float scale, float seconds) {
    // At least one frame, also when the script asks for 0 seconds.
    const float time = std::max(kFrameSeconds, seconds / m_playRate);
    forStands(positions, [&](CCFlashPlayer* stand) { stand->runAction(CCScaleTo::create(time, scale)); });
    return time;
}

float ScenarioPlayer::playWholeEffect(const std::string&, int count) {
    const int times = std::max(1, count);
    const float half = kShakeSeconds / m_playRate / 2;
    // Moves the layer itself, so everything on it shakes, the window included. A count of 3 at
    // rate 1 takes 0.6 seconds.
    runAction(CCRepeat::create(CCSequence::create(CCMoveBy::create(half, CCPoint(0, kShakeDistance)),
                                                  CCMoveBy::create(half, CCPoint(0, -kShakeDistance)), nullptr),
                               static_cast<unsigned int>(times)));
    return 2 * half * static_cast<float>(times);
}

float ScenarioPlayer::playScreenEffect(const std::string&, int count) {
    auto* effect = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagScreenEffect));
    // While the opening effect plays it is left alone, because the start of the story hangs on its
    // end. The time is then 0.
    if (!effect || m_effectPending) return 0;
    const int frames = effect->setSceneForIndex(kSceneIn);
    // With 15 frames, a count of 2 and rate 1 this is 30 frames, or one second.
    return static_cast<float>(std::max(1, count) * std::max(frames, 1)) * kFrameSeconds / m_playRate;
}

void ScenarioPlayer::showMessage(const std::string& text, bool waitForTap) {
    if (CCNode* window = getChildByTag(kTagWindow)) window->setVisible(true);
    if (CCLabelTTF* label = getMessageLabel()) label->setString(text.c_str());
    // A message that does not wait leaves the buttons and the tap target as they were.
    if (!waitForTap) return;
    setButtonsEnabled(true);
    setTapTargetEnabled(true);
}

void ScenarioPlayer::openChoice(const std::string& yes, const std::string& no) {
    setButtonsEnabled(false);
    setTapTargetEnabled(false);
    YesNoDialog* dialog = YesNoDialog::create();
    // Without a dialog no answer would come back through closeFinishCallback, so the story is
    // ended rather than left waiting.
    if (!dialog) {
        CCLogError(kTag, "the choice cannot be shown; the story ends");
        kickExit();
        return;
    }
    dialog->setAnswers(yes, no);
    dialog->initTouchPriority(kTouchPriority - 2);
    addChild(dialog, kZDialog, kTagChoiceDialog);
    dialog->animeIn();
}

void ScenarioPlayer::choiceClosed() {
    setButtonsEnabled(true);
    // The choice is answered but no message waits yet, so the tap target is hidden until
    // showMessage needs it.
    if (CCNode* target = getChildByTag(kTagTapTarget)) target->setVisible(false);
}

// --- the end ---------------------------------------------------------------------------------------------------

void ScenarioPlayer::changeScene(CCScene* next, float fade) {
    if (!next) {
        CCLogError(kTag, "the next scene cannot be made; the story stays");
        return;
    }
    CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(fade, next));
}

void ScenarioPlayer::saveAndSendStep(int step) {
    // The step is stored locally first. The request carries no callback, so the scene change does
    // not wait for the server and a failed call is not noticed here.
    if (SettingData* settings = GameManager::sharedGameManager()->getSettingData()) settings->setTutorialStep(step);
    AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, step);
}

void ScenarioPlayer::onEnd(CCNode*) {
    // finish can reach this both directly and through the effect's callback; a second pass would
    // read the step just saved and choose another scene.
    if (m_ended) return;
    m_ended = true;
    GameManager* hub = GameManager::sharedGameManager();
    switch (tutorialStep()) {
        case 1:
            saveAndSendStep(2);
            hub->setPrevTitleLayer(TitleScene::kTitleLayerInputPlayerName);
            changeScene(TitleScene::scene(), kSceneFade);
            return;
        case 4:
            saveAndSendStep(5);
            hub->setPrevLayer(kStoryEndScreen);
            changeScene(MainScene::scene(), kSceneFade);
            return;
        case 8:
            saveAndSendStep(9);
            changeScene(CardBattle::scene(), kSceneFade);
            return;
        case 11:
            saveAndSendStep(12);
            hub->setPrevTitleLayer(TitleScene::kTitleLayerDownloadResources);
            changeScene(TitleScene::scene(), kSceneFade);
            return;
        default: break;
    }
    // Asked after the tutorial and before the story data, in the same order as scriptPath, so that
    // the end matches the script that was played.
    if (SummonAdvertisementLayer::isAdvertiseGo()) {
        if (CCScene* advertisement = SummonAdvertisementLayer::scene())
            changeScene(advertisement, kSceneFade);
        else
            SummonAdvertisementLayer::Close();
        return;
    }
    ScenarioData* story = hub->getScenarioData();
    // Without story data the story counts as a plain one and goes on to the checks of the previous
    // screen.
    const int kind = story ? static_cast<int>(story->getDestScene()) : ScenarioData::kTransitionStory;
    if (kind == ScenarioData::kTransitionBondEffect) {
        changeScene(BondEffectScene::scene(), kSceneFade);
        return;
    }
    if (kind == ScenarioData::kTransitionBattle) {
        changeScene(CardBattle::scene(), kSceneFade);
        return;
    }
    const int previous = hub->getPrevLayer();
    if (previous == kStoryReplayScreen || previous == kBookProfileScreen) {
        CCArray* list = story ? story->getScriptList() : nullptr;
        if (list && list->count() > 0) {
            auto* name = dynamic_cast<CCString*>(list->objectAtIndex(0));
            // Copied before the entry is removed, since removing it from the list may free the
            // string.
            const std::string next = name ? name->getCString() : std::string();
            list->removeObjectAtIndex(0);
            // The next script becomes the prologue and is played by a new scene. Each run takes
            // one name off the list, so two names left mean two more scenes before the branch
            // below is reached.
            story->setprologue_script(next);
            story->setScriptType(ScenarioData::kScriptPrologue);
            changeScene(ScenarioPlayer::scene(), kSceneFade);
            return;
        }
        changeScene(story && story->getIsPlayPrologue() ? BondEffectScene::scene() : MainScene::scene(), kSceneFade);
        return;
    }
    // From any other screen the battle data has to arrive before the main scene is opened.
    setButtonsEnabled(false);
    requestBattleData();
}

void ScenarioPlayer::requestBattleData() {
    // At most one progress layer is shown. The request goes out even when that layer cannot be
    // made.
    if (!getChildByTag(kTagProceed))
        if (ProceedLayer* proceed = ProceedLayer::create()) {
            proceed->setType(ProceedLayer::kTypeAnimation);
            addChild(proceed, kZDialog + 1, kTagProceed);
            proceed->animeIn();
        }
    AmfLoader::sharedAmfLoader()->requestAllBattleData(this, callfuncO_selector(ScenarioPlayer::endRequestBattleData));
}

void ScenarioPlayer::endRequestBattleData(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    if (answer && answer->getStatus() == ServerObject::kStatusCodeSuccess) {
        changeScene(MainScene::scene(), kSceneFade);
        return;
    }
    removeTagged(this, kTagProceed);
    // No usable reply means the request may be sent again; a reply with an error status leads back
    // to the title once the dialog is closed.
    m_retry = answer == nullptr;
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        CCLogError(kTag, "no error dialog can be shown; the story's end waits");
        return;
    }
    // A retry that fails too must not leave the earlier dialog under the same tag, because
    // onErrorDialogOk looks it up by that tag.
    removeTagged(this, kTagErrorDialog);
    addChild(dialog, kZDialog + 2, kTagErrorDialog);
    dialog->animeIn(answer, nullptr, this, callfuncND_selector(ScenarioPlayer::onErrorDialogOk),
                    callfuncND_selector(ScenarioPlayer::onErrorDialogOk));
}

void ScenarioPlayer::onErrorDialogOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagErrorDialog))) {
        // Registered before the closing starts. The dialog is removed only in onErrorDialogClosed,
        // not inside its own button's callback.
        dialog->addCloseHandler(this, callfunc_selector(ScenarioPlayer::onErrorDialogClosed));
        dialog->animeOut();
    }
}

void ScenarioPlayer::onErrorDialogClosed() {
    removeTagged(this, kTagErrorDialog);
    // Uses the choice made when the reply came in; requestBattleData then shows the progress layer
    // again.
    if (m_retry) {
        requestBattleData();
        return;
    }
    changeScene(TitleScene::scene(), kTitleFade);
}
