#pragma once
// The one random source of every battle choice (the enemies' weighted turn choice and the battle's own
// draws): the C library's 48-bit generator, lrand48(), unless another source is put in its place, so a
// test or a replay sees the same battle every time. Main thread only, as the battle is.

#include <functional>

class BattleRandom {
public:
    // A draw uniform in 0 .. 2^31 - 1, as lrand48() gives.
    using Source = std::function<long()>;

    static long next();
    // An empty source puts lrand48() back.
    static void setSource(Source source);
};
