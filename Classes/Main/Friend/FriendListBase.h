#pragma once
// What the friend list (402) and the received requests (403) share: the list is the game's friend array,
// asked for on entering and sorted in place by a key stored in the user defaults; the screen comes in once
// the reply is there; rows are filled as they scroll into view; a row opens the friend popup for its
// index, its face the leader's detail; the popup's closing drops the entries marked deleted and refills
// the list where it was; the sort button opens the list's sort dialog.

#include <string>

#include "CCArray.h"
#include "CCGeometry.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

#include "BlinkLabelManager.h"
#include "CCFlashPlayer.h"
#include "FriendScreenDialog.h"
class FriendInfo;
class ServerObject;
class SortLayer;
class TouchSortButton;

namespace friendlists {

struct SortKind {
    const char* key;  // the user default
    int defaultKey;
};
inline constexpr SortKind kFriends{"tw.com.vellumrook.lumenvale_app.friendlist.sortkey", 202};
inline constexpr SortKind kRequests{"tw.com.vellumrook.lumenvale_app.friendrequest.sortkey", 302};
int storedKey(const SortKind& kind);
void storeKey(const SortKind& kind, int key);
// The game's friend array sorted by the key (ties by the common chain, equal ones in their order).
void sortFriends(int key);
int friendCount();
FriendInfo* friendAt(int index);
inline constexpr int kMenuScreen = 401;

}  // namespace friendlists

class FriendListBase : public MainLayer, public PopupLayerCloseCheck, public TouchListLayerWasExposedDelegate {
public:
    static constexpr const char* kAnimation = "friend_menu";
    static constexpr const char* kRowAnimation = "friend_parts_list";
    static constexpr const char* kBackground = "png/menu/wall_menu.webp";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kTagPlayer = 0;
    static constexpr int kSymbolReturn = 2, kSymbolSort = 3;
    static constexpr int kZChild = 3;
    static constexpr float kListMargin = 20;
    static constexpr float kPressScale = 1.05f;
    // Face-set symbols: the level and bonus labels, the favourite mark, a part the rows hide.
    static constexpr int kFaceLevelTag = 6, kFaceBonusTag = 7, kFaceFavourite = 5, kFaceHidden = 15;
    static constexpr int kFirstFaceTag = 101;
    static constexpr int kTagRowContents = 8, kTagSpecialIcon = 9, kTagNewMark = 10;

    // Where a screen keeps its parts.
    struct Layout {
        int sceneIn, sceneWait, sceneOut;
        CCRect listRect;
        int listPriority;  // below the screen's
        int rowPriority;
        int returnPriority;
        int tagList, tagDialog, tagPopup, tagSort, tagDetail;
        int firstRowTag;
        int rowScene;
        int popupType;
        int emptyDialog;  // shown when the list is (or becomes) empty
        friendlists::SortKind sort;
        int sortButtonTag;
    };

    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void onExit() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void update(float dt) override;
    void closeFinishCallback(CCNode* node) override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchListLayer* list, TouchSprite* button, int index) override;

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    virtual CCArray* getBtnFriendList() { return m_rowButtons.get(); }
    virtual void setBtnFriendList(CCArray* buttons) { m_rowButtons = buttons; }
    virtual CCFlashPlayer* getBasePlayer() { return m_basePlayer.get(); }
    virtual CCFlashPlayer* getBaseYoukaiPlayer() { return m_baseFaceSet.get(); }
    virtual BlinkLabelManager* getMgrBlinkLabel() { return m_blink.get(); }

    bool isLoaded() const { return m_loaded; }
    CCFlashPlayer* getPlayer();
    TouchListLayer* getList();
    TouchSortButton* getSortButton() const { return m_sortButton; }
    const Layout& layout() const { return m_layout; }

    // The reply of the list's request.
    void endRequestList(CCObject* reply);

protected:
    explicit FriendListBase(const Layout& layout) : m_layout(layout) {}
    ~FriendListBase() override = default;

    virtual void sendListRequest() = 0;
    // The row's content, a copy of the row scene, for the entry.
    virtual void fillRow(CCFlashPlayer* content, FriendInfo* entry, int index) = 0;
    // The wait scene's own parts (after the return and sort buttons).
    virtual void waitSceneShown(CCFlashPlayer*) {}
    // The list was built or refilled.
    virtual void listRefilled() {}
    // A list screen's 10000 reply came in (after the array was stored and sorted).
    virtual void listReceived() {}

    void showScene(int scene);
    // One row button per entry of the friend array.
    CCArray* makeRows();
    // Marks a row carries whether or not its content is shown.
    virtual void addRowMarks(TouchSprite*, FriendInfo*) {}
    void setButtonsEnabled(bool enabled);
    // Builds the rows anew at the remembered offset.
    void refill();
    // The face set of the entry's leader as a button in the content's symbol.
    void addFace(CCFlashPlayer* content, int symbol, TouchSprite* row, FriendInfo* entry, int index, int priority);
    void addRowButton(TouchSprite* button) { m_rowButtons->addObject(button); }

    // A dialog of the type at the dialog tag: with an OK and a cancel when confirming, else OK only; after
    // OK (once closed) the member runs, cancel only closes.
    void openDialog(int type, SEL_CallFunc afterOk, bool confirm);
    // The error form for the reply; with reload its OK opens the reload screen, else afterOk runs.
    void openError(ServerObject* reply, SEL_CallFunc afterOk, bool reload);
    void backToMenu();
    void openEmptyDialog();

private:
    void onRow(CCNode* node, void* state);
    void onFace(CCNode* node, void* state);
    void onReturn(CCNode* node, void* state);
    void onSort(CCNode* node, void* state);
    void onSortChosen(CCNode* node, void* state);
    void onSortClosed();
    void onPopupClosed();
    void endListIn();

    Layout m_layout;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_rowButtons;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    CCRefPtr<CCFlashPlayer> m_baseFaceSet;
    CCRefPtr<BlinkLabelManager> m_blink;
    TouchSortButton* m_sortButton = nullptr;
    bool m_loaded = false;
    bool m_started = false;
    bool m_requested = false;
    float m_scrollOffset = 0;
    bool m_keepOffset = false;
    CCRefPtr<FriendScreenDialog> m_dialog;
};
