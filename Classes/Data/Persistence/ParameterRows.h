#pragma once
// The look-ups every table class makes on its rows: by key in a dictionary of rows, by the decimal text
// of a number (the tables keyed by rarity, attribute or species), by place in an array of rows, the first
// row that answers a test, in array order or in a dictionary's iteration order (for a table read from
// JSON or its cache, the sorted order of the JSON keys). A miss (no container, no such key, an index
// outside the array, a row of another class) is null, never a dereference. The records of the player use
// them on their engine containers too.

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

// The same in the dictionary's iteration order.
template <class Row, class Predicate>
Row* firstRow(const CCDictionary* rows, Predicate predicate) {
    if (!rows) return nullptr;
    for (const CCDictElement& e : *rows) {
        auto* row = dynamic_cast<Row*>(e.getObject());
        if (row && predicate(row)) return row;
    }
    return nullptr;
}

// Calls f for every element that is a Row, in the container's order.
template <class Row, class Container, class F>
void forEachRow(const Container* rows, F f) {
    firstRow<Row>(rows, [&f](Row* row) {
        f(row);
        return false;
    });
}

// A new array of the Rows for which the predicate holds, in the container's order.
template <class Row, class Container, class Predicate>
CCArray* rowsWhere(const Container* rows, Predicate predicate) {
    CCArray* out = CCArray::create();
    forEachRow<Row>(rows, [&](Row* row) {
        if (predicate(row)) out->addObject(row);
    });
    return out;
}

// Inserts the row before the first placed element e for which goesBefore(row, e) holds, at the end when
// there is none; rows that never go before each other keep their insertion order.
template <class Row, class Before>
void insertSorted(CCArray* sorted, Row* row, Before goesBefore) {
    unsigned int at = 0;
    for (; at < sorted->count(); ++at) {
        auto* placed = dynamic_cast<Row*>(sorted->objectAtIndex(at));
        if (placed && goesBefore(row, placed)) break;
    }
    sorted->insertObject(row, at);
}

}  // namespace lvparam
