#pragma once
// What the battle's road tests share: the player left in the normal quest's battle starts the game again,
// and the title's login and the download's last-quest mode lead straight into the battle.

#include <initializer_list>
#include <string>
#include <vector>

#include "Pieces.h"
#include "RoadEvents.h"
#include "RoadTest.h"

namespace battleroad {

using roadevents::kHeight;
using roadevents::rgb;
using roadevents::script;
using roadevents::touch;

// The battle fought by hand: a point of a player slot's card, from its centre (design points, y upward),
// as the runner takes it; the skill button, a square 53 left of and 76 below the card's centre, and the
// soul button the rest; a tap on an enemy's card.
inline std::string slotPoint(int slot, int dx, int dy) {
    namespace bf = sample::battlefield;
    return std::to_string(bf::kPlayerSlotX[slot] + dx) + " " + std::to_string(kHeight - (bf::kPlayerSlotY[slot] + dy));
}
inline std::string skillButton(int slot) { return slotPoint(slot, -53, -76); }
inline std::string soulButton(int slot) { return slotPoint(slot, 40, 60); }
inline std::string enemy(int i) {
    return touch(sample::battlefield::kEnemyX[i], kHeight - sample::battlefield::kEnemyY);
}

// From the title to the battle: the start mark shows the platform login, and once it has answered the
// second touch signs in; the download finds the unfinished quest.
inline std::string entryEvents() {
    const std::string start = touch(sample::title::kTouchStart.x, sample::title::kTouchStart.y);
    return script({"1 " + start, "when call QorService.checkTallowinId +10 " + start});
}

// The trace of that road: every call before the battle, the device found up to date.
inline const std::vector<std::string>& entryTrace() {
    static const std::vector<std::string> lines = {"scene TitleScene",
                                                   "call QorService.checkTallowinId 10000",
                                                   "call SystemService.getServerStatus 10000",
                                                   "call AccountService.existingUserLogin 10000",
                                                   "call QuestService.getLastQuest 10000",
                                                   "call ResourceService.getList 10001",
                                                   "scene CardBattle"};
    return lines;
}

// The trace's scene and call lines, without their frame numbers, up to the first line starting with `end`
// (that one included).
inline std::vector<std::string> scenesAndCallsUntil(const lvtest::RoadTest& road, const std::string& end) {
    std::vector<std::string> out;
    for (const std::string& line : road.trace()) {
        const std::string text = line.substr(line.find(' ') + 1);
        if (text.starts_with("scene ") || text.starts_with("call ")) out.push_back(text);
        if (text.starts_with(end)) break;
    }
    return out;
}

}  // namespace battleroad
