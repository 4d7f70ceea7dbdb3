#pragma once
// The look-ups every table class makes on its rows: by key in a dictionary of rows, by the decimal text
// of a number (the tables keyed by rarity, attribute or species), by place in an array of rows. A miss
// (no container, no such key, an index outside the array, a row of another class) is null, never a
// dereference.

#include <string>

#include "CCArray.h"
#include "CCDictionary.h"

namespace lvparam {

template <class Row>
Row* rowForKey(const CCDictionary* rows, const std::string& key) {
    return rows ? dynamic_cast<Row*>(rows->objectForKey(key)) : nullptr;
}

template <class Row>
Row* rowForNumber(const CCDictionary* rows, int number) {
    return rowForKey<Row>(rows, std::to_string(number));
}

template <class Row>
Row* rowAtIndex(const CCArray* rows, int index) {
    if (!rows || index < 0) return nullptr;
    return dynamic_cast<Row*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// The first row for which the predicate holds, in array order.
template <class Row, class Predicate>
Row* firstRow(const CCArray* rows, Predicate predicate) {
    if (!rows) return nullptr;
    for (CCObject* o : *rows) {
        auto* row = dynamic_cast<Row*>(o);
        if (row && predicate(row)) return row;
    }
    return nullptr;
}

}  // namespace lvparam
