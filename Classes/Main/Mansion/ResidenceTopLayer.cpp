/*
 * Runs the mansion screen as one animation with an in, a waiting and an out scene, where only the
 * waiting scene carries buttons, the cat and the visitors. changeSceneIndex is the hub: it tears
 * down what the last scene made, switches the animation and, for the waiting scene, builds
 * everything again. A tap on a building opens the upgrade panel as a child of this layer, and its
 * close handler brings the cat and visitors back with the levels of that moment. The panel's
 * presence under its tag doubles as the "panel open" flag that the touch, back key and date checks
 * consult. The cat's pose travels to and from other screens in the scene's arguments.
 */
#include "ResidenceTopLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "GameManager.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "ResidenceCatLayer.h"
#include "ResidenceData.h"
#include "ResidenceRules.h"
#include "ResidenceStrengthLayer.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "ResidenceTopLayer";
constexpr float kPressScale = 1.05f;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
PlayerInfo* playerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// The state arrives as a pointer to an int; a null pointer counts as neither tap nor release, so
// the button handlers ignore it.
bool isTapState(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isReleaseState(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

}  // namespace

// A failed init drops the only reference, which destroys the half-built layer; on success the
// caller gets an autoreleased one and must add or retain it.
ResidenceTopLayer* ResidenceTopLayer::create(MainScene* scene) {
    auto* layer = new ResidenceTopLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ResidenceTopLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    m_made = CCArray::create();
    // A pose handed over by the previous screen is kept, so the cat does not change its place;
    // without one the member stays as it was and the waiting scene draws a pose if none is chosen.
    if (ResidenceData* data = ResidenceData::takeFrom(scene)) m_catAnimeType = data->getCatAnimeType();

    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (settings && !settings->getShownOyashiki()) {
        // The flag is set before the request and the popup, so a later visit that finds it set
        // skips this whole block.
        settings->setShownOyashiki(true);
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(this, nullptr, kTutorialStep);
        if (TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr) {
            scene->addDialog(popup);
            popup->show(kTutorialKey, false, false);
            // A deployment without these pages shows nothing; the empty popup must not hold the dialog slot.
            if (popup->isFinished()) scene->removeDialog();
        }
    }

    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    CCFlashPlayer* cat = CCFlashPlayer::create(kCatAnimation);
    // Both animations are required: if either fails, init fails and create returns null. The log
    // names the cat's animation only when the main one did load.
    if (!player || !cat) {
        CCLogError(kTag, "animation '%s' could not be loaded", player ? kCatAnimation : kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    addChild(cat, 1, kTagCat);
    cat->setVisible(false);
    // With one-by-one touches the result of ccTouchBegan decides whether this layer receives the
    // rest of that touch.
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

CCFlashPlayer* ResidenceTopLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
CCFlashPlayer* ResidenceTopLayer::getCat() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagCat)); }
// Null when no panel is attached, which is what the callers test to learn whether one is open.
ResidenceStrengthLayer* ResidenceTopLayer::getPanel() {
    return dynamic_cast<ResidenceStrengthLayer*>(getChildByTag(kTagPanel));
}

// Turns a button's tag into the panel's starting page; an unknown tag falls back to the main
// house.
MansionIds ResidenceTopLayer::getPageIndex(int tag) {
    switch (tag) {
        case kTagSubHouse: return kMansionSubHouse;
        case kTagWarehouse: return kMansionWarehouse;
        case kTagGate: return kMansionGate;
        case kTagMainHouse: return kMansionMainHouse;
        case kTagHotSpring: return kMansionHotSpring;
        default: return kMansionMainHouse;
    }
}

void ResidenceTopLayer::onEnter() { MainLayer::onEnter(); }
void ResidenceTopLayer::onEnterTransitionDidFinish() { MainLayer::onEnterTransitionDidFinish(); }

void ResidenceTopLayer::onExit() {
    SoundManager::GetInstance()->StopVoice(0);
    MainLayer::onExit();
}

// --- scenes --------------------------------------------------------------------------------------------------

void ResidenceTopLayer::animeIn() {
    // Input stays locked until endAnimeIn. The end callback is registered before the scene starts
    // and fires once, and it is what moves the screen on to the waiting scene.
    setAllTouchEnabled(m_buttons, false, false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ResidenceTopLayer::endAnimeIn));
    changeSceneIndex(kSceneIn);
}

void ResidenceTopLayer::endAnimeIn(CCNode*) {
    changeSceneIndex(kSceneWait);
    setAllTouchEnabled(m_buttons, true, false);
}

void ResidenceTopLayer::animeOut() {
    setAllTouchEnabled(m_buttons, false, false);
    changeSceneIndex(kSceneOut);
}

void ResidenceTopLayer::endAnimeOut(CCNode*) { setAllTouchEnabled(m_buttons, true, false); }

// Safe to repeat for the same scene, because buttons and visitors of the previous call are removed
// first. Without the main animation nothing happens and m_waiting keeps its value.
void ResidenceTopLayer::changeSceneIndex(OyashikiAnimeTypes scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    releaseButtons();
    hideYoukais();
    // Set before showCat is called below, since showCat only shows the cat while this is true.
    m_waiting = scene == kSceneWait;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    flash()->changeDisplayFrameOfFlashSprite(player, kSymbolBackground, kBackgroundPicture);
    // The moving scenes have no touch buttons, so the gate and return pictures are put straight on
    // the animation's own symbols; in the waiting scene createButtons supplies them instead.
    if (!m_waiting) {
        flash()->changeDisplayFrameOfFlashSprite(player, kButtons[3].symbol, kGatePicture);
        flash()->changeDisplayFrameOfFlashSprite(player, kButtons[0].symbol, kReturnPicture);
        showCat(false);
        return;
    }
    // The pose is drawn once and then remembered, so later passes through this scene, the hot
    // spring's variant and the cat's screen all use the same one.
    if (m_catAnimeType == kOyashikiCatNotChosen) m_catAnimeType = residence::drawCatPose();
    CCFlashPlayer* cat = getCat();
    if (cat) {
        cat->setSceneForIndex(static_cast<unsigned int>(m_catAnimeType));
        NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation();
        auto* body = FlashSymbol::as<CCFlashSprite>(cat, kCatSymbol, kTag);
        // The mark needs a time of exactly 0; missing news means no mark. It stands on its bottom
        // centre above the middle of the cat, and as a child of the body it moves with it.
        if (body && news && news->getMaxMaterialTime() == 0) {
            CCSpriteFrame* frame = cat->getSpriteFrame(kMarkPicture);
            if (CCSprite* mark = frame ? CCSprite::createWithSpriteFrame(frame) : CCSprite::create(kMarkPicture)) {
                const CCSize size = body->getContentSize();
                mark->setAnchorPoint(CCPoint(0.5f, 0));
                mark->setPosition(CCPoint(size.width / 2, size.height + kMarkLift));
                body->addChild(mark);
            } else {
                CCLogError(kTag, "no picture '%s' for the full store's mark", kMarkPicture);
            }
        }
        // Figures lower on the screen are drawn in front: a cat at y 300 gets order 9699 and
        // covers a visitor at y 500 with order 9499. Visitors use the same formula, so the two
        // must change together.
        if (body) reorderChild(cat, 9999 - static_cast<int>(body->getPosition().y));
    }
    showCat(true);
    createButtons(player);
    showYoukais();
}

// Replaces each animation symbol with a touchable button at its place and hides the symbol. A
// symbol or button that cannot be made is skipped, leaving the others working.
void ResidenceTopLayer::createButtons(CCFlashPlayer* player) {
    for (const Button& b : kButtons) {
        auto* symbol = FlashSymbol::as<CCFlashSprite>(player, b.symbol, kTag);
        if (!symbol) continue;
        TouchSprite* button = nullptr;
        SEL_CallFuncND callback = b.tag == kTagReturn ? callfuncND_selector(ResidenceTopLayer::onReturnButtonCallBack)
                                                      : callfuncND_selector(ResidenceTopLayer::onResidenceButtonCallBack);
        if (b.picture) {
            // A higher priority number is served later, so this layer's ccTouchBegan runs before
            // the buttons and can switch the gate on or off for the very same touch.
            button = createButtonForTouch(symbol, b.picture, this, callback, b.tag, getTouchPriority() + 1);
        } else {
            // An entry without a picture is drawn by a second copy of the animation, set to the
            // hot spring scene that matches the cat's pose. The copy takes the symbol's size
            // because the button is built around it.
            const bool rare = m_catAnimeType == kOyashikiCatRare;
            CCFlashPlayer* copy = CCFlashPlayer::create(kAnimation);
            if (copy) {
                copy->setSceneForIndex(static_cast<unsigned int>(rare ? kSceneHotSpringRare : kSceneHotSpring));
                copy->setContentSize(symbol->boundingBox().size);
                button = TouchSprite::create(copy, this, callback, 0, kPressScale);
                // The copy draws from its own origin: it fills the button from the corner.
                copy->setPosition(CCPoint(0, 0));
            }
            if (button) {
                button->setTag(b.tag);
                button->setTouchPriority(getTouchPriority() + 1);
                button->setPositionByFlashPos(symbol->getPosition(), true);
            }
        }
        if (!button) continue;
        player->addChild(button);
        // m_made holds every button for removal, while m_buttons holds those that are locked and
        // unlocked together. The gate is left out of m_buttons, or unlocking the group would
        // enable its whole picture.
        m_made->addObject(button);
        symbol->setVisible(false);
        if (b.tag == kTagGate) {
            m_gate = button;
            button->setTouchDisable();
        } else {
            m_buttons->addObject(button);
        }
    }
}

// The buttons are children of the animation, so they must leave it as well as the arrays. m_gate
// is cleared because ccTouchBegan would otherwise use a button that is gone.
void ResidenceTopLayer::releaseButtons() {
    for (unsigned int i = 0; i < m_made->count(); ++i)
        if (auto* node = dynamic_cast<CCNode*>(m_made->objectAtIndex(i))) node->removeFromParentAndCleanup(true);
    m_made->removeAllObjects();
    m_buttons->removeAllObjects();
    m_gate = nullptr;
}

void ResidenceTopLayer::showCat(bool shown) {
    if (CCFlashPlayer* cat = getCat()) cat->setVisible(shown && m_waiting);
}

// --- visitors ------------------------------------------------------------------------------------------------

void ResidenceTopLayer::showYoukais() {
    PlayerInfo* player = playerInfo();
    CCFlashPlayer* cat = getCat();
    if (!player || !cat) return;
    for (const Visitors& v : kVisitors) {
        const int level = player->getMansionLevel(v.building);
        for (int k = 0; k < 3; ++k) showYoukai(cat, v.firstScene + k, level, kVisitorLevels[k], v.firstTag + k);
    }
}

void ResidenceTopLayer::showYoukai(CCFlashPlayer* cat, int scene, int level, int minimumLevel, int tag) {
    // The old visitor goes first, even when the level is too low for a new one, so a tag never
    // holds two.
    if (getChildByTag(tag)) removeChildByTag(tag, true);
    if (level < minimumLevel) return;
    (void)cat;
    CCFlashPlayer* visitor = CCFlashPlayer::create(kCatAnimation);
    if (!visitor) return;
    visitor->setSceneForIndex(static_cast<unsigned int>(scene));
    CCNode* figure = visitor->getObjectFromIndex(kVisitorSymbol);
    // A visitor whose figure is not found counts as y 0 and is drawn at order 9999, in front of
    // the others with a positive y.
    const int y = figure ? static_cast<int>(figure->getPosition().y) : 0;
    addChild(visitor, 9999 - y, tag);
}

void ResidenceTopLayer::hideYoukais() {
    for (int tag = kFirstVisitorTag; tag <= kLastVisitorTag; ++tag) if (getChildByTag(tag)) removeChildByTag(tag, true);
}

// --- touches -------------------------------------------------------------------------------------------------

CCRect ResidenceTopLayer::catBox() {
    CCFlashPlayer* cat = getCat();
    CCNode* body = cat ? cat->getObjectFromIndex(kCatSymbol) : nullptr;
    if (!body || !body->getParent()) return CCRect();
    const CCRect box = body->boundingBox();
    const CCPoint corner = body->getParent()->convertToWorldSpace(box.origin);
    return CCRect(corner.x, corner.y, box.size.width, box.size.height);
}

bool ResidenceTopLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!m_waiting || !isAllTouchEnabled() || getPanel()) return false;
    const CCPoint at = touch->getLocation();
    // Only the gate's own part of its picture reacts: every touch decides anew whether the gate takes it.
    if (m_gate) {
        const CCPoint inGate = m_gate->convertToNodeSpace(at);
        if (residence::isMonTouched(m_gate->getContentSize(), inGate))
            m_gate->setTouchEnable();
        else
            m_gate->setTouchDisable();
    }
    CCFlashPlayer* cat = getCat();
    // Only a touch on the visible cat is claimed here; any other returns false and goes on to the
    // buttons.
    m_followingCat = cat && cat->isVisible() && residence::isCatTouched(catBox(), at);
    return m_followingCat;
}

void ResidenceTopLayer::ccTouchMoved(CCTouch*, CCEvent*) {}

void ResidenceTopLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // The touch must both begin and end on the cat. The lock and the panel are checked again, as
    // another finger may have pressed a button meanwhile.
    const bool cat = m_followingCat && residence::isCatTouched(catBox(), touch->getLocation());
    m_followingCat = false;
    if (cat && isAllTouchEnabled() && !getPanel()) onCatButtonCallBack();
}

void ResidenceTopLayer::ccTouchCancelled(CCTouch*, CCEvent*) { m_followingCat = false; }

void ResidenceTopLayer::onCatButtonCallBack() {
    PopupLayer::playSESelect();
    setAllTouchEnabled(m_buttons, false, false);
    MainScene* scene = getMainScene();
    if (!scene) return;
    ResidenceData* data = ResidenceData::create();
    data->setCatAnimeType(m_catAnimeType);
    // The pose is handed to the scene before the switch is requested, so it is in place when the
    // cat's screen is prepared.
    scene->setArgs(data);
    scene->prepareMainLayer(ResidenceCatLayer::kScreen);
}

// --- buttons -------------------------------------------------------------------------------------------------

void ResidenceTopLayer::onResidenceButtonCallBack(CCNode* node, void* state) {
    // Letting go locks the buttons and the gate at once; the panel itself opens only on the tap
    // state.
    if (isReleaseState(state)) {
        setAllTouchEnabled(m_buttons, false, false);
        if (m_gate) m_gate->setTouchDisable();
        return;
    }
    if (!isTapState(state) || !node || getPanel()) return;
    PopupLayer::playSESelect();
    ResidenceStrengthLayer* panel = ResidenceStrengthLayer::create(getMainScene(), this);
    if (!panel) {
        CCLogError(kTag, "the upgrade panel could not be made");
        // With no panel there is no close handler to unlock the buttons, so it is done here.
        setAllTouchEnabled(m_buttons, true, false);
        return;
    }
    panel->addCloseHandler(this, callfunc_selector(ResidenceTopLayer::onDialogCloseButtonCallBack));
    panel->setCurrentIndex(getPageIndex(node->getTag()));
    addChild(panel, kZPanel, kTagPanel);
    panel->animeIn();
    showCat(false);
    hideYoukais();
    setAllTouchEnabled(m_buttons, false, false);
    if (m_gate) m_gate->setTouchDisable();
}

// The gate is not enabled here: the next ccTouchBegan decides that from where the finger lands.
void ResidenceTopLayer::onDialogCloseButtonCallBack() {
    showCat(true);
    showYoukais();
    setAllTouchEnabled(m_buttons, true, false);
}

void ResidenceTopLayer::onReturnButtonCallBack(CCNode*, void* state) {
    if (isReleaseState(state)) {
        setAllTouchEnabled(m_buttons, false, false);
        return;
    }
    if (!isTapState(state)) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerMyPage);
}

bool ResidenceTopLayer::panelOrDialogOpen() {
    MainScene* scene = getMainScene();
    return (scene && scene->getDialog()) || getPanel();
}

// The back key leaves for the same screen as the return button, but is ignored while a panel or
// dialog is open.
void ResidenceTopLayer::onClickKeyBackCallBack() {
    if (panelOrDialogOpen()) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerMyPage);
}

// A date change is held off as long as the panel or a dialog is open.
bool ResidenceTopLayer::canDateChanged() { return !panelOrDialogOpen(); }
