#pragma once
// The quest top (screen 201): one map of the normal quests at a time, its areas as markers on the map and
// as a strip of buttons, the cat standing on the chosen area, the share of its local enemies found, the
// badge cycling through the area's special-period effects, arrows to the neighbouring maps and the way to
// the bond and special quests. The chosen map and area live in the hub, so a return shows them again.

#include <string>
#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "NormalQuestInfos.h"
#include "NormalQuestMapInfo.h"
#include "QuestDataArray.h"

class AreaScrollLayer;
class CCFlashPlayer;
class CCFlashSprite;

class QuestTopLayer : public MainLayer {
public:
    static constexpr int kScreen = 201;
    static constexpr const char* kAnimation = "y_quest";
    static constexpr const char* kCatAnimation = "char_neko_0219";
    enum QuestAnimeTypes : int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2 };
    static constexpr int kTagPlayer = 0, kTagStrip = 1, kTagMoved = 2, kTagBadge = 3;
    static constexpr int kZStrip = 3, kZMoved = 4, kZBadge = 5;
    static constexpr int kTagCat = 5, kZCat = 2, kTagFirstMarker = 301, kZMarker = 1, kTagFirstArea = 201;
    static constexpr int kTagLeft = 103, kTagRight = 104, kTagPercentage = 6;
    static constexpr int kSymbolMap = 1, kSymbolLeft = 8, kSymbolRight = 9, kSymbolMoved = 10, kSymbolPercentage = 12,
                         kSymbolMapName = 13, kSymbolBadge = 14, kSymbolBondCount = 19;
    static constexpr int kHiddenSymbols[3] = {17, 18, 20};
    static constexpr int kSpecialPeriodSymbols[2] = {15, 16};
    static constexpr int kBondButton = 7, kSpecialButton = 8;
    static constexpr float kCatLift = 50, kCatWalk = 0.5f;
    static constexpr const char* kLeftPicture = "png/button/btn_arrow_left.png";
    static constexpr const char* kRightPicture = "png/button/btn_arrow_right.png";

    static QuestTopLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    // The back key has no effect on the quest top.
    void onClickKeyBackCallBack() override {}
    bool canDateChanged() override;
    virtual void endAnimeTap(CCNode* node);

    void onAreaButtonCallBack(CCNode* node, void* state);
    void onLeftButtonCallBack(CCNode* node, void* state);
    void onRightButtonCallBack(CCNode* node, void* state);
    void onPushBtnCallBack(CCObject* button);
    void onKizunaButtonCallBack();
    void onSpecialButtonCallBack();
    void onAreaChangeCallBack();

    // The area buttons' picture state: 2 for a locked area, else 3 with an experience campaign on its first
    // stage, else its status.
    static int buttonState(int status, bool campaign);
    // The button's place among the animation's buttons, from 1; 0 for none of them.
    static int buttonPosition(CCFlashPlayer* player, CCObject* button);

    int getMapIndex() const { return m_mapIndex; }
    NormalQuestMapInfo* getMap() const { return m_map; }
    CCFlashPlayer* getPlayer();
    AreaScrollLayer* getStrip();
    CCFlashSprite* getMapSprite();
    CCNode* getCat();
    CCFlashPlayer* getBadge();
    const std::vector<int>& getEffects() const { return m_effects; }
    int getEffectCursor() const { return m_effectCursor; }

protected:
    QuestTopLayer() = default;
    ~QuestTopLayer() override = default;

private:
    void changeSceneIndex(QuestAnimeTypes type);
    void createWaitScene();
    void createAreaParts();
    void setQuestEffects(int areaIndex);
    void playBadge(int scene);
    void onClickArrowButton(int mapIndex);
    void updatePercentage(int areaIndex);
    CCPoint catPlace(int areaIndex);
    int selectedAreaIndex() const;

    int m_mapIndex = 0;
    bool m_reentering = false;
    CCRefPtr<NormalQuestInfos> m_quests;
    CCRefPtr<NormalQuestMapInfo> m_map;
    CCRefPtr<QuestDataArray> m_records;
    CCRefPtr<CCArray> m_arrows;
    std::vector<int> m_effects{0};
    int m_effectCursor = 0;
};
