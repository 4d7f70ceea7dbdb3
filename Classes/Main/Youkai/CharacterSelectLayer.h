#pragma once
// The youkai lists' screen base. So far only what a reload of the player's data needs of it: the
// remembered scroll positions of the youkai lists, forgotten so that the lists open at the top. The
// lists themselves come with the youkai screens.

#include <map>
#include <string>

class CharacterSelectLayer {
public:
    static void fullResetScrollPosition() { scrollPositions().clear(); }
    // Each list's remembered offset, by the list's name.
    static std::map<std::string, float>& scrollPositions() {
        static std::map<std::string, float> positions;
        return positions;
    }

    CharacterSelectLayer() = delete;
};
