#pragma once
// How an upgrade is paid; the value is the pay type the level-up request sends.

enum ResidenceTabs : int {
    kResidenceTabMaterials = 0,
    kResidenceTabGems = 1,
};
