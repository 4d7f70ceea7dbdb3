// The calls that close a battle on the server: the won battle with the digest the server checks its
// numbers by, the lost battle, and a continue bought after a defeat.

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <optional>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "BattleResult.h"
#include "CCLog.h"
#include "GameManager.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "AmfLoader";

using Node = AMF3::amf_object_handle;

// The labels' lengths, in the order the digest text interleaves them with the numbers.
constexpr std::array<std::size_t, 5> kLabelLengths = {3, 2, 2, 2, 1};

// The labels cut out of the setting; nothing (logged, without the value) when it is missing or does not
// have the labels' total length.
std::optional<std::array<std::string, 5>> digestLabels() {
    const std::optional<std::string> setting = AppConfig::shared().require(AppConfig::kWinDigestLabels);
    if (!setting) return std::nullopt;
    std::size_t total = 0;
    for (std::size_t n : kLabelLengths) total += n;
    if (setting->size() != total) {
        CCLogError(kTag, "setting '%s' holds %zu characters, not the %zu of its five labels (3+2+2+2+1)",
                   AppConfig::kWinDigestLabels, setting->size(), total);
        return std::nullopt;
    }
    std::array<std::string, 5> labels;
    std::size_t at = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = setting->substr(at, kLabelLengths[i]);
        at += kLabelLengths[i];
    }
    return labels;
}

// SHA-1 of the text as 40 lower-case hexadecimal digits; empty if the library fails.
std::string sha1Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1 || length != 20) {
        CCLogError(kTag, "SHA-1 of the won-battle digest failed");
        return {};
    }
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace

void AmfLoader::requestWinBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId,
                                 const std::vector<std::string>& statusList, int defeatPoint, int maxDamage,
                                 int movementCount) {
    // A win without its battle's log id cannot be the battle the server started; it would settle
    // whatever battle the server holds open for the player.
    if (logId.empty()) {
        CCLogError(kTag, "QuestService.winBattle not sent: no battle log id");
        if (target && callback) (target->*callback)(nullptr);
        return;
    }
    argument statuses;
    statuses.setArg(statusList);
    std::vector<argument> own = {text(logId), statuses};
    if (defeatPoint != 0 || maxDamage != 0 || movementCount != 0) {
        const auto labels = digestLabels();
        // The digest text holds the shared labels, so neither it nor its parts are ever logged.
        std::string digest;
        if (labels) {
            const std::string source = (*labels)[0] + std::to_string(maxDamage) + (*labels)[1] +
                                       std::to_string(defeatPoint) + (*labels)[2] + logId + (*labels)[3] +
                                       std::to_string(movementCount) + (*labels)[4];
            digest = sha1Hex(source);
        }
        if (digest.empty()) {
            CCLogError(kTag, "QuestService.winBattle for battle '%s' not sent: no digest", logId.c_str());
            if (target && callback) (target->*callback)(nullptr);
            return;
        }
        for (int n : {defeatPoint, maxDamage, movementCount}) own.push_back(text(std::to_string(n)));
        own.push_back(text(digest));
    }
    send({.method = "QuestService.winBattle",
          .end = &AmfLoader::endRequestWinBattle,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyWinBattle},
         target, callback, own);
}

void AmfLoader::endRequestWinBattle(AmfRequest* request) {
    request->callBack(readFields<BattleResult>(request, BattleResult::replyFields()));
}

void AmfLoader::requestLoseBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId) {
    send({.method = "QuestService.loseBattle",
          .end = &AmfLoader::endRequestLoseBattle,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyLoseBattle},
         target, callback, {text(logId)});
}

void AmfLoader::endRequestLoseBattle(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyLoseBattle);
}

void AmfLoader::requestContinueBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId,
                                      int continueCount) {
    send({.method = "QuestService.continueBattle",
          .end = &AmfLoader::endRequestContinueBattle,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyContinueBattle},
         target, callback, {text(logId), text(std::to_string(continueCount))});
}

// Unlike the other calls, the counter moves after the caller has handled the reply (whatever its status),
// not when the envelope is read.
void AmfLoader::endRequestContinueBattle(AmfRequest* request) {
    Node reply = request->getResponse();
    if (reply.isnull()) {
        request->callBack(nullptr);
        return;
    }
    ServerObject* result = ServerObject::create();
    parseResponse(reply, result, kRequestCountKeyContinueBattle, false);
    Node value = result->getValue();
    GameManager* hub = GameManager::sharedGameManager();
    UserInfo* user = hub->getUserInfo();
    PlayerInfo* held = user ? user->getPlayerInfo() : nullptr;
    lvreply::forEachPresent(lvreply::member(value, "player"),
                            [&](const Node& player) { parsePlayerInfo(player, &held); });
    Node continues = lvreply::member(value, "continue_num");
    if (!continues.isnull() && hub->getBattleInfo())
        hub->getBattleInfo()->setContinueNum(lvreply::intOf(continues));
    request->callBack(result);
    countUp(result->getStatus(), kRequestCountKeyContinueBattle);
}
