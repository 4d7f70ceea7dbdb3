/*
 * Drives one Flash player through an opening, an idle and a closing scene and keeps what hangs
 * from it in step with game data. animeIn plays the opening, whose end callback enters idle and
 * starts update, which then polls the GameManager's data objects. A tap returns through the bar's
 * button callback, becomes a screen number and goes to the interrupt handler or to MainScene.
 * Labels, badges and effect players are raw pointers into the bar's nodes, so changeSceneIndex
 * clears them and their users test for null. The three effects share one set of routines that work
 * on an Effect record.
 */
#include "FooterLayer.h"

#include <algorithm>
#include <string>

#include "AttributeTypes.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "CCMenuItemFlashSprite.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "ConfigInfos.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GemGachaEventInfos.h"
#include "GemStoreInfos.h"
#include "MainFrameRules.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "SoundManager.h"
#include "SpecialQuestInfos.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "FooterLayer";
constexpr int kAlignCentre = 1;
constexpr int kNoTag = -1;
// A running store campaign of this id keeps the shop effect off.
constexpr const char* kEffectBlockingCampaign = "7";
constexpr ccColor4F kLit{1, 1, 1, 1};
constexpr ccColor4F kDimmed{0.5f, 0.5f, 0.5f, 1};

// False when there is no campaign info, no dictionary, no entry under the key or an entry that is
// not a CCInteger; a count of 0 also means not running. dynamic_cast passes a null entry through
// as null, so the one test at the end covers these cases.
bool storeCampaignRuns() {
    CampaignInfo* campaign = GameManager::sharedGameManager()->getMyCampaignInfo();
    CCDictionary* running = campaign ? campaign->getstore_campaign() : nullptr;
    auto* count = running ? dynamic_cast<CCInteger*>(running->objectForKey(kEffectBlockingCampaign)) : nullptr;
    return count && count->getValue() > 0;
}
}  // namespace

// A new object starts with one reference. Success hands it to the autorelease pool, so the caller
// must add or retain it; failure releases it, which destroys the half-built footer.
FooterLayer* FooterLayer::create(MainScene* scene) {
    auto* footer = new FooterLayer();
    if (footer->init(scene)) {
        footer->autorelease();
        return footer;
    }
    footer->release();
    return nullptr;
}

bool FooterLayer::init(MainScene* scene) {
    if (!CCLayer::init()) return false;
    // Kept as a plain pointer and not retained; pushFooterButtonCallback tests it before use.
    m_mainScene = scene;
    // The other methods use m_bar without a test, so a footer without its animation must fail
    // here. No scene is chosen yet: that is left to animeIn.
    m_bar = CCFlashPlayer::create(kAnimation);
    if (!m_bar) {
        CCLogError(kTag, "no \"%s\" animation", kAnimation);
        return false;
    }
    m_bar->setButtonPushCallback(this, callfuncO_selector(FooterLayer::pushFooterButtonCallback));
    addChild(m_bar, kZBar, kTagBar);
    return true;
}

// --- opening and closing -----------------------------------------------------------------------------------

void FooterLayer::animeIn() {
    // The callback is armed before the scene starts, and for one ending only, so the idle scene
    // that follows does not call endAnimeIn again.
    m_bar->setEndCallbackOnce(this, callfuncN_selector(FooterLayer::endAnimeIn));
    changeSceneIndex(kSceneOpening);
}

void FooterLayer::endAnimeIn(CCNode*) {
    // Idle comes first so that the labels and badges exist by the time the first update looks for
    // them.
    changeSceneIndex(kSceneIdle);
    scheduleUpdate();
}

// The per-frame update keeps running until onExit. The friend badge and summon mark refreshes then
// return early, because changeSceneIndex has cleared their pointers.
void FooterLayer::animeOut() {
    m_bar->setEndCallbackOnce(this, callfuncN_selector(FooterLayer::endAnimeOut));
    changeSceneIndex(kSceneClosing);
}

void FooterLayer::endAnimeOut(CCNode*) {}

void FooterLayer::onExit() {
    unscheduleUpdate();
    CCLayer::onExit();
    // The bar's player lets its scene go as it leaves the stage, and the effects with it: a popup that
    // leaves after the footer (the scene's own teardown) may still switch the footer.
    for (Effect* effect : {&m_summon, &m_quest, &m_store}) effect->player = nullptr;
}

void FooterLayer::changeSceneIndex(FooterAnimeTypes scene) {
    // The effects hang from symbols of the scene that is left.
    for (Effect* effect : {&m_summon, &m_quest, &m_store}) effect->player = nullptr;
    m_bar->setSceneForIndex(scene);
    // The new scene's symbols need the enabled state and colour applied again. Dimming is always
    // asked for here, so a footer disabled with dim false turns dark at the next scene change, and
    // a value set through setEffectGray is replaced by the one that follows from m_enabled.
    setEnabled(m_enabled, true);
    if (scene == kSceneIdle) {
        FlashManager* flash = FlashManager::sharedFlashManager();
        // The badges start hidden, which agrees with the shown count of 0 set below: while the
        // real count is 0, updateFriendBadge returns early and never touches the badge.
        for (int i = kFirstBadge; i <= kLastBadge; ++i) flash->setVisibleToNode(m_bar, i, false);
        FontManager* fonts = FontManager::sharedFontManager();
        m_friendCountLabel = fonts->addBMFontToFlash(m_bar, kSymbolFriendBadge, "", FontManager::kBMFont20,
                                                     kAlignCentre, kNoTag);
        m_friendBadge = FlashSymbol::at(m_bar, kSymbolFriendBadge, kTag);
        fonts->addBMFontToFlash(m_bar, kSymbolSummonMark, "!", FontManager::kBMFont20, kAlignCentre, kNoTag);
        m_summonMark = FlashSymbol::at(m_bar, kSymbolSummonMark, kTag);
        // The new label shows nothing yet, so the next count is written whatever it is.
        m_shownFriendCount = 0;
        return;
    }
    // The per-frame methods take null here as a sign that there is nothing to refresh. Outside
    // idle the badge symbols are removed from the bar, not just hidden.
    m_friendCountLabel = nullptr;
    m_friendBadge = nullptr;
    m_summonMark = nullptr;
    for (int i = kFirstBadge; i <= kLastBadge; ++i)
        if (CCNode* badge = m_bar->getObjectFromIndex(static_cast<unsigned int>(i))) badge->removeFromParent();
}

// --- enabled and dimmed ----------------------------------------------------------------------------------------

void FooterLayer::setEnabled(bool enabled, bool dim) {
    m_enabled = enabled;
    const ccColor4F colour = !enabled && dim ? kDimmed : kLit;
    for (int i = 0; i < kColouredSymbols; ++i) {
        CCNode* symbol = m_bar->getObjectFromIndex(static_cast<unsigned int>(i));
        if (auto* item = dynamic_cast<CCMenuItemFlashSprite*>(symbol)) {
            item->setEnabled(enabled);
            item->setColor(colour);
        } else if (auto* sprite = dynamic_cast<CCFlashSprite*>(symbol)) {
            sprite->setColor(colour);
        }
    }
    setEffectGray(dim && !enabled);
}

// The flag is stored as well as applied, so an effect created later, or one that moves on to its
// next scene, takes the same colour through applyGray.
void FooterLayer::setEffectGray(bool dim) {
    m_effectsDimmed = dim;
    for (Effect* effect : {&m_summon, &m_quest, &m_store}) applyGray(effect->player);
}

void FooterLayer::applyGray(CCFlashPlayer* player) const {
    if (player) player->setColor(m_effectsDimmed ? kDimmed : kLit);
}

// --- taps ----------------------------------------------------------------------------------------------------------

void FooterLayer::addInterruptHandler(CCObject* target, SEL_CallFuncO selector) {
    m_interruptTarget = target;
    m_interruptSelector = selector;
}

void FooterLayer::removeInterruptHandler() {
    m_interruptTarget.reset();
    m_interruptSelector = nullptr;
}

void FooterLayer::pushFooterButtonCallback(CCObject* sender) {
    const std::vector<CCMenuItem*> buttons = FlashSymbol::buttons(m_bar);
    // The button is identified by its position in the bar's button list, so reordering the buttons
    // in the animation changes which screen they open. A sender outside the list, or a position
    // that maps to 0, is ignored.
    const auto at = std::find(buttons.begin(), buttons.end(), sender);
    if (at == buttons.end()) return;
    const int number = mainframe::footerButtonScreen(static_cast<int>(at - buttons.begin()));
    if (number == 0 || !m_mainScene) return;
    // The sound is skipped when the screen is already shown, but the tap still goes on to the
    // handler or the scene. It also plays when a handler takes the tap over.
    if (number != m_mainScene->getCurrentLayer()) SoundManager::GetInstance()->PlaySE(kSwitchSound, false, false);
    if (m_interruptTarget && m_interruptSelector) {
        // The handler may remove itself while it runs.
        const CCRefPtr<CCObject> target = m_interruptTarget;
        (target.get()->*m_interruptSelector)(CCInteger::create(number));
        return;
    }
    // The mission state is cleared before the switch is requested, so a footer tap does not carry
    // it into the next screen.
    m_mainScene->setIsFromMission(false);
    m_mainScene->setMissionArgs(nullptr);
    m_mainScene->prepareMainLayer(number, false);
}

void FooterLayer::setTutorialState(int step) {
    FlashManager* flash = FlashManager::sharedFlashManager();
    for (int button = kFirstNavigationButton; button <= kLastNavigationButton; ++button) {
        // Lower values are served first in touch dispatch. At step 13 button 4 gets -128 while 1,
        // 2, 3, 5 and 6 get 0; at step 16 the six of them get -128; at other steps none does.
        const bool live = step == kTutorialFinished || (button == kSummonButton && step == kTutorialSummon);
        flash->setCCMenuTouchPriority(m_bar, button, live ? kTutorialLivePriority : kTutorialDeadPriority);
    }
}

// --- per frame -------------------------------------------------------------------------------------------------------

void FooterLayer::update(float) {
    updateFriendBadge();
    updateSummonMark();
    updateSummonEffects();
    updateQuestEffects();
    updateStoreEffects();
}

void FooterLayer::updateFriendBadge() {
    NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation();
    if (!m_friendCountLabel || !m_friendBadge || !news) return;
    // New friends and pending requests share one number: 2 and 3 show as 5. The label and badge
    // are touched only when that sum changes.
    const int count = news->getnew_friend() + news->getpending_friend();
    if (count == m_shownFriendCount) return;
    m_shownFriendCount = count;
    m_friendBadge->setVisible(count != 0);
    // Going to 0 only hides the badge: the label keeps its last number.
    if (count != 0) m_friendCountLabel->setString(std::to_string(count).c_str());
}

void FooterLayer::updateSummonMark() {
    GameManager* hub = GameManager::sharedGameManager();
    UserInfo* user = hub->getUserInfo();
    ConfigInfos* configs = hub->getConfigs();
    if (!m_summonMark || !user || !configs) return;
    PlayerInfo* info = user->getPlayerInfo();
    // Without a player the mark is hidden, whereas missing configs or user data above leave it as
    // it was.
    if (!info) {
        m_summonMark->setVisible(false);
        return;
    }
    mainframe::MaterialCounts materials{};
    // Wood fills slot 0 and the later kinds follow, so the attributes from wood to water must stay
    // consecutive and MaterialCounts must have room for the whole range.
    for (int kind = kAttributeWood; kind <= kAttributeWater; ++kind)
        materials[static_cast<std::size_t>(kind - kAttributeWood)] =
            info->getMaterialNum(static_cast<AttributeTypes>(kind));
    m_summonMark->setVisible(mainframe::showsSummonMark(
        materials, configs->getConfigInt(ConfigInfos::NORMAL_GACHA_MIN_MATERIAL), info->getTotalGem()));
}

// --- event effects -----------------------------------------------------------------------------------------------------

void FooterLayer::updateSummonEffects() {
    if (GemGachaEventInfos* events = GameManager::sharedGameManager()->getGemGachaEventInfos())
        updateEffect(m_summon, events->getFooterEffects(), false);
}

void FooterLayer::updateQuestEffects() {
    if (SpecialQuestInfos* quests = GameManager::sharedGameManager()->getSpecialQuests())
        updateEffect(m_quest, quests->getFooterEffects(), false);
}

void FooterLayer::updateStoreEffects() {
    if (GemStoreInfos* store = GameManager::sharedGameManager()->getGemStoreInfos())
        updateEffect(m_store, store->getFooterEffects(), storeCampaignRuns());
}

void FooterLayer::updateEffect(Effect& effect, const std::vector<int>& scenes, bool blocked) {
    // The list is copied each frame even while an effect plays, so endEffectAnime picks from the
    // current scenes. A playing effect is not restarted when the list changes; it is removed once
    // the list is empty or blocked.
    effect.scenes = scenes;
    if (effect.scenes.empty() || blocked) {
        if (effect.player) removeEffect(effect);
    } else if (!effect.player) {
        createEffect(effect);
    }
}

void FooterLayer::createSummonEffect() { createEffect(m_summon); }
void FooterLayer::createQuestEffect() { createEffect(m_quest); }
void FooterLayer::createStoreEffect() { createEffect(m_store); }

void FooterLayer::createEffect(Effect& effect) {
    effect.index = 0;
    CCNode* symbol = FlashSymbol::at(m_bar, effect.symbol, kTag);
    // Leaving here, or on a missing animation, keeps the player null when called from
    // updateEffect, which therefore tries again on the next frame.
    if (!symbol || effect.scenes.empty()) return;
    CCFlashPlayer* player = CCFlashPlayer::create(kEffectAnimation);
    if (!player) {
        CCLogError(kTag, "no \"%s\" animation", kEffectAnimation);
        return;
    }
    player->setEndCallbackOnce(this, effect.endCallback);
    player->setSceneForIndex(static_cast<unsigned int>(effect.scenes[0]));
    const CCSize size = symbol->boundingBox().size;
    // The symbol's box gives the centre: a box of 80 by 60 puts the player at (40, 30) inside the
    // symbol.
    player->setPosition(CCPoint(size.width / 2, size.height / 2));
    // A child left under the same tag goes first, so that the symbol holds one effect and
    // removeEffect, which looks it up by tag, finds the right one.
    removeChildIfAny(symbol, effect.tag);
    symbol->addChild(player, 0, effect.tag);
    effect.player = player;
    applyGray(player);
}

void FooterLayer::removeSummonEffect() { removeEffect(m_summon); }
void FooterLayer::removeQuestEffect() { removeEffect(m_quest); }
void FooterLayer::removeStoreEffect() { removeEffect(m_store); }

void FooterLayer::removeEffect(Effect& effect) {
    // Asked whether or not the effect is showing.
    if (CCNode* symbol = m_bar->getObjectFromIndex(static_cast<unsigned int>(effect.symbol)))
        removeChildIfAny(symbol, effect.tag);
    effect.player = nullptr;
}

void FooterLayer::endSummonEffectAnime(CCNode*) { endEffectAnime(m_summon); }
void FooterLayer::endQuestEffectAnime(CCNode*) { endEffectAnime(m_quest); }
void FooterLayer::endStoreEffectAnime(CCNode*) { endEffectAnime(m_store); }

void FooterLayer::endEffectAnime(Effect& effect) {
    CCFlashPlayer* player = effect.player;
    // The ending may arrive after the player was forgotten or the events ran out; updateEffect
    // then does the removal.
    if (!player || effect.scenes.empty()) return;
    player->removeScene();
    // The callback serves one ending, so it is armed again for the next scene; without this the
    // effect would stop after its second scene. The index from nextEffectIndex is used unchecked
    // and must be below the list's size.
    player->setEndCallbackOnce(this, effect.endCallback);
    effect.index = mainframe::nextEffectIndex(effect.index, effect.scenes.size());
    player->setSceneForIndex(static_cast<unsigned int>(effect.scenes[effect.index]));
    applyGray(player);
}
