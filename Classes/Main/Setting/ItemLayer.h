#pragma once
// Belongings (screen 814): one row per owned item with its icon, name and count; an item that can be
// used has a use button, which for the seal items leads to the sealed quests.

#include <vector>

#include "CCArray.h"
#include "OtherScreen.h"
#include "TouchListLayer.h"

class MyItem;

class ItemLayer : public OtherScreen {
public:
    static constexpr int kScreen = 814;
    static constexpr const char* kAnimation = "belongings_menu";
    enum BelongingsAnimeTypes : int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2, kSceneRow = 3 };
    static constexpr int kSymbolReturn = 2, kTagReturn = 1, kTagList = 20, kTagFirstRow = 101, kTagUse = 1;
    static constexpr int kRowBase = 0, kRowIcon = 1, kRowName = 2, kRowCount = 3, kRowUse = 4;
    static constexpr int kUsableType = 1, kSealedQuestScreen = 209;

    static ItemLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void createListButtons();
    TouchSprite* createListButton(int index);
    void onItemButtonCallBack(CCNode* node, void* state);
    const std::vector<MyItem*>& getItems() const { return m_items; }
    CCArray* getRows() const { return m_rows.get(); }

protected:
    ItemLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    void onButtonCallBack(CCNode* node, void* state);
    std::vector<MyItem*> m_items;
    CCRefPtr<CCArray> m_rows;
};
