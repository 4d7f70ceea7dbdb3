// The sample player's data as the server calls after the sign-in give it, and the plain answers of the
// actions, so that every screen built on these calls runs against the gateway.

#include "Pieces.h"

#include <iterator>
#include <set>
#include <string>

namespace sample::servercalls {

namespace {

std::string number(int n) { return std::to_string(n); }

}  // namespace

// The plain form is the player at kPlayerLevel; both forms return the bare object, without the
// success envelope.
std::string player() { return player(kPlayerLevel); }

// The maxima for stamina, friends and cost come from the core rank functions, so they follow the
// level, while experience and current stamina are fixed. The mansion's sample edits this text by
// searching for "key": and a bare number, so keep the keys unique and without spaces after the
// colon, and keep levels and materials as plain numbers.
std::string player(int level) {
    return "{\"name\":" + quoted(kPlayerName) + ",\"status\":1,\"level\":" + number(level) +
           ",\"experience\":340,\"stamina\":20,\"max_stamina\":" + number(core::rankMaxStamina(level)) +
           ",\"money\":" + number(kMoney) +
           ",\"material_wood\":120,\"max_material_wood\":1000,\"material_fire\":80,\"max_material_fire\":1000,"
           "\"material_earth\":60,\"max_material_earth\":1000,\"material_metal\":40,\"max_material_metal\":1000,"
           "\"material_water\":100,\"max_material_water\":1000,\"gem\":" +
           number(kGem) + ",\"free_gem\":" + number(kFreeGem) + ",\"max_character\":100,\"max_friend\":" +
           number(core::rankMaxFriend(level)) + ",\"invitation_code\":\"SAMPLE01\",\"invitee\":0,\"max_cost\":" +
           number(core::rankMaxCost(level)) +
           ",\"next_heal_second\":180,\"invitation_id\":\"\",\"main_house_level\":2,\"warehouse_level\":1,"
           "\"sub_house_level\":1,\"hot_spring_level\":1,\"gate_level\":1,\"bakeneko_level\":1,"
           "\"mst_store\":{\"1\":{\"available\":1}},\"mst_ranking_ids\":[],\"mst_exchange\":{}}";
}

namespace {

// An object keyed by card number, not an array, with the same number repeated as "id" inside. Two
// entries of kYoukai with one cardNo would give a duplicate key. The first flag puts a comma
// before every entry but the first.
std::string youkaiBox() {
    std::string json = "{\"character_data\":{";
    bool first = true;
    for (const Youkai& y : kYoukai) {
        json += std::string(first ? "" : ",") + quoted(y.cardNo) + ":{\"id\":" + quoted(y.cardNo) +
                ",\"mst_character_id\":" + quoted(y.characterId) + ",\"status\":0,\"favorite\":" + number(y.favorite) +
                ",\"level\":" + number(y.level) + ",\"experience\":0,\"bond_level\":" + number(y.bondLevel) +
                ",\"bond_experience\":0,\"skill_level\":" + number(y.skillLevel) +
                ",\"bonus_num\":" + number(y.bonusNum) + ",\"skill_extension_num\":" + number(y.uchoutenNum) + "}";
        first = false;
    }
    return json + "}}";
}

// Party slot ids run on over all parties: party 1 has 11 .. 15, party 2 21 .. 25.
std::string parties() {
    std::string json = "{\"party\":[";
    for (std::size_t p = 0; p < std::size(world::kParties); ++p) {
        const world::Party& party = world::kParties[p];
        json += std::string(p ? "," : "") + "{\"id\":" + quoted(party.id) + ",\"status\":" + number(party.status) +
                ",\"party_detail\":[";
        // The slot id is joined as text, not added: party "2" with slot index 2 gives "2" followed
        // by "3", so "23".
        for (std::size_t slot = 0; slot < std::size(party.cards); ++slot)
            json += std::string(slot ? "," : "") + "{\"id\":" + quoted(std::string(party.id) + number(int(slot) + 1)) +
                    ",\"character_id\":" + quoted(party.cards[slot]) + "}";
        json += "]}";
    }
    return json + "]}";
}

// Walks the half-open range from first to last, so last itself isn't read and an empty range gives
// "[]". The id's key is a parameter because the normal, bond and special quests name it
// differently while the other fields are the same.
std::string progressList(const char* idKey, const world::Progress* first, const world::Progress* last) {
    std::string json = "[";
    for (const world::Progress* p = first; p != last; ++p)
        json += std::string(p != first ? "," : "") + "{\"" + idKey + "\":" + quoted(p->detailId) + ",\"status\":" +
                number(p->status) + ",\"enemy_status\":0,\"new_quest\":" + number(p->isNew) + "}";
    return json + "]";
}

// sealClosedAt: when the seal's last opening ended (0: never opened by time).
std::string questProgress(double sealClosedAt = 0) {
    // This opening brace is closed only in the return statement below, where the text after found
    // begins with it.
    std::string found = "{";
    for (std::size_t a = 0; a < std::size(world::kFoundEnemies); ++a) {
        const world::FoundEnemies& area = world::kFoundEnemies[a];
        found += std::string(a ? "," : "") + quoted(area.areaId) + ":{\"mst_enemy_id\":[";
        // Commas need a flag of their own here, because blank entries are skipped: with a blank
        // first and "5" second, going by position would write a comma before "5".
        bool firstEnemy = true;
        for (const char* enemy : area.enemies) {
            // A blank name is an unused place in the area's list. The test reads the first
            // character, so the entries must not be null.
            if (!*enemy) continue;
            found += std::string(firstEnemy ? "" : ",") + quoted(enemy);
            firstEnemy = false;
        }
        found += "]}";
    }
    using std::begin, std::end;
    // begin and end turn the world's arrays into the pointer ranges progressList takes, so entries
    // added to the tables show up here without any count to update. The seal's close_datetime is
    // written only for a time above 0; it goes through long long because to_string on a double
    // would add six decimals.
    return "{\"normal_quest\":" + found + "},\"normal_quest_detail\":" +
           progressList("mst_normal_quest_detail_id", begin(world::kNormalProgress), end(world::kNormalProgress)) +
           ",\"bond_quest_detail\":" +
           progressList("mst_bond_quest_detail_id", begin(world::kBondProgress), end(world::kBondProgress)) +
           ",\"special_quest_detail\":" +
           progressList("mst_special_quest_detail_id", begin(world::kSpecialProgress), end(world::kSpecialProgress)) +
           ",\"special_quest_seals\":{" + quoted(world::kSealId) + ":{\"mst_special_quest_seals_id\":" +
           quoted(world::kSealId) + ",\"status\":0,\"open_num\":0" +
           (sealClosedAt > 0 ? ",\"close_datetime\":" + std::to_string(static_cast<long long>(sealClosedAt)) : std::string()) + "}}}";
}

// A slot and its current or last run: a youkai out on an errand left at the world's errand start.
std::string errandSlot(const world::Errand& e) {
    // A slot with status 0 has an empty log object. Otherwise the log repeats the slot's type,
    // level and card and adds the start time. The std::string around "{}" gives both branches of
    // the condition the same type.
    const std::string log =
        e.status ? "{\"errand_type\":" + number(e.type) + ",\"level\":" + number(e.level) + ",\"status\":1,"
                   "\"start_datetime\":" + number(int(world::kErrandStart)) + ",\"character_id\":" + quoted(e.cardNo) + "}"
                 : std::string("{}");
    // The slot's id is made from its type: type 3 becomes "e3". The current errand and its log are
    // two separate objects side by side, and startErrand's reply relies on this text ending in a
    // single closing brace.
    return "{\"errand\":{\"id\":\"e" + number(e.type) + "\",\"errand_type\":" + number(e.type) + ",\"level\":" +
           number(e.level) + ",\"experience\":" + number(e.experience) + ",\"status\":" + number(e.status) +
           ",\"character_id\":" + quoted(e.cardNo) + "},\"log_errand\":" + log + "}";
}

// Keyed by errand type as text, so each entry of kErrands needs its own type.
std::string errandSlots() {
    std::string json = "{";
    for (std::size_t k = 0; k < std::size(world::kErrands); ++k)
        json += std::string(k ? "," : "") + quoted(number(world::kErrands[k].type)) + ":" + errandSlot(world::kErrands[k]);
    return json + "}";
}

}  // namespace

void add(SampleDeployment& d) {
    // Replies are built once, when the deployment is put together, and are fixed texts: an action
    // doesn't alter what a later status call returns from here.
    d.addReply("PlayerService.getNowPlayerStatusAll", success(player()));
    d.addReply("CharacterService.getMyCharacter", success(youkaiBox()));
    d.addReply("CharacterService.getMyParty", success(parties()));
    d.addReply("CharacterService.getMyBond", success("{\"bond\":{}}"));
    d.addReply("QuestService.getQuestDetail", success(questProgress()));
    // The unseal road's player finds the seal's last opening over an hour ago.
    d.player(quests::kUnsealPlayer).addReply("QuestService.getQuestDetail", success(questProgress(kServerTime - 3600)));
    // Every youkai the player has owned is in the picture book once.
    std::set<std::string> seen;
    std::string book;
    // insert reports true only the first time a character id is seen, so two cards of the same
    // youkai give one entry. The ids are written without quotes and must therefore be numeric
    // text.
    for (const Youkai& y : kYoukai)
        if (seen.insert(y.characterId).second) book += std::string(book.empty() ? "" : ",") + y.characterId;
    d.addReply("InformationService.getBookList", success("{\"book_list\":[" + book + "]}"));
    // The log, its bookmarked part and the setting of a bookmark all answer with the same empty
    // list.
    d.addReply("GachaService.getMyNormalGachaLog", success("{\"log_normal_gacha\":[]}"));
    d.addReply("GachaService.getMyNormalGachaLogOnBookmark", success("{\"log_normal_gacha\":[]}"));
    d.addReply("GachaService.setMyNormalGachaLogBookmarkFlag", success("{\"log_normal_gacha\":[]}"));
    d.addReply("SerialcodeService.checkProcInvitationCode",
               success("{\"remain\":5,\"remain_level20\":5,\"addgem_use\":0,\"addgem_level20\":0,\"count_input\":0,"
                       "\"count_level20\":0,\"presentbox_count\":0}"));
    d.addReply("ErrandService.getAllStatus", success(errandSlots()));
    d.addReply("PlayerService.getCampaignInfo", success("{\"gacha_campaign\":{},\"store_campaign\":{}}"));
    // The item list holds a single kind of item, kItemId, with kItemCount of it.
    d.addReply("ItemService.getMyItem",
               success("{\"item_data\":[{\"mst_item_id\":" + quoted(kItemId) + ",\"item_num\":" + number(kItemCount) +
                       "}]}"));

    // The actions answer with the envelope, the player's new state in the value where the screens read it.
    const std::string withPlayer = success("{\"player\":" + player() + "}");
    // The gem purchase and the stamina refill read their player as the first element of an array.
    for (const char* action : {"StoreService.buyGemAndroid", "PlayerService.healStamina"})
        d.addReply(action, success("{\"player\":[" + player() + "]}"));
    // These actions share one answer with the unchanged player, so the money, gems and levels
    // shown afterwards are the same as before. An action whose screen reads more than "player"
    // needs its own reply, as the ones below have.
    for (const char* action :
         {"StoreService.buyGemIOS", "StoreService.buyCheck", "StoreService.buyItem", "PlayerService.extendMaxCharacter",
          "PlayerService.extendMaxFriend", "PlayerService.levelupMansion", "CharacterService.setFavoriteFlag", "CharacterService.releaseFavoriteFlag",
          "CharacterService.synthesizeCharacter", "CharacterService.evolveCharacter",
          "CharacterService.highEvolveCharacter", "CharacterService.sellCharacter",
          "CharacterService.changePartyMember", "CharacterService.changeCurrentParty"})
        d.addReply(action, withPlayer);
    d.addReply("StoreService.getAmountThisMonth", success("{\"amount\":0}"));
    // Four groups keyed "1" to "4", of which only the first has a mission. An empty group is still
    // present as an empty object.
    d.addReply("MissionService.getMissionStatus",
               success("{\"1\":{\"1\":{\"mst_mission_id\":\"1\",\"mission_type\":1,\"start_date\":\"\","
                       "\"execution_num\":1,\"status\":1,\"reward_flag\":0}},\"2\":{},\"3\":{},\"4\":{}}"));
    // Completing answers reward_flag 1, where the status above lists the mission with 0.
    d.addReply("MissionService.missionComplete",
               success("{\"player\":" + player() + ",\"item_data\":[],\"mission\":{\"reward_flag\":1}}"));
    d.addReply("MissionService.mission_FACEBOOKFANS", success(""));
    d.addReply("PlayerService.ReviewWrite", success("{\"mission\":{}}"));
    // The list and the check reply share this text, so the present taken is the one that was
    // listed. The player's id goes in unquoted and must be numeric.
    const std::string presents = "[{\"id\":\"p1\",\"for_player\":" + std::string(account::kPlayerId) +
                                 ",\"from_player\":0,\"obj_type\":1,\"obj_id\":\"0\",\"obj_num\":1000,"
                                 "\"checked\":0,\"message\":\"歡迎禮\",\"time\":1711940000}]";
    d.addReply("PresentboxService.getPresentBox", success("{\"presentbox\":" + presents + "}"));
    d.addReply("PresentboxService.getPresentBoxLog", success("{\"presentboxlog\":[]}"));
    // Returns the present along with the player and an empty item list, so its thousand units
    // don't appear as items.
    d.addReply("PresentboxService.checkPresentBox",
               success("{\"presentbox\":" + presents + ",\"player\":" + player() + ",\"item_data\":[]}"));
    // Only gems and materials are given for the player here, not the full object. Compared with
    // player(), wood is down from 120 to 110 and the other materials are the same, so a change to
    // the amounts there should be made here as well. The new card is keyed by kNextCardNo and
    // repeats it as its id.
    const std::string summoned = "{\"player\":{\"gem\":" + number(kGem) + ",\"free_gem\":" + number(kFreeGem) +
                                 ",\"material_wood\":110,\"material_fire\":80,\"material_earth\":60,"
                                 "\"material_metal\":40,\"material_water\":100},\"character_data\":{" +
                                 quoted(world::kNextCardNo) + ":{\"id\":" + quoted(world::kNextCardNo) +
                                 ",\"mst_character_id\":" + quoted(number(world::kFirstYoukai + 30)) + ",\"level\":1}},\"gacha_campaign\":{}}";
    // All four ways of summoning give the same card and the same remaining amounts.
    for (const char* summon : {"GachaService.NormalGacha", "GachaService.GemGacha", "GachaService.CollaborationGacha",
                               "GachaService.TutorialGacha"})
        d.addReply(summon, success(summoned));
    d.addReply("GachaService.GachaContent", success("{\"text\":\"<p>妖怪召喚</p>\"}"));
    d.addReply("GachaService.tweetRecipe", success(""));
    // The first slot of kErrands stands for whichever slot is sent out or called back.
    const std::string firstSlot = errandSlot(world::kErrands[0]);
    // Drops the slot's closing brace, appends the player as a further member and closes again:
    // {"errand":..,"log_errand":..} becomes {"errand":..,"log_errand":..,"player":..}.
    const std::string slotWithPlayer = firstSlot.substr(0, firstSlot.size() - 1) + ",\"player\":" + player() + "}";
    d.addReply("ErrandService.startErrand", success(slotWithPlayer));
    // The shortcut answers with the player alone, without the slot that start and finish return.
    d.addReply("ErrandService.shortcutErrand", success("{\"player\":" + player() + "}"));
    d.addReply("ErrandService.finishErrand", success(slotWithPlayer));
    // The replies for the information and battle calls are registered by their own functions on
    // the same deployment.
    addInformation(d);
    addBattle(d);
}

}  // namespace sample::servercalls
