/*
 * Takes the comeback sheet from its entrance through a waiting scene to its closing scene. animeIn
 * picks the entrance, endAnimeIn moves on to waiting, and the OK button or the back key starts
 * animeOut, whose end callback notifies the owner. Each step passes through show, which plays the
 * scene and then redraws the sheet; stamps, button and texts belong to the waiting scene alone.
 */
#include "ComebackLoginBonusLayer.h"

#include <string>

#include "CCFlashPlayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LoginBonusItem.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {
constexpr int kSeConfirm = 7;
constexpr float kPressScale = 1.05f;
constexpr float kTextSize = 18;
constexpr ccColor3B kTextColour{0, 0, 0};
}  // namespace

ComebackLoginBonusLayer* ComebackLoginBonusLayer::create(CCNode* parent) {
    auto* layer = new ComebackLoginBonusLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ComebackLoginBonusLayer::init(CCNode* parent) {
    if (!initPopup(parent, kAnimation, kTouchPriority)) return false;
    // Without a bonus the scenes still play, but show leaves the sheet as the animation draws it.
    m_bonus = GameManager::sharedGameManager()->getMyLoginBonus();
    return true;
}

void ComebackLoginBonusLayer::animeIn() {
    const bool firstDay = m_bonus && m_bonus->getComeback_login_day() == 1;
    // m_entrance is false only while the first day's entrance can still be skipped; on other days
    // it stays true and touches are merely swallowed.
    if (firstDay) m_entrance = false;
    show(firstDay ? kSceneFirstDayIn : kSceneIn, callfuncN_selector(ComebackLoginBonusLayer::endAnimeIn));
}

bool ComebackLoginBonusLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    // The first day's entrance is long: a touch skips to the sheet.
    if (!m_entrance) endAnimeIn(this);
    return true;
}

void ComebackLoginBonusLayer::endAnimeIn(CCNode*) {
    // After a skip the waiting scene is already running, so a late end callback of the entrance
    // must not start it again.
    if (m_entrance && getPlayer() && getPlayer()->getCurrentSceneIndex() == kSceneWait) return;
    m_entrance = true;
    show(kSceneWait, nullptr);
}

void ComebackLoginBonusLayer::animeOut() {
    // A second tap or back key during the closing scene would otherwise restart it.
    if (m_closing) return;
    m_closing = true;
    show(kSceneOut, callfuncN_selector(ComebackLoginBonusLayer::endAnimeOut));
}

void ComebackLoginBonusLayer::endAnimeOut(CCNode*) { notifyClosed(); }

void ComebackLoginBonusLayer::show(int scene, SEL_CallFuncN end) {
    showScene(scene, end);
    CCFlashPlayer* player = getPlayer();
    if (!player || !m_bonus || scene == kSceneFirstDayIn) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    LoginBonusItem* today = m_bonus->getComebackLoginBonusItem();
    if (today) showIcon(kSymbolTodayIcon, today->getIconFilePath());
    const int day = m_bonus->getComeback_login_day();
    // On day 3 the waiting scene stamps positions 0 to 2, which are symbols 17, 16 and 15; other
    // scenes pass 0 and get icons only.
    fillSheet(m_bonus->getComeback_login_bonus(), kSymbolFirstPlace, kPlaces, scene == kSceneWait ? day : 0);
    if (scene != kSceneWait) {
        removeStamps(kPlaces);
        return;
    }
    // One below the layer's priority, -130 against -129: lower numbers are asked first, and the
    // layer itself claims every touch.
    flash->addTouchSpriteToFlashSprite(player, kSymbolOk, kOkPicture, this,
                                       callfuncND_selector(ComebackLoginBonusLayer::onClickOk), kTagOk,
                                       getTouchPriority() - 1, kPressScale);
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setBMFontToFlash(player, kSymbolDay, std::to_string(day), FontManager::kBMFont30, 1, kTagDay);
    fonts->setTTFontToFlash(player, kSymbolText, (today ? today->getDescription() : std::string()) + "GET喵！",
                            FontManager::kTTFFontChiauHei, kTextSize, kTextColour, 0, kTagText, 0);
}

void ComebackLoginBonusLayer::onClickOk(CCNode*, void* state) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    animeOut();
}
