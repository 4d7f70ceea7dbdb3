#pragma once
// Another player as the client sees them: a friend, a player who asked for friendship, or a stranger
// offered as a quest helper, always with the leader youkai that can be borrowed. The record also owns
// the orders of the three friend lists (friends 2xx, requests 3xx, helpers 4xx sort keys).
//
// Durations are measured against the record's own CurrentTime, the server time of the reply it came in.

#include <string>

#include "ByteStream.h"
#include "CCArray.h"
#include "MyCharacter.h"
#include "SortTypes.h"

class FriendInfo : public CCObject {
public:
    CREATE_FUNC(FriendInfo)

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    // The player level (shown as RANK).
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int v) { m_level = v; }
    virtual double getLastLogin() const { return m_lastLogin; }
    virtual void setLastLogin(double v) { m_lastLogin = v; }
    virtual int getNewFriend() const { return m_newFriend; }
    virtual void setNewFriend(int v) { m_newFriend = v; }
    virtual int getIsFavorite() const { return m_isFavorite; }
    virtual void setIsFavorite(int v) { m_isFavorite = v; }
    // When the friendship (or the request) was made.
    virtual double getInsertDate() const { return m_insertDate; }
    virtual void setInsertDate(double v) { m_insertDate = v; }
    // The youkai that can be borrowed; retained.
    virtual MyCharacter* getLeader() const { return m_leader; }
    virtual void setLeader(MyCharacter* v) { m_leader = v; }
    virtual double getnew_friend_datetime() const { return m_newFriendDatetime; }
    virtual void setnew_friend_datetime(double v) { m_newFriendDatetime = v; }
    virtual double getCurrentTime() const { return m_currentTime; }
    virtual void setCurrentTime(double v) { m_currentTime = v; }
    virtual bool getIsDeleted() const { return m_isDeleted; }
    virtual void setIsDeleted(bool v) { m_isDeleted = v; }
    virtual int getMaterialAmount() const { return m_materialAmount; }
    virtual void setMaterialAmount(int v) { m_materialAmount = v; }
    // A friend, not a stranger.
    virtual bool getIsFriend() const { return m_isFriend; }
    virtual void setIsFriend(bool v) { m_isFriend = v; }
    virtual int getRankingRank() const { return m_rankingRank; }
    virtual void setRankingRank(int v) { m_rankingRank = v; }
    virtual double getAccumulatedTotalPoint() const { return m_accumulatedTotalPoint; }
    virtual void setAccumulatedTotalPoint(double v) { m_accumulatedTotalPoint = v; }
    // FriendMaterialInfo each; retained.
    virtual CCArray* getMaterialInfos() const { return m_materialInfos; }
    virtual void setMaterialInfos(CCArray* v) { m_materialInfos = v; }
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
    static CCArray* sortList(const CCArray* records, SortTypes key);

    // The kept form leaves out new_friend_datetime and the materials.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    FriendInfo() = default;
    ~FriendInfo() override = default;

private:
    std::string m_id;
    std::string m_name;
    int m_level = 0;
    double m_lastLogin = 0;
    int m_newFriend = 0;
    int m_isFavorite = 0;
    double m_insertDate = 0;
    CCRefPtr<MyCharacter> m_leader;
    double m_newFriendDatetime = 0;
    double m_currentTime = 0;
    bool m_isDeleted = false;
    int m_materialAmount = 0;
    bool m_isFriend = false;
    int m_rankingRank = 0;
    double m_accumulatedTotalPoint = 0;
    CCRefPtr<CCArray> m_materialInfos;
};
