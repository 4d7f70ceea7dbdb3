// The gem shop's artwork: the age notice, the product menu and its rows, the pack icons and the buttons
// the shop puts into them; the named player `shopper`, who has no gems and whose first purchase the
// server grants (a receipt sent again is answered as one already granted).

#include <string>
#include <vector>

#include "GemShopAgeLayer.h"
#include "Pieces.h"
#include "ShopListLayer.h"

namespace sample::shop {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

// Frames of the scenes that move a screen in or out; the waiting scenes between them have a single
// frame.
constexpr int kSceneFrames = 6;
constexpr Colour kAgeButtonPlace{0, 0, 0, 0};
constexpr Colour kTextPlace{0, 0, 0, 0};
constexpr Colour kRibbonColour{200, 200, 220};

// The three scenes share one symbol list, copied into each. The plate has index 0, so age_button_0
// sits at index 1 and age_button_3 at index 4.
std::vector<SampleScene> ageScenes() {
    std::vector<SampleSymbol> s{box("age_plate", kAgePlateBox, kAgePlateColour)};
    for (int b = 0; b < 4; ++b) s.push_back(box("age_button_" + std::to_string(b), kAgeButtonBoxes[b], kAgeButtonPlace));
    return {{"age_in", s, kSceneFrames}, {"age_wait", s, 1}, {"age_out", s, kSceneFrames}};
}

std::vector<SampleScene> menuScenes() {
    const std::vector<SampleSymbol> s{box("menu_plate", kMenuPlateBox, kMenuPlateColour),
                                      box("menu_title", kMenuTitleBox, {90, 90, 120}),
                                      box("menu_return", kMenuReturnBox, kReturnColour, "btn_return.png")};
    std::vector<SampleScene> scenes;
    // The three fillers take indices 0 to 2, which puts menu_in at 3, menu_wait at 4 and menu_out
    // at 5. Removing one would shift the scenes behind it.
    for (int i = 0; i < 3; ++i) scenes.push_back({"menu_unused_" + std::to_string(i), {spare("menu_unused", i)}});
    scenes.push_back({"menu_in", s, kSceneFrames});
    scenes.push_back({"menu_wait", s, 1});
    scenes.push_back({"menu_out", s, kSceneFrames});
    return scenes;
}

// Builds the two kinds of row. Symbols are placed by the index constants of ShopListLayer, not in
// drawing order, so the artwork follows that class when its constants change.
std::vector<SampleScene> rowScenes() {
    using L = ShopListLayer;
    // The size comes from the price symbol, which must therefore keep the highest index used in a
    // plain row; a larger one would be written past the end of the vector.
    std::vector<SampleSymbol> plain(L::kPlainPrice + 1);
    plain[0] = box("row_plain", kRowBox, kPlainRowColour);
    plain[L::kRowIcon] = box("row_icon", kRowIconBox, kIconColour, "gem_place.png");
    plain[L::kPlainHidden] = box("row_plain_ribbon", kRowRibbonBox, kRibbonColour);
    plain[L::kPlainBuy] = box("row_buy", kRowBuyBox, kBuyColour, "buy_place.png");
    plain[L::kPlainAmount] = box("row_amount", kRowAmountBox, kTextPlace);
    plain[L::kPlainPrice] = box("row_price", kRowPriceBox, kTextPlace);
    // The mark must likewise be the last symbol of a campaign row, because its index sets the size
    // of the list.
    std::vector<SampleSymbol> campaign(L::kCampaignMarkSymbol + 1);
    campaign[0] = box("row_campaign", kRowBox, kCampaignRowColour);
    campaign[L::kRowIcon] = box("row_icon", kRowIconBox, kIconColour, "gem_place.png");
    // Indices 2 and 5 are given fillers, so that the named symbols of the campaign row keep their
    // numbers.
    campaign[2] = spare("row_campaign", 2);
    campaign[L::kCampaignHidden] = box("row_campaign_ribbon", kRowRibbonBox, kRibbonColour);
    campaign[L::kCampaignBuy] = box("row_buy", kRowBuyBox, kBuyColour, "buy_place.png");
    campaign[5] = spare("row_campaign", 5);
    campaign[L::kCampaignAmount] = box("row_amount", kRowAmountBox, kTextPlace);
    campaign[L::kCampaignPrice] = box("row_price", kRowPriceBox, kTextPlace);
    campaign[L::kCampaignMarkSymbol] = box("row_mark", kRowMarkBox, kTextPlace);
    std::vector<SampleScene> scenes{{"row_plain", plain}};
    // The fillers run from 1 up to just before kRowCampaign, so the campaign row lands exactly on
    // that index. If the constant were 4, fillers 1, 2 and 3 would be added and the campaign row
    // would be scene 4.
    for (int i = 1; i < static_cast<int>(L::kRowCampaign); ++i)
        scenes.push_back({"row_unused_" + std::to_string(i), {spare("row_unused", i)}});
    scenes.push_back({"row_campaign", campaign});
    return scenes;
}

// Takes the default player's JSON and overwrites its two gem counts in the text, leaving the other
// fields as they are. gem gets the number passed in and free_gem becomes 0.
std::string shopperPlayer(int gems) {
    std::string json = servercalls::player();
    // The opening quote belongs to the search text: it keeps the search for gem from stopping
    // inside free_gem. Both keys must be present in the player's JSON, since the result of find is
    // used unchecked.
    for (const char* key : {"\"gem\":", "\"free_gem\":"}) {
        const std::size_t at = json.find(key) + std::string(key).size();
        // The old value runs from behind the colon to the next comma or closing brace, so its
        // length doesn't matter and the field may also be the last one. This holds for plain
        // numbers only.
        json.replace(at, json.find_first_of(",}", at) - at, key == std::string("\"gem\":") ? std::to_string(gems) : "0");
    }
    return json;
}

}  // namespace

// The animations are registered under the names that the layers themselves hold, so the screens
// and the artwork can't drift apart.
void add(SampleDeployment& d) {
    d.addAnimation(GemShopAgeLayer::kAnimation, ageScenes()).downloaded();
    d.addAnimation(ShopListLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(ShopListLayer::kRowAnimation, rowScenes()).downloaded();

    struct Picture {
        std::string path;
        int width, height;
        Colour colour;
        std::string label;
    };
    // The buy button's picture takes its size from its place in the row, with any fraction cut off
    // by the cast.
    const Picture pictures[] = {
        {"png/button/btn_rgr_l017.png", 120, 60, {90, 160, 90}, "-15"},
        {"png/button/btn_rgr_l018.png", 120, 60, {90, 160, 160}, "16-19"},
        {"png/button/btn_rgr_l019.png", 120, 60, {160, 160, 90}, "20+"},
        {ShopListLayer::kBuyImage, static_cast<int>(kRowBuyBox.width), static_cast<int>(kRowBuyBox.height), kBuyColour,
         "BUY"},
    };
    for (const Picture& p : pictures) d.addPicture(p.path, p.width, p.height, p.colour, p.label).downloaded();
    // Adds gem_1.png to gem_5.png, labelled G1 to G5, each in the size of the row's icon place.
    for (int g = 1; g <= 5; ++g)
        d.addPicture(std::string(ShopListLayer::kIconFolder) + "gem_" + std::to_string(g) + ".png",
                     static_cast<int>(kRowIconBox.width), static_cast<int>(kRowIconBox.height), kIconColour,
                     "G" + std::to_string(g))
            .downloaded();

    // The replies below belong to this named player, so the default player's status stays as set
    // elsewhere.
    SamplePlayer& p = d.player(kPlayer);
    p.addReply("PlayerService.getNowPlayerStatusAll", success(shopperPlayer(0)));
    p.addReply("PlayerService.getCampaignInfo", success("{\"gacha_campaign\":{},\"store_campaign\":{\"gs1\":0}}"));
    // The first receipt is granted; the same receipt again (a repair) is one the server already granted.
    p.addReplies("StoreService.buyGemAndroid",
                 {success("{\"player\":[" + shopperPlayer(kBoughtGems) + "],\"store_campaign\":{\"gs1\":0}}"),
                  success("{}", 10002)});
}

}  // namespace sample::shop
