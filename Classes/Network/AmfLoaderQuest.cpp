// The quest starts (normal, special, bond), which bring the battle's set-up, and the look-ups a restart
// makes to resume a battle: the last quest started and its last continue.

#include "AmfLoader.h"
#include "BattleInfo.h"
#include "ContinueData.h"
#include "EnemyInfo.h"
#include "GameManager.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {

using lvreply::member;
using Node = AMF3::amf_object_handle;

// The last-quest reply names the battle's detail under the key of its kind; read in this order, the last
// one present decides.
struct DetailKey {
    // The name of the reply member that carries the quest detail's id.
    const char* key;
    // The battle kind that goes with that member.
    BattleInfo::BattleTypes type;
};
// The order is a rule, not a matter of taste: the reader does not stop at the first hit. If a
// reply carries both the normal and the special id, the special one is written last and stays, id
// and kind together.
constexpr DetailKey kLastQuestDetailKeys[] = {
    {"mst_normal_quest_detail_id", BattleInfo::kBattleTypeNormal},
    {"mst_bond_quest_detail_id", BattleInfo::kBattleTypeBond},
    {"mst_special_quest_detail_id", BattleInfo::kBattleTypeSpecial},
};

}  // namespace

EnemyInfo* AmfLoader::parseEnemy(const Node& value) { return lvreply::recordOf<EnemyInfo>(value); }

// Null comes back for an absent value. Otherwise the reader fills in the pointer and its own
// result is not looked at, so callers should be ready for null here too.
CCArray* AmfLoader::parseEnemyAttackPatterns(const Node& value) {
    CCArray* patterns = nullptr;
    if (lvreply::present(value)) lvreply::Records<AttackPatternInfos>::read(value, patterns);
    return patterns;
}

// The shared start of the three quest kinds. The arguments are told apart by position, so their
// order is fixed. The remote name and the end handler must belong to the same kind: the battle's
// type is set by the handler and not by anything sent here.
void AmfLoader::requestQuestInfo(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                                 const std::string& helperPlayerId, int helperAttribute,
                                 const std::string& partyId, const std::string& helperCharacterId,
                                 const char* remoteName, SEL_AmfProcResponse endHandler, bool sealsFlag) {
    std::vector<argument> own = {text(questDetailId), text(helperPlayerId),
                                 text(std::to_string(helperAttribute)), text(partyId),
                                 text(helperCharacterId)};
    // The flag is sent only when set: five arguments without it, six with "1" at the end. It must
    // stay last, or it would shift the others.
    if (sealsFlag) own.push_back(text("1"));
    // No indicator: the party screen plays its own departure while the battle is fetched.
    send(
        {.method = remoteName, .end = endHandler, .commonArguments = true, .countKey = kRequestCountKeyQuest},
        target, callback, own);
}

void AmfLoader::requestNormalQuest(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                                   const std::string& helperPlayerId, int helperAttribute,
                                   const std::string& partyId, const std::string& helperCharacterId) {
    requestQuestInfo(target, callback, questDetailId, helperPlayerId, helperAttribute, partyId,
                     helperCharacterId, "QuestService.normalQuest", &AmfLoader::endRequestNormalQuest, false);
}

void AmfLoader::requestSpecialQuest(CCObject* target, SEL_CallFuncO callback,
                                    const std::string& questDetailId, const std::string& helperPlayerId,
                                    int helperAttribute, const std::string& partyId,
                                    const std::string& helperCharacterId, bool sealsFlag) {
    // The one start that passes the seals flag on; the normal and bond quests give false.
    requestQuestInfo(target, callback, questDetailId, helperPlayerId, helperAttribute, partyId,
                     helperCharacterId, "QuestService.specialQuest", &AmfLoader::endRequestSpecialQuest,
                     sealsFlag);
}

void AmfLoader::requestBondQuest(CCObject* target, SEL_CallFuncO callback, const std::string& questDetailId,
                                 const std::string& helperPlayerId, int helperAttribute,
                                 const std::string& partyId, const std::string& helperCharacterId) {
    requestQuestInfo(target, callback, questDetailId, helperPlayerId, helperAttribute, partyId,
                     helperCharacterId, "QuestService.bondQuest", &AmfLoader::endRequestBondQuest, false);
}

// This and the next two handlers exist to supply the battle kind, since the request object is the
// sole thing a handler receives.
void AmfLoader::endRequestNormalQuest(AmfRequest* request) {
    endRequestQuestInfo(request, BattleInfo::kBattleTypeNormal);
}
void AmfLoader::endRequestSpecialQuest(AmfRequest* request) {
    endRequestQuestInfo(request, BattleInfo::kBattleTypeSpecial);
}
void AmfLoader::endRequestBondQuest(AmfRequest* request) {
    endRequestQuestInfo(request, BattleInfo::kBattleTypeBond);
}

void AmfLoader::endRequestQuestInfo(AmfRequest* request, BattleInfo::BattleTypes type) {
    request->callBack(readReply<BattleInfo>(request, [type](BattleInfo* battle, const Node& value) {
        // A refusal without a value hands back the envelope alone, not a battle of the asked kind.
        if (!lvreply::present(value)) return;
        // The kind is set ahead of the table fill at the end, so it is already on the battle when
        // the remaining fields are read.
        battle->setBattleType(type);
        Node player = member(value, "player");
        UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
        // There may be no user yet, or one without player data; the player part of the reply is
        // then skipped and the battle is still read.
        PlayerInfo* held = user ? user->getPlayerInfo() : nullptr;
        if (!player.isnull() && held) {
            // The player data the game already holds is updated in place, not replaced, so other
            // holders of it see the new values. It gets this reply's time first, so that
            // parsePlayerInfo finds it there. The address passed is that of a local pointer:
            // pointing it elsewhere would not change what UserInfo holds.
            held->setTime(battle->getTime());
            parsePlayerInfo(player, &held);
        }
        lvreply::fill(battle, value, BattleInfo::replyFields());
    }));
}

void AmfLoader::requestGetLastQuest(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "QuestService.getLastQuest",
          .end = &AmfLoader::endRequestGetLastQuest,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestGetLastQuest(AmfRequest* request) {
    request->callBack(readReply<BattleInfo>(request, [](BattleInfo* battle, const Node& value) {
        // With no value, the battle goes back without a quest id or kind from this reader, which a
        // resuming screen must check before it uses them.
        if (!lvreply::present(value)) return;
        for (const DetailKey& detail : kLastQuestDetailKeys) {
            Node id = member(value, detail.key);
            if (id.isnull()) continue;
            // Id and kind are written as a pair from the same entry, so they cannot come from
            // different keys. If none of the keys is present both stay as created.
            battle->setQuestDetailId(lvreply::textOf(id));
            battle->setBattleType(detail.type);
        }
        // Done after the loop, with the same table as a fresh start, so a resumed battle is filled
        // by the same rules.
        lvreply::fill(battle, value, BattleInfo::replyFields());
    }));
}

// Takes no quest id, so the reply concerns whatever the server holds as the last continue. It runs
// without the indicator, unlike getLastQuest.
void AmfLoader::requestGetLastContinueSeq(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "QuestService.getLastContinueSeq",
          .end = &AmfLoader::endRequestGetLastContinueSeq,
          .commonArguments = true},
         target, callback);
}

void AmfLoader::endRequestGetLastContinueSeq(AmfRequest* request) {
    request->callBack(readFields<ContinueData>(request, ContinueData::replyFields()));
}
