#pragma once
// Story replay (screen 807): the story scenes already seen, under three tabs (main story, bond quests,
// special quests); a row asks for confirmation and plays its scenes again in the story player, which
// brings the player back here.

#include <string>
#include <vector>

#include "CCArray.h"
#include "OtherScreen.h"

class ScenarioData;
class TouchListLayer;

class StoryLayer : public OtherScreen {
public:
    static constexpr int kScreen = 807;
    static constexpr const char* kAnimation = "story_book_menu";
    static constexpr const char* kRowAnimation = "story_book_parts_list";
    static constexpr const char* kPlateAnimation = "store_parts_list";
    enum ScenarioKind : int { kMain = 0, kBond = 1, kSpecial = 2 };
    static constexpr int kSymbolReturn = 2, kSymbolFirstTab = 3;
    static constexpr int kTagReturn = 1, kTagFirstTab = 11, kTagList = 20, kTagDialog = 21, kTagFirstRow = 101;
    static constexpr int kRowPlate = 0, kRowEpisode = 1, kRowTitle = 2;
    static constexpr const char* kTabPictures[3] = {"png/setting/btn_emaki_main.png", "png/setting/btn_emaki_kizuna.png",
                                                    "png/setting/btn_emaki_special.png"};
    static constexpr const char* kPrologueTitle = "序章";
    static constexpr const char* kPrologueScripts[4] = {"200000_s_a", "200000_s_b", "200000_s_c", "200000_s_d"};

    // One replayable story: its title and its scripts in playing order.
    struct Episode {
        std::string title;
        std::vector<std::string> scripts;
        std::string detailId;
    };

    static StoryLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;

    // The stories of the kind the player has seen, in the order they are shown.
    static std::vector<Episode> getScenarioList(ScenarioKind kind);
    void createScenarioList(ScenarioKind kind);
    // What the story player is handed for the episode (replay: back to this screen).
    static ScenarioData* makeScenarioData(ScenarioKind kind, const Episode& episode);
    void callScenarioPlay();
    void onScenarioButtonCallBack(CCNode* node, void* state);

    ScenarioKind getKind() const { return m_kind; }
    const std::vector<Episode>& getEpisodes() const { return m_episodes; }
    CCArray* getRows() const { return m_rows.get(); }
    int getChosen() const { return m_chosen; }

protected:
    StoryLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    void onButtonCallBack(CCNode* node, void* state);
    void onConfirmYes(CCNode* node, void* state);
    void onConfirmNo(CCNode* node, void* state);
    void closeDialog();
    TouchListLayer* getList();

    ScenarioKind m_kind = kMain;
    std::vector<Episode> m_episodes;
    CCRefPtr<CCArray> m_rows;
    int m_chosen = -1;
};
