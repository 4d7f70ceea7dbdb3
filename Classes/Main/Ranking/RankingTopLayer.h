#pragma once
// The ranking event's hub (screen 701): the event's top pictures in a strip that scrolls on by itself and
// wraps round, the player's rank and points, and buttons to the ranking list, the rank rewards, the point
// rewards, the explanation and the event's special quest.

#include <string>
#include <vector>

#include "CCScrollView.h"
#include "MainScene.h"
#include "RankingBaseLayer.h"
#include "RankingPointData.h"

class CCScrollViewPage;

class RankingTopLayer : public RankingBaseLayer {
public:
    static constexpr int kScreen = 701;
    static constexpr int kSceneIn = 0;
    static constexpr int kSymbolStrip = 1, kSymbolFirstButton = 3, kSymbolRank = 8, kSymbolPoint = 9;
    static constexpr int kButtons = 5;
    static constexpr int kTagStrip = 6;
    static constexpr float kPageWidth = 640;
    static constexpr const char* kTopImageFormat = "png/ranking/ranking_top_%d.webp";
    static constexpr const char* kButtonFormat = "png/button/btn_ranktop%02d.png";
    static constexpr float kDefaultInterval = 4.0f;
    static constexpr int kDefaultSkipCount = 1;
    static constexpr int kQuestScreen = 208;

    static RankingTopLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    // The offset the strip jumps to when it has come to the page (pages 0 and count + 1 are the copies
    // at the ends); false when the page is a real one.
    static bool wrapOffset(int page, int count, float* offset);
    // Where an auto-scroll tick starts from: the current page's offset while it is a real page, else the
    // strip's start.
    static float autoScrollStart(float offset, int count);

    virtual RankingPointData* getRankingPointData() { return m_points.get(); }
    virtual void setRankingPointData(RankingPointData* data) { m_points = data; }
    virtual const std::vector<std::string>& getRankingTopImages() const { return m_images; }
    virtual float getAutoScrollInterval() const { return m_interval; }
    virtual void setAutoScrollInterval(float seconds) { m_interval = seconds; }
    virtual int getSkipCount() const { return m_skipCount; }
    virtual void setSkipCount(int count) { m_skipCount = count; }
    int getSkipCounter() const { return m_skip; }
    CCScrollViewPage* getStrip();

    void kickAutoScroll();
    void onAutoScroll(float dt);
    // A page change seen by the strip's check.
    void pageChanged(int page);
    void endRequestGetRankingPoint(CCObject* reply);
    void update(float dt) override;

protected:
    RankingTopLayer() : RankingBaseLayer(kSceneIn, MainScene::kLayerMyPage) {}
    ~RankingTopLayer() override = default;
    void sendFirstRequest(RankingInfo* event) override;
    void fillScene(CCFlashPlayer* player, int scene) override;
    void fillWaitScene(CCFlashPlayer* player) override;

private:
    void buildStrip(CCFlashPlayer* player);
    void onButton(CCNode* node, void* state);

    CCRefPtr<RankingPointData> m_points;
    std::vector<std::string> m_images;
    float m_interval = kDefaultInterval;
    int m_skipCount = kDefaultSkipCount;
    int m_skip = 0;
    int m_lastPage = 1;
};
