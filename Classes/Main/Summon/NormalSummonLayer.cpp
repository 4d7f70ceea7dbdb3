/*
 * Keeps five material amounts and shows them as a pentagon whose corners lie further out the
 * larger the amount. Amounts change in two ways, by dragging a corner or through the drum dialogs,
 * and both end in refresh, which redraws corners, filling and numbers from m_amounts. Buttons and
 * numbers appear once the opening scene has ended and the waiting scene is set. Start stores the
 * amounts in the setting data and asks the main scene for the effect screen. A leaving screen,
 * open drums or the tutorial lesson hold back input.
 */
#include "NormalSummonLayer.h"

#include <cmath>
#include <string>

#include "CCDrawNode.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CommonFunctions.h"
#include "DrumDialog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "NormalSummonLayer";
constexpr float kPressScale = 1.05f;
constexpr int kCancelSound = 8;
constexpr float kPi = 3.14159265f;
constexpr ccColor4F kFill{1, 1, 0.5f, 0.5f};
constexpr ccColor4F kBorder{0, 0, 0, 1};
// The corners lie over the filling, the drums over both and the tutorial popup on top. The gauge
// shares the graph's level and is added after it, so it is drawn over the filling.
constexpr int kZGraph = 1, kZVertex = 3, kZDrums = 5, kZTutorial = 6;
// Callbacks carry a pointer to an int state; whatever is not a tap, null included, is dropped.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

// The rays of the pentagon: wood at the top, then round clockwise.
float rayAngle(int material) { return kPi / 2 - 2 * kPi / 5 * static_cast<float>(material); }

// Materials count from 0 here and the last case also serves as the default, so callers must stay
// within 0 to 4. Without setting data each material starts at the minimum.
int remembered(SettingData* settings, int material) {
    if (!settings) return summon::kMinAmount;
    switch (material) {
        case 0: return settings->getNormalSummonSozaiA();
        case 1: return settings->getNormalSummonSozaiB();
        case 2: return settings->getNormalSummonSozaiC();
        case 3: return settings->getNormalSummonSozaiD();
        default: return settings->getNormalSummonSozaiE();
    }
}

}  // namespace

// The layer returned is autoreleased, so the caller has to add or retain it; if init fails, the
// one reference is released and null returned.
NormalSummonLayer* NormalSummonLayer::create(MainScene* scene) {
    auto* layer = new NormalSummonLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// Amounts are settled before any node is made, because the closing refresh places the corners by
// them. A missing animation or corner picture fails the screen, while a missing gauge is
// tolerated.
bool NormalSummonLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    for (int m = 0; m < 5; ++m) {
        // Attribute types run from 1 to 5 while the arrays here run from 0 to 4, hence m + 1.
        m_owned[m] = player ? player->getMaterialNum(static_cast<AttributeTypes>(m + 1)) : summon::kMinAmount;
        // A remembered amount may be more than is owned now, or nonsense from an old save.
        m_amounts[m] = summon::clampAmount(remembered(settings, m), m_owned[m]);
    }
    CCFlashPlayer* animation = CCFlashPlayer::create(kAnimation);
    if (!animation) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(animation, 0, kTagPlayer);
    addChild(CCDrawNode::create(), kZGraph, kTagGraph);
    if (CCSprite* gauge = CCSprite::create(kGaugePicture)) {
        gauge->setAnchorPoint(CCPoint(0, 0));
        gauge->setPosition(CCPoint(0, kGaugeY));
        addChild(gauge, kZGraph, kTagGauge);
    }
    for (int m = 0; m < 5; ++m) {
        CCSprite* vertex = CCSprite::create(kVertexPicture);
        if (!vertex) {
            CCLogError(kTag, "no vertex picture '%s'", kVertexPicture);
            return false;
        }
        // Corner m is later found by tag 3 + m, so the five tags must stay consecutive and clear
        // of the labels, which begin at 8.
        addChild(vertex, kZVertex, kTagFirstVertex + m);
    }
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    refresh();
    return true;
}

CCFlashPlayer* NormalSummonLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// True while the saved tutorial stands at this screen's step; it is read afresh on each call, so
// the lesson's end takes effect without a notice to this layer.
bool NormalSummonLayer::inLesson() const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings && settings->getTutorialStep() == kLessonStep;
}

void NormalSummonLayer::onEnter() { MainLayer::onEnter(); }

// Each ray lies 72 degrees clockwise from the one before: material 0 at 90 degrees, material 1 at
// 18. With the centre at (320, 700) and a radius of 100, they stand at (320, 800) and about (415,
// 731).
CCPoint NormalSummonLayer::vertexPosition(int material) const {
    const float r = summon::radiusForAmount(m_amounts[material]);
    const float a = rayAngle(material);
    return CCPoint(m_center.x + r * std::cos(a), m_center.y + r * std::sin(a));
}

void NormalSummonLayer::refresh() {
    CCPoint corners[5];
    for (int m = 0; m < 5; ++m) {
        corners[m] = vertexPosition(m);
        if (CCNode* vertex = getChildByTag(kTagFirstVertex + m)) vertex->setPosition(corners[m]);
    }
    if (auto* graph = dynamic_cast<CCDrawNode*>(getChildByTag(kTagGraph))) {
        // Drawn shapes add up in the node, so the old pentagon has to be cleared first.
        graph->clear();
        for (int m = 0; m < 5; ++m) {
            // Very unequal amounts can make the pentagon concave; five triangles from the centre
            // still fill it exactly. The remainder closes the ring: triangle 4 joins corner 4 to
            // corner 0.
            const CCPoint triangle[3] = {m_center, corners[m], corners[(m + 1) % 5]};
            // A border width of 0 keeps the seams between the triangles from being outlined.
            graph->drawPolygon(triangle, 3, kFill, 0, kBorder);
        }
    }
    CCFlashPlayer* player = getPlayer();
    // The numbers are put on symbols only in the waiting scene; in other scenes just the pentagon
    // is updated.
    if (!player || player->getCurrentSceneIndex() != kSceneWait) return;
    FontManager* fonts = FontManager::sharedFontManager();
    // refresh runs on every step of a drag, so without this removal new labels would pile up over
    // the old ones.
    for (int m = 0; m < 5; ++m) removeChildIfAny(player, kTagFirstLabel + m);
    for (int m = 0; m < 5; ++m)
        fonts->setBMFontToFlash(player, kAmountSymbols[m], std::to_string(m_amounts[m]), FontManager::kBMFont24, 1,
                                kTagFirstLabel + m);
}

void NormalSummonLayer::dragTo(int material, const CCPoint& point) {
    if (material < 0 || material > 4) return;
    // Only the distance from the centre counts, not the direction: a finger at (360, 730) is 40
    // across and 30 up, so 50 away, for whichever material is dragged.
    const float d = std::hypot(point.x - m_center.x, point.y - m_center.y);
    // The owned amount enters both steps: it limits how far the corner can be pulled and then
    // which amount that radius stands for.
    const int radius = summon::dragRadius(d, m_owned[material]);
    m_amounts[material] = summon::amountForRadius(radius, m_owned[material]);
    // This puts the corner at its amount's own radius, so the placement below has to come after
    // it.
    refresh();
    // The corner follows the finger's reach, which may stand a little past the amount's own radius.
    const float a = rayAngle(material);
    if (CCNode* vertex = getChildByTag(kTagFirstVertex + material))
        vertex->setPosition(CCPoint(m_center.x + static_cast<float>(radius) * std::cos(a),
                                    m_center.y + static_cast<float>(radius) * std::sin(a)));
}

bool NormalSummonLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // No drag starts while leaving, with drums open, in the lesson or while touches are switched
    // off.
    if (m_leaving || getChildByTag(kTagDrums) || inLesson() || !isAllTouchEnabled()) return false;
    const CCPoint at = convertToNodeSpace(touch->getLocation());
    m_dragging = -1;
    for (int m = 0; m < 5; ++m) {
        CCNode* vertex = getChildByTag(kTagFirstVertex + m);
        // If several corners lie within reach, as they can near the centre, the lowest material
        // wins because the loop stops at the first.
        if (vertex && std::hypot(at.x - vertex->getPosition().x, at.y - vertex->getPosition().y) <= kGrabDistance) {
            m_dragging = m;
            break;
        }
    }
    // Refusing the touch means that no move or end of it arrives here, so m_dragging stays -1.
    return m_dragging >= 0;
}

void NormalSummonLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (m_dragging >= 0) dragTo(m_dragging, convertToNodeSpace(touch->getLocation()));
}

void NormalSummonLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // The lifting point still counts as a last drag step.
    if (m_dragging >= 0) dragTo(m_dragging, convertToNodeSpace(touch->getLocation()));
    m_dragging = -1;
    // dragTo leaves the corner at the finger's reach; this last refresh settles it on the radius
    // of the chosen amount.
    refresh();
}

// --- scenes --------------------------------------------------------------------------------------------------

void NormalSummonLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Registered before the scene starts, so that its end cannot be missed.
    player->setEndCallbackOnce(this, callfuncN_selector(NormalSummonLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void NormalSummonLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The waiting scene has to be set before refresh, which otherwise skips the numbers.
    player->setSceneForIndex(kSceneWait);
    refresh();
    FlashManager* flash = FlashManager::sharedFlashManager();
    const SEL_CallFuncND pushes[5] = {callfuncND_selector(NormalSummonLayer::pushButtonA),
                                      callfuncND_selector(NormalSummonLayer::pushButtonB),
                                      callfuncND_selector(NormalSummonLayer::pushButtonC),
                                      callfuncND_selector(NormalSummonLayer::pushButtonD),
                                      callfuncND_selector(NormalSummonLayer::pushButtonE)};
    // Slots 0 to 4 hold the icons, 5 start and 6 return, so the lesson can disable them in one
    // loop. A slot may be null, hence the checks.
    TouchSprite* buttons[7] = {};
    for (int m = 0; m < 5; ++m) {
        buttons[m] = flash->addTouchSpriteToFlashSprite(player, kIconSymbols[m],
                                                        "png/item/i_item_01" + std::to_string(m + 1) + ".png", this,
                                                        pushes[m], -1, kIconPriority, kPressScale);
        if (buttons[m]) {
            buttons[m]->setScale(kIconScale);
            buttons[m]->setInitScale(kIconScale);
            buttons[m]->setMultiPush(true);
        }
    }
    buttons[5] = flash->addTouchSpriteToFlashSprite(player, kSymbolStart, kStartPicture, this,
                                                    callfuncND_selector(NormalSummonLayer::pushButtonStart), -1,
                                                    getTouchPriority() - 1, kPressScale);
    m_returnButton = flash->addTouchSpriteToFlashSprite(player, kSymbolReturn, kReturnPicture, this,
                                                        callfuncND_selector(NormalSummonLayer::onReturnButton), -1,
                                                        getTouchPriority() - 1, kPressScale);
    buttons[6] = m_returnButton;
    // Drags and the back key test inLesson themselves; the buttons do not, so they are disabled
    // here.
    if (inLesson()) {
        for (TouchSprite* b : buttons)
            if (b) b->setTouchDisable();
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, kZTutorial, kTagTutorial);
            popup->show("gacha1-1", false, false);
        }
    }
}

void NormalSummonLayer::animeOut() {
    // From here on drags, buttons and the back key are ignored, so the closing scene cannot be
    // interrupted by a new choice.
    m_leaving = true;
    m_returnButton = nullptr;
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(kSceneOut);
}

// --- buttons -------------------------------------------------------------------------------------------------

void NormalSummonLayer::pushMaterial(int material, void* state) {
    // Also refused while drums are open, so a second icon tap cannot stack another set.
    if (!isTap(state) || m_leaving || getChildByTag(kTagDrums)) return;
    PopupLayer::playSESelect();
    openDrumDialog(material);
}

// A selector carries no material number, so each icon has its own method that adds it.
void NormalSummonLayer::pushButtonA(CCNode*, void* state) { pushMaterial(0, state); }
void NormalSummonLayer::pushButtonB(CCNode*, void* state) { pushMaterial(1, state); }
void NormalSummonLayer::pushButtonC(CCNode*, void* state) { pushMaterial(2, state); }
void NormalSummonLayer::pushButtonD(CCNode*, void* state) { pushMaterial(3, state); }
void NormalSummonLayer::pushButtonE(CCNode*, void* state) { pushMaterial(4, state); }

void NormalSummonLayer::openDrumDialog(int material) {
    if (material < 0 || material > 4 || getChildByTag(kTagDrums)) return;
    CCLayer* drums = CCLayer::create();
    // All five drums are made, but only the chosen one is visible and takes touches. The others
    // keep their present amounts, so closeDrumDialog can read all five alike.
    for (int m = 0; m < 5; ++m) {
        DrumDialog* drum = DrumDialog::create(m + 1, m_amounts[m], m_owned[m], getTouchPriority() - 20);
        if (!drum) continue;
        drum->setVisible(m == material);
        drum->setTouchEnabled(m == material);
        // The tag is the material number from 1 to 5, by which closing and the back key find the
        // drum.
        drums->addChild(drum, 0, m + 1);
    }
    addChild(drums, kZDrums, kTagDrums);
    // The footer stays disabled until closeDrumDialog enables it again, so every way of closing
    // must pass through there.
    if (MainScene* scene = getMainScene()) scene->setFooterEnabled(false, false);
    if (auto* shown = dynamic_cast<DrumDialog*>(drums->getChildByTag(material + 1))) shown->animeIn();
}

void NormalSummonLayer::closeDrumDialog(bool accepted) {
    CCNode* drums = getChildByTag(kTagDrums);
    // Cancel skips this and leaves the amounts as they were. On OK a drum at 500 with 120 owned
    // comes back as 120.
    if (accepted && drums)
        for (int m = 0; m < 5; ++m)
            if (auto* drum = dynamic_cast<DrumDialog*>(drums->getChildByTag(m + 1)))
                m_amounts[m] = summon::clampAmount(drum->getValue(), m_owned[m]);
    refresh();
    if (MainScene* scene = getMainScene()) scene->setFooterEnabled(true, false);
    if (drums) {
        // This call comes from the dialog's own endAnimeOut, itself run from its player's
        // callback. Removing the drums could delete both while their methods are still running;
        // the extra autoreleased reference keeps them until the pool is drained.
        drums->retain();
        drums->autorelease();
        drums->removeFromParentAndCleanup(true);
    }
}

void NormalSummonLayer::goSummon() {
    // Stored before the screen change, because the effect screen reads the amounts from the
    // setting data and is not handed them directly.
    if (SettingData* settings = GameManager::sharedGameManager()->getSettingData()) {
        settings->setNormalSummonSozaiA(m_amounts[0]);
        settings->setNormalSummonSozaiB(m_amounts[1]);
        settings->setNormalSummonSozaiC(m_amounts[2]);
        settings->setNormalSummonSozaiD(m_amounts[3]);
        settings->setNormalSummonSozaiE(m_amounts[4]);
    }
    m_isStart = true;
    if (MainScene* scene = getMainScene()) {
        scene->setCommonPartsVisible(false);
        scene->prepareMainLayer(summon::kScreenNormalEffect);
    }
}

void NormalSummonLayer::pushButtonStart(CCNode*, void* state) {
    // The same guard as for the icons; it also stops a start while a drum still holds an amount
    // not yet accepted.
    if (!isTap(state) || m_leaving || getChildByTag(kTagDrums)) return;
    PopupLayer::playSESelect();
    goSummon();
}

void NormalSummonLayer::onReturnButton(CCNode*, void* state) {
    if (!isTap(state) || m_leaving || getChildByTag(kTagDrums)) return;
    SoundManager::GetInstance()->PlaySE(kCancelSound);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(summon::kScreenTop);
}

void NormalSummonLayer::onClickKeyBackCallBack() {
    if (m_leaving || inLesson()) return;
    if (CCNode* drums = getChildByTag(kTagDrums)) {
        for (int m = 1; m <= 5; ++m)
            if (auto* drum = dynamic_cast<DrumDialog*>(drums->getChildByTag(m)); drum && drum->isVisible()) {
                // Closes as cancel does, with the scene played out. Pressing back again during it
                // does nothing, since the dialog has already latched its answer.
                drum->animeOut(false);
                return;
            }
        // With drums present the key never leaves the screen, even if none of them is visible.
        return;
    }
    SoundManager::GetInstance()->PlaySE(kCancelSound);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(summon::kScreenTop);
}
