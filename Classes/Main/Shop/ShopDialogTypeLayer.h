#pragma once
// The base of the confirmation popups every kind of screen uses (ShopAgreeLayer: two buttons,
// ShopCheckLayer: one OK button), in scenes 6, 7, 8 of "popup_popup": symbols 2 and 3 the left and
// right button places, 4 the single button place, 5 the message. A subclass names, per scene, the
// symbols to remove and the pictures to lay over, and for the wait scene the button places, pictures
// and message.
//
// The result, read by the opener once the popup has closed: Selected, the index of the pressed button
// (tag − 201; −1 after the back key); PassInt1 −1 after a refused or failed purchase check, −2 when the
// server refused the purchase itself (31400, 31401, 31402), untouched otherwise. With
// RequestGetPlayerData the positive button first fetches the player's data and asks the server whether
// the gem product may be bought; while that runs the buttons take no touches.

#include <string>

#include "PopupLayer.h"

class ShopDialogTypeLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "popup_popup";
    enum Tags : int { kTagPlayer = 0, kTagErrorDialog = 1, kTagButtons = 200, kTagFirstButton = 201 };
    enum Symbols : int { kSymbolLeft = 2, kSymbolRight = 3, kSymbolSingle = 4, kSymbolMessage = 5 };
    static constexpr int kZErrorDialog = 2;
    static const char* const BUTTON_OK;
    static const char* const BUTTON_CANCEL;
    static const char* const BUTTON_RETURN;
    static const char* const BUTTON_YES;
    static const char* const BUTTON_NO;
    static const char* const BUTTON_BUY;
    static const char* const BUTTON_REC;
    static const char* const BUTTON_EXP;
    static constexpr const char* kDefaultMessage = "default";
    // Purchase refusals that mean "this product may not be bought now".
    static bool isPurchaseRefusal(int status) { return status >= 31400 && status <= 31402; }

    bool init() override;

    virtual int getMode() const { return m_mode; }
    virtual void setMode(int mode) { m_mode = mode; }
    virtual bool getRequestGetPlayerData() const { return m_requestPlayerData; }
    virtual void setRequestGetPlayerData(bool request) { m_requestPlayerData = request; }
    virtual const std::string& getmst_gem_store_id() const { return m_gemStoreId; }
    virtual void setmst_gem_store_id(const std::string& id) { m_gemStoreId = id; }
    // The message and its font size; the text is centred.
    virtual void setMessage(const std::string& text, float fontSize);
    const std::string& getMessage() const { return m_messageText; }
    float getMessageFontSize() const { return m_fontSize; }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    // The buttons' callback (the group and a pointer to the tapped button's tag).
    void onButtonGroupCallBack(CCNode* node, void* data);

    CCFlashPlayer* getPlayer();
    // The live button group of the wait scene, or null.
    CCNode* getButtons() { return getChildByTag(kTagButtons); }
    bool isChecking() const { return m_checking; }

protected:
    ShopDialogTypeLayer() = default;
    ~ShopDialogTypeLayer() override = default;

    void createLayer() override;
    // The scene tables: symbols ended by −1, pictures ended by a negative index, files ended by null.
    virtual const int* removeTagsIn() = 0;
    virtual const int* removeTagsWait() = 0;
    virtual const int* removeTagsOut() = 0;
    virtual const PopupChangeFlashImage* overlapsIn() = 0;
    virtual const PopupChangeFlashImage* overlapsWait() = 0;
    virtual const PopupChangeFlashImage* overlapsOut() = 0;
    virtual const int* overlapButtonTagsWait() = 0;
    virtual const char* const* overlapButtonTexturesWait() = 0;
    virtual const int* overlapMessageTagsWait() = 0;
    virtual const PopupMessageItem* overlapMessagesItemWait() = 0;

    // The button that counts as cancel (−1: none).
    int m_cancelIndex = 0;
    int m_inScene = 6, m_waitScene = 7, m_outScene = 8;
    std::string m_messageText;
    bool m_messageSet = false;
    float m_fontSize = 28;
    int m_alignment = 1;
    // The message item of the wait scene (the text, the size, the default font, white, centred).
    PopupMessageItem m_messageItem;

private:
    void showScene(int scene, const int* removed, const PopupChangeFlashImage* images);
    void startCheck();
    void endRequestGetPlayerData(CCObject* reply);
    void endRequestBuyCheck(CCObject* reply);
    // A refusal: the server's message in the friends' dialog; closing it closes this popup.
    void showRefusal(CCObject* reply, int passInt);
    // No reply: the communication error; its OK starts the check again.
    void showNoReply();
    void closeErrorDialogByOK(CCNode* node, void* data);
    void onCommunicationOk(CCNode* node, void* data);
    void onCloseDialogCallBack();
    void closeAfterRefusal();
    void removeButtons();

    int m_mode = 0;
    bool m_requestPlayerData = false;
    std::string m_gemStoreId;
    bool m_checking = false;
    bool m_outStarted = false;
};
