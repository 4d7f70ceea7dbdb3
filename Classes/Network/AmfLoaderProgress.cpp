// The calls that fetch what the player has reached: quest progress, the picture book, running campaigns
// and the material summon logs with their bookmarked recipes.

#include "AmfLoader.h"

#include "BookList.h"
#include "CampaignInfo.h"
#include "MyNormalGachaLogs.h"
#include "MyRecipeLogs.h"
#include "QuestData.h"
#include "QuestDataArray.h"

// Reads one quest as a record of its own; the whole reply of getQuestDetail goes through the
// QuestDataArray table instead.
QuestData* AmfLoader::parseQuest(const AMF3::amf_object_handle& value) { return lvreply::recordOf<QuestData>(value); }

// Like the other plain fetches here it leaves the busy flag out, so it can run behind a screen
// without the indicator. The caller must not take the data as present until the callback has come.
void AmfLoader::requestGetQuestDetail(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "QuestService.getQuestDetail", .end = &AmfLoader::endRequestGetQuestDetail, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetQuestDetail(AmfRequest* request) {
    request->callBack(readFields<QuestDataArray>(request, QuestDataArray::replyFields()));
}

// The number is sent whatever it is, so 0 goes out as "0"; the present-box log, by contrast,
// leaves a zero out.
void AmfLoader::requestGetBookList(CCObject* target, SEL_CallFuncO callback, int number) {
    send({.method = "InformationService.getBookList", .end = &AmfLoader::endRequestGetBookList, .commonArguments = true},
         target, callback, {text(std::to_string(number))});
}

void AmfLoader::endRequestGetBookList(AmfRequest* request) {
    request->callBack(readFields<BookList>(request, BookList::replyFields()));
}

void AmfLoader::requestGetCampaignInfo(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.getCampaignInfo", .end = &AmfLoader::endRequestGetCampaignInfo, .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetCampaignInfo(AmfRequest* request) {
    request->callBack(readFields<CampaignInfo>(request, CampaignInfo::replyFields()));
}

void AmfLoader::requestGetMyNormalGachaLog(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "GachaService.getMyNormalGachaLog",
          .end = &AmfLoader::endRequestGetMyNormalGachaLog,
          .commonArguments = true},
         target, callback);
}

// The full log arrives as MyNormalGachaLogs, whereas the bookmarked one below arrives as
// MyRecipeLogs. The remote names are nearly alike, but a callback written for one type must not be
// attached to the other request.
void AmfLoader::endRequestGetMyNormalGachaLog(AmfRequest* request) {
    request->callBack(readFields<MyNormalGachaLogs>(request, MyNormalGachaLogs::replyFields()));
}

void AmfLoader::requestGetMyNormalGachaLogOnBookmark(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "GachaService.getMyNormalGachaLogOnBookmark",
          .end = &AmfLoader::endRequestGetMyNormalGachaLogOnBookmark,
          .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetMyNormalGachaLogOnBookmark(AmfRequest* request) {
    request->callBack(readFields<MyRecipeLogs>(request, MyRecipeLogs::replyFields()));
}

// The log's id goes first and the new state second, as "1" for bookmarked and "0" for not. It
// sends the wanted state instead of a toggle, so repeating the call asks for the same state again.
// This is the one call in this group with the busy flag.
void AmfLoader::requestSetMyNormalGachaLogBookmarkFlag(CCObject* target, SEL_CallFuncO callback,
                                                       const std::string& logId, bool flag) {
    send({.method = "GachaService.setMyNormalGachaLogBookmarkFlag",
          .end = &AmfLoader::endRequestSetMyNormalGachaLogBookmarkFlag,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(logId), text(flag ? "1" : "0")});
}

// The reply is the recipe list as it now stands.
void AmfLoader::endRequestSetMyNormalGachaLogBookmarkFlag(AmfRequest* request) {
    // Handing on to the fetch's handler keeps both replies read by one table. The callback
    // therefore gets a full MyRecipeLogs and can replace its list without asking for it again.
    endRequestGetMyNormalGachaLogOnBookmark(request);
}
