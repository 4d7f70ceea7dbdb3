// The friend calls (the lists, requests, cutting a friendship, favourites), the look-up of another
// player, the helpers offered for a quest and the reward for having been borrowed; and the reader of one
// other player that these replies and the ranking list share.

#include "AmfLoader.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "MyCharacter.h"
#include "MyHelperBonus.h"

namespace {

using lvreply::member;
using Node = AMF3::amf_object_handle;

// The players of a list, in order, each read with the reply's time; an empty array for a missing list.
CCArray* playersOf(const Node& list, double time, bool isFriend) {
    // The array exists before the list is looked at, so callers get an array even when nothing
    // could be read. CCArray::create hands it back autoreleased: whoever wants it beyond the
    // current pool has to retain it.
    CCArray* players = CCArray::create();
    lvreply::forEachPresent(list, [&](const Node& player) {
        // One flag covers the whole list, so this helper suits lists of a single sort. The help
        // log mixes friends and strangers and therefore calls parseFriend player by player.
        players->addObject(AmfLoader::parseFriend(player, time, isFriend));
    });
    return players;
}

}  // namespace

// Both fills read the same node, because the leader's members lie beside the player's own in the
// reply rather than in an object of their own. The time and the friend flag are the caller's
// knowledge and are set after the fill, so they stand whatever the table wrote. The leader is set
// even if none of its members came, which spares screens a null check on it.
FriendInfo* AmfLoader::parseFriend(const Node& value, double currentTime, bool isFriend) {
    FriendInfo* info = FriendInfo::create();
    lvreply::fill(info, value, FriendInfo::replyFields());
    MyCharacter* leader = MyCharacter::create();
    lvreply::fill(leader, value, MyCharacter::leaderReplyFields());
    info->setLeader(leader);
    info->setCurrentTime(currentTime);
    info->setIsFriend(isFriend);
    return info;
}

// The request sends no arguments of its own beyond the common ones. The busy flag puts up the
// waiting indicator; the end handler named here must be the one that knows this reply's shape,
// since it alone decides which result type the callback gets.
void AmfLoader::requestGetMyFriend(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "FriendService.getMyFriend",
          .end = &AmfLoader::endRequestGetMyFriend,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::requestGetFriendRequest(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "FriendService.getFriendRequest",
          .end = &AmfLoader::endRequestGetFriendRequest,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::requestGetOtherPlayer(CCObject* target, SEL_CallFuncO callback, const std::string& playerId) {
    send({.method = "PlayerService.getOtherPlayer",
          .end = &AmfLoader::endRequestGetOtherPlayer,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

// Here the "player" member is the list itself. When it is missing the friends are left as
// FriendInfos was created, while a list that is present but empty gives an empty array. The time
// is taken from the result, so it has to be filled in before this reader runs.
void AmfLoader::endRequestGetMyFriend(AmfRequest* request) {
    request->callBack(readReply<FriendInfos>(request, [](FriendInfos* result, const Node& value) {
        Node players = member(value, "player");
        if (!players.isnull()) result->setFriends(playersOf(players, result->getTime(), true));
    }));
}

void AmfLoader::requestSendFriendRequest(CCObject* target, SEL_CallFuncO callback,
                                         const std::string& playerId) {
    send({.method = "FriendService.sendFriendRequest",
          .end = &AmfLoader::endRequestSendFriendRequest,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

void AmfLoader::requestAcceptFriendRequest(CCObject* target, SEL_CallFuncO callback,
                                           const std::string& playerId) {
    send({.method = "FriendService.acceptFriendRequest",
          .end = &AmfLoader::endRequestAcceptFriendRequest,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

void AmfLoader::requestRejectFriendRequest(CCObject* target, SEL_CallFuncO callback,
                                           const std::string& playerId) {
    send({.method = "FriendService.rejectFriendRequest",
          .end = &AmfLoader::endRequestRejectFriendRequest,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

// The remote method goes by another name than this one, cutFriendship, so a search of server calls
// must use the string.
void AmfLoader::requestCutFriendRelations(CCObject* target, SEL_CallFuncO callback,
                                          const std::string& playerId) {
    send({.method = "FriendService.cutFriendship",
          .end = &AmfLoader::endRequestCutFriendRelations,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

// Setting and releasing the favourite are two remote methods that each take just the player's id;
// a toggle button has to pick the right call from the state it shows, as no flag is sent along.
void AmfLoader::requestSetFavoriteFlag(CCObject* target, SEL_CallFuncO callback,
                                       const std::string& playerId) {
    send({.method = "FriendService.setFavoriteFlag",
          .end = &AmfLoader::endRequestSetFavoriteFlag,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

void AmfLoader::requestReleaseFavoriteFlag(CCObject* target, SEL_CallFuncO callback,
                                           const std::string& playerId) {
    send({.method = "FriendService.releaseFavoriteFlag",
          .end = &AmfLoader::endRequestReleaseFavoriteFlag,
          .commonArguments = true,
          .busy = true},
         target, callback, {text(playerId)});
}

// The friend screens read what they need from the value themselves.
void AmfLoader::endRequestSendFriendRequest(AmfRequest* request) {
    // The six handlers from here on differ in name alone: the request named no counter, and each
    // handler passes the general one. A friend call that gets a counter of its own needs both its
    // send and its handler changed.
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestAcceptFriendRequest(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestRejectFriendRequest(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestCutFriendRelations(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestSetFavoriteFlag(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}
void AmfLoader::endRequestReleaseFavoriteFlag(AmfRequest* request) {
    endUpdateRequest(request, kRequestCountKeyGeneral);
}

void AmfLoader::requestGetHelper(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "QuestService.getHelper",
          .end = &AmfLoader::endRequestGetHelper,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

// Here "player" is an object holding two lists, unlike the plain list of getMyFriend. Once it is
// present both lists are set, so a reply with friends but no "stranger" member gives an empty
// strangers array; without "player" neither is touched.
void AmfLoader::endRequestGetHelper(AmfRequest* request) {
    request->callBack(readReply<FriendInfos>(request, [](FriendInfos* result, const Node& value) {
        Node players = member(value, "player");
        if (players.isnull()) return;
        result->setFriends(playersOf(member(players, "friend"), result->getTime(), true));
        result->setStrangers(playersOf(member(players, "stranger"), result->getTime(), false));
    }));
}

// Shown when the home screen opens, without holding the player up.
void AmfLoader::requestGetMyHelperBonus(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.getMyHelperBonus",
          .end = &AmfLoader::endRequestGetMyHelperBonus,
          .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetMyHelperBonus(AmfRequest* request) {
    request->callBack(readReply<MyHelperBonus>(request, [](MyHelperBonus* result, const Node& value) {
        // The bonus fields are filled before the log is looked for, so a reply without a log still
        // delivers them and just leaves help_log as it was created.
        lvreply::fill(result, value, MyHelperBonus::replyFields());
        Node log = member(value, "help_log");
        if (log.isnull()) return;
        CCArray* helped = CCArray::create();
        lvreply::forEachPresent(log, [&](const Node& player) {
            // Whether a helped player is a friend is read from that player's own friendship_flag,
            // since the log can hold both sorts.
            helped->addObject(
                parseFriend(player, result->getTime(), lvreply::flagOf(member(player, "friendship_flag"))));
        });
        result->sethelp_log(helped);
    }));
}
