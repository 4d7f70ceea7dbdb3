#pragma once
// A small youkai world in the hub for the tests of the player's records: master rows, experience
// curves, bond groups, skills with extensions, the bond-level configuration, and an empty box, picture
// book and bond progress. Cards are put into the box with card().
//
// Youkai (attribute, rarity, species, cost; stats at level 1; bond group):
//   100 fire  r3 sp4 cost 12; life 1000 -> 1900, attack 100 -> 200, defence 200 -> 100 over 10 levels,
//       speed 33, luck 7; b1; skill 11 (three extensions); leader skill 1
//   101 fire  r3 sp5 cost 8;  life 600, attack 200, defence 200, speed 40; b1; leader skill 3
//   102 fire  r4 sp4 cost 9;  b4
//   103 fire  r3 sp4 cost 9;  b4
//   200 wood  r2 sp4 cost 5;  life 500, attack 300, defence 300, speed 20 over 5 levels; b2; leader skill 2
//   300 water r5 sp6 cost 20; life 800, attack 400, defence 100, speed 50, final level 1; b3
// Curves: rarity 3 needs 10, 20, ... 90 from levels 1 to 9; rarity 2 needs 5 from each of levels 1 to 4.
// Bonds: b1 final 4 (100, 200, 300); b2 final 2 (50); b3 final 3 (10, 20); b4 final 4.

#include <string>

#include "BondInfos.h"
#include "BookList.h"
#include "CharacterExperienceInfos.h"
#include "CharacterInfos.h"
#include "ConfigInfos.h"
#include "LeaderSkillInfos.h"
#include "MasterTableFixture.h"
#include "MyBondDictionary.h"
#include "MyCharacterDictionary.h"
#include "SkillExtensionInfos.h"
#include "SkillExtensionTypeInfos.h"
#include "SkillInfos.h"

class YoukaiWorldFixture : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCharacters(load<CharacterInfos>("mst_character", R"({"mst_character":{
          "100":{"id":"100","attribute":2,"rarity":3,"species":4,"cost":12,"final_level":10,"final_bond_level":4,
                 "initial_life":1000,"final_life":1900,"initial_attack":100,"final_attack":200,"initial_defense":200,
                 "final_defense":100,"speed":33,"luck":7,"mst_bond_id":"b1","mst_skill_id":11,"mst_leader_skill_id":1,
                 "evolution_id":"101","mst_high_evolution_id":""},
          "101":{"id":"101","attribute":2,"rarity":3,"species":5,"cost":8,"final_level":10,"final_bond_level":4,
                 "initial_life":600,"final_life":600,"initial_attack":200,"final_attack":200,"initial_defense":200,
                 "final_defense":200,"speed":40,"luck":1,"mst_bond_id":"b1","mst_leader_skill_id":3,
                 "mst_high_evolution_id":"h1"},
          "102":{"id":"102","attribute":2,"rarity":4,"species":4,"cost":9,"final_level":10,"final_bond_level":4,
                 "mst_bond_id":"b4"},
          "103":{"id":"103","attribute":2,"rarity":3,"species":4,"cost":9,"final_level":10,"final_bond_level":4,
                 "mst_bond_id":"b4"},
          "200":{"id":"200","attribute":1,"rarity":2,"species":4,"cost":5,"final_level":5,"final_bond_level":2,
                 "initial_life":500,"final_life":500,"initial_attack":300,"final_attack":300,"initial_defense":300,
                 "final_defense":300,"speed":20,"luck":2,"mst_bond_id":"b2","mst_leader_skill_id":2},
          "300":{"id":"300","attribute":5,"rarity":5,"species":6,"cost":20,"final_level":1,"final_bond_level":3,
                 "initial_life":800,"final_life":800,"initial_attack":400,"final_attack":400,"initial_defense":100,
                 "final_defense":100,"speed":50,"luck":5,"mst_bond_id":"b3"}}})"));
        std::string curves = R"({"mst_character_experience":{"3":{"rarity":3,"level":[)";
        for (int level = 1; level <= 10; ++level)
            curves += (level > 1 ? "," : "") + std::string(R"({"experience":)") +
                      std::to_string(level < 10 ? level * 10 : 0) + R"(,"level":)" + std::to_string(level) +
                      R"(,"rarity":3})";
        curves += R"(]},"2":{"rarity":2,"level":[{"experience":5,"level":1,"rarity":2},{"experience":5,"level":2,"rarity":2},
            {"experience":5,"level":3,"rarity":2},{"experience":5,"level":4,"rarity":2},{"experience":0,"level":5,"rarity":2}]}}})";
        hub()->setCharacterExperiences(load<CharacterExperienceInfos>("mst_character_experience", curves));
        hub()->setBonds(load<BondInfos>("mst_bond", R"({"mst_bond":{
          "b1":{"id":"b1","final_bond_level":4,"bond_experience_1":100,"bond_experience_2":200,"bond_experience_3":300},
          "b2":{"id":"b2","final_bond_level":2,"bond_experience_1":50,"bond_experience_2":0,"bond_experience_3":0},
          "b3":{"id":"b3","final_bond_level":3,"bond_experience_1":10,"bond_experience_2":20,"bond_experience_3":0},
          "b4":{"id":"b4","final_bond_level":4,"bond_experience_1":1,"bond_experience_2":1,"bond_experience_3":1}}})"));
        hub()->setSkills(load<SkillInfos>("mst_skill", R"({"mst_skill":{"11":{"id":"11","name":"狐火","final_level":5,
            "mst_skill_extension":[{"id":"e1"},{"id":"e2"},{"id":"e9"}]}}})"));
        hub()->setSkillExtensionInfos(load<SkillExtensionInfos>("mst_skill_extension", R"({"mst_skill_extension":{
            "e1":{"id":"e1","mst_skill_extension_type_id":"t1","param_value":15,"description":"攻擊上升"},
            "e2":{"id":"e2","mst_skill_extension_type_id":"t2","param_value":3,"description":"連擊"}}})"));
        hub()->setSkillExtensionTypeInfos(load<SkillExtensionTypeInfos>("mst_skill_extension_type",
            R"({"mst_skill_extension_type":{"t1":{"id":"t1","name":"攻擊","image_id":3,"unit":"%"},
                                           "t2":{"id":"t2","name":"回數","image_id":12,"unit":"回"}}})"));
        hub()->setLeaderSkills(load<LeaderSkillInfos>("mst_leader_skill", R"({"mst_leader_skill":{
            "1":{"id":"1","name":"長","leader_skill_type":0},"2":{"id":"2","name":"助","leader_skill_type":0},
            "3":{"id":"3","name":"員","leader_skill_type":9,"param2":100,"param3":100,"param4":100}}})"));
        hub()->setConfigs(load<ConfigInfos>("mst_config", R"({"mst_config":{
            "BOND_LEVEL_2":{"config_key":"BOND_LEVEL_2","int_value":10,"string_value":""}}})"));
        hub()->setMyCharacters(MyCharacterDictionary::create());
        hub()->setMyBookList(BookList::create());
        hub()->setMyBonds(MyBondDictionary::create());
    }

    // A youkai card (status 0), not in the box.
    static MyCharacter* youkai(const std::string& cardNo, const std::string& characterId, int level = 1,
                               int bondLevel = 1) {
        MyCharacter* card = MyCharacter::create();
        card->setMyCardNo(cardNo);
        card->setCharacterId(characterId);
        card->setLevel(level);
        card->setBondLevel(bondLevel);
        card->setSkillLevel(1);
        return card;
    }
    // The same, put into the hub's box under its card number (nothing else is updated).
    static MyCharacter* card(const std::string& cardNo, const std::string& characterId, int level = 1,
                             int bondLevel = 1) {
        MyCharacter* c = youkai(cardNo, characterId, level, bondLevel);
        MyCharacterDictionary* box = hub()->getMyCharacters();
        if (!box->getMyCharacters()) box->setMyCharacters(CCDictionary::create());
        box->getMyCharacters()->setObject(c, cardNo);
        return c;
    }
};
