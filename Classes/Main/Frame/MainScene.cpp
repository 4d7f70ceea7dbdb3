/*
 * Runs the frame around the game's full screens: it holds the header, footer, message bar and
 * touch blocker as tagged children and swaps one main screen at a time between them. A switch goes
 * through prepareMainLayer, which checks the number, animates the old screen out and, after a
 * delay, lets loadMainLayer build the new one from the factory table. Leaving for the title, a
 * battle or a scenario takes a similar path through prepareChangeScene and changeScene. Children
 * are looked up by tag on each use, so a missing bar is skipped. An update per frame drives the
 * message bar and the date check.
 */
#include "MainScene.h"

#include <map>

#include "AppPlatform.h"
#include "BannerInfo.h"
#include "BlankMainLayer.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "CCValue.h"
#include "CardBattle.h"
#include "DateChangedDialogLayer.h"
#include "DialogFrame.h"
#include "FooterLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "GemShopLayer.h"
#include "HeaderLayer.h"
#include "MainFrameRules.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "ScreenTable.h"
#include "Qor_MessageLayer.h"
#include "ScenarioPlayer.h"
#include "SettingData.h"
#include "ShopLayer.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "TouchDisableDialogLayer.h"

namespace {
constexpr const char* kTag = "MainScene";
constexpr float kSceneFadeSeconds = 0.5f;
constexpr int kPreloadedEffects[] = {7, 8, 11};

// The table is built from gameScreens on the first call, so registering a screen works whatever
// order other static objects are set up in. If a number is listed twice, the later entry wins.
std::map<int, MainScene::ScreenFactory>& factories() {
    static std::map<int, MainScene::ScreenFactory> table = [] {
        std::map<int, MainScene::ScreenFactory> screens;
        for (const GameScreen& screen : gameScreens()) screens[screen.number] = screen.factory;
        return screens;
    }();
    return table;
}

}  // namespace

bool MainScene::registerScreen(int number, ScreenFactory factory) {
    if (!factory) {
        CCLogError(kTag, "screen %d: no factory to register", number);
        return false;
    }
    // Replaces an earlier factory for the number. A screen already showing is not rebuilt; the new
    // factory takes effect at the next load.
    factories()[number] = factory;
    return true;
}

MainScene::ScreenFactory MainScene::screenFactory(int number) {
    const auto found = factories().find(number);
    return found == factories().end() ? nullptr : found->second;
}

// m_previous must be read before registerScreen overwrites the entry. C++ initialises members in
// the order the class declares them, not the order written here, so the declarations must keep
// m_previous ahead of m_registered.
MainScene::ScopedScreen::ScopedScreen(int number, ScreenFactory factory)
    : m_number(number), m_previous(screenFactory(number)), m_registered(registerScreen(number, factory)) {}

MainScene::ScopedScreen::~ScopedScreen() {
    // A rejected null factory changed nothing, so there is nothing to restore. Otherwise the old
    // factory returns, or the entry goes if there was none. Scopes nested on one number must end
    // in reverse order, or an inner factory would be put back after its scope ended.
    if (!m_registered) return;
    if (m_previous)
        factories()[m_number] = m_previous;
    else
        factories().erase(m_number);
}

CCScene* MainScene::scene() {
    CCScene* scene = CCScene::create();
    MainScene* main = MainScene::create();
    if (!scene || !main) return nullptr;
    scene->addChild(main, 0);
    return scene;
}

MainScene* MainScene::create() {
    // new leaves one reference: autorelease hands it to the pool, so the caller must add or retain
    // the scene, while a failed init releases it at once.
    auto* scene = new MainScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    scene->release();
    return nullptr;
}

bool MainScene::init() {
    if (!CCLayer::init()) return false;
    // Stays set until the first loadMainLayer ends, which holds back the date notice.
    m_switching = true;
    SoundManager* sound = SoundManager::GetInstance();
    sound->ReleaseSE();
    for (int effect : kPreloadedEffects) sound->PreloadSE(effect);
    if (Qor_MessageLayer* bar = Qor_MessageLayer::create()) addChild(bar, kZMessageBar, kTagMessageBar);
    TouchDisableDialogLayer* blocker = TouchDisableDialogLayer::create();
    // The blocker is the one child the scene insists on, since setAllTouchEnabled works through
    // it. It starts switched off so that touches reach the screen.
    if (!blocker) return false;
    blocker->setTouchEnabled(false);
    addChild(blocker, kZTouchBlocker, kTagTouchBlocker);
    // Without its artwork the scene still works, only without the status bar.
    if (HeaderLayer* header = HeaderLayer::create())
        addChild(header, kZHeader, kTagHeader);
    else
        CCLogError(kTag, "the header could not be made");
    if (FooterLayer* footer = FooterLayer::create(this))
        addChild(footer, kZFooter, kTagFooter);
    else
        CCLogError(kTag, "the footer could not be made");
    return true;
}

void MainScene::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    GameManager* game = GameManager::sharedGameManager();
    // GameManager carries the screen to open across a scene change. The value is used once and
    // cleared, so the next entry starts on My Page unless someone sets it again.
    m_currentLayer = game->getPrevLayer();
    game->setPrevLayer(kLayerNone);
    if (m_currentLayer == kLayerNone) m_currentLayer = kLayerMyPage;
    // Called directly because m_currentLayer already holds the number; prepareMainLayer without
    // force would take it for the shown screen and return.
    loadMainLayer();
    if (HeaderLayer* header = getHeader()) header->animeIn();
    if (FooterLayer* footer = getFooter()) footer->animeIn();
    // Scheduled last, so the date check first runs when a screen has been loaded.
    scheduleUpdate();
}

void MainScene::onExit() {
    unscheduleUpdate();
    CCLayer::onExit();
}

void MainScene::update(float dt) {
    if (Qor_MessageLayer* bar = getMessageBar()) bar->update(dt);
    checkDateChanged();
}

Qor_MessageLayer* MainScene::getMessageBar() {
    return dynamic_cast<Qor_MessageLayer*>(getChildByTag(kTagMessageBar));
}

void MainScene::OpenQorMessage() {
    Qor_MessageLayer* bar = getMessageBar();
    // The state test makes repeated calls harmless: a bar that is already open does not animate in
    // again.
    if (bar && bar->isClosed()) bar->animeIn();
}

void MainScene::CloseQorMessage() {
    Qor_MessageLayer* bar = getMessageBar();
    if (bar && !bar->isClosed()) bar->animeOut_Qor();
}

void MainScene::addDialog(CCLayer* layer) {
    if (!layer) return;
    // Read before adding: a popup writes its line when it enters the stage.
    const bool tracesItself = dynamic_cast<DialogFrame*>(layer) || dynamic_cast<PopupLayer*>(layer);
    // Dialogs share one tag, so getDialog and removeDialog deal with one child per call.
    addChild(layer, kZDialog, kTagDialog);
    if (!tracesItself) GameTrace::dialog(ccClassName(*layer), 0);
}

CCLayer* MainScene::getDialog() { return dynamic_cast<CCLayer*>(getChildByTag(kTagDialog)); }

void MainScene::removeDialog() { removeChildByTag(kTagDialog, true); }

void MainScene::setAllTouchEnabled(bool enabled) {
    m_allTouchEnabled = enabled;
    // The blocker works the other way round: it takes touches while the rest of the scene must
    // not.
    if (auto* blocker = dynamic_cast<CCLayer*>(getChildByTag(kTagTouchBlocker))) blocker->setTouchEnabled(!enabled);
}

void MainScene::setFooterEnabled(bool enabled, bool dim) {
    m_footerEnabled = enabled;
    // dim counts only together with disabling: (true, true) is remembered as not dimmed, (false,
    // true) as dimmed.
    m_footerDimmed = !enabled && dim;
    if (FooterLayer* footer = getFooter()) footer->setEnabled(enabled, dim);
}

void MainScene::addFooterInterruptHandler(CCObject* target, SEL_CallFuncO selector) {
    if (FooterLayer* footer = getFooter()) footer->addInterruptHandler(target, selector);
}

void MainScene::setTutorialFooterState(int step) {
    if (FooterLayer* footer = getFooter()) footer->setTutorialState(step);
}

FooterLayer* MainScene::getFooter() { return dynamic_cast<FooterLayer*>(getChildByTag(kTagFooter)); }

void MainScene::setHeaderEnabled(bool enabled) {
    m_headerEnabled = enabled;
    if (HeaderLayer* header = getHeader()) header->setTouchEnabled(enabled);
}

// The bars remain children while hidden, so lookups by tag still find them. Touch is switched
// along with visibility because an invisible cocos2d layer can still receive touches.
void MainScene::setCommonPartsVisible(bool visible) {
    m_commonPartsVisible = visible;
    if (FooterLayer* footer = getFooter()) {
        footer->setVisible(visible);
        footer->setTouchEnabled(visible);
    }
    if (HeaderLayer* header = getHeader()) {
        header->endAnimeIn();
        header->setVisible(visible);
        header->setTouchEnabled(visible);
    }
    if (Qor_MessageLayer* bar = getMessageBar()) {
        bar->setVisible(visible);
        bar->setTouchEnabled(visible);
    }
}

HeaderLayer* MainScene::getHeader() { return dynamic_cast<HeaderLayer*>(getChildByTag(kTagHeader)); }

MainLayer* MainScene::getMainLayer() { return dynamic_cast<MainLayer*>(getChildByTag(kTagMainLayer)); }

void MainScene::runAfterSwitchDelay(SEL_CallFuncN selector) {
    // Turns frames into seconds at the director's current rate: 30 frames at an interval of 1/60
    // would wait half a second. The action runs on this scene, so cleaning up the scene also
    // cancels the pending call.
    const auto delay = static_cast<float>(kSwitchDelayFrames * CCDirector::sharedDirector()->getAnimationInterval());
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(delay), CCCallFuncN::create(this, selector)));
}

// force reloads the screen already shown; m_previousLayer then becomes that same number, for
// example 301 after a forced change from 301 to 301.
void MainScene::prepareMainLayer(int number, bool force) {
    if (number == m_currentLayer && !force) return;
    // A number without a music group counts as unknown: 204 stops here, before any state has
    // changed.
    if (!mainframe::musicGroupOfScreen(number)) {
        CCLogError(kTag, "screen %d does not exist; staying on %d", number, m_currentLayer);
        return;
    }
    // Saved before the number is overwritten, because changeBackground asks for it when the new
    // screen loads.
    m_previousLayer = m_currentLayer;
    m_currentLayer = number;
    m_switching = true;
    if (FooterLayer* footer = getFooter()) footer->removeInterruptHandler();
    if (MainLayer* shown = getMainLayer()) {
        // The old screen stays a child while it animates out. After the delay loadMainLayer
        // removes it and lifts the touch lock set at the end of this method.
        shown->animeOut();
        runAfterSwitchDelay(callfuncN_selector(MainScene::loadMainLayerAfterDelay));
    } else {
        loadMainLayer();
    }
    setAllTouchEnabled(false);
}

void MainScene::loadMainLayerAfterDelay(CCNode*) { loadMainLayer(); }

// The gem shop is a child of the shop screen and not of the scene, so it goes when that screen is
// removed. If it cannot be made, the shop below still opens.
void MainScene::openGemShop(MainLayer* shop) {
    GemShopLayer* gems = GemShopLayer::create();
    if (!gems) {
        CCLogError(kTag, "the gem shop could not be made");
        return;
    }
    shop->addChild(gems, ShopLayer::kZGemShop, ShopLayer::kTagGemShop);
    gems->animeIn();
}

void MainScene::loadMainLayer() {
    // Everything is switched on before the factory runs, so whatever the new screen disables while
    // it is built or animates in stays disabled.
    setAllTouchEnabled(true);
    setHeaderEnabled(true);
    setFooterEnabled(true, true);
    // The old screen must go first: both use the same tag, and getMainLayer has to find the new
    // one.
    if (getMainLayer()) removeChildByTag(kTagMainLayer, true);
    const ScreenFactory factory = screenFactory(m_currentLayer);
    // A number without a factory gets the blank screen straight away; one whose factory fails gets
    // it just below, after a log line.
    MainLayer* screen = factory ? factory(this) : BlankMainLayer::create(this);
    // A screen that cannot be built (its artwork missing) still leaves a screen to go back from.
    if (!screen && factory) {
        CCLogError(kTag, "screen %d could not be made; showing a blank screen", m_currentLayer);
        screen = BlankMainLayer::create(this);
    }
    if (!screen) {
        CCLogError(kTag, "screen %d could not be made", m_currentLayer);
        // Cleared on this way out too, or the scene would count as switching until another load
        // succeeded.
        m_switching = false;
        return;
    }
    if (m_currentLayer == kLayerGemShop) openGemShop(screen);
    addChild(screen, kZMainLayer, kTagMainLayer);
    GameTrace::screen(m_currentLayer);
    // The first number comes from GameManager and has not passed prepareMainLayer's check, so the
    // group can be empty here; the music is then left as it is.
    if (const std::optional<int> group = mainframe::musicGroupOfScreen(m_currentLayer)) playBgm(*group);
    OpenQorMessage();
    screen->changeBackground(m_currentLayer);
    screen->animeIn();
    m_switching = false;
}

// Starts the way out of this scene. The kind is kept in m_sceneType because the delayed selector
// receives only a node.
void MainScene::prepareChangeScene(int kind) {
    // A range test suffices as long as the kinds stay consecutive from title to scenario; a new
    // kind also needs a case in changeScene.
    if (kind < kSceneTitle || kind > kSceneScenario) {
        CCLogError(kTag, "scene kind %d does not exist; staying", kind);
        return;
    }
    // The bars are already going out and the next scene is queued: a second cause changes nothing.
    if (m_sceneChangePending) {
        CCLog("%s: a change to scene kind %d is pending; %d is not started", kTag, m_sceneType, kind);
        return;
    }
    m_sceneChangePending = true;
    m_sceneType = kind;
    if (FooterLayer* footer = getFooter()) footer->animeOut();
    if (HeaderLayer* header = getHeader()) header->animeOut();
    if (MainLayer* shown = getMainLayer()) shown->animeOut();
    runAfterSwitchDelay(callfuncN_selector(MainScene::changeScene));
}

void MainScene::changeScene(CCNode*) {
    SoundManager::GetInstance()->StopBGM();
    CCScene* next = nullptr;
    switch (m_sceneType) {
        case kSceneTitle: next = TitleScene::scene(); break;
        case kSceneBattle:
        case kSceneBattleResume: next = CardBattle::scene(); break;
        case kSceneScenario: next = ScenarioPlayer::scene(); break;
        default: CCLogError(kTag, "scene kind %d cannot be entered", m_sceneType); return;
    }
    // The bars and the screen are gone already: staying would leave the player on an empty scene.
    if (!next && m_sceneType != kSceneTitle) {
        CCLogError(kTag, "the scene of kind %d could not be made; going back to the title", m_sceneType);
        next = TitleScene::scene();
    }
    if (!next) {
        CCLogError(kTag, "the title scene could not be made");
        return;
    }
    CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFadeSeconds, next));
}

void MainScene::playBgm(int group) { SoundManager::GetInstance()->PlayBGM(group, true); }

// Runs each frame and gathers the facts that mayShowDateChanged judges. Missing settings count as
// tutorial step 0, below the 16 it requires, so no notice appears. The dialog's presence under its
// tag serves as the shown flag, which therefore clears itself when the dialog is removed.
void MainScene::checkDateChanged() {
    GameManager* game = GameManager::sharedGameManager();
    SettingData* settings = game->getSettingData();
    MainLayer* screen = getMainLayer();
    const mainframe::DateCheck check{
        .switching = m_switching,
        .tutorialStep = settings ? settings->getTutorialStep() : 0,
        .dateChanged = game->getIsDateChanged(),
        .noticeShown = dynamic_cast<DateChangedDialogLayer*>(getChildByTag(kTagDateChangedDialog)) != nullptr,
        .screenAllows = screen && screen->canDateChanged(),
    };
    if (!mainframe::mayShowDateChanged(check)) return;
    DateChangedDialogLayer* notice = DateChangedDialogLayer::create();
    // Nothing is recorded on failure, so the next frame tries again.
    if (!notice) return;
    addChild(notice, kZDateChangedDialog, kTagDateChangedDialog);
    notice->animeIn();
}

// Returns true for a banner of the browser kind, even when its address is empty, and false
// otherwise, including when a screen change was started.
bool MainScene::clickBanner(BannerInfo* banner) {
    if (!banner) return false;
    const mainframe::BannerAction action = mainframe::bannerAction(banner->getfunction_id());
    if (action.opensUrl) {
        if (!banner->geturl().empty()) AppPlatform::openURL(banner->geturl());
        return true;
    }
    if (action.screen == 0) return false;
    // The image id must be stored before the switch, since prepareMainLayer builds the screen at
    // once when none is showing.
    if (action.screen == kLayerSummon) setArgs(CCInteger::create(banner->getimage_id()));
    // Not forced, so a banner for the screen already shown does not reload it.
    prepareMainLayer(action.screen, false);
    return false;
}
