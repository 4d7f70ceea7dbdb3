#include "TopLayer.h"

#include "CTwTool.h"
#include "GameManager.h"
#include "TallowinInfo.h"
#include "UserInfo.h"

TopLayer* TopLayer::create(TitleScene* scene) {
    auto* layer = new TopLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool TopLayer::init(TitleScene* scene) {
    if (!TitleLayer::init(scene)) return false;
    m_loginStarts = 0;
    CTwTool::Instance()->SetTallowinId("");
    return true;
}

void TopLayer::onEnter() {
    TitleLayer::onEnter();
    setTouchEnabled(true);
}

bool TopLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    CTwTool* bridge = CTwTool::Instance();
    const std::string memberId = bridge->GetTallowinId();
    bridge->CallCatTopActivity();
    if (memberId.empty() && m_loginStarts == 0) {
        bridge->CallTallowinLogin();
        ++m_loginStarts;
    }
    // With no member id yet the host has not answered; with one, the status check of the title flow
    // takes the touch once it exists.
    return false;
}

void TopLayer::endRequestTallowinLogin(CCObject* reply) {
    auto* info = dynamic_cast<TallowinInfo*>(reply);
    if (!info || info->getPlayerId().empty() || info->getPassword().empty()) return;
    GameManager* hub = GameManager::sharedGameManager();
    UserInfo* account = UserInfo::create();
    account->setPlayerId(info->getPlayerId());
    account->setPassword(info->getPassword());
    hub->setUserInfo(account);
    hub->setTallowinInfo(info);
}
