#pragma once
// What the mission screens hand on: the chosen group (main at first) and the player's progress.

#include "CCObject.h"
#include "MissionStatusAll.h"
#include "MissionTypes.h"
#include "RecordFields.h"

#define LV_MISSION_ARGUMENT_FIELDS(FIELD, INHERITED) FIELD(MissionStatusAll, Object<MissionStatusAll>)

class MissionArgument : public CCObject {
public:
    CREATE_FUNC(MissionArgument)
    virtual bool init() { return true; }

    virtual MissionTypes getMissionType() const { return m_MissionType; }
    virtual void setMissionType(MissionTypes type) { m_MissionType = type; }
    LV_RECORD_FIELDS(LV_MISSION_ARGUMENT_FIELDS)

protected:
    MissionArgument() = default;
    ~MissionArgument() override = default;

private:
    MissionTypes m_MissionType = MissionTypes::Main;
};
