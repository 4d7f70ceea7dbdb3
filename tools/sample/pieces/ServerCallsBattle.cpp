// The sample player's friends and helpers, a quest start's battle, and the answers that close a battle,
// so that the friend screens, the quest party screen and the battle's result run against the gateway.

#include <cstdio>
#include <string>

#include "Pieces.h"

namespace sample::servercalls {

namespace {

std::string number(int n) { return std::to_string(n); }

// Prints a time as whole seconds. The "%.0f" format rounds to the nearest second and writes
// neither a fraction nor an exponent, so a large server time stays a plain run of digits in the
// JSON.
std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", t);
    return text;
}

}  // namespace

// Builds one player as a flat object: the dotted names are plain keys, not nested objects. Two
// details of this text matter to addBattle. It inserts a field right after the opening brace, and
// it searches for the skill_extension_num field with its value 0, so a change to either has to be
// made in both places. The login time counts back from the server time, so 5 minutes away gives
// kServerTime - 300.
std::string otherPlayer(const OtherPlayer& p, int minutesAway) {
    return "{\"id\":" + quoted(p.id) + ",\"name\":" + quoted(p.name) + ",\"level\":" + number(p.level) +
           ",\"last_login\":" + seconds(kServerTime - 60.0 * minutesAway) +
           ",\"friendship.new_friend\":0,\"friendship.favorite\":0,\"friendship.insert_datetime\":" +
           seconds(kFriendSince) + ",\"friendship.new_friend_datetime\":" + seconds(kFriendSince) +
           ",\"character_data.id\":" + quoted(p.leaderCardNo) +
           ",\"character_data.mst_character_id\":" + quoted(p.leaderCharacterId) +
           ",\"character_data.level\":20,\"character_data.experience\":0,\"character_data.bond_level\":1,"
           "\"character_data.bond_experience\":0,\"character_data.skill_level\":1,\"character_data.bonus_"
           "num\":0,"
           "\"character_data.skill_extension_num\":0,\"material_amount\":5,"
           "\"material\":[{\"attribute\":1,\"num\":5}]}";
}

namespace {

// Returns two objects joined by a comma but without brackets, so each caller must put them inside
// an array of its own. The second friend's last login lies 180 minutes, or three hours, back.
std::string friends() { return otherPlayer(kFriends[0], 5) + "," + otherPlayer(kFriends[1], 180); }

// One enemy with a single pattern: every turn it attacks once.
std::string enemy(int x) {
    // Only the x coordinate differs between enemies. Life starts equal to max_life at 300, so the
    // enemy enters unhurt; change the two numbers together.
    return "{\"x_coord\":" + number(x) + ",\"y_coord\":400,\"mst_enemy_id\":" + quoted(kEnemyId) +
           ",\"boss_flag\":0,\"attribute\":2,\"rikiddo_flag\":0,\"size\":1,\"local_enemy_flag\":0,"
           "\"max_life\":300,\"life\":300,\"attack\":40,\"defense\":10,\"speed\":5,\"luck\":1,\"money_"
           "amount\":100,"
           "\"material_attribute\":2,\"material_amount\":3,\"drop_mst_character_id\":\"\",\"drop_character_"
           "level\":0,"
           "\"prefix\":\"\",\"name\":\"火車\",\"kana_name\":\"かしゃ\",\"level\":5,\"defeat_point\":" +
           number(kEnemyDefeatPoint) +
           ",\"attack_pattern\":[{\"life_rate\":0,\"pattern\":[[{\"probability\":100,\"actions\":"
           "[{\"type\":0,\"count\":1,\"skill_type\":0,\"param1\":100,\"effect_num\":0,\"message\":\"\"}]}]]}]"
           "}";
}

// The battle list has two entries: the first holds two enemies at x 200 and 440, the second a
// single one at 320, midway between them. The log id comes from a constant, so every start of this
// battle reports the same one.
std::string battle() {
    return "{\"player\":" + player() +
           ",\"battle_info\":{\"battle_background_id\":" + quoted(kBattleBackgroundId) +
           ",\"battle\":[{\"enemy\":[" + enemy(200) + "," + enemy(440) + "]},{\"enemy\":[" + enemy(320) +
           "]}]},\"log_id\":" + quoted(kBattleLogId) + ",\"continue_num\":0}";
}

// The dropped character appears twice: under new_character in the result, and as a full card in
// character_data_insert with its own card number. Both take kDropCharacterId, so the character
// announced and the card added stay the same one.
std::string wonBattle() {
    return "{\"battle_result\":{\"player_experience\":30,\"character_experience\":50,\"bond_experience\":5,"
           "\"material_wood\":0,\"material_fire\":6,\"material_earth\":0,\"material_metal\":0,\"material_"
           "water\":0,"
           "\"material_high_wood\":0,\"material_high_fire\":0,\"material_high_earth\":0,\"material_high_"
           "metal\":0,"
           "\"material_high_water\":0,\"material_high_unattribute\":0,\"money\":" +
           number(kBattleMoney) +
           ",\"normal_quest_area_clear\":0,\"normal_quest_local_enemy_complete\":0,"
           "\"normal_quest_new_local_enemy\":0,\"bond_quest_clear\":0,\"special_quest_all_clear\":0,"
           "\"new_bond_quest\":0,\"new_character\":[{\"drop_mst_character_id\":" +
           quoted(kDropCharacterId) +
           ",\"drop_character_level\":1}]},\"character_data_insert\":[{\"id\":" + quoted(kDropCardNo) +
           ",\"mst_character_id\":" + quoted(kDropCharacterId) +
           ",\"status\":0,\"favorite\":0,\"level\":1,\"experience\":0,\"bond_level\":1,\"bond_experience\":0,"
           "\"skill_level\":1,\"bonus_num\":0,\"skill_extension_num\":0}],\"character_data_update\":{},"
           "\"player\":" +
           player() +
           ",\"max_damage_bonus\":0,\"movement_count_bonus\":0,\"character_count_bonus\":0,\"battle_grade_"
           "id\":1,"
           "\"attribute_bonus\":0,\"species_bonus\":0,\"time_bonus\":0,\"accumulated_total_point\":0,"
           "\"attribute_bonus_type\":[],\"species_bonus_type\":[]}";
}

}  // namespace

// Registers the replies on the deployment. Every body is built here, once, as finished text, so a
// reply doesn't change with what the player has done since.
void addBattle(SampleDeployment& d) {
    d.addReply("FriendService.getMyFriend", success("{\"player\":[" + friends() + "]}"));
    d.addReply("FriendService.getFriendRequest",
               success("{\"player\":[" + otherPlayer(kFriendRequest, 30) + "]}"));
    // The same stranger is also offered as a helper further down, but with a login 10 minutes back
    // instead of 60 and with another skill_extension_num.
    d.addReply("PlayerService.getOtherPlayer", success("{\"player\":[" + otherPlayer(kStranger, 60) + "]}"));
    // These seven actions share one reply, since none of them gets data of its own here.
    for (const char* action :
         {"FriendService.sendFriendRequest", "FriendService.acceptFriendRequest",
          "FriendService.rejectFriendRequest", "FriendService.cutFriendship", "FriendService.setFavoriteFlag",
          "FriendService.releaseFavoriteFlag", "QuestService.loseBattle"})
        d.addReply(action, success(""));
    // A copy of the stranger's text is edited, so the reply of getOtherPlayer above keeps the
    // value 0.
    std::string stranger = otherPlayer(kStranger, 10);
    // This must match the text written by otherPlayer character for character. If it were not
    // found, find would return npos and replace would throw std::out_of_range.
    const std::string noForm = "\"character_data.skill_extension_num\":0";
    // The replaced stretch covers the key and its value 0 but not the comma after it, so the
    // object stays well formed whatever number is put in.
    stranger.replace(stranger.find(noForm), noForm.size(),
                     "\"character_data.skill_extension_num\":" + number(kHelperStrangerUchouten));
    // Here player is an object with a friend list and a stranger list, whereas getMyFriend gives
    // player as a plain array.
    d.addReply("QuestService.getHelper",
               success("{\"player\":{\"friend\":[" + friends() + "],\"stranger\":[" + stranger + "]}}"));
    // The default player was not chosen as a helper since the last login; the helped player was.
    d.addReply("PlayerService.getMyHelperBonus", success("", 10001));
    // This reply is set on the one named player, beside the default set just above. The
    // friendship_flag field goes in at position 1, right behind the opening brace, and brings its
    // own trailing comma because the id field follows it.
    d.player(kHelpedPlayer).addReply("PlayerService.getMyHelperBonus",
               success("{\"old_type_flag\":0,\"help_log\":[" +
                       otherPlayer(kFriends[0], 5).insert(1, "\"friendship_flag\":1,") +
                       "],\"player\":{\"helper_friend\":1,\"helper_stranger\":0,\"overflow\":0,"
                       "\"helper_material_wood\":5,\"material_wood\":125,\"helper_material_fire\":0,"
                       "\"material_fire\":80,"
                       "\"helper_material_earth\":0,\"material_earth\":60,\"helper_material_metal\":0,"
                       "\"material_metal\":40,\"helper_material_water\":0,\"material_water\":100}}"));
    // The normal and special quests' battles are the battle field's (BattleField.cpp).
    d.addReply("QuestService.bondQuest", success(battle()));
    // The sample player left no battle unfinished.
    d.addReply("QuestService.getLastQuest", success("{}", 10001));
    // The gems are given as two separate counts, gem and free_gem, from the shared constants.
    d.addReply("QuestService.getLastContinueSeq", success("{\"seq\":0,\"player\":{\"gem\":" + number(kGem) +
                                                          ",\"free_gem\":" + number(kFreeGem) + "}}"));
    d.addReply("QuestService.winBattle", success(wonBattle()));
}

}  // namespace sample::servercalls
