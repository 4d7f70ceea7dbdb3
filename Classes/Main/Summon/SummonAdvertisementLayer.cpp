#include "SummonAdvertisementLayer.h"

// No event advertisement exists yet, so there is never one to show.
void SummonAdvertisementLayer::Open() {}
bool SummonAdvertisementLayer::isAdvertiseGo() { return false; }
std::string SummonAdvertisementLayer::getScriptPath() { return {}; }
CCScene* SummonAdvertisementLayer::scene() { return nullptr; }
void SummonAdvertisementLayer::Close() {}
