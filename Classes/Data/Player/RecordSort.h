#pragma once
// The one way every sorted list of records is ordered: records answer a compare with 0 (the first goes
// before the second), 1 (after) or 2 (a tie), and a list breaks a tie on its key with further keys. The
// sorted list is built by insertion, so records that tie on every key keep the order they came in, and
// a key no record compares on (every answer 1) leaves the list as it was.

#include <initializer_list>

#include "CCArray.h"

namespace lvrecords {

// The first answer other than 2 among the compares, in order; 2 when every one ties.
template <class Compare, class Key>
int firstDecided(Compare compare, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        const int answer = compare(key);
        if (answer != 2) return answer;
    }
    return 2;
}

// A new array: each T of the input, in order, inserted before the first placed record against which
// compare(record, placed) answers 0, or appended when none does. Elements of another class are skipped.
template <class T, class Compare>
CCArray* insertionSorted(const CCArray* records, Compare compare) {
    CCArray* sorted = CCArray::create();
    if (!records) return sorted;
    for (CCObject* o : *records) {
        T* record = dynamic_cast<T*>(o);
        if (!record) continue;
        unsigned int at = 0;
        while (at < sorted->count() && compare(record, static_cast<T*>(sorted->objectAtIndex(at))) != 0) ++at;
        sorted->insertObject(record, at);
    }
    return sorted;
}

}  // namespace lvrecords
