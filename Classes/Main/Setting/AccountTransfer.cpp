#include "AccountTransfer.h"

#include "AmfLoader.h"
#include "AppPlatform.h"
#include "BannerInfos.h"
#include "CCDirector.h"
#include "CCEditBox.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTransitionFade.h"
#include "CardBattle.h"
#include "DatabaseManager.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "InformationArray.h"
#include "MainScene.h"
#include "OtherRules.h"
#include "PopupLayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "AccountTransfer";
constexpr int kScreenOther = 801;
constexpr int kEntryFontSize = 24;
constexpr float kTitleFade = 0.5f;
constexpr int kExternal = 2;
constexpr const char* kRetryPicture = "png/button/btn_rgr_l053.png";

GameManager* hub() { return GameManager::sharedGameManager(); }

CCEditBox* entryBox(CCFlashPlayer* player, int symbol, EditBoxInputMode mode, const char* placeholder, int priority,
                    CCEditBoxDelegate* delegate) {
    CCEditBox* box = FlashManager::sharedFlashManager()->createEditBox(player, symbol, mode, KeyboardReturnType::Done);
    if (!box) return nullptr;
    box->setFont(FontManager::getTTFFontFile(FontManager::kTTFFontSystem).c_str(), kEntryFontSize);
    box->setFontColor(ccBLACK);
    box->setPlaceHolder(placeholder);
    box->setTouchPriority(priority);
    box->setDelegate(delegate);
    return box;
}

}  // namespace

AccountTransferDialogLayer* AccountTransferDialogLayer::create(CCNode* owner, MainScene* scene) {
    auto* p = new AccountTransferDialogLayer();
    if (p->init(owner, scene)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

bool AccountTransferDialogLayer::init(CCNode* owner, MainScene* scene) {
    m_scene = scene;
    return initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut);
}

void AccountTransferDialogLayer::buildWaitScene() {
    CCFlashPlayer* player = getPlayer();
    m_idBox = entryBox(player, kSymbolId, EditBoxInputMode::Numeric, kIdPlaceholder, getTouchPriority() - 1, this);
    m_passwordBox = entryBox(player, kSymbolPassword, EditBoxInputMode::Password, kPasswordPlaceholder, getTouchPriority() - 1, this);
    addButton(kSymbolOk, "png/button/btn_rgr_l002.png", callfuncND_selector(AccountTransferDialogLayer::onClickBtnOkCallBack), kTagOk);
    addButton(kSymbolReturn, "png/button/btn_rgr_l001.png", callfuncND_selector(AccountTransferDialogLayer::onClickBtnReturnCallBack),
              kTagReturn);
    FlashManager* flash = FlashManager::sharedFlashManager();
    CCFlashPlayer* check =
        flash->createSaveSdNode(this, callfuncND_selector(AccountTransferDialogLayer::onClickChkSaveSd), getTouchPriority() - 2);
    m_hasSaveSd = check != nullptr;
    if (!check) {
        flash->removeFlashObject(player, kSymbolSaveSd);
        return;
    }
    m_saveSd = flash->isCheckSaveSd();
    if (TouchSprite* holder = flash->addTouchSpriteToFlashSprite(player, kSymbolSaveSd, check, nullptr, nullptr, kTagSaveSd,
                                                                 getTouchPriority() - 1, 1.0f))
        holder->setTouchDisable();
}

void AccountTransferDialogLayer::editBoxReturn(CCEditBox* box) {
    if (box == m_idBox) box->setText(other::transferId(box->getText()).c_str());
    if (box == m_passwordBox) box->setText(other::transferPassword(box->getText()).c_str());
}

void AccountTransferDialogLayer::onClickChkSaveSd(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state)) return;
    m_saveSd = !m_saveSd;
    FlashManager::showSaveSdCheck(dynamic_cast<TouchSprite*>(node), m_saveSd);
}

void AccountTransferDialogLayer::setFooterEnabled(bool enabled) {
    if (m_scene) m_scene->setFooterEnabled(enabled, false);
}

DialogLayer* AccountTransferDialogLayer::openDialog() {
    closeDialog();
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (dialog) addChild(dialog, 1, kTagDialog);
    return dialog;
}

void AccountTransferDialogLayer::closeDialog() {
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // Removed after the running callback: it comes from the dialog's own button.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
}

// --- the steps -----------------------------------------------------------------------------------------------------

void AccountTransferDialogLayer::onClickBtnOkCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || isClosing()) return;
    PopupLayer::playSESelect();
    setFooterEnabled(false);
    // The texts as they are sent: the limits hold whatever the entry let through.
    m_id = other::transferId(m_idBox ? m_idBox->getText() : "");
    m_password = other::transferPassword(m_passwordBox ? m_passwordBox->getText() : "");
    if (DialogLayer* dialog = openDialog())
        dialog->animeIn(kDialogConfirm, this, callfuncND_selector(AccountTransferDialogLayer::onClickConfirmBtnYesCallBack),
                        callfuncND_selector(AccountTransferDialogLayer::onCloseConfirmDialogCallBack));
}

void AccountTransferDialogLayer::onCloseConfirmDialogCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    setFooterEnabled(true);
    setButtonsEnabled(true);
}

void AccountTransferDialogLayer::onClickConfirmBtnYesCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    closeDialog();
    if (other::transferProblem(m_id, m_password) != 0) {
        if (DialogLayer* dialog = openDialog())
            dialog->animeIn(kDialogRefused, this, callfuncND_selector(AccountTransferDialogLayer::onDialogClosed), nullptr);
        return;
    }
    if (other::isReviewAccount(m_id, m_password)) hub()->setAppType(GameManager::AppTypes::Review);
    requestTransitionAccount(m_id, m_password);
}

void AccountTransferDialogLayer::onDialogClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    setFooterEnabled(true);
    setButtonsEnabled(true);
}

void AccountTransferDialogLayer::requestTransitionAccount(const std::string& id, const std::string& password) {
    setButtonsEnabled(false);
    setFooterEnabled(false);
    SettingData* settings = hub()->getSettingData();
    const int voices = settings && settings->getSoundDownload() == 2 ? 1 : 0;
    AmfLoader::sharedAmfLoader()->requestTransitionAccount(
        this, callfuncO_selector(AccountTransferDialogLayer::endRequestTransitionAccount), id, password, voices);
}

void AccountTransferDialogLayer::endRequestTransitionAccount(CCObject* object) {
    auto* reply = dynamic_cast<UserInfo*>(object);
    if (!reply || reply->getStatus() != ServerObject::kStatusCodeSuccess) {
        if (DialogLayer* dialog = openDialog())
            dialog->animeIn(dynamic_cast<ServerObject*>(object), m_scene, this,
                            callfuncND_selector(AccountTransferDialogLayer::onClickBtnRetryDialogCallBack),
                            callfuncND_selector(AccountTransferDialogLayer::onClosedRetryDialogCallBack));
        return;
    }
    if (!takeAccount(reply)) {
        if (DialogLayer* dialog = openDialog())
            dialog->animeIn(kDialogSaveFailed, this, callfuncND_selector(AccountTransferDialogLayer::onDialogClosed), nullptr);
        return;
    }
    if (DialogLayer* dialog = openDialog())
        dialog->animeIn(kDialogDone, this, callfuncND_selector(AccountTransferDialogLayer::onClickSuccessBtnOkCallBack), nullptr);
}

bool AccountTransferDialogLayer::takeAccount(UserInfo* reply) {
    UserInfo* account = UserInfo::create();
    account->setPlayerId(m_id);
    account->setPassword(reply->getNewPassword());
    if (!DatabaseManager::saveUserData(account)) {
        CCLogError(kTag, "the transferred account could not be stored; the old one stays");
        return false;
    }
    hub()->setUserInfo(account);
    SettingData* settings = hub()->getSettingData();
    if (settings) settings->tutorialCompleted();
    AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, kTransferTutorialStep);
    InformationArray::removeData();
    BannerInfos::removeData();
    CardBattle::removeBattleResumeData();
    hub()->removeSaveFile();
    hub()->removeAllMasterDataFile();
    if (settings) {
        settings->setSoundDownload(reply->getVoiceDownloadFlag() ? 2 : 1);
        settings->setPushNotification(reply->getPushDeliverFlag() ? 2 : 1);
        // Only the player's own choice in the box moves the resources.
        if (m_hasSaveSd) {
            const bool external = settings->getResourcePathType() == kExternal;
            if (external && !m_saveSd) settings->setMoveResourcesType(1);
            if (!external && m_saveSd) settings->setMoveResourcesType(2);
        }
    }
    return true;
}

void AccountTransferDialogLayer::onClickBtnRetryDialogCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    closeDialog();
    requestTransitionAccount(m_id, m_password);
}

void AccountTransferDialogLayer::onClosedRetryDialogCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    closeDialog();
    setFooterEnabled(true);
    setButtonsEnabled(true);
}

void AccountTransferDialogLayer::onClickSuccessBtnOkCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    closeDialog();
    AmfLoader::sharedAmfLoader()->requestRemoveTransitionPassword(
        this, callfuncO_selector(AccountTransferDialogLayer::endRequestRemoveTransitionPassword));
}

void AccountTransferDialogLayer::endRequestRemoveTransitionPassword(CCObject*) {
    // The account has moved whatever this reply says: the title starts it afresh.
    m_toTitle = true;
    animeOut();
}

void AccountTransferDialogLayer::onClickBtnReturnCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || isClosing()) return;
    PopupLayer::playSECancel();
    animeOut();
}

void AccountTransferDialogLayer::keyBackClicked() {
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    if (!isShown()) return;
    PopupLayer::playSECancel();
    animeOut();
}

void AccountTransferDialogLayer::endAnimeOut(CCNode* node) {
    const bool toTitle = m_toTitle;
    MainScene* scene = m_scene;
    OtherPopup::endAnimeOut(node);
    if (!toTitle) return;
    if (scene) {
        scene->prepareChangeScene(1);
        return;
    }
    if (CCScene* title = TitleScene::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kTitleFade, title));
}

// --- the links page ------------------------------------------------------------------------------------------------

DataTransportLayer* DataTransportLayer::create(MainScene* scene) {
    auto* layer = new DataTransportLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void DataTransportLayer::buildWaitScene() {
    const SEL_CallFuncND cb = callfuncND_selector(DataTransportLayer::onButtonCallBack);
    addButton(kSymbolReturn, "png/button/btn_return.png", cb, kTagReturn);
    addButton(kSymbolFanPage, "png/button/btn_rgr_x027.png", cb, kTagFanPage);
    addButton(kSymbolCommunity, "png/button/btn_rgr_x028.png", cb, kTagCommunity);
    addButton(kSymbolNotices, "png/button/btn_rgr_x043.png", cb, kTagNotices);
}

void DataTransportLayer::onButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    switch (node->getTag()) {
        case kTagReturn: onClickKeyBackCallBack(); return;
        case kTagFanPage: other::openConfiguredPage(other::kFanPage); break;
        case kTagCommunity: other::openConfiguredPage(other::kCommunityPage); break;
        default: other::openConfiguredPage(other::kPublisherNotices); break;
    }
    PopupLayer::playSESelect();
    setButtonsEnabled(true);
}

void DataTransportLayer::onClickKeyBackCallBack() {
    PopupLayer::playSECancel();
    goTo(kScreenOther);
}
