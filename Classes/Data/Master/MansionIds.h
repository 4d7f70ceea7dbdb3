#pragma once
// The six buildings of the residence. Plain enum: ids arrive as numbers from the master data.

enum MansionIds : int {
    kMansionMainHouse = 1,
    kMansionWarehouse = 2,
    kMansionSubHouse = 3,
    kMansionHotSpring = 4,
    kMansionGate = 5,
    kMansionBakeneko = 6,
};
