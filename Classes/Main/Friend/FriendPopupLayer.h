#pragma once
// The popup of another player, opened from a row of a player list. So far only what its openers call:
// it is made for a parent and a kind (a friend or not), opened for a player, and runs its handler when
// it closes. The popup itself comes with the friend screens.

#include "CCLayer.h"
#include "CCObject.h"
#include "CCSelectors.h"
#include "FriendInfo.h"

class FriendPopupLayer : public CCLayer {
public:
    enum Types : int { kTypeFriend = 1001, kTypeNotFriend = 1002 };

    static FriendPopupLayer* create(CCNode* parent, int type);
    // The handler's target owns the popup: not retained.
    void addHandler(CCObject* target, SEL_CallFunc handler);
    virtual void animeIn(FriendInfo* player);
    // Runs the handler at once: there is no out-animation yet.
    virtual void animeOut();

    int getType() const { return m_type; }
    FriendInfo* getFriend() const { return m_friend; }

protected:
    FriendPopupLayer() = default;
    ~FriendPopupLayer() override = default;
    [[nodiscard]] bool init(CCNode* parent, int type);

private:
    CCNode* m_parent = nullptr;
    int m_type = kTypeFriend;
    CCRefPtr<FriendInfo> m_friend;
    CCObject* m_target = nullptr;
    SEL_CallFunc m_handler = nullptr;
};
