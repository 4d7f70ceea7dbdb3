#pragma once
// Another player as the client sees them: a friend, a player who asked for friendship, or a stranger
// offered as a quest helper, always with the leader youkai that can be borrowed. The record also owns
// the orders of the three friend lists (friends 2xx, requests 3xx, helpers 4xx sort keys).
//
// Durations are measured against the record's own CurrentTime, the server time of the reply it came in.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "FriendMaterialInfo.h"
#include "MyCharacter.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "SortTypes.h"

// Level is the player level (shown as RANK); InsertDate when the friendship (or the request) was made;
// Leader the youkai that can be borrowed; IsFriend a friend, not a stranger; MaterialInfos the
// FriendMaterialInfo the record brings.
#define LV_FRIEND_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(Id, String)                           \
    FIELD(Name, String)                         \
    FIELD(Level, Int)                           \
    FIELD(LastLogin, Double)                    \
    FIELD(NewFriend, Int)                       \
    FIELD(IsFavorite, Int)                      \
    FIELD(InsertDate, Double)                   \
    FIELD(Leader, Record<MyCharacter>)          \
    FIELD(new_friend_datetime, Double)          \
    FIELD(CurrentTime, Double)                  \
    FIELD(IsDeleted, Bool)                      \
    FIELD(MaterialAmount, Int)                  \
    FIELD(IsFriend, Bool)                       \
    FIELD(RankingRank, Int)                     \
    FIELD(AccumulatedTotalPoint, Double)        \
    FIELD(MaterialInfos, Object<CCArray>)
// Another player as a reply sends them: one flat object whose friendship members have dotted names. The
// leader (MyCharacter::leaderReplyFields), the reply's time and the friend flag are the reader's to set.
#define LV_FRIEND_INFO_REPLY(KEY, READ, WITHIN)                                                        \
    KEY(Id, "id") KEY(Name, "name") KEY(Level, "level") KEY(LastLogin, "last_login")                  \
    KEY(NewFriend, "friendship.new_friend") KEY(IsFavorite, "friendship.favorite")                    \
    KEY(InsertDate, "friendship.insert_datetime") KEY(new_friend_datetime, "friendship.new_friend_datetime") \
    KEY(MaterialAmount, "material_amount") READ(MaterialInfos, Records<FriendMaterialInfo>, "material")
// The kept form leaves out new_friend_datetime and the materials.
#define LV_FRIEND_INFO_KEPT(X)                                                                               \
    X(Id) X(Name) X(Level) X(LastLogin) X(NewFriend) X(IsFavorite) X(InsertDate) X(Leader) X(CurrentTime) \
        X(IsDeleted) X(MaterialAmount) X(IsFriend) X(RankingRank) X(AccumulatedTotalPoint)

class FriendInfo : public CCObject {
public:
    CREATE_FUNC(FriendInfo)
    LV_RECORD_FIELDS(LV_FRIEND_INFO_FIELDS)
    LV_RECORD_REPLY(FriendInfo, replyFields, LV_FRIEND_INFO_REPLY)
    virtual bool init() { return true; }

    // The time since the last login, and since the friendship was made ("N分前" ...).
    std::string getLastLoginString() const;
    std::string getInsertDateString() const;
    // The leader's level text with the word for the final level; empty without a leader.
    std::string getLeaderLevelString() const;

    // 0 when a goes before b under the key, 1 after, 2 on a tie; descending puts the larger value first.
    // A key none of the friend lists has answers 1. Values of a missing leader read as 0 and "".
    static int compare(const FriendInfo* a, const FriendInfo* b, SortTypes key, bool descending);
    // With each key's own direction.
    static int compare(const FriendInfo* a, const FriendInfo* b, SortTypes key);
    static bool isDescendingByDefault(SortTypes key);
    // The lists' tie-break: attribute, rarity, species, leader id, leader level; 2 when all tie.
    static int compareCommon(const FriendInfo* a, const FriendInfo* b);
    // A new array of the records in the order of the key, ties broken by compareCommon; records equal
    // under both keep their order.
    static CCArray* sortList(CCArray* records, SortTypes key);

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    FriendInfo() = default;
    ~FriendInfo() override = default;
};
