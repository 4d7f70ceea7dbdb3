// The battle layer's panels: the pause menu and its settings panel, giving up, the continue offer with
// its last-chance question and error popup, and the resume file written and read around them. Each panel
// is an animation on the layer that moves from scene to scene at its own scene ends: the field is frozen
// while most of them show, so their waits cannot run on the battle's timeline.

#include "AmfLoader.h"
#include "BattleInfo.h"
#include "BattleResume.h"
#include "CCControlSlider.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScheduler.h"
#include "CardBattle.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "PlayerInfo.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "UserInfo.h"

#include <cmath>

namespace {

constexpr const char* kLogTag = "CardBattle";

constexpr const char* kPauseMenuAnimation = "out_3-2_battle_menu";
constexpr const char* kSettingsAnimation = "btl_menu_2";
constexpr const char* kGiveUpAnimation = "out_3-4_giveup";
constexpr const char* kContinueAnimation = "out_3-6_continue";
constexpr const char* kContinueLastAnimation = "out_3-7_continue_last";
constexpr const char* kErrorAnimation = "versatile_pop01";
constexpr const char* kNumberAnimation = "btl_menu_number";
constexpr const char* kTitleFont = "fonts/android/ChiauHei-Extra-Big5.ttf";

// Tags of the panels not in the layer's own list, and of the buttons' menu inside each panel.
constexpr int kTagSettingsAnimation = 56;
constexpr int kTagGiveUpPanel = 52;
constexpr int kTagButtons = 1000, kTagLabel = 1001;

// The layer's z values and the buttons' z values share one scale but not one parent: a buttons'
// menu is added inside its panel, so its value orders it only among that panel's children. The
// settings panel can share 35 with the pause menu because the menu is hidden while the settings
// show.
constexpr int kZPauseMenu = 35, kZPauseButtons = 36, kZGiveUp = 37, kZQuestionButtons = 38, kZContinue = 39,
              kZContinueButtons = 40, kZSettings = 35;

// Pause menu scenes.
constexpr int kMenuOpening = 0, kMenuReopening = 1, kMenuIdle = 2, kMenuToSettings = 3, kMenuToGiveUp = 4,
              kMenuClosing = 5;
// Settings panel scenes.
constexpr int kSettingsOpening = 0, kSettingsIdle = 1, kSettingsClosing = 2, kSettingsSE = 4, kSettingsVoice = 5,
              kSettingsHyouiOn = 6, kSettingsHyouiOff = 7, kSettingsEffectOn = 8, kSettingsEffectOff = 9;
// Question panels (give up, last chance): opening, idle, yes, no.
constexpr int kQuestionOpening = 0, kQuestionIdle = 1, kQuestionYes = 2, kQuestionNo = 3;
// Continue panel scenes.
constexpr int kContinueOpening = 0, kContinueReopening = 1, kContinueIdle = 2, kContinueYes = 3, kContinueNo = 4;
// Error popup scenes.
constexpr int kErrorOpening = 0, kErrorIdle = 1, kErrorClosing = 2;

constexpr int kContinueGemObject = 6;
constexpr int kErrorMessageObject = 1;
constexpr int kTitleObject = 16;

constexpr ccColor3B kErrorTextColour{60, 40, 20};
constexpr int kEffectConfirm = 7, kEffectTest = 11;
constexpr int kBgmNormal = 4, kBgmBoss = 5;
// Both delays run on the battle's timeline, not on a panel's scene end.
constexpr float kResumedPauseDelay = 0.1f, kRetryDelay = 0.1f;

// x and y are the centre of the touch area, as item() anchors it in the middle. kYesButton covers
// x 155 to 305 and kNoButton x 337 to 487, so the two do not overlap.
struct Button {
    float x, y, width, height;
};
constexpr Button kSettingsButton{320, 317, 400, 80}, kGiveUpButton{320, 217, 400, 80},
    kReturnButton{320, 117, 400, 80}, kReturnOverPause{572, 1066, 120, 63};
constexpr Button kYesButton{230, 435, 150, 72}, kNoButton{412, 435, 150, 72};
constexpr Button kErrorCloseButton{320, 423, 200, 80};

// The counters of the pause menu: object, then the dropTotals index it shows.
constexpr std::pair<int, int> kMenuCounters[] = {{2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},
                                                 {7, 11},  {8, 12},  {9, 13},  {10, 14}, {11, 15},
                                                 {12, 16}, {13, 0},  {14, 21}, {15, 20}};

// The settings panel's switches: the picture names in its artwork and which of them is lit.
constexpr const char* kSwitchOn = "ingame/on.png";
constexpr const char* kSwitchOnLit = "ingame/on+50.png";
constexpr const char* kSwitchOff = "ingame/off.png";
constexpr const char* kSwitchOffLit = "ingame/off+50.png";

// May be null. The callers then show defaults and skip the storing, but the panels still work.
SettingData* settings() { return GameManager::sharedGameManager()->getSettingData(); }

// A missing user or player counts as 0 gems, which continueYesEnd treats like an empty purse.
int totalGems() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    return player ? player->getTotalGem() : 0;
}

// Removes the child with that tag when there is one (a panel that never opened is no fault).
void removeTagged(CCNode* parent, int tag) {
    if (CCNode* child = parent ? parent->getChildByTag(tag) : nullptr) child->removeFromParentAndCleanup(true);
}

// The position is in the panel's own coordinates: the menu holding the item is set to (0, 0), and
// the panels stand at the layer's origin.
CCMenuItem* item(CCObject* target, SEL_MenuHandler selector, const Button& b) {
    CCMenuItem* i = CCMenuItem::create(target, selector);
    i->setContentSize(CCSize(b.width, b.height));
    i->setAnchorPoint(CCPoint(0.5f, 0.5f));
    i->setPosition(CCPoint(b.x, b.y));
    return i;
}

// Replaces the menu a panel already has, so a scene end that is reached several times, such as
// pauseInEnd, does not stack a second set of buttons. A null panel is accepted because callers
// pass the result of playPanel straight in.
void addButtons(CCNode* panel, int z, std::initializer_list<CCMenuItem*> items) {
    if (!panel) return;
    removeTagged(panel, kTagButtons);
    CCMenu* menu = CCMenu::create();
    for (CCMenuItem* i : items) menu->addChild(i);
    menu->setPosition(CCPoint(0, 0));
    panel->addChild(menu, z, kTagButtons);
}

// Button handlers call this before they start the next scene. If the buttons stayed during that
// scene, a second tap could start it again or begin a different answer.
void removeButtons(CCNode* panel) {
    if (panel) removeTagged(panel, kTagButtons);
}

// A one-line white label on a symbol, replacing the one it had: anchored at its left edge (0), centre
// (0.5) or right edge (1), half way up.
void placeLabel(CCNode* place, const std::string& text, float size, float anchorX) {
    if (!place) return;
    removeTagged(place, kTagLabel);
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), kTitleFont, size);
    if (!label) return;
    label->setColor(ccc3(255, 255, 255));
    label->setAnchorPoint(CCPoint(anchorX, 0.5f));
    const CCSize box = place->getContentSize();
    // The anchor and the position use the same fraction of the box. In a box 200 wide and 40 high,
    // anchorX 1 puts the label's right edge at (200, 20), so longer text grows to the left; 0.5
    // centres it at (100, 20).
    label->setPosition(CCPoint(box.width * anchorX, box.height / 2));
    place->addChild(label, 0, kTagLabel);
}

// Exactly one of the two pictures is lit. With on true the first name gets the lit "on" picture
// and the second the plain "off"; with on false it is the other way round. Both callers do this
// before they start a scene.
void setSwitchPictures(CCFlashPlayer* panel, const char* onName, const char* offName, bool on) {
    panel->setChangeImageData(onName, on ? kSwitchOnLit : kSwitchOn);
    panel->setChangeImageData(offName, on ? kSwitchOff : kSwitchOffLit);
}

}  // namespace

// ---- Panels ----

CCFlashPlayer* CardBattle::panel(int tag) { return dynamic_cast<CCFlashPlayer*>(getChildByTag(tag)); }

// Puts up a new panel under the tag, in place of any old one, and starts its first scene. Returns
// null when the animation cannot be created; nothing is then on the layer and the end callback
// will not come, so a caller that has frozen or hidden something must undo it itself.
CCFlashPlayer* CardBattle::openPanel(const char* name, int z, int tag, int sceneIndex, SEL_CallFuncN end) {
    removeTagged(this, tag);
    CCFlashPlayer* player = CCFlashPlayer::create(name);
    if (!player) {
        CCLogError(kLogTag, "no \"%s\" animation; the panel (tag %d) cannot open", name, tag);
        return nullptr;
    }
    player->setAnchorPoint(CCPoint(0, 0));
    player->setPosition(CCPoint(0, 0));
    // The child has to be on the layer before playPanel runs, because playPanel finds it by its
    // tag.
    addChild(player, z, tag);
    GameTrace::dialog(name, tag);
    playPanel(tag, sceneIndex, end);
    return player;
}

// Moves an open panel to another scene and makes it visible again if it was hidden. With an end
// callback, the panel's flow goes on when the scene ends; idle scenes pass null and wait for a
// button. Returns null when no panel has the tag, which addButtons, showGems and showErrorMessage
// accept.
CCFlashPlayer* CardBattle::playPanel(int tag, int sceneIndex, SEL_CallFuncN end) {
    CCFlashPlayer* player = panel(tag);
    if (!player) return nullptr;
    player->setVisible(true);
    // The end timer is armed when the scene starts, with the callback set at that moment.
    player->setEndCallbackOnce(end ? this : nullptr, end);
    player->setSceneForIndex(static_cast<unsigned>(sceneIndex));
    return player;
}

// Stops or restarts the timers and actions of a node and of its whole subtree. It works on the
// children present at the time of the call: a node added after a freeze runs normally.
void CardBattle::pauseAllChildren(CCNode* node, bool pause) {
    if (!node) return;
    if (pause)
        node->pauseSchedulerAndActions();
    else
        node->resumeSchedulerAndActions();
    if (CCArray* children = node->getChildren())
        for (CCObject* child : *children) pauseAllChildren(static_cast<CCNode*>(child), pause);
}

// ---- Pause menu ----

void CardBattle::pauseTrigger() {
    // A masked layer (the possession dialog, a menu already open, the continue offer) takes no menu.
    if (!isMasking(false)) m_model.setNeedPause(true);
}

// Asks whether the menu exists, not whether it is visible: it also counts as open while it is
// hidden behind the settings or the give-up question.
bool CardBattle::isPauseMenuOpen() { return getChildByTag(kTagPauseMenu) != nullptr; }

void CardBattle::openPauseMenu() { pause(nullptr); }

void CardBattle::pause(CCObject*) {
    if (m_setup.tutorialBattle != 0 || isMasking(false) || m_model.getBattleEnd()) return;
    // The freeze comes before the menu is added. The other way round, the menu would be frozen
    // with the field, its opening scene would not end and pauseInEnd would not be called.
    pauseAllChildren(this, true);
    if (!openPanel(kPauseMenuAnimation, kZPauseMenu, kTagPauseMenu, kMenuOpening,
                   callfuncN_selector(CardBattle::pauseInEnd))) {
        // Without a menu there is no button to resume with, so the field is released at once.
        pauseAllChildren(this, false);
        return;
    }
    SoundManager::GetInstance()->PlaySE(kEffectConfirm);
    // The names stay while the menu shows: their timed removal waits on the frozen battle clock.
    for (BattleCard* enemy : m_model.getEnemies()) showEnemyName(enemy);
}

// Reached after the opening scene and again after each return from the settings or the give-up
// question. A new scene builds its symbols afresh, so the counters, the title and the buttons are
// all put on again here.
void CardBattle::pauseInEnd(CCNode*) {
    CCFlashPlayer* menu = playPanel(kTagPauseMenu, kMenuIdle, nullptr);
    if (!menu) return;
    for (const auto& [object, index] : kMenuCounters) {
        CCNode* place = FlashSymbol::at(menu, object, "pause menu counter");
        // Its digit places are those of the first scene, shown from the start.
        CCFlashPlayer* number = place ? playerAt(kNumberAnimation, 0) : nullptr;
        if (!number) continue;
        place->addChild(number);
        // The total is raised to at least 0 before the cast: -3 would otherwise become an enormous
        // unsigned number. The pairs in the table are object and index, so object 13 shows
        // dropTotals[0] and object 2 shows dropTotals[1].
        number->UpdateNumber2(static_cast<unsigned long long>(std::max(0, m_model.dropTotals[static_cast<std::size_t>(index)])),
                              0, 9, 0, false, ccc4f(1, 1, 1, 1));
    }
    BattleInfo* info = GameManager::sharedGameManager()->getBattleInfo();
    placeLabel(FlashSymbol::at(menu, kTitleObject, "pause menu title"), info ? info->getBattleStageName() : "", 30,
               0.5f);
    // The last two items share one handler, so the battle can be resumed from the menu's own
    // button or from the small area at the upper right.
    addButtons(menu, kZPauseButtons,
               {item(this, menu_selector(CardBattle::setting), kSettingsButton),
                item(this, menu_selector(CardBattle::giveup), kGiveUpButton),
                item(this, menu_selector(CardBattle::returnBattle), kReturnButton),
                item(this, menu_selector(CardBattle::returnBattle), kReturnOverPause)});
}

void CardBattle::returnBattle(CCObject*) {
    CCFlashPlayer* menu = panel(kTagPauseMenu);
    removeButtons(menu);
    playPanel(kTagPauseMenu, kMenuClosing, callfuncN_selector(CardBattle::returnBattleEnd));
    // Takes off the names that pause() put up. The field stays frozen until the closing scene has
    // ended.
    for (BattleCard* enemy : m_model.getEnemies())
        if (CCNode* node = cardNode(enemy)) removeTagged(node, kTagCardName);
}

void CardBattle::returnBattleEnd(CCNode*) {
    // The menu goes first, then everything left on the layer is released and the battle's clock
    // runs again.
    removeTagged(this, kTagPauseMenu);
    pauseAllChildren(this, false);
}

void CardBattle::deserialize_pause() {
    // The wait counts battle time, so the menu opens only once the resumed battle has begun to
    // run. pause() still makes its own checks at that moment and may refuse.
    m_model.timeline().afterSeconds(kResumedPauseDelay, [this] { pause(nullptr); });
}

// ---- Settings ----

void CardBattle::setting(CCObject*) {
    removeButtons(panel(kTagPauseMenu));
    playPanel(kTagPauseMenu, kMenuToSettings, callfuncN_selector(CardBattle::settingIn));
}

void CardBattle::settingIn(CCNode*) {
    // Hidden, not removed: settingOutEnd plays the reopening scene on this same menu, and
    // playPanel makes it visible again.
    if (CCNode* menu = getChildByTag(kTagPauseMenu)) menu->setVisible(false);
    SettingData* s = settings();
    // These steps follow openPanel but are written out, because the switch pictures have to be set
    // between creating the player and starting its first scene.
    removeTagged(this, kTagSettingsAnimation);
    CCFlashPlayer* panel = CCFlashPlayer::create(kSettingsAnimation);
    if (!panel) {
        CCLogError(kLogTag, "no \"%s\" animation; back to the pause menu", kSettingsAnimation);
        // Takes the normal way out: there is no settings animation to remove, and the hidden pause
        // menu reopens with its buttons.
        settingOutEnd(nullptr);
        return;
    }
    // Without settings data both switches are drawn as on, which agrees with battleEffectsOn() in
    // the hits file: it also answers true when there is no data.
    setSwitchPictures(panel, "on.png", "off.png", !s || s->getIsHyouiConfirm());
    setSwitchPictures(panel, "on_effect.png", "off_effect.png", !s || s->getIsBattleEffectON());
    panel->setAnchorPoint(CCPoint(0, 0));
    addChild(panel, kZSettings, kTagSettingsAnimation);
    GameTrace::dialog(kSettingsAnimation, kTagSettingsAnimation);
    playPanel(kTagSettingsAnimation, kSettingsOpening, callfuncN_selector(CardBattle::settingInEnd));
}

void CardBattle::settingInEnd(CCNode*) {
    playPanel(kTagSettingsAnimation, kSettingsIdle, nullptr);
    removeTagged(this, kTagSettingsPanel);
    // The controls stand on a node of their own beside the animation, not inside it. The animation
    // changes scene on every test or switch, while the buttons and sliders, and a drag in
    // progress, stay as they are. Added later at the same z, the holder is drawn above the
    // artwork.
    CCNode* holder = CCNode::create();
    addChild(holder, kZSettings, kTagSettingsPanel);
    CCMenu* menu = CCMenu::create();
    menu->setPosition(CCPoint(0, 0));
    const Button close{56, 935, 96, 56}, se{525, 425, 80, 72}, voice{525, 256, 80, 72}, hyouiOn{204, 744, 200, 72},
        hyouiOff{435, 744, 200, 72}, effectOn{204, 104, 200, 72}, effectOff{435, 104, 200, 72};
    menu->addChild(item(this, menu_selector(CardBattle::settingOut), close));
    menu->addChild(item(this, menu_selector(CardBattle::settingSE), se));
    menu->addChild(item(this, menu_selector(CardBattle::settingVOICE), voice));
    menu->addChild(item(this, menu_selector(CardBattle::settingHyouiON), hyouiOn));
    menu->addChild(item(this, menu_selector(CardBattle::settingHyouiOFF), hyouiOff));
    menu->addChild(item(this, menu_selector(CardBattle::settingEffectON), effectOn));
    menu->addChild(item(this, menu_selector(CardBattle::settingEffectOFF), effectOff));
    holder->addChild(menu);
    SettingData* s = settings();
    struct Slider {
        float y, maximum, value;
        SEL_CCControlHandler handler;
    };
    // Each row is height, top of the range, starting value and handler. The tops differ, so the
    // same knob position means a different volume: halfway is 0.35 for the voice, 0.225 for
    // effects and 0.2 for the music. Without settings data each slider starts at its top.
    const Slider sliders[] = {
        {261, 0.7f, s ? s->getVolumeVoice() : 0.7f, cccontrol_selector(CardBattle::settingSliderVOICE)},
        {421, 0.45f, s ? s->getVolumeSe() : 0.45f, cccontrol_selector(CardBattle::settingSliderSE)},
        {581, 0.4f, s ? s->getVolumeBgm() : 0.4f, cccontrol_selector(CardBattle::settingSliderBGM)},
    };
    for (const Slider& sl : sliders) {
        CCControlSlider* slider =
            CCControlSlider::create("ingame/grey_bar.png", "ingame/pink_bar.png", "ingame/tsumami.png");
        if (!slider) {
            CCLogError(kLogTag, "the settings panel's slider pictures are missing");
            continue;
        }
        slider->setAnchorPoint(CCPoint(0, 0.5f));
        slider->setPosition(CCPoint(88, sl.y));
        slider->setMinimumValue(0.f);
        slider->setMaximumValue(sl.maximum);
        // The range is set first because setValue clamps to it: a stored effect volume of 0.6
        // would show as 0.45.
        slider->setValue(sl.value);
        // A lower number is asked first for a touch. CCMenu uses -128, so the sliders come before
        // the menus.
        slider->setTouchPriority(-200);
        // The handler is added after the starting value. CCControlSlider reports setValue as a
        // change, so with the handler already in place, merely opening the panel would store
        // volumes and could start the music.
        slider->addTargetWithActionForControlEvents(this, sl.handler, CCControlEventValueChanged);
        holder->addChild(slider);
    }
}

// Brings the panel back to idle after a test or switch scene. The buttons stay active during those
// scenes; another tap just starts its own scene with a new end callback.
void CardBattle::settingWait(CCNode*) { playPanel(kTagSettingsAnimation, kSettingsIdle, nullptr); }

void CardBattle::settingOut(CCObject*) {
    // The controls are taken away before the closing scene, so no setting can change while the
    // panel closes.
    removeTagged(this, kTagSettingsPanel);
    playPanel(kTagSettingsAnimation, kSettingsClosing, callfuncN_selector(CardBattle::settingOutEnd));
}

// Ends the settings and shows the pause menu again; the reopening scene leads to pauseInEnd, which
// restores its contents. settingIn also calls it directly when the panel cannot be created.
void CardBattle::settingOutEnd(CCNode*) {
    removeTagged(this, kTagSettingsAnimation);
    playPanel(kTagPauseMenu, kMenuReopening, callfuncN_selector(CardBattle::pauseInEnd));
}

void CardBattle::settingSE(CCObject*) {
    SoundManager::GetInstance()->PlaySE(kEffectTest);
    playPanel(kTagSettingsAnimation, kSettingsSE, callfuncN_selector(CardBattle::settingWait));
}

void CardBattle::settingVOICE(CCObject*) {
    SoundManager* sound = SoundManager::GetInstance();
    // Silences channels 0 to 2 first, so a voice from the frozen battle does not sound over the
    // sample. These are the same channels whose volume settingSliderVOICE sets.
    for (int channel = 0; channel < 3; ++channel) sound->StopVoice(channel);
    sound->PlayVoice("tittle", 7, nullptr, nullptr, false);
    playPanel(kTagSettingsAnimation, kSettingsVoice, callfuncN_selector(CardBattle::settingWait));
}

// Serves both switches: possession picks the confirmation, otherwise battle effects. For (false,
// false) it stores effects off, lights "off_effect.png" and plays scene 9, then settingWait
// returns to idle. Without settings data nothing is stored, though the picture still changes. The
// effects setting is read anew for each effect, so it applies from the next one.
void CardBattle::applySwitch(bool possession, bool on) {
    if (SettingData* s = settings()) {
        if (possession)
            s->setIsHyouiConfirm(on);
        else
            s->setIsBattleEffectON(on);
    }
    CCFlashPlayer* panel = this->panel(kTagSettingsAnimation);
    if (!panel) return;
    if (possession)
        setSwitchPictures(panel, "on.png", "off.png", on);
    else
        setSwitchPictures(panel, "on_effect.png", "off_effect.png", on);
    const int scene = possession ? (on ? kSettingsHyouiOn : kSettingsHyouiOff) : (on ? kSettingsEffectOn : kSettingsEffectOff);
    playPanel(kTagSettingsAnimation, scene, callfuncN_selector(CardBattle::settingWait));
}

void CardBattle::settingHyouiON(CCObject*) { applySwitch(true, true); }
void CardBattle::settingHyouiOFF(CCObject*) { applySwitch(true, false); }
void CardBattle::settingEffectON(CCObject*) { applySwitch(false, true); }
void CardBattle::settingEffectOFF(CCObject*) { applySwitch(false, false); }

void CardBattle::settingSliderBGM(CCObject* sender, unsigned int) {
    auto* slider = dynamic_cast<CCControlSlider*>(sender);
    if (!slider) return;
    const float volume = slider->getValue();
    if (SettingData* s = settings()) s->setVolumeBgm(volume);
    SoundManager* sound = SoundManager::GetInstance();
    sound->SetBGMVolume(volume);
    // Starts the music when the slider leaves zero and none is playing. Once it plays, further
    // movement only changes the volume.
    if (!sound->IsPlayBGM() && volume > 0.f) sound->PlayBGM(kBgmNormal, true);
}

void CardBattle::settingSliderSE(CCObject* sender, unsigned int) {
    auto* slider = dynamic_cast<CCControlSlider*>(sender);
    if (!slider) return;
    if (SettingData* s = settings()) s->setVolumeSe(slider->getValue());
    SoundManager::GetInstance()->SetSEVolume(slider->getValue());
}

void CardBattle::settingSliderVOICE(CCObject* sender, unsigned int) {
    auto* slider = dynamic_cast<CCControlSlider*>(sender);
    if (!slider) return;
    if (SettingData* s = settings()) s->setVolumeVoice(slider->getValue());
    // The voice volume is kept per channel, so one slider has to set all three.
    for (int channel = 0; channel < 3; ++channel) SoundManager::GetInstance()->SetVoiceVolume(channel, slider->getValue());
}

// ---- Give up ----

void CardBattle::giveup(CCObject*) {
    removeButtons(panel(kTagPauseMenu));
    playPanel(kTagPauseMenu, kMenuToGiveUp, callfuncN_selector(CardBattle::giveupIn));
}

void CardBattle::giveupIn(CCNode*) {
    // Kept hidden under the question, so that answering no can reopen it.
    if (CCNode* menu = getChildByTag(kTagPauseMenu)) menu->setVisible(false);
    if (!openPanel(kGiveUpAnimation, kZGiveUp, kTagGiveUpPanel, kQuestionOpening,
                   callfuncN_selector(CardBattle::giveupInEnd)))
        giveupNoEnd(nullptr);
}

void CardBattle::giveupInEnd(CCNode*) {
    // When the panel is gone, playPanel returns null and addButtons does nothing.
    addButtons(playPanel(kTagGiveUpPanel, kQuestionIdle, nullptr), kZQuestionButtons,
               {item(this, menu_selector(CardBattle::giveupYes), kYesButton),
                item(this, menu_selector(CardBattle::giveupNo), kNoButton)});
}

void CardBattle::giveupYes(CCObject*) {
    removeButtons(panel(kTagGiveUpPanel));
    playPanel(kTagGiveUpPanel, kQuestionYes, callfuncN_selector(CardBattle::giveupYesEnd));
}

void CardBattle::giveupNo(CCObject*) {
    removeButtons(panel(kTagGiveUpPanel));
    playPanel(kTagGiveUpPanel, kQuestionNo, callfuncN_selector(CardBattle::giveupNoEnd));
}

// The field is not released here, unlike in returnBattleEnd: the battle is left while still
// frozen. The defeat is decided and the result recorded before exitDo.
void CardBattle::giveupYesEnd(CCNode*) {
    removeTagged(this, kTagGiveUpPanel);
    m_model.defeatDecided();
    GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::GaveUp);
    exitDo();
}

// Back to the pause menu, also when the question's animation could not be opened. The field stays
// frozen throughout.
void CardBattle::giveupNoEnd(CCNode*) {
    removeTagged(this, kTagGiveUpPanel);
    playPanel(kTagPauseMenu, kMenuReopening, callfuncN_selector(CardBattle::pauseInEnd));
}

// ---- Continue ----

void CardBattle::showGems(CCFlashPlayer* continuePanel) {
    if (!continuePanel) return;
    // Anchored at the symbol's right edge, so a count with more digits grows to the left. Callers
    // put it on again with each scene, because a new scene builds its symbols afresh.
    placeLabel(FlashSymbol::at(continuePanel, kContinueGemObject, "continue gems"), std::to_string(totalGems()), 30, 1.f);
}

// Yes leads to continueYesEnd, which saves and then asks the server. No does not decide anything
// yet: it leads to the last-chance question, whose own no returns to this offer.
void CardBattle::openContinueOffer() {
    showGems(openPanel(kContinueAnimation, kZContinue, kTagContinuePanel, kContinueOpening,
                       callfuncN_selector(CardBattle::continueInEnd)));
}

void CardBattle::continueInEnd(CCNode*) {
    CCFlashPlayer* offer = playPanel(kTagContinuePanel, kContinueIdle, nullptr);
    showGems(offer);
    addButtons(offer, kZContinueButtons,
               {item(this, menu_selector(CardBattle::continueYes), kYesButton),
                item(this, menu_selector(CardBattle::continueNo), kNoButton)});
}

void CardBattle::continueNo(CCObject*) {
    removeButtons(panel(kTagContinuePanel));
    showGems(playPanel(kTagContinuePanel, kContinueNo, callfuncN_selector(CardBattle::continueNoEnd)));
}

void CardBattle::continueNoEnd(CCNode*) {
    // The offer is hidden and kept, as continueCheckNoEnd may reopen it.
    if (CCNode* offer = getChildByTag(kTagContinuePanel)) offer->setVisible(false);
    openPanel(kContinueLastAnimation, kZContinue, kTagContinueLastPanel, kQuestionOpening,
              callfuncN_selector(CardBattle::continueCheckInEnd));
}

void CardBattle::continueCheckInEnd(CCNode*) {
    addButtons(playPanel(kTagContinueLastPanel, kQuestionIdle, nullptr), kZContinueButtons,
               {item(this, menu_selector(CardBattle::continueCheckYes), kYesButton),
                item(this, menu_selector(CardBattle::continueCheckNo), kNoButton)});
}

void CardBattle::continueCheckYes(CCObject*) {
    removeButtons(panel(kTagContinueLastPanel));
    playPanel(kTagContinueLastPanel, kQuestionYes, callfuncN_selector(CardBattle::continueCheckYesEnd));
}

void CardBattle::continueCheckNo(CCObject*) {
    removeButtons(panel(kTagContinueLastPanel));
    playPanel(kTagContinueLastPanel, kQuestionNo, callfuncN_selector(CardBattle::continueCheckNoEnd));
}

// Drops the question and replays the offer's reopening scene, which makes the hidden panel visible
// and ends in continueInEnd with fresh buttons.
void CardBattle::continueCheckNoEnd(CCNode*) {
    removeTagged(this, kTagContinueLastPanel);
    showGems(playPanel(kTagContinuePanel, kContinueReopening, callfuncN_selector(CardBattle::continueInEnd)));
}

void CardBattle::continueYes(CCObject*) {
    removeButtons(panel(kTagContinuePanel));
    playPanel(kTagContinuePanel, kContinueYes, callfuncN_selector(CardBattle::continueYesEnd));
}

void CardBattle::continueYesEnd(CCNode*) {
    // Saved before either way on, so the battle is on file both when the player leaves for lack of
    // gems and while the server is being asked. With 0 gems the battle is left; with 1 or more the
    // request goes out.
    serialize(getBattleDataPath());
    if (totalGems() < 1) {
        GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::ContinueWithoutGems);
        exitDo();
        return;
    }
    sendContinueRequest();
}

// Sends the log id and the continue number, for the first attempt and for retries alike. Without
// battle info it sends an empty id and 0. The answer arrives in endRequestContinueBattle.
void CardBattle::sendContinueRequest() {
    BattleInfo* info = GameManager::sharedGameManager()->getBattleInfo();
    AmfLoader::sharedAmfLoader()->requestContinueBattle(this, callfuncO_selector(CardBattle::endRequestContinueBattle),
                                                        info ? info->getLogId() : std::string(),
                                                        info ? info->getContinueNum() : 0);
}

void CardBattle::endRequestContinueBattle(CCObject* reply) {
    // A reply that is null or not a ServerObject reaches the model as null; the model decides what
    // follows.
    m_model.continueReplied(dynamic_cast<ServerObject*>(reply));
}

void CardBattle::continued() {
    // The four reserve menus have consecutive tags, in the same order as reserveAvailable.
    for (int i = 0; i < 4; ++i)
        if (CCNode* menu = getChildByTag(kTagFirstReserve + i)) menu->setVisible(m_model.reserveAvailable[static_cast<std::size_t>(i)]);
    removeTagged(this, kTagContinuePanel);
}

void CardBattle::continueRefused() { continueErrorPopOpen(); }

// The order matters: the model applies the continue first, continued() then reads the reserves
// from it, and the file is written last so that it holds the continued battle rather than the lost
// one.
void CardBattle::continueDo() {
    m_model.continueDo();
    continued();
    serialize(getBattleDataPath());
}

// ---- Continue errors ----

void CardBattle::continueErrorPopOpen() {
    // Only hidden: it stays on the layer during retries until continued() removes it.
    if (CCNode* offer = getChildByTag(kTagContinuePanel)) offer->setVisible(false);
    showErrorMessage(openPanel(kErrorAnimation, kZContinue, kTagContinueErrorPopup, kErrorOpening,
                               callfuncN_selector(CardBattle::continueErrorPopWait)));
}

// Called for the opening, idle and closing scenes in turn, since each scene needs the text put on
// again.
void CardBattle::showErrorMessage(CCFlashPlayer* popup) {
    if (!popup) return;
    FontManager::sharedFontManager()->setTTFontToFlash(popup, kErrorMessageObject, m_model.continueErrorMessage,
                                                       FontManager::kTTFFontChiauHei, 28, kErrorTextColour, 1,
                                                       kTagLabel, 1);
}

void CardBattle::continueErrorPopWait(CCNode*) {
    CCFlashPlayer* popup = playPanel(kTagContinueErrorPopup, kErrorIdle, nullptr);
    showErrorMessage(popup);
    addButtons(popup, kZContinueButtons,
               {item(this, menu_selector(CardBattle::continueErrorPopCloseButton), kErrorCloseButton)});
}

void CardBattle::continueErrorPopCloseButton(CCObject*) {
    removeButtons(panel(kTagContinueErrorPopup));
    showErrorMessage(playPanel(kTagContinueErrorPopup, kErrorClosing, callfuncN_selector(CardBattle::continueErrorPopClose)));
}

void CardBattle::continueErrorPopClose(CCNode*) {
    removeTagged(this, kTagContinueErrorPopup);
    // Kind 1 ends the battle with an error result. Any other kind sends the same request again 0.1
    // seconds later, without a new question to the player.
    if (m_model.continueErrorKind == 1) {
        GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::ContinueError);
        exitDo();
        return;
    }
    m_model.timeline().afterSeconds(kRetryDelay, [this] { continueErrorRetry(); });
}

void CardBattle::continueErrorRetry() { sendContinueRequest(); }

// ---- Resume file ----

void CardBattle::writeResumeFile() { serialize(getBattleDataPath()); }

// Writes the battle to the path and returns whether a file was written. It refuses without
// settings data and up to tutorial step 15; step 16 is the first that saves.
bool CardBattle::serialize(const std::string& path) {
    SettingData* s = settings();
    if (!s || s->getTutorialStep() <= 15) return false;
    BattleResume::Layout layout;
    // Records where the six enemy slots stand, which deserialize() puts back. A slot without a
    // node keeps the layout's initial values.
    for (int i = 0; i < 6; ++i)
        if (CCNode* node = slotNode(CardBattleModel::kFirstEnemySlot + i))
            layout.enemySlots[static_cast<std::size_t>(i)] = {node->getPositionX(), node->getPositionY()};
    if (!BattleResume::writeFile(BattleResume::write(m_model, layout, GameManager::getAppVersionCode()), path)) {
        CCLogError(kLogTag, "the resume file '%s' could not be written", path.c_str());
        return false;
    }
    // Counted only after the file has been written, and the flag is cleared so that later saves do
    // not count again. After a failed write the flag stays set and the next successful save does
    // the counting.
    if (m_model.getCountUpContinueSeq()) {
        AmfLoader::countUpContinueSeq();
        m_model.setCountUpContinueSeq(false);
    }
    return true;
}

// Rebuilds the battle from the file. False does not mean the same in each case: an unreadable file
// changes nothing, while a file of another app version is deleted and the battle has already been
// left through exitDo when this returns.
bool CardBattle::deserialize(const std::string& path) {
    std::string bytes;
    if (!BattleResume::readFile(path, &bytes)) return false;
    // Comes ahead of resume(), while the model's lists still name the cards that stand on the
    // field now.
    for (const auto* side : {&m_model.getYoukais(), &m_model.getEnemies()})
        for (BattleCard* card : *side) cardRemoved(card);
    BattleResume::Layout layout;
    switch (m_model.resume(bytes, GameManager::getAppVersionCode(), &layout)) {
        case BattleResume::Result::Usable:
            break;
        case BattleResume::Result::OtherVersion:
            CCLogError(kLogTag, "the resume file '%s' is of another app version; removed", path.c_str());
            removeBattleResumeData();
            exitDo();
            return false;
        case BattleResume::Result::Damaged:
            CCLogError(kLogTag, "the resume file '%s' is damaged or out of bounds; not read", path.c_str());
            return false;
    }
    // The slots are moved back before any card is loaded. They mirror the loop in serialize(), so
    // index 2 is slot kFirstEnemySlot + 2 in both.
    for (int i = 0; i < 6; ++i)
        if (CCNode* node = slotNode(CardBattleModel::kFirstEnemySlot + i))
            node->setPosition(CCPoint(layout.enemySlots[static_cast<std::size_t>(i)][0],
                                      layout.enemySlots[static_cast<std::size_t>(i)][1]));
    // A continue applied on reading has placed its party already.
    for (BattleCard* youkai : m_model.getYoukais()) {
        if (cardNode(youkai)) continue;
        CCNode* node = loadCard(youkai);
        if (CCNode* slot = slotNode(youkai->getSlotNo())) node->setPosition(slot->getPosition());
        redrawCard(youkai);
    }
    for (int i = 0; i < 4; ++i)
        if (CCNode* menu = getChildByTag(kTagFirstReserve + i))
            menu->setVisible(m_model.reserveAvailable[static_cast<std::size_t>(i)]);
    // roundIndex counts from 0 and the indicator from 1, so index 0 is shown as round 1.
    updateRoundIndicator(m_model.roundIndex + 1);
    updateSoulIndicator();
    // Needs the cards' nodes, as near death and charge marks are drawn on them, so it follows the
    // loading loop.
    redrawResumedState();
    // An index below 0 is read as the first round when choosing between the boss and the normal
    // music.
    SoundManager::GetInstance()->PlayBGM(m_model.checkBossFlag(std::max(m_model.roundIndex, 0)) == 1 ? kBgmBoss
                                                                                                     : kBgmNormal,
                                         true);
    // With a party standing, the resumed battle soon stops in the pause menu, so the player
    // chooses when to go on.
    if (!m_model.getYoukais().empty()) deserialize_pause();
    return true;
}

bool CardBattle::resumeSavedBattle() {
    // The checks run from left to right and stop at the first that fails: a tutorial battle does
    // not even look for saved data, and the file is read only when checkBattleResumeData() gives
    // 0.
    return m_setup.tutorialBattle == 0 && checkBattleResumeData() == 0 && deserialize(getBattleDataPath());
}
