/*
 * Lets the player type a name, registers an account under it and moves the title scene on to the
 * download. init builds the prompt, the box and the OK button; onOk checks the typed name and
 * sends it, and endRequestLogin takes the reply. An empty name and a refusal both hand over
 * entryAgain as the callback, which makes the OK button usable again.
 */
#include "InputLayer.h"

#include "AmfLoader.h"
#include "AppPlatform.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "DatabaseManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ServerObject.h"
#include "TitleScene.h"
#include "UserInfo.h"

namespace {
// Laid out on the design screen (640 wide): the prompt over the box, the OK button under it.
const CCPoint kPromptPosition{320, 700};
const CCPoint kBoxPosition{320, 600};
const CCSize kBoxSize{440, 60};
const CCPoint kOkPosition{320, 480};
}  // namespace

InputLayer* InputLayer::create(TitleScene* scene) { return createFor<InputLayer>(scene); }

bool InputLayer::init(TitleScene* scene) {
    if (!TutorialEntryLayer::init(scene)) return false;
    const std::string font = FontManager::getTTFFontFile(0);
    if (CCLabelTTF* prompt = CCLabelTTF::create(kPrompt, font.c_str(), 38)) {
        prompt->setPosition(kPromptPosition);
        addChild(prompt, 1, kTagPrompt);
    }
    CCScale9Sprite* background = CCScale9Sprite::create("fadetex1x1.png", CCRect(0, 0, 1, 1), CCRect(0, 0, 1, 1));
    // Without the background picture there is no edit box; init still succeeds, and onOk then
    // reads an empty name.
    m_editBox = background ? CCEditBox::create(kBoxSize, background) : nullptr;
    if (m_editBox) {
        m_editBox->setPosition(kBoxPosition);
        m_editBox->setFont("arial", 38);
        m_editBox->setFontColor(ccBLACK);
        m_editBox->setPlaceHolder(kPlaceholder);
        m_editBox->setInputMode(EditBoxInputMode::SingleLine);
        m_editBox->setReturnType(KeyboardReturnType::Done);
        m_editBox->setDelegate(this);
        addChild(m_editBox, 1, kTagBox);
    }
    m_okButton = TouchSprite::create(kOkPicture, this, callfuncND_selector(InputLayer::onOk), kTagOk, kPressScale);
    if (m_okButton) {
        // Lower numbers are offered a touch first, so the button comes before the layer itself.
        m_okButton->setTouchPriority(getTouchPriority() - 1);
        m_okButton->setPosition(kOkPosition);
        addChild(m_okButton, 1, kTagOk);
    }
    return true;
}

void InputLayer::onOk(CCNode*, void* state) {
    if (!tapped(state)) return;
    const std::string name = m_editBox ? m_editBox->getText() : "";
    if (name.empty()) {
        showMessage("", kDialogEmptyName, kTagMessage, callfunc_selector(InputLayer::entryAgain));
        return;
    }
    AmfLoader::sharedAmfLoader()->requestLogin(this, callfuncO_selector(InputLayer::endRequestLogin), name,
                                               static_cast<int>(AppPlatform::getOsType()), AppPlatform::getModelInfo());
}

void InputLayer::endRequestLogin(CCObject* reply) {
    // A null reply or one of another type fails the cast and takes the refusal path, just as a bad
    // status does.
    auto* registered = dynamic_cast<UserInfo*>(reply);
    if (!registered || registered->getStatus() != ServerObject::kStatusCodeSuccess) {
        showRefusal(dynamic_cast<ServerObject*>(reply), kTagMessage, callfunc_selector(InputLayer::entryAgain));
        return;
    }
    // The session is set first, so the hub and the database both receive a record that already has
    // it.
    registered->setSession(AmfLoader::requestSession(registered->getPlayerId(), registered->getPassword()));
    GameManager::sharedGameManager()->setUserInfo(registered);
    DatabaseManager::saveUserData(registered);
    // This stays last: loadTitleLayer removes this layer from the scene, which can free it, so no
    // member may be used afterwards.
    if (TitleScene* scene = getTitleScene()) scene->loadTitleLayer(TitleScene::kTitleLayerDownloadResources);
}

void InputLayer::entryAgain() {
    if (m_okButton) m_okButton->setTouchEnable();
}
