#pragma once
// Fields of the kept player records that are not master rows (errand slots, quest progress, the
// scenario hand-over). A record lists its plain fields once, as (name, type) pairs, and gets from the
// list a member, a virtual getter and a setter named get/set + the name, in list order:
//
//     #define LV_QUEST_DATA_FIELDS(X) X(QuestDetailId, std::string) X(QuestStatus, QuestStatusType) ...
//     class QuestData : public CCObject {
//         LV_RECORD_FIELDS(LV_QUEST_DATA_FIELDS)
//         ...
//     };
//
// Its kept form is a second list of names, since several records keep their fields in another order
// than they declare them; LV_RECORD_WRITE / LV_RECORD_READ write and read one field in the stream form
// (strings as SOutil strings, ints and 32-bit enumerations in 4 bytes, doubles in 8, bools in 1).

#include <string>
#include <type_traits>

#include "ByteStream.h"
#include "SOutil.h"

namespace lvrecord {

inline void write(ByteStream& stream, const std::string& value) { SOutil::serialize2SsString(stream, value); }

template <class T>
void write(ByteStream& stream, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 4, "kept enumerations are 32-bit");
        SOutil::serialize2SsTemple<int>(stream, static_cast<int>(value));
    } else {
        SOutil::serialize2SsTemple<T>(stream, value);
    }
}

inline bool read(ByteStream& stream, std::string* value) { return SOutil::deserialize4SsString(stream, value); }

// False, the target unchanged, when the stream is short or corrupt.
template <class T>
bool read(ByteStream& stream, T* value) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 4, "kept enumerations are 32-bit");
        int raw = 0;
        if (!SOutil::deserialize4SsTemple<int>(stream, &raw)) return false;
        *value = static_cast<T>(raw);
        return true;
    } else {
        return SOutil::deserialize4SsTemple<T>(stream, value);
    }
}

}  // namespace lvrecord

#define LV_RECORD_DECLARE_FIELD(name, Type)                                      \
public:                                                                          \
    virtual Type get##name() const { return m_##name; }                          \
    virtual void set##name(const Type& value) { m_##name = value; }              \
                                                                                 \
protected:                                                                       \
    Type m_##name{};

#define LV_RECORD_FIELDS(FIELDS) \
    FIELDS(LV_RECORD_DECLARE_FIELD) \
public:

// For a kept-order list: LV_X_KEPT(LV_RECORD_WRITE) inside serialize(stream), ...(LV_RECORD_READ) inside
// deserialize(stream); the caller checks stream.ok() once at the end.
#define LV_RECORD_WRITE(name) ::lvrecord::write(stream, m_##name);
#define LV_RECORD_READ(name) ::lvrecord::read(stream, &m_##name);
