#pragma once
// The three errand kinds. Master look-ups key them by their decimal text; per-kind arrays of the errand
// tables are indexed by kind - 1.

enum class ErrandTypes : int { Near = 1, Walk = 2, Far = 3 };
