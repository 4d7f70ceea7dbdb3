// The summon calls: material, gem (one or ten pulls), collaboration and tutorial summons, the contents
// page and the shared-recipe report. The logs and recipes are read in AmfLoaderProgress.cpp.

#include "AmfLoader.h"

#include "CCValue.h"
#include "GachaInformation.h"
#include "MyGemGacha.h"
#include "MyNormalGacha.h"
#include "MyNormalGachaLog.h"

#include <cstdlib>

MyNormalGachaLog* AmfLoader::parseMyNormalGachaLog(const AMF3::amf_object_handle& value) {
    return lvreply::recordOf<MyNormalGachaLog>(value);
}

// The five amounts go out as text in the order a to e, zeros included, because their position
// tells them apart: 10, 0, 5, 0, 0 is sent as "10", "0", "5", "0", "0". Dropping a zero would
// shift the later amounts.
void AmfLoader::requestNormalGacha(CCObject* target, SEL_CallFuncO callback, int a, int b, int c, int d, int e) {
    std::vector<argument> own;
    for (int amount : {a, b, c, d, e}) own.push_back(text(std::to_string(amount)));
    send({.method = "GachaService.NormalGacha",
          .end = &AmfLoader::endRequestNormalGacha,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyNormalGacha},
         target, callback, own);
}

void AmfLoader::endRequestNormalGacha(AmfRequest* request) {
    request->callBack(readFields<MyNormalGacha>(request, MyNormalGacha::replyFields()));
}

namespace {

// Builds a summon's own arguments: the first is there in every case, the campaign id follows only
// when it is not empty. With "1" and "c7" two arguments result, with "0" and an empty id just one.
// The collaboration summon relies on the first slot existing, as it writes its id there.
std::vector<argument> pullArguments(const char* pulls, const std::string& campaignId) {
    std::vector<argument> own(1);
    own[0].setArg(pulls);
    if (!campaignId.empty()) {
        own.emplace_back();
        own.back().setArg(campaignId);
    }
    return own;
}

}  // namespace

// The single pull and the ten pulls call the same remote method. The first argument tells them
// apart, "0" for one pull and "1" for ten, and each has its own counter and end handler, so these
// three must be changed together.
void AmfLoader::requestRareOneGacha(CCObject* target, SEL_CallFuncO callback, const std::string& campaignId) {
    send({.method = "GachaService.GemGacha",
          .end = &AmfLoader::endRequestRareOneGacha,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyGemGacha0},
         target, callback, pullArguments("0", campaignId));
}

// Also the tutorial summon's end, which sent its own counter but counts the single pull's.
void AmfLoader::endRequestRareOneGacha(AmfRequest* request) {
    // The counter is named outright because two different requests end here. The fields are read
    // with the same table as the ten pulls, so both give the callback a MyGemGacha.
    request->callBack(readReply<MyGemGacha>(request, kRequestCountKeyGemGacha0,
                                            [](MyGemGacha* result, const AMF3::amf_object_handle& value) {
                                                lvreply::fill(result, value, MyGemGacha::replyFields());
                                            }));
}

void AmfLoader::requestRareTenGacha(CCObject* target, SEL_CallFuncO callback, const std::string& campaignId) {
    send({.method = "GachaService.GemGacha",
          .end = &AmfLoader::endRequestRareTenGacha,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyGemGacha1},
         target, callback, pullArguments("1", campaignId));
}

void AmfLoader::endRequestRareTenGacha(AmfRequest* request) {
    request->callBack(readFields<MyGemGacha>(request, MyGemGacha::replyFields()));
}

void AmfLoader::requestCollaborationGacha(CCObject* target, SEL_CallFuncO callback, CCString* collaborationId,
                                          const std::string& campaignId) {
    // A null collaboration id is allowed: the fallback string is used and getCString is not called
    // on it.
    const std::string id = collaborationId ? collaborationId->getCString() : "";
    // The first slot is a placeholder that the next line overwrites with the id. The campaign id,
    // if there is one, is thereby second, as in the gem summons.
    std::vector<argument> own = pullArguments("", campaignId);
    own[0].setArg(id);
    // Every collaboration summon has a counter of its own.
    send({.method = "GachaService.CollaborationGacha",
          .end = &AmfLoader::endRequestCollaborationGacha,
          .commonArguments = true,
          .busy = true,
          .countKey = collaborationCountKey(id)},
         target, callback, own);
}

void AmfLoader::endRequestCollaborationGacha(AmfRequest* request) {
    request->callBack(readFields<MyGemGacha>(request, MyGemGacha::replyFields()));
}

// Takes neither a pull argument nor a campaign id, and shares the single pull's end handler, so
// the callback receives the same type as after requestRareOneGacha.
void AmfLoader::requestTutorialRareOneGacha(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "GachaService.TutorialGacha",
          .end = &AmfLoader::endRequestRareOneGacha,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyTutorialGacha},
         target, callback);
}

// Both values are sent as text, the kind first and the id second; the id is sent even when empty,
// unlike the campaign id of the summons.
void AmfLoader::requestGachaContent(CCObject* target, SEL_CallFuncO callback, int kind, const std::string& id) {
    send({.method = "GachaService.GachaContent", .end = &AmfLoader::endRequestGachaContent, .commonArguments = true, .busy = true},
         target, callback, {text(std::to_string(kind)), text(id)});
}

void AmfLoader::endRequestGachaContent(AmfRequest* request) {
    request->callBack(readFields<GachaInformation>(request, GachaInformation::replyFields()));
}

void AmfLoader::requestTweetRecipe(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "GachaService.tweetRecipe", .end = &AmfLoader::endRequestTweetRecipe, .commonArguments = true, .busy = true},
         target, callback);
}

// No record is read here: the report goes through the same plain update ending as the friend
// calls, under the general counter.
void AmfLoader::endRequestTweetRecipe(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }
