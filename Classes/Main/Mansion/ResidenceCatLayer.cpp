#include "ResidenceCatLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCTouch.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "PickupMaterials.h"
#include "PopupLayer.h"
#include "ResidenceDialogLayer.h"
#include "ResidencePageLayer.h"
#include "ResidencePickupLayer.h"
#include "ResidenceRefuseLayer.h"
#include "ResidenceRules.h"
#include "ResidenceStrengthLayer.h"
#include "ResidenceTopLayer.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"

namespace {
constexpr const char* kTag = "ResidenceCatLayer";
constexpr int kVoicesDownloaded = 2;
constexpr int kZCat = 1, kZPanel = 10000, kZDialog = 10001;
constexpr int kLeft = 0;
const ccColor3B kSpeechColour{255, 255, 255};
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
}  // namespace

ResidenceCatLayer* ResidenceCatLayer::create(MainScene* scene) {
    auto* layer = new ResidenceCatLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ResidenceCatLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_param = ResidenceData::takeFrom(scene);
    // Coming from elsewhere than the mansion: a record of its own still carries the pose back.
    if (!m_param) m_param = ResidenceData::create();
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (settings && !settings->getShownBakeneko()) {
        settings->setShownBakeneko(true);
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(this, nullptr, kTutorialStep);
        if (TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr) {
            scene->addDialog(popup);
            popup->show(kTutorialKey, false, false);
            if (popup->isFinished()) scene->removeDialog();
        }
    }
    CCFlashPlayer* player = CCFlashPlayer::create(ResidenceTopLayer::kAnimation);
    CCFlashPlayer* cat = CCFlashPlayer::create(kCatAnimation);
    if (!player || !cat) {
        CCLogError(kTag, "animation '%s' could not be loaded", player ? kCatAnimation : ResidenceTopLayer::kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    addChild(cat, kZCat, kTagCat);
    return true;
}

CCFlashPlayer* ResidenceCatLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
CCFlashPlayer* ResidenceCatLayer::getCat() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagCat)); }

void ResidenceCatLayer::onEnter() { MainLayer::onEnter(); }
void ResidenceCatLayer::onEnterTransitionDidFinish() { MainLayer::onEnterTransitionDidFinish(); }
void ResidenceCatLayer::onExit() {
    SoundManager::GetInstance()->StopVoice(0);
    MainLayer::onExit();
}

// --- scenes --------------------------------------------------------------------------------------------------

void ResidenceCatLayer::animeIn() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ResidenceCatLayer::endAnimeIn));
    changeScene(kSceneIn);
    speakBakeneko(false);
}

void ResidenceCatLayer::endAnimeIn(CCNode*) {
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ResidenceCatLayer::waitEnded));
    changeScene(kSceneWait);
    setButtonsEnabled(true);
}

// The first wait scene has played (after the entry or a tap): the second one stays.
void ResidenceCatLayer::waitEnded(CCNode*) {
    m_tapRunning = false;
    if (m_scene == kSceneWait) changeScene(kSceneWaitAgain);
}

void ResidenceCatLayer::animeOut() {
    setButtonsEnabled(false);
    endSpeakBakeneko();
    changeScene(kSceneOut);
}

void ResidenceCatLayer::endAnimeOut(CCNode*) {}

void ResidenceCatLayer::changeScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    const auto waiting = [](int n) { return n == kSceneWait || n == kSceneWaitAgain; };
    // From one wait scene to the other the buttons stay (they are the player's own children, which a scene
    // change keeps): a tap whose release is still playing must not lose its button.
    const bool keep = waiting(scene) && waiting(m_scene) && m_buttons->count() > 0;
    if (!keep) {
        for (unsigned int i = 0; i < m_buttons->count(); ++i)
            if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
        m_buttons->removeAllObjects();
    }
    m_scene = scene;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    placeCat(player);
    FontManager::sharedFontManager()->setTTFontToFlash(player, kSymbolSpeech, m_speech, FontManager::kTTFFontChiauHei,
                                                       kSpeechSize, kSpeechColour, kLeft, 0, 0);
    if (!waiting(scene)) return;
    if (keep) {
        for (int symbol : {kSymbolCollect, kSymbolUpgrade, kSymbolReturn}) flash()->setVisibleToNode(player, symbol, false);
    }
    const int priority = getPartsTouchPriority(1);
    const auto add = [&](int symbol, const char* picture, int tag) {
        auto* sprite = FlashSymbol::as<CCFlashSprite>(player, symbol, kTag);
        TouchSprite* button = createButtonForTouch(sprite, picture, this,
                                                   callfuncND_selector(ResidenceCatLayer::buttonPressed), tag, priority);
        if (!button) return;
        sprite->setVisible(false);
        player->addChild(button);
        m_buttons->addObject(button);
    };
    if (!keep) {
        add(kSymbolCollect, kCollectPicture, kTagCollect);
        add(kSymbolUpgrade, kUpgradePicture, kTagUpgrade);
        add(kSymbolReturn, kReturnPicture, kTagReturn);
    }
    NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation();
    if (news && news->getMaxMaterialTime() == 0) {
        CCFlashPlayer* mark = CCFlashPlayer::create(FlashManager::kPartsAnimation);
        if (mark) {
            mark->setSceneForIndex(kMarkScene);
            mark->setTag(kTagMark);
            flash()->setFlashPlayerOnFlashPlayer(player, kSymbolMark, mark);
        }
    }
    if (!isAllTouchEnabled()) setAllTouchEnabled(m_buttons, false, false);
}

void ResidenceCatLayer::placeCat(CCFlashPlayer* player) {
    CCFlashPlayer* cat = getCat();
    auto* place = FlashSymbol::as<CCMovieClip>(player, kSymbolCat, kTag);
    CCNode* anchor = place ? place->getObjectFromIndex(0) : nullptr;
    if (!cat || !anchor || !anchor->getParent()) return;
    cat->setPosition(convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
    cat->setSceneForIndex(static_cast<unsigned int>(2 * m_speakState + (m_speaking ? 1 : 0)));
}

void ResidenceCatLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

// --- speaking ------------------------------------------------------------------------------------------------

void ResidenceCatLayer::speakBakeneko(bool tooSoon) {
    const int line = residence::catLineOf(m_taps, tooSoon, residence::draw());
    m_speakState = tooSoon ? kSpeakTooSoon : line == 3 ? kSpeakShy : kSpeakOrdinary;
    m_speech = residence::kCatLines[line - 1];
    if (CCFlashPlayer* player = getPlayer())
        FontManager::sharedFontManager()->setTTFontToFlash(player, kSymbolSpeech, m_speech,
                                                           FontManager::kTTFFontChiauHei, kSpeechSize, kSpeechColour,
                                                           kLeft, 0, 0);
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    m_speaking = false;
    if (settings && settings->getSoundDownload() == kVoicesDownloaded) {
        SoundManager* sound = SoundManager::GetInstance();
        sound->StopVoice(0);
        m_speaking = sound->PlayVoice(ResidencePageLayer::kNaviVoice, residence::catVoiceOf(line), this,
                                      callfunc_selector(ResidenceCatLayer::endSpeakBakeneko), false) >= 0;
    }
    if (CCFlashPlayer* player = getPlayer()) placeCat(player);
}

void ResidenceCatLayer::endSpeakBakeneko() {
    m_speaking = false;
    if (CCFlashPlayer* player = getPlayer()) placeCat(player);
}

bool ResidenceCatLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isAllTouchEnabled() || m_tapRunning || getChildByTag(kTagPanel) || getChildByTag(kTagDialog)) return false;
    if (m_scene != kSceneWait && m_scene != kSceneWaitAgain) return false;
    CCFlashPlayer* player = getPlayer();
    auto* clip = player ? dynamic_cast<CCMovieClip*>(player->getObjectFromIndex(kSymbolCat)) : nullptr;
    // The clip draws nothing itself: its picture is its object.
    CCNode* place = clip ? clip->getObjectFromIndex(0) : nullptr;
    if (!place || !place->getParent()) return false;
    const CCRect area = place->boundingBox();
    const CCPoint at = place->getParent()->convertToNodeSpace(touch->getLocation());
    if (!area.containsPoint(at)) return false;
    ++m_taps;
    m_tapRunning = true;
    speakBakeneko(false);
    player->setEndCallbackOnce(this, callfuncN_selector(ResidenceCatLayer::waitEnded));
    changeScene(kSceneWait);
    return true;
}

// --- buttons -------------------------------------------------------------------------------------------------

void ResidenceCatLayer::buttonPressed(CCNode* node, void* state) {
    if (!node || !state) return;
    if (*static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state)) return;
    switch (node->getTag()) {
        case kTagCollect:
            PopupLayer::playSESelect();
            SoundManager::GetInstance()->StopVoice(0);
            endSpeakBakeneko();
            setButtonsEnabled(false);
            AmfLoader::sharedAmfLoader()->requestPickupMaterial(
                this, callfuncO_selector(ResidenceCatLayer::endRequestPickupMaterial));
            break;
        case kTagUpgrade: {
            PopupLayer::playSESelect();
            SoundManager::GetInstance()->StopVoice(0);
            endSpeakBakeneko();
            ResidenceStrengthLayer* panel = ResidenceStrengthLayer::create(getMainScene(), this);
            if (!panel) {
                setButtonsEnabled(true);
                break;
            }
            panel->addCloseHandler(this, callfunc_selector(ResidenceCatLayer::panelClosed));
            panel->setCurrentIndex(kMansionBakeneko);
            addChild(panel, kZPanel, kTagPanel);
            panel->animeIn();
            break;
        }
        case kTagReturn: onClickKeyBackCallBack(); break;
        default: break;
    }
}

void ResidenceCatLayer::panelClosed() {
    setButtonsEnabled(true);
    // The cat's level may have changed, and with it when its store is full.
    changeScene(m_scene);
}

void ResidenceCatLayer::endRequestPickupMaterial(CCObject* object) {
    auto* reply = dynamic_cast<PickupMaterials*>(object);
    m_param->setPickupMaterial(reply);
    switch (residence::pickupRouteOf(reply)) {
        case residence::PickupRoute::Collected:
            if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation())
                news->setnext_pickup_time(reply->getnext_pickup_time());
            leave(ResidencePickupLayer::kScreen);
            return;
        case residence::PickupRoute::StoreFull: leave(ResidenceRefuseLayer::kScreen); return;
        case residence::PickupRoute::TooSoon:
            setButtonsEnabled(true);
            speakBakeneko(true);
            return;
        case residence::PickupRoute::Failed: break;
    }
    if (getChildByTag(kTagDialog)) removeChildByTag(kTagDialog, true);
    ResidenceDialogLayer* dialog = ResidenceDialogLayer::create(this);
    if (!dialog) {
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, kZDialog, kTagDialog);
    dialog->animeIn(dynamic_cast<ServerObject*>(object), getMainScene(), this,
                    callfuncND_selector(ResidenceCatLayer::dialogClose),
                    callfuncND_selector(ResidenceCatLayer::dialogReload));
}

void ResidenceCatLayer::dialogClose(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (auto* dialog = dynamic_cast<MessageDialog*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(ResidenceCatLayer::dialogClosed));
        dialog->animeOut();
    }
}

void ResidenceCatLayer::dialogReload(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    if (auto* dialog = dynamic_cast<MessageDialog*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(ResidenceCatLayer::dialogClosedToReload));
        dialog->animeOut();
    }
}

void ResidenceCatLayer::dialogClosed() {
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    setButtonsEnabled(true);
}

void ResidenceCatLayer::dialogClosedToReload() {
    dialogClosed();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerReload);
}

void ResidenceCatLayer::leave(int screen) {
    MainScene* scene = getMainScene();
    if (!scene) return;
    scene->setArgs(m_param.get());
    scene->prepareMainLayer(screen);
}

void ResidenceCatLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    if (getChildByTag(kTagPanel) || getChildByTag(kTagDialog) || (scene && scene->getDialog())) return;
    PopupLayer::playSECancel();
    leave(ResidenceTopLayer::kScreen);
}

bool ResidenceCatLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !getChildByTag(kTagPanel) && !getChildByTag(kTagDialog) && !(scene && scene->getDialog());
}
