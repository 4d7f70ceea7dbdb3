/*
 * Builds the path of the story script to play and saves or restores the scenario's kept fields.
 */
#include "ScenarioData.h"

#include "CCLog.h"
#include "CommonFunctions.h"

// One list drives both writing and reading, so their order can't drift apart; reordering it
// changes the stored form.
#define LV_SCENARIO_DATA_KEPT(X) \
    X(DestScene)                 \
    X(ScenarioType)              \
    X(ScriptType)                \
    X(prologue_script)           \
    X(epilogue_script)           \
    X(IsPlayPrologue)            \
    X(IsPlayEpilogue)            \
    X(character_id)

std::string ScenarioData::getScriptFile() const {
    std::string name;
    // With kScriptPrologue and the name "intro" the result is "script/intro.enc".
    if (m_ScriptType == kScriptPrologue) name = m_prologue_script;
    if (m_ScriptType == kScriptEpilogue) name = m_epilogue_script;
    if (!isSafePathName(name)) {
        CCLogError("ScenarioData", "script name '%s' is not a plain file name; no script", name.c_str());
        return std::string();
    }
    return "script/" + name + ".enc";
}

void ScenarioData::serialize(ByteStream& stream) const { LV_SCENARIO_DATA_KEPT(LV_RECORD_WRITE) }

bool ScenarioData::deserialize(ByteStream& stream) {
    LV_SCENARIO_DATA_KEPT(LV_RECORD_READ)
    return stream.ok();
}
