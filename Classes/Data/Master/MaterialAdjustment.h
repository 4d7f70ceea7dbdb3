#pragma once
// The five per-material percentages that the sale and the evolution tables keep per youkai attribute:
// a row per attribute (keyed by its decimal text) holding an array of material rows with an
// "adjustment" each, in the material order wood, fire, earth, metal, water.

#include <string>

#include "RowSearch.h"

namespace lvparam {

inline constexpr int kMaterialKinds = 5;

// Writes the adjustments of the first five material rows of the attribute's row into values[0..4], in
// array order; slots past a shorter array keep what they held. False, with values untouched, when the
// row is missing or its array is missing or empty.
template <class Info, class Material>
bool readCorrectionValues(CCDictionary* rows, const std::string& key, int* values) {
    Info* row = lvdata::rowForKey<Info>(rows, key);
    CCArray* materials = row ? row->getmaterial_attribute() : nullptr;
    if (!values || !materials || materials->count() == 0) return false;
    for (int i = 0; i < kMaterialKinds; ++i)
        if (Material* material = lvdata::rowAt<Material>(materials, i)) values[i] = material->getadjustment();
    return true;
}

}  // namespace lvparam
