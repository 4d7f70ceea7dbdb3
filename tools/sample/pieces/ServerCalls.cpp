// The sample player's data as the server calls after the sign-in give it, and the plain answers of the
// actions, so that every screen built on these calls runs against the gateway.

#include "Pieces.h"

#include <string>

namespace sample::servercalls {

namespace {

std::string number(int n) { return std::to_string(n); }

}  // namespace

std::string player() {
    return "{\"name\":" + quoted(kPlayerName) + ",\"status\":1,\"level\":" + number(kPlayerLevel) +
           ",\"experience\":340,\"stamina\":20,\"max_stamina\":" + number(core::rankMaxStamina(kPlayerLevel)) +
           ",\"money\":" + number(kMoney) +
           ",\"material_wood\":120,\"max_material_wood\":1000,\"material_fire\":80,\"max_material_fire\":1000,"
           "\"material_earth\":60,\"max_material_earth\":1000,\"material_metal\":40,\"max_material_metal\":1000,"
           "\"material_water\":100,\"max_material_water\":1000,\"gem\":" +
           number(kGem) + ",\"free_gem\":" + number(kFreeGem) + ",\"max_character\":100,\"max_friend\":" +
           number(core::rankMaxFriend(kPlayerLevel)) + ",\"invitation_code\":\"SAMPLE01\",\"invitee\":0,\"max_cost\":" +
           number(core::rankMaxCost(kPlayerLevel)) +
           ",\"next_heal_second\":180,\"invitation_id\":\"\",\"main_house_level\":2,\"warehouse_level\":1,"
           "\"sub_house_level\":1,\"hot_spring_level\":1,\"gate_level\":1,\"bakeneko_level\":1,"
           "\"mst_store\":{\"1\":{\"available\":1}},\"mst_ranking_ids\":[],\"mst_exchange\":{}}";
}

namespace {

std::string youkaiBox() {
    std::string json = "{\"character_data\":{";
    bool first = true;
    for (const Youkai& y : kYoukai) {
        json += std::string(first ? "" : ",") + quoted(y.cardNo) + ":{\"id\":" + quoted(y.cardNo) +
                ",\"mst_character_id\":" + quoted(y.characterId) + ",\"status\":0,\"favorite\":0,\"level\":" +
                number(y.level) + ",\"experience\":0,\"bond_level\":1,\"bond_experience\":0,\"skill_level\":1,"
                                  "\"bonus_num\":0,\"skill_extension_num\":0}";
        first = false;
    }
    return json + "}}";
}

std::string parties() {
    return "{\"party\":[{\"id\":" + quoted(kCurrentPartyId) + ",\"status\":1,\"party_detail\":[" +
           "{\"id\":\"1\",\"character_id\":" + quoted(kYoukai[0].cardNo) + "},{\"id\":\"2\",\"character_id\":" +
           quoted(kYoukai[1].cardNo) + "}]},{\"id\":\"2\",\"status\":0,\"party_detail\":[]}]}";
}

std::string errandSlot(int type) {
    return "{\"errand\":{\"id\":\"e" + number(type) + "\",\"errand_type\":" + number(type) +
           ",\"level\":1,\"experience\":0,\"status\":0,\"character_id\":\"\"},\"log_errand\":{}}";
}

}  // namespace

void add(SampleDeployment& d) {
    d.addReply("PlayerService.getNowPlayerStatusAll", success(player()));
    d.addReply("CharacterService.getMyCharacter", success(youkaiBox()));
    d.addReply("CharacterService.getMyParty", success(parties()));
    d.addReply("CharacterService.getMyBond", success("{\"bond\":{}}"));
    d.addReply("QuestService.getQuestDetail",
               success("{\"normal_quest\":{},\"normal_quest_detail\":[{\"mst_normal_quest_detail_id\":" +
                       quoted(kNormalQuestDetailId) + ",\"status\":1,\"enemy_status\":0,\"new_quest\":1}],"
                       "\"bond_quest_detail\":[],\"special_quest_detail\":[],\"special_quest_seals\":{}}"));
    d.addReply("InformationService.getBookList",
               success("{\"book_list\":[" + std::string(kYoukai[0].characterId) + "," + kYoukai[1].characterId + "," +
                       kYoukai[2].characterId + "]}"));
    d.addReply("GachaService.getMyNormalGachaLog", success("{\"log_normal_gacha\":[]}"));
    d.addReply("GachaService.getMyNormalGachaLogOnBookmark", success("{\"log_normal_gacha\":[]}"));
    d.addReply("GachaService.setMyNormalGachaLogBookmarkFlag", success("{\"log_normal_gacha\":[]}"));
    d.addReply("SerialcodeService.checkProcInvitationCode",
               success("{\"remain\":5,\"remain_level20\":5,\"addgem_use\":0,\"addgem_level20\":0,\"count_input\":0,"
                       "\"count_level20\":0,\"presentbox_count\":0}"));
    d.addReply("ErrandService.getAllStatus",
               success("{\"1\":" + errandSlot(1) + ",\"2\":" + errandSlot(2) + ",\"3\":" + errandSlot(3) + "}"));
    d.addReply("PlayerService.getCampaignInfo", success("{\"gacha_campaign\":{},\"store_campaign\":{}}"));
    d.addReply("ItemService.getMyItem",
               success("{\"item_data\":[{\"mst_item_id\":" + quoted(kItemId) + ",\"item_num\":" + number(kItemCount) +
                       "}]}"));

    // The actions answer with the envelope, the player's new state in the value where the screens read it.
    const std::string withPlayer = success("{\"player\":" + player() + "}");
    for (const char* action :
         {"StoreService.buyGemAndroid", "StoreService.buyGemIOS", "StoreService.buyCheck", "StoreService.buyItem",
          "PlayerService.healStamina", "PlayerService.extendMaxCharacter", "PlayerService.extendMaxFriend",
          "PlayerService.levelupMansion", "CharacterService.setFavoriteFlag", "CharacterService.releaseFavoriteFlag",
          "CharacterService.synthesizeCharacter", "CharacterService.evolveCharacter",
          "CharacterService.highEvolveCharacter", "CharacterService.sellCharacter",
          "CharacterService.changePartyMember", "CharacterService.changeCurrentParty"})
        d.addReply(action, withPlayer);
    d.addReply("StoreService.getAmountThisMonth", success("{\"amount\":0}"));
    d.addReply("MissionService.getMissionStatus",
               success("{\"1\":{\"m1\":{\"mst_mission_id\":\"1\",\"mission_type\":1,\"start_date\":\"\","
                       "\"execution_num\":1,\"status\":1,\"reward_flag\":0}},\"2\":{},\"3\":{},\"4\":{}}"));
    d.addReply("MissionService.missionComplete",
               success("{\"player\":" + player() + ",\"item_data\":[],\"mission\":{\"reward_flag\":1}}"));
    d.addReply("MissionService.mission_FACEBOOKFANS", success(""));
    d.addReply("PlayerService.ReviewWrite", success("{\"mission\":{}}"));
    const std::string presents = "[{\"id\":\"p1\",\"for_player\":" + std::string(account::kPlayerId) +
                                 ",\"from_player\":0,\"obj_type\":1,\"obj_id\":\"0\",\"obj_num\":1000,"
                                 "\"checked\":0,\"message\":\"歡迎禮\",\"time\":1711940000}]";
    d.addReply("PresentboxService.getPresentBox", success("{\"presentbox\":" + presents + "}"));
    d.addReply("PresentboxService.getPresentBoxLog", success("{\"presentboxlog\":[]}"));
    d.addReply("PresentboxService.checkPresentBox",
               success("{\"presentbox\":" + presents + ",\"player\":" + player() + ",\"item_data\":[]}"));
    const std::string summoned = "{\"player\":{\"gem\":" + number(kGem) + ",\"free_gem\":" + number(kFreeGem) +
                                 ",\"material_wood\":110,\"material_fire\":80,\"material_earth\":60,"
                                 "\"material_metal\":40,\"material_water\":100},\"character_data\":{\"4\":"
                                 "{\"id\":\"4\",\"mst_character_id\":\"1004\",\"level\":1}},\"gacha_campaign\":{}}";
    for (const char* summon : {"GachaService.NormalGacha", "GachaService.GemGacha", "GachaService.CollaborationGacha",
                               "GachaService.TutorialGacha"})
        d.addReply(summon, success(summoned));
    d.addReply("GachaService.GachaContent", success("{\"text\":\"<p>妖怪召喚</p>\"}"));
    d.addReply("GachaService.tweetRecipe", success(""));
    d.addReply("ErrandService.startErrand", success(errandSlot(1).substr(0, errandSlot(1).size() - 1) +
                                                    ",\"player\":" + player() + "}"));
    d.addReply("ErrandService.shortcutErrand", success("{\"player\":" + player() + "}"));
    d.addReply("ErrandService.finishErrand", success(errandSlot(1).substr(0, errandSlot(1).size() - 1) +
                                                     ",\"player\":" + player() + "}"));
    addInformation(d);
    addBattle(d);
}

}  // namespace sample::servercalls
