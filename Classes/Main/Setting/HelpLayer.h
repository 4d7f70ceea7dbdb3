#pragma once
// Help (screen 806): the help tree of "json/mst_help.enc" one level at a time; an entry holding entries
// opens its level, a page opens in the in-game web view. Opened from the support popup with "2" or "3"
// it starts at that entry.

#include <string>

#include "CCArray.h"
#include "OtherScreen.h"

class HelpMenuInfos;
class TouchListLayer;

class HelpLayer : public OtherScreen {
public:
    static constexpr int kScreen = 806;
    static constexpr const char* kAnimation = "help_menu";
    static constexpr const char* kHelpFile = "json/mst_help.enc";
    static constexpr const char* kTop = "0";
    static constexpr int kSymbolReturn = 2, kTagReturn = 1, kTagList = 20, kTagFirstEntry = 101;
    static constexpr const char* kEntryPicture = "png/setting/btn_menu001.png";

    static HelpLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;

    void refreshLayer();
    void onHelpButtonCallBack(CCNode* node, void* state);
    // The level shown (the parent entry's id) and its entries.
    const std::string& getLevel() const { return m_level; }
    CCArray* getEntries() const { return m_entries.get(); }
    CCArray* getEntryButtons() const { return m_rows.get(); }
    HelpMenuInfos* getHelp() const { return m_help.get(); }
    // Opens the page of an entry's file; false (nothing opened) for a name refused as a path.
    bool openPage(const std::string& file);
    TouchListLayer* getList();

protected:
    HelpLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    void onReturn(CCNode* node, void* state);
    void onPageClosed();
    void refreshLater(float dt);
    CCRefPtr<HelpMenuInfos> m_help;
    CCRefPtr<CCArray> m_entries;
    CCRefPtr<CCArray> m_rows;
    std::string m_level = kTop;
};
