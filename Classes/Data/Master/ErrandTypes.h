#pragma once
// The three errand kinds. Master look-ups key them by their decimal text; per-kind arrays of the errand
// tables are indexed by kind - 1.

enum class ErrandTypes : int { Near = 1, Walk = 2, Far = 3 };

// "附近", "散步", "遠行" for the three kinds; the empty text for any other value.
inline const char* getErrandTypeName(int type) {
    static const char* const kNames[] = {"", "附近", "散步", "遠行"};
    return type >= 1 && type <= 3 ? kNames[type] : kNames[0];
}
inline const char* getErrandTypeName(ErrandTypes type) { return getErrandTypeName(static_cast<int>(type)); }
