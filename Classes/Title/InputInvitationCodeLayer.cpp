#include "InputInvitationCodeLayer.h"

#include "AmfLoader.h"
#include "ServerObject.h"

namespace {
constexpr int kStoryStep = 4;
}  // namespace

InputInvitationCodeLayer* InputInvitationCodeLayer::create(TitleScene* scene) {
    return createFor<InputInvitationCodeLayer>(scene);
}

bool InputInvitationCodeLayer::init(TitleScene* scene) {
    if (!TutorialEntryLayer::init(scene)) return false;
    startEntry();
    return true;
}

void InputInvitationCodeLayer::startEntry() {
    playScene(kSceneIn, callfuncN_selector(InputInvitationCodeLayer::showEntry));
}

void InputInvitationCodeLayer::showEntry(CCNode*) {
    playScene(kSceneEntry, nullptr);
    m_okButton = addButton(kSymbolOk, kEntryOkPicture, callfuncND_selector(InputInvitationCodeLayer::onOk));
    addButton(kSymbolSkip, kSkipPicture, callfuncND_selector(InputInvitationCodeLayer::onSkip));
    m_editBox = addEntryBox(kSymbolBox, kPlaceholder, m_code);
}

void InputInvitationCodeLayer::onOk(CCNode*, void* state) {
    if (!tapped(state)) return;
    m_code = m_editBox ? m_editBox->getText() : "";
    if (m_code.empty()) {
        if (m_okButton) m_okButton->setTouchEnable();
        return;
    }
    playScene(kSceneSending, nullptr);
    AmfLoader::sharedAmfLoader()->procInvitationCode(
        this, callfuncO_selector(InputInvitationCodeLayer::endProcInvitationCode), m_code);
}

void InputInvitationCodeLayer::endProcInvitationCode(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    if (!answer || answer->getStatus() != ServerObject::kStatusCodeSuccess) {
        showRefusal(answer, kTagMessage, callfunc_selector(InputInvitationCodeLayer::startEntry));
        return;
    }
    playScene(kSceneAcceptedIn, callfuncN_selector(InputInvitationCodeLayer::showAccepted));
}

void InputInvitationCodeLayer::showAccepted(CCNode*) {
    playScene(kSceneAccepted, nullptr);
    addButton(kSymbolAcceptedOk, kOkPicture, callfuncND_selector(InputInvitationCodeLayer::onAcceptedOk));
}

void InputInvitationCodeLayer::onAcceptedOk(CCNode*, void* state) {
    if (!tapped(state)) return;
    playScene(kSceneAcceptedOut, callfuncN_selector(InputInvitationCodeLayer::goOn));
}

void InputInvitationCodeLayer::onSkip(CCNode*, void* state) {
    if (!tapped(state)) return;
    playScene(kSceneSending, callfuncN_selector(InputInvitationCodeLayer::goOn));
}

void InputInvitationCodeLayer::goOn(CCNode*) { reportStepAndPlayStory(kStoryStep); }
