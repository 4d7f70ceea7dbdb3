// What the battle layer shows of a soul's use: the soul ball under the finger, the youkai it hovers with
// the preview of the form it would make, the confirmation board, the cut-in, the source's cancel pose and
// the new form's entry. The model decides whether a drop is taken and times every step after it.

#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCLayerColor.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardBattle.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameTrace.h"
#include "GameManager.h"
#include "SettingData.h"
#include "SoundManager.h"

#include <array>
#include <string>

namespace {

constexpr const char* kLogTag = "CardBattle possession";
constexpr const char* kBoardAnimation = "hyoui_board";
constexpr const char* kCutinAnimation = "Card_battle_player_hyoui_cutin";
constexpr const char* kArrowAnimation = "hyoui_arrow";

// The card's own scenes: the soul's charge pose and its loop, the entry of a possession form, the
// cancel pose.
constexpr int kSceneCharge = 8, kSceneChargeLoop = 9, kSceneEntry = 7, kSceneCancel = 11;
constexpr int kSceneBall = 3, kSceneHover = 0;
// The veil lies above an entering card, 26 against 21, so a card that enters while the board is up
// stays dimmed beneath it. The arrow's 1 counts only within its placeholder node, not on the
// layer.
constexpr int kZVeil = 26, kZEntering = 21, kZArrow = 1;
constexpr GLubyte kVeilOpacity = 210;
constexpr float kScreenWidth = 640, kScreenHeight = 1096;
constexpr float kButtonWidth = 200, kButtonHeight = 72;
// These are button centres, since the items are anchored in their middle. Confirm covers x 80 to
// 280, cancel x 360 to 560, and both cover y 283 to 355.
constexpr float kConfirmX = 180, kCancelX = 460, kButtonY = 319;
constexpr float kBallReturn = 0.1f;
constexpr int kEffectBall = 35, kEffectCancel = 36, kEffectCutin = 37, kEffectEntry = 28;
// The cut-in's scene index is added to this number, so scene 0 speaks voice 23 and scene 1 voice
// 24.
constexpr int kFirstCutinVoice = 23;
// The card's child showing the no-soul mark, and its art.
constexpr int kTagNoSoulMark = 8, kTagArt = 5;
constexpr int kObjectSkillName = 9, kObjectName = 10, kObjectReading = 11;
// The preview's three values (life, attack, defence) and the arrows beside them.
constexpr int kObjectValues[] = {4, 5, 6};
// Matched to kObjectValues by index: the number in object 4 has its arrow in object 7, 5 has 8,
// and 6 has 9.
constexpr int kObjectArrows[] = {7, 8, 9};
constexpr int kSceneRise = 0, kSceneFall = 1;

// Indexed by attribute minus one, so attribute 1 is wood and 5 is water. Reordering the names
// would give cards the wrong frame.
const char* const kFrameAttributes[] = {"wood", "fire", "ground", "gold", "water"};

const ccColor3B kWhite{255, 255, 255};
const ccColor3B kBlack{0, 0, 0};

// Gives null for an empty id as well as for a missing table. hideSoulPreview relies on this when
// it passes an empty id to close the preview.
const CharacterInfo* characterRow(const std::string& id) {
    const CharacterInfos* table = GameManager::sharedGameManager()->getCharacters();
    return table && !id.empty() ? table->getCharacterInfoById(id) : nullptr;
}

CCFlashPlayer* artOf(CCNode* node) { return node ? dynamic_cast<CCFlashPlayer*>(node->getChildByTag(kTagArt)) : nullptr; }

void label(CCFlashPlayer* player, int object, const std::string& text, float size, const ccColor3B& colour) {
    FontManager::sharedFontManager()->addTTFontToFlash(player, object, text, FontManager::kTTFFontChiauHei, size,
                                                       colour, 1, -1, 1);
}

// The rarity's icon in place of the animation's; the animation's own stays for a rarity without one.
void swapRarity(CCFlashPlayer* player, int rarity) {
    const std::string icon = CharacterInfo::getRarityIconFileName(rarity);
    if (!icon.empty()) player->setChangeImageData("rarity_80x44_N.png", icon.c_str());
}

}  // namespace

// ---- The drag ----

void CardBattle::battle_03(BattleCard* youkai) {
    // The confirmation setting may have changed in the settings panel since the battle began.
    if (const SettingData* s = GameManager::sharedGameManager()->getSettingData())
        m_model.hyouiConfirm = s->getIsHyouiConfirm();
    m_model.battle_03(youkai);
    CCNode* node = cardNode(youkai);
    // The ball, its sound and the hover effect belong only to a youkai that can give its soul. The
    // charge pose below is played without that test.
    if (youkai->canSpritting() && node) {
        if (CCFlashPlayer* ball = childPlayer(kTagPossessionCursor)) {
            ball->setPosition(node->getPosition());
            ball->setVisible(true);
            replay(ball, kSceneBall);
        }
        SoundManager::GetInstance()->PlaySE(kEffectBall);
        replay(childPlayer(kTagPossessionEffect), kSceneHover);
    }
    replay(artOf(node), kSceneCharge);
    // The loop starts when the charge scene has run its length. By then the card may have left the
    // battle or another may be selected, so the captured pointer is checked with isValidCard
    // before anything else uses it.
    m_model.timeline().after(sceneFrames(CardBattleModel::cardAnimation(*youkai), kSceneCharge), [this, youkai] {
        if (m_model.isValidCard(youkai) && m_model.selectedCard == youkai) replay(artOf(cardNode(youkai)), kSceneChargeLoop);
    });
}

void CardBattle::spirittingMove(const CCPoint& p) {
    if (CCNode* ball = getChildByTag(kTagPossessionCursor)) ball->setPosition(p);
    BattleCard* source = m_model.selectedCard;
    for (BattleCard* y : m_model.getYoukais()) {
        // The source is skipped, so holding the ball over the card it came from counts as holding
        // it over nothing.
        if (y == source || !cardHolds(y, p)) continue;
        // A stoned youkai takes no soul.
        if (y->hasSkillEffect(40)) break;
        CCNode* node = cardNode(y);
        if (CCNode* hover = getChildByTag(kTagPossessionEffect)) {
            hover->setPosition(node->getPosition());
            hover->setVisible(true);
        }
        updateNextSoul(CardBattleModel::possessionId(*y), node->getPosition(), y, source);
        return;
    }
    // Reached when no other youkai is under the finger, and also when the one there is stoned,
    // because the break leaves the loop early. A youkai that can take the soul returns above and
    // keeps its preview.
    hideSoulPreview();
}

void CardBattle::spirittingEnded(const CCPoint& p) {
    // The source and its place are read before the model hears of the drop, so the ball's way home
    // does not depend on what that call does to the selection.
    BattleCard* source = m_model.selectedCard;
    CCNode* from = cardNode(source);
    const CCPoint home = from ? from->getPosition() : CCPoint(0, 0);
    // True means the drop was taken and the ball vanishes at once. Otherwise it glides back to the
    // source. The marks and the preview are cleared in both cases.
    if (m_model.spirittingEnded(getIntersectYoukaiCard(p, source))) {
        if (CCNode* ball = getChildByTag(kTagPossessionCursor)) ball->setVisible(false);
    } else {
        returnSoulBall(home);
    }
    for (BattleCard* y : m_model.getYoukais()) kickSoulEff(y, false);
    hideSoulPreview();
}

void CardBattle::cancelSoulSelection() {
    m_model.setSoulSelecting(false);
    // The ball needs a card to return to. With no node for the selected card there is no glide,
    // and the model is told only that the attack is off.
    if (CCNode* from = cardNode(m_model.selectedCard)) {
        returnSoulBall(from->getPosition());
        m_model.endSpirittingCancel();
    } else {
        m_model.setTrueAttacking(false);
    }
    for (BattleCard* y : m_model.getYoukais()) kickSoulEff(y, false);
    hideSoulPreview();
}

void CardBattle::returnSoulBall(const CCPoint& to) {
    CCNode* ball = getChildByTag(kTagPossessionCursor);
    if (!ball) return;
    ball->runAction(CCMoveTo::create(kBallReturn, to));
    // The hiding waits as long as the move takes, 0.1 seconds. The ball is looked up again by tag
    // because the node found above may be gone when the callback runs.
    m_model.timeline().afterSeconds(kBallReturn, [this] {
        if (CCNode* b = getChildByTag(kTagPossessionCursor)) b->setVisible(false);
    });
}

void CardBattle::kickSoulEff(BattleCard* card, bool show) {
    CCNode* node = cardNode(card);
    auto* mark = node ? dynamic_cast<CCFlashPlayer*>(node->getChildByTag(kTagNoSoulMark)) : nullptr;
    if (!mark) return;
    // Acts only on a change of visibility, so asking again for a mark that is already shown does
    // not restart its animation.
    if (show && !mark->isVisible()) {
        mark->setVisible(true);
        replay(mark, 0);
    } else if (!show && mark->isVisible()) {
        mark->setVisible(false);
    }
}

void CardBattle::hideSoulPreview() {
    if (CCNode* hover = getChildByTag(kTagPossessionEffect)) hover->setVisible(false);
    // The empty id finds no row, which sends updateNextSoul into its hiding branch. That also
    // forgets the last target, so returning to the same youkai builds the preview afresh.
    updateNextSoul("", CCPoint(0, 0), nullptr, nullptr);
}

// ---- The preview ----

void CardBattle::updateNextSoul(const std::string& possessionId, const CCPoint& at, BattleCard* target,
                                BattleCard* source) {
    CCFlashPlayer* next = childPlayer(kTagSoulNext);
    if (!next) return;
    const CharacterInfo* row = characterRow(possessionId);
    if (!row || !target || !source) {
        next->setVisible(false);
        m_nextSoulCard = nullptr;
        return;
    }
    next->setPosition(at);
    next->setVisible(true);
    // spirittingMove calls this for each movement of the finger. While the target stays the same
    // only the position is refreshed; the art, numbers and arrows are kept and the animation is
    // not restarted.
    if (m_nextSoulCard == target) return;
    m_nextSoulCard = target;
    next->setChangeImageData("100600_btl_b.png", ("png/character/" + possessionId + "_btl_b.webp").c_str());
    next->setChangeImageData("attribute_1.png",
                             ("ingame/attribute_" + std::to_string(row->getattribute()) + ".png").c_str());
    swapRarity(next, row->getrarity());
    replay(next, 0);
    // The form the soul would make, against the target as it stands.
    const CardBattleModel::MergedForm f = CardBattleModel::mergedForm(*source, *target, false);
    const std::string virtue = CardBattleModel::specialQuestVirtue();
    // Both parts count towards the level the three values are taken at: level 60 with 5 added is
    // valued at 65.
    const int level = f.level + f.addLevel;
    // Each pair holds the form's value first and the target's present one second, in the order of
    // kObjectValues. Life is set against the maximum rather than what is left, so a wounded target
    // does not make the form look better.
    const std::array<std::pair<int, int>, 3> values{{
        {row->getLife(level, f.bondLevel, f.bonusNum, virtue), target->getMaxHP().getValue()},
        {row->getAttack(level, f.bonusNum, virtue), target->getAttack().getValue()},
        {row->getDefense(level, f.bonusNum, virtue), target->getDefense().getValue()},
    }};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [merged, present] = values[i];
        label(next, kObjectValues[i], std::to_string(merged), 20, kWhite);
        CCNode* place = FlashSymbol::at(next, kObjectArrows[i], kLogTag);
        // The number is already written, so equal values show it without an arrow. A form with
        // 1200 against 1000 gets the rising arrow, one with 900 the falling one.
        if (!place || merged == present) continue;
        if (CCFlashPlayer* arrow = CCFlashPlayer::create(kArrowAnimation)) {
            arrow->setSceneForIndex(merged > present ? kSceneRise : kSceneFall);
            place->addChild(arrow, kZArrow);
        }
    }
}

// ---- The board ----

void CardBattle::hyouiMenu(CCObject* sender) {
    // The tag tells confirm from cancel, and the model acts on it. The board changes only when
    // hyouiBoard is called again.
    if (auto* item = dynamic_cast<CCNode*>(sender)) m_model.hyouiMenu(item->getTag());
}

void CardBattle::hyouiBoard(BattleCard* /*source*/, BattleCard* target, int phase) {
    // A null target closes the board. The cards are released only if a veil is really there, which
    // matches the single pause made when it was built, so the test must come before the removal.
    if (!target) {
        if (getChildByTag(kTagPossessionBackdrop)) pauseCards(false);
        removeChildByTag(kTagPossessionBackdrop, true);
        return;
    }
    const std::string form = CardBattleModel::possessionId(*target);
    const CharacterInfo* row = characterRow(form);
    CCNode* veil = getChildByTag(kTagPossessionBackdrop);
    // Built on the first call for a board and found by its tag in later phases, so the cards are
    // paused once and not at every phase.
    if (!veil) {
        veil = CCLayerColor::create(ccc4(0, 0, 0, kVeilOpacity), kScreenWidth, kScreenHeight);
        addChild(veil, kZVeil, kTagPossessionBackdrop);
        if (CCFlashPlayer* board = CCFlashPlayer::create(kBoardAnimation)) {
            board->setAnchorPoint(CCPoint(0, 0));
            board->setPosition(CCPoint(0, 0));
            veil->addChild(board, 0, kTagHyouiBoard);
        }
        CCMenu* buttons = CCMenu::create();
        buttons->setPosition(CCPoint(0, 0));
        for (const auto& [tag, x] : {std::pair{kHyouiConfirmTag, kConfirmX}, std::pair{kHyouiCancelTag, kCancelX}}) {
            // A plain menu item draws nothing itself; it is a touch area laid over the buttons in
            // the board's art.
            CCMenuItem* item = CCMenuItem::create(this, menu_selector(CardBattle::hyouiMenu));
            item->setContentSize(CCSize(kButtonWidth, kButtonHeight));
            item->setAnchorPoint(CCPoint(0.5f, 0.5f));
            item->setPosition(CCPoint(x, kButtonY));
            item->setTag(tag);
            buttons->addChild(item);
        }
        veil->addChild(buttons, 1, kTagHyouiButtons);
        pauseCards(true);
    }
    // The answer is taken only while the board waits for it.
    if (CCNode* buttons = veil->getChildByTag(kTagHyouiButtons)) buttons->setVisible(phase == 1);
    auto* board = dynamic_cast<CCFlashPlayer*>(veil->getChildByTag(kTagHyouiBoard));
    if (!board) return;
    if (row) {
        // An attribute outside 1 to 5 falls back to index 0, the wood frame, which keeps the array
        // read in range. Attribute 3 gives index 2, ground.
        const int attribute = row->getattribute();
        board->setChangeImageData("100600_btl_a.png", ("png/character/" + form + "_btl_a.webp").c_str());
        board->setChangeImageData("playercard_N_wood.png",
                                  (std::string("ingame/playercard_N_") +
                                   kFrameAttributes[attribute >= 1 && attribute <= 5 ? attribute - 1 : 0] + ".webp")
                                      .c_str());
        swapRarity(board, row->getrarity());
    }
    // The phase doubles as the scene index of the board animation. The texts are added after the
    // replay, and only in phase 1.
    replay(board, phase);
    // The board now waits for the answer: a script can give it.
    if (phase == 1) GameTrace::dialog(kBoardAnimation, phase);
    if (phase != 1 || !row) return;
    label(board, kObjectName, row->getname(), 38, kWhite);
    label(board, kObjectReading, row->getkana_name(), 16, kBlack);
    label(board, kObjectSkillName, row->getSkillName(), 34, kWhite);
}

// ---- Cut-in and entry ----

void CardBattle::hyouiCutin(BattleCard* source, BattleCard* target, int scene) {
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayVoiceByCharacterID(source->getID(), kFirstCutinVoice + scene, nullptr, nullptr, false);
    sound->PlaySE(kEffectCutin);
    CCFlashPlayer* cutin = childPlayer(kTagPossessionCutin);
    if (!cutin) return;
    pauseAllChildren(cutin, false);
    // The source's picture replaces the first placeholder and the target's the second. The player
    // is kept and only hidden between cut-ins, so both are set before it is shown, or the previous
    // pair could appear.
    cutin->setChangeImageData("100600_btl_c_d.png", ("png/character/" + source->getID() + "_btl_c_d.webp").c_str());
    cutin->setChangeImageData("100660_btl_c_d.png", ("png/character/" + target->getID() + "_btl_c_d.webp").c_str());
    replay(cutin, scene);
    cutin->setVisible(true);
    // The new form enters when the scene ends; the cut-in goes with it.
    m_model.timeline().after(sceneFrames(kCutinAnimation, scene), [this] {
        if (CCNode* shown = getChildByTag(kTagPossessionCutin)) shown->setVisible(false);
    });
}

void CardBattle::cancelLiving(BattleCard* source) {
    replay(artOf(cardNode(source)), kSceneCancel);
    SoundManager::GetInstance()->PlaySE(kEffectCancel);
}

void CardBattle::kickIntoSP(BattleCard* youkai) {
    CCNode* node = loadCard(youkai);
    // Without a slot node the card stays where loadCard left it.
    if (CCNode* s = slotNode(youkai->getSlotNo())) node->setPosition(s->getPosition());
    node->setZOrder(kZEntering);
    replay(artOf(node), kSceneEntry);
    SoundManager::GetInstance()->PlaySE(kEffectEntry);
    redrawCard(youkai);
}
