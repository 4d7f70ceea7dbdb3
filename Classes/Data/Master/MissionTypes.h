#pragma once
// The four mission groups. The master table keys each group by its number in decimal.

enum class MissionTypes : int { Main = 1, Daily = 2, Weekly = 3, Bonus = 4 };
