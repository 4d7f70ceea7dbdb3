#pragma once
// The arithmetic and the warning order of composing, kept apart from the popups so that the rules are
// one place: the bonnou a compose carries over, loses or caps, the questions asked before a compose is
// sent, the soul flags of the effect, and the id list texts the server takes.
//
// Card numbers name youkai in the hub's box; one missing from the box counts as nothing (no bonnou, no
// rarity, no skill).

#include <string>
#include <vector>

namespace compose {

// A youkai's bonus count never goes past this.
constexpr int kBonnouMax = 108;
// The bonnou a material of the base's own line brings.
constexpr int kSameLineBonnou = 10;
constexpr int kMaxMaterials = 10;

struct BonnouCheck {
    // Same-line materials whose own bonnou carries over, and materials whose own bonnou is lost.
    std::vector<std::string> carried;
    std::vector<std::string> lost;
    // The base's count after the compose, capped at kBonnouMax.
    int total = 0;
    bool over = false;
    // Something to warn about: the cap, a carry-over or a loss.
    bool warn = false;
};

BonnouCheck checkBonnouMax(const std::string& baseNo, const std::vector<std::string>& materials);
// The bonnou one material adds to the base; withCarry counts a same-line material's own bonnou too.
int getBonnouOffset(bool withCarry, const std::string& baseNo, const std::string& materialNo);

// The questions asked before a compose goes out, in the order they are asked.
enum class Warning {
    HighRarity,  // a material of rarity 3 or more (yes/no)
    NoMaterial,  // nothing chosen (OK, never sends)
    CarryOver,   // the carried list
    Over108,     // the total passes the cap (yes/no)
    Loss,        // the lost list
    SkillLoss,   // materials with a skill level above 1
    Party,       // materials that lead or sit in a party
};

struct ComposeFacts {
    bool highRarity = false;
    bool noMaterial = false;
    BonnouCheck bonnou;
    std::vector<std::string> skillLoss;
    std::vector<std::string> party;
};
ComposeFacts gatherFacts(const std::string& baseNo, const std::vector<std::string>& materials);
// Every question that applies, in order; a yes to each moves to the next and the last yes sends.
std::vector<Warning> warningsFor(const ComposeFacts& facts);

// Bit 2i for material i of rarity 2, bit 2i+1 above 2 (bits past 31 dropped).
unsigned makeRarityBitFlag(const std::vector<std::string>& materials);
// Bit i for material i with bonnou.
unsigned makeBonusBitFlag(const std::vector<std::string>& materials);

// "[" + the ids joined by "," + "]", as every id list goes to the server.
std::string idsText(const std::vector<std::string>& ids);

// The predicted outcome of composing the materials into the base.
struct Preview {
    int experience = 0;
    int level = 0;
    bool skillUpChance = false;
    bool uchoutenChance = false;
};
Preview preview(const std::string& baseNo, const std::vector<std::string>& materials);

// A gauge's fill from 0 to 1: full at the final level or over a span of nothing.
float gaugeFraction(int have, int need, bool atMaximum);

}  // namespace compose
