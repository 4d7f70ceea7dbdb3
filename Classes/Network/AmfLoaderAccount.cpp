// The calls that identify the player and the device: server status and version, registration, login,
// account transfer, name change, invitation and gift codes, the publisher platform's login and tutorial
// state, and the platform's messages.
//
// Replies of these calls carry passwords and sessions; nothing here logs a reply or an argument list.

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

std::string appVersionText() { return std::to_string(GameManager::sharedGameManager()->getAppVersion()); }

}  // namespace

// --- system ------------------------------------------------------------------------------------------------

void AmfLoader::requestServerStatus(CCObject* target, SEL_CallFuncO callback, const std::string& playerId) {
    send({.method = "SystemService.getServerStatus", .end = &AmfLoader::endRequestServerStatus}, target,
         callback, {text(playerId), text(appVersionText())});
}

void AmfLoader::endRequestServerStatus(AmfRequest* request) {
    request->callBack(
        readReply<UserInfo>(request, [](UserInfo* result, const AMF3::amf_object_handle& value) {
            readInt<ServerObject>(value, "app_version", result, &ServerObject::setserver_version);
            readInt<ServerObject>(value, "hidden_serial_android", result,
                                  &ServerObject::sethidden_serial_android);
            readInt<ServerObject>(value, "hidden_serial_ios", result, &ServerObject::sethidden_serial_ios);
        }));
}

// --- registration and login --------------------------------------------------------------------------------

void AmfLoader::requestLogin(CCObject* target, SEL_CallFuncO callback, const std::string& name, int os,
                             const std::string& model) {
    send({.method = "AccountService.createNewPlayerID", .end = &AmfLoader::endRequestLogin, .busy = true},
         target, callback,
         {text(name), text(appVersionText()), text(std::to_string(os)), text(model),
          text(CTwTool::Instance()->GetTallowinId())});
}

void AmfLoader::endRequestLogin(AmfRequest* request) {
    request->callBack(
        readReply<UserInfo>(request, [](UserInfo* result, const AMF3::amf_object_handle& value) {
            readText<UserInfo>(value, "playerid", result, &UserInfo::setPlayerId);
            readText<UserInfo>(value, "password", result, &UserInfo::setPassword);
        }));
}

void AmfLoader::requestExistingUserLogin(CCObject* target, SEL_CallFuncO callback,
                                         const std::string& playerId, const std::string& password) {
    std::vector<argument> arguments;
    createUserLoginParameter(arguments, playerId, password);
    send({.method = "AccountService.existingUserLogin", .end = &AmfLoader::endRequestExistingUserLogin},
         target, callback, arguments);
}

void AmfLoader::endRequestExistingUserLogin(AmfRequest* request) {
    request->callBack(
        readReply<UserInfo>(request, [](UserInfo* result, const AMF3::amf_object_handle& value) {
            if (!value.isnull()) {
                std::lock_guard<std::recursive_mutex> lock(sessionMutex());
                GameManager* hub = GameManager::sharedGameManager();
                // The pending push id went out with this login.
                if (hub->getPushIdStatus() == 1) hub->setPushIdStatus(2);
            }
            readText<UserInfo>(value, "sessioncode", result, &UserInfo::setSession);
            readInt<UserInfo>(value, "recovery_flag", result, &UserInfo::setrecovery_flag);
        }));
}

// --- account transfer --------------------------------------------------------------------------------------

void AmfLoader::requestTransitionAccount(CCObject* target, SEL_CallFuncO callback,
                                         const std::string& accountId, const std::string& transferPassword,
                                         int flag) {
    send({.method = "AccountService.transitionAccount",
          .end = &AmfLoader::endRequestTransitionAccount,
          .busy = true},
         target, callback,
         {text(accountId), text(transferPassword), text(appVersionText()), text(std::to_string(flag))});
}

void AmfLoader::endRequestTransitionAccount(AmfRequest* request) {
    request->callBack(
        readReply<UserInfo>(request, [](UserInfo* result, const AMF3::amf_object_handle& value) {
            AMF3::amf_object_handle voice = member(value, "voice_download_flag");
            if (!voice.isnull()) result->setVoiceDownloadFlag(intValueOf(voice) == 1);
            AMF3::amf_object_handle push = member(value, "push_deliver_flag");
            if (!push.isnull()) result->setPushDeliverFlag(intValueOf(push) == 1);
            readText<UserInfo>(value, "password", result, &UserInfo::setNewPassword);
        }));
}

void AmfLoader::requestCreateTransitionPassword(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "AccountService.createTransitionPassword",
          .end = &AmfLoader::endRequestCreateTransitionPassword,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestCreateTransitionPassword(AmfRequest* request) {
    request->callBack(
        readReply<UserInfo>(request, [](UserInfo* result, const AMF3::amf_object_handle& value) {
            readText<UserInfo>(value, "transition_password", result, &UserInfo::setTransitionPassword);
            AMF3::amf_object_handle expire = member(value, "transition_expire");
            if (!expire.isnull()) result->setTransitionExpire(doubleOf(expire));
        }));
}

void AmfLoader::requestRemoveTransitionPassword(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "AccountService.removeTransitionPassword",
          .end = &AmfLoader::endRequestRemoveTransitionPassword,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestRemoveTransitionPassword(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::requestResetRecoveryFlag(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "AccountService.resetRecoveryFlag",
          .end = &AmfLoader::endRequestResetRecoveryFlag,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestResetRecoveryFlag(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::requestChangeUserName(CCObject* target, SEL_CallFuncO callback, const std::string& name) {
    send({.method = "AccountService.changeUserName",
          .end = &AmfLoader::endRequestChangeUserName,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(name)});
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
    send({.method = "SerialcodeService.checkProcInvitationCode",
          .end = &AmfLoader::endCheckProcInvitationCode,
          .commonArguments = true,
          .busy = busy},
         target, callback);
}

void AmfLoader::endCheckProcInvitationCode(AmfRequest* request) {
    using II = InvitationInformation;
    request->callBack(readReply<II>(request, [](II* result, const AMF3::amf_object_handle& value) {
        readInt<II>(value, "remain", result, &II::setremain);
        readInt<II>(value, "remain_level20", result, &II::setremain_level20);
        readInt<II>(value, "addgem_use", result, &II::setaddgem_use);
        readInt<II>(value, "addgem_level20", result, &II::setaddgem_level20);
        readInt<II>(value, "count_input", result, &II::setcount_input);
        readInt<II>(value, "count_level20", result, &II::setcount_level20);
        readInt<II>(value, "presentbox_count", result, &II::setpresentbox_count);
    }));
}

void AmfLoader::procInvitationCode(CCObject* target, SEL_CallFuncO callback, const std::string& code) {
    send({.method = "SerialcodeService.procInvitationCode",
          .end = &AmfLoader::endProcInvitationCode,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(code)});
}

void AmfLoader::endProcInvitationCode(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::procSerialCode(CCObject* target, SEL_CallFuncO callback, const std::string&,
                               const std::string& code) {
    // The server takes one fixed campaign number here, whatever campaign the screen names.
    send({.method = "SerialcodeService.procSerialCode",
          .end = &AmfLoader::endProcSerialCode,
          .commonArguments = true,
          .busy = true},
         target, callback, {text("41"), text(code)});
}

void AmfLoader::endProcSerialCode(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

// --- the publisher platform --------------------------------------------------------------------------------

void AmfLoader::requestTallowinLogin(CCObject* target, SEL_CallFuncO callback, const std::string& first,
                                     const std::string& memberId) {
    send({.method = "QorService.checkTallowinId", .end = &AmfLoader::endRequestTallowinLogin, .busy = true},
         target, callback, {text(first), text(memberId)});
}

TallowinInfo* AmfLoader::parseTallowinReply(AmfRequest* request) {
    return readReply<TallowinInfo>(request, [](TallowinInfo* result, const AMF3::amf_object_handle& value) {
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
    });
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
    send({.method = "QorService.GetTallowin", .end = &AmfLoader::endRequestGetTallowin, .busy = true}, target,
         callback, {text(playerId)});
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
    send({.method = method, .end = end, .busy = true}, target, callback,
         {text(info->getPlayerId()), text(info->getTallowinId()), text(std::to_string(step))});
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
    send({.method = "QorMessageService.getMessageDatas",
          .end = &AmfLoader::endRequestGetQorMessageData,
          .busy = true},
         target, callback, {text(std::to_string(number))});
}

QorMessageInfo* AmfLoader::parseQorMessageInfo(const AMF3::amf_object_handle& element) {
    QorMessageInfo* info = QorMessageInfo::create();
    readInt<QorMessageInfo>(element, "id", info, &QorMessageInfo::setid);
    readInt<QorMessageInfo>(element, "type", info, &QorMessageInfo::settype);
    readText<QorMessageInfo>(element, "message", info, &QorMessageInfo::setmessage);
    return info;
}

void AmfLoader::endRequestGetQorMessageData(AmfRequest* request) {
    request->callBack(readReply<QorMessageInfoDict>(
        request, [](QorMessageInfoDict* result, const AMF3::amf_object_handle& value) {
            CCDictionary* messages = CCDictionary::create();
            if (present(value))
                for (const AMF3::amf_object_handle& child : value->children)
                    if (present(child)) messages->setObject(parseQorMessageInfo(child), child->name);
            result->setQorMessageInfos(messages);
        }));
}
