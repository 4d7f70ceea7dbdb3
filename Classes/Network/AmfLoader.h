#pragma once
// The server client every screen talks through. Each remote call is a request function, which sends a
// RemoteCall descriptor with the call's own arguments, and an end handler, which binds the reply to a
// reply object through readReply on the main thread and calls the caller back with it (NULL when no
// reply came).
//
// startRequest queues an AmfRequest and runs the transport on a detached worker thread. The worker
// sends; a send that gets no reply is retried once after the retry wait; a reply with status 30003
// (session expired) to a call that carries the five common arguments renews the session once for all
// workers and resends once. Then it stores the result and marks the request completed. The per-frame
// update hands at most one completed request per frame to its end handler and drives the host's busy
// indicator, which shows after one second of waiting for a request that asked for it.
//
// Threads: the queue and the loader's fields belong to the main thread. Workers touch only the
// transport, their request's result slot and, on renewal, the account's session and push status; every
// read or write of those happens under sessionMutex(), which main-thread code takes too (it is only ever
// held for a moment: renewals are serialised by a mutex of their own, held across the login call).
// Settings a worker needs (time-outs, retry wait, certificate bundle, the login's device values) are
// read on the main thread when the request is queued; a worker never reads the settings and never
// creates the hub: it reaches the hub's account only under sessionMutex(), and none once it is purged.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AMF3.h"
#include "AmfClient.h"
#include "AmfRequest.h"
#include "BattleInfo.h"
#include "CCObject.h"
#include "CCSelectors.h"
#include "CCUpdatable.h"
#include "MansionIds.h"
#include "ReplyFields.h"

class CCArray;
class EnemyInfo;
class ErrandData;
class ErrandResultData;
class FriendInfo;
class InformationArray;
class CCString;
class MyCharacter;
class MyNormalGachaLog;
class PlayerInfo;
class Present;
class QorMessageInfo;
class QuestData;
class ServerObject;
class TallowinInfo;

class AmfLoader : public CCObject, public CCUpdatable {
public:
    // Per-action request counters (the server recognises a repeated request by them). Plain enum:
    // collaboration summons use 100 + their gacha id as the key.
    enum RequestCountKeys : int {
        kRequestCountKeyGeneral = 0,
        kRequestCountKeyQuest = 1,
        kRequestCountKeyWinBattle = 2,
        kRequestCountKeyLoseBattle = 3,
        kRequestCountKeyContinueBattle = 4,
        kRequestCountKeyHealStamina = 5,
        kRequestCountKeyExtendMaxCharacter = 6,
        kRequestCountKeyExtendMaxFriend = 7,
        kRequestCountKeyGemGacha0 = 8,
        kRequestCountKeyGemGacha1 = 9,
        kRequestCountKeyBuyItem = 10,
        kRequestCountKeyNormalGacha = 11,
        kRequestCountKeyLevelupMansion = 12,
        kRequestCountKeyTutorialGacha = 13,
        kRequestCountKeyExchange = 14,
        kRequestCountKeyCollaborationGachaBase = 100,
        // A call whose counter cannot be named (a collaboration id that is no small number) is not sent:
        // it ends with no reply, as when no worker can start.
        kRequestCountKeyRefused = -1,
    };
    // The key of a collaboration summon's counter from its gacha id as the server writes it (decimal
    // digits, at most kMaxCollaborationGachaId); kRequestCountKeyRefused for anything else.
    static constexpr long kMaxCollaborationGachaId = 1000000;
    static int collaborationCountKey(const std::string& gachaId);

    // Settings (AppConfig).
    static constexpr const char* kRetryWaitKey = "server.retry_wait_ms";  // default 15000
    // A stored counter never goes past this; the next count starts again at 1.
    static constexpr int kMaxSeqCount = 999999999;

    // Created on first use (on the main thread: it also sets up the transport, which fetches the
    // routing text) with its update registered, paused, on the director's scheduler.
    static AmfLoader* sharedAmfLoader();
    // Unregisters the update, drops the transport and releases the loader with its queue. Workers still
    // running finish into their own result slots.
    static void purge();

    void startRequest(const std::string& method, const std::vector<argument>& arguments, SEL_AmfProcResponse procResponse,
                      CCObject* target, SEL_CallFuncO endRequest, bool isResourceDL, bool showLoading,
                      int requestCountKey);
    void update(float dt) override;

    // The worker's body: sends with retry and renewal, then completes the slot.
    struct WorkerJob {
        std::shared_ptr<AmfClient> client;
        std::shared_ptr<AmfRequest::Result> slot;
        std::string method;
        std::vector<argument> arguments;
        bool resourceServer = false;
        AmfRequest::WorkerSettings settings;
    };
    static void startAsyncRequest(WorkerJob job);

    // Logs in again on the calling thread and returns the new session, "" when there was no reply or it
    // carried no "value" -> "sessioncode".
    static std::string requestSession(const std::string& playerId, const std::string& password);
    // The login arguments: player id, password, app version, and while a push id waits to be registered
    // (push-id status 1) the OS, "1"/"0" for the push setting being 2, and the push id when not empty.
    static void createUserLoginParameter(std::vector<argument>& arguments, const std::string& playerId,
                                         const std::string& password);

    // --- common arguments and counters -----------------------------------------------------------------
    // Appends player id, session, app version, resource version and the current value of counter `key`.
    void setCommonArgument(std::vector<argument>& arguments, int key);
    // Appends the account's player id and session, marked as the renewable leading pair.
    static void appendAccountArguments(std::vector<argument>& arguments);
    // The user-defaults key of a counter ("...requestcountkey%02d").
    static std::string getSeqCountKey(int key);
    // 1 when never stored.
    static int getSeqCount(int key);
    static void saveSeqCount(int key, int value);
    // +1, or back to 1 past kMaxSeqCount. The status has no say: every reply with a code counts.
    static void countUp(int status, int key);
    // +1 on the continue counter without the wrap.
    static void countUpContinueSeq();

    // --- reply envelope ----------------------------------------------------------------------------------
    // Copies "code" (and counts `key` up when asked), "message", "value" and "time" (which also sets the
    // server clock) into the result; missing keys leave its defaults.
    void parseResponse(const AMF3::amf_object_handle& reply, ServerObject* result, int key, bool countUpWanted);
    // The end handler of calls whose reply is only the envelope: a plain ServerObject, or NULL.
    void endUpdateRequest(AmfRequest* request, int key);
    // "PlayerService.getNextSequnece": the server hands every counter back.
    void requestGetNextSequnece(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetNextSequnece(AmfRequest* request);
    // Reads a member as an integer: integers, numbers (truncated), texts by their leading number, booleans.
    static int intValueOf(const AMF3::amf_object_handle& value) { return lvreply::intOf(value); }

    // Guards each worker's result store, the hub's publication (GameManager::existingGameManager), the
    // account record's replacement and every read or write of its player id, password and session, the
    // push-id status and push id, and the counters. Never held across a network call. Recursive, so
    // helpers that take it can be called from code that holds it.
    static std::recursive_mutex& sessionMutex();

    // --- account, session, system and publisher calls (AmfLoaderAccount.cpp) ---------------------------
    // Each request function starts one call; its end handler parses the reply into the object named and
    // calls the callback with it (NULL when no reply came). Every reply counts counter 0 up, except the
    // tutorial-step replies, which are dropped unread.
    // "SystemService.getServerStatus" (player id, app version): a UserInfo with the server's app version
    // and the gift-code switches.
    void requestServerStatus(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestServerStatus(AmfRequest* request);
    // "AccountService.createNewPlayerID" (name, app version, os, model, the platform member id): a
    // UserInfo with the new player id and password.
    void requestLogin(CCObject* target, SEL_CallFuncO callback, const std::string& name, int os,
                      const std::string& model);
    void endRequestLogin(AmfRequest* request);
    // "AccountService.existingUserLogin" (the login arguments): a UserInfo with the session and the
    // recovery flag; a reply with a value moves a pending push id's status from 1 to 2.
    void requestExistingUserLogin(CCObject* target, SEL_CallFuncO callback, const std::string& playerId,
                                  const std::string& password);
    void endRequestExistingUserLogin(AmfRequest* request);
    // "AccountService.transitionAccount" (account id, transfer password, app version, flag): a UserInfo
    // with the voice-download and push flags and the new password.
    void requestTransitionAccount(CCObject* target, SEL_CallFuncO callback, const std::string& accountId,
                                  const std::string& transferPassword, int flag);
    void endRequestTransitionAccount(AmfRequest* request);
    // "AccountService.createTransitionPassword" (common): a UserInfo with the transfer password and its
    // expiry.
    void requestCreateTransitionPassword(CCObject* target, SEL_CallFuncO callback);
    void endRequestCreateTransitionPassword(AmfRequest* request);
    // The envelope only (common arguments; the name after them).
    void requestRemoveTransitionPassword(CCObject* target, SEL_CallFuncO callback);
    void endRequestRemoveTransitionPassword(AmfRequest* request);
    void requestResetRecoveryFlag(CCObject* target, SEL_CallFuncO callback);
    void endRequestResetRecoveryFlag(AmfRequest* request);
    void requestChangeUserName(CCObject* target, SEL_CallFuncO callback, const std::string& name);
    void endRequestChangeUserName(AmfRequest* request);
    // "AccountService.setRemotePushId" (common, push id) on the calling thread: true when no reply came.
    static bool requestRegistRemoteID(const std::string& pushId);
    // "SerialcodeService.checkProcInvitationCode" (common): an InvitationInformation.
    void checkProcInvitationCode(CCObject* target, SEL_CallFuncO callback, bool busy);
    void endCheckProcInvitationCode(AmfRequest* request);
    // Envelope-only replies: "SerialcodeService.procInvitationCode" (common, code) and
    // "SerialcodeService.procSerialCode" (common, "41", code; the campaign argument is not sent).
    void procInvitationCode(CCObject* target, SEL_CallFuncO callback, const std::string& code);
    void endProcInvitationCode(AmfRequest* request);
    void procSerialCode(CCObject* target, SEL_CallFuncO callback, const std::string& campaign, const std::string& code);
    void endProcSerialCode(AmfRequest* request);
    // "QorService.checkTallowinId" (first, member id) and "QorService.GetTallowin" (player id): a
    // TallowinInfo; the shop switch and conversations of the reply go to CTwTool. GetTallowin's record is
    // also handed to the hub.
    void requestTallowinLogin(CCObject* target, SEL_CallFuncO callback, const std::string& first,
                              const std::string& memberId);
    void endRequestTallowinLogin(AmfRequest* request);
    void requestGetTallowin(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestGetTallowin(AmfRequest* request);
    // Passes one shop conversation ("id", "qor_shop_conversation") to CTwTool when it has both.
    static void parseQorShopConversation(const AMF3::amf_object_handle& element);
    // "QorService.UpdateTutorial" / "QorService.UpdateExtraTutorial" (the hub's platform record's player
    // id and member id, step): nothing is sent while the hub holds no platform record; the reply is
    // dropped and the callback never called.
    void requestUpdateTutorial(CCObject* target, SEL_CallFuncO callback, int step);
    void endRequestUpdateTutorial(AmfRequest* request);
    void requestUpdateExtraTutorial(CCObject* target, SEL_CallFuncO callback, int step);
    void endRequestUpdateExtraTutorial(AmfRequest* request);
    // "QorMessageService.getMessageDatas" (number): a QorMessageInfoDict of the value's messages by their
    // member names.
    void requestGetQorMessageData(CCObject* target, SEL_CallFuncO callback, int number);
    void endRequestGetQorMessageData(AmfRequest* request);
    // "id", "type" and "message" of one message.
    static QorMessageInfo* parseQorMessageInfo(const AMF3::amf_object_handle& element);

    // --- resource calls (AmfLoaderResource.cpp) -----------------------------------------------------------
    // To the resource server with the player id and session only. "ResourceService.getList" (version) and
    // "ResourceService.getVoiceList": an AssetList holding the zipped list in its value.
    void requestAssetList(CCObject* target, SEL_CallFuncO callback, int version);
    void requestGetVoiceList(CCObject* target, SEL_CallFuncO callback);
    void endRequestAssetList(AmfRequest* request);
    void endRequestGetVoiceList(AmfRequest* request) { endRequestAssetList(request); }
    // "ResourceService.getFile" (path, version) on the calling thread, any thread: the reply's value on
    // status 10000 (normally the file's bytes), else a null handle. Two attempts, the second at once
    // after no reply or after a session renewal (shared by all threads, as the request workers do).
    static AMF3::amf_object_handle requestAsset(const std::string& path, int version);

    // --- store, item and player-status calls (AmfLoaderStore.cpp) -----------------------------------------
    // Envelope-only replies (a ServerObject; the screens read the value): the gem purchases, the purchase
    // check (sends counter 10, counts 0 up), the item purchase (10), the month's purchase total, the
    // stamina refill (5) and the box (6) and friend-list (7) expansions.
    void procBuyGemAndroid(CCObject* target, SEL_CallFuncO callback, const std::string& purchaseJson,
                           const std::string& signature);
    void endBuyGemAndroid(AmfRequest* request);
    void procBuyGemIOS(CCObject* target, SEL_CallFuncO callback, const std::string& receipt, const std::string& second);
    void endBuyGemIOS(AmfRequest* request);
    void requestBuyCheck(CCObject* target, SEL_CallFuncO callback, const std::string& productId);
    void endRequestBuyCheck(AmfRequest* request);
    void procBuyItem(CCObject* target, SEL_CallFuncO callback, const std::string& itemId);
    void endBuyItem(AmfRequest* request);
    void procGetAmountThisMonth(CCObject* target, SEL_CallFuncO callback);
    void endGetAmountThisMonth(AmfRequest* request);
    void procHealStamina(CCObject* target, SEL_CallFuncO callback);
    void endHealStamina(AmfRequest* request);
    void procExtendMaxCharacter(CCObject* target, SEL_CallFuncO callback);
    void endExtendMaxCharacter(AmfRequest* request);
    void procExtendMaxFriend(CCObject* target, SEL_CallFuncO callback);
    void endExtendMaxFriend(AmfRequest* request);
    // "PlayerService.getNowPlayerStatusAll": a PlayerInfo read from the value itself.
    void requestGetPlayerData(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetPlayerData(AmfRequest* request);
    // "PlayerService.levelupMansion" (building, level, third number; counter 12): a ServerObject; the
    // value's "player" updates the account's player record in place.
    void requestLevelupMansion(CCObject* target, SEL_CallFuncO callback, MansionIds mansionId, int level, int third);
    void endRequestLevelupMansion(AmfRequest* request);
    // "ItemService.getMyItem": a MyItemArray.
    void requestGetMyItem(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyItem(AmfRequest* request);
    // "PlayerService.bakenekoPickupMaterial": a PickupMaterials (what the residence cat picked up).
    void requestPickupMaterial(CCObject* target, SEL_CallFuncO callback);
    void endRequestPickupMaterial(AmfRequest* request);
    // "ExchangeService.exchangeItem" (offer id, then the ids given as one list argument; counter 14): a
    // MyExchangeInfo.
    void requestExchangeItem(CCObject* target, SEL_CallFuncO callback, const std::string& exchangeId,
                             const std::vector<std::string>& ids);
    void endRequesExchangeItem(AmfRequest* request);
    // Fills *info from one "player" object (nothing when either is missing).
    static void parsePlayerInfo(const AMF3::amf_object_handle& object, PlayerInfo** info);
    // The MyItem records of the object's "item_data" array (an empty array without it).
    static CCArray* parseItem(const AMF3::amf_object_handle& object);

    // --- character, party and bond calls (AmfLoaderCharacter.cpp) ----------------------------------------
    // Every call sends and counts counter 0. List texts ("[12,15]") are built by the caller; the compose
    // and evolve flags are not sent. The first eight replies are the envelope only (a ServerObject).
    void requestChrSetFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& cardNo);
    void endRequestChrSetFavoriteFlag(AmfRequest* request);
    void requestChrReleaseFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& cardNo);
    void endRequestChrReleaseFavoriteFlag(AmfRequest* request);
    void requestSynthesizeCharacter(CCObject* target, SEL_CallFuncO callback, bool flag, const std::string& baseCardNo,
                                    const std::string& materialList);
    void endRequestSynthesizeCharacter(AmfRequest* request);
    void requestEvolveCharacter(CCObject* target, SEL_CallFuncO callback, bool flag, const std::string& cardNo);
    void endRequestEvolveCharacter(AmfRequest* request);
    // The materials go as one list argument.
    void requestHighEvolveCharacter(CCObject* target, SEL_CallFuncO callback, const std::string& baseCardNo,
                                    const std::vector<std::string>& materials);
    void endRequestHighEvolveCharacter(AmfRequest* request);
    void requestSellCharacter(CCObject* target, SEL_CallFuncO callback, const std::string& cardList);
    void endRequestSellCharacter(AmfRequest* request);
    void requestChangePartyMember(CCObject* target, SEL_CallFuncO callback, const std::string& partyId,
                                  const std::string& memberList);
    void endRequestChangePartyMember(AmfRequest* request);
    void requestChangeCurrentParty(CCObject* target, SEL_CallFuncO callback, const std::string& partyId);
    void endRequestChangeCurrentParty(AmfRequest* request);
    // The box (MyCharacterDictionary), the parties (MyPartyArray) and the bonds (MyBondDictionary).
    void requestGetMyCharacter(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyCharacter(AmfRequest* request);
    void requestGetMyParty(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyParty(AmfRequest* request);
    void requestGetMyBond(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyBond(AmfRequest* request);
    // One owned youkai from its reply object; NULL when the value is missing.
    static MyCharacter* parseMyCharacter(const AMF3::amf_object_handle& value);

    // --- errand calls (AmfLoaderErrand.cpp) -------------------------------------------------------------
    // Every call sends counter 0 and shows the busy indicator; numbers go as decimal text.
    // "ErrandService.getAllStatus": an ErrandDataArray of the slots by errand kind (three idle slots
    // "1", "2", "3" when the reply has no value).
    void requestGetErrandAllStatus(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetErrandAllStatus(AmfRequest* request);
    // "ErrandService.startErrand" (kind, level, experience, card number, confirmed), "shortcutErrand" and
    // "finishErrand" (kind, level, experience): an ErrandResultData. The shortcut's slot is left empty;
    // only the finish reads the item brought back.
    void requestStartErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level, int experience,
                            const std::string& cardNo, int confirmed);
    void endRequestStartErrand(AmfRequest* request);
    void requestShortcutErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level, int experience);
    void endRequestShortcutErrand(AmfRequest* request);
    void requestFinishErrand(CCObject* target, SEL_CallFuncO callback, int errandType, int level, int experience);
    void endRequestFinishErrand(AmfRequest* request);
    // Fill an existing record from the errand, its run's log, and the player after the errand; nothing
    // when the value is missing.
    static void parseErrand(const AMF3::amf_object_handle& value, ErrandData* errand);
    static void parseLogErrand(const AMF3::amf_object_handle& value, ErrandData* errand);
    static void parseErrandPlayer(const AMF3::amf_object_handle& value, ErrandResultData* result);

    // --- quest progress, picture book, campaigns, summon logs (AmfLoaderProgress.cpp) -------------------
    // All send and count counter 0. "QuestService.getQuestDetail": a QuestDataArray (its three lists and
    // the seals always set). "InformationService.getBookList" (number): a BookList of id texts.
    // "PlayerService.getCampaignInfo": a CampaignInfo. The summon logs and the bookmarked recipes:
    // MyNormalGachaLogs and MyRecipeLogs.
    void requestGetQuestDetail(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetQuestDetail(AmfRequest* request);
    static QuestData* parseQuest(const AMF3::amf_object_handle& value);
    void requestGetBookList(CCObject* target, SEL_CallFuncO callback, int number);
    void endRequestGetBookList(AmfRequest* request);
    void requestGetCampaignInfo(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetCampaignInfo(AmfRequest* request);
    void requestGetMyNormalGachaLog(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyNormalGachaLog(AmfRequest* request);
    void requestGetMyNormalGachaLogOnBookmark(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyNormalGachaLogOnBookmark(AmfRequest* request);
    // "1" saves the log entry as a recipe, "0" clears it.
    void requestSetMyNormalGachaLogBookmarkFlag(CCObject* target, SEL_CallFuncO callback, const std::string& logId,
                                                bool flag);
    void endRequestSetMyNormalGachaLogBookmarkFlag(AmfRequest* request);

    // --- mission, review and present calls (AmfLoaderMission.cpp) ----------------------------------------
    // All send and count counter 0. The missions by group (MissionStatusAll), a mission's reward
    // (MissionResult; the page-like mission's reply is the envelope only), the review mission
    // (WriteReviewResult), the present box or its history (PresentBox; the history's number is sent only
    // when it is not 0) and opening presents (the ids as one list argument).
    void requestGetMissionStatus(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMissionStatus(AmfRequest* request);
    void requestMissionComplete(CCObject* target, SEL_CallFuncO callback, const std::string& missionId);
    void endRequestMissionComplete(AmfRequest* request);
    void requestMissionFB(CCObject* target, SEL_CallFuncO callback);
    void endRequestMissionFB(AmfRequest* request);
    void requestReviewWrite(CCObject* target, SEL_CallFuncO callback, const std::string& text);
    void endRequestReviewWrite(AmfRequest* request);
    void requestGetPresentBox(CCObject* target, SEL_CallFuncO callback, bool flag);
    void endRequestGetPresentBox(AmfRequest* request);
    void requestGetPresentBoxLog(CCObject* target, SEL_CallFuncO callback, int number);
    void endRequestGetPresentBoxLog(AmfRequest* request);
    void requestOpenPresentBox(CCObject* target, SEL_CallFuncO callback, const std::vector<std::string>& presentIds);
    void endRequestOpenPresentBox(AmfRequest* request);
    // The readers those replies go through: a new dictionary of one MissionStatus per present member (by
    // the member's name), and one Present from a present-box element; null for a missing object.
    static CCDictionary* parseMissionStatus(const AMF3::amf_object_handle& object);
    static Present* parsePresent(const AMF3::amf_object_handle& element);

    // --- notice, banner and bonus calls (AmfLoaderInformation.cpp) ---------------------------------------
    // All send and count counter 0; the three notice calls and the news show the busy indicator. The
    // notices (InformationArray), the banners' texts (BannerInformationDict), the top screen's notice
    // picture (Information2Top), the news counters with the notices (NewInformation) and the login
    // bonus (LoginBonus).
    void requestGetInformation(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetInformation(AmfRequest* request);
    void requestGetBannerInformation(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetBannerInformation(AmfRequest* request);
    void requestGetInformation2Top(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetInformation2Top(AmfRequest* request);
    void requestGetNewInformation(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetNewInformation(AmfRequest* request);
    void requestGetLoginBonus(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetLoginBonus(AmfRequest* request);
    // Fills the notices of `notices` from an object holding the dated and the standing notices.
    static void parseInformation(const AMF3::amf_object_handle& value, InformationArray* notices);

    // --- ranking and seal calls (AmfLoaderRanking.cpp) ---------------------------------------------------
    // All send and count counter 0 and show the busy indicator; the ranking id is the event's id as text.
    // The list kind is 1 (top), 2 (around the player) or 3 (friends); the page is sent only when it is not
    // 0. Replies: RankingListData, RankingPointData, RankingPointRewardListData, RankingRewardListData and
    // UnlockSealsResult (nothing is stored in the hub).
    void requestGetRankingList(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId, int listKind,
                               int page);
    void endRequestGetRankingList(AmfRequest* request);
    void requestGetRankingPoint(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId);
    void endRequestGetRankingPoint(AmfRequest* request);
    void requestGetRankingPointRewardList(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId);
    void endRequestGetRankingPointRewardList(AmfRequest* request);
    void requestGetRankingRewardList(CCObject* target, SEL_CallFuncO callback, const std::string& rankingId);
    void endRequestGetRankingRewardList(AmfRequest* request);
    void requestUnlockSpecialQuestSeal(CCObject* target, SEL_CallFuncO callback, const std::string& sealId);
    void endRequestUnlockSpecialQuestSeal(AmfRequest* request);

    // --- gacha calls (AmfLoaderGacha.cpp) ----------------------------------------------------------------
    // The material summon (counter 11; the five amounts as decimal text), the gem summons of one and ten
    // pulls (8 and 9; "0" or "1", then the campaign id when not empty), the collaboration summon (its own
    // counter 100 + id), the tutorial summon (sends 13, its reply counts 8), the summon contents page and
    // the shared-recipe report (counter 0).
    void requestNormalGacha(CCObject* target, SEL_CallFuncO callback, int a, int b, int c, int d, int e);
    void endRequestNormalGacha(AmfRequest* request);
    void requestRareOneGacha(CCObject* target, SEL_CallFuncO callback, const std::string& campaignId);
    void endRequestRareOneGacha(AmfRequest* request);
    void requestRareTenGacha(CCObject* target, SEL_CallFuncO callback, const std::string& campaignId);
    void endRequestRareTenGacha(AmfRequest* request);
    void requestCollaborationGacha(CCObject* target, SEL_CallFuncO callback, CCString* collaborationId,
                                   const std::string& campaignId);
    void endRequestCollaborationGacha(AmfRequest* request);
    void requestTutorialRareOneGacha(CCObject* target, SEL_CallFuncO callback);
    void requestGachaContent(CCObject* target, SEL_CallFuncO callback, int kind, const std::string& id);
    void endRequestGachaContent(AmfRequest* request);
    void requestTweetRecipe(CCObject* target, SEL_CallFuncO callback);
    void endRequestTweetRecipe(AmfRequest* request);
    // One log entry; NULL when the value is missing.
    static MyNormalGachaLog* parseMyNormalGachaLog(const AMF3::amf_object_handle& value);

    // --- friend and helper calls (AmfLoaderFriend.cpp) ---------------------------------------------------
    // Every call sends and counts counter 0 and shows the busy indicator, except the helper reward. The
    // player id is the other player's. The friend list, the friend requests and the look-up of another
    // player give a FriendInfos with Friends; the helpers one with Friends and Strangers; the six friend
    // actions the envelope only (a ServerObject); the helper reward a MyHelperBonus. Nothing is stored.
    void requestGetMyFriend(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyFriend(AmfRequest* request);
    void requestGetFriendRequest(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetFriendRequest(AmfRequest* request) { endRequestGetMyFriend(request); }
    void requestSendFriendRequest(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestSendFriendRequest(AmfRequest* request);
    void requestAcceptFriendRequest(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestAcceptFriendRequest(AmfRequest* request);
    void requestRejectFriendRequest(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestRejectFriendRequest(AmfRequest* request);
    void requestCutFriendRelations(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestCutFriendRelations(AmfRequest* request);
    void requestSetFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestSetFavoriteFlag(AmfRequest* request);
    void requestReleaseFavoriteFlag(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestReleaseFavoriteFlag(AmfRequest* request);
    void requestGetOtherPlayer(CCObject* target, SEL_CallFuncO callback, const std::string& playerId);
    void endRequestGetOtherPlayer(AmfRequest* request) { endRequestGetMyFriend(request); }
    void requestGetHelper(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetHelper(AmfRequest* request);
    void requestGetMyHelperBonus(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetMyHelperBonus(AmfRequest* request);
    // One player of a reply, with a leader youkai even when the reply names none of its members;
    // currentTime is the reply's server time, which the record's elapsed-time texts are measured against.
    static FriendInfo* parseFriend(const AMF3::amf_object_handle& value, double currentTime, bool isFriend);

    // --- quest start and battle set-up calls (AmfLoaderQuest.cpp) ----------------------------------------
    // The three quest starts send counter 1 without the busy indicator: the quest detail id, the helper's
    // player id, the helper leader's attribute, the party id and the helper leader's character id, and for
    // a sealed special quest "1" after them. The reply is a BattleInfo of the start's kind whose value's
    // "player" also updates the account's player record; nothing else is stored.
    void requestNormalQuest(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                            const std::string& helperPlayerId, int helperAttribute,
                            const std::string& partyId, const std::string& helperCharacterId);
    void endRequestNormalQuest(AmfRequest* request);
    void requestSpecialQuest(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                             const std::string& helperPlayerId, int helperAttribute,
                             const std::string& partyId, const std::string& helperCharacterId,
                             bool sealsFlag);
    void endRequestSpecialQuest(AmfRequest* request);
    void requestBondQuest(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                          const std::string& helperPlayerId, int helperAttribute, const std::string& partyId,
                          const std::string& helperCharacterId);
    void endRequestBondQuest(AmfRequest* request);
    void requestQuestInfo(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                          const std::string& helperPlayerId, int helperAttribute, const std::string& partyId,
                          const std::string& helperCharacterId, const char* remoteName,
                          SEL_AmfProcResponse endHandler, bool sealsFlag);
    void endRequestQuestInfo(AmfRequest* request, BattleInfo::BattleTypes type);
    // The battle a restart resumes (counter 0, busy): a BattleInfo whose kind and quest detail come from
    // whichever detail id the reply names last. The continue sequence of that battle (counter 0): a
    // ContinueData.
    void requestGetLastQuest(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetLastQuest(AmfRequest* request);
    void requestGetLastContinueSeq(CCObject* target, SEL_CallFuncO callback);
    void endRequestGetLastContinueSeq(AmfRequest* request);
    // One enemy of a stage; its attack patterns (an array of AttackPatternInfos, NULL when missing).
    static EnemyInfo* parseEnemy(const AMF3::amf_object_handle& value);
    static CCArray* parseEnemyAttackPatterns(const AMF3::amf_object_handle& value);

    // --- battle result and continue calls (AmfLoaderBattle.cpp) ------------------------------------------
    // The won battle (counter 2): the log id, then the status list as one list argument, then, unless all
    // three are 0, the defeat point, the max damage, the movement count and the digest that lets the
    // server check them (built with the labels of the setting AppConfig::kWinDigestLabels; without a
    // valid setting nothing is sent and the callback gets NULL at once). The reply is a BattleResult;
    // nothing is stored.
    void requestWinBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId,
                          const std::vector<std::string>& statusList, int defeatPoint, int maxDamage,
                          int movementCount);
    void endRequestWinBattle(AmfRequest* request);
    // The lost battle (counter 3): the envelope only.
    void requestLoseBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId);
    void endRequestLoseBattle(AmfRequest* request);
    // A bought continue (counter 4): a ServerObject; the value's players update the account's player
    // record and its "continue_num" the hub's battle. Counter 4 counts up after the callback has run,
    // whenever a reply came.
    void requestContinueBattle(CCObject* target, SEL_CallFuncO callback, const std::string& logId,
                               int continueCount);
    void endRequestContinueBattle(AmfRequest* request);

    // --- request chains (AmfLoaderChain.cpp) -------------------------------------------------------------
    // All of the player's data after the start-up download, thirteen calls one after another, each
    // success stored in the hub. The caller is called back once: with the last reply when every step
    // succeeded (10000, 10001 or 10002), else with the first failing reply, or NULL when a step got no
    // reply. Each run keeps its own state, so two runs at once never mix their steps.
    void requestAllUserData(CCObject* target, SEL_CallFuncO callback);
    // The home screen's notices, banner texts and notice picture, the same way.
    void requestAllInformationData(CCObject* target, SEL_CallFuncO callback);
    // After a battle, the same way: the player status, the quest progress and the home screen's news.
    void requestAllBattleData(CCObject* target, SEL_CallFuncO callback);

    // --- state for the per-frame update -----------------------------------------------------------------
    unsigned int getQueueCount() const;
    bool isIndicatorShown() const { return m_indicatorShown; }
    float getWaitedTime() const { return m_waitedTime; }

    // How workers are started; tests replace it to see a thread that cannot be started. The launcher
    // returns false when it could not start the thread.
    using WorkerLauncher = std::function<bool(std::function<void()> body)>;
    static void setWorkerLauncher(WorkerLauncher launcher);

protected:
    AmfLoader() = default;
    ~AmfLoader() override;
    bool init();

private:
    static std::shared_ptr<AmfClient> client();

    // Today's settings and device values for a worker; main thread only.
    static AmfRequest::WorkerSettings currentWorkerSettings();
    static AmfRequest::WorkerSettings readWorkerSettings();
    // The settings the main thread read last (the defaults before that); any thread.
    static AmfRequest::WorkerSettings lastWorkerSettings();
    // createUserLoginParameter with the device values given; the push state is read under the session
    // mutex from the hub if there is one. Any thread.
    static void appendLoginArguments(std::vector<argument>& arguments, const std::string& playerId,
                                     const std::string& password, const AmfRequest::WorkerSettings& settings);
    // requestSession through the given transport and settings. Any thread.
    static std::string loginForSession(const std::shared_ptr<AmfClient>& transport,
                                       const AmfRequest::WorkerSettings& settings, const std::string& playerId,
                                       const std::string& password);
    // After a 30003: brings the job's session argument up to date, taking the session another worker
    // renewed meanwhile or logging in again. False when there is no account of the job's player to
    // renew (the hub is gone, holds no account or another player's).
    static bool renewSession(WorkerJob& job);

    // A remote call as data: the method, the end handler its reply goes to, whether the five common
    // arguments (with counter `countKey`) lead the call's own, and whether it shows the busy indicator.
    struct RemoteCall {
        const char* method;
        SEL_AmfProcResponse end;
        bool commonArguments = false;
        bool busy = false;
        int countKey = kRequestCountKeyGeneral;
        bool resourceServer = false;
    };
    // Queues `call` with its leading arguments and then `own`.
    void send(const RemoteCall& call, CCObject* target, SEL_CallFuncO callback, const std::vector<argument>& own = {});

    // The reply binding shared by the end handlers: NULL when no reply came; otherwise a fresh Result
    // with the envelope read (counting `key` up, by default the request's own counter) and its value
    // handed to read(result, value).
    template <class Result, class Read>
    Result* readReply(AmfRequest* request, int key, Read read);
    template <class Result, class Read>
    Result* readReply(AmfRequest* request, Read read) {
        return readReply<Result>(request, request->getRequestCountKey(), read);
    }

    static argument text(const std::string& value);

    // The binding of a reply whose value fills a Result by a table (ReplyFields.h): NULL when no reply
    // came, else the record with its envelope read.
    template <class Result>
    Result* readFields(AmfRequest* request, const lvreply::Table<Result>& fields) {
        return readReply<Result>(request, [&fields](Result* result, const AMF3::amf_object_handle& value) {
            lvreply::fill(result, value, fields);
        });
    }

    TallowinInfo* parseTallowinReply(AmfRequest* request);
    void requestTutorialStep(const char* method, SEL_AmfProcResponse end, CCObject* target, SEL_CallFuncO callback,
                             int step);

    CCArray* m_requests = nullptr;
    bool m_loadingWanted = false;
    bool m_indicatorShown = false;
    float m_waitedTime = 0;

    static AmfLoader* _amfLoader;
    static std::shared_ptr<AmfClient> _amfClient;
};

template <class Result, class Read>
Result* AmfLoader::readReply(AmfRequest* request, int key, Read read) {
    AMF3::amf_object_handle reply = request->getResponse();
    if (reply.isnull()) return nullptr;
    Result* result = Result::create();
    parseResponse(reply, result, key, true);
    read(result, result->getValue());
    return result;
}
