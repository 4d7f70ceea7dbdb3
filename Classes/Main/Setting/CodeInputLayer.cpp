#include "CodeInputLayer.h"

#include "AmfLoader.h"
#include "CCEditBox.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "OtherRules.h"
#include "PopupLayer.h"
#include "RowSearch.h"
#include "SerialCodeInfo.h"
#include "SerialCodeInfos.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "CodeInputLayer";
constexpr int kScreenOther = 801;
constexpr int kEntryFontSize = 24;
}  // namespace

// --- the entry ---------------------------------------------------------------------------------------------------

CodeInputDialogLayer* CodeInputDialogLayer::create(CodeInputLayer* owner, MainScene* scene, const std::string& campaignId) {
    auto* p = new CodeInputDialogLayer();
    if (p->init(owner, scene, campaignId)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

bool CodeInputDialogLayer::init(CodeInputLayer* owner, MainScene* scene, const std::string& campaignId) {
    m_codeLayer = owner;
    m_scene = scene;
    m_campaignId = campaignId;
    if (!initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut)) return false;
    return true;
}

void CodeInputDialogLayer::buildWaitScene() {
    m_entry = FlashManager::sharedFlashManager()->createEditBox(getPlayer(), kSymbolEntry, EditBoxInputMode::SingleLine,
                                                              KeyboardReturnType::Done);
    if (m_entry) {
        m_entry->setFont(FontManager::getTTFFontFile(FontManager::kTTFFontSystem).c_str(), kEntryFontSize);
        m_entry->setFontColor(ccBLACK);
        m_entry->setPlaceHolder(kPlaceholder);
        m_entry->setTouchPriority(getTouchPriority() - 1);
        m_entry->setDelegate(this);
    }
    addButton(kSymbolOk, "png/button/btn_rgr_l002.png", callfuncND_selector(CodeInputDialogLayer::onClickBtnOKCallBack), kTagOk);
    addButton(kSymbolBack, "png/button/btn_rgr_l001.png", callfuncND_selector(CodeInputDialogLayer::onClickBtnBackCallBack),
              kTagBack);
}

void CodeInputDialogLayer::editBoxReturn(CCEditBox* box) {
    if (box) box->setText(other::giftCode(box->getText()).c_str());
}

void CodeInputDialogLayer::onClickBtnOKCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || isClosing()) return;
    PopupLayer::playSESelect();
    const std::string typed = m_entry ? m_entry->getText() : "";
    const int problem = other::giftCodeProblem(typed);
    if (problem != 0) {
        openDialog(problem, nullptr);
        return;
    }
    procSerialCode(other::giftCode(typed));
}

void CodeInputDialogLayer::procSerialCode(const std::string& code) {
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->procSerialCode(this, callfuncO_selector(CodeInputDialogLayer::endProcSerialCode), m_campaignId,
                                                 code);
}

void CodeInputDialogLayer::endProcSerialCode(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        m_accepted = true;
        // The next check of the news asks the server again, so the present badge shows the reward.
        GameManager::sharedGameManager()->setPrevNewInfoTime(0);
        openDialog(kDialogAccepted, nullptr);
        return;
    }
    openDialog(0, object);
}

void CodeInputDialogLayer::openDialog(int type, CCObject* reply) {
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, 1, kTagDialog);
    const SEL_CallFuncND close = callfuncND_selector(CodeInputDialogLayer::onClickBtnCloseDialogCallBack);
    if (type != 0)
        dialog->animeIn(type, this, close, nullptr);
    else
        dialog->animeIn(dynamic_cast<ServerObject*>(reply), m_scene, this, close, close);
}

void CodeInputDialogLayer::onClickBtnCloseDialogCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // Removed after this callback: it runs from the dialog's own button.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    if (m_accepted) {
        animeOut();
        return;
    }
    // A refused code stays in the entry for another try.
    setButtonsEnabled(true);
}

void CodeInputDialogLayer::onClickBtnBackCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || isClosing()) return;
    PopupLayer::playSECancel();
    animeOut();
}

void CodeInputDialogLayer::keyBackClicked() {
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    if (!isShown()) return;
    PopupLayer::playSECancel();
    animeOut();
}

void CodeInputDialogLayer::endAnimeOut(CCNode* node) {
    CodeInputLayer* owner = m_codeLayer;
    OtherPopup::endAnimeOut(node);
    if (owner) owner->AutoClose();
}

// --- the screen ----------------------------------------------------------------------------------------------------

CodeInputLayer* CodeInputLayer::create(MainScene* scene) {
    auto* layer = new CodeInputLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool CodeInputLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    if (SerialCodeInfos* table = GameManager::sharedGameManager()->getSerialCodeInfos())
        lvdata::forEach<SerialCodeInfo>(table->getmst_serialcode(), [&](SerialCodeInfo* row) {
            if (row->isAvailableSerialCode()) m_campaigns.push_back(row->getid());
        });
    return true;
}

void CodeInputLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(CodeInputLayer::onBackButtonCallBack), kTagReturn);
    AutoOpen();
}

CodeInputDialogLayer* CodeInputLayer::getPopup() { return dynamic_cast<CodeInputDialogLayer*>(getChildByTag(kTagPopup)); }

void CodeInputLayer::AutoOpen() {
    if (getPopup()) return;
    PopupLayer::playSESelect();
    // The code is sent without its campaign, so the entry opens even when no campaign is open now.
    const std::string campaign = m_campaigns.empty() ? std::string() : m_campaigns.front();
    if (m_campaigns.empty()) CCLog("%s: no gift-code campaign is open now", kTag);
    CodeInputDialogLayer* popup = CodeInputDialogLayer::create(this, getMainScene(), campaign);
    if (!popup) return;
    setButtonsEnabled(false);
    addChild(popup, kZPopup, kTagPopup);
    popup->animeIn();
}

void CodeInputLayer::AutoClose() {
    PopupLayer::playSECancel();
    backToPrevLayer();
}

void CodeInputLayer::backToPrevLayer() { goTo(kScreenOther); }

void CodeInputLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSECancel();
    backToPrevLayer();
}

void CodeInputLayer::onClickKeyBackCallBack() {
    if (CodeInputDialogLayer* popup = getPopup()) {
        popup->keyBackClicked();
        return;
    }
    PopupLayer::playSECancel();
    backToPrevLayer();
}

bool CodeInputLayer::canDateChanged() { return !getPopup() && OtherScreen::canDateChanged(); }
