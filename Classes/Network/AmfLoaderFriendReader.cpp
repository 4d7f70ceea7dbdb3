// The reader of another player as friend lists, helper lists and ranking lists send one.

#include "AmfLoader.h"

#include "CCArray.h"
#include "FriendInfo.h"
#include "FriendMaterialInfo.h"
#include "MyCharacter.h"

namespace {

// Each KEY pairs a member of the record with the place of its value in the reply. A dotted name
// goes one object deeper: "friendship.favorite" is the "favorite" member of the player's
// "friendship" object. READ and WITHIN are accepted but not used by these two lists.
#define LV_OTHER_PLAYER_REPLY(KEY, READ, WITHIN)                                                           \
    KEY(Id, "id") KEY(Name, "name") KEY(Level, "level") KEY(LastLogin, "last_login")                        \
    KEY(NewFriend, "friendship.new_friend") KEY(IsFavorite, "friendship.favorite")                          \
    KEY(InsertDate, "friendship.insert_datetime") KEY(new_friend_datetime, "friendship.new_friend_datetime") \
    KEY(MaterialAmount, "material_amount")
#define LV_FRIEND_MATERIAL_REPLY(KEY, READ, WITHIN) KEY(Attribute, "attribute") KEY(Num, "num")

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later players cost no rebuilding.
const lvreply::Table<FriendInfo>& otherPlayerFields() {
    static const lvreply::Table<FriendInfo> fields = LV_REPLY_TABLE(FriendInfo, LV_OTHER_PLAYER_REPLY);
    return fields;
}

const lvreply::Table<FriendMaterialInfo>& friendMaterialFields() {
    static const lvreply::Table<FriendMaterialInfo> fields = LV_REPLY_TABLE(FriendMaterialInfo, LV_FRIEND_MATERIAL_REPLY);
    return fields;
}

}  // namespace

FriendInfo* AmfLoader::parseFriend(const AMF3::amf_object_handle& value, double currentTime, bool isFriend) {
    FriendInfo* player = FriendInfo::create();
    lvreply::fill(player, value, otherPlayerFields());
    // The leader is there even when the reply names none of its members.
    MyCharacter* leader = MyCharacter::create();
    // Read from the player's node itself, where the leader's members lie next to the player's.
    lvreply::fill(leader, value, MyCharacter::leaderReplyFields());
    player->setLeader(leader);
    player->setCurrentTime(currentTime);
    AMF3::amf_object_handle materials = lvreply::member(value, "material");
    // No "material" member leaves the infos as created; an empty one sets an empty array, so the
    // two cases stay distinguishable.
    if (!materials.isnull()) {
        CCArray* infos = CCArray::create();
        // The capture copies the pointer, not the array, so the records land in the array that is
        // set below.
        lvreply::forEachPresent(materials, [infos](const AMF3::amf_object_handle& element) {
            FriendMaterialInfo* info = FriendMaterialInfo::create();
            lvreply::fill(info, element, friendMaterialFields());
            infos->addObject(info);
        });
        player->setMaterialInfos(infos);
    }
    player->setIsFriend(isFriend);
    return player;
}
