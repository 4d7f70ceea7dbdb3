#pragma once
// The ranking event's point rewards (screen 702): the next reward to reach and a row per reward; and
// the history (screen 704): a banner per past event, newest first, each opening that event's list.

#include <string>
#include <vector>

#include "RankingBaseLayer.h"
#include "RankingPointData.h"
#include "RankingPointRewardListData.h"

class CCFlashPlayer;
class RankingPointRewardInfo;
class TouchListLayer;

class RankingPointRewardLayer : public RankingBaseLayer {
public:
    static constexpr int kScreen = 702;
    static constexpr int kSceneIn = 6;
    static constexpr int kSymbolHeader = 3;
    static constexpr int kTagList = 10, kTagHeader = 11;
    static constexpr const char* kRowPicture = "png/button/ranking_point_parts02.png";

    static RankingPointRewardLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    // The header's text: the points still missing to the next reward, or the last reward reached.
    static std::string headerText(CCArray* sortedRewards, double points);
    static std::string rewardText(RankingPointRewardInfo* reward);

    virtual CCArray* getPointRewardArray() { return m_rewards.get(); }
    virtual RankingPointData* getRankingPointData() { return m_points.get(); }
    virtual RankingPointRewardListData* getRankingPointRewardListData() { return m_got.get(); }
    virtual RankingPointRewardInfo* getNextRankingPointReward();
    TouchListLayer* getList();

    void endRequestGetRankingPointRewardList(CCObject* reply);

protected:
    RankingPointRewardLayer() : RankingBaseLayer(kSceneIn, kHubScreen) {}
    ~RankingPointRewardLayer() override = default;
    void sendFirstRequest(RankingInfo* event) override;
    void fillScene(CCFlashPlayer* player, int scene) override;

private:
    void buildList();
    CCRefPtr<CCArray> m_rewards;
    CCRefPtr<RankingPointData> m_points;
    CCRefPtr<RankingPointRewardListData> m_got;
};

class RankingHistoryLayer : public RankingBaseLayer {
public:
    static constexpr int kScreen = 704;
    static constexpr int kSceneIn = 9;
    static constexpr int kTagList = 10;
    static constexpr const char* kBannerFormat = "png/ranking/history_banner_%d.png";

    static RankingHistoryLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    // The ids of the events over at the time, latest start first.
    static std::vector<std::string> pastEvents(double now);
    virtual CCArray* getBtnList() { return m_banners.get(); }
    TouchListLayer* getList();

protected:
    RankingHistoryLayer() : RankingBaseLayer(kSceneIn, kHubScreen) {}
    ~RankingHistoryLayer() override = default;
    void fillWaitScene(CCFlashPlayer* player) override;

private:
    void onBanner(CCNode* node, void* state);
    CCRefPtr<CCArray> m_banners;
    std::vector<std::string> m_events;
};
