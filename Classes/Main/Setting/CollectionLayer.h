#pragma once
// The picture book (screen 805): every youkai of the master table as a grid of face tips, known ones
// opening their profile (screen 809), the others shown as unknown; back from a profile the grid stands
// where it was.

#include <string>
#include <vector>

#include "CCArray.h"
#include "OtherScreen.h"
#include "PopupLayer.h"
#include "TouchBoxListLayer.h"

class CollectionLayer : public OtherScreen, public TouchBoxListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 805;
    static constexpr const char* kAnimation = "character_book_menu";
    static constexpr int kSymbolReturn = 2, kSymbolCount = 4;
    static constexpr int kTagReturn = 1, kTagGrid = 2, kTagFirstCell = 20000, kTagTip = 10001;
    static constexpr int kColumns = 4;
    static constexpr const char* kCellPicture = "png/party/plate_z000.png";

    static CollectionLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void touchSpriteWasExposed(TouchBoxListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchBoxListLayer* list, TouchSprite* button, int index) override;

    void makeButtons();
    void onButtonCallBack(CCNode* node, void* state);
    const std::vector<std::string>& getYoukaiList() const { return m_youkai; }
    CCArray* getCells() const { return m_cells.get(); }
    TouchBoxListLayer* getGrid();

protected:
    CollectionLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    TouchSprite* makeButton(const std::string& id, int position, bool known);
    std::vector<std::string> m_youkai;
    CCRefPtr<CCArray> m_cells;
    bool m_busy = false;
};

class CollectionProfileLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 809;
    static constexpr int kTagProfile = 1;

    static CollectionProfileLayer* create(MainScene* scene);
    // Opens the profile of the youkai the book stored.
    void animeIn() override;
    void animeOut() override {}
    void endAnimeIn(CCNode* /*node*/) override {}
    void endAnimeOut(CCNode* /*node*/) override {}
    // The profile popup takes the back key itself.
    void onClickKeyBackCallBack() override {}
    void closeFinishCallback(CCNode* node) override;

protected:
    CollectionProfileLayer() = default;
};
