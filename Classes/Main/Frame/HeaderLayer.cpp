/*
 * Shows the player's level, name, gems, stamina and experience in a bar that slides in from above,
 * with a panel of stocks that stays open while its button is pressed. init builds the bar and its
 * labels, then the panel; from the end of the enter transition update rewrites the labels and
 * gauges each frame from PlayerInfo. Touches are accepted only once the slide-in has ended. Labels
 * and gauges are kept as pointers that may be null, while the panel and the stamina effect are
 * looked up by tag.
 */
#include "HeaderLayer.h"

#include "AttributeTypes.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ListSupport.h"
#include "MainFrameRules.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "HeaderLayer";
constexpr float kPressScale = 1.05f;
constexpr float kPressSeconds = 0.08f;
constexpr float kNameSize = 20;
constexpr int kLeft = 0, kCentre = 1, kRight = 2;
constexpr int kNoTag = -1;

// The panel's stock places from the last to the first: money, then the plain and the high materials.
constexpr int kSozaiKinds[HeaderLayer::kSozaiPlaces] = {
    kAttributeHighWater, kAttributeHighMetal, kAttributeHighEarth, kAttributeHighFire,
    kAttributeHighWood,  kAttributeHighUnattribute, kAttributeWater, kAttributeMetal,
    kAttributeEarth,     kAttributeFire,     kAttributeWood,      0};

// The place is an unchecked index into the table and must be from 0 to kSozaiPlaces - 1. Place 0
// gives the high water stock; the last, place 11, holds kind 0, which stands for money.
int stockOfPlace(const PlayerInfo& info, int place) {
    const int kind = kSozaiKinds[place];
    return kind == 0 ? info.getMoney() : info.getMaterialNum(static_cast<AttributeTypes>(kind));
}

CCFlashPlayer* makePlayer(unsigned int scene) {
    CCFlashPlayer* player = CCFlashPlayer::create(HeaderLayer::kAnimation);
    if (player) player->setSceneForIndex(scene);
    return player;
}

// A label is null when it could not be made, and its number is then skipped.
void setNumber(CCLabelBMFont* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
}  // namespace

HeaderLayer* HeaderLayer::create() {
    auto* header = new HeaderLayer();
    if (header->init()) {
        header->autorelease();
        return header;
    }
    header->release();
    return nullptr;
}

bool HeaderLayer::init() {
    if (!CCLayer::init()) return false;
    // The layer starts one slide distance above its place; animeIn brings it down to 0 and
    // animeOut sends it back up.
    setPositionY(kSlideDistance);
    m_bar = makePlayer(kSceneBar);
    if (!m_bar) {
        CCLogError(kTag, "no \"%s\" animation", kAnimation);
        return false;
    }
    // The bar must exist before changeSceneIndex, which uses it unchecked, and the panel comes
    // last because creating it also resets the button that lives in the bar.
    addChild(m_bar, kZBar, kTagBar);
    changeSceneIndex(kSceneBar);
    createSozaiLayer();
    return true;
}

PlayerInfo* HeaderLayer::player() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

CCNode* HeaderLayer::sozaiButton() const { return FlashSymbol::at(m_bar, kSymbolSozaiButton, kTag); }

// Makes a gauge over the symbol at index i, or returns null if the symbol or the picture is
// missing. The caller sets its scale and adds it to the bar.
CCSprite* HeaderLayer::createProgressBar(CCFlashPlayer* player, int i, const char* file, int tag) {
    CCNode* place = FlashSymbol::at(player, i, kTag);
    if (!place) return nullptr;
    CCSprite* bar = CCSprite::create(file);
    if (!bar) {
        CCLogError(kTag, "no gauge picture %s", file);
        return nullptr;
    }
    // Anchored at the middle of its left edge, the gauge grows and shrinks to the right when
    // setScaleX changes.
    bar->setAnchorPoint(CCPoint(0, 0.5f));
    const CCPoint at = place->getPosition();
    // The symbol's position is taken as its top left corner, so half its height is subtracted to
    // reach the middle: at y 100 with height 20 the gauge sits at 90.
    bar->setPosition(CCPoint(at.x, at.y - place->boundingBox().size.height / 2));
    bar->setTag(tag);
    return bar;
}

void HeaderLayer::changeSceneIndex(HeaderAnimeTypes scene) {
    m_bar->setSceneForIndex(scene);
    // With no player yet, the labels are still created, showing zeros and empty text, so that
    // update has something to write to once the player arrives.
    PlayerInfo* info = player();
    const int level = info ? info->getLevel() : 0;
    const std::string stamina = std::to_string(info ? info->getStamina() : 0);
    FontManager* fonts = FontManager::sharedFontManager();

    m_levelLabel = fonts->addBMFontToFlash(m_bar, kSymbolLevel, std::to_string(level), FontManager::kBMFontRankNum,
                                           kCentre, kNoTag);
    m_nameLabel = fonts->addTTFontToFlash(m_bar, kSymbolName, info ? info->getName() : std::string(),
                                          FontManager::kTTFFontSystem, kNameSize, ccc3(255, 255, 255), kLeft,
                                          kNoTag, kCentre);
    m_gemLabel = fonts->addBMFontToFlash(m_bar, kSymbolGem, std::to_string(info ? info->getTotalGem() : 0),
                                         FontManager::kBMFont20, kRight, kNoTag);

    m_staminaBar = createProgressBar(m_bar, kSymbolStaminaBar, kStaminaBarFile, kTagStaminaBar);
    if (m_staminaBar) {
        m_staminaBar->setScaleX(getStaminaGaugeValue());
        m_bar->addChild(m_staminaBar);
    }
    // The create calls only build a label at the symbol's place, unlike the add calls above, so
    // the loop further down adds the results to the bar. Adding them after the gauge draws them
    // over it.
    m_staminaLabel = fonts->createColoredBMFontToFlash(m_bar, kSymbolStamina, stamina, FontManager::kBMFont20,
                                                       FontManager::kBMFontColorCyan, kRight, kNoTag);
    // Sits on the same symbol as the cyan label. It is hidden at first, and update shows exactly
    // one of the two, depending on whether stamina exceeds its maximum.
    m_staminaPlainLabel =
        fonts->createsBMFontToFlash(m_bar, kSymbolStamina, stamina, FontManager::kBMFont20, kRight, kNoTag);
    m_maxStaminaLabel = fonts->createColoredBMFontToFlash(
        m_bar, kSymbolMaxStamina, "/" + std::to_string(info ? info->getMaxStamina() : 0), FontManager::kBMFont20,
        FontManager::kBMFontColorCyan, kLeft, kNoTag);
    m_nextHealLabel = fonts->createColoredBMFontToFlash(m_bar, kSymbolNextHeal,
                                                        info ? info->getNextHealSecondString() : std::string(),
                                                        FontManager::kBMFont16, FontManager::kBMFontColorYellow,
                                                        kCentre, kNoTag);
    for (CCLabelBMFont* label : {m_staminaLabel, m_staminaPlainLabel, m_maxStaminaLabel, m_nextHealLabel})
        if (label) m_bar->addChild(label);
    if (m_staminaPlainLabel) m_staminaPlainLabel->setVisible(false);

    m_expBar = createProgressBar(m_bar, kSymbolExpBar, kExpBarFile, kTagExpBar);
    if (m_expBar) {
        m_expBar->setScaleX(getExpGaugeValue());
        m_bar->addChild(m_expBar);
    }
    m_nextExpLabel = fonts->createColoredBMFontToFlash(m_bar, kSymbolNextExp, getNextExpString(),
                                                       FontManager::kBMFont20, FontManager::kBMFontColorYellow,
                                                       kLeft, kNoTag);
    if (m_nextExpLabel) m_bar->addChild(m_nextExpLabel);

    // The effect is optional: if its animation is missing the header works without it, and update
    // checks for it.
    if (CCFlashPlayer* over = makePlayer(kSceneStaminaOver)) {
        over->setVisible(false);
        addChild(over, kZStaminaOver, kTagStaminaOver);
    }

    // Centred on its middle so the press scales it in place.
    if (CCNode* button = sozaiButton()) {
        // Moving the anchor alone would shift the picture, so the position moves by half the size
        // as well: a 40 by 20 button at (100, 80) goes to (120, 70) and looks unmoved. This may be
        // done only once for a placed button, since a second pass would shift it again.
        const CCSize size = button->boundingBox().size;
        const CCPoint at = button->getPosition();
        button->setAnchorPoint(CCPoint(0.5f, 0.5f));
        button->setPosition(CCPoint(at.x + size.width / 2, at.y - size.height / 2));
    }
}

void HeaderLayer::createSozaiLayer() {
    // The first time there is no panel yet.
    removeChildIfAny(this, kTagSozai);
    // The new panel gets no scene here; changeSozaiSceneIndex chooses one when the button is
    // pressed or let go.
    if (CCFlashPlayer* panel = CCFlashPlayer::create(kAnimation)) addChild(panel, kZSozai, kTagSozai);
    resetSozaiButton();
}

// Looked up by tag on each use, so no stored pointer goes stale when createSozaiLayer replaces the
// panel. Null if there is none.
CCFlashPlayer* HeaderLayer::getSozaiPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagSozai)); }

CCFlashPlayer* HeaderLayer::getStaminaOverEffect() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagStaminaOver));
}

// The stock numbers are written only here, after the scene is set, because they belong to that
// scene's clip. update does not touch them, so they stay as they were at the press while the panel
// is held open. Without a player or clip the scene still changes, just without numbers.
void HeaderLayer::changeSozaiSceneIndex(HeaderAnimeTypes scene) {
    CCFlashPlayer* panel = getSozaiPlayer();
    if (!panel) return;
    panel->setSceneForIndex(scene);
    PlayerInfo* info = player();
    auto* clip = FlashSymbol::as<CCMovieClip>(panel, kSymbolSozaiClip, kTag);
    if (!info || !clip) return;
    FontManager* fonts = FontManager::sharedFontManager();
    for (int place = 0; place < kSozaiPlaces; ++place)
        fonts->addBMFontToFlash(clip, place, std::to_string(stockOfPlace(*info, place)), FontManager::kBMFont20,
                                kRight, kNoTag);
}

void HeaderLayer::resetSozaiButton() {
    if (CCNode* button = sozaiButton()) {
        // The running scale action must be stopped first, or it would go on enlarging the button
        // after the scale is set back to 1.
        button->stopAllActions();
        button->setScale(1);
    }
}

// The gauge value goes straight into setScaleX, so 0, given when there is no player, draws an
// empty gauge.
float HeaderLayer::getStaminaGaugeValue() const {
    PlayerInfo* info = player();
    return info ? mainframe::gaugeValue(info->getStamina(), info->getMaxStamina()) : 0;
}

float HeaderLayer::getExpGaugeValue() const {
    PlayerInfo* info = player();
    return info ? mainframe::experienceGaugeValue(info->getExperience(), info->getNeedExperience(info->getLevel()))
                : 0;
}

std::string HeaderLayer::getNextExpString() const {
    PlayerInfo* info = player();
    // Empty at the highest level, where nothing is left to earn. Otherwise it is the need at the
    // current level minus the experience held: 500 needed and 420 held give 80.
    if (!info || info->isMaxLevel()) return {};
    return "還有" + std::to_string(info->getNeedExperience(info->getLevel()) - info->getExperience());
}

void HeaderLayer::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    // The refresh starts once the scene transition is over; until then the labels show what
    // changeSceneIndex wrote. onExit is its counterpart.
    scheduleUpdate();
}

void HeaderLayer::onExit() {
    unscheduleUpdate();
    CCLayer::onExit();
}

void HeaderLayer::update(float) {
    PlayerInfo* info = player();
    // When the player is missing, the last shown values stay in place.
    if (!info) return;
    setNumber(m_levelLabel, std::to_string(info->getLevel()));
    if (m_nameLabel) m_nameLabel->setString(info->getName().c_str());
    setNumber(m_gemLabel, std::to_string(info->getTotalGem()));
    const std::string stamina = std::to_string(info->getStamina());
    setNumber(m_staminaLabel, stamina);
    setNumber(m_staminaPlainLabel, stamina);
    setNumber(m_maxStaminaLabel, "/" + std::to_string(info->getMaxStamina()));
    setNumber(m_nextHealLabel, info->getNextHealSecondString());
    if (m_staminaBar) m_staminaBar->setScaleX(getStaminaGaugeValue());
    if (m_expBar) m_expBar->setScaleX(getExpGaugeValue());
    setNumber(m_nextExpLabel, getNextExpString());

    // Strictly greater: 50 of 50 keeps the cyan label, while 51 of 50 shows the plain one together
    // with the effect.
    const bool over = info->getStamina() > info->getMaxStamina();
    if (CCFlashPlayer* effect = getStaminaOverEffect(); effect && effect->isVisible() != over) effect->setVisible(over);
    if (m_staminaPlainLabel) m_staminaPlainLabel->setVisible(over);
    if (m_staminaLabel) m_staminaLabel->setVisible(!over);
}

void HeaderLayer::animeIn() {
    // The move is relative, so animeIn and animeOut must alternate; two slides in a row the same
    // way would leave the header a full distance off. The sequence calls endSlideIn only after the
    // move has finished.
    runAction(CCSequence::createWithTwoActions(
        CCMoveBy::create(listsupport::frames(kSlideInFrames), CCPoint(0, -kSlideDistance)),
        CCCallFuncN::create(this, callfuncN_selector(HeaderLayer::endSlideIn))));
}

void HeaderLayer::endSlideIn(CCNode*) {
    // One-by-one mode is what delivers single touches to ccTouchBegan and its companions.
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
}

void HeaderLayer::animeOut() {
    // Touches go off before the slide starts, so the panel cannot be opened on a leaving header.
    setTouchEnabled(false);
    runAction(CCMoveBy::create(listsupport::frames(kSlideOutFrames), CCPoint(0, kSlideDistance)));
}

// Replaces the panel with a fresh one and returns the button to rest; it plays no part in turning
// touches on, which endSlideIn does.
void HeaderLayer::endAnimeIn() { createSozaiLayer(); }

bool HeaderLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCNode* button = sozaiButton();
    // The button's box is in its parent's space and the touch in this layer's, so the test holds
    // only while the two coincide. Returning false leaves the touch to other layers.
    if (!button || !button->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return false;
    // Starting from scale 1 with no action running keeps quick repeated presses from piling up.
    resetSozaiButton();
    button->runAction(CCScaleTo::create(kPressSeconds, kPressScale));
    changeSozaiSceneIndex(kSceneSozaiOpen);
    // Claiming the touch is what makes the ended or cancelled call arrive, and one of these must
    // close the panel.
    return true;
}

// Shared by the ended and cancelled touch, so the panel also closes when the system breaks the
// touch off. Where the finger is lifted does not matter.
void HeaderLayer::closeSozai() {
    changeSozaiSceneIndex(kSceneSozaiClose);
    resetSozaiButton();
}

void HeaderLayer::ccTouchEnded(CCTouch*, CCEvent*) { closeSozai(); }

void HeaderLayer::ccTouchCancelled(CCTouch*, CCEvent*) { closeSozai(); }
