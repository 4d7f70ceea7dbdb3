#pragma once
// Fields of a player or reply record (a CCObject or ServerObject that is no master row), declared once
// as a list in the form the master rows use:
//
//     #define LV_MY_ITEM_FIELDS(FIELD, INHERITED) FIELD(mst_item_id, String) FIELD(item_num, Int)
//
//     class MyItem : public CCObject {
//     public:
//         CREATE_FUNC(MyItem)
//         virtual bool init() { return true; }
//         LV_RECORD_FIELDS(LV_MY_ITEM_FIELDS)
//         LV_RECORD_STREAM(LV_MY_ITEM_FIELDS)   // only for records kept across runs
//     };
//
// LV_RECORD_FIELDS gives each field its member (0, empty, null at creation) and a virtual getter and
// setter named get/set + the name, in list order; object setters retain the new object and release the
// old (the same object again changes nothing). LV_RECORD_STREAM gives serialize/deserialize writing every
// field in list order in the stream form of the field's kind, so a record's kept form is its list.
//
// Kinds are the scalar ones of ParameterBase.h (Int, String, Double, ...), Enum<E> for a 32-bit
// enumeration kept as an int, RecordArray<T> for an array of records T kept in the stream form of record
// arrays, Record<T> for one record T held by another and kept as a null flag and its own form, and
// Object<T> for an engine object held by a record (a reply's dictionary, a nested reply record) that has
// no stream form of its own.
//
// A record whose kept form has another order than its declaration writes a second list of names:
// LV_X_KEPT(LV_RECORD_WRITE) inside serialize(stream) and LV_X_KEPT(LV_RECORD_READ) inside
// deserialize(stream), which returns false at the first field that cannot be read.

#include "ParameterBase.h"

namespace lvparam {

template <class T>
struct Object : detail::KindBase<CCRefPtr<T>, T*, 0> {};

template <class E>
struct Enum : detail::KindBase<E, E, 0> {
    static_assert(sizeof(E) == 4, "kept enumerations are 32-bit");
    static void serialize(const void* member, ByteStream& stream) {
        SOutil::serialize2SsTemple<int>(stream, static_cast<int>(*static_cast<const E*>(member)));
    }
    static bool deserialize(void* member, ByteStream& stream) {
        int raw = 0;
        if (!SOutil::deserialize4SsTemple<int>(stream, &raw)) return false;
        *static_cast<E*>(member) = static_cast<E>(raw);
        return true;
    }
    static constexpr FieldOps ops{nullptr, &serialize, &deserialize, nullptr, nullptr};
};

// A dictionary of records T keyed by string (the player's box, the bond progress), kept in the stream
// form of record dictionaries.
template <class T>
struct RecordDict : detail::KindBase<CCRefPtr<CCDictionary>, CCDictionary*, 0> {
    static void serialize(const void* member, ByteStream& stream) {
        SOutil::serialize2SsDictionary<T>(stream, static_cast<const CCRefPtr<CCDictionary>*>(member)->get());
    }
    static bool deserialize(void* member, ByteStream& stream) {
        return detail::keepRead(member, stream, SOutil::deserialize4SsDictionary<T>(stream));
    }
    static constexpr FieldOps ops{nullptr, &serialize, &deserialize, nullptr, nullptr};
};

// Records come from replies, not from JSON by reflection: only the stream operations exist.
template <class T>
struct RecordArray : detail::KindBase<CCRefPtr<CCArray>, CCArray*, 0> {
    static void serialize(const void* member, ByteStream& stream) {
        SOutil::serialize2SsArray<T>(stream, static_cast<const CCRefPtr<CCArray>*>(member)->get());
    }
    static bool deserialize(void* member, ByteStream& stream) {
        return detail::keepRead(member, stream, SOutil::deserialize4SsArray<T>(stream));
    }
    static constexpr FieldOps ops{nullptr, &serialize, &deserialize, nullptr, nullptr};
};

template <class T>
struct Record : detail::KindBase<CCRefPtr<T>, T*, 0> {
    static constexpr FieldOps ops{nullptr, &detail::HeldObject<T>::serialize,
                                  &detail::HeldObject<T>::deserialize, nullptr, nullptr};
};

}  // namespace lvparam

#define LV_RECORD_FIELDS(FIELDS)                         \
    FIELDS(LV_PARAM_DECLARE_FIELD, LV_PARAM_SKIP_INHERITED) \
public:

#define LV_RECORD_WRITE_FIELD(name, Kind) ::lvparam::Kind::ops.serialize(&m_##name, stream);
#define LV_RECORD_READ_FIELD(name, Kind) \
    if (!::lvparam::Kind::ops.deserialize(&m_##name, stream)) return false;

// False when the stream is short or corrupt (the record then holds what was read so far).
#define LV_RECORD_STREAM(FIELDS)                                                                          \
public:                                                                                                   \
    virtual void serialize(ByteStream& stream) const { FIELDS(LV_RECORD_WRITE_FIELD, LV_PARAM_SKIP_INHERITED) } \
    virtual bool deserialize(ByteStream& stream) {                                                        \
        FIELDS(LV_RECORD_READ_FIELD, LV_PARAM_SKIP_INHERITED)                                             \
        return stream.ok();                                                                               \
    }

#define LV_RECORD_WRITE(name) lvkind_##name::ops.serialize(&m_##name, stream);
#define LV_RECORD_READ(name) \
    if (!lvkind_##name::ops.deserialize(&m_##name, stream)) return false;
