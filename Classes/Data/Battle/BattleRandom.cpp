/*
 * Draws from the replaceable source, or from lrand48() while that source is empty.
 */
#include "BattleRandom.h"

#include <cstdlib>
#include <utility>

namespace {

BattleRandom::Source& source() {
    static BattleRandom::Source s;
    return s;
}

}  // namespace

long BattleRandom::next() { return source() ? source()() : lrand48(); }

void BattleRandom::setSource(Source s) { source() = std::move(s); }
