#pragma once
// Which member of a server reply fills which field of a record, declared once as a list beside the
// record's fields, and the one reader that fills any record from such a list:
//
//     #define LV_PRESENT_REPLY(KEY, READ, WITHIN) KEY(Id, "id") KEY(ObjNum, "obj_num") KEY(InsertTime, "time")
//
//     class Present : public CCObject {
//         ...
//         LV_RECORD_REPLY(Present, replyFields, LV_PRESENT_REPLY)
//     };
//
//     lvreply::fill(present, element, Present::replyFields());
//
// A list names accessors, never members: the field itself is declared once, by the record's field list
// (RecordFields.h) or its own accessors. Entries, read in list order (a later entry that reaches the same
// field wins):
//   KEY(Name, "key")            the member through setName, read as the setter's parameter asks: int
//                               (integers, doubles truncated, texts by their leading number, true as 1),
//                               std::string (texts; numbers as their decimal text), double (doubles or
//                               integers), bool (true only for the value 1), an enumeration (as an int), or
//                               a pointer to a record with a replyFields() table of its own (a new record
//                               filled from the member object).
//   READ(Name, Reading, "key")  the member through a reading: one of this header's (Points, Texts,
//                               Integers, IntegersByName, Records<R>, RecordsByName<R>, Always<...>) or
//                               one the record declares itself.
//   WITHIN("key", table)        the member object, read into the same record by another table of its class.
//
// What every entry keeps: a key is read only when the reply has it, and a member the reply sends as null
// counts as missing, so the field keeps its value; a member name is matched whole, dots included
// ("character_data.id" is one member of a flat object); only direct members are looked at.
//
// A flat record whose field names are its reply keys takes its table from its field list:
// LV_RECORD_REPLY_OF_FIELDS(Class, replyFields, LV_X_FIELDS). A call's own binding for a record (keys
// that only one call uses) is a table built where the call is: LV_REPLY_TABLE(Class, LIST) gives the
// table as a value.
//
// A reading is a struct with `using Value` (what the setter takes) and `static bool read(node, Value&)`,
// false to leave the field as it is; with `static constexpr bool kAlways = true` and `static Value
// empty()` it also sets the field when the key is missing.

#include "AMF3.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCValue.h"

#include <string>
#include <type_traits>
#include <vector>

namespace lvreply {

using Node = AMF3::amf_object_handle;

// --- reading one member ------------------------------------------------------------------------------

// Not missing, not null, not undefined.
bool present(const Node& node);
// The direct member of that whole name when present; a null handle otherwise (also for a missing object).
Node member(const Node& object, const char* name);
// Integers as they are, doubles truncated (clamped to the int range), texts by their leading decimal
// number, true as 1; anything else 0.
int intOf(const Node& node);
// Texts as they are, integers and doubles as their decimal text; anything else empty.
std::string textOf(const Node& node);
// Doubles as they are, dates as seconds since the epoch (their milliseconds / 1000), true as 0 (it is no
// number), anything else as intOf.
double doubleOf(const Node& node);
// True only for the value 1.
bool flagOf(const Node& node);

// Calls fn(child) for every present member or element, in the reply's order.
template <class Fn>
void forEachPresent(const Node& node, Fn&& fn) {
    if (!present(node)) return;
    for (const Node& child : node->children)
        if (present(child)) fn(child);
}

// --- tables --------------------------------------------------------------------------------------------

template <class T>
struct Entry {
    const char* key;
    void (*read)(T* record, const Node& member);  // the member is present
    void (*absent)(T* record);                     // null unless the field is set when the key is missing
};

template <class T>
using Table = std::vector<Entry<T>>;

// Reads every entry of the table from the object's members. Nothing happens when the object is missing.
template <class T>
void fill(T* record, const Node& object, const Table<T>& table) {
    if (!record || !present(object)) return;
    for (const Entry<T>& entry : table) {
        Node node = member(object, entry.key);
        if (!node.isnull())
            entry.read(record, node);
        else if (entry.absent)
            entry.absent(record);
    }
}

// A new record (made by its create()) filled from the object by its own replyFields(); null when the
// object is missing.
template <class R>
R* recordOf(const Node& object) {
    if (!present(object)) return nullptr;
    R* record = R::create();
    fill(record, object, R::replyFields());
    return record;
}

// --- readings --------------------------------------------------------------------------------------------

// Accumulated points: the double when it is not 0, else the integer when that is not 0; else the field
// keeps its value.
struct Points {
    using Value = double;
    static bool read(const Node& node, double& out) {
        out = doubleOf(node);
        return out != 0;
    }
};

// An array of CCString, one per present element.
struct Texts {
    using Value = CCArray*;
    static bool read(const Node& node, CCArray*& out);
    static CCArray* empty() { return CCArray::create(); }
};

// An array of CCInteger, one per present element.
struct Integers {
    using Value = CCArray*;
    static bool read(const Node& node, CCArray*& out);
    static CCArray* empty() { return CCArray::create(); }
};

// A dictionary of CCInteger under each present member's name.
struct IntegersByName {
    using Value = CCDictionary*;
    static bool read(const Node& node, CCDictionary*& out);
    static CCDictionary* empty() { return CCDictionary::create(); }
};

// An array of records R, one per present element, each filled by R::replyFields().
template <class R>
struct Records {
    using Value = CCArray*;
    static bool read(const Node& node, CCArray*& out) {
        out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
        forEachPresent(node, [&](const Node& element) { out->addObject(recordOf<R>(element)); });
        return true;
    }
    static CCArray* empty() { return CCArray::create(); }
};

// A dictionary of records R under each present member's name (the record's key in the reply, whatever
// its own fields say).
template <class R>
struct RecordsByName {
    using Value = CCDictionary*;
    static bool read(const Node& node, CCDictionary*& out) {
        out = CCDictionary::create();
        forEachPresent(node, [&](const Node& child) { out->setObject(recordOf<R>(child), child->name); });
        return true;
    }
    static CCDictionary* empty() { return CCDictionary::create(); }
};

// The reading, and an empty container when the key is missing.
template <class Reading>
struct Always : Reading {
    static constexpr bool kAlways = true;
};

namespace detail {

template <class F>
struct Setter;
template <class C, class P>
struct Setter<void (C::*)(P)> {
    using Param = std::remove_cvref_t<P>;
};

template <class>
inline constexpr bool kUnsupported = false;

template <class P>
P scalar(const Node& node) {
    if constexpr (std::is_same_v<P, bool>)
        return flagOf(node);
    else if constexpr (std::is_same_v<P, int>)
        return intOf(node);
    else if constexpr (std::is_same_v<P, double>)
        return doubleOf(node);
    else if constexpr (std::is_same_v<P, float>)
        return static_cast<float>(doubleOf(node));
    else if constexpr (std::is_same_v<P, std::string>)
        return textOf(node);
    else if constexpr (std::is_enum_v<P>)
        return static_cast<P>(intOf(node));
    else
        static_assert(kUnsupported<P>, "a KEY entry reads int, bool, double, float, text, enumerations and "
                                       "records with replyFields(); give this field a READ entry");
}

template <class R>
concept HasReplyFields = requires { R::replyFields(); };

template <class T, auto Set>
void readKey(T* record, const Node& node) {
    using P = typename Setter<decltype(Set)>::Param;
    if constexpr (std::is_pointer_v<P>) {
        using R = std::remove_pointer_t<P>;
        static_assert(HasReplyFields<R>, "a record read by KEY needs a replyFields() table; else use READ");
        (record->*Set)(recordOf<R>(node));
    } else {
        (record->*Set)(scalar<P>(node));
    }
}

template <class T, auto Set, class Reading>
void readWith(T* record, const Node& node) {
    typename Reading::Value value{};
    if (Reading::read(node, value)) (record->*Set)(value);
}

template <class T, auto Set, class Reading>
void setEmpty(T* record) {
    (record->*Set)(Reading::empty());
}

template <class R>
concept AlwaysSet = requires { requires R::kAlways; };

template <class T, const Table<T>& (*Fields)()>
void readWithin(T* record, const Node& node) {
    fill(record, node, Fields());
}

}  // namespace detail

template <class T, auto Set>
Entry<T> key(const char* name) {
    return {name, &detail::readKey<T, Set>, nullptr};
}

template <class T, auto Set, class Reading>
Entry<T> read(const char* name) {
    if constexpr (detail::AlwaysSet<Reading>)
        return {name, &detail::readWith<T, Set, Reading>, &detail::setEmpty<T, Set, Reading>};
    else
        return {name, &detail::readWith<T, Set, Reading>, nullptr};
}

template <class T, const Table<T>& (*Fields)()>
Entry<T> within(const char* name) {
    return {name, &detail::readWithin<T, Fields>, nullptr};
}

}  // namespace lvreply

#define LV_REPLY_KEY(name, replyKey) ::lvreply::key<lvReplySelf, &lvReplySelf::set##name>(replyKey),
#define LV_REPLY_READ(name, Reading, replyKey) \
    ::lvreply::read<lvReplySelf, &lvReplySelf::set##name, Reading>(replyKey),
#define LV_REPLY_WITHIN(replyKey, table) ::lvreply::within<lvReplySelf, &lvReplySelf::table>(replyKey),

// The table of a list, as a value.
#define LV_REPLY_TABLE(Class, LIST)                                                     \
    ([] {                                                                               \
        using namespace ::lvreply;                                                      \
        using lvReplySelf = Class;                                                      \
        return ::lvreply::Table<Class>{LIST(LV_REPLY_KEY, LV_REPLY_READ, LV_REPLY_WITHIN)}; \
    }())

#define LV_REPLY_SAME_NAME(name, Kind) ::lvreply::key<lvReplySelf, &lvReplySelf::set##name>(#name),
#define LV_REPLY_SKIP_INHERITED(name)

// The table of a record field list (RecordFields.h) whose names are the reply keys, as a value: the
// key-binding of a flat reply.
#define LV_REPLY_TABLE_OF_FIELDS(Class, FIELDS)                                         \
    ([] {                                                                               \
        using lvReplySelf = Class;                                                      \
        return ::lvreply::Table<Class>{FIELDS(LV_REPLY_SAME_NAME, LV_REPLY_SKIP_INHERITED)}; \
    }())

// Inside the record: `static const lvreply::Table<Class>& table()`, built once, from a reply list or
// (the _OF_FIELDS form) from the field list itself.
#define LV_RECORD_REPLY(Class, table, LIST) LV_RECORD_REPLY_BUILT(Class, table, LV_REPLY_TABLE(Class, LIST))
#define LV_RECORD_REPLY_OF_FIELDS(Class, table, FIELDS) \
    LV_RECORD_REPLY_BUILT(Class, table, LV_REPLY_TABLE_OF_FIELDS(Class, FIELDS))
#define LV_RECORD_REPLY_BUILT(Class, table, built)                                      \
public:                                                                                 \
    static const ::lvreply::Table<Class>& table() {                                     \
        static const ::lvreply::Table<Class> fields = built;                            \
        return fields;                                                                  \
    }
