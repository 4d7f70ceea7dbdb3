#pragma once
// Attributes, numbered alike in every table and record, and the material kinds built on them: 1 to 5
// the ordinary materials of each attribute, 11 to 16 the high materials (16 without attribute). Plain
// enum: kinds arrive as numbers from the server and the master data, and unknown ones must pass through.

enum AttributeTypes : int {
    kAttributeWood = 1,
    kAttributeFire = 2,
    kAttributeEarth = 3,
    kAttributeMetal = 4,
    kAttributeWater = 5,
    kAttributeHighWood = 11,
    kAttributeHighFire = 12,
    kAttributeHighEarth = 13,
    kAttributeHighMetal = 14,
    kAttributeHighWater = 15,
    kAttributeHighUnattribute = 16,
};

// Of five values given in attribute order (wood, fire, earth, metal, water), the one of the attribute;
// 0 for any other kind.
inline int valueOfAttribute(int attribute, int wood, int fire, int earth, int metal, int water) {
    switch (attribute) {
        case kAttributeWood: return wood;
        case kAttributeFire: return fire;
        case kAttributeEarth: return earth;
        case kAttributeMetal: return metal;
        case kAttributeWater: return water;
        default: return 0;
    }
}
