#include "SummonAdvertisementLayer.h"

// No event advertisement exists yet, so there is never one to show.
void SummonAdvertisementLayer::Open() {}
