#pragma once
// The gem shop's product list: scenes 3 in, 4 wait, 5 out of "store_menu" (symbol 2 the return button's
// place), and one row per pack of this platform from "store_parts_list" in a scrolling list: scene 4 for
// a pack whose limited campaign runs (amount, price and, for a limited one, the first-purchase mark),
// scene 0 for a plain one. Of packs sharing a display slot the table's choice for that slot is shown.
// Selected: the row index (getSelectData its pack), −1 return or the back key.

#include <vector>

#include "CCArray.h"
#include "GemStoreInfos.h"
#include "PopupLayer.h"

class GemStoreInfo;
class TouchListLayer;

class ShopListLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "store_menu";
    static constexpr const char* kRowAnimation = "store_parts_list";
    static constexpr const char* kReturnImage = "png/button/btn_return.png";
    static constexpr const char* kBuyImage = "png/button/btn_buy.png";
    static constexpr const char* kIconFolder = "png/item/";
    static constexpr const char* kCampaignMark = "首儲優惠";
    enum Scenes : unsigned int { kSceneIn = 3, kSceneWait = 4, kSceneOut = 5 };
    enum RowScenes : unsigned int { kRowPlain = 0, kRowCampaign = 4 };
    enum Tags : int { kTagPlayer = 5, kTagReturn = 6, kTagList = 7, kTagFirstRow = 201 };
    enum Symbols : int { kSymbolReturn = 2 };
    // Row symbols: the icon, and per row kind the hidden one, the buy image, the amount and the price.
    enum RowSymbols : int {
        kRowIcon = 1,
        kPlainHidden = 2, kPlainBuy = 3, kPlainAmount = 4, kPlainPrice = 5,
        kCampaignHidden = 3, kCampaignBuy = 4, kCampaignAmount = 6, kCampaignPrice = 7, kCampaignMarkSymbol = 8,
    };
    static constexpr float kListMargin = 20;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListHeight = 750;

    CREATE_FUNC(ShopListLayer)
    bool init() override;

    // The pack of the chosen row; null when Selected is negative or past the rows.
    GemStoreInfo* getSelectData() const;
    // The packs shown, in row order.
    const std::vector<GemStoreInfo*>& getShownPacks() const { return m_shown; }
    // Every row button of the list takes touches again.
    void allEnableTouchButtons();

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    CCFlashPlayer* getPlayer();
    TouchListLayer* getList();
    // The row buttons, in row order.
    CCArray* getRows() const { return m_rows.get(); }

    // The packs a table shows, in row order (walked in table order, this platform's only, one per slot).
    static std::vector<GemStoreInfo*> packsToShow(GemStoreInfos* table);

protected:
    ShopListLayer() = default;
    ~ShopListLayer() override;

    void createLayer() override;

private:
    CCNode* makeRow(GemStoreInfo* pack, int index);
    void rowPressed(CCNode* node, void* state);
    void returnPressed(CCNode* node, void* state);

    CCRefPtr<GemStoreInfos> m_table;
    std::vector<GemStoreInfo*> m_shown;
    CCRefPtr<CCArray> m_packs;  // holds the packs shown
    CCRefPtr<CCArray> m_rows;
    bool m_outStarted = false;
};
