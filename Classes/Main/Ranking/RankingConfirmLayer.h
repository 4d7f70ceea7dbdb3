#pragma once
// The ranking list of an event (screen 703) in three modes: the overall top, the players around the
// player's own rank, and the player's friends; one page at a time with paging buttons at its end.

#include "CCFlashPlayer.h"
#include "RankingBaseLayer.h"
#include "RankingListData.h"

class TouchListLayer;

class RankingConfirmLayer : public RankingBaseLayer {
public:
    static constexpr int kScreen = 703;
    static constexpr int kSceneIn = 3;
    static constexpr int kHistoryScreen = 704;
    static constexpr const char* kPartsAnimation = "ranking_event_parts_list";
    enum Modes : int { kModeTop = 1, kModeAround = 2, kModeFriends = 3 };
    // The mode buttons (objects 3 .. 5, tags 2 .. 4) and the paging buttons (tags 5 .. 8).
    static constexpr int kSymbolFirstMode = 3;
    static constexpr int kTagOverall = 2, kTagFriends = 3, kTagAround = 4;
    static constexpr int kTagFirstPage = 5, kTagPreviousPage = 6, kTagNextPage = 7, kTagLastPage = 8;
    static constexpr int kTagList = 10;
    static constexpr int kRowScene = 0, kPagingScene = 6;
    static constexpr int kRowRank = 1, kRowPoint = 2, kRowName = 3, kRowLevel = 4, kRowFace = 5;
    static constexpr int kPagingFirst = 1, kPagingPrevious = 2, kPagingNext = 3, kPagingLast = 4, kPagingText = 5;
    // Rows up to this rank use the top-rank form.
    static constexpr int kTopRanks = 3;
    static constexpr int kDialogNoTop = 901, kDialogNoList = 902;

    static RankingConfirmLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    // The page a paging button asks for, within 1 .. the last page.
    static int pageFor(int tag, int current, int last);
    // The rank as a row shows it.
    static std::string rankText(int rank);

    virtual RankingListData* getRankingListData() { return m_data.get(); }
    virtual void setRankingListData(RankingListData* data) { m_data = data; }
    virtual CCArray* getBtnPagingGroup() { return m_paging.get(); }
    virtual CCFlashPlayer* getBaseParts() { return m_parts.get(); }
    int getMode() const { return m_mode; }
    TouchListLayer* getList();

    void requestList(int mode, int page);
    void endRequestGetRankingList(CCObject* reply);

protected:
    RankingConfirmLayer() : RankingBaseLayer(kSceneIn, 701) {}
    ~RankingConfirmLayer() override = default;
    void sendFirstRequest(RankingInfo* event) override;
    void fillWaitScene(CCFlashPlayer* player) override;

private:
    void refill();
    void onMode(CCNode* node, void* state);
    void onPaging(CCNode* node, void* state);

    CCRefPtr<RankingListData> m_data;
    CCRefPtr<CCArray> m_paging;
    CCRefPtr<CCFlashPlayer> m_parts;
    CCRefPtr<CCFlashPlayer> m_faceSet;
    int m_mode = kModeTop;
    int m_requestedMode = kModeTop;
};
