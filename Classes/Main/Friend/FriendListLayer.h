#pragma once
// The friend list (screen 402): the player's friends sorted by the stored key, with the count of friends
// against the limit; a row opens the friend popup, its face the leader's detail.

#include "FriendListBase.h"

class CCLabelBMFont;

class FriendListLayer : public FriendListBase {
public:
    static constexpr int kScreen = 402;
    static constexpr int kSymbolCount = 5;
    // Row content symbols (scene 1 of the row animation).
    static constexpr int kRowFace = 1, kRowLevel = 4, kRowName = 5, kRowLastLogin = 6;
    static constexpr int kDialogNoFriends = 503;

    static FriendListLayer* create(MainScene* scene);
    // " N / M": the friends against the player's limit.
    static std::string countText(int friends, int limit);
    CCLabelBMFont* getCountLabel() const { return m_count; }

protected:
    FriendListLayer();
    ~FriendListLayer() override = default;
    void sendListRequest() override;
    void fillRow(CCFlashPlayer* content, FriendInfo* entry, int index) override;
    void waitSceneShown(CCFlashPlayer* player) override;
    void listRefilled() override;
    void listReceived() override;
    void addRowMarks(TouchSprite* row, FriendInfo* entry) override;

private:
    void updateCount();
    CCLabelBMFont* m_count = nullptr;
};
