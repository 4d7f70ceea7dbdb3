#pragma once
// The card battle layer: the field, the HUD and the cards as the player sees them, driving the battle's
// rules (CardBattleModel). It is found as the running scene's child with tag 9999. Every wait of the
// battle runs on the model's timeline, which this layer moves on one 1/30 s frame at a time from its own
// update, so a battle with the same seed, set-up and taps plays the same here and headless.

#include "BattleFlowHooks.h"
#include "BattleSetup.h"
#include "CCLayer.h"
#include "CCObject.h"
#include "CardBattleModel.h"
#include "TutorialPopup.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCFlashPlayer;
class CCMenu;
class CCScene;

class CCFlashSprite;

class CardBattle : public CCLayer, public BattleFlowHooks, public TutorialPopupCloseCheck {
public:
    static constexpr int kTag = 9999;

    static constexpr const char* kResumeFile = "battle_data.bin";

    // Children of the layer by tag.
    enum ChildTags : int {
        kTagBackground = 0,
        kTagFramePicture = 1,
        kTagAttackMessage = 2,
        kTagCursor = 3,
        kTagCursorSpare = 4,
        kTagTargetMarker = 5,
        kTagIndicator = 6,
        kTagPossessionCursor = 7,
        kTagPossessionEffect = 8,
        kTagHitTemplate = 9,
        kTagSkillEffectTemplate = 10,
        kTagDamageNumberTemplate = 11,
        kTagDropItemTemplate = 12,
        kTagDropRareItemTemplate = 13,
        kTagDropCoinTemplate = 14,
        kTagFastMark = 15,
        kTagRoundAnimation = 16,
        kTagBattleEnd = 17,
        kTagAutoAttackMenu = 20,
        kTagFastMenu = 21,
        kTagPauseMenuButton = 22,
        kTagCombo = 23,
        kTagKillChain = 24,
        kTagRankingNumber = 26,
        kTagRankingPanel = 27,
        kTagPossessionCutin = 28,
        kTagSkillCutin = 29,
        kTagSoulNext = 30,
        kTagFirstReserve = 31,
        kTagPossessionBackdrop = 35,
        kTagSkillDialog = 38,
        kTagTopBar = 44,
        kTagCounters = 45,
        kTagSoulCounter = 46,
        kTagItemBox = 47,
        kTagSoulNumber = 48,
        kTagRoundNumber = 49,
        kTagStageNumber = 50,
        kTagPauseMenu = 51,
        kTagContinuePanel = 53,
        kTagContinueLastPanel = 54,
        kTagSettingsPanel = 57,
        kTagTutorialPopup = 59,
        kTagContinueErrorPopup = 61,
        kTagWinButton = 62,
    };
    // The menu item tag of the automatic-attack toggle, inside its menu.
    static constexpr int kAutoAttackItemTag = 164;
    // The tutorial's grey controls and the drawing that dims them.
    static constexpr int kTagTutorialShade = 63;
    // The new battle's first round starts this long after creation.
    static constexpr float kFirstRoundDelay = 1.5f;
    static constexpr float kFastTimeScale = 2.f;

    static CardBattle* create();
    // A new engine scene holding a new battle at tag 9999; null when either cannot be made.
    static CCScene* scene();

    static std::string getBattleDataPath();
    // The resume file in the writable folder: 0 when it can resume a battle, -1 when there is none, -2
    // when it is of another app version, damaged or out of bounds.
    static int checkBattleResumeData();
    // Deletes the resume file in the writable folder (nothing when there is none).
    static void removeBattleResumeData();

    // The running scene's child with tag 9999 when it is a battle, else null.
    static CardBattle* getRunningBattle();

    // Coming back to the foreground: the pause menu opens at the next frame, unless the layer is masked.
    virtual void pauseTrigger();
    // The menu (tag 51) is on the layer.
    bool isPauseMenuOpen();

    // --- creation and set-up ------------------------------------------------------------------------
    CardBattleModel& model() { return m_model; }
    const BattleSetup& setup() const { return m_setup; }
    // The stage picture into the background animation, which goes back to its resting scene.
    void setBGimage();
    // The fast-mode button: flips the saved setting, its mark and the time scale.
    void fast(CCObject* sender);
    // The automatic-attack toggle: the saved setting follows the toggle.
    void autoAtk(CCObject* sender);
    // Buttons and taps do nothing while the layer is masked: the possession backdrop shows, a skill
    // dialog shows (unless ignored), or the pause menu or the continue panel exists.
    bool isMasking(bool ignoreSkillDialog);
    // A reserve button: calls its youkai into the first free player slot.
    void checkReserveYoukai(CCObject* sender);

    // The pause button (nothing while masked).
    void pauseButton(CCObject* sender);
    // The node standing for slot 0-11 on the field (player slots 0-5, enemy slots 6-11).
    CCNode* slotNode(int index) const;
    // The floor-curse animation's tag within a slot's node.
    static constexpr int kSlotFloorTag = 164;

    // One battle frame of 1/30 s: what the per-frame update runs for each whole frame that has passed.
    void stepFrame();

    // --- end and exit -------------------------------------------------------------------------------
    // The battle is over: the won ending, or after a defeat the continue offer or the defeat ending.
    void createResult(bool won) override;
    // The won ending's first scene has ended: it waits for a tap anywhere (winChoice).
    void battleWinEnd(CCNode* node);
    void winChoice(CCObject* sender);
    void exitBattle() override { exitDo(); }
    // The defeat ending without a continue, then result 2 and the exit.
    void continueCheckYesEnd(CCNode* node);
    void continueCheckYesEnd2(CCNode* node);
    // Leaves the battle for the scene its result leads to (once), with a 0.5 s cross-fade.
    void exitDo();
    // That scene, new: the result scene after a tutorial battle; by the result the in-battle gem shop
    // (4) or the title (5); else the main scene when the battle was entered from the home screen, or the
    // result scene.
    CCScene* nextScene() const;

    // The counters panel: the round of the stages, and the souls collected.
    void updateRoundIndicator(int round) override;
    void updateSoulIndicator();

    // --- the cards on the field ------------------------------------------------------------------------
    // The node drawing a card of the model (null when it has none).
    CCNode* cardNode(const BattleCard* card) const;
    // Clips bar objectIndex of the card's frame to ratio of its full width (axis 0) or height (axis 1).
    void setGauge(CCNode* cardNode, int objectIndex, float ratio, int axis);
    // Drawing-order requests: a card on the field, and one raised as a possible skill target.
    static constexpr int kZOnField = 11, kZSkillTarget = 28, kZSkillTargetBoss = 27;
    // The card's drawing order for a request: on the field enemies lie under the youkai (a boss lowest)
    // and the back row of youkai over the front; raised as a target, a boss stays under the others.
    static int drawingOrderFor(const BattleCard& card, int request);
    void reorderCard(const BattleCard* card, int request);

    // --- what the model's sequences show (BattleFlowHooks) -------------------------------------------
    int sceneFrames(const std::string& animation, int scene) override;
    void roundBackground() override;
    void roundAnimation(int scene, int units, int tens, int voice) override;
    void roundAnimationEnded() override;
    void enemyPlaced(BattleCard* enemy, float x, float y) override;
    void youkaiPlaced(BattleCard* youkai, bool reserve) override;
    void youkaiActing(BattleCard* youkai, bool waitsForTarget) override;
    void attackStarted(BattleCard* attacker, BattleCard* target) override;
    void attackRaised(BattleCard* attacker, bool raised) override;
    void attackReached(BattleCard* attacker, const BattleHit& hit) override;
    void attackEnded(BattleCard* attacker) override;
    void actionEnded() override;
    void cardDying(BattleCard* card) override;
    void cardRemoved(BattleCard* card) override;
    void soulCounted() override;
    // The ranking battles' kill chain display and points panel.
    void killChainGrew() override;
    void killChainClosed() override;

    // A defeated enemy's drops fall from its place and fly into the HUD's item box or soul counter.
    void kickItemDrop(const CCPoint& at, int kind, int amount);
    void kickMoneyDrop(const CCPoint& at);
    void kickSoulDrop(const CCPoint& at, int youkaiId);

    // Enemy turns, skills and possession
    bool doEnemyAttack(BattleCard* enemy, bool firstStrike) override;
    void skillEffect(int effectNum, BattleCard* card, CardSlot* at) override;
    void showFrame(BattleCard* card) override;

    // --- youkai skills and possession (CardBattleYoukaiSkills.cpp, CardBattlePossession.cpp) -----------
    // The skill board's veil is kTagSkillDialog; the possession board's veil kTagPossessionBackdrop.
    static constexpr int kTagSkillBoard = 39, kTagSkillBoardMenu = 40;
    static constexpr int kTagHyouiBoard = 36, kTagHyouiButtons = 37;
    static constexpr int kHyouiConfirmTag = 164, kHyouiCancelTag = 443;
    void battle_02(BattleCard* youkai) override;
    void battle_03(BattleCard* youkai) override;
    void skillBoard(BattleCard* user, int phase, const std::vector<BattleCard*>& targets) override;
    // The board's close button.
    void skillMenu(CCObject* sender);
    void skillCutin(BattleCard* user, int scene) override;
    void comboDisplay(int scene, int count) override;
    // Each frame: the combo display runs or waits with the battle, the no-soul marks follow the drag.
    void redrawSkillState();

    // --- status effects as the cards show them (CardBattleStatus.cpp) -----------------------------------
    static constexpr int kTagStatusIcon = 30;
    // Each frame the stone or countdown look of every card; every 2/3 s the next of its effects' icons.
    void redrawStatus();
    void updateSkillIcons(BattleCard* card);
    void updateStoneEffect(BattleCard* card);
    // The soul under the finger, and its release (the possession starts or the soul goes back).
    void spirittingMove(const CCPoint& p);
    void spirittingEnded(const CCPoint& p);
    void cancelSoulSelection() override;
    // The next-soul preview at a youkai under the soul: the form the soul would make of it (an empty id
    // hides the preview).
    void updateNextSoul(const std::string& possessionId, const CCPoint& at, BattleCard* target, BattleCard* source);
    void hyouiBoard(BattleCard* source, BattleCard* target, int phase) override;
    // The possession board's confirm and cancel buttons.
    void hyouiMenu(CCObject* sender);
    void hyouiCutin(BattleCard* source, BattleCard* target, int scene) override;
    void cancelLiving(BattleCard* source) override;
    void kickIntoSP(BattleCard* youkai) override;

private:
    // The scene from its start, built again so that picture swaps and object frames apply.
    static void replay(CCFlashPlayer* player, int scene);
    CCFlashPlayer* childPlayer(int tag);
    // The combo animation, redrawn every frame: held once found, so that a frame does not walk the
    // layer's children for it; found again when it left the layer or was given another tag.
    CCFlashPlayer* comboPlayer();
    CCRefPtr<CCFlashPlayer> m_combo;
    // The cards' own animations stop while a board asks the player something.
    void pauseCards(bool pause);
    void removeSkillBoard();
    void kickSoulEff(BattleCard* card, bool show);
    void hideSoulPreview();
    // The soul ball flies back to where it came from and goes.
    void returnSoulBall(const CCPoint& to);
    bool m_comboRunning = true;
    const BattleCard* m_nextSoulCard = nullptr;

public:
    // --- hits, effects, numbers, quakes, enemy skills and cursors (CardBattleHits.cpp,
    // CardBattleEnemySkills.cpp) ---------------------------------------------------------------------
    static constexpr int kTagEnemySkillMessage = 55;
    // The charge mark's tag within a charging enemy's card node.
    static constexpr int kTagChargeMark = 9;
    // Effects asked for during a frame play once each at the frame's end (a pair already pending is not
    // added again), with the heal figures the model gathered; both pools are then empty.
    void addEffect(int effectNumber, CCNode* node);
    void callEffectPool();
    std::size_t pendingEffects() const { return m_effectPool.size(); }
    // Copies of the hidden templates, on the layer and removed at their animation's end (killEff): a hit
    // effect, a skill effect and a damage number. With battle effects off no hit or skill effect is
    // made (null), but a skill effect still reports its length and hit frames.
    CCFlashPlayer* createEffect(int scene);
    CCFlashPlayer* createSkillEffect(int scene, int* outEndFrame, std::vector<int>* outAttackFrames);
    CCFlashPlayer* createDamageNumber(int scene);
    void killEff(CCNode* node);
    // A quake key k shakes the background with its scene k - 1, which goes back to its resting scene.
    void quakeCallbackND(CCNode* node, void* data);
    void endBGshake(CCNode* node);
    void damageNumber(BattleCard* card, CardSlot* at, int value, int kind, float scale) override;
    void damagePose(BattleCard* card) override;
    void raisedDamageNumber(BattleCard* card, int value) override;
    void cardEffect(int effectNum, BattleCard* card) override;
    void nearDeathAnime(BattleCard* card) override;
    void enemySkillMessage(int scene, const std::string& text) override;
    void enemySkillPose(BattleCard* enemy, int skillType) override;
    void chargeEffect(BattleCard* enemy, bool on) override;
    void hideIndicator() override;
    // After a resumed battle's cards stand: near death, charges, the combo, the kill chain and the
    // ranking points as the file left them.
    void redrawResumedState();


    // --- touches ---------------------------------------------------------------------------------------
    BattleCard* getIntersectEnemyCard(const CCPoint& p) const;
    BattleCard* getIntersectYoukaiCard(const CCPoint& p, const BattleCard* exclude) const;
    // A youkai, then an enemy, raised by the skill dialog as selectable.
    BattleCard* getIntersectSkillTargetCard(const CCPoint& p) const;
    void beginLongTap(const CCPoint& p);
    void checkLongTap(const CCPoint& p);
    void triggerLongTap() override;
    bool getLongTap() const { return m_longTap; }
    CCPoint getLongTapPos() const { return m_longTapPos; }
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;


    // --- pause menu, settings, give up and continue; the resume file (CardBattlePanels.cpp) ----------
    static constexpr int kTagGiveUpPanel = 52;
    static constexpr int kTagSettingsAnimation = 56;
    // The buttons' menu within each panel.
    static constexpr int kTagPanelButtons = 1000;
    void openPauseMenu() override;
    void pause(CCObject* sender);
    void pauseInEnd(CCNode* node);
    void returnBattle(CCObject* sender);
    void returnBattleEnd(CCNode* node);
    // Pauses or resumes the node and every node below it.
    void pauseAllChildren(CCNode* node, bool pause);
    // A resumed battle: the menu opens 0.1 s after the read.
    void deserialize_pause();
    void setting(CCObject* sender);
    void settingIn(CCNode* node);
    void settingInEnd(CCNode* node);
    void settingWait(CCNode* node);
    void settingOut(CCObject* sender);
    void settingOutEnd(CCNode* node);
    void settingSE(CCObject* sender);
    void settingVOICE(CCObject* sender);
    void settingHyouiON(CCObject* sender);
    void settingHyouiOFF(CCObject* sender);
    void settingEffectON(CCObject* sender);
    void settingEffectOFF(CCObject* sender);
    void settingSliderBGM(CCObject* sender, unsigned int event);
    void settingSliderSE(CCObject* sender, unsigned int event);
    void settingSliderVOICE(CCObject* sender, unsigned int event);
    void giveup(CCObject* sender);
    void giveupIn(CCNode* node);
    void giveupInEnd(CCNode* node);
    void giveupYes(CCObject* sender);
    void giveupNo(CCObject* sender);
    void giveupYesEnd(CCNode* node);
    void giveupNoEnd(CCNode* node);
    void continueInEnd(CCNode* node);
    void continueYes(CCObject* sender);
    void continueNo(CCObject* sender);
    void continueNoEnd(CCNode* node);
    void continueCheckInEnd(CCNode* node);
    void continueCheckYes(CCObject* sender);
    void continueCheckNo(CCObject* sender);
    void continueCheckNoEnd(CCNode* node);
    void continueYesEnd(CCNode* node);
    void endRequestContinueBattle(CCObject* reply);
    // The model's answer to the continue reply: the panel goes and the reserve buttons follow, or the
    // error popup opens.
    void continued() override;
    void continueRefused() override;
    // The party placed again at full strength, the reserve buttons of the start, the resume file written.
    void continueDo();
    void continueErrorPopOpen();
    void continueErrorPopWait(CCNode* node);
    void continueErrorPopCloseButton(CCObject* sender);
    void continueErrorPopClose(CCNode* node);
    void continueErrorRetry();
    // The resume file: written after every finished action, at a defeat and around a continue (nothing
    // during the tutorial); true when it was written. The continue counter counts up after a good write
    // while CountUpContinueSeq is set.
    void writeResumeFile() override;
    bool serialize(const std::string& path);
    // Reads the file into this battle and shows it; false (nothing changed) when it cannot be read, is
    // damaged or of another version (then it is removed and the battle left).
    bool deserialize(const std::string& path);
    // The enemy name animation on a card node.
    static constexpr int kTagCardName = 10;

    // --- tutorial battles: the speech popups, the script's events; the "auto" mark (CardBattleTutorial.cpp)
    static constexpr int kZTutorialPopup = 42;
    // The step's speech popup (tag 59) replaces any open one; a freezing step pauses the field first.
    void kickTutorial(int step) override;
    void tutorialStep(bool resumeField, bool removePopup) override;
    // The player closed the speech popup.
    void closeFinishCallback2(CCNode* node) override;
    // A tapped enemy: it becomes the target unless the lesson holds the target; true when it did.
    bool selectTappedEnemy(BattleCard* enemy);
    void autoMark(int scene) override;
    void removeTutorialPopup();

private:
    CCFlashPlayer* panel(int tag);
    // Adds the panel's animation (replacing one with that tag), plays the scene and calls end at its end.
    CCFlashPlayer* openPanel(const char* name, int z, int tag, int scene, SEL_CallFuncN end);
    CCFlashPlayer* playPanel(int tag, int scene, SEL_CallFuncN end);
    void applySwitch(bool possession, bool on);
    void showGems(CCFlashPlayer* continuePanel);
    void showErrorMessage(CCFlashPlayer* popup);
    void sendContinueRequest();
    // A battle created while a usable resume file exists goes on from it (and a continue paid for in the
    // shop is applied); false for a new battle.
    bool resumeSavedBattle();

public:
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

protected:
    CardBattle() = default;
    ~CardBattle() override;
    bool init() override;

private:
    // A player of the animation showing the scene; null when the animation cannot be read.
    static CCFlashPlayer* playerAt(const char* name, int scene);
    CCFlashPlayer* addAnimation(const char* name, int z, int tag, bool visible);
    void createSlots();
    void createHud();
    void createCounters();
    void createRankingHud();
    void createReserveButtons();
    void createControls();
    void greyTutorialControls();
    void applyFastMode(bool on);
    CCFlashPlayer* playEndAnimation(int scene);
    CCNode* loadCard(BattleCard* card);
    void showEnemyName(BattleCard* card);
    void redrawCards();
    CCFlashPlayer* dropCopy(int templateTag, const CCPoint& at);
    // Where a HUD part (a counters child) stands on the screen.
    CCPoint hudPoint(int tag);
    // After the wait the drop shrinks to scale while it flies to the point; then it goes and the HUD
    // part plays its catching scene.
    void flyDrop(CCFlashPlayer* drop, float wait, const CCPoint& to, float scale, int targetTag, int targetScene);
    bool cardHolds(const BattleCard* card, const CCPoint& p) const;
    // With automatic attack on any running action blocks a skill or soul press, with it off a youkai's
    // attack only.
    bool actionBlocksPress() const;
    // A press on a youkai's skill or soul button starts it (a long press carried out is not blocked).
    bool pressYoukaiButton(const CCPoint& p, bool fromLongPress);
    // A "btl_menu_number" child of owner showing value, moved right of its place by the drawn width.
    void drawNumber(CCNode* owner, int tag, int value, int align);
    void redrawCard(BattleCard* card);
    // The continue offer after a defeat that may be continued; until the offer's panels exist it is the
    // defeat ending.
    void openContinueOffer();

    CardBattleModel m_model;
    BattleSetup m_setup;
    std::array<CCNode*, CardBattleModel::kSlotCount> m_slotNodes{};
    // Each card's node, in the order of the cards' addresses; a frame finds every card's node several
    // times, and a short sorted array is searched within a cache line or two where a tree's nodes are
    // each a miss.
    std::vector<std::pair<const BattleCard*, CCNode*>> m_cardNodes;
    // The effect each card's status icon shows now, and the frames since the icons last moved on.
    std::map<const BattleCard*, std::size_t> m_iconIndex;
    // The look (a shader kind) last given to a card's animations, and the ids of the card node's children
    // it reached, by the node's id, which no later node takes.
    struct AppliedLook {
        unsigned int node = 0;
        int look = 0;
        std::vector<unsigned int> children;
    };
    std::vector<AppliedLook> m_appliedLooks;
    int m_statusFrames = 0;
    // A card node's frame and the bars of it that the card's redraw sets, found once and held while
    // remembered (so that one replaced is told apart by its address, which no later node can take), and
    // the full texture rectangle of each bar a gauge clips. Slots: life, action, soul, skill, life frame.
    static constexpr int kCardBarSlots = 5;
    struct CardBars {
        CCRefPtr<CCFlashPlayer> frame;
        std::array<CCRefPtr<CCFlashSprite>, kCardBarSlots> bars;
        std::array<CCRect, kCardBarSlots> full;
        // The life's number players (now, maximum), and the life, its maximum, share and colour last shown.
        std::array<CCRefPtr<CCFlashPlayer>, 2> numbers;
        int lifeShown = -1, maxLifeShown = -1;
        float lifeRatio = 0.f;
        ccColor4F lifeColour{0, 0, 0, 0};
    };
    // By the card node, in the order of the nodes' addresses (a frame finds each card's, see m_cardNodes).
    std::vector<std::pair<const CCNode*, std::unique_ptr<CardBars>>> m_cardBars;
    void forgetBars(const CCNode* node);
    // The node's remembered frame and bars, found again when its frame was replaced; null without a frame.
    CardBars* barsOf(CCNode* node);
    // The bar of an object of the frame (one of the gauge objects), found again when it was replaced.
    static CCFlashSprite* barOf(CardBars& bars, int objectIndex);
    std::map<const CCNode*, float> m_numberPlaces;
    BattleCard* m_touchedCard = nullptr;
    bool m_longTap = false;
    CCPoint m_longTapPos{0, 0};
    float m_frameTime = 0.f;
    bool m_exiting = false;

    // hits, effects and cursors
    void showHit(BattleCard* attacker, const BattleHit& hit);
    void showDamageNumber(CCNode* place, int value, int kind, float scale, float raise = 0.f);
    // One cursor on each living enemy, appearing one after another, while a youkai waits for a target.
    void showTargetCursors();
    void shakeBackground(int scene);
    std::vector<std::pair<int, CCRefPtr<CCNode>>> m_effectPool;
    int m_shakes = 0;
};
