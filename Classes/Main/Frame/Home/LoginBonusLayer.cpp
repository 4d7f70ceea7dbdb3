/*
 * Plays the login reward popup as a chain of animation scenes in which each end callback starts
 * the next step. The week sheet comes in, waits for its OK button, and then either closes or gives
 * way to the total sheet, which comes in, waits and closes likewise. Each sheet has one drawing
 * method that switches the scene first and then fills the player with icon, texts and button.
 * Texts and button belong to the waiting scenes and are cleared by tag in the others. Both routes
 * end in endAnimeOut, which reports the popup closed.
 */
#include "LoginBonusLayer.h"

#include <string>

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LoginBonusItem.h"
#include "MainLayer.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {
constexpr int kSeConfirm = 7;
constexpr int kAlignLeft = 0, kAlignCentre = 1;
constexpr float kTextSize = 18;
constexpr ccColor3B kTextColour{0, 0, 0};
constexpr int kDayFont = FontManager::kBMFont30, kTotalFont = FontManager::kBMFont16;
// The children showWeek adds in the waiting scene and has to take down in the others; a new text
// or button there needs its tag in this list.
constexpr int kWeekTags[] = {LoginBonusLayer::kTagOk, LoginBonusLayer::kTagLoginDay, LoginBonusLayer::kTagTotalDay,
                             LoginBonusLayer::kTagText};
constexpr int kTotalTags[] = {LoginBonusLayer::kTagTotalOk, LoginBonusLayer::kTagTotalItemDay,
                              LoginBonusLayer::kTagTotalText};
}  // namespace

// A failed init gives the half-built object up here and returns null. On success the object is
// autoreleased, so the caller owns no reference of its own.
LoginBonusLayer* LoginBonusLayer::create(CCNode* parent) {
    auto* layer = new LoginBonusLayer();
    if (layer->init(parent)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool LoginBonusLayer::init(CCNode* parent) {
    if (!initPopup(parent, kAnimation, kTouchPriority)) return false;
    m_bonus = GameManager::sharedGameManager()->getMyLoginBonus();
    return true;
}

void LoginBonusLayer::animeIn() { showWeek(kSceneWeekIn, callfuncN_selector(LoginBonusLayer::endAnimeIn)); }

void LoginBonusLayer::endAnimeIn(CCNode*) { showWeek(kSceneWeekWait, nullptr); }

void LoginBonusLayer::animeOut() { showWeek(kSceneWeekOut, callfuncN_selector(LoginBonusLayer::endAnimeOut)); }

void LoginBonusLayer::endAnimeOut(CCNode*) { notifyClosed(); }

void LoginBonusLayer::animeOutWeekly() {
    showWeek(kSceneWeekToTotal, callfuncN_selector(LoginBonusLayer::endWeekToTotal));
}

void LoginBonusLayer::endWeekToTotal(CCNode*) {
    showTotal(kSceneTotalIn, callfuncN_selector(LoginBonusLayer::endTotalIn));
}

void LoginBonusLayer::endTotalIn(CCNode*) { showTotal(kSceneTotalWait, nullptr); }

void LoginBonusLayer::animeOutTotal() {
    showTotal(kSceneTotalOut, callfuncN_selector(LoginBonusLayer::endAnimeOut));
}

void LoginBonusLayer::showWeek(int scene, SEL_CallFuncN end) {
    showScene(scene, end);
    CCFlashPlayer* player = getPlayer();
    if (!player || !m_bonus) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    const int day = m_bonus->getLogin_day();
    if (LoginBonusItem* today = m_bonus->getLoginBonusItem())
        showIcon(kSymbolTodayIcon, today->getIconFilePath());
    // On day 3 this symbol is taken out; when the day equals kWeekPlaces, 7, it stays.
    if (day != kWeekPlaces) flash->removeFlashSprite(player, kSymbolSeventhDay);
    // On day 3 the sheet gets 3 in the waiting scene and 0 while it moves in or out, in step with
    // removeStamps below.
    fillSheet(m_bonus->getMst_login_bonus(), kSymbolFirstPlace, kWeekPlaces, scene == kSceneWeekWait ? day : 0);
    if (scene != kSceneWeekWait) {
        for (int tag : kWeekTags) removeTagged(player, tag);
        removeStamps(kWeekPlaces);
        return;
    }
    // cocos2d offers a touch to lower priority numbers first, so one less than the layer's own
    // puts the button ahead of the popup: -130 for a layer at -129.
    if (TouchSprite* ok = MainLayer::createButtonForTouch(
            FlashSymbol::as<CCFlashSprite>(player, kSymbolOk, "LoginBonusLayer"), kOkPicture, this,
            callfuncND_selector(LoginBonusLayer::onClickOk), kTagOk, getTouchPriority() - 1))
        player->addChild(ok, 1, kTagOk);
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setBMFontToFlash(player, kSymbolLoginDay, std::to_string(day), kDayFont, kAlignCentre, kTagLoginDay);
    fonts->setBMFontToFlash(player, kSymbolTotalDay, std::to_string(m_bonus->getTotal_login_day()), kTotalFont,
                            kAlignCentre, kTagTotalDay);
    LoginBonusItem* today = m_bonus->getLoginBonusItem();
    // With no reward item for today the text starts directly at the fixed part.
    const std::string text = (today ? today->getDescription() : std::string()) + "GET！\n明天也要登入領取唷！";
    fonts->setTTFontToFlash(player, kSymbolText, text, FontManager::kTTFFontChiauHei, kTextSize, kTextColour,
                            kAlignLeft, kTagText, 0);
}

void LoginBonusLayer::showTotal(int scene, SEL_CallFuncN end) {
    showScene(scene, end);
    CCFlashPlayer* player = getPlayer();
    LoginBonusItem* total = m_bonus ? m_bonus->getTotal_mst_login_bonus() : nullptr;
    if (!player || !total) return;
    showIcon(kSymbolTodayIcon, total->getIconFilePath());
    if (scene != kSceneTotalWait) {
        for (int tag : kTotalTags) removeTagged(player, tag);
        return;
    }
    if (TouchSprite* ok = MainLayer::createButtonForTouch(
            FlashSymbol::as<CCFlashSprite>(player, kSymbolOk, "LoginBonusLayer"), kOkPicture, this,
            callfuncND_selector(LoginBonusLayer::onClickTotalOk), kTagTotalOk, getTouchPriority() - 1))
        player->addChild(ok, 1, kTagTotalOk);
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setBMFontToFlash(player, kSymbolTotalDay, std::to_string(total->getLogin_day()), kDayFont, kAlignCentre,
                            kTagTotalItemDay);
    std::string text = total->getDescription() + "GET！";
    // A next day of 0 adds no second line; 30 adds one that names day 30.
    if (const int next = m_bonus->getNext_login_day(); next != 0)
        text += "\n下次贈送會是在第" + std::to_string(next) + "天～喵";
    fonts->setTTFontToFlash(player, kSymbolText, text, FontManager::kTTFFontChiauHei, kTextSize, kTextColour,
                            kAlignLeft, kTagTotalText, 0);
}

void LoginBonusLayer::onClickOk(CCNode*, void* state) {
    // Other touch states of the button arrive here as well, so anything but a tap is dropped
    // before the sound plays.
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    // showTotal draws no button without a total reward, so the reward is tested before the popup
    // takes that route.
    if (m_bonus && m_bonus->getTotal_mst_login_bonus())
        animeOutWeekly();
    else
        animeOut();
}

void LoginBonusLayer::onClickTotalOk(CCNode*, void* state) {
    if (!state || *static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    animeOutTotal();
}
