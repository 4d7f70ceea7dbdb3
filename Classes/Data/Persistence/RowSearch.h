#pragma once
// The searches the tables and records run over their engine containers: typed, and safe on a null
// container or an element of another class (skipped). Dictionaries are walked in their iteration order,
// which for a table read from JSON or its cache is the sorted order of the JSON keys.

#include "CCArray.h"
#include "CCDictionary.h"

#include <initializer_list>
#include <string>

namespace lvdata {

// Calls f(T*) for every element that is a T.
template <class T, class F>
void forEach(const CCArray* rows, F f) {
    if (!rows) return;
    for (CCObject* o : *rows)
        if (T* row = dynamic_cast<T*>(o)) f(row);
}

template <class T, class F>
void forEach(const CCDictionary* rows, F f) {
    if (!rows) return;
    for (const CCDictElement& e : *rows)
        if (T* row = dynamic_cast<T*>(e.getObject())) f(row);
}

// The first T for which pred holds, or null.
template <class T, class Container, class Pred>
T* findFirst(const Container* rows, Pred pred) {
    T* found = nullptr;
    forEach<T>(rows, [&](T* row) {
        if (!found && pred(row)) found = row;
    });
    return found;
}

// The T stored under the key, or null.
template <class T>
T* rowForKey(const CCDictionary* rows, const std::string& key) {
    return rows ? dynamic_cast<T*>(rows->objectForKey(key)) : nullptr;
}

// The T at a 0-based index, or null (a negative index, one past the end, another class).
template <class T>
T* rowAt(const CCArray* rows, int index) {
    if (!rows || index < 0 || static_cast<unsigned int>(index) >= rows->count()) return nullptr;
    return dynamic_cast<T*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// The T at a 1-based position (level L, errand type T) of an array listed from 1 upward; null for a
// position below 1, so no element before the first is ever read.
template <class T>
T* rowAtPosition(const CCArray* rows, int position) {
    return position >= 1 ? rowAt<T>(rows, position - 1) : nullptr;
}

// The 0-based index of the first element that is a T for which pred holds, or -1.
template <class T, class Pred>
int indexOfFirst(const CCArray* rows, Pred pred) {
    if (!rows) return -1;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        T* row = dynamic_cast<T*>(rows->objectAtIndex(i));
        if (row && pred(row)) return static_cast<int>(i);
    }
    return -1;
}

// A new array of the Ts for which pred holds, in container order.
template <class T, class Container, class Pred>
CCArray* filter(const Container* rows, Pred pred) {
    CCArray* out = CCArray::create();
    forEach<T>(rows, [&](T* row) {
        if (pred(row)) out->addObject(row);
    });
    return out;
}

// Inserts the item before the first placed element e for which goesBefore(item, e) holds, at the end
// when there is none; so items that never go before each other keep their insertion order.
template <class T, class Before>
void insertSorted(CCArray* sorted, T* item, Before goesBefore) {
    unsigned int at = 0;
    for (; at < sorted->count(); ++at) {
        T* placed = dynamic_cast<T*>(sorted->objectAtIndex(at));
        if (placed && goesBefore(item, placed)) break;
    }
    sorted->insertObject(item, at);
}

// The T stored under the decimal text of the number (tables keyed by rarity, attribute, species), or null.
template <class T>
T* rowForNumber(const CCDictionary* rows, int number) {
    return rowForKey<T>(rows, std::to_string(number));
}

// For sorts whose compares answer 0 (goes before), 1 (after) or 2 (a tie): the first answer other than
// 2 among compare(key) for the keys in order, 2 when every one ties.
template <class Compare, class Key>
int firstDecided(Compare compare, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        const int answer = compare(key);
        if (answer != 2) return answer;
    }
    return 2;
}

}  // namespace lvdata
