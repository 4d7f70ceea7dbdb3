// What the battle layer shows of a youkai's skill: the board with the skill's name and description over
// a dark veil, the cards it may be aimed at raised above the veil, the cut-in and the combo display. The
// model decides and times every step; the board's close button and a tap on a raised card (the touch
// code picks them by their drawing order) are the player's answers.

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLayerColor.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardBattle.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameTrace.h"
#include "SoundManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLogTag = "CardBattle skill";
constexpr const char* kBoardAnimation = "skill_board";
constexpr const char* kCutinAnimation = "Card_battle_player_skill";

constexpr int kZVeil = 26, kZBoard = 30, kZBoardMenu = 32;
constexpr GLubyte kVeilOpacity = 210;
constexpr float kScreenWidth = 640, kScreenHeight = 1096;
constexpr float kButtonWidth = 200, kButtonHeight = 72;
// The close button lies under the board's row: attack skills' board at the bottom, the others' higher.
constexpr float kButtonX = 320, kAttackButtonY = 258, kOtherButtonY = 768;
// First scene of each board's row; the phase is added to it. Phase 1 plays scene 1 for an attack
// skill and 3 + 1 = 4 for the others, so an attack phase of 3 would run into the other row.
constexpr int kAttackRow = 0, kOtherRow = 3;
constexpr int kObjectDescription = 5, kObjectName = 6, kObjectCutinName = 15;
constexpr int kObjectsNoTarget[] = {7, 8};
constexpr float kNameSize = 38, kDescriptionSize = 21;
constexpr int kVoiceSkill = 13, kEffectSkill = 34;

// Combo count 0 .. 7: the count's picture and the rate's.
constexpr const char* const kComboCounts[] = {"1", "1", "2", "3", "4", "5", "6", "x"};
// Must match kComboCounts entry for entry. A count of 9 is clamped to 7 and shows "number_x.png"
// with "x25.png".
constexpr const char* const kComboRates[] = {"x10.png", "x10.png", "x11.png", "x13.png",
                                             "x15.png", "x18.png", "x21.png", "x25.png"};
constexpr int kObjectComboCount = 1, kObjectComboRate = 2;

const ccColor3B kWhite{255, 255, 255};
const ccColor3B kBlack{0, 0, 0};

// If the object is not a sprite or the picture has no frame, the sprite keeps what it showed
// before.
void showPicture(CCFlashPlayer* player, int object, const std::string& picture) {
    auto* sprite = FlashSymbol::as<CCFlashSprite>(player, object, kLogTag);
    CCSpriteFrame* frame = sprite ? player->getSpriteFrame(picture.c_str()) : nullptr;
    if (frame) sprite->setDisplayFrame(frame);
}

}  // namespace

// Takes the current scene down before setting the index. Callers fill in names and pictures after
// this call, because those go into objects of the scene set here.
void CardBattle::replay(CCFlashPlayer* player, int scene) {
    if (!player) return;
    player->removeScene();
    player->setSceneForIndex(static_cast<unsigned>(scene));
}

CCFlashPlayer* CardBattle::childPlayer(int tag) { return dynamic_cast<CCFlashPlayer*>(getChildByTag(tag)); }

CCFlashPlayer* CardBattle::comboPlayer() {
    // The kept player is used only while it is still this layer's child under the combo tag;
    // otherwise it is looked up again. The result is null when the layer has no such animation.
    if (!m_combo || m_combo->getParent() != this || m_combo->getTag() != kTagCombo) m_combo = childPlayer(kTagCombo);
    return m_combo.get();
}

void CardBattle::pauseCards(bool pause) {
    for (const auto& [card, node] : m_cardNodes) pauseAllChildren(node, pause);
}

// ---- The board ----

void CardBattle::battle_02(BattleCard* youkai) { m_model.battle_02(youkai); }

// Callback of the board's close item. It only passes the tap on; the board itself comes down
// through removeSkillBoard.
void CardBattle::skillMenu(CCObject*) { m_model.skillMenu(); }

// Called once per phase of the same board: phase 0 freezes the cards and phase 1 opens it to the
// player's answer. A null user takes everything down again.
void CardBattle::skillBoard(BattleCard* user, int phase, const std::vector<BattleCard*>& targets) {
    if (!user) {
        removeSkillBoard();
        return;
    }
    // The veil stands for the whole set: veil, board and menu are added together and removed
    // together, so finding the veil is enough to know the set was built.
    if (!getChildByTag(kTagSkillDialog)) {
        CCLayerColor* veil = CCLayerColor::create(ccc4(0, 0, 0, kVeilOpacity), kScreenWidth, kScreenHeight);
        veil->setVisible(false);
        addChild(veil, kZVeil, kTagSkillDialog);
        if (CCFlashPlayer* board = CCFlashPlayer::create(kBoardAnimation)) {
            board->setAnchorPoint(CCPoint(0, 0));
            board->setPosition(CCPoint(0, 0));
            addChild(board, kZBoard, kTagSkillBoard);
        } else {
            CCLogError(kLogTag, "no \"%s\" animation", kBoardAnimation);
        }
        CCMenuItem* close = CCMenuItem::create(this, menu_selector(CardBattle::skillMenu));
        // The item has no picture of its own, so its touch area comes from this size alone.
        close->setContentSize(CCSize(kButtonWidth, kButtonHeight));
        close->setAnchorPoint(CCPoint(0.5f, 0.5f));
        CCMenu* menu = CCMenu::createWithItem(close);
        menu->setVisible(false);
        addChild(menu, kZBoardMenu, kTagSkillBoardMenu);
    }
    getChildByTag(kTagSkillDialog)->setVisible(true);
    const bool attack = CardBattleModel::isAttackSkillType(user->getSkill().type);
    if (CCNode* menu = getChildByTag(kTagSkillBoardMenu)) {
        // The whole menu moves, to (320, 258) for an attack skill and (320, 768) for others. It is
        // visible only in phase 1, and a hidden menu takes no touches, so the board can't be
        // closed in other phases.
        menu->setPosition(CCPoint(kButtonX, attack ? kAttackButtonY : kOtherButtonY));
        menu->setVisible(phase == 1);
    }
    // Only phase 0 freezes the cards. They stay frozen through the later phases until
    // removeSkillBoard lets them go.
    if (phase == 0) pauseCards(true);
    if (CCFlashPlayer* board = childPlayer(kTagSkillBoard)) {
        // The animation names a fixed character's picture; this swaps in the user's own and is set
        // before replay puts up the scene.
        board->setChangeImageData("100600_btl_b.png", ("png/character/" + user->getID() + "_btl_b.webp").c_str());
        replay(board, (attack ? kAttackRow : kOtherRow) + phase);
        FontManager* fonts = FontManager::sharedFontManager();
        fonts->addTTFontToFlash(board, kObjectName, user->getSkillName(), FontManager::kTTFFontChiauHei, kNameSize,
                                kWhite, 1, -1, 1);
        fonts->addTTFontToFlash(board, kObjectDescription, user->getSkillDescription(), FontManager::kTTFFontChiauHei,
                                kDescriptionSize, kBlack, 0, -1, 0);
        if (phase == 1)
            for (int object : kObjectsNoTarget)
                if (CCNode* mark = FlashSymbol::at(board, object, kLogTag)) mark->setVisible(targets.empty());
    }
    if (phase != 1) return;
    // This order is also what getIntersectSkillTargetCard looks for, so raising a card is what
    // makes it answer a tap.
    for (BattleCard* target : targets) reorderCard(target, kZSkillTarget);
    // The board now waits for a target (or its close button): a script can answer it.
    GameTrace::dialog(kBoardAnimation, phase);
}

void CardBattle::removeSkillBoard() {
    for (int tag : {static_cast<int>(kTagSkillDialog), kTagSkillBoard, kTagSkillBoardMenu}) removeChildByTag(tag, true);
    // All cards go back to the field's order, not just the raised ones, since no list of targets
    // is kept. Without this, old targets would still pass as raised.
    for (const auto& [card, node] : m_cardNodes) reorderCard(card, kZOnField);
    pauseCards(false);
}

// ---- Cut-in and combo ----

void CardBattle::skillCutin(BattleCard* user, int scene) {
    // Voice and sound come before the animation is looked up, so the skill is heard even when
    // there is no cut-in to show.
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayVoiceByCharacterID(user->getID(), kVoiceSkill, nullptr, nullptr, false);
    sound->PlaySE(kEffectSkill);
    CCFlashPlayer* cutin = childPlayer(kTagSkillCutin);
    if (!cutin) return;
    cutin->setChangeImageData("100600_btl_c_a.png", ("png/character/" + user->getID() + "_btl_c_a.webp").c_str());
    replay(cutin, scene);
    cutin->setVisible(true);
    FontManager::sharedFontManager()->addTTFontToFlash(cutin, kObjectCutinName, user->getSkillName(),
                                                       FontManager::kTTFFontChiauHei, kNameSize, kWhite, 1, -1, 2);
    // The model applies the skill when the scene ends; the cut-in goes with it.
    m_model.timeline().after(sceneFrames(kCutinAnimation, scene), [this] {
        // Looked up again by tag because the child may have been removed while the scene ran.
        if (CCNode* shown = getChildByTag(kTagSkillCutin)) shown->setVisible(false);
    });
}

void CardBattle::comboDisplay(int scene, int count) {
    CCFlashPlayer* combo = comboPlayer();
    if (!combo) return;
    // Keeps the index within both tables' eight entries; a negative count uses entry 0.
    const auto index = static_cast<std::size_t>(std::clamp(count, 0, 7));
    combo->setVisible(true);
    // The scene is set before the pictures, which are placed in its objects.
    replay(combo, scene);
    showPicture(combo, kObjectComboCount, std::string("number_") + kComboCounts[index] + ".png");
    showPicture(combo, kObjectComboRate, kComboRates[index]);
}

void CardBattle::redrawSkillState() {
    if (CCFlashPlayer* combo = comboPlayer()) {
        combo->setVisible(m_model.comboCount > 0);
        const bool calm = !m_model.getAnyoneActing() && !m_model.getSoulSelecting() && !m_model.getRoundProceeding();
        // The combo's animation moves while the field is calm or while the combo is coming in, and
        // stands still during other actions.
        const bool running = calm || m_model.getComboIn();
        // Pause and resume are sent only when the state changes. m_comboRunning must therefore
        // stay equal to what the player was last told.
        if (running != m_comboRunning) {
            m_comboRunning = running;
            if (running)
                combo->resumeAnimation();
            else
                combo->pauseAnimation();
        }
    }
    // During a soul drag the effect marks each youkai other than the selected one whose possession
    // id is "-1". The call is made for the rest too, with false, which is how marks go out when
    // the drag ends.
    const bool dragging = m_model.getSoulSelecting();
    for (BattleCard* y : m_model.getYoukais())
        kickSoulEff(y, dragging && y != m_model.selectedCard && CardBattleModel::possessionId(*y) == "-1");
}
