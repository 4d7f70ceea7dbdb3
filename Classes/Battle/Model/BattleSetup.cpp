/*
 * Collects the starting conditions of a battle from GameManager and the app settings into one
 * BattleSetup. A missing source is skipped and leaves a default or 0. The tutorial battle is
 * worked out first, because it decides both whether reserves can be used and where the leader
 * skills come from. Mansion rates and reserve card numbers live apart from that value in
 * function-local statics, which last from one battle to the next.
 */
#include "BattleSetup.h"

#include "BattleInfo.h"
#include "CCDictionary.h"
#include "CharacterInfo.h"
#include "GameManager.h"
#include "MansionInfo.h"
#include "MansionInfos.h"
#include "MansionLevelInfo.h"
#include "MyCharacter.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "UserInfo.h"

namespace {

// A missing dictionary, a missing key and an empty text all give 0.
int appSetting(CCDictionary* settings, const char* key) {
    if (!settings) return 0;
    const CCString* value = settings->valueForKey(key);
    return value && value->length() > 0 ? value->intValue() : 0;
}

MyPartyDetail* partyDetail(CCArray* details, int position) {
    if (!details || position < 0 || static_cast<unsigned>(position) >= details->count()) return nullptr;
    return dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned>(position)));
}

// Passes null along, so it can be called straight on the result of partyDetail.
CharacterInfo* youkaiRow(const MyPartyDetail* detail) {
    MyCharacter* youkai = detail ? detail->getMyCharacter() : nullptr;
    return youkai ? youkai->getCharacterInfo() : nullptr;
}

}  // namespace

BattleSetup BattleSetup::read(GameManager& hub, CCDictionary* appSettings) {
    BattleSetup setup;
    SettingData* settings = hub.getSettingData();
    if (settings) {
        const int step = settings->getTutorialStep();
        // Any other step gives 0, which the rest of this function treats as an ordinary battle.
        setup.tutorialBattle = step == kTutorial1Step ? 1 : step == kTutorial2Step ? 2 : 0;
        setup.fast = settings->getIsFastBattle();
        setup.autoAttack = settings->getIsAutoAttack();
    }
    setup.criticalCalcType = appSetting(appSettings, "102");
    setup.defenseCalcType = appSetting(appSettings, "103");
    if (BattleInfo* info = hub.getBattleInfo()) setup.ranking = info->getIsRanking();

    MyParty* party = hub.getBattleParty();
    CCArray* details = party ? party->getPartyDetails() : nullptr;
    for (int i = 0; i < kReserveButtons; ++i) {
        Reserve& r = setup.reserves[static_cast<std::size_t>(i)];
        const MyPartyDetail* detail = partyDetail(details, kFirstReservePosition + i);
        if (!detail) continue;
        r.cardNo = detail->getMyCardNo();
        // The number "0" marks a position without a card: it stays in cardNo, while the character
        // and the availability keep their defaults.
        if (r.cardNo == "0") continue;
        if (MyCharacter* youkai = detail->getMyCharacter()) r.characterId = youkai->getCharacterId();
        r.available = setup.tutorialBattle == 0;
    }

    if (setup.tutorialBattle != 0) {
        // A tutorial battle has this one skill, whatever the party holds.
        setup.leaderSkillIds = {kTutorialLeaderSkill};
    } else if (details && details->count() > static_cast<unsigned>(kHelperPosition)) {
        // The skills of both positions are added even if they are equal. A party too short to have
        // the helper position gives none, not even that of position 0.
        for (int position : {0, kHelperPosition})
            if (CharacterInfo* row = youkaiRow(partyDetail(details, position)))
                setup.leaderSkillIds.push_back(row->getmst_leader_skill_id());
    }
    return setup;
}

BattleSetup::MansionRates& BattleSetup::mansionRates() {
    static MansionRates rates;
    return rates;
}

void BattleSetup::readMansionRates(GameManager& hub) {
    UserInfo* user = hub.getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    MansionInfos* mansions = hub.getMansionInfos();
    if (!player || !mansions) return;
    const auto rate = [&](MansionIds id, float& into) {
        MansionInfo* building = mansions->getMansionInfoById(id);
        MansionLevelInfo* row = building ? building->getMainsionLevelInfoByLevel(player->getMansionLevel(id)) : nullptr;
        // The parameter is a percentage: 120 becomes 1.2. Without a row for the level, the rate
        // keeps the value it had before.
        if (row) into = static_cast<float>(row->getparam1()) / 100.f;
    };
    rate(kMansionHotSpring, mansionRates().skillRate);
    rate(kMansionGate, mansionRates().soulRate);
}

// Handed out by reference, so what one caller writes the next one sees; the entries are empty
// until someone fills them.
std::array<std::string, BattleSetup::kReserveButtons>& BattleSetup::reserveCardNos() {
    static std::array<std::string, kReserveButtons> numbers;
    return numbers;
}
