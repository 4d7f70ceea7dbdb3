/*
 * Fills the shared game manager with fixed data for the tutorial. createMasterData and
 * createUserData supply the tables and the starting player; each battle method then installs its
 * party and returns a hand-written result. The steps build on one another: battle 1 names card "1"
 * from createUserData, and battle 2 replaces the account and the box with the state that battle
 * 1's result announced. Nothing is calculated from one step to the next, so the numbers have to be
 * kept in agreement by hand.
 */
#include "TutorialUtils.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "BattleInfo.h"
#include "BattleResult.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "MasterTableIncludes.h"

namespace {

// The tutorial player's profile at a rank and experience: no gems, 30 of each material, room for 20
// youkai and 20 friends, 20 stamina, and the cost limit given.
PlayerInfo* tutorialProfile(int rank, int experience, int maxCost) {
    // Callers pass the whole state, not a gain: (1, 4, 22) is rank 1 with 4 experience and a cost
    // limit of 22.
    PlayerInfo* p = PlayerInfo::create();
    p->setGem(0);
    p->setFreeGem(0);
    p->setLevel(rank);
    p->setExperience(experience);
    p->setMaterialWood(30);
    p->setMaterialFire(30);
    p->setMaterialEarth(30);
    p->setMaterialMetal(30);
    p->setMaterialWater(30);
    p->setMaxCharacter(20);
    p->setMaxFriend(20);
    p->setMaxStamina(20);
    p->setMaxCost(maxCost);
    return p;
}

// A tutorial youkai: level 1, bond level 1, skill level 1, status 0, no favourite.
MyCharacter* tutorialYoukai(const char* cardNo, const char* characterId, int experience, int bondExperience) {
    // cardNo identifies the single card and characterId what it is a card of, so the latter may
    // repeat: cards "2" and "3" are both "100030".
    MyCharacter* y = MyCharacter::create();
    y->setMyCardNo(cardNo);
    y->setCharacterId(characterId);
    y->setStatus(0);
    y->setIsFavorite(0);
    y->setLevel(1);
    y->setExperience(experience);
    y->setBondLevel(1);
    y->setBondExperience(bondExperience);
    y->setSkillLevel(1);
    return y;
}

std::string tutorialUserName(GameManager* hub) {
    SettingData* settings = hub->getSettingData();
    // Without settings in the hub, a fresh SettingData supplies the name it starts with.
    return settings ? settings->getTutorialUserName() : SettingData::create()->getTutorialUserName();
}

// The player becomes a new account holding the profile, named after the tutorial setting.
void setTutorialAccount(GameManager* hub, PlayerInfo* profile) {
    profile->setName(tutorialUserName(hub));
    // A new UserInfo takes the place of the one in the hub; nothing of the old one is merged in.
    UserInfo* account = UserInfo::create();
    account->setPlayerInfo(profile);
    hub->setUserInfo(account);
}

// The box (keyed by card number) and the picture book of the youkai, in order.
void setOwned(GameManager* hub, std::initializer_list<MyCharacter*> youkai) {
    CCDictionary* box = CCDictionary::create();
    CCArray* book = CCArray::create();
    for (MyCharacter* y : youkai) {
        // A repeated card number would replace the earlier card in the box, yet the book would
        // still gain an entry, since it gets one per card handed in.
        box->setObject(y, y->getMyCardNo());
        book->addObject(CCString::create(y->getCharacterId()));
    }
    MyCharacterDictionary* characters = MyCharacterDictionary::create();
    characters->setMyCharacters(box);
    hub->setMyCharacters(characters);
    BookList* bookList = BookList::create();
    bookList->setBookList(book);
    hub->setMyBookList(bookList);
}

// A scripted battle of the kind, fought by party "1" of the cards given (none the helper), won, no helper.
void setBattle(GameManager* hub, BattleInfo::BattleTypes type, std::initializer_list<const char*> cards) {
    BattleInfo* battle = BattleInfo::create();
    battle->setBattleType(type);
    hub->setBattleInfo(battle);
    CCArray* details = CCArray::create();
    // The card number doubles as the detail's id, and the order of the list becomes the party
    // order. Cards are only named here, so the numbers must match keys that setOwned put in the
    // box.
    for (const char* card : cards) {
        MyPartyDetail* detail = MyPartyDetail::create();
        detail->setId(card);
        detail->setMyCardNo(card);
        detail->setIsHelper(false);
        details->addObject(detail);
    }
    MyParty* party = MyParty::create();
    party->setId("1");
    party->setStatus(0);
    party->setPartyDetails(details);
    hub->setBattleParty(party);
    hub->setBattleResult(GameManager::BattleResultTypes::Win);
    hub->setBattleHelper(nullptr);
}

// The experience arguments are gains, whereas after is the complete profile once they have been
// applied: a gain of 4 from 0 goes with a profile at 4. The caller adds materials and other extras
// to the returned result.
BattleResult* tutorialResult(int playerExperience, int youkaiExperience, MyCharacter* dropped, PlayerInfo* after) {
    BattleResult* result = BattleResult::create();
    result->setplayer_experience(playerExperience);
    result->setcharacter_experience(youkaiExperience);
    result->setbond_experience(250);
    CCArray* inserted = CCArray::create();
    inserted->addObject(dropped);
    result->setcharacter_data_insert(inserted);
    result->setNewPlayerInfo(after);
    return result;
}

}  // namespace

// Each call reads the files again and replaces the tables in the hub, whatever they held before;
// the player's own data is not touched.
void TutorialUtils::createMasterData() {
    GameManager* hub = GameManager::sharedGameManager();
    hub->setCharacters(CharacterInfos::deserialize("json/tutorial_mst_character.enc"));
    hub->setSkills(SkillInfos::deserialize("json/tutorial_mst_skill.enc"));
    hub->setLeaderSkills(LeaderSkillInfos::deserialize("json/tutorial_mst_leader_skill.enc"));
    hub->setSkillSEs(SkillSEInfos::deserialize("json/mst_skill_se.enc"));
    hub->setBonds(BondInfos::deserialize("json/mst_bond.enc"));
    hub->setBondQuests(BondQuestInfos::deserialize("json/mst_bond_quest_detail.enc"));
    hub->setSpeciesInfos(SpeciesInfos::deserialize("json/mst_species.enc"));
    hub->setConfigs(ConfigInfos::deserialize("json/mst_config.enc"));
    hub->setCharacterExperiences(CharacterExperienceInfos::deserialize("json/mst_character_experience.enc"));
    hub->setPlayerExps(PlayerExpInfos::deserialize("json/mst_experience.enc"));
    hub->setRarityInfos(RarityInfos::deserialize("json/tutorial_mst_rarity.enc"));
    hub->setTutorialInfos(TutorialInfos::deserialize(TutorialInfos::kFileName));
    hub->setSkillExtensionInfos(SkillExtensionInfos::create());
}

void TutorialUtils::createUserData() {
    GameManager* hub = GameManager::sharedGameManager();
    // The base line for battle 1's result, which goes from experience 0 to 4 and from cost limit
    // 20 to 22.
    setTutorialAccount(hub, tutorialProfile(1, 0, 20));
    setOwned(hub, {tutorialYoukai("1", "100280", 0, 0)});
    MyBond* bond = MyBond::create();
    bond->setmst_bond_id("10028");
    bond->setbond_level(1);
    bond->setbond_experience(0);
    CCDictionary* bondRows = CCDictionary::create();
    bondRows->setObject(bond, "10028");
    MyBondDictionary* bonds = MyBondDictionary::create();
    bonds->setMyBonds(bondRows);
    hub->setMyBonds(bonds);
    hub->setMyQuestData(QuestDataArray::create());
}

BattleResult* TutorialUtils::createBattle1Data() {
    GameManager* hub = GameManager::sharedGameManager();
    setBattle(hub, BattleInfo::kBattleTypeTutorial1, {"1"});
    // Card "2" and the profile after the battle travel only in the result; this method leaves the
    // account and the box alone. createBattle2Data is what puts both into the hub.
    BattleResult* result = tutorialResult(4, 2, tutorialYoukai("2", "100030", 0, 0), tutorialProfile(1, 4, 22));
    result->setmaterial_wood(30);
    return result;
}

BattleResult* TutorialUtils::createBattle2Data() {
    GameManager* hub = GameManager::sharedGameManager();
    // Battle 1's outcome as the new starting state: experience 4, cost limit 22, card "1" with its
    // gains of 2 and 250, and the dropped card "2". A change to battle 1's result has to be
    // repeated here.
    setTutorialAccount(hub, tutorialProfile(1, 4, 22));
    setOwned(hub, {tutorialYoukai("1", "100280", 2, 250), tutorialYoukai("2", "100030", 0, 0)});
    setBattle(hub, BattleInfo::kBattleTypeTutorial2, {"1", "2"});
    // The profile after is written out, not derived: 13 points on top of 4 lead to rank 2 with 7
    // experience, not to 17. Card "3" is not in the party or the box of this battle.
    BattleResult* result = tutorialResult(13, 10, tutorialYoukai("3", "100030", 0, 0), tutorialProfile(2, 7, 22));
    result->setnew_bond_quest(true);
    result->setmaterial_metal(30);
    return result;
}
