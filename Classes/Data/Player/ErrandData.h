#pragma once
// One errand slot of the player (one per errand kind): the errand kind's own progress (level and
// experience), the youkai assigned, and the record of its current or last run (the log_ fields: start,
// shortcut, what it brought back).

#include <string>

#include "AttributeTypes.h"
#include "CCObject.h"
#include "ErrandTypes.h"
#include "RecordFields.h"
#include "ReplyFields.h"

// A slot as the errand replies send it: the errand's own progress under "errand", its current or last
// run under "log_errand" (each key into the log_ field of its name).
#define LV_ERRAND_DATA_REPLY(KEY, READ, WITHIN) WITHIN("errand", errandReplyFields) WITHIN("log_errand", logReplyFields)
#define LV_ERRAND_DATA_ERRAND_REPLY(KEY, READ, WITHIN)                                                   \
    KEY(id, "id") KEY(errand_type, "errand_type") KEY(level, "level") KEY(experience, "experience")      \
    KEY(status, "status") KEY(character_id, "character_id")
#define LV_ERRAND_DATA_LOG_REPLY(KEY, READ, WITHIN)                                                      \
    KEY(log_errand_type, "errand_type") KEY(log_level, "level") KEY(log_experience, "experience")        \
    KEY(log_status, "status") KEY(log_start_datetime, "start_datetime")                                  \
    KEY(log_finish_datetime, "finish_datetime") KEY(log_character_id, "character_id")                    \
    KEY(log_shortcut_stamina, "shortcut_stamina") KEY(log_shortcut_datetime, "shortcut_datetime")        \
    KEY(log_great_success_flag, "great_success_flag") KEY(log_errand_experience, "errand_experience")    \
    KEY(log_character_experience, "character_experience") KEY(log_material_wood, "material_wood")        \
    KEY(log_material_fire, "material_fire") KEY(log_material_earth, "material_earth")                    \
    KEY(log_material_metal, "material_metal") KEY(log_material_water, "material_water")                  \
    KEY(log_obj_type, "obj_type") KEY(log_obj_id, "obj_id") KEY(log_obj_num, "obj_num")                  \
    KEY(log_obj_overflow, "obj_overflow") KEY(log_material_overflow, "material_overflow")

class ErrandData : public CCObject {
public:
    // status: 0 idle, 1 a youkai is out. log_shortcut_datetime 0: the run was not cut short.
#define LV_ERRAND_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                           \
    FIELD(errand_type, Int)                     \
    FIELD(level, Int)                           \
    FIELD(experience, Int)                      \
    FIELD(status, Int)                          \
    FIELD(character_id, String)                 \
    FIELD(log_errand_type, Int)                 \
    FIELD(log_level, Int)                       \
    FIELD(log_experience, Int)                  \
    FIELD(log_status, Int)                      \
    FIELD(log_start_datetime, Double)           \
    FIELD(log_finish_datetime, Double)          \
    FIELD(log_character_id, String)             \
    FIELD(log_shortcut_stamina, Int)            \
    FIELD(log_shortcut_datetime, Double)        \
    FIELD(log_great_success_flag, Int)          \
    FIELD(log_errand_experience, Int)           \
    FIELD(log_character_experience, Int)        \
    FIELD(log_material_wood, Int)               \
    FIELD(log_material_fire, Int)               \
    FIELD(log_material_earth, Int)              \
    FIELD(log_material_metal, Int)              \
    FIELD(log_material_water, Int)              \
    FIELD(log_obj_type, Int)                    \
    FIELD(log_obj_id, String)                   \
    FIELD(log_obj_num, Int)                     \
    FIELD(log_obj_overflow, Int)                \
    FIELD(log_material_overflow, Int)
    LV_RECORD_FIELDS(LV_ERRAND_DATA_FIELDS)
    LV_RECORD_REPLY(ErrandData, errandReplyFields, LV_ERRAND_DATA_ERRAND_REPLY)
    LV_RECORD_REPLY(ErrandData, logReplyFields, LV_ERRAND_DATA_LOG_REPLY)
    LV_RECORD_REPLY(ErrandData, replyFields, LV_ERRAND_DATA_REPLY)

    // What the client makes of a slot: idle, running, or over (by time or by a shortcut).
    enum ClientStatus : int { kClientIdle = 0, kClientRunning = 1, kClientFinished = 2 };

    CREATE_FUNC(ErrandData)
    virtual bool init() { return true; }
    // A new idle slot of that kind at level 1.
    static ErrandData* createDefaultData(ErrandTypes type);

    // log_start_datetime + the errand kind's duration (errand_second; 0 without its master row).
    double getCalcFinishTime() const;
    // Whole seconds from the server clock to the finish; negative once it is over.
    int getRestTime() const;
    int getClientStatus() const;
    // log_material_wood .. log_material_water for the attributes 1 to 5; 0 for anything else.
    int getMaterialNum(int attribute) const;

    // The errand kind's maximum level (0 without its curve, so such a slot is always at its maximum).
    int getMaxLevel() const;
    bool isMaxLevel() const;
    // The experience to rise from the level: 0 at the maximum level or without the curve's row.
    int getNeedExperience(int level) const;
    int getNeedExperienceToNextLv() const;
    // Adds experience and rises as many levels as it pays for, carrying the surplus; at the maximum
    // level the experience is 0 and nothing more is added.
    void addExperience(int amount);

    // The fields in the kept order, where log_material_overflow comes before log_obj_type.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    void dump() const {}

protected:
    ErrandData() = default;
    ~ErrandData() override = default;
};
