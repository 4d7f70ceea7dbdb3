#pragma once
// Helpers shared by the whole program: calendar time at the server's zone, texts for elapsed and
// remaining times, linear stat growth by level, the three-way compare of every sort, and splitting.

#include <ctime>
#include <string>
#include <vector>

class CCNode;
class CCScene;

// The server's zone is UTC+8. With serverZone true: the calendar time of the instant at UTC+8, whatever
// the device's zone; with false: the device's local calendar time. The double is truncated to whole
// seconds.
std::tm convertEpochToTm(long seconds, bool serverZone);
std::tm convertEpochToTm(double seconds, bool serverZone);
// The instant at UTC+8 (convertEpochToTm with serverZone true) written with a strftime format, such as
// "%Y/%m/%d" for the dates the screens show.
std::string formatServerTime(double seconds, const char* format);

// Time elapsed from one instant to the other (seconds): "N分前" under an hour, "N小時前" under a day,
// "N天前" up to 9998 days, else "9999天前". A `to` before `from` counts as no time elapsed.
std::string getDurationString(double from, double to);

// "%02d小時%02d分" of the seconds rounded up to whole minutes (3601 s gives 01小時01分).
std::string convertSecondToHourString(int seconds);

// A stat growing linearly from minValue at level 1 to maxValue at maxLevel:
// minValue + floor((maxValue - minValue) / (maxLevel - 1) * (level - 1)); minValue when maxLevel is 1.
int calcLevelValue(int minValue, int maxValue, int maxLevel, int level);

// 2 when a equals b; otherwise 1 when a comes first in the requested order (a < b when ascending,
// a > b when not; strings bytewise), else 0. Sorts use 2 to fall through to their next key.
int compareValue(int a, int b, bool ascending);
int compareValue(long a, long b, bool ascending);
int compareValue(double a, double b, bool ascending);
int compareValue(const std::string& a, const std::string& b, bool ascending);

// Whether a name taken from downloaded data (a picture, page or script name) may become part of a path:
// false when it holds "/", "\\" or "..", so no data can reach outside the folder it is meant for.
bool isSafePathName(const std::string& name);

// The pieces between separators, in order: an empty text gives none, a trailing separator adds no empty
// piece, two separators in a row give an empty piece between them.
std::vector<std::string> split(const std::string& text, char separator);


// A new engine scene holding the node (z 0, the tag); null when the node or the scene is null.
CCScene* sceneHolding(CCNode* node, int tag = -1);

// Removes (with clean-up) the parent's child with the tag, for tags that may be empty: a missing child or
// parent is no mistake here.
void removeChildIfAny(CCNode* parent, int tag);
