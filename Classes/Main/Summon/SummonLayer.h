#pragma once
// The summon top (screen 301): the running gem summon as a self-scrolling strip of pictures with its
// banner, the single and ten-pull buttons (each with the pulls the player can afford), the material
// summon and contents buttons and the owned youkai against the box limit. When a collaboration summon
// runs, the banner switches the whole screen between the two summons. A summon button checks the box and
// the gems before it leads to the summon's start screen.

#include <string>
#include <vector>

#include "CCArray.h"
#include "GachaData.h"
#include "MainLayer.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class PageScrollLayer;

// The badge of a count on a button: the shared parts' scene 7 at the sprite's centre plus the offset,
// the text in its symbol 0. Nothing for an empty text. Unless keepScale, the badge's symbols 0 and 1 are
// drawn at 0.8.
void showNewIcon(CCNode* sprite, const std::string& text, const CCPoint& offset, bool keepScale);

class SummonLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 301;
    static constexpr const char* kAnimation = "y_gacha_menu";
    static constexpr const char* kCharmAnimation = "y_gacha_charm";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr const char* kTopPicture = "g_pic_t01.png";
    enum Symbols : int {
        kSymbolMaterial = 5,
        kSymbolRecipes = 11,
        kSymbolHistory = 12,
        kSymbolContents = 14,
        kSymbolCount = 15,
        kSymbolLimit = 16
    };
    enum Tags : int {
        kTagPlayer = 0,
        kTagStrip = 1,
        kTagMaterial = 2,
        kTagBanner = 3,
        kTagOne = 4,
        kTagTen = 5,
        kTagCharmOne = 6,
        kTagCharmTen = 7,
        kTagAgree = 8,
        kTagTutorial = 9,
        kTagBoxFull = 10,
        kTagMaterialShort = 11,
        kTagContents = 12
    };
    static constexpr const char* kMaterialPicture = "png/button/g_btn_l001.png";
    static constexpr const char* kContentsPicture = "png/button/summon_list.png";
    static constexpr const char* kGemsShortText = "\n靈玉數量不足。\n要購買靈玉嗎？";
    static constexpr float kStripBottom = 435, kStripHeight = 530, kPageWidth = 640;
    static constexpr int kMaterialNeeded = 30;
    // The count's and the limit's labels (children of the animation), and a button's badge.
    static constexpr int kTagCountLabel = 115, kTagLimitLabel = 116, kTagBadge = 77;
    static constexpr int kLessonStep = 14;

    static SummonLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void onExit() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void closeFinishCallback(CCNode* node) override;

    virtual void endAnimeCharm(CCNode* node);
    virtual GachaData* getGachaDataNormal() const { return m_normal.get(); }
    virtual void setGachaDataNormal(GachaData* data) { m_normal = data; }
    virtual GachaData* getGachaDataCollabo() const { return m_collabo.get(); }
    virtual void setGachaDataCollabo(GachaData* data) { m_collabo = data; }
    virtual int getEnterGachaID() const { return m_enterGachaId; }
    virtual void setEnterGachaID(int id) { m_enterGachaId = id; }
    virtual void animeOut2();
    virtual void endAnimeOut2(CCNode* node);
    virtual float getAutoScrollInterval() const { return m_interval; }
    virtual void setAutoScrollInterval(float seconds) { m_interval = seconds; }
    virtual int getSkipCount() const { return m_skip; }
    virtual void setSkipCount(int count) { m_skip = count; }

    // The set shown: the collaboration set while it is chosen, else the normal set (either may be null).
    GachaData* getNowGachaData() const;
    int getShownSet() const { return m_shownSet; }
    // The checks and the jump of a summon button.
    void gotoGacha(const std::string& id, TouchSprite* button);
    void updateYoukaiCount();

    void pushButtonGacha(CCNode* node, void* state);
    void pushButtonSummonNormal(CCNode* node, void* state);
    void pushButtonSummonContents(CCNode* node, void* state);
    void pushButtonGachaBanner(CCNode* node, void* state);
    void pushButton(CCObject* button);
    void onLeftButtonCallBack();
    void onRightButtonCallBack();
    void onCloseYoukaiOverDialogCallBack();

    // The strip: the page shown (offset / −640) and the wait counter of the automatic scroll.
    PageScrollLayer* getStrip();
    int getStripPage();
    int getWaitCount() const { return m_wait; }
    void pageChangedCB(CCObject* page);
    void onAutoScroll(float dt);
    CCFlashPlayer* getPlayer();

protected:
    SummonLayer() = default;
    ~SummonLayer() override = default;

private:
    bool inLesson() const;
    void createBannerLayer();
    void createBanner();
    void createPullButtons();
    void createCharms();
    void kickAutoScroll();
    void resetAutoScroll();
    void jumpToPage(int page);
    void scrollToPage(int page);
    void removeParts();
    void playOut(SEL_CallFuncN end);
    void openGemShop();
    void openBoxFull();

    CCRefPtr<GachaData> m_normal, m_collabo;
    int m_enterGachaId = 0;
    float m_interval = 4.0f;
    int m_skip = 1;
    int m_shownSet = 0;
    int m_wait = 0;
    bool m_firstImageApplied = false;
    // The charm scenes per button (0 single, 1 ten) and the one playing.
    std::vector<int> m_charmScenes[2];
    int m_charmPlaying[2] = {0, 0};
    // Held while the buttons are on the screen (the animation holds them as children too).
    CCRefPtr<CCArray> m_buttons;
};
