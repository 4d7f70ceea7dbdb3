#pragma once
// The player's profile as the server last sent it: rank, stamina with its refill clock, money,
// materials and their caps, gems, slot limits, residence levels, store and exchange availability.
//
// The record never clamps a value to its cap: caps are data the screens compare against. The stamina
// clock counts NextHealSecond from the record's own time (the server time of the reply that brought
// it) and catches up against the server clock whenever it is asked.

#include <string>

#include "AttributeTypes.h"
#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "MansionIds.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// Kept, in this order, right after the name.
#define LV_PLAYER_INFO_COUNTS(X) \
    X(PlayerStatus)              \
    X(Level)                     \
    X(Experience)                \
    X(Stamina)                   \
    X(MaxStamina)                \
    X(Money)                     \
    X(MaterialWood)              \
    X(MaxMaterialWood)           \
    X(MaterialFire)              \
    X(MaxMaterialFire)           \
    X(MaterialEarth)             \
    X(MaxMaterialEarth)          \
    X(MaterialMetal)             \
    X(MaxMaterialMetal)          \
    X(MaterialWater)             \
    X(MaxMaterialWater)          \
    X(Gem)                       \
    X(FreeGem)                   \
    X(MaxCharacter)              \
    X(MaxFriend)
// Kept, in this order, after the invitation code.
#define LV_PLAYER_INFO_LIMITS(X) \
    X(Invitee)                   \
    X(MaxCost)                   \
    X(NextHealSecond)
// The building levels, in residence building order.
#define LV_PLAYER_INFO_BUILDINGS(X) \
    X(main_house_level)             \
    X(warehouse_level)              \
    X(sub_house_level)              \
    X(hot_spring_level)             \
    X(gate_level)                   \
    X(bakeneko_level)
// Kept last, in this order.
#define LV_PLAYER_INFO_HIGH_MATERIALS(X) \
    X(material_high_wood)                \
    X(material_high_fire)                \
    X(material_high_earth)               \
    X(material_high_metal)               \
    X(material_high_water)               \
    X(material_high_unattribute)         \
    X(max_money)                         \
    X(max_material_high_wood)            \
    X(max_material_high_fire)            \
    X(max_material_high_earth)           \
    X(max_material_high_metal)           \
    X(max_material_high_water)           \
    X(max_material_high_unattribute)

// The reply keys of one "player" object, in the order the server lists them.
#define LV_PLAYER_INFO_REPLY(KEY, READ, WITHIN)                                                         \
    KEY(Name, "name") KEY(PlayerStatus, "status") KEY(Level, "level") KEY(Experience, "experience")      \
    KEY(Stamina, "stamina") KEY(MaxStamina, "max_stamina") KEY(Money, "money")                          \
    KEY(MaterialWood, "material_wood") KEY(MaxMaterialWood, "max_material_wood")                        \
    KEY(MaterialFire, "material_fire") KEY(MaxMaterialFire, "max_material_fire")                        \
    KEY(MaterialEarth, "material_earth") KEY(MaxMaterialEarth, "max_material_earth")                    \
    KEY(MaterialMetal, "material_metal") KEY(MaxMaterialMetal, "max_material_metal")                    \
    KEY(MaterialWater, "material_water") KEY(MaxMaterialWater, "max_material_water")                    \
    KEY(Gem, "gem") KEY(FreeGem, "free_gem") KEY(MaxCharacter, "max_character") KEY(MaxFriend, "max_friend") \
    KEY(InvitationCode, "invitation_code") KEY(Invitee, "invitee") KEY(MaxCost, "max_cost")             \
    KEY(NextHealSecond, "next_heal_second") KEY(invitation_id, "invitation_id")                         \
    KEY(main_house_level, "main_house_level") KEY(warehouse_level, "warehouse_level")                   \
    KEY(sub_house_level, "sub_house_level") KEY(hot_spring_level, "hot_spring_level")                   \
    KEY(gate_level, "gate_level") KEY(bakeneko_level, "bakeneko_level")                                 \
    KEY(material_high_wood, "material_high_wood") KEY(material_high_fire, "material_high_fire")         \
    KEY(material_high_earth, "material_high_earth") KEY(material_high_metal, "material_high_metal")     \
    KEY(material_high_water, "material_high_water")                                                     \
    KEY(material_high_unattribute, "material_high_unattribute") KEY(max_money, "max_money")             \
    KEY(max_material_high_wood, "max_material_high_wood") KEY(max_material_high_fire, "max_material_high_fire") \
    KEY(max_material_high_earth, "max_material_high_earth")                                             \
    KEY(max_material_high_metal, "max_material_high_metal")                                             \
    KEY(max_material_high_water, "max_material_high_water")                                             \
    KEY(max_material_high_unattribute, "max_material_high_unattribute")                                 \
    READ(mst_store, StoreAvailability, "mst_store")                                                     \
    READ(mst_ranking_ids, Texts, "mst_ranking_ids")                                                     \
    READ(mst_exchange, Always<IntegersByName>, "mst_exchange")

class PlayerInfo : public ServerObject {
public:
    // "mst_store": store row id -> CCInteger of the entry's "available", for each entry that has it.
    struct StoreAvailability {
        using Value = CCDictionary*;
        static bool read(const lvreply::Node& node, CCDictionary*& out);
    };

    CREATE_FUNC(PlayerInfo)
    bool init() override { return true; }

#define LV_PLAYER_INFO_INT_ACCESSORS(Name)             \
    virtual int get##Name() const { return m_##Name; } \
    virtual void set##Name(int value) { m_##Name = value; }

    virtual std::string getName() const { return m_Name; }
    virtual void setName(const std::string& v) { m_Name = v; }
    LV_PLAYER_INFO_COUNTS(LV_PLAYER_INFO_INT_ACCESSORS)
    virtual std::string getInvitationCode() const { return m_InvitationCode; }
    virtual void setInvitationCode(const std::string& v) { m_InvitationCode = v; }
    LV_PLAYER_INFO_LIMITS(LV_PLAYER_INFO_INT_ACCESSORS)
    virtual std::string getinvitation_id() const { return m_invitation_id; }
    virtual void setinvitation_id(const std::string& v) { m_invitation_id = v; }
    LV_PLAYER_INFO_BUILDINGS(LV_PLAYER_INFO_INT_ACCESSORS)
    // Store id text -> CCInteger, 1 while that entry may still be bought; retained.
    virtual CCDictionary* getmst_store() const { return m_mst_store; }
    virtual void setmst_store(CCDictionary* v) { m_mst_store = v; }
    // CCString ranking ids; retained.
    virtual CCArray* getmst_ranking_ids() const { return m_mst_ranking_ids; }
    virtual void setmst_ranking_ids(CCArray* v) { m_mst_ranking_ids = v; }
    // Exchange id text -> CCInteger as the server sends it; retained.
    virtual CCDictionary* getmst_exchange() const { return m_mst_exchange; }
    virtual void setmst_exchange(CCDictionary* v) { m_mst_exchange = v; }
    LV_PLAYER_INFO_HIGH_MATERIALS(LV_PLAYER_INFO_INT_ACCESSORS)
#undef LV_PLAYER_INFO_INT_ACCESSORS
    LV_RECORD_REPLY(PlayerInfo, replyFields, LV_PLAYER_INFO_REPLY)

    // --- rank ---------------------------------------------------------------------------------------------
    // Experience needed to pass a rank, from the player-experience table; 0 at the final rank and for a
    // rank the table has no row for (or when no table is loaded).
    int getNeedExperience(int level) const;
    bool isMaxLevel() const;
    void addLevel();
    // Adds the amount and raises the rank while the experience covers the current rank's need; the
    // remainder stays. Nothing changes at the final rank.
    void addExperience(int amount);
    int getExperienceToNextRank() const;

    int getTotalGem() const { return m_Gem + m_FreeGem; }

    // --- stamina clock ----------------------------------------------------------------------------------
    // Credits the points earned up to the server clock (moving the record's time to the last credited
    // point and restarting NextHealSecond at the refill interval) and returns the whole seconds left
    // until the next point; 0 when stamina is full. Repeated calls are idempotent.
    int getCurrentNextHealSecond();
    // Seconds until stamina is full; 0 when full or no configuration table is loaded.
    int getMaxHealSecond();
    // "mm:ss" of getCurrentNextHealSecond (minutes not wrapped into hours); empty when it is 0.
    std::string getNextHealSecondString();

    // --- materials, buildings, store --------------------------------------------------------------------
    // Kinds 1 to 5 and 11 to 16; any other kind reads 0 and writes nothing.
    int getMaterialNum(AttributeTypes kind) const;
    void setMaterialNum(AttributeTypes kind, int value);
    int getMaxMaterialNum(AttributeTypes kind) const;
    // Buildings 1 to 6; other ids 0.
    int getMansionLevel(MansionIds id) const;
    // False before any store data arrived.
    bool isStoreAvaiable(const std::string& storeId) const;
    // Does nothing before any store data arrived.
    void setStoreAvaiable(const std::string& storeId, bool available);
    // How much of a reward object the player holds: type 1 money, 2 the material whose kind is the id
    // ("1" to "5", "11" to "16"), 3 the owned youkai of that character id that could be given away;
    // anything else 0.
    int getItemNum(int type, const std::string& id) const;

    void dump() const;

    // The kept form: name, the counts, the invitation code, the limits, the buildings, the store
    // dictionary, the ranking ids, the high materials. The invitation id, the exchange dictionary and the
    // record's time are not kept: a profile read back takes the hub's current time as its record time,
    // so its stamina clock runs from the load on and NextHealSecond still counts to the next point.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    PlayerInfo() = default;
    ~PlayerInfo() override = default;

private:
    // The member of a material kind (or its cap); null for other kinds.
    int* materialField(AttributeTypes kind, bool cap);
    const int* materialField(AttributeTypes kind, bool cap) const;

#define LV_PLAYER_INFO_INT_MEMBER(Name) int m_##Name = 0;
    std::string m_Name;
    LV_PLAYER_INFO_COUNTS(LV_PLAYER_INFO_INT_MEMBER)
    std::string m_InvitationCode;
    LV_PLAYER_INFO_LIMITS(LV_PLAYER_INFO_INT_MEMBER)
    std::string m_invitation_id;
    LV_PLAYER_INFO_BUILDINGS(LV_PLAYER_INFO_INT_MEMBER)
    CCRefPtr<CCDictionary> m_mst_store;
    CCRefPtr<CCArray> m_mst_ranking_ids;
    CCRefPtr<CCDictionary> m_mst_exchange;
    LV_PLAYER_INFO_HIGH_MATERIALS(LV_PLAYER_INFO_INT_MEMBER)
#undef LV_PLAYER_INFO_INT_MEMBER
};
