#pragma once
// What a screen hands to the story-scene player through the hub: which script to play (a quest's
// prologue or epilogue, or a list of scripts for a replay), the quest family, the youkai whose story it
// is, and where to go when the story ends.

#include <string>

#include "CCArray.h"
#include "CCObject.h"
#include "RecordFields.h"

class ScenarioData : public CCObject {
public:
    // Where the story player goes afterwards: the battle (set before a quest's battle), back to the
    // screen that asked (story replay, youkai profile), or the bond-quest closing picture.
    enum TransitionScenes : int { kTransitionBattle = 0, kTransitionStory = 1, kTransitionBondEffect = 2 };
    enum ScenarioTypes : int { kScenarioNormal = 0, kScenarioBond = 1, kScenarioSpecial = 2 };
    enum ScriptTypes : int { kScriptPrologue = 0, kScriptEpilogue = 1 };

#define LV_SCENARIO_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(DestScene, Enum<TransitionScenes>)      \
    FIELD(ScenarioType, Enum<ScenarioTypes>)      \
    FIELD(ScriptType, Enum<ScriptTypes>)          \
    FIELD(prologue_script, String)                \
    FIELD(epilogue_script, String)
    LV_RECORD_FIELDS(LV_SCENARIO_DATA_FIELDS)

    // Scripts to play in order (a replay takes them off the front); retained; not kept.
    virtual CCArray* getScriptList() const { return m_ScriptList; }
    virtual void setScriptList(CCArray* v) { m_ScriptList = v; }

#define LV_SCENARIO_DATA_LATER_FIELDS(FIELD, INHERITED) \
    FIELD(character_id, String)                         \
    FIELD(IsPlayPrologue, Bool)                         \
    FIELD(IsPlayEpilogue, Bool)
    // IsPlayPrologue: the quest is new (or has no progress yet), so the party screen starts the story
    // before the battle. IsPlayEpilogue: the quest is not cleared yet, so a won battle plays the epilogue.
    LV_RECORD_FIELDS(LV_SCENARIO_DATA_LATER_FIELDS)

    CREATE_FUNC(ScenarioData)
    virtual bool init() { return true; }

    // "script/" + the script of ScriptType (prologue 0, epilogue 1, nothing for other types) + ".enc".
    // The name comes from downloaded data: one holding "/", a backslash or ".." is refused (logged) and the path
    // is then empty, so no file outside the script folder is ever opened.
    std::string getScriptFile() const;

    // DestScene, ScenarioType, ScriptType, the two scripts, the two flags, character_id.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    void dump() const {}

protected:
    ScenarioData() = default;
    ~ScenarioData() override = default;

private:
    CCRefPtr<CCArray> m_ScriptList;
};
