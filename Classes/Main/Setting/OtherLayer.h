#pragma once
// The other menu (screen 801): the hub of notices, presents, story replay, the picture book, help,
// settings, support, the account transfer, the licence page, gift codes, ranking history and belongings,
// and the logout. Which buttons show depends on the app type, the platform's button switch, the
// configuration and the player's ranking events.

#include "OtherScreen.h"

class OtherLayer : public OtherScreen {
public:
    static constexpr int kScreen = 801;
    static constexpr const char* kAnimation = "other_menu";
    static constexpr int kTagPopup = 1, kZPopup = 1, kTagDialog = 3;
    static constexpr int kTagGemBalance = 201, kTagLogout = 202, kTagReturn = 203;
    static constexpr int kSymbolUnused = 13, kSymbolLogout = 14, kSymbolReturn = 16;
    struct MenuButton {
        int tag;
        int symbol;
        const char* picture;
    };
    // Tags 101 .. 112 in symbols 1 .. 12, pictures under "png/setting/".
    static constexpr MenuButton kMenu[] = {
        {101, 1, "o_btn_m001.png"},  {102, 2, "o_btn_m002.png"},  {103, 3, "o_btn_m007.png"},
        {104, 4, "o_btn_m004.png"},  {105, 5, "o_btn_m005.png"},  {106, 6, "o_btn_m006.png"},
        {107, 7, "o_btn_m009.png"},  {108, 8, "o_btn_m008.png"},  {109, 9, "o_btn_m010.png"},
        {110, 10, "o_btn_m003.png"}, {111, 11, "o_btn_m011.png"}, {112, 12, "o_btn_m012.png"},
    };
    static constexpr const char* kPictureFolder = "png/setting/";
    static constexpr const char* kLogoutPicture = "png/setting/o_btn_s002.png";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";

    static OtherLayer* create(MainScene* scene);
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    void onButtonCallBack(CCNode* node, void* state);
    void onClickBtnInquiryCallBack();
    void requestGetInformation();
    void endRequestGetInformation(CCObject* reply);
    // The page in the in-game web view (an address; false: a local file's full path).
    void showWebDialog(const std::string& url, bool isUrl);

protected:
    OtherLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void dressScene(int scene) override;
    void buildWaitScene() override;

private:
    void onPopupClosed();
    void onNoticeClosed();
    void onErrorClosed(CCNode* node, void* state);
    void openPopup(int tag);
};
