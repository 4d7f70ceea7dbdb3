/*
 * Shows one player in an animated popup with up to four buttons and carries out the action chosen
 * there. Opening plays the in scene, then the wait scene with live buttons; animeOut plays the out
 * scene and then calls the owner's handler. An action either opens the character detail, or sends
 * a request at once or after a confirming dialog. Its reply updates the friend data and leads to
 * closing, directly or through a result dialog. The player acted on is kept in m_acted from the
 * choice to the reply, because the index may by then point at another entry.
 */
#include "FriendPopupLayer.h"

#include <string>

#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTouchDispatcher.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendScreenDialog.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "NewInformation.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "FriendPopupLayer";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr float kPressScale = 1.05f;
constexpr int kCentre = 1, kRight = 2;

constexpr const char* kFavouritePicture = "png/button/btn_rgr_x024.png";
constexpr const char* kUnfavouritePicture = "png/button/btn_rgr_x031.png";
constexpr const char* kInfoPicture = "png/button/btn_rgr_x025.png";
constexpr const char* kDeletePicture = "png/button/btn_rgr_x011.png";
constexpr const char* kNoDeletePicture = "png/button/btn_rgr_x042.png";
constexpr const char* kBackPicture = "png/button/btn_rgr_x001.png";
constexpr const char* kAcceptPicture = "png/button/btn_rgr_x012.png";
constexpr const char* kRejectPicture = "png/button/btn_rgr_x013.png";
constexpr const char* kRequestPicture = "png/button/btn_rgr_x049.png";

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
CCArray* friendArray() { return GameManager::sharedGameManager()->getFriends(); }

}  // namespace

// The place in this table ties everything together: place i is drawn at kSymbolButtons[i], tagged
// kTagFirstButton + i and looked up again on a tap. A null picture hides the symbol, while
// Action::None with a picture leaves a still image.
FriendPopupLayer::Layout FriendPopupLayer::layoutFor(int type, bool favourite) {
    using A = Action;
    switch (type) {
        case kTypeRequest:
            return {{{A::Info, kInfoPicture}, {A::Accept, kAcceptPicture}, {A::Reject, kRejectPicture},
                     {A::Back, kBackPicture}}};
        case kTypeNotFriend:
            return {{{A::Info, kInfoPicture}, {A::Request, kRequestPicture}, {A::Back, kBackPicture}, {A::None, nullptr}}};
        // Both the friend list and the single friend kind land here, as does an unknown type.
        default:
            // A favourite cannot be cut until the flag is cleared: its place shows a still picture.
            if (favourite)
                return {{{A::Favourite, kUnfavouritePicture}, {A::Info, kInfoPicture}, {A::None, kNoDeletePicture},
                         {A::Back, kBackPicture}}};
            return {{{A::Favourite, kFavouritePicture}, {A::Info, kInfoPicture}, {A::Delete, kDeletePicture},
                     {A::Back, kBackPicture}}};
    }
}

FriendPopupLayer* FriendPopupLayer::create(CCNode* parent, int type) {
    auto* layer = new FriendPopupLayer();
    if (layer->init(parent, type)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool FriendPopupLayer::init(CCNode* parent, int type) {
    if (!CCLayer::init()) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    m_buttons = CCArray::create();
    m_dialog = FriendScreenDialog::create(this, kTagDialog, kZDialog);
    m_parent = parent;
    m_type = type;
    // The main scene is expected as the parent's parent. If it is not there the pointer stays null
    // and the footer is left alone.
    m_mainScene = parent ? dynamic_cast<MainScene*>(parent->getParent()) : nullptr;
    auto* owner = dynamic_cast<CCLayer*>(parent);
    // Lower numbers are served first, so the popup must lie below its owner. An owner at -20 gives
    // -30 here, -31 for the buttons and -40 for the character detail; without an owner layer the
    // popup gets -10.
    setTouchPriority((owner ? owner->getTouchPriority() : 0) - 10);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    addChild(player, 0, kTagPlayer);
    return true;
}

void FriendPopupLayer::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

// Claiming each touch, together with the swallowing registration above, keeps touches from
// reaching layers of a higher priority number while the popup is up.
bool FriendPopupLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

CCFlashPlayer* FriendPopupLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

CCLayer* FriendPopupLayer::getDialog() { return dynamic_cast<CCLayer*>(getChildByTag(kTagDialog)); }

void FriendPopupLayer::addHandler(CCObject* target, SEL_CallFunc handler) {
    m_target = target;
    m_handler = handler;
}

// Two sources: the single kinds return the player handed to animeIn, the list kinds look up the
// index in the game's array at each call. Once an entry is removed, the same index gives the next
// one, or null at the end, so code that runs after a reply uses m_acted instead.
FriendInfo* FriendPopupLayer::getFriendInfo() {
    if (m_type == kTypeFriend || m_type == kTypeNotFriend) return m_friend.get();
    CCArray* friends = friendArray();
    if (!friends || m_index < 0 || m_index >= static_cast<int>(friends->count())) return nullptr;
    return dynamic_cast<FriendInfo*>(friends->objectAtIndex(static_cast<unsigned int>(m_index)));
}

// --- life ----------------------------------------------------------------------------------------------------------

void FriendPopupLayer::animeIn(FriendInfo* player) {
    // The player has to be set before open, which already draws the face and chooses the buttons
    // from it.
    setFriendInfo(player);
    open();
}

void FriendPopupLayer::animeIn(int index) {
    m_index = index;
    open();
}

void FriendPopupLayer::open() {
    // Not a kit popup: the popup writes its own trace line.
    GameTrace::dialog(ccClassName(*this), m_type);
    // Cleared on each opening, as animeOut leaves it set and would otherwise return at once.
    m_closing = false;
    setAllTouchEnabled(false);
    // The callback is registered before the scene starts, so the end of the in scene cannot be
    // missed; it is what moves the popup on to its wait scene.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(FriendPopupLayer::endAnimeIn));
    changeScene(kSceneIn);
}

void FriendPopupLayer::endAnimeIn(CCNode*) {
    // This frees the footer; the usable buttons themselves are created by the change to the wait
    // scene that follows.
    setAllTouchEnabled(true);
    changeScene(kSceneWait);
}

void FriendPopupLayer::animeOut() {
    // Closing can be asked for by the back button, the key, a reply or a result dialog. The flag
    // lets the first one through, so the out scene is not started again.
    if (m_closing) return;
    m_closing = true;
    setAllTouchEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(FriendPopupLayer::endAnimeOut));
    changeScene(kSceneOut);
    m_dialog->close();
}

void FriendPopupLayer::endAnimeOut(CCNode*) {
    // The footer was locked when closing began and has to be freed before the handler runs, since
    // the popup may be gone afterwards.
    setAllTouchEnabled(true);
    // The handler usually removes the popup: nothing of it is touched after the call.
    if (m_target && m_handler) (m_target->*m_handler)();
}

void FriendPopupLayer::keyBackClicked() {
    // While a dialog or the character detail is open the key must not close the popup underneath
    // it.
    if (m_closing || getDialog() || getChildByTag(kTagDetail)) return;
    PopupLayer::playSECancel();
    animeOut();
}

// Locks the popup's buttons and the main scene's footer as a pair, so the player cannot leave the
// screen during an animation or a pending request. Each path that locks needs a later call that
// unlocks.
void FriendPopupLayer::setAllTouchEnabled(bool enabled) {
    for (CCObject* o : *m_buttons)
        if (auto* button = dynamic_cast<TouchSprite*>(o)) enabled ? button->setTouchEnable() : button->setTouchDisable();
    if (m_mainScene) m_mainScene->setFooterEnabled(enabled, false);
}

// --- scenes ----------------------------------------------------------------------------------------------------------

void FriendPopupLayer::changeScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The old buttons are detached before the list lets go of them, as the new ones take the same
    // tags and symbols.
    for (CCObject* o : *m_buttons)
        if (auto* button = dynamic_cast<CCNode*>(o)) button->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
    // The scene is switched before filling, because the symbols to fill are looked up in the
    // player's current scene.
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    FriendInfo* shown = getFriendInfo();
    fillButtons(player, scene, shown);
    fillCommon(player, scene, shown);
}

void FriendPopupLayer::fillButtons(CCFlashPlayer* player, int scene, FriendInfo* shown) {
    const Layout layout = layoutFor(m_type, shown && shown->getIsFavorite() == 1);
    for (int i = 0; i < 4; ++i) {
        const Button& b = layout.buttons[i];
        const int symbol = kSymbolButtons[i];
        if (!b.picture) {
            flash()->setVisibleToNode(player, symbol, false);
            continue;
        }
        // Without a player only the way back is offered.
        const bool live = scene == kSceneWait && b.action != Action::None && (shown || b.action == Action::Back);
        if (!live) {
            flash()->changeDisplayFrameOfFlashSprite(player, symbol, b.picture);
            continue;
        }
        if (TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
                player, symbol, b.picture, this, callfuncND_selector(FriendPopupLayer::onButton), kTagFirstButton + i,
                getTouchPriority() - 1, kPressScale))
            m_buttons->addObject(button);
    }
}

void FriendPopupLayer::fillCommon(CCFlashPlayer* player, int scene, FriendInfo* shown) {
    MyCharacter* leader = shown ? shown->getLeader() : nullptr;
    // The labels belong to the wait scene and are taken off for the others, both from the player
    // itself and from inside the symbols.
    if (scene != kSceneWait) {
        for (int tag = kTagFirstLabel; tag <= kTagLastLabel; ++tag)
            if (CCNode* label = player->getChildByTag(tag)) label->removeFromParentAndCleanup(true);
        // The tag is worked out from the symbol's distance to kSymbolName: a symbol 3 below it is
        // expected to carry kTagFirstLabel + 3. The symbols must therefore count down as the label
        // tags count up, and renumbering one side leaves old labels behind.
        for (int symbol = kSymbolDefence; symbol <= kSymbolLeaderName; ++symbol)
            flash()->removeFlashSpriteChildByTag(player, symbol, kTagFirstLabel + (kSymbolName - symbol));
    }
    if (!shown) return;
    // The face is set in all scenes, so it is already there while the popup moves in; the texts
    // below wait for the wait scene.
    if (leader) MainLayer::changeDisplayFrameOfFlashSprite(player, kSymbolFace, leader->getFaceIconFileName(false));
    if (scene != kSceneWait) return;
    FontManager* f = fonts();
    f->setTTFontToFlash(player, kSymbolName, shown->getName(), FontManager::kTTFFontSystem, 24, kWhite, kCentre,
                        kTagFirstLabel, 0);
    f->setTTFontToFlash(player, kSymbolId, "ID:" + shown->getId(), FontManager::kTTFFontChiauHei, 20, kWhite, 0,
                        kTagFirstLabel + 1, 0);
    if (!leader) return;
    CharacterInfo* info = leader->getCharacterInfo();
    f->addTTFontToFlash(player, kSymbolLeaderName, info ? info->getname() : std::string(), FontManager::kTTFFontChiauHei,
                        22, kWhite, 0, kTagFirstLabel + 2, 0);
    const std::string level = shown->getLeaderLevelString();
    // Drops the first three characters of the level string: five characters leave the last two.
    // The length check covers shorter strings, for which substr(3) would throw, and gives an empty
    // label.
    f->setBMFontToFlash(player, kSymbolLevel, level.size() > 3 ? level.substr(3) : std::string(), FontManager::kBMFont20,
                        kRight, kTagFirstLabel + 3);
    f->setBMFontToFlash(player, kSymbolLife, std::to_string(leader->getLife("")), FontManager::kBMFont20, kRight,
                        kTagFirstLabel + 4);
    f->setBMFontToFlash(player, kSymbolAttack, std::to_string(leader->getAttack("")), FontManager::kBMFont20, kRight,
                        kTagFirstLabel + 5);
    f->setBMFontToFlash(player, kSymbolDefence, std::to_string(leader->getDefense("")), FontManager::kBMFont20, kRight,
                        kTagFirstLabel + 6);
}

// --- buttons -------------------------------------------------------------------------------------------------------

bool FriendPopupLayer::released(void* state) {
    // The release state locks all input and reports no tap yet, so a second button cannot start in
    // between. The tap state then unlocks and returns true; any other state changes nothing.
    if (state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setAllTouchEnabled(false);
        return false;
    }
    if (!DialogFrame::isTap(state)) return false;
    setAllTouchEnabled(true);
    return true;
}

void FriendPopupLayer::onButton(CCNode* node, void* state) {
    if (!released(state) || !node || m_closing) return;
    const int place = node->getTag() - kTagFirstButton;
    if (place < 0 || place >= 4) return;
    FriendInfo* shown = getFriendInfo();
    // The action is taken from the layout for the present favourite flag, the same choice that
    // fillButtons made when drawing. The tag alone does not tell: place 2 is Delete or nothing
    // depending on the flag.
    const Action action = layoutFor(m_type, shown && shown->getIsFavorite() == 1).buttons[place].action;
    if (action == Action::Back) {
        PopupLayer::playSECancel();
        animeOut();
        return;
    }
    if (!shown) return;
    PopupLayer::playSESelect();
    runAction(action, shown);
}

void FriendPopupLayer::runAction(Action action, FriendInfo* shown) {
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    switch (action) {
        case Action::Info: {
            CharacterDetailLayer* detail = CharacterDetailLayer::create();
            if (!detail) return;
            detail->setMyCharacter(shown->getLeader());
            detail->setTouchPriority(getTouchPriority() - 10);
            detail->setIsFooterCtrl(false);
            detail->setEnableFavoriteChange(false);
            detail->setNewChecIsBookList(false);
            detail->setIsFriendCharacter(true);
            // The popup gives up the back key while the detail is open; closeFinishCallback
            // removes the detail and takes the key back.
            setKeypadEnabled(false);
            addChild(detail, kZDetail, kTagDetail);
            detail->animeIn();
            return;
        }
        case Action::Favourite:
            // Favourite changes skip the confirming dialog, so the player is noted here rather
            // than in openConfirm.
            m_acted = shown;
            setAllTouchEnabled(false);
            if (shown->getIsFavorite() == 1)
                loader->requestReleaseFavoriteFlag(this, callfuncO_selector(FriendPopupLayer::endReleaseFavourite),
                                                   shown->getId());
            else
                loader->requestSetFavoriteFlag(this, callfuncO_selector(FriendPopupLayer::endFavourite), shown->getId());
            return;
        case Action::Delete: openConfirm(kDialogCut, callfunc_selector(FriendPopupLayer::sendCut)); return;
        case Action::Accept: openConfirm(kDialogAccept, callfunc_selector(FriendPopupLayer::sendAccept)); return;
        case Action::Reject: openConfirm(kDialogReject, callfunc_selector(FriendPopupLayer::sendReject)); return;
        case Action::Request: openConfirm(kDialogRequest, callfunc_selector(FriendPopupLayer::sendRequest)); return;
        default: return;
    }
}

void FriendPopupLayer::closeFinishCallback(CCNode*) {
    if (CCNode* gone = getChildByTag(kTagDetail)) gone->removeFromParentAndCleanup(true);
    setKeypadEnabled(true);
}

// --- dialogs ---------------------------------------------------------------------------------------------------------

void FriendPopupLayer::openConfirm(int dialogType, SEL_CallFunc send) {
    // Fixed when the question is asked, so the request goes out for that player even if the array
    // changes while the dialog is open.
    m_acted = getFriendInfo();
    m_dialog->open(dialogType, {}, send, true);
}

void FriendPopupLayer::openResult(int dialogType) {
    // A result dialog has just an OK, which closes the popup as well.
    m_dialog->open(dialogType, {}, callfunc_selector(FriendPopupLayer::animeOut), false);
}

// The confirmed action's request goes out once its dialog has closed, for the player it was asked about.
void FriendPopupLayer::sendCut() {
    // Null when no player could be found as the dialog opened; nothing is sent and the buttons
    // stay usable.
    if (!m_acted) return;
    setAllTouchEnabled(false);
    AmfLoader::sharedAmfLoader()->requestCutFriendRelations(this, callfuncO_selector(FriendPopupLayer::endCut),
                                                            m_acted->getId());
}

void FriendPopupLayer::sendAccept() {
    if (!m_acted) return;
    setAllTouchEnabled(false);
    AmfLoader::sharedAmfLoader()->requestAcceptFriendRequest(this, callfuncO_selector(FriendPopupLayer::endAccept),
                                                             m_acted->getId());
}

void FriendPopupLayer::sendReject() {
    if (!m_acted) return;
    setAllTouchEnabled(false);
    AmfLoader::sharedAmfLoader()->requestRejectFriendRequest(this, callfuncO_selector(FriendPopupLayer::endReject),
                                                             m_acted->getId());
}

void FriendPopupLayer::sendRequest() {
    if (!m_acted) return;
    setAllTouchEnabled(false);
    AmfLoader::sharedAmfLoader()->requestSendFriendRequest(this, callfuncO_selector(FriendPopupLayer::endRequest),
                                                           m_acted->getId());
}

// Sending locked the buttons and the footer, and a failed reply leaves them so until the error
// dialog is closed and this runs.
void FriendPopupLayer::errorClosed() { setAllTouchEnabled(true); }

// --- replies ---------------------------------------------------------------------------------------------------------

bool FriendPopupLayer::succeeded(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) return true;
    // The list kinds offer the reload screen; the helper kinds only close.
    const bool listed = m_type == kTypeFriendList || m_type == kTypeRequest;
    m_dialog->openError(reply, m_mainScene, callfunc_selector(FriendPopupLayer::errorClosed), listed);
    return false;
}

void FriendPopupLayer::removeShownEntry(FriendInfo* acted) {
    CCArray* friends = friendArray();
    if (!friends || !acted || m_index < 0 || m_index >= static_cast<int>(friends->count())) return;
    auto* entry = dynamic_cast<FriendInfo*>(friends->objectAtIndex(static_cast<unsigned int>(m_index)));
    // The array may have changed under the popup: only the same player's entry goes.
    if (!entry || entry->getId() != acted->getId()) return;
    friends->removeObjectAtIndex(static_cast<unsigned int>(m_index));
}

void FriendPopupLayer::endFavourite(CCObject* reply) {
    if (!succeeded(reply)) return;
    // Changes the entry object itself, not a copy, so for a list kind the game's array holds the
    // new flag at once.
    if (m_acted) m_acted->setIsFavorite(1);
    setAllTouchEnabled(true);
    animeOut();
}

void FriendPopupLayer::endReleaseFavourite(CCObject* reply) {
    if (!succeeded(reply)) return;
    if (m_acted) m_acted->setIsFavorite(0);
    setAllTouchEnabled(true);
    animeOut();
}

void FriendPopupLayer::endCut(CCObject* reply) {
    if (!succeeded(reply)) return;
    // A cut friend is marked and stays in the array for now, so the indexes of the other rows
    // hold; the list drops marked entries when the popup closes. Accepting and rejecting remove
    // the entry directly instead.
    if (m_acted) {
        m_acted->setIsFriend(false);
        m_acted->setIsDeleted(true);
    }
    setAllTouchEnabled(true);
    openResult(kDialogCutDone);
}

void FriendPopupLayer::endAccept(CCObject* reply) {
    if (!succeeded(reply)) return;
    removeShownEntry(m_acted.get());
    if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation()) {
        // An accepted request moves from the pending counter to the new-friend counter. Pending
        // stops at 0: with 1 pending and 0 new the result is 0 and 1, with 0 pending it stays 0.
        if (news->getpending_friend() > 0) news->setpending_friend(news->getpending_friend() - 1);
        news->setnew_friend(news->getnew_friend() + 1);
    }
    setAllTouchEnabled(true);
    openResult(kDialogAccepted);
}

void FriendPopupLayer::endReject(CCObject* reply) {
    if (!succeeded(reply)) return;
    removeShownEntry(m_acted.get());
    // A rejected request lowers the pending counter alone, as no friend was gained.
    if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation())
        if (news->getpending_friend() > 0) news->setpending_friend(news->getpending_friend() - 1);
    setAllTouchEnabled(true);
    openResult(kDialogRejected);
}

void FriendPopupLayer::endRequest(CCObject* reply) {
    if (!succeeded(reply)) return;
    // A sent request has no result dialog and changes no local data; the popup closes right away.
    setAllTouchEnabled(true);
    animeOut();
}
