#include "CTwTool.h"

#include <atomic>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "HostNativeMethods.h"
#include "JniHelper.h"
#include "TopLayer.h"

namespace {

constexpr const char* kTag = "CTwTool";
constexpr const char* kHost = JniHelper::kHostClassName;

CTwTool* s_instance = nullptr;

// The member id handed over from the host's thread, waiting for the main thread.
std::mutex s_pendingMutex;
std::optional<std::string> s_pendingMemberId;
std::atomic<bool> s_hasPending{false};

}  // namespace

CTwTool* CTwTool::Instance() {
    if (!s_instance) {
        s_instance = new CTwTool();
        CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(s_instance, 0, false);
        s_instance->m_scheduled = true;
    }
    return s_instance;
}

void CTwTool::purge() {
    {
        std::lock_guard<std::mutex> lock(s_pendingMutex);
        s_pendingMemberId.reset();
        s_hasPending.store(false);
    }
    if (!s_instance) return;
    CTwTool* bridge = s_instance;
    s_instance = nullptr;
    if (bridge->m_scheduled) CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(bridge);
    bridge->release();
}

void CTwTool::CallTallowinLogin() {
    AppConfig& config = AppConfig::shared();
    std::optional<std::string> appId = config.require(kLoginAppIdKey);
    std::optional<std::string> appSecret = config.require(kLoginAppSecretKey);
    if (!appId || !appSecret) {
        CCLogError(kTag, "the publisher login is not shown without both of its credential settings");
        return;
    }
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;)V";
    if (!JniHelper::getStaticMethodInfo(kHost, "CallTallowinLogin", signature)) return;
    JniHelper::callStaticVoidMethod(kHost, "CallTallowinLogin", signature, *appId, *appSecret);
}

bool CTwTool::CheckAccountIsLogined() {
    if (!JniHelper::getStaticMethodInfo(kHost, "CheckAccountIsLogined", "()Z")) return false;
    return JniHelper::callStaticBooleanMethod(kHost, "CheckAccountIsLogined", "()Z");
}

void CTwTool::CallManageAccountsSettings() {
    if (JniHelper::getStaticMethodInfo(kHost, "CallManageAccountsSettings", "()V"))
        JniHelper::callStaticVoidMethod(kHost, "CallManageAccountsSettings", "()V");
}

void CTwTool::CallCatTopActivity() {
    if (JniHelper::getStaticMethodInfo(kHost, "CatTopActivity", "()V"))
        JniHelper::callStaticVoidMethod(kHost, "CatTopActivity", "()V");
}

void CTwTool::requestTallowinLogin() {
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    if (!loader) {
        CCLogError(kTag, "no server client: the publisher login of member %s is not sent",
                   m_tallowinId.c_str());
        return;
    }
    loader->requestTallowinLogin(this, callfuncO_selector(CTwTool::onTallowinLoginReply), "", m_tallowinId);
}

void CTwTool::onTallowinLoginReply(CCObject* reply) { TopLayer::endRequestTallowinLogin(reply); }

void CTwTool::AddShopConversation(int key, const std::string& text) { m_shopConversations[key] = text; }

std::string CTwTool::GetShopConversation(int key) const {
    auto it = m_shopConversations.find(key);
    return it == m_shopConversations.end() ? std::string() : it->second;
}

bool CTwTool::IsExistShopConversation(int key) const { return m_shopConversations.count(key) != 0; }

void CTwTool::RemoveShopConversation(int key) { m_shopConversations.erase(key); }

void CTwTool::deliverLoginResult(const std::string& memberId) {
    std::lock_guard<std::mutex> lock(s_pendingMutex);
    s_pendingMemberId = memberId;
    s_hasPending.store(true, std::memory_order_release);
}

bool CTwTool::hasPendingLoginResult() { return s_hasPending.load(std::memory_order_acquire); }

void CTwTool::update(float) {
    if (!s_hasPending.load(std::memory_order_acquire)) return;
    std::optional<std::string> memberId;
    {
        std::lock_guard<std::mutex> lock(s_pendingMutex);
        memberId.swap(s_pendingMemberId);
        s_hasPending.store(false, std::memory_order_release);
    }
    if (!memberId) return;
    SetTallowinId(*memberId);
    requestTallowinLogin();
}

extern "C" void Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack(JNIEnv*, jclass,
                                                                                jstring memberId) {
    CTwTool::deliverLoginResult(JniHelper::jstring2string(memberId));
}
