#pragma once
// The base of the feature popups. A popup is a layer that the screen (or another popup) opening it adds
// as a child; it lives through
//
//   create() -> setters -> owner adds it -> animeIn() -> in-animation ends -> endAnimeIn (buttons wired)
//   -> work -> animeOut() -> out-animation ends -> endAnimeOut -> owner told -> owner removes it
//
// and hands its result (getSelected, getPassInt1, getPassStr1) to the owner once it has closed: an owner
// that is itself a popup hears it through its own endAnimeOut, run as an action after the popup's own
// call has returned; any other owner through PopupLayerCloseCheck::closeFinishCallback.
//
// The run trace has one "dialog <class> <type>" line for each popup, as it first enters the stage (type 0
// unless the class gives one).
//
// Touch: on entering the scene a popup takes its parent layer's priority - 10 (unless initTouchPriority
// fixed it) and, while exclusive (the default), swallows every touch that reaches it; its own parts sit
// just above it (getBtnTouchPriorityIs and friends).
//
// Children by tag: 1 the dimming picture (z 0), 4 a chained popup (z 5), 5 a child popup (z 6), 6 a sort
// popup (z 6), 100 and up the managed labels of createMessages (z 3).
//
// The static helpers put labels, pictures and nodes into the symbols of an animation player, read a kept
// server reply, and play the UI's sounds and the youkai's voices.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AMF3.h"
#include "CCArray.h"
#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class CCLabelTTF;
class CCSprite;
class MainLayer;
class ServerObject;
class TouchSpriteGroup;

// Implemented by the owner of a popup that is not itself a popup: called with the popup once its
// out-animation has ended (not when the popup's callback is cancelled). No base class: an owner is
// destroyed through its own class.
class PopupLayerCloseCheck {
public:
    virtual void closeFinishCallback(CCNode* node) = 0;

protected:
    ~PopupLayerCloseCheck() = default;
};

// One label of PopupLayer::createMessages.
struct PopupMessageItem {
    float fontSize = 0;
    std::string fontFile;
    ccColor3B color{255, 255, 255};
    // Width 0: the symbol's bounding-box size.
    CCSize size;
    // 0 left, 1 centre, 2 right.
    uint8_t alignment = 0;
    std::string text;
};

// One entry of PopupLayer::overlapFlashObjects; a list ends at a negative index.
struct PopupChangeFlashImage {
    int index = -1;
    std::string file;
};

class PopupLayer : public CCLayer {
public:
    enum ChildTags : int {
        kTagDim = 1,
        kTagChain = 4,
        kTagChild = 5,
        kTagSort = 6,
        kTagFirstMessage = 100,
    };
    enum ChildZOrders : int {
        kZDim = 0,
        kZMessage = 3,
        kZChain = 5,
        kZChild = 6,
    };
    // What setComStatus made of a server reply; commonComProc acts on it. Plain enum: subclasses keep
    // the number.
    enum ComStatus : int {
        kComGoOn = 0,
        kComNoReply = 1,
        kComRetry = 2,
        kComUpdateApp = 3,
        kComToTitle = 4,
    };
    // A popup sits this far below (a lower number is asked first) the layer it is added to.
    static constexpr int kPriorityStep = 10;

    CREATE_FUNC(PopupLayer)
    bool init() override;

    // --- the popup's life (every subclass follows it) --------------------------------------------------
    // The in-animation has ended; the base tells a popup parent.
    virtual void endAnimeIn(CCNode* node);
    // The out-animation has ended: the pending chained popup opens (unless closing), then the owner is
    // told (callParentEndAnimeOut).
    virtual void endAnimeOut(CCNode* node);
    // A popup parent: its endAnimeOut(this), as an action on this popup. Any other parent that implements the close
    // check: its closeFinishCallback(this) now, unless the callback is cancelled.
    virtual void callParentEndAnimeOut(CCNode* node);
    // Removes the chained popup and opens the pending next one, if any and not closing.
    virtual void chainLayer();
    // A child popup (tag 5 by convention, 6 for a sort popup) at z 6 in place of the one with that tag;
    // this popup's back key is off while it is there (the child takes the key).
    virtual void setChildLayer(CCLayer* layer, int tag);
    virtual void removeChildLayer(int tag);
    // The child with tag 5 when it is a popup.
    virtual PopupLayer* getChildLayer();
    virtual void animeOutChild();

    // --- what the owner hands over and reads back --------------------------------------------------------
    virtual bool getCallbackCancel() const { return m_callbackCancel; }
    virtual void setCallbackCancel(bool cancel) { m_callbackCancel = cancel; }
    virtual bool getIsExclusiveTouch() const { return m_exclusiveTouch; }
    virtual void setIsExclusiveTouch(bool exclusive) { m_exclusiveTouch = exclusive; }
    virtual int getSelected() const { return m_selected; }
    virtual void setSelected(int selected) { m_selected = selected; }
    virtual int getPassInt1() const { return m_passInt1; }
    virtual void setPassInt1(int value) { m_passInt1 = value; }
    virtual const std::string& getPassStr1() const { return m_passStr1; }
    virtual void setPassStr1(const std::string& value) { m_passStr1 = value; }

    // In place of init: a black picture of the layer's size at half opacity (tag 1, z 0) under the
    // popup, then the subclass's createLayer.
    [[nodiscard]] virtual bool initAlphaGray();
    // Removes the chained popup and, unless closing or popup is null, opens popup in its place at this
    // popup's priority.
    virtual void chainLayer(PopupLayer* popup);
    // The child with tag 4 when it is a popup.
    virtual PopupLayer* getChainLayer();

    // The base opens the chained popup with this one; subclasses start their in-animation.
    virtual void animeIn();
    // From here on no chained popup opens; the child, sort and chained popups close with this one.
    virtual void animeOut();
    virtual void closeBegin();

    // --- priorities of the popup's own parts (asked before the popup itself) ------------------------------
    virtual int getBtnTouchPriorityIs();
    virtual int getPartitionTouchPriorityIs();
    virtual int getBtnTouchMaskPriorityIs();
    virtual int getBtnHighTouchPriorityIs();
    virtual int getChildTouchPriority(int depth);
    // The priority of a part inside a node: its parent layer's priority - 11 (0 without one).
    static int getBtnTouchPriorityIs(CCNode* node);

    // --- managed labels ----------------------------------------------------------------------------------
    // One label per index (until a negative one) over that symbol of the player, tags 100, 101, ...,
    // replacing the labels made before. items holds one entry per index.
    virtual void createMessages(CCFlashPlayer* player, const int* indices, const PopupMessageItem* items);
    virtual void removeMessages();
    virtual void removeManagedNode();

    // The back key: the base does nothing; subclasses close themselves.
    virtual void onClickKeyBackCallBack();
    // The popup's priority becomes p - 10 and stays when it enters the scene.
    virtual void initTouchPriority(int p);

    // Sets exclusive touch and, when on, takes touches at the current priority.
    void setExclusive(bool exclusive);

    // --- chained popups -------------------------------------------------------------------------------------
    // Shows popup as the chained one at once, without its in-animation, and drops the pending one.
    void setOverlapLayer(PopupLayer* popup);
    // The popup the next chainLayer() opens. Takes over the one reference the caller hands in.
    void setNextOverlapLayer(PopupLayer* popup);
    PopupLayer* getOverlapLayer() { return getChainLayer(); }
    PopupLayer* getNextOverlapLayer() const { return m_nextChain; }
    bool isClosing() const { return m_closing; }
    bool isChainShown() const { return m_chainShown; }

    // --- message telop -------------------------------------------------------------------------------------
    int getTelopIndex() const { return m_telopIndex; }
    void setTelopIndex(int index) { m_telopIndex = index; }

    // --- symbols of an animation player (symbol i = the player's object i) ----------------------------------
    // A TrueType label with its top-left corner on the symbol, which is hidden; the tag when >= 0.
    static CCLabelTTF* setTextLabelOnFlash(CCFlashPlayer* player, int index, const std::string& text,
                                           const std::string& font, float size, const ccColor3B& color,
                                           bool centred, const CCSize& dimensions, int tag);
    // White, the game's font, left, 500 x (size + 8), no tag.
    static CCLabelTTF* setTextLabelOnFlash(CCFlashPlayer* player, int index, const std::string& text, float size);
    // A picture with its top-left corner on the symbol, which is removed; added at the symbol's z +
    // zOffset (plainly for an offset of 0); the tag when >= 0.
    static CCSprite* setSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float scale,
                                      int tag, int zOffset);
    static CCSprite* setSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float scaleX,
                                      float scaleY, int tag, int zOffset, float dx, float dy, bool removeSymbol);
    // The symbol shows the whole picture of the file (the scale is not used).
    static void changeSpriteOnFlash(CCFlashPlayer* player, int index, const std::string& file, float scale);
    // The node centred on the symbol's box moved by (dx, dy), added to the player.
    static void setNodeOnFlash(CCFlashPlayer* player, int index, CCNode* node, float dx, float dy);
    // For each index until a negative one: the player's child with that tag and the symbol go.
    static void disableFlashObjects(CCFlashPlayer* player, const int* indices);
    static void overlapFlashObjects(CCFlashPlayer* player, const PopupChangeFlashImage* images);
    static void removeFlashObject(CCFlashPlayer* player, int index);
    static void setFlashObjectVisible(CCFlashPlayer* player, int index, bool visible);
    static CCSize getFlashObjectSize(CCFlashPlayer* player, int index);
    // A new player of the file at the scene, sized to symbol i's content size; the end callback (one
    // shot) when given.
    static CCFlashPlayer* makeFlashContentSize(const std::string& file, int scene, int index, CCNode* target,
                                               SEL_CallFuncN endCallback);

    // --- the screen above --------------------------------------------------------------------------------------
    // The first screen up the parents; null when none.
    MainLayer* searchMainLayer();
    void setFooterEnabled(bool enabled, bool dim);
    void setCommonPartsVisible(bool visible);
    // The screen's scene shows a dialog.
    bool checkMainLayerDialogOpen();

    // --- sounds ------------------------------------------------------------------------------------------------------
    static void playSESelect();
    static void playSECancel();
    // Stops every voice channel that plays.
    static void stopVoice();
    // Voices may play for the kind: kinds 0 and 1 always, others once the voices are downloaded; when
    // they may not, kind 2 plays the select sound and the others the cancel sound.
    static bool noVoiceSE(int kind);
    // Voice number voice of the owned youkai of that card (of the master youkai of that id), when
    // noVoiceSE(kind) allows it; stopOthers stops the three channels first.
    static void playVoice(const std::string& cardNo, int voice, int kind, bool stopOthers);
    static void playVoiceWithCharacterID(const std::string& characterId, int voice, int kind, bool stopOthers);

    // Re-enables every button of the group.
    void onButtonGroupCallBack(CCNode* node, void* group);

    // --- server replies -------------------------------------------------------------------------------------------------
    // The com status of the reply (see ComStatus); returns the reply's status, -1 without one.
    int setComStatus(ServerObject* reply);
    int getComStatus() const { return m_comStatus; }
    // What the com status asks for: true to go on (or retry), false when the popup leaves the road (to
    // the title, to the store, or, with reload set, to the reload screen).
    bool commonComProc(bool reload);
    static std::string getSeverErrorMessage(ServerObject* reply);
    // Keeps the reply's value for the readers below; false when it is null.
    bool beginAMFResponseCheck(ServerObject* reply);
    // Each false (out unchanged) when the kept value or any named part is missing.
    bool amfGetInt(const char* name, int& out) const;
    bool amfGetStr(const char* name, std::string& out) const;
    bool amfGetValueArraysInt(const char* name, const char* name2, int& out) const;
    bool amfGetValueArraysInt(const char* name, const char* name2, const char* name3, int& out) const;
    bool amfGetValueArraysInt(const char* name, int index, const char* name2, int& out) const;
    bool amfGetValueArraysStr(const char* name, const char* name2, std::string& out) const;
    bool amfGetValueArraysStr(const char* name, const char* name2, const char* name3, std::string& out) const;
    bool amfGetValueArraysStr(const char* name, int index, const char* name2, std::string& out) const;

    void onEnter() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void keyBackClicked() override;

protected:
    PopupLayer() = default;
    ~PopupLayer() override;

    // Builds the popup's animation; the base builds nothing.
    virtual void createLayer() {}
    // The popup's message telop; the base has none.
    virtual void changeMessageTelop() {}
    virtual void resetMessageTelop() {}
    // The type the run trace gives the popup when it first enters the stage; none writes no line.
    virtual std::optional<int> getTraceType() const { return 0; }
    // For a popup whose page is not built yet: from its animeIn, it closes as soon as it is on the stage,
    // as if the player had closed it (logged), so its opener hears the usual close and goes on, and
    // nothing stays behind to swallow touches or the back key.
    void closeUnbuilt(const char* what);

private:
    // The kept value's member reached through the names (and element index), or null.
    AMF3::amf_object_handle keptMember(const char* name, const char* name2, const char* name3) const;
    AMF3::amf_object_handle keptElement(const char* name, int index, const char* name2) const;
    void removeChainedPopup();
    void finishUnbuilt(float);

    std::vector<int> m_managedNodes;
    bool m_traced = false;
    bool m_closing = false;
    bool m_priorityFixed = false;
    int m_telopIndex = -1;
    bool m_chainShown = false;
    CCRefPtr<PopupLayer> m_nextChain;
    int m_comStatus = kComGoOn;
    AMF3::amf_object_handle m_replyValue;
    bool m_callbackCancel = false;
    bool m_exclusiveTouch = true;
    int m_selected = -1;
    int m_passInt1 = 0;
    std::string m_passStr1;
};
