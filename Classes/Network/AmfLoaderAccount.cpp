// The calls that identify the player and the device: server status and version, registration, login,
// account transfer, name change, invitation and gift codes, the publisher platform's login and tutorial
// state, and the platform's messages.
//
// Replies of these calls carry passwords and sessions; nothing here logs a reply or an argument list.

#include <cstdio>

#include "AmfLoader.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCLog.h"
#include "CTwTool.h"
#include "GameManager.h"
#include "InvitationInformation.h"
#include "QorMessageInfo.h"
#include "QorMessageInfoDict.h"
#include "ServerObject.h"
#include "TallowinInfo.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "AmfLoader";

argument text(const std::string& value) {
    argument a;
    a.setArg(value);
    return a;
}

std::string appVersionText() { return std::to_string(GameManager::sharedGameManager()->getAppVersion()); }

// A value the reply sends as null counts as absent.
bool present(const AMF3::amf_object_handle& node) {
    return !node.isnull() && node->type != AMF3::DataType::Null && node->type != AMF3::DataType::Undefined;
}

AMF3::amf_object_handle member(const AMF3::amf_object_handle& value, const char* name) {
    if (!present(value)) return {};
    AMF3::amf_object_handle node = AmfClient::FindNamedAmfObj(value, name);
    return present(node) ? node : AMF3::amf_object_handle();
}

// Texts may come as numbers from some server versions; both read as their text.
std::string textOf(const AMF3::amf_object_handle& node) {
    if (node.isnull()) return {};
    switch (node->type) {
        case AMF3::DataType::String:
            return node->string_value;
        case AMF3::DataType::Integer:
            return std::to_string(node->int_value);
        case AMF3::DataType::Double: {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", node->number_value);
            return buffer;
        }
        default:
            return {};
    }
}

double doubleOf(const AMF3::amf_object_handle& node) {
    if (node.isnull()) return 0;
    return node->type == AMF3::DataType::Double ? node->number_value : AmfLoader::intValueOf(node);
}

// Runs each setter whose key the value carries; a missing key leaves the field as it is.
template <class Object>
void readInt(const AMF3::amf_object_handle& value, const char* key, Object* object,
             void (Object::*set)(int)) {
    AMF3::amf_object_handle node = member(value, key);
    if (!node.isnull()) (object->*set)(AmfLoader::intValueOf(node));
}

template <class Object>
void readText(const AMF3::amf_object_handle& value, const char* key, Object* object,
              void (Object::*set)(const std::string&)) {
    AMF3::amf_object_handle node = member(value, key);
    if (!node.isnull()) (object->*set)(textOf(node));
}

}  // namespace

// --- system ------------------------------------------------------------------------------------------------

void AmfLoader::requestServerStatus(CCObject* target, SEL_CallFuncO callback, const std::string& playerId) {
    std::vector<argument> arguments{text(playerId), text(appVersionText())};
    startRequest("SystemService.getServerStatus", arguments, &AmfLoader::endRequestServerStatus, target,
                 callback, false, false, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestServerStatus(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    UserInfo* result = UserInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    readInt<ServerObject>(value, "app_version", result, &ServerObject::setserver_version);
    readInt<ServerObject>(value, "hidden_serial_android", result, &ServerObject::sethidden_serial_android);
    readInt<ServerObject>(value, "hidden_serial_ios", result, &ServerObject::sethidden_serial_ios);
    request->callBack(result);
}

// --- registration and login --------------------------------------------------------------------------------

void AmfLoader::requestLogin(CCObject* target, SEL_CallFuncO callback, const std::string& name, int os,
                             const std::string& model) {
    std::vector<argument> arguments{text(name), text(appVersionText()), text(std::to_string(os)), text(model),
                                    text(CTwTool::Instance()->GetTallowinId())};
    startRequest("AccountService.createNewPlayerID", arguments, &AmfLoader::endRequestLogin, target, callback,
                 false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestLogin(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    UserInfo* result = UserInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    readText<UserInfo>(value, "playerid", result, &UserInfo::setPlayerId);
    readText<UserInfo>(value, "password", result, &UserInfo::setPassword);
    request->callBack(result);
}

void AmfLoader::requestExistingUserLogin(CCObject* target, SEL_CallFuncO callback,
                                         const std::string& playerId, const std::string& password) {
    std::vector<argument> arguments;
    createUserLoginParameter(arguments, playerId, password);
    startRequest("AccountService.existingUserLogin", arguments, &AmfLoader::endRequestExistingUserLogin,
                 target, callback, false, false, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestExistingUserLogin(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    UserInfo* result = UserInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    if (!value.isnull()) {
        std::lock_guard<std::recursive_mutex> lock(sessionMutex());
        GameManager* hub = GameManager::sharedGameManager();
        // The pending push id went out with this login.
        if (hub->getPushIdStatus() == 1) hub->setPushIdStatus(2);
    }
    readText<UserInfo>(value, "sessioncode", result, &UserInfo::setSession);
    readInt<UserInfo>(value, "recovery_flag", result, &UserInfo::setrecovery_flag);
    request->callBack(result);
}

// --- account transfer --------------------------------------------------------------------------------------

void AmfLoader::requestTransitionAccount(CCObject* target, SEL_CallFuncO callback,
                                         const std::string& accountId, const std::string& transferPassword,
                                         int flag) {
    std::vector<argument> arguments{text(accountId), text(transferPassword), text(appVersionText()),
                                    text(std::to_string(flag))};
    startRequest("AccountService.transitionAccount", arguments, &AmfLoader::endRequestTransitionAccount,
                 target, callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestTransitionAccount(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    UserInfo* result = UserInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    AMF3::amf_object_handle voice = member(value, "voice_download_flag");
    if (!voice.isnull()) result->setVoiceDownloadFlag(intValueOf(voice) == 1);
    AMF3::amf_object_handle push = member(value, "push_deliver_flag");
    if (!push.isnull()) result->setPushDeliverFlag(intValueOf(push) == 1);
    readText<UserInfo>(value, "password", result, &UserInfo::setNewPassword);
    request->callBack(result);
}

void AmfLoader::requestCreateTransitionPassword(CCObject* target, SEL_CallFuncO callback) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    startRequest("AccountService.createTransitionPassword", arguments,
                 &AmfLoader::endRequestCreateTransitionPassword, target, callback, false, true,
                 kRequestCountKeyGeneral);
}

void AmfLoader::endRequestCreateTransitionPassword(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    UserInfo* result = UserInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    readText<UserInfo>(value, "transition_password", result, &UserInfo::setTransitionPassword);
    AMF3::amf_object_handle expire = member(value, "transition_expire");
    if (!expire.isnull()) result->setTransitionExpire(doubleOf(expire));
    request->callBack(result);
}

void AmfLoader::requestRemoveTransitionPassword(CCObject* target, SEL_CallFuncO callback) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    startRequest("AccountService.removeTransitionPassword", arguments,
                 &AmfLoader::endRequestRemoveTransitionPassword, target, callback, false, true,
                 kRequestCountKeyGeneral);
}

void AmfLoader::endRequestRemoveTransitionPassword(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::requestResetRecoveryFlag(CCObject* target, SEL_CallFuncO callback) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    startRequest("AccountService.resetRecoveryFlag", arguments, &AmfLoader::endRequestResetRecoveryFlag,
                 target, callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestResetRecoveryFlag(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::requestChangeUserName(CCObject* target, SEL_CallFuncO callback, const std::string& name) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    arguments.push_back(text(name));
    startRequest("AccountService.changeUserName", arguments, &AmfLoader::endRequestChangeUserName, target,
                 callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestChangeUserName(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

bool AmfLoader::requestRegistRemoteID(const std::string& pushId) {
    std::vector<argument> arguments;
    sharedAmfLoader()->setCommonArgument(arguments, kRequestCountKeyGeneral);
    arguments.push_back(text(pushId));
    std::shared_ptr<AmfClient> transport = client();
    if (!transport) {
        CCLogError(kTag, "AccountService.setRemotePushId without a transport");
        return true;
    }
    return transport->send("AccountService.setRemotePushId", arguments, false).isnull();
}

// --- invitation and gift codes -----------------------------------------------------------------------------

void AmfLoader::checkProcInvitationCode(CCObject* target, SEL_CallFuncO callback, bool busy) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    startRequest("SerialcodeService.checkProcInvitationCode", arguments,
                 &AmfLoader::endCheckProcInvitationCode, target, callback, false, busy,
                 kRequestCountKeyGeneral);
}

void AmfLoader::endCheckProcInvitationCode(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    InvitationInformation* result = InvitationInformation::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    using II = InvitationInformation;
    readInt<II>(value, "remain", result, &II::setremain);
    readInt<II>(value, "remain_level20", result, &II::setremain_level20);
    readInt<II>(value, "addgem_use", result, &II::setaddgem_use);
    readInt<II>(value, "addgem_level20", result, &II::setaddgem_level20);
    readInt<II>(value, "count_input", result, &II::setcount_input);
    readInt<II>(value, "count_level20", result, &II::setcount_level20);
    readInt<II>(value, "presentbox_count", result, &II::setpresentbox_count);
    request->callBack(result);
}

void AmfLoader::procInvitationCode(CCObject* target, SEL_CallFuncO callback, const std::string& code) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    arguments.push_back(text(code));
    startRequest("SerialcodeService.procInvitationCode", arguments, &AmfLoader::endProcInvitationCode, target,
                 callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endProcInvitationCode(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::procSerialCode(CCObject* target, SEL_CallFuncO callback, const std::string&,
                               const std::string& code) {
    std::vector<argument> arguments;
    setCommonArgument(arguments, kRequestCountKeyGeneral);
    // The server takes one fixed campaign number here, whatever campaign the screen names.
    arguments.push_back(text("41"));
    arguments.push_back(text(code));
    startRequest("SerialcodeService.procSerialCode", arguments, &AmfLoader::endProcSerialCode, target,
                 callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endProcSerialCode(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

// --- the publisher platform --------------------------------------------------------------------------------

void AmfLoader::requestTallowinLogin(CCObject* target, SEL_CallFuncO callback, const std::string& first,
                                     const std::string& memberId) {
    std::vector<argument> arguments{text(first), text(memberId)};
    startRequest("QorService.checkTallowinId", arguments, &AmfLoader::endRequestTallowinLogin, target,
                 callback, false, true, kRequestCountKeyGeneral);
}

TallowinInfo* AmfLoader::parseTallowinReply(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) return nullptr;
    TallowinInfo* result = TallowinInfo::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    readText<TallowinInfo>(value, "playerid", result, &TallowinInfo::setPlayerId);
    readText<TallowinInfo>(value, "tallowinid", result, &TallowinInfo::setTallowinId);
    readText<TallowinInfo>(value, "password", result, &TallowinInfo::setPassword);
    readInt<TallowinInfo>(value, "tutorial", result, &TallowinInfo::setTutorialstatus);
    readInt<TallowinInfo>(value, "extra_tutorial", result, &TallowinInfo::setExtra_Tutorialstatus);
    CTwTool* bridge = CTwTool::Instance();
    AMF3::amf_object_handle isOpen = member(value, "isopen");
    if (!isOpen.isnull()) bridge->SetButtonSwitch(intValueOf(isOpen));
    AMF3::amf_object_handle conversations = member(value, "conversations");
    if (!conversations.isnull()) {
        bridge->SetShopConversationAmount(static_cast<int>(conversations->children.size()));
        for (const AMF3::amf_object_handle& element : conversations->children)
            if (present(element)) parseQorShopConversation(element);
    }
    return result;
}

void AmfLoader::endRequestTallowinLogin(AmfRequest* request) {
    request->callBack(parseTallowinReply(request));
}

void AmfLoader::parseQorShopConversation(const AMF3::amf_object_handle& element) {
    AMF3::amf_object_handle id = member(element, "id");
    AMF3::amf_object_handle conversation = member(element, "qor_shop_conversation");
    if (id.isnull() || conversation.isnull()) return;
    CTwTool::Instance()->AddShopConversation(intValueOf(id), textOf(conversation));
}

void AmfLoader::requestGetTallowin(CCObject* target, SEL_CallFuncO callback, const std::string& playerId) {
    std::vector<argument> arguments{text(playerId)};
    startRequest("QorService.GetTallowin", arguments, &AmfLoader::endRequestGetTallowin, target, callback,
                 false, true, kRequestCountKeyGeneral);
}

void AmfLoader::endRequestGetTallowin(AmfRequest* request) {
    TallowinInfo* result = parseTallowinReply(request);
    if (result) GameManager::sharedGameManager()->setTallowinInfo(result);
    request->callBack(result);
}

void AmfLoader::requestTutorialStep(const char* method, SEL_AmfProcResponse end, CCObject* target,
                                    SEL_CallFuncO callback, int step) {
    TallowinInfo* info = GameManager::sharedGameManager()->getTallowinInfo();
    if (!info) return;
    std::vector<argument> arguments{text(info->getPlayerId()), text(info->getTallowinId()),
                                    text(std::to_string(step))};
    startRequest(method, arguments, end, target, callback, false, true, kRequestCountKeyGeneral);
}

void AmfLoader::requestUpdateTutorial(CCObject* target, SEL_CallFuncO callback, int step) {
    requestTutorialStep("QorService.UpdateTutorial", &AmfLoader::endRequestUpdateTutorial, target, callback,
                        step);
}

void AmfLoader::requestUpdateExtraTutorial(CCObject* target, SEL_CallFuncO callback, int step) {
    requestTutorialStep("QorService.UpdateExtraTutorial", &AmfLoader::endRequestUpdateExtraTutorial, target,
                        callback, step);
}

// The server only records the step; nobody waits for its answer.
void AmfLoader::endRequestUpdateTutorial(AmfRequest*) {}
void AmfLoader::endRequestUpdateExtraTutorial(AmfRequest*) {}

void AmfLoader::requestGetQorMessageData(CCObject* target, SEL_CallFuncO callback, int number) {
    std::vector<argument> arguments{text(std::to_string(number))};
    startRequest("QorMessageService.getMessageDatas", arguments, &AmfLoader::endRequestGetQorMessageData,
                 target, callback, false, true, kRequestCountKeyGeneral);
}

QorMessageInfo* AmfLoader::parseQorMessageInfo(const AMF3::amf_object_handle& element) {
    QorMessageInfo* info = QorMessageInfo::create();
    readInt<QorMessageInfo>(element, "id", info, &QorMessageInfo::setid);
    readInt<QorMessageInfo>(element, "type", info, &QorMessageInfo::settype);
    readText<QorMessageInfo>(element, "message", info, &QorMessageInfo::setmessage);
    return info;
}

void AmfLoader::endRequestGetQorMessageData(AmfRequest* request) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    QorMessageInfoDict* result = QorMessageInfoDict::create();
    parseResponse(reply, result, kRequestCountKeyGeneral, true);
    AMF3::amf_object_handle value = result->getValue();
    CCDictionary* messages = CCDictionary::create();
    if (present(value))
        for (const AMF3::amf_object_handle& child : value->children)
            if (present(child)) messages->setObject(parseQorMessageInfo(child), child->name);
    result->setQorMessageInfos(messages);
    request->callBack(result);
}
