/*
 * Counts down a status effect's uses, sets its running time, picks its icon and converts it to and
 * from bytes. The parameter holding the uses depends on the type: the second for type 130, the
 * third for the others that count. Code that changes a count has to follow the same split as
 * count(), or it would overwrite a different parameter. write and read must keep the same field
 * order.
 */
#include "SkillEffect.h"

#include "ByteStream.h"

#include <cstdint>
#include <cstring>

namespace {

// For these types a second parameter of 1 switches from running time to counted uses.
bool usesCountedByParam2(int type) {
    return type == 9 || type == 10 || type == 40 || type == 42 || type == 122;
}

// Shifting makes the byte order independent of the machine: 0x01020304 is written as 04 03 02 01.
void writeLE32(ByteStream& out, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(b, sizeof b);
}

bool readLE32(ByteStream& in, std::uint32_t& v) {
    unsigned char b[4];
    if (!in.read(b, sizeof b)) return false;
    v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

}  // namespace

bool SkillEffect::isCountType() const {
    return type == 130 || (usesCountedByParam2(type) && param(2) == 1);
}

bool SkillEffect::countsUses() const {
    return isCountType() || (type == 111 && param(2) == 1);
}

void SkillEffect::addCount(int uses) {
    setParam(type == 130 ? 2 : 3, count() + uses);
}

// The count stops at 0: from 1 it goes to 0 and the effect turns inactive, and a further call
// leaves both as they are.
void SkillEffect::spendCount() {
    const int left = count() - 1;
    setParam(type == 130 ? 2 : 3, left > 0 ? left : 0);
    if (left <= 0) active = false;
}

void SkillEffect::setupTime(float factor) {
    // Type 37 keeps its duration in parameter 6, the others in parameter 4: a factor of 1.5 and a
    // duration of 20 give 30.
    remainingTime = factor * static_cast<float>(type == 37 ? param(6) : param(4));
}

void SkillEffect::write(ByteStream& out) const {
    writeLE32(out, static_cast<std::uint32_t>(type));
    // The sizes add up to kStreamSize: 4 for the type, 40 for the parameters, 4 for the time and 1
    // for the flag.
    for (int p : params) writeLE32(out, static_cast<std::uint32_t>(p));
    std::uint32_t bits = 0;
    std::memcpy(&bits, &remainingTime, sizeof bits);
    writeLE32(out, bits);
    const unsigned char flag = active ? 1 : 0;
    out.write(&flag, 1);
}

bool SkillEffect::read(ByteStream& in) {
    // Filled as a local and assigned only at the end, so a stream that is too short leaves this
    // effect unchanged.
    SkillEffect e;
    std::uint32_t v = 0;
    bool ok = readLE32(in, v);
    e.type = static_cast<int>(v);
    for (int& p : e.params) {
        ok = ok && readLE32(in, v);
        p = static_cast<int>(v);
    }
    ok = ok && readLE32(in, v);
    std::memcpy(&e.remainingTime, &v, sizeof v);
    unsigned char flag = 0;
    ok = ok && in.read(&flag, 1);
    if (!ok) return false;
    e.active = flag != 0;
    *this = e;
    return true;
}

SkillEffect::Icon SkillEffect::icon() const {
    const int uses = countsUses() ? param(3) : 0;
    switch (type) {
    case 4: return {9, param(2), 0};
    case 5: case 6: case 7: case 12: case 13: case 37: return {1, 0, 0};
    case 8: return {2, 0, 0};
    case 9: return {3, 0, uses};
    case 10: return {4, param(4), uses};
    case 15: case 16: case 17: case 19: return {5, 0, 0};
    case 18: return {6, 0, 0};
    case 20: return {7, param(4), 0};
    case 25: return {8, 0, 0};
    case 40: case 111: return {9, 0, uses};
    case 42: return {10, 0, uses};
    case 116: return {5, 0, param(5) == 1 ? param(6) : 0};
    case 122: return {11, 0, uses};
    case 130: return {12, 0, param(2)};
    default: return {0, 0, 0};
    }
}
