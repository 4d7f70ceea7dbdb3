#pragma once
// The one-time advertisement of a gem summon event. So far only its entry: with no advertisement to show
// it does nothing, which is what the home screen relies on when none is running.

class SummonAdvertisementLayer {
public:
    static void Open();
};
