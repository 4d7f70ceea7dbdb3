#pragma once
// The look-ups every master table and record makes in its containers of rows, each safe on a missing
// container, a missing entry, an entry of another class or an index out of range (null, -1 or an empty
// array then). Dictionaries are walked in their iteration order, arrays in theirs.

#include <string>

#include "CCArray.h"
#include "CCDictionary.h"

namespace lvrows {

namespace detail {
inline CCObject* objectOf(CCObject* element) { return element; }
inline CCObject* objectOf(const CCDictElement& element) { return element.getObject(); }
}  // namespace detail

// The element at a 0-based index.
template <class T>
T* at(const CCArray* rows, int index) {
    if (!rows || index < 0 || static_cast<unsigned int>(index) >= rows->count()) return nullptr;
    return dynamic_cast<T*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// The element at a 1-based position (level L, errand type T) of an array listed from 1 upward.
template <class T>
T* atPosition(const CCArray* rows, int position) {
    return position >= 1 ? at<T>(rows, position - 1) : nullptr;
}

template <class T>
T* byKey(const CCDictionary* rows, const std::string& key) {
    return rows ? dynamic_cast<T*>(rows->objectForKey(key)) : nullptr;
}

// Tables keyed by a number use its decimal text ("%d").
template <class T>
T* byKey(const CCDictionary* rows, int key) {
    return byKey<T>(rows, std::to_string(key));
}

// The first element of class T that the predicate accepts.
template <class T, class Container, class Pred>
T* find(const Container* rows, Pred accept) {
    if (!rows) return nullptr;
    for (const auto& element : *rows)
        if (T* row = dynamic_cast<T*>(detail::objectOf(element)); row && accept(row)) return row;
    return nullptr;
}

// The 0-based index of the first such element of an array, or -1.
template <class T, class Pred>
int indexOf(const CCArray* rows, Pred accept) {
    if (!rows) return -1;
    int index = 0;
    for (CCObject* o : *rows) {
        if (T* row = dynamic_cast<T*>(o); row && accept(row)) return index;
        ++index;
    }
    return -1;
}

// A new autoreleased array of every such element.
template <class T, class Container, class Pred>
CCArray* filter(const Container* rows, Pred accept) {
    CCArray* out = CCArray::create();
    if (!rows) return out;
    for (const auto& element : *rows)
        if (T* row = dynamic_cast<T*>(detail::objectOf(element)); row && accept(row)) out->addObject(row);
    return out;
}

}  // namespace lvrows
