#pragma once
// The received friend requests (screen 403), sorted by the stored key: each row has its own accept and
// reject buttons; the row opens the friend popup in its request form, its face the leader's detail.

#include "FriendListBase.h"

class FriendAcceptLayer : public FriendListBase {
public:
    static constexpr int kScreen = 403;
    static constexpr int kRowFace = 1, kRowAccept = 4, kRowReject = 5, kRowLevel = 6, kRowInsertDate = 8,
                         kRowLastLogin = 9, kRowName = 7;
    static constexpr int kFirstAcceptTag = 2001, kFirstRejectTag = 3001;
    static constexpr const char* kAcceptPicture = "png/button/btn_friend_confirm.png";
    static constexpr const char* kRejectPicture = "png/button/btn_friend_reject.png";
    static constexpr int kDialogNoRequests = 509, kDialogAccept = 513, kDialogAccepted = 514, kDialogReject = 511,
                         kDialogRejected = 512;

    static FriendAcceptLayer* create(MainScene* scene);
    int getSelectedIndex() const { return m_selected; }

    void endAccept(CCObject* reply);
    void endReject(CCObject* reply);

protected:
    FriendAcceptLayer();
    ~FriendAcceptLayer() override = default;
    void sendListRequest() override;
    void fillRow(CCFlashPlayer* content, FriendInfo* entry, int index) override;

private:
    void onAccept(CCNode* node, void* state);
    void onReject(CCNode* node, void* state);
    void sendAccept();
    void sendReject();
    void answered(CCObject* reply, bool accepted);

    int m_selected = -1;
    std::string m_selectedId;
};
