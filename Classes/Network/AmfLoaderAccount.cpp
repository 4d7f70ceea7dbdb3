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

using lvreply::member;

namespace {

constexpr const char* kTag = "AmfLoader";

std::string appVersionText() { return std::to_string(GameManager::sharedGameManager()->getAppVersion()); }

// The key bindings of the replies; each call reads only its own keys into the account record.
#define LV_SERVER_STATUS_REPLY(KEY, READ, WITHIN) \
    KEY(server_version, "app_version")            \
    KEY(hidden_serial_android, "hidden_serial_android") KEY(hidden_serial_ios, "hidden_serial_ios")
#define LV_NEW_PLAYER_REPLY(KEY, READ, WITHIN) KEY(PlayerId, "playerid") KEY(Password, "password")
#define LV_LOGIN_REPLY(KEY, READ, WITHIN) KEY(Session, "sessioncode") KEY(recovery_flag, "recovery_flag")
#define LV_TRANSFER_REPLY(KEY, READ, WITHIN)                                                 \
    KEY(VoiceDownloadFlag, "voice_download_flag")                                            \
    KEY(PushDeliverFlag, "push_deliver_flag") KEY(NewPassword, "password")
#define LV_TRANSFER_PASSWORD_REPLY(KEY, READ, WITHIN) \
    KEY(TransitionPassword, "transition_password") KEY(TransitionExpire, "transition_expire")
#define LV_PLATFORM_REPLY(KEY, READ, WITHIN)                                                     \
    KEY(PlayerId, "playerid") KEY(TallowinId, "tallowinid") KEY(Password, "password")            \
    KEY(Tutorialstatus, "tutorial") KEY(Extra_Tutorialstatus, "extra_tutorial")
#define LV_PLATFORM_MESSAGE_REPLY(KEY, READ, WITHIN) KEY(id, "id") KEY(type, "type") KEY(message, "message")

const auto kServerStatusReply = LV_REPLY_TABLE(UserInfo, LV_SERVER_STATUS_REPLY);
const auto kNewPlayerReply = LV_REPLY_TABLE(UserInfo, LV_NEW_PLAYER_REPLY);
const auto kLoginReply = LV_REPLY_TABLE(UserInfo, LV_LOGIN_REPLY);
const auto kTransferReply = LV_REPLY_TABLE(UserInfo, LV_TRANSFER_REPLY);
const auto kTransferPasswordReply = LV_REPLY_TABLE(UserInfo, LV_TRANSFER_PASSWORD_REPLY);
const auto kPlatformReply = LV_REPLY_TABLE(TallowinInfo, LV_PLATFORM_REPLY);
const auto kPlatformMessageReply = LV_REPLY_TABLE(QorMessageInfo, LV_PLATFORM_MESSAGE_REPLY);

}  // namespace

// --- system ------------------------------------------------------------------------------------------------

void AmfLoader::requestServerStatus(CCObject* target, SEL_CallFuncO callback, const std::string& playerId) {
    send({.method = "SystemService.getServerStatus", .end = &AmfLoader::endRequestServerStatus}, target,
         callback, {text(playerId), text(appVersionText())});
}

void AmfLoader::endRequestServerStatus(AmfRequest* request) {
    request->callBack(readFields<UserInfo>(request, kServerStatusReply));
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
    request->callBack(readFields<UserInfo>(request, kNewPlayerReply));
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
            lvreply::fill(result, value, kLoginReply);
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
    request->callBack(readFields<UserInfo>(request, kTransferReply));
}

void AmfLoader::requestCreateTransitionPassword(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "AccountService.createTransitionPassword",
          .end = &AmfLoader::endRequestCreateTransitionPassword,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestCreateTransitionPassword(AmfRequest* request) {
    request->callBack(readFields<UserInfo>(request, kTransferPasswordReply));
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
    request->callBack(readFields<InvitationInformation>(request, InvitationInformation::replyFields()));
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
        lvreply::fill(result, value, kPlatformReply);
        CTwTool* bridge = CTwTool::Instance();
        AMF3::amf_object_handle isOpen = member(value, "isopen");
        if (!isOpen.isnull()) bridge->SetButtonSwitch(lvreply::intOf(isOpen));
        AMF3::amf_object_handle conversations = member(value, "conversations");
        if (!conversations.isnull()) {
            bridge->SetShopConversationAmount(static_cast<int>(conversations->children.size()));
            lvreply::forEachPresent(conversations, parseQorShopConversation);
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
    CTwTool::Instance()->AddShopConversation(lvreply::intOf(id), lvreply::textOf(conversation));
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
    lvreply::fill(info, element, kPlatformMessageReply);
    return info;
}

void AmfLoader::endRequestGetQorMessageData(AmfRequest* request) {
    request->callBack(readReply<QorMessageInfoDict>(
        request, [](QorMessageInfoDict* result, const AMF3::amf_object_handle& value) {
            CCDictionary* messages = CCDictionary::create();
            lvreply::forEachPresent(value, [messages](const AMF3::amf_object_handle& child) {
                messages->setObject(parseQorMessageInfo(child), child->name);
            });
            result->setQorMessageInfos(messages);
        }));
}
