#pragma once
// The cat's pose on the mansion top, which is also its scene in the cat animation. Plain enum: the value
// is a scene index.

enum OyashikiCatAnimeTypes : int {
    kOyashikiCatFirst = 0,
    kOyashikiCatLastOrdinary = 6,
    kOyashikiCatRare = 7,
    kOyashikiCatNotChosen = 24,
};
