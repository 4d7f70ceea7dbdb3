/*
 * Draws a card battle and passes the player's presses to it, while m_model holds its course. init
 * reads the set-up, builds slots, HUD and controls, and only then starts or resumes the model.
 * update cuts engine time into fixed model frames, and stepFrame advances the model before the
 * effects and redraws. HUD children are found again by tag and checked for null, since a missing
 * animation is logged and left out. The fast button changes the director's time scale, which is
 * shared by the whole game, so onExit sets it back.
 */
#include "CardBattle.h"

#include "BattleInfo.h"
#include "BattleResume.h"
#include "BattleStageInfo.h"
#include "BattleTunables.h"
#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "CommonFunctions.h"
#include "FlashSymbol.h"
#include "GameManager.h"
#include "SettingData.h"
#include "SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kLogTag = "CardBattle";

// Z orders of the HUD's children.
constexpr int kZBackground = 0, kZFramePicture = 3, kZAttackMessage = 25, kZCursor = 29, kZCursorSpare = 14,
              kZPossession = 16, kZHit = 16, kZSkillEffect = 0, kZDamageNumber = 17, kZDrop = 14, kZControls = 9,
              kZPauseButton = 6, kZCombo = 33, kZKillChain = 18, kZRankingPanel = 7, kZCutin = 22, kZSoulNext = 16,
              kZTopBar = 5, kZCounters = 4, kZRound = 19, kZSlots = 10, kZTutorialShade = 10, kZNumber = 4;

// The sound of the fast and automatic-attack buttons.
constexpr int kEffectFast = 7;
constexpr int kBgmNormal = 4, kBgmBoss = 5;

struct Place {
    float x, y;
};
// Slots 0 to 2 form the upper row and 3 to 5 the lower one. The columns are 210 apart and a slot
// is 180 wide, which leaves 30 between neighbours. These are centres, as createSlots anchors each
// node at its middle.
constexpr Place kPlayerSlots[6] = {{110, 489}, {320, 489}, {530, 489}, {110, 219}, {320, 219}, {530, 219}};
constexpr float kPlayerSlotWidth = 180, kPlayerSlotHeight = 250;
constexpr float kEnemySlotWidth = 210, kEnemySlotHeight = 478;

constexpr Place kAutoAttackAt{193, 35}, kFastAt{50, 36}, kPauseAt{572, 1066};
constexpr float kFastButtonWidth = 92, kFastButtonHeight = 60;
constexpr float kReserveWidth = 82, kReserveHeight = 68;
// Button i stands at 337 + 86 * i, so the first three are at 337, 423 and 509. With a width of 82,
// a gap of 4 remains between them.
constexpr float kReserveX = 337, kReserveStep = 86, kReserveY = 35;
// The face cut of 100 by 86 shrinks to about 79 by 68, which fits the button's 82 by 68.
constexpr float kReserveFaceScale = 0.7857f;

constexpr const char* kFastPicture = "ingame/btn_FF.png";
constexpr const char* kAutoOnPicture = "ingame/btn_autoATK.png";
constexpr const char* kAutoOffPicture = "ingame/btn_autoATK_off.png";
constexpr const char* kPausePicture = "ingame/menu_01.png";

// A button's face: the picture, or an empty node of the button's size when the picture is missing (the
// button still works).
CCNode* buttonFace(const char* file, float width, float height) {
    if (CCSprite* picture = CCSprite::create(file)) return picture;
    CCLogError(kLogTag, "no button picture %s", file);
    CCNode* blank = CCNode::create();
    blank->setContentSize(CCSize(width, height));
    return blank;
}

CCMenu* menuAt(CCMenuItem* item, Place at) {
    CCMenu* menu = CCMenu::createWithItem(item);
    menu->setPosition(CCPoint(at.x, at.y));
    return menu;
}

// May be null, so callers check it before they store a setting.
SettingData* settings() { return GameManager::sharedGameManager()->getSettingData(); }

}  // namespace

CardBattle::~CardBattle() = default;

CardBattle* CardBattle::create() {
    // new leaves one reference held here. On success it goes to the autorelease pool, so the
    // caller must retain the battle or add it to a parent; on failure it is given up at once.
    auto* battle = new CardBattle();
    if (battle->init()) {
        battle->autorelease();
        return battle;
    }
    battle->release();
    return nullptr;
}

CCScene* CardBattle::scene() {
    CCScene* scene = CCScene::create();
    CardBattle* battle = CardBattle::create();
    if (!scene || !battle) return nullptr;
    // getRunningBattle looks for this tag among the running scene's direct children, so the battle
    // must not be moved under another node.
    scene->addChild(battle, 0, kTag);
    return scene;
}

CardBattle* CardBattle::getRunningBattle() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? dynamic_cast<CardBattle*>(running->getChildByTag(kTag)) : nullptr;
}

std::string CardBattle::getBattleDataPath() { return CCFileUtils::sharedFileUtils()->getWritablePath() + kResumeFile; }

// Gives 0 for a file that can be resumed, -1 when there is none, and -2 when it cannot be read, is
// damaged or belongs to another app version. The file stays in place whatever the answer.
int CardBattle::checkBattleResumeData() {
    const std::string path = getBattleDataPath();
    if (!CCFileUtils::sharedFileUtils()->isFile(path)) return -1;
    std::string bytes;
    if (!BattleResume::readFile(path, &bytes)) return -2;
    // Before the battle's set-up is known (the title road) the round is bounded below only; the battle
    // checks it again against its stages when it reads the file.
    const BattleInfo* info = GameManager::sharedGameManager()->getBattleInfo();
    const int stages = info && info->getBattleStages() ? static_cast<int>(info->getBattleStages()->count()) : -1;
    switch (BattleResume::check(bytes, GameManager::getAppVersionCode(), stages)) {
        case BattleResume::Result::Usable:
            return 0;
        case BattleResume::Result::OtherVersion:
            CCLog("CardBattle: resume file '%s' is of another app version; not resumed", path.c_str());
            return -2;
        case BattleResume::Result::Damaged:
            CCLogError(kLogTag, "resume file '%s' is damaged or out of bounds; the battle starts afresh", path.c_str());
            return -2;
    }
    return -2;
}

void CardBattle::removeBattleResumeData() {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = getBattleDataPath();
    // A missing file is no error, so the result scene can call this after a battle without
    // checking first.
    if (files->isFile(path)) files->removeFile(path);
}

bool CardBattle::init() {
    if (!CCLayer::init()) return false;
    m_model.setHooks(this);
    GameManager* hub = GameManager::sharedGameManager();
    // Read before anything is built, because the ranking panel, reserve faces, button states and
    // background all depend on it.
    m_setup = BattleSetup::read(*hub, hub->getAppSettings());
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    BattleSetup::readMansionRates(*hub);

    createSlots();

    createHud();
    // Needs the background animation that createHud has just added; called sooner, it would find
    // no child under the tag and do nothing.
    setBGimage();
    if (m_setup.ranking)
        createRankingHud();
    else if (CCSprite* bar = CCSprite::create("ingame/menu_05.png")) {
        bar->setAnchorPoint(CCPoint(0, 1));
        bar->setPosition(CCPoint(0, 1096));
        addChild(bar, kZTopBar, kTagTopBar);
    }
    createReserveButtons();
    createControls();
    scheduleUpdate();
    // Comes after createHud and createControls, because it replaces their children by tag. Run
    // earlier, the normal buttons would be added beside the grey pictures.
    if (m_setup.tutorialBattle != 0) greyTutorialControls();

    // A new battle: the party walks in and round 1 starts, unless the resume file holds the battle.
    m_model.startBattle(m_setup);
    // startBattle has run in either case. A resumed battle returns here, so the round 1 display
    // and the music chosen below are only for a fresh one.
    if (resumeSavedBattle()) return true;
    updateRoundIndicator(1);
    updateSoulIndicator();
    // A negative roundIndex is raised to 0, so the boss flag asked for is that of the first round.
    SoundManager::GetInstance()->PlayBGM(m_model.checkBossFlag(std::max(m_model.roundIndex, 0)) == 1 ? kBgmBoss
                                                                                                     : kBgmNormal,
                                         true);
    return true;
}

// Makes one node per slot and keeps it in m_slotNodes for slotNode to look up. Player slots get
// their fixed places, while enemy slots get only a size here and stay at the origin until they are
// placed.
void CardBattle::createSlots() {
    for (int i = 0; i < CardBattleModel::kSlotCount; ++i) {
        CCNode* node = CCNode::create();
        node->setAnchorPoint(CCPoint(0.5f, 0.5f));
        if (i < CardBattleModel::kFirstEnemySlot) {
            node->setContentSize(CCSize(kPlayerSlotWidth, kPlayerSlotHeight));
            node->setPosition(CCPoint(kPlayerSlots[i].x, kPlayerSlots[i].y));
        } else {
            node->setContentSize(CCSize(kEnemySlotWidth, kEnemySlotHeight));
        }
        if (CCFlashPlayer* floor = playerAt("Card_battle_floor", 0)) {
            floor->setPosition(CCPoint(85, 125));
            floor->setVisible(false);
            node->addChild(floor, 0, kSlotFloorTag);
        }
        addChild(node, kZSlots);
        m_slotNodes[static_cast<std::size_t>(i)] = node;
    }
}

CCNode* CardBattle::slotNode(int index) const {
    // An index outside the slots gives null, so callers must check the result before using it.
    return index >= 0 && index < CardBattleModel::kSlotCount ? m_slotNodes[static_cast<std::size_t>(index)]
                                                              : nullptr;
}

CCFlashPlayer* CardBattle::playerAt(const char* name, int scene) {
    CCFlashPlayer* player = CCFlashPlayer::create(name);
    if (player) player->setSceneForIndex(static_cast<unsigned>(scene));
    return player;
}

// A missing animation is logged and gives null, and set-up goes on without it. Callers that use
// the player at once have to test it, and a later search by its tag finds nothing.
CCFlashPlayer* CardBattle::addAnimation(const char* name, int z, int tag, bool visible) {
    CCFlashPlayer* player = playerAt(name, 0);
    if (!player) {
        CCLogError(kLogTag, "no \"%s\" animation (tag %d)", name, tag);
        return nullptr;
    }
    player->setVisible(visible);
    addChild(player, z, tag);
    return player;
}

void CardBattle::createHud() {
    if (CCFlashPlayer* bg = addAnimation("Card_battle_BG_move", kZBackground, kTagBackground, true)) {
        bg->setAnchorPoint(CCPoint(0, 0));
        bg->setSceneForIndex(1);
    }
    if (CCSprite* frame = CCSprite::create("ingame/BG.webp")) {
        frame->setAnchorPoint(CCPoint(0, 0));
        addChild(frame, kZFramePicture, kTagFramePicture);
    }
    addAnimation("btl_atk_message", kZAttackMessage, kTagAttackMessage, false);
    // One animation serves three uses, told apart by tag. The first is drawn at 29, well above the
    // slots at 10, and the other two at 14.
    addAnimation("btl_efe_cursor", kZCursor, kTagCursor, false);
    addAnimation("btl_efe_cursor", kZCursorSpare, kTagCursorSpare, false);
    addAnimation("btl_efe_cursor", kZCursorSpare, kTagTargetMarker, false);
    CCNode* indicator = CCNode::create();
    indicator->setVisible(false);
    addChild(indicator, kZCursorSpare, kTagIndicator);
    addAnimation("Card_battle_player_hyoui", kZPossession, kTagPossessionCursor, false);
    addAnimation("Card_battle_player_hyoui", kZPossession, kTagPossessionEffect, false);
    const struct {
        const char* name;
        int z, tag;
    } templates[] = {{"btl_efe_HIT", kZHit, kTagHitTemplate},
                     {"battle_efe_ALL", kZSkillEffect, kTagSkillEffectTemplate},
                     {"btl_damage_number", kZDamageNumber, kTagDamageNumberTemplate},
                     {"btl_drop_item", kZDrop, kTagDropItemTemplate},
                     {"btl_drop_rare_item", kZDrop, kTagDropRareItemTemplate},
                     {"btl_drop_coin", kZDrop, kTagDropCoinTemplate}};
    // The templates stay hidden, and cacheFull is called on them during set-up, so that this work
    // does not fall into the middle of play.
    for (const auto& t : templates)
        if (CCFlashPlayer* player = addAnimation(t.name, t.z, t.tag, false)) player->cacheFull();
    if (CCFlashPlayer* mark = addAnimation("btl_Fast_Foward", kZControls, kTagFastMark, true))
        mark->setPosition(CCPoint(0, 0));
    addAnimation("battle_round", kZRound, kTagRoundAnimation, false);
    if (CCFlashPlayer* combo = addAnimation("battle_combo", kZCombo, kTagCombo, false)) combo->setSceneForIndex(1);
    addAnimation("Card_battle_player_hyoui_cutin", kZCutin, kTagPossessionCutin, false);
    addAnimation("Card_battle_player_skill", kZCutin, kTagSkillCutin, false);
    addAnimation("Card_battle_soul_NEXT", kZSoulNext, kTagSoulNext, false);
    createCounters();
}

// Numbered objects in the panel mark where the parts go. The parts become children of the panel,
// not of the layer, so drawNumber must be given the panel to find their tags.
void CardBattle::createCounters() {
    CCFlashPlayer* counters = addAnimation("btl_menu_number_set", kZCounters, kTagCounters, true);
    if (!counters) return;
    const struct {
        const char* name;
        int object, tag;
    } parts[] = {{"btl_menu_soul", 4, kTagSoulCounter},   {"btl_menu_box", 5, kTagItemBox},
                 {"btl_menu_number", 1, kTagSoulNumber},  {"btl_menu_number", 2, kTagRoundNumber},
                 {"btl_menu_number", 3, kTagStageNumber}};
    for (const auto& p : parts) {
        CCNode* object = FlashSymbol::at(counters, p.object, kLogTag);
        CCFlashPlayer* part = playerAt(p.name, 0);
        // A part without its object or animation is skipped. drawNumber then finds no child for it
        // and does nothing, so the other counters still work.
        if (!object || !part) continue;
        part->setPosition(object->getPosition());
        counters->addChild(part, kZNumber, p.tag);
    }
}

void CardBattle::createRankingHud() {
    addAnimation("battle_rengeki", kZKillChain, kTagKillChain, false);
    CCFlashPlayer* panel = addAnimation("btl_menu_number_set_ranking", kZRankingPanel, kTagRankingPanel, true);
    CCNode* object = panel ? FlashSymbol::at(panel, 1, kLogTag) : nullptr;
    if (CCFlashPlayer* number = object ? playerAt("btl_menu_number", 0) : nullptr) {
        number->setPosition(object->getPosition());
        panel->addChild(number, kZNumber, kTagRankingNumber);
    }
}

void CardBattle::createReserveButtons() {
    for (int i = 0; i < BattleSetup::kReserveButtons; ++i) {
        const BattleSetup::Reserve& r = m_setup.reserves[static_cast<std::size_t>(i)];
        CCMenuItem* item = CCMenuItem::create(this, menu_selector(CardBattle::checkReserveYoukai));
        item->setContentSize(CCSize(kReserveWidth, kReserveHeight));
        item->setAnchorPoint(CCPoint(0.5f, 0.5f));
        item->setTag(kTagFirstReserve + i);
        // The button's number itself is stored in the pointer; it points to nothing and must not
        // be dereferenced or freed. checkReserveYoukai casts it back the same way and adds it to
        // kTagFirstReserve to find the menu.
        item->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
        if (!r.characterId.empty()) {
            const std::string face = "png/character/" + r.characterId + "_out_face.webp";
            if (CCSprite* picture = CCSprite::create(face.c_str())) {
                picture->setTextureRect(CCRect(4, 0, 100, 86));
                picture->setScale(kReserveFaceScale);
                picture->setPosition(CCPoint(-15, 0));
                item->addChild(picture);
            }
        }
        CCMenu* menu = menuAt(item, {kReserveX + kReserveStep * static_cast<float>(i), kReserveY});
        // The whole menu is hidden, which also keeps it from taking touches. checkReserveYoukai
        // later hides it in the same way.
        menu->setVisible(r.available);
        addChild(menu, kZControls, kTagFirstReserve + i);
    }
}

void CardBattle::createControls() {
    CCMenuItem* fastButton =
        CCMenuItemSprite::create(buttonFace(kFastPicture, kFastButtonWidth, kFastButtonHeight), nullptr, this,
                                 menu_selector(CardBattle::fast));
    fastButton->setContentSize(CCSize(kFastButtonWidth, kFastButtonHeight));
    addChild(menuAt(fastButton, kFastAt), kZControls, kTagFastMenu);
    // Brings the mark made by createHud and the time scale into line with the setting, so
    // createHud has to run before this method.
    applyFastMode(m_setup.fast);

    CCMenuItem* on = CCMenuItemSprite::create(buttonFace(kAutoOnPicture, 100, 50), nullptr);
    CCMenuItem* off = CCMenuItemSprite::create(buttonFace(kAutoOffPicture, 100, 50), nullptr);
    CCMenuItemToggle* toggle = CCMenuItemToggle::createWithTarget(this, menu_selector(CardBattle::autoAtk), on, off,
                                                                  nullptr);
    // Item 0 is the on picture and item 1 the off picture. autoAtk reads the index with the same
    // meaning, so the two must not be swapped in one place alone.
    toggle->setSelectedIndex(m_setup.autoAttack ? 0 : 1);
    toggle->setTag(kAutoAttackItemTag);
    addChild(menuAt(toggle, kAutoAttackAt), kZControls, kTagAutoAttackMenu);

    CCMenuItem* pause = CCMenuItemSprite::create(buttonFace(kPausePicture, 60, 50), nullptr, this,
                                                 menu_selector(CardBattle::pauseButton));
    addChild(menuAt(pause, kPauseAt), kZPauseButton, kTagPauseMenuButton);
}

void CardBattle::greyTutorialControls() {
    const struct {
        const char* file;
        Place at;
        int tag, z;
    } greys[] = {{"ingame/btn_FF_g.png", kFastAt, kTagFastMenu, kZControls},
                 {"ingame/btn_autoATK_g.png", kAutoAttackAt, kTagAutoAttackMenu, kZControls},
                 {"ingame/menu_01_g.png", kPauseAt, kTagPauseMenuButton, kZPauseButton}};
    removeChildByTag(kTagFastMark, true);
    for (const auto& g : greys) {
        // The working control goes before its grey picture takes over the tag and place. The
        // picture is a plain sprite and answers no touches; if it cannot be loaded, the control is
        // gone all the same.
        removeChildByTag(g.tag, true);
        if (CCSprite* grey = CCSprite::create(g.file)) {
            grey->setPosition(CCPoint(g.at.x, g.at.y));
            addChild(grey, g.z, g.tag);
        }
    }
    CCDrawNode* shade = CCDrawNode::create();
    const ccColor4F black{0, 0, 0, 0.5f};
    // The outlines are in layer coordinates and follow the controls by hand. This one runs from
    // 512 to 632 and from 1034 to 1098, so its centre is (572, 1066), the same as kPauseAt; moving
    // a button means moving its outline too.
    const CCPoint pause[] = {{512, 1034}, {512, 1098}, {632, 1098}, {632, 1034}};
    const CCPoint fastArea[] = {{0, 8}, {0, 58}, {78, 58}, {96, 32}, {78, 8}};
    const CCPoint autoArea[] = {{105, 8}, {105, 60}, {282, 60}, {282, 8}};
    shade->drawPolygon(pause, 4, black, 0, black);
    shade->drawPolygon(fastArea, 5, black, 0, black);
    shade->drawPolygon(autoArea, 4, black, 0, black);
    addChild(shade, kZTutorialShade, kTagTutorialShade);
}

void CardBattle::applyFastMode(bool on) {
    if (auto* mark = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagFastMark))) mark->setSceneForIndex(on ? 1 : 0);
    // The scheduler multiplies the time it hands out by this scale, so the model needs no word of
    // fast mode: update simply gets more time and runs more model frames. At a scale of 2, an
    // engine frame of 1/30 s would run two of them.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(on ? kFastTimeScale : 1.f);
}

void CardBattle::setBGimage() {
    auto* bg = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBackground));
    if (!bg) return;
    BattleInfo* info = GameManager::sharedGameManager()->getBattleInfo();
    // The tutorial has a fixed picture. Otherwise the id becomes part of the name, so an id of
    // 1203 gives png/bg/BG_1203.webp. Without battle info the name is empty and the animation
    // keeps its own picture.
    const std::string picture = m_setup.tutorialBattle != 0 ? std::string("png/bg/BG_1111.webp")
                                : info ? "png/bg/BG_" + info->getBattleBackgroundId() + ".webp"
                                       : std::string();
    if (!picture.empty()) bg->setChangeImageData("BG_1000.png", picture.c_str());
    // A scene already shown keeps its pictures: it is built again with the stage's.
    bg->removeScene();
    bg->setSceneForIndex(1);
}

void CardBattle::fast(CCObject*) {
    if (m_setup.tutorialBattle != 0 || isMasking(false)) return;
    // The new state goes to m_setup for this battle, to the settings if there are any, and through
    // applyFastMode to the mark and the time scale.
    m_setup.fast = !m_setup.fast;
    if (SettingData* s = settings()) s->setIsFastBattle(m_setup.fast);
    applyFastMode(m_setup.fast);
    if (auto* mark = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagFastMark))) mark->rewindAnimation();
    SoundManager::GetInstance()->PlaySE(kEffectFast);
}

void CardBattle::autoAtk(CCObject* sender) {
    auto* toggle = dynamic_cast<CCMenuItemToggle*>(sender);
    if (!toggle) return;
    if (m_setup.tutorialBattle != 0 || isMasking(false)) {
        // The press is undone: the toggle shows the setting as it stands.
        toggle->setSelectedIndex(m_setup.autoAttack ? 0 : 1);
        return;
    }
    SoundManager::GetInstance()->PlaySE(kEffectFast);
    // The toggle has switched itself before it calls here, so its index is already the new state,
    // with 0 for on.
    m_setup.autoAttack = toggle->getSelectedIndex() == 0;
    if (SettingData* s = settings()) s->setIsAutoAttack(m_setup.autoAttack);
    m_model.setAutoAttack(m_setup.autoAttack);
}

bool CardBattle::isMasking(bool ignoreSkillDialog) {
    // The backdrop and the skill dialog can exist while hidden, so their visibility decides. The
    // pause menu and the continue panel count as open for as long as they exist.
    CCNode* backdrop = getChildByTag(kTagPossessionBackdrop);
    if (backdrop && backdrop->isVisible()) return true;
    CCNode* dialog = getChildByTag(kTagSkillDialog);
    if (!ignoreSkillDialog && dialog && dialog->isVisible()) return true;
    return getChildByTag(kTagPauseMenu) || getChildByTag(kTagContinuePanel);
}

void CardBattle::checkReserveYoukai(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    if (!item || isMasking(false)) return;
    const int button = static_cast<int>(reinterpret_cast<std::intptr_t>(item->getUserData()));
    CCNode* menu = getChildByTag(kTagFirstReserve + button);
    if (!menu || !menu->isVisible()) return;
    // The button goes only when the model accepts the call, so after a refusal it can be pressed
    // again.
    if (m_model.checkReserveYoukai(button)) menu->setVisible(false);
}

void CardBattle::drawNumber(CCNode* owner, int tag, int value, int align) {
    auto* number = owner ? dynamic_cast<CCFlashPlayer*>(owner->getChildByTag(tag)) : nullptr;
    if (!number) return;
    // The number's first x is remembered, because each draw moves the player by the returned
    // width. From a first x of 100 and a width of 12, repeated draws stay at 112; measured from
    // the current x, they would drift to 124 and beyond.
    if (!m_numberPlaces.count(number)) m_numberPlaces[number] = number->getPositionX();
    // Negative values show as 0. The clamp must come before the cast, which would turn -1 into a
    // huge unsigned number.
    const float width = number->UpdateNumber2(static_cast<unsigned long long>(std::max(0, value)), 0, 9, align, false,
                                              ccc4f(1, 1, 1, 1));
    number->setPositionX(m_numberPlaces[number] + width);
}

// Rounds are counted from 1 here, and smaller values show as 1. A tutorial battle shows a single
// stage whatever the model's count.
void CardBattle::updateRoundIndicator(int round) {
    CCNode* counters = getChildByTag(kTagCounters);
    drawNumber(counters, kTagRoundNumber, std::max(round, 1), 0);
    const int stages = m_setup.tutorialBattle != 0 ? 1 : m_model.stageCount();
    drawNumber(counters, kTagStageNumber, stages, 2);
}

void CardBattle::updateSoulIndicator() {
    drawNumber(getChildByTag(kTagCounters), kTagSoulNumber, m_model.dropTotals[20] + m_model.dropTotals[21], 2);
}

void CardBattle::pauseButton(CCObject*) {
    if (!isMasking(false)) pauseTrigger();
}

void CardBattle::update(float dt) {
    // A pause asked for (the return to the foreground) opens at the next engine frame, which may bring
    // no time at all after the pause.
    if (m_model.getNeedPause()) {
        m_model.setNeedPause(false);
        openPauseMenu();
    }
    constexpr float kFrame = CardBattleModel::kFrameSeconds;
    // Time adds up until a model frame is due, and the rest is carried over. With frames of 1/30 s
    // and steps of 0.05 s, the first step runs one frame and keeps about 0.017, and the second
    // runs two. The remainder may dip just below 0 through the tolerance, and carrying it evens
    // that out.
    m_frameTime += dt;
    // A hair under a whole frame counts: the director's steps are not exact multiples of 1/30 s.
    while (m_frameTime >= kFrame - 1e-4f) {
        m_frameTime -= kFrame;
        stepFrame();
    }
}

void CardBattle::stepFrame() {
    // The model moves first, so the effects and redraws show this frame's state and not the last
    // one's. When several frames are due, the whole sequence repeats for each.
    m_model.frame();
    callEffectPool();
    redrawCards();
    redrawSkillState();
    redrawStatus();
}

void CardBattle::onEnter() {
    CCLayer::onEnter();
    CCDirector::sharedDirector()->setInBattle(true);
}

void CardBattle::onExit() {
    CCDirector::sharedDirector()->setInBattle(false);
    // The scale belongs to the director and not to this layer, so without the reset a battle left
    // in fast mode would speed up the scenes after it.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCLayer::onExit();
}
