/*
 * Takes the player's name through a chain of animation scenes: entry, confirmation, and back to
 * the entry on No. Each playScene call hands over the method that continues the chain, or null
 * where a button or a server reply does. Yes starts a chain of requests: register, log in with the
 * id and password just received, then store the account and leave for the next tutorial step.
 * m_name, m_playerId and m_password carry the values from one callback to the next.
 */
#include "InputPlayerNameLayer.h"

#include "AmfLoader.h"
#include "AppPlatform.h"
#include "CCFlashPlayer.h"
#include "DatabaseManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "PopupLayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "TitleScene.h"
#include "UserInfo.h"

InputPlayerNameLayer* InputPlayerNameLayer::create(TitleScene* scene) { return createFor<InputPlayerNameLayer>(scene); }

bool InputPlayerNameLayer::init(TitleScene* scene) {
    if (!TutorialEntryLayer::init(scene)) return false;
    startEntry();
    return true;
}

void InputPlayerNameLayer::startEntry() { playScene(kSceneIn, callfuncN_selector(InputPlayerNameLayer::showEntry)); }

void InputPlayerNameLayer::showEntry(CCNode*) {
    playScene(kSceneEntry, nullptr);
    // The confirm scene's buttons are let go, so setConfirmButtonsEnabled finds nothing to switch
    // until showConfirm adds new ones.
    m_yesButton.reset();
    m_noButton.reset();
    m_okButton = addButton(kSymbolOk, kOkPicture, callfuncND_selector(InputPlayerNameLayer::onOk));
    m_editBox = addEntryBox(kSymbolBox, kPlaceholder, m_name);
}

void InputPlayerNameLayer::onOk(CCNode*, void* state) {
    if (!tapped(state)) return;
    // The name is overwritten before the check, so an OK on an empty box also forgets the name
    // kept earlier.
    m_name = m_editBox ? m_editBox->getText() : "";
    if (m_name.empty()) {
        // The button is enabled right here because the message below gets no callback that could
        // do it later.
        if (m_okButton) m_okButton->setTouchEnable();
        showMessage(kEmptyNameText, 0, kTagMessage, nullptr);
        return;
    }
    playScene(kSceneOut, callfuncN_selector(InputPlayerNameLayer::showConfirmIn));
}

void InputPlayerNameLayer::showConfirmIn(CCNode*) {
    playScene(kSceneConfirmIn, callfuncN_selector(InputPlayerNameLayer::showConfirm));
}

void InputPlayerNameLayer::showConfirm(CCNode*) {
    playScene(kSceneConfirm, nullptr);
    // Symbols 5 and 6 are OK and the box in the entry scene but Yes and No here, so the old pair
    // is let go before the new one is added.
    m_okButton.reset();
    m_editBox.reset();
    PopupLayer::setTextLabelOnFlash(getAnimation(), kSymbolName, m_name, FontManager::getTTFFontFile(0),
                                    kNameFontSize, ccBLACK, true, CCSizeZero, -1);
    m_yesButton = addButton(kSymbolYes, kYesPicture, callfuncND_selector(InputPlayerNameLayer::onYes));
    m_noButton = addButton(kSymbolNo, kNoPicture, callfuncND_selector(InputPlayerNameLayer::onNo));
}

void InputPlayerNameLayer::setConfirmButtonsEnabled(bool enabled) {
    for (TouchSprite* button : {m_yesButton.get(), m_noButton.get()}) {
        if (!button) continue;
        if (enabled)
            button->setTouchEnable();
        else
            button->setTouchDisable();
    }
}

void InputPlayerNameLayer::onNo(CCNode*, void* state) {
    if (!tapped(state)) return;
    setConfirmButtonsEnabled(false);
    playScene(kSceneConfirmOut, callfuncN_selector(InputPlayerNameLayer::showEntryAgain));
}

void InputPlayerNameLayer::showEntryAgain(CCNode*) { startEntry(); }

void InputPlayerNameLayer::onYes(CCNode*, void* state) {
    if (!tapped(state)) return;
    // Both buttons are switched off so that a second tap cannot register again or answer No while
    // the request runs.
    setConfirmButtonsEnabled(false);
    playScene(kSceneConfirmOut, nullptr);
    AmfLoader::sharedAmfLoader()->requestLogin(this, callfuncO_selector(InputPlayerNameLayer::endRequestLogin), m_name,
                                               static_cast<int>(AppPlatform::getOsType()), AppPlatform::getModelInfo());
}

void InputPlayerNameLayer::endRequestLogin(CCObject* reply) {
    auto* registered = dynamic_cast<UserInfo*>(reply);
    if (!registered || registered->getStatus() != ServerObject::kStatusCodeSuccess) {
        showRefusal(dynamic_cast<ServerObject*>(reply), kTagMessage, callfunc_selector(InputPlayerNameLayer::startEntry));
        return;
    }
    // Kept in members because the login reply arrives in a later call, which needs both values
    // again.
    m_playerId = registered->getPlayerId();
    m_password = registered->getPassword();
    AmfLoader::sharedAmfLoader()->requestExistingUserLogin(
        this, callfuncO_selector(InputPlayerNameLayer::endRequestExistingUserLogin), m_playerId, m_password);
}

void InputPlayerNameLayer::endRequestExistingUserLogin(CCObject* reply) {
    // This request goes out before the login reply is looked at, so it is sent after a refused
    // login too.
    AmfLoader::sharedAmfLoader()->requestGetTallowin(this, callfuncO_selector(InputPlayerNameLayer::endRequestGetTallowin),
                                                     m_playerId);
    auto* login = dynamic_cast<UserInfo*>(reply);
    if (!login || login->getStatus() != ServerObject::kStatusCodeSuccess) {
        showRefusal(dynamic_cast<ServerObject*>(reply), kTagMessage, callfunc_selector(InputPlayerNameLayer::startEntry));
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    // This reply becomes the hub's account, so the id and password from the registration are
    // written into it before it is stored and saved.
    login->setPlayerId(m_playerId);
    login->setPassword(m_password);
    hub->setUserInfo(login);
    if (SettingData* settings = hub->getSettingData()) settings->setTutorialUserName(m_name);
    DatabaseManager::saveUserData(login);
    // With the app type ServerOlder the first test fails, and the invitation code is passed over
    // even when the serial code is displayed.
    if (hub->getAppType() != GameManager::AppTypes::ServerOlder && hub->isSerialCodeDisplayed()) {
        reportStep(3);
        if (TitleScene* scene = getTitleScene()) scene->loadTitleLayer(TitleScene::kTitleLayerInputInvitationCode);
        return;
    }
    reportStepAndPlayStory(4);
}

void InputPlayerNameLayer::endRequestGetTallowin(CCObject* reply) {
    // A null reply or one of another type leaves the hub's record as it was.
    if (auto* record = dynamic_cast<TallowinInfo*>(reply)) GameManager::sharedGameManager()->setTallowinInfo(record);
}
