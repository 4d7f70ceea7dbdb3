#pragma once
// What the gem pull screens share: the header and footer put away while a pull plays, and the server's
// answer when it is not a pull: a refusal is shown and the screen goes its own way on, no reply asks the
// same pull again once the player has read the message.

#include "MainLayer.h"
#include "PopupLayer.h"

class ServerObject;

class SummonPullLayer : public MainLayer, public PopupLayerCloseCheck {
protected:
    // The refusal and no-reply dialogs are this layer's children by `dialogTag`, drawn at `dialogZ`.
    SummonPullLayer(int dialogTag, int dialogZ) : m_dialogTag(dialogTag), m_dialogZ(dialogZ) {}
    ~SummonPullLayer() override = default;

    // Sends the pull's request (again after no reply).
    virtual void sendRequest() = 0;
    // Where the screen goes once a refusal has been read; the header and footer are back by then.
    virtual void leaveAfterRefusal() = 0;

    void setCommonParts(bool visible, bool enabled);
    void showRefusal(ServerObject* reply);
    void showNoReply();
    void removeDialog();

private:
    void onRefusalClosed(CCNode* node, void* state);
    void afterRefusal();
    void onNoReplyOk(CCNode* node, void* state);
    void afterNoReply();

    const int m_dialogTag;
    const int m_dialogZ;
};
