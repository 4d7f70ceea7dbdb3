#pragma once
// The dialog slot of a friends screen or popup: one DialogLayer at a tag of its owner, opened as a
// message, a confirmation or the server-error form. When a dialog closed by its OK (or its reload) has
// gone, the owner's member runs; after a cancel the cancel member, when given. The owner's back key is off while a dialog is open.
//
// The owner is not retained: it holds the slot and outlives it.

#include <string>
#include <vector>

#include "CCObject.h"
#include "CCSelectors.h"

class CCLayer;
class DialogLayer;
class FriendInfo;
class MainScene;
class ServerObject;

class FriendScreenDialog : public CCObject {
public:
    static constexpr int kReloadScreen = 105;

    static FriendScreenDialog* create(CCLayer* owner, int tag, int zOrder);

    // The type's text (its placeholders filled from args), with a cancel when confirming.
    void open(int type, const std::vector<std::string>& args, SEL_CallFunc afterOk, bool confirm,
              SEL_CallFunc afterCancel = nullptr);
    // The friend-request confirmation showing the player's row.
    void openSendConfirm(FriendInfo* player, SEL_CallFunc afterOk, SEL_CallFunc afterCancel);
    // The reply's error; with reload its OK (once closed) also opens the reload screen.
    void openError(ServerObject* reply, MainScene* scene, SEL_CallFunc afterOk, bool reload);
    DialogLayer* get() const;
    bool isOpen() const { return get() != nullptr; }
    // Closes an open dialog without running what its OK would.
    void close();

    void onOk(CCNode* node, void* state);
    void onCancel(CCNode* node, void* state);
    void onReload(CCNode* node, void* state);

private:
    FriendScreenDialog() = default;
    DialogLayer* make(SEL_CallFunc afterOk, SEL_CallFunc afterCancel);
    void closeWith(bool ok, bool reload);
    void closed();

    CCLayer* m_owner = nullptr;
    MainScene* m_scene = nullptr;
    int m_tag = 0;
    int m_zOrder = 0;
    SEL_CallFunc m_after = nullptr;
    SEL_CallFunc m_afterCancel = nullptr;
    bool m_ok = false;
    bool m_reload = false;
};
