// The sample player's start-up calls: server status, the publisher sign-in, login, registration,
// tutorial steps, the counters, the platform's messages and the resource lists.

#include "Pieces.h"

#include <string>

namespace sample {

// Wraps a reply value in the common envelope. The value is inserted as it stands, so it must
// already be valid JSON; an empty one drops the member altogether: success("", 10001) gives code
// 10001 and the time, with no "value".
std::string success(const std::string& value, int code) {
    char time[32];
    // Printed without decimals, since std::to_string would add six of them to a floating-point
    // time.
    std::snprintf(time, sizeof time, "%.0f", kServerTime);
    return "{\"code\":" + std::to_string(code) + (value.empty() ? "" : ",\"value\":" + value) + ",\"time\":" + time +
           "}";
}

}  // namespace sample

namespace sample::account {

// Both publisher sign-in replies use this record, so they agree on the player, the password and
// the tutorial step.
std::string platformRecord(int extraTutorial) {
    return "{\"playerid\":" + quoted(kPlayerId) + ",\"tallowinid\":" + quoted(kMemberId) +
           ",\"password\":" + quoted(kPassword) + ",\"tutorial\":" + std::to_string(kTutorialStep) +
           ",\"extra_tutorial\":" + std::to_string(extraTutorial) + ",\"isopen\":" + std::to_string(kShopButtonSwitch) +
           ",\"conversations\":[{\"id\":" + std::to_string(kShopConversationId) +
           ",\"qor_shop_conversation\":" + quoted(kShopConversation) + "}]}";
}

namespace {

std::string counters() {
    std::string json = "{";
    // Each counter can end with a comma because the collaborationGacha member always follows; a
    // key "a" with value 3 gives {"a":3,"collaborationGacha":{...}}, and an empty list still gives
    // valid JSON.
    for (const Counter& c : kCounters) json += quoted(c.key) + ":" + std::to_string(c.value) + ",";
    return json + "\"collaborationGacha\":{" + quoted(std::to_string(kCollaborationGachaId)) + ":" +
           std::to_string(kCollaborationGachaCount) + "}}";
}

std::string messages() {
    std::string json = "{";
    // A length of 1 means only the opening brace is there, so the first message gets no comma
    // before it.
    for (const Message& m : kMessages)
        json += std::string(json.size() > 1 ? "," : "") + quoted(m.key) + ":{\"id\":" + std::to_string(m.id) +
                ",\"type\":" + std::to_string(m.type) + ",\"message\":" + quoted(m.text) + "}";
    return json + "}";
}

}  // namespace

// Registers one canned reply for each start-up call, under its "Service.method" name. The method
// names must be spelled as the game sends them, odd spellings included.
void add(SampleDeployment& d) {
    d.addReply("SystemService.getServerStatus",
               success("{\"app_version\":" + std::to_string(kServerAppVersion) +
                       ",\"hidden_serial_android\":" + std::to_string(kHiddenSerialAndroid) +
                       ",\"hidden_serial_ios\":" + std::to_string(kHiddenSerialIos) + "}"));
    d.addReply("QorService.checkTallowinId", success(platformRecord(kExtraTutorial)));
    d.addReply("QorService.GetTallowin", success(platformRecord(kExtraTutorial)));
    d.addReply("AccountService.existingUserLogin",
               success("{\"sessioncode\":" + quoted(kSessionCode) + ",\"recovery_flag\":0}"));
    d.addReply("AccountService.createNewPlayerID",
               success("{\"playerid\":" + quoted(kNewPlayerId) + ",\"password\":" + quoted(kNewPassword) + "}"));
    // The tutorial updates are only acknowledged: the reply has no value, and the sign-in record
    // keeps reporting the same fixed steps.
    d.addReply("QorService.UpdateTutorial", success(""));
    d.addReply("QorService.UpdateExtraTutorial", success(""));
    d.addReply("PlayerService.getNextSequnece", success(counters()));
    d.addReply("QorMessageService.getMessageDatas", success(messages()));
    // The list by the version the device sends: one that recorded the sample's list is up to date, any
    // other (a new device sends 0) gets the whole list, however often it asks.
    d.addReply("ResourceService.getList", success("{\"$bytes\":" + quoted(SampleDeployment::kAssetListPath) + "}"));
    // The version is passed as text, and the reply carries code 10001 without a value. The
    // restarted devices in BattleField.cpp, which have already recorded the list, are given the
    // same reply.
    d.addReplyFor("ResourceService.getList", std::to_string(SampleDeployment::kAssetListVersion), success("", 10001));
    // Unlike the resource list, this one has no reply for a particular version here.
    d.addReply("ResourceService.getVoiceList",
               success("{\"$bytes\":" + quoted(SampleDeployment::kVoiceListPath) + "}"));
}

}  // namespace sample::account
