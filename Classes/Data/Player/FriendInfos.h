#pragma once
// The reply that carries the player's friends and the strangers offered as helpers.

#include "CCArray.h"
#include "ServerObject.h"

class FriendInfos : public ServerObject {
public:
    CREATE_FUNC(FriendInfos)

    // FriendInfo each; retained.
    virtual CCArray* getFriends() const { return m_friends; }
    virtual void setFriends(CCArray* v) { m_friends = v; }
    virtual CCArray* getStrangers() const { return m_strangers; }
    virtual void setStrangers(CCArray* v) { m_strangers = v; }
    bool init() override { return true; }

protected:
    FriendInfos() = default;
    ~FriendInfos() override = default;

private:
    CCRefPtr<CCArray> m_friends;
    CCRefPtr<CCArray> m_strangers;
};
