#pragma once
// What several youkai pages share: the particle effect a few youkai carry.

#include <string>
#include <vector>

class CCNode;

namespace CharacterCommon {

// The particle effect of the kind and number: none unless the app setting "104" is there and not 0;
// only kind 7 has one, read from "flash/LR_0_<number>.ptc". A file that is missing, short or holds more
// than it says yields none.
CCNode* createCharacterParticle(const int& kind, const int& number);

// The particle file's points: "PTC1", a 16-bit little-endian count, then per point x and y (16-bit
// little-endian, signed), red, green, blue and size (bytes). Empty with ok false for a file that does
// not hold exactly that.
struct ParticlePoint {
    int x = 0, y = 0;
    unsigned char r = 0, g = 0, b = 0, size = 0;
};
bool readParticleFile(const std::string& bytes, std::vector<ParticlePoint>& points);

}  // namespace CharacterCommon
