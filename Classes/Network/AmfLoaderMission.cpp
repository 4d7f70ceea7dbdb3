// The mission, review and present-box calls of the home screen's side screens.

#include "AmfLoader.h"

#include "MissionResult.h"
#include "MissionStatusAll.h"
#include "PresentBox.h"
#include "WriteReviewResult.h"

void AmfLoader::requestGetMissionStatus(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "MissionService.getMissionStatus",
          .end = &AmfLoader::endRequestGetMissionStatus,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestGetMissionStatus(AmfRequest* request) {
    request->callBack(readFields<MissionStatusAll>(request, MissionStatusAll::replyFields()));
}

// The mission's id is the one argument of its own. The reply is read into a MissionResult through
// its field table, unlike that of requestMissionFB, which uses the same type but reads no fields.
void AmfLoader::requestMissionComplete(CCObject* target, SEL_CallFuncO callback, const std::string& missionId) {
    send({.method = "MissionService.missionComplete",
          .end = &AmfLoader::endRequestMissionComplete,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(missionId)});
}

void AmfLoader::endRequestMissionComplete(AmfRequest* request) {
    request->callBack(readFields<MissionResult>(request, MissionResult::replyFields()));
}

void AmfLoader::requestMissionFB(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "MissionService.mission_FACEBOOKFANS",
          .end = &AmfLoader::endRequestMissionFB,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestMissionFB(AmfRequest* request) {
    // The empty reader ignores the reply's value on purpose of type alone: the callback gets a
    // MissionResult without any field read from the value, so it must not look for a reward there
    // as after missionComplete.
    request->callBack(readReply<MissionResult>(request, [](MissionResult*, const AMF3::amf_object_handle&) {}));
}

// The text is passed on as given, with no check for an empty one, and the call runs without the
// indicator.
void AmfLoader::requestReviewWrite(CCObject* target, SEL_CallFuncO callback, const std::string& review) {
    send({.method = "PlayerService.ReviewWrite", .end = &AmfLoader::endRequestReviewWrite, .commonArguments = true},
         target, callback, {text(review)});
}

void AmfLoader::endRequestReviewWrite(AmfRequest* request) {
    request->callBack(readFields<WriteReviewResult>(request, WriteReviewResult::replyFields()));
}

// Returns the missions keyed by name, or null when the object is absent or cannot be read; callers
// have to tell null from an empty dictionary.
CCDictionary* AmfLoader::parseMissionStatus(const AMF3::amf_object_handle& object) {
    CCDictionary* missions = nullptr;
    // The order of the two tests matters: the reader is not run on an absent object. It receives
    // the pointer to fill in, and its false result leads to null whatever the pointer then holds.
    if (!lvreply::present(object) || !lvreply::RecordsByName<MissionStatus>::read(object, missions)) return nullptr;
    return missions;
}

Present* AmfLoader::parsePresent(const AMF3::amf_object_handle& element) { return lvreply::recordOf<Present>(element); }

// The flag is sent as "1" or "0" in either case, so the call has one argument of its own every
// time.
void AmfLoader::requestGetPresentBox(CCObject* target, SEL_CallFuncO callback, bool flag) {
    send({.method = "PresentboxService.getPresentBox",
          .end = &AmfLoader::endRequestGetPresentBox,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(flag ? "1" : "0")});
}

void AmfLoader::endRequestGetPresentBox(AmfRequest* request) {
    request->callBack(readFields<PresentBox>(request, PresentBox::replyFields()));
}

void AmfLoader::requestGetPresentBoxLog(CCObject* target, SEL_CallFuncO callback, int number) {
    std::vector<argument> own;
    // Zero means no argument at all rather than "0": 3 sends "3", 0 sends nothing beyond the
    // common arguments.
    if (number != 0) own.push_back(text(std::to_string(number)));
    send({.method = "PresentboxService.getPresentBoxLog",
          .end = &AmfLoader::endRequestGetPresentBoxLog,
          .commonArguments = true,
          .busy = true},
         target, callback, own);
}

void AmfLoader::endRequestGetPresentBoxLog(AmfRequest* request) {
    // The box, its log and the opening share the PresentBox type but use three different tables,
    // so which members are filled depends on the call that brought the object.
    request->callBack(readFields<PresentBox>(request, PresentBox::logReplyFields()));
}

void AmfLoader::requestOpenPresentBox(CCObject* target, SEL_CallFuncO callback, const std::vector<std::string>& presentIds) {
    argument ids;
    // All ids travel as one argument holding a list. Opening "4" and "9" sends a single argument
    // with two entries, not two arguments, and an empty selection still sends that one argument
    // with an empty list. The remote method is called checkPresentBox.
    ids.setArg(presentIds);
    send({.method = "PresentboxService.checkPresentBox",
          .end = &AmfLoader::endRequestOpenPresentBox,
          .commonArguments = true,
          .busy = true},
         target, callback, {ids});
}

void AmfLoader::endRequestOpenPresentBox(AmfRequest* request) {
    request->callBack(readFields<PresentBox>(request, PresentBox::openedReplyFields()));
}
