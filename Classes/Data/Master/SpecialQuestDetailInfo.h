#pragma once
// One stage of a special quest: its battles, scripts, enemy icons, reward, stamina cost and its own
// optional opening window (both date-times 0: no window).

#include "ParameterBase.h"

#define LV_SPECIAL_QUEST_DETAIL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(battle, Int)                                        \
    FIELD(description, String)                                \
    FIELD(epilogue_script, String)                            \
    FIELD(icon_earth, Int)                                    \
    FIELD(icon_fire, Int)                                     \
    FIELD(icon_metal, Int)                                    \
    FIELD(icon_water, Int)                                    \
    FIELD(icon_wood, Int)                                     \
    FIELD(id, String)                                         \
    FIELD(mst_enemy_id, String)                               \
    FIELD(name, String)                                       \
    FIELD(obj_id, String)                                     \
    FIELD(obj_num, Int)                                       \
    FIELD(obj_type, Int)                                      \
    FIELD(prologue_script, String)                            \
    FIELD(stamina, Int)                                       \
    FIELD(start_datetime, Double)                             \
    FIELD(finish_datetime, Double)

class SpecialQuestDetailInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestDetailInfo, nullptr, LV_SPECIAL_QUEST_DETAIL_INFO_FIELDS)

    // Which end of the window isAvailable tests.
    enum AvailableModes : int { kWithinWindow = 0, kAfterStart = 1, kBeforeFinish = 2 };

    // Always true without a window (both date-times 0); otherwise at the server clock: mode 1 now >=
    // start, mode 2 now <= finish, mode 0 both; any other mode true.
    bool isAvailable(int mode) const;
    // The stamina cost under the open stamina period of its quest, when there is one.
    int getRealStamina() const;
    // The start in the device's local time: "YYYY/MM/DD hh:mm 開放".
    std::string getStartAnnounceString() const;
    // The fixed text announcing the stage's end (dialog text 259).
    std::string getFinishAnnounceString() const;
    // name + "【" + description + "】".
    std::string getStageName() const;
};
