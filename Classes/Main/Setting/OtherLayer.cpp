/*
 * Runs a menu whose buttons lead to other screens, open popups over the menu, or show notices and
 * web pages. A tap arrives in onButtonCallBack, which sorts it by tag: first return, then the
 * table of screens, then the special cases. Popups and the error dialog are children of this
 * layer, found again by tag, while the notice board and web pages are dialogs of the main scene.
 * Whatever stays on this screen has to end in setButtonsEnabled(true), through a close handler or
 * directly when nothing could be opened. The back key and the date change check look at both
 * places.
 */
#include "OtherLayer.h"

#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFlashPlayer.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "InformationLayer.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "OtherPopups.h"
#include "OtherRules.h"
#include "PopupLayer.h"
#include "ServerObject.h"
#include "TouchSprite.h"
#include "WebViewDialogLayer.h"

namespace {

constexpr int kScreenHome = 101;
// Where the menu buttons lead.
struct Destination {
    int tag;
    int screen;
};
// Tags that simply change the screen, for example 104 to 805. The menu tags 101, 107 and 109 are
// absent because onButtonCallBack and openPopup handle them, and an entry here would win over that
// handling.
constexpr Destination kDestinations[] = {{102, 802}, {103, 807}, {104, 805}, {105, 806}, {106, 804},
                                         {108, 810}, {110, 803}, {111, 704}, {112, 814}};

// A reply that is null or of another type counts as a failure, as does any status other than
// success.
bool succeeded(CCObject* reply) {
    auto* r = dynamic_cast<ServerObject*>(reply);
    return r && r->getStatus() == ServerObject::kStatusCodeSuccess;
}

}  // namespace

OtherLayer* OtherLayer::create(MainScene* scene) {
    auto* layer = new OtherLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The scene number is ignored, so the same symbols are removed whichever scene is dressed. The
// test must stay the same as in buildWaitScene, or a button could be added for a symbol that was
// taken out.
void OtherLayer::dressScene(int) {
    CCFlashPlayer* player = getPlayer();
    FlashManager* flash = FlashManager::sharedFlashManager();
    const other::MenuState state = other::currentMenuState();
    for (const MenuButton& b : kMenu)
        if (!other::menuButtonShown(b.tag, state)) flash->removeFlashObject(player, b.symbol);
    flash->removeFlashObject(player, kSymbolUnused);
    changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
}

void OtherLayer::buildWaitScene() {
    const other::MenuState state = other::currentMenuState();
    const SEL_CallFuncND cb = callfuncND_selector(OtherLayer::onButtonCallBack);
    // Only entries that pass the visibility test get a button; logout and return are added
    // whatever the state.
    for (const MenuButton& b : kMenu)
        if (other::menuButtonShown(b.tag, state)) addButton(b.symbol, std::string(kPictureFolder) + b.picture, cb, b.tag);
    addButton(kSymbolLogout, kLogoutPicture, cb, kTagLogout);
    addButton(kSymbolReturn, kReturnPicture, cb, kTagReturn);
}

void OtherLayer::animeOut() {
    OtherScreen::animeOut();
    if (auto* popup = dynamic_cast<OtherPopup*>(getChildByTag(kTagPopup))) {
        // The handler is cleared before closing, so that the popup does not call onPopupClosed and
        // enable the buttons of a screen that is on its way out.
        popup->addCloseHandler(nullptr, nullptr);
        popup->animeOut();
    }
    if (auto* mail = dynamic_cast<SupportDialogLayer*>(getChildByTag(2))) mail->animeOut();
}

void OtherLayer::onButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    const int tag = node->getTag();
    // Return is handled before the select sound, because it plays the cancel sound instead.
    if (tag == kTagReturn) {
        PopupLayer::playSECancel();
        goTo(kScreenHome);
        return;
    }
    PopupLayer::playSESelect();
    // Leaving for another screen ends the callback here, and the buttons are not enabled again.
    for (const Destination& d : kDestinations)
        if (d.tag == tag) {
            goTo(d.screen);
            return;
        }
    switch (tag) {
        case 101: requestGetInformation(); return;
        case 109: {
            const std::string url = AppConfig::shared().getString(other::kLicencePage);
            // Without a usable address no dialog opens, so no close handler would run later; the
            // buttons are enabled right here.
            if (other::isWebAddress(url))
                showWebDialog(url, true);
            else
                setButtonsEnabled(true);
            return;
        }
        // Takes the tags that have a popup and any tag unknown to this method; openPopup enables
        // the buttons again if it has nothing to open.
        default: openPopup(tag); return;
    }
}

// Support and logout start with callbacks of their own and return early. The remaining popup
// shares the code at the end, and so does each failed create: popup is still null there, and the
// buttons are enabled again.
void OtherLayer::openPopup(int tag) {
    OtherPopup* popup = nullptr;
    if (tag == 107) {
        if (auto* support = SupportConfirmDialogLayer::create(this)) {
            addChild(support, kZPopup, kTagPopup);
            // Two callbacks with different jobs: closing the popup enables the menu, while the
            // inquiry button opens the configured page.
            support->addCloseHandler(this, callfunc_selector(OtherLayer::onPopupClosed));
            support->animeIn(this, callfunc_selector(OtherLayer::onClickBtnInquiryCallBack));
            return;
        }
    } else if (tag == kTagLogout) {
        if (auto* logout = LogoutDialogLayer::create(this)) {
            logout->SetMainScene(getMainScene());
            addChild(logout, kZPopup, kTagPopup);
            // The logout popup gets onPopupClosed through animeIn and not through addCloseHandler.
            // It is given the main scene before it starts.
            logout->animeIn(this, callfunc_selector(OtherLayer::onPopupClosed));
            return;
        }
    } else if (tag == kTagGemBalance) {
        popup = KakinDialogLayer::create(this);
    }
    if (!popup) {
        setButtonsEnabled(true);
        return;
    }
    addChild(popup, kZPopup, kTagPopup);
    popup->addCloseHandler(this, callfunc_selector(OtherLayer::onPopupClosed));
    popup->animeIn();
}

void OtherLayer::onPopupClosed() { setButtonsEnabled(true); }

void OtherLayer::onClickBtnInquiryCallBack() {
    PopupLayer::playSESelect();
    other::openConfiguredPage(other::kInquiryPage);
}

// --- notices ---------------------------------------------------------------------------------------------------------

void OtherLayer::requestGetInformation() {
    // The buttons stay off while the request runs. Each way out of endRequestGetInformation
    // enables them, either at once or when the dialog or board it opened is closed.
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestAllInformationData(this, callfuncO_selector(OtherLayer::endRequestGetInformation));
}

void OtherLayer::endRequestGetInformation(CCObject* reply) {
    MainScene* scene = getMainScene();
    if (!succeeded(reply)) {
        if (DialogLayer* dialog = DialogLayer::create(this)) {
            addChild(dialog, kZPopup, kTagDialog);
            // The cast gives null for a reply that is no ServerObject. Both callbacks are the same
            // method, so either one closes the dialog and frees the menu.
            dialog->animeIn(dynamic_cast<ServerObject*>(reply), scene, this,
                            callfuncND_selector(OtherLayer::onErrorClosed), callfuncND_selector(OtherLayer::onErrorClosed));
        } else {
            setButtonsEnabled(true);
        }
        return;
    }
    // Without a main scene there is nowhere to show the board, so none is created and the menu is
    // simply enabled again.
    InformationLayer* board = scene ? InformationLayer::create(this) : nullptr;
    if (!board) {
        setButtonsEnabled(true);
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    // The stored information is replaced with the array from GameManager before the board starts.
    if (NewInformation* news = hub->getMyNewInformation()) news->setinformation(hub->getInformationArray());
    board->addCloseHandler(this, callfunc_selector(OtherLayer::onNoticeClosed));
    scene->addDialog(board);
    board->animeIn();
}

// Serves the notice board and the web pages alike, as both are dialogs of the main scene.
void OtherLayer::onNoticeClosed() {
    if (MainScene* scene = getMainScene()) scene->removeDialog();
    setButtonsEnabled(true);
}

void OtherLayer::onErrorClosed(CCNode*, void* state) {
    // Other touch states also reach this callback; only a completed tap may remove the dialog.
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // Removed after this callback: it runs from the dialog's own button.
        dialog->retain();
        // The extra reference is dropped later by the autorelease pool, so the removal on the next
        // step cannot delete the dialog while its button is still calling.
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    setButtonsEnabled(true);
}

void OtherLayer::showWebDialog(const std::string& url, bool isUrl) {
    MainScene* scene = getMainScene();
    WebViewDialogLayer* page = scene ? WebViewDialogLayer::create() : nullptr;
    // Reached with no main scene as well as with a failed create. No close handler would run in
    // either case, so the buttons are enabled here.
    if (!page) {
        setButtonsEnabled(true);
        return;
    }
    page->addCloseHandler(this, callfunc_selector(OtherLayer::onNoticeClosed));
    scene->addDialog(page);
    page->animeIn(url, isUrl);
}

// --- back key and date change ---------------------------------------------------------------------------------

void OtherLayer::onClickKeyBackCallBack() {
    // One press closes one thing. Dialogs of the main scene are asked first, then the popups of
    // this layer, and only a bare menu goes to the home screen.
    MainScene* scene = getMainScene();
    CCLayer* shown = scene ? scene->getDialog() : nullptr;
    if (auto* page = dynamic_cast<WebViewDialogLayer*>(shown)) {
        PopupLayer::playSECancel();
        page->animeOut();
        return;
    }
    // The notice board handles the key itself.
    if (dynamic_cast<InformationLayer*>(shown)) return;
    if (auto* popup = dynamic_cast<OtherPopup*>(getChildByTag(kTagPopup))) {
        PopupLayer::playSECancel();
        // The popup keeps its close handler here, unlike in animeOut, so the menu buttons come
        // back once it has gone.
        popup->animeOut();
        return;
    }
    if (auto* mail = dynamic_cast<SupportDialogLayer*>(getChildByTag(2))) {
        PopupLayer::playSECancel();
        mail->animeOut();
        return;
    }
    // An error dialog swallows the key; it is closed by its own buttons through onErrorClosed.
    if (getChildByTag(kTagDialog)) return;
    PopupLayer::playSECancel();
    goTo(kScreenHome);
}

// Refused while a page, the notice board, a popup or the error dialog is open, because the change
// would come in the middle of it. Otherwise the base class decides.
bool OtherLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    CCLayer* shown = scene ? scene->getDialog() : nullptr;
    if (dynamic_cast<WebViewDialogLayer*>(shown) || dynamic_cast<InformationLayer*>(shown)) return false;
    if (getChildByTag(kTagPopup) || getChildByTag(2) || getChildByTag(kTagDialog)) return false;
    return OtherScreen::canDateChanged();
}
