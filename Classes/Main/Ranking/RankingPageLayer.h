#pragma once
// The ranking screens that show a page in the web view: the rank rewards (screen 705), a page the game
// writes from the server's text, and the event's explanation (screen 706), a page of the download. The
// web view stands over the frame's page place once the screen is in, and is destroyed when it leaves.

#include <string>

#include "RankingBaseLayer.h"
#include "RankingRewardListData.h"

#include "CCWebView.h"

class RankingPageLayer : public RankingBaseLayer {
public:
    static constexpr int kSymbolPage = 3;
    CCWebView* getWebView() const { return m_webView.get(); }
    void onExit() override;
    void animeOut() override;

protected:
    RankingPageLayer(int sceneIn) : RankingBaseLayer(sceneIn, kHubScreen) {}
    ~RankingPageLayer() override = default;
    void fillWaitScene(CCFlashPlayer* player) override;
    // The page's full path; empty when there is none to show.
    virtual std::string pagePath() = 0;

private:
    void destroyWebView();
    CCRefPtr<CCWebView> m_webView;
};

class RankingRewardLayer : public RankingPageLayer {
public:
    static constexpr int kScreen = 705;
    static constexpr int kSceneIn = 12;
    static constexpr const char* kPage = "html/ranking/rewardranking.html";
    static constexpr int kDialogWriteFailed = 111;

    static RankingRewardLayer* create(MainScene* scene);
    // Writes the page whole (header, text, footer) under the folder, making "html/ranking/" first; its
    // full path, or empty (logged) when it could not be written.
    static std::string writePage(const std::string& writableFolder, const std::string& text);

    virtual RankingRewardListData* getRankingRewardListData() { return m_data.get(); }
    void endRequestGetRankingRewardList(CCObject* reply);

protected:
    RankingRewardLayer() : RankingPageLayer(kSceneIn) {}
    ~RankingRewardLayer() override = default;
    void sendFirstRequest(RankingInfo* event) override;
    std::string pagePath() override { return m_page; }

private:
    CCRefPtr<RankingRewardListData> m_data;
    std::string m_page;
};

class RankingAboutLayer : public RankingPageLayer {
public:
    static constexpr int kScreen = 706;
    static constexpr int kSceneIn = 15;
    static constexpr const char* kPageFormat = "html/ranking/about_ranking_%d.html";

    static RankingAboutLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

protected:
    RankingAboutLayer() : RankingPageLayer(kSceneIn) {}
    ~RankingAboutLayer() override = default;
    std::string pagePath() override;
};
