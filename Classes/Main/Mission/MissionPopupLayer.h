#pragma once
// The mission detail screen's popup: a reward just taken (with whether the mission unlocked further
// missions), or a reward that cannot be taken because it would pass a limit, and by how much. It shows
// the reward's icon and amount, or the five materials' icons and amounts for the all-materials rewards,
// and calls its close handler once its out scene has played.
//
// Touch: one at a time, 10 below the parent's priority, and every touch that reaches it is swallowed;
// its OK button sits one above it. The parent and the close handler's target are not retained: the
// parent owns the popup.

#include <string>
#include <vector>

#include "CCLayer.h"
#include "CCSelectors.h"
#include "MissionInfo.h"

class CCFlashPlayer;

class MissionPopupLayer : public CCLayer {
public:
    enum PopupTypes : int { kTypeReward = 1, kTypeOverLimit = 2 };
    static constexpr const char* kAnimation = "mission_popup";
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l002.png";
    static constexpr int kTagPlayer = 0, kTagOk = 1;
    static constexpr int kPriorityStep = 10;
    static constexpr int kSlots = 5;
    static constexpr int kAmountFont = 1;

    // The scenes and symbols of the animation that a type uses; a symbol of -1 is absent.
    struct Indices {
        int in, wait, out;
        int ok, single, notice;
        int firstIcon, firstAmount, firstFurther;
    };
    static Indices indicesFor(PopupTypes type);

    static MissionPopupLayer* create(CCLayer* parent);

    void setMissionInfo(MissionInfo* mission) { m_mission = mission; }
    MissionInfo* getMissionInfo() const { return m_mission.get(); }
    // The excess values of an over-limit popup: one, or five for the all-materials rewards.
    void setOverNum(const std::vector<int>& values) { m_overNum = values; }
    const std::vector<int>& getOverNum() const { return m_overNum; }
    void addCloseHandler(CCObject* target, SEL_CallFunc handler);

    void animeIn(PopupTypes type);
    void animeOut();
    PopupTypes getType() const { return m_type; }
    CCFlashPlayer* getPlayer();

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    MissionPopupLayer() = default;
    ~MissionPopupLayer() override = default;
    [[nodiscard]] bool init(CCLayer* parent);

private:
    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);
    void okPressed(CCNode* node, void* state);
    // The wait scene's content: icons, amounts, the notice and the OK button.
    void fillWaitScene(CCFlashPlayer* player);
    std::string amountText(int slot) const;

    CCLayer* m_parent = nullptr;
    CCRefPtr<MissionInfo> m_mission;
    std::vector<int> m_overNum;
    PopupTypes m_type = kTypeReward;
    Indices m_indices = indicesFor(kTypeReward);
    bool m_closing = false;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
};
