// The sample player's home-screen news as the server gives it: notices, banner texts, a running ranking
// event with its rewards, a seal unlock, the residence cat's pick-up and an item exchange.

#include "Pieces.h"

#include <string>

namespace sample::servercalls {

namespace {

// Writes a double as the shortest plain decimal with at most six places. std::to_string gives 130
// as "130.000000"; cutting the trailing zeros leaves "130." and dropping the point leaves "130". A
// value of 2.5 stays "2.5".
std::string number(double n) {
    std::string text = std::to_string(n);
    // The cut stops at the decimal point, so zeros of the whole part survive: 100 becomes "100."
    // and not "1". The point must therefore be removed after the zeros, not before.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string notices() {
    std::string dated;
    // The comma goes in front of every entry but the first, told by the text still being empty, so
    // the list has no trailing comma and an empty kNotices gives a valid empty array.
    for (const Notice& notice : kNotices)
        dated += std::string(dated.empty() ? "" : ",") + "{\"id\":" + quoted(notice.id) + ",\"name\":" +
                 quoted(notice.title) + ",\"start_datetime\":" + number(kServerTime - notice.secondsBefore) +
                 ",\"body_text\":" + quoted(notice.body) + ",\"visible\":1}";
    // The fixed notice goes into a list of its own and has no id. Its update time is 86400
    // seconds, one day, before the server time.
    return "{\"mst_information2\":[" + dated + "],\"mst_information2_fixed\":[{\"name\":" + quoted(kFixedNoticeTitle) +
           ",\"body_text\":\"<p>請遵守遊戲規約。</p>\",\"visible\":1,\"update_datetime\":" +
           number(kServerTime - 86400) + "}]}";
}

std::string ranking() {
    std::string rows;
    int rank = 0;
    // The rank is the position in kRanking, counted from 1, so the table must be kept in ranking
    // order. kYoukai is read at the same position and needs at least as many entries.
    for (const RankedPlayer& p : kRanking) {
        ++rank;
        // Level and login time follow from the rank: rank 1 has level 50 and a login 600 seconds
        // back, rank 3 has level 30 and 1800 seconds. A sixth row would come out at level 0. Only
        // rank 2 is marked as a friend.
        rows += std::string(rank > 1 ? "," : "") + "{\"id\":" + quoted(p.playerId) + ",\"name\":" + quoted(p.name) +
                ",\"level\":" + number(60 - rank * 10) + ",\"last_login\":" + number(kServerTime - rank * 600) +
                ",\"rank\":" + number(rank) + ",\"accumulated_total_point\":" + number(p.points) +
                ",\"is_friend\":" + (rank == 2 ? "1" : "0") + ",\"character_data.id\":\"" + number(rank) +
                "\",\"character_data.mst_character_id\":" + quoted(kYoukai[rank - 1].characterId) +
                ",\"character_data.level\":" + number(kYoukai[rank - 1].level) + "}";
    }
    // kOwnRank counts from 1, hence the subtraction. Taking the points from the table keeps the
    // summary equal to the player's own row.
    const RankedPlayer& own = kRanking[kOwnRank - 1];
    return "{\"page_no\":1,\"max_page_no\":1,\"rank\":" + number(kOwnRank) +
           ",\"accumulated_total_point\":" + number(own.points) + ",\"ranking\":[" + rows + "]}";
}

}  // namespace

void addInformation(SampleDeployment& d) {
    d.addReply("InformationService.getInformation2", success(notices()));
    std::string banners;
    // The banners form an object keyed by id, not an array, so the ids in kBannerTexts have to
    // differ.
    for (const BannerText& b : kBannerTexts)
        banners += std::string(banners.empty() ? "" : ",") + quoted(b.id) + ":{\"information2_body_text\":" +
                   quoted(b.text) + "}";
    d.addReply("InformationService.getBannerInformation", success("{" + banners + "}"));
    // The body of this reply is a bare number, without an object around it.
    d.addReply("InformationService.getInformation2Top", success(number(kTopImageId)));

    d.addReply("QuestService.getRankingList", success(ranking()));
    // Rank and points come from the same constants as in ranking(), so the short reply and the
    // full list agree.
    d.addReply("QuestService.getRankingPoint",
               success("{\"rank\":" + number(kOwnRank) +
                       ",\"accumulated_total_point\":" + number(kRanking[kOwnRank - 1].points) + "}"));
    d.addReply("QuestService.getRankingPointRewardList", success("{\"point_rewards\":{\"1\":1,\"2\":0}}"));
    d.addReply("QuestService.getRankingRewardList",
               success("{\"text\":\"<p>第1名：鑽石500個</p><p>第2至10名：鑽石300個</p>\"}"));
    // The seal's id is used both as the key of the entry and inside it, and the two must be the
    // same.
    d.addReply("ItemService.UnlockSpecialQuestSeal",
               // The seal's one key is given up; the quest opens for the seal's three plays.
               success("{\"item_data\":{" + quoted(world::kSealItemId) +
                       ":0},\"special_quest_seals\":{" + quoted(kSealId) + ":{\"mst_special_quest_detail_id\":" +
                       quoted(kSealQuestDetailId) + ",\"mst_special_quest_seals_id\":" + quoted(kSealId) +
                       ",\"status\":1,\"open_num\":3,\"close_datetime\":0}}}"));

    // The material fields are totals after the pick-up and the d_ fields the amounts gained. Wood
    // 130 less 10 gives 120, fire 85 less 5 gives 80 and metal 48 less 8 gives 40, the stock that
    // the exchange reply below shows. The next pick-up is one hour after the server time.
    d.addReply("PlayerService.bakenekoPickupMaterial",
               success("{\"player\":{\"material_wood\":130,\"d_material_wood\":10,\"material_fire\":85,"
                       "\"d_material_fire\":5,\"material_earth\":60,\"d_material_earth\":0,\"material_metal\":48,"
                       "\"d_material_metal\":8,\"material_water\":100,\"d_material_water\":0},\"next_pickup_time\":" +
                       number(kServerTime + 3600) + "}"));
    // The trade costs 1000 money and adds one item: item_num is the new total, kItemCount + 1, not
    // the amount gained. The materials are left at the stock from before the pick-up.
    d.addReply("ExchangeService.exchangeItem",
               success("{\"player\":{\"money\":" + number(kMoney - 1000) +
                       ",\"material_wood\":120,\"material_fire\":80,\"material_earth\":60,\"material_metal\":40,"
                       "\"material_water\":100},\"mst_exchange\":[{\"mst_exchange_id\":" + quoted(kExchangeId) +
                       ",\"count\":1}],\"character_data_add\":{},\"character_data_remove\":{},"
                       "\"item_data_add\":{\"1\":{\"mst_item_id\":" + quoted(kItemId) + ",\"item_num\":" +
                       number(kItemCount + 1) + "}},\"item_data_remove\":{},\"presentbox\":0}"));
}

}  // namespace sample::servercalls
