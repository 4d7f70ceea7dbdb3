#pragma once
// One status effect on a card or a player slot: its type, ten parameters copied from the skill that
// left it (the tenth is the effect number), the time it still runs and whether it still counts.

#include <array>
#include <cstddef>

class ByteStream;

struct SkillEffect {
    int type = 0;
    std::array<int, 10> params{};  // param1 .. param9, then the effect number
    float remainingTime = 0.f;
    bool active = true;

    // The kept form: type, the ten parameters, the remaining time and the flag, little-endian.
    static constexpr std::size_t kStreamSize = 49;

    int param(int n) const { return params[static_cast<std::size_t>(n - 1)]; }
    void setParam(int n, int value) { params[static_cast<std::size_t>(n - 1)] = value; }

    // Whether a new effect of this kind merges its count into an existing one rather than being added.
    bool isCountType() const;
    // Whether the effect lasts a number of uses rather than a time (this is also true for a damage cut
    // counting uses, which is never merged).
    bool countsUses() const;
    // The uses left, for an effect that counts them.
    int count() const { return type == 130 ? param(2) : param(3); }
    void addCount(int uses);
    // One use spent; at none left the effect stops counting and is removed at the next ageing.
    void spendCount();

    // How a card shows the effect: its icon number, the icon's variant (0: the plain icon) and the count
    // written on it (0: none).
    struct Icon {
        int number = 0;
        int variant = 0;
        int count = 0;
    };
    Icon icon() const;

    // The remaining time becomes factor times the effect's duration parameter.
    void setupTime(float factor);

    void write(ByteStream& out) const;
    bool read(ByteStream& in);
};
