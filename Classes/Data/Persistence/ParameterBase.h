#pragma once
// Base of every master-data row (XInfo) and table (XInfos), filled from JSON by reflection.
//
// A class declares its fields once, as a list, and gets from it the members, a virtual getter and setter
// per field named get/set + the JSON key (`getconfig_key`, `setconfig_key`), the reflection table that
// drives fromJson, the default stream order of serialize/deserialize, and dumpVar:
//
//     #define CONFIG_INFO_FIELDS(FIELD, INHERITED) FIELD(config_key, String) FIELD(int_value, Int) ...
//
//     class ConfigInfo : public ParameterBase {
//         LV_PARAMETER_CLASS(ConfigInfo, "config_key", CONFIG_INFO_FIELDS)
//     };
//
// Field kinds and their type codes: Int 1, String 2, Float 3, Double 4 (date-times), Bool 5,
// StringArray 6, IntArray 7, FloatArray 8, BoolArray 9, Row<T> 10, RowDict<T> 11 (rows keyed by the
// JSON member names), RowArray<T> 12. Strings are passed by value; containers and rows by pointer,
// retained by the setter (the old one released). INHERITED(name) places a field that a base class
// declared (the period fields of ParameterPeriodBase) at that point of this class's order.
//
// The stream order of serialize/deserialize is the field list's order. A class whose kept form has
// another order overrides them with serializeInOrder/deserializeInOrder and its own list of names.
//
// Rows and tables are reference-counted and made by create(); the reflection table is per class and
// built once (thread-safe), not per instance.

#include "ByteStream.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCObject.h"
#include "CCValue.h"
#include "SOutil.h"
#include "pjobject.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ParameterBase;
using ParameterFactory = ParameterBase* (*)();

namespace lvparam {
struct FieldOps;
}

// One entry of a class's reflection table.
struct ParameterVar {
    const char* name;                     // the JSON key, also the accessor suffix
    int type;                             // 1 to 12, see above
    void* (*member)(ParameterBase* row);  // the member of this row that receives the value
    ParameterFactory factory;             // codes 10 to 12: the row class's create(); else null
    const char* keyItemName;              // rows of a dictionary: their key field; arrays: "NULL"
    const lvparam::FieldOps* ops;
};

// A class's reflection table: its fields in declaration order, and their names sorted, so that a JSON
// key finds its field without building a string (it is built once per class, like the table).
class ParameterVarList : private std::vector<ParameterVar> {
public:
    ParameterVarList() = default;
    ParameterVarList(std::initializer_list<ParameterVar> vars);

    using std::vector<ParameterVar>::at;
    using std::vector<ParameterVar>::back;
    using std::vector<ParameterVar>::begin;
    using std::vector<ParameterVar>::empty;
    using std::vector<ParameterVar>::end;
    using std::vector<ParameterVar>::front;
    using std::vector<ParameterVar>::operator[];
    using std::vector<ParameterVar>::size;

    // The index of the field named `name`, or -1. `hint` is tried first: the members of a row mostly
    // come in field order, so the one after the last match is a good guess.
    int indexOf(std::string_view name, int hint = -1) const;
    // The same for a name in the program's text, which is often the very string of the field's entry.
    int indexOf(const char* name, int hint = -1) const;

private:
    std::vector<std::string_view> m_names;  // by index
    std::vector<int> m_byName;              // indices of the fields, in the byte order of their names
};

class ParameterBase : public CCObject {
public:
    static ParameterBase* create();

    // Clears the kept source JSON flag.
    virtual bool init();
    // The class name ("ConfigInfo").
    virtual const char* tagName() const { return "ParameterBase"; }
    // The reflection table of the object's class.
    virtual const ParameterVarList& _getClassVarList() const;
    // The field that keys a row within its table ("id" for most); null for tables and the base.
    virtual const char* myKeyItemName() const { return nullptr; }
    // Keeps a copy of the source object.
    virtual void _setSourceJson(const pjobject* object);
    // The kept copy, or null.
    virtual const pjobject* _getSourceJson() const { return m_sourceJson.get(); }
    bool isSourceJsonKept() const { return m_isSourceJsonKept; }

    // Fills every field that the object has, by the reflection table, recursing into nested rows.
    // Returns true when some field of the table could not be filled: its key is missing, or its value is
    // of another JSON kind than the field (a number out of int range included); such fields keep their
    // values and the mismatch is logged once per class and key. False when every field was filled.
    bool fromJson(const pjobject* object);
    bool fromJson(const picojson::object& object);

    // The table is per class and built once; nothing to free. Kept for callers of the old interface.
    void clearRefrectionTbl() {}

    // "(key:value)" per field, in table order; see the format rules in the source.
    std::string dumpVar() const;
    // Logs dumpVar(), then every row held in a dictionary or array of rows (a table's rows).
    virtual void dump() const;

    // Every field in table order in the stream form.
    virtual void serialize(ByteStream& stream) const;
    // The names of the fields in the order the stream form writes them: the table order unless the
    // class keeps another.
    virtual std::vector<const char*> keptFieldOrder() const;
    // False when the stream is short or corrupt (then the row holds what was read so far).
    virtual bool deserialize(ByteStream& stream);

    // Writes/reads the named fields in the given order (for kept forms whose order is not the table's).
    // An unknown name is a programming error: logged, and the call fails (reading) or skips it (writing).
    void serializeInOrder(ByteStream& stream, std::initializer_list<const char*> names) const;
    bool deserializeInOrder(ByteStream& stream, std::initializer_list<const char*> names);

    const ParameterVar* findVar(const char* name) const;

    // Builds a table object from a master JSON file ("json/mst_config.enc"): from the parsed value that
    // GameManager::setJson stored for the path (handed over as getJson does), else from the file read
    // and deciphered as getJson reads it, its rows filled as the text is read (no JSON tree is built for
    // a file of the regular shape). Null (logged) when the file does not give a JSON object.
    template <class T>
    static T* loadFromJsonFile(const std::string& path) {
        return static_cast<T*>(tableFromJsonFile([]() -> ParameterBase* { return T::create(); }, path));
    }

protected:
    ParameterBase() = default;
    ~ParameterBase() override = default;

private:
    // A table made by `make`, filled from the file; null (logged) when the file gives no JSON object.
    static ParameterBase* tableFromJsonFile(ParameterFactory make, const std::string& path);
    // The same from the file's text without building its JSON tree; null when the text is not of the
    // regular shape (see the source), which the tree fill then handles.
    static ParameterBase* streamTable(ParameterFactory make, const std::string& text);

    bool m_isSourceJsonKept = false;
    std::unique_ptr<pjobject> m_sourceJson;
};

// --- field kinds -------------------------------------------------------------------------------------

namespace lvparam {

struct FieldOps {
    // False when the JSON value is of another kind (the member is then unchanged).
    bool (*fromJson)(void* member, const picojson::value& json, ParameterFactory factory);
    void (*serialize)(const void* member, ByteStream& stream);
    bool (*deserialize)(void* member, ByteStream& stream);
    void (*dump)(const void* member, const char* name, std::string& out);
    // Kinds that hold rows: stores a row, or a container of rows, made and filled while the JSON text was
    // read (the load that builds no JSON tree); false when it is not what the member holds. Null for the
    // other kinds, whose values are converted by fromJson.
    bool (*store)(void* member, CCObject* made);
};

// The JSON number as an int, truncated toward zero; false when not a number or out of range.
bool jsonToInt(const picojson::value& json, int* out);
bool jsonToNumber(const picojson::value& json, double* out);
// Fills a row made by the factory; null when the JSON is not an object or the factory fails.
ParameterBase* rowFromJson(const picojson::value& json, ParameterFactory factory);
void dumpUnsupported(const char* name, std::string& out);
void dumpRow(const ParameterBase* row, const char* name, std::string& out);

namespace detail {

// What the declaring macros need of a kind: how it is held, how the accessors pass it, its type code.
template <class S, class P, int Code>
struct KindBase {
    using Storage = S;
    using Param = P;
    static constexpr int code = Code;
};

template <int Code>
using ValueArrayKind = KindBase<CCRefPtr<CCArray>, CCArray*, Code>;

// Stores a container that a stream reader gave; the reader's null means failure unless the stream is
// still good (then the container was written as null).
template <class C>
bool keepRead(void* member, ByteStream& stream, C* container) {
    if (!stream.ok()) return false;
    *static_cast<CCRefPtr<C>*>(member) = container;
    return true;
}

template <class T>
ParameterBase* createRow() {
    return T::create();
}

// The JSON form and stream form of the two containers of rows.
struct DictOfRows {
    using Container = CCDictionary;
    using Json = picojson::object;
    static Container* make(const Json&) { return CCDictionary::create(); }
    static const picojson::value& value(const Json::value_type& entry) { return entry.second; }
    static void add(Container* rows, const Json::value_type& entry, ParameterBase* row) {
        rows->setObject(row, entry.first);
    }
    template <class T>
    static void write(ByteStream& stream, Container* rows) { SOutil::serialize2SsDictionary<T>(stream, rows); }
    template <class T>
    static Container* read(ByteStream& stream) { return SOutil::deserialize4SsDictionary<T>(stream); }
};

struct ArrayOfRows {
    using Container = CCArray;
    using Json = picojson::array;
    static Container* make(const Json& json) {
        return CCArray::createWithCapacity(static_cast<unsigned int>(json.size()));
    }
    static const picojson::value& value(const picojson::value& element) { return element; }
    static void add(Container* rows, const picojson::value&, ParameterBase* row) { rows->addObject(row); }
    template <class T>
    static void write(ByteStream& stream, Container* rows) { SOutil::serialize2SsArray<T>(stream, rows); }
    template <class T>
    static Container* read(ByteStream& stream) { return SOutil::deserialize4SsArray<T>(stream); }
};

template <class T, class Shape, int Code>
struct RowsKind : KindBase<CCRefPtr<typename Shape::Container>, typename Shape::Container*, Code> {
    using Storage = CCRefPtr<typename Shape::Container>;
    // Every element must be an object that makes a row, or the field is left as it was.
    static bool fromJson(void* member, const picojson::value& json, ParameterFactory factory) {
        if (!json.is<typename Shape::Json>()) return false;
        const auto& elements = json.get<typename Shape::Json>();
        for (const auto& element : elements)
            if (!Shape::value(element).template is<picojson::object>()) return false;
        typename Shape::Container* rows = Shape::make(elements);
        for (const auto& element : elements) {
            T* row = dynamic_cast<T*>(rowFromJson(Shape::value(element), factory));
            if (!row) return false;
            Shape::add(rows, element, row);
        }
        return store(member, rows);
    }
    static void serialize(const void* member, ByteStream& stream) {
        Shape::template write<T>(stream, static_cast<const Storage*>(member)->get());
    }
    static bool deserialize(void* member, ByteStream& stream) {
        return keepRead(member, stream, Shape::template read<T>(stream));
    }
    static void dumpContainer(const void*, const char* name, std::string& out) { dumpUnsupported(name, out); }
    static bool store(void* member, CCObject* made) {
        auto* rows = dynamic_cast<typename Shape::Container*>(made);
        if (!rows) return false;
        *static_cast<Storage*>(member) = rows;
        return true;
    }
    static constexpr FieldOps ops{&fromJson, &serialize, &deserialize, &dumpContainer, &store};
};

}  // namespace detail

struct Int : detail::KindBase<int, int, 1> {
    static const FieldOps ops;
};
struct String : detail::KindBase<std::string, std::string, 2> {
    static const FieldOps ops;
};
struct Float : detail::KindBase<float, float, 3> {
    static const FieldOps ops;
};
struct Double : detail::KindBase<double, double, 4> {
    static const FieldOps ops;
};
struct Bool : detail::KindBase<bool, bool, 5> {
    static const FieldOps ops;
};
// Arrays of CCString, CCInteger, CCFloat (each number truncated toward zero to a whole number, as the
// master data has always been read) and CCBool.
struct StringArray : detail::ValueArrayKind<6> {
    static const FieldOps ops;
};
struct IntArray : detail::ValueArrayKind<7> {
    static const FieldOps ops;
};
struct FloatArray : detail::ValueArrayKind<8> {
    static const FieldOps ops;
};
struct BoolArray : detail::ValueArrayKind<9> {
    static const FieldOps ops;
};

namespace detail {

// One object held by another (a nested row, a record inside a record): a 1-byte null flag, then the
// object's own form. T has create(), serialize(ByteStream&) and a deserialize(ByteStream&) returning bool.
template <class T>
struct HeldObject {
    using Storage = CCRefPtr<T>;
    static void serialize(const void* member, ByteStream& stream) {
        const T* object = static_cast<const Storage*>(member)->get();
        SOutil::serialize2SsTemple<bool>(stream, object == nullptr);
        if (object) object->serialize(stream);
    }
    static bool deserialize(void* member, ByteStream& stream) {
        bool isNull = true;
        if (!SOutil::deserialize4SsTemple<bool>(stream, &isNull)) return false;
        if (isNull) {
            static_cast<Storage*>(member)->reset();
            return true;
        }
        T* object = T::create();
        if (!object || !object->deserialize(stream)) {
            stream.fail();
            return false;
        }
        *static_cast<Storage*>(member) = object;
        return true;
    }
};

}  // namespace detail

template <class T>
struct Row : detail::KindBase<CCRefPtr<T>, T*, 10> {
    using Storage = CCRefPtr<T>;
    static bool fromJson(void* member, const picojson::value& json, ParameterFactory factory) {
        return store(member, rowFromJson(json, factory));
    }
    static constexpr auto serialize = &detail::HeldObject<T>::serialize;
    static constexpr auto deserialize = &detail::HeldObject<T>::deserialize;
    static void dump(const void* member, const char* name, std::string& out) {
        dumpRow(static_cast<const Storage*>(member)->get(), name, out);
    }
    static bool store(void* member, CCObject* made) {
        T* typed = dynamic_cast<T*>(made);
        if (!typed) return false;
        *static_cast<Storage*>(member) = typed;
        return true;
    }
    static constexpr FieldOps ops{&fromJson, serialize, deserialize, &dump, &store};
};

// Rows keyed by the object's member names, in the object's (sorted) key order.
template <class T>
struct RowDict : detail::RowsKind<T, detail::DictOfRows, 11> {};

template <class T>
struct RowArray : detail::RowsKind<T, detail::ArrayOfRows, 12> {};

template <class K>
struct KindInfo {
    static ParameterFactory factory() { return nullptr; }
    static const char* keyItemName() { return nullptr; }
};
template <class T>
struct KindInfo<Row<T>> {
    static ParameterFactory factory() { return &detail::createRow<T>; }
    static const char* keyItemName() { return T::kKeyItemName; }
};
template <class T>
struct KindInfo<RowDict<T>> {
    static ParameterFactory factory() { return &detail::createRow<T>; }
    static const char* keyItemName() { return T::kKeyItemName ? T::kKeyItemName : "NULL"; }
};
template <class T>
struct KindInfo<RowArray<T>> {
    static ParameterFactory factory() { return &detail::createRow<T>; }
    static const char* keyItemName() { return "NULL"; }
};

template <class K>
ParameterVar entry(const char* name, void* (*member)(ParameterBase*)) {
    return ParameterVar{name, K::code, member, KindInfo<K>::factory(), KindInfo<K>::keyItemName(), &K::ops};
}

}  // namespace lvparam

// --- declaring a row or table class ------------------------------------------------------------------

#define LV_PARAM_DECLARE_FIELD(name, Kind)                                              \
public:                                                                                 \
    using lvkind_##name = ::lvparam::Kind;                                              \
    virtual ::lvparam::Kind::Param get##name() const { return m_##name; }               \
    virtual void set##name(::lvparam::Kind::Param value) { m_##name = value; }          \
                                                                                        \
protected:                                                                              \
    ::lvparam::Kind::Storage m_##name{};

#define LV_PARAM_SKIP_INHERITED(name)

#define LV_PARAM_OWN_ENTRY(name, Kind)                                                  \
    ::lvparam::entry<::lvparam::Kind>(                                                  \
        #name, [](ParameterBase* row) -> void* { return &static_cast<lvSelf*>(row)->m_##name; }),

#define LV_PARAM_INHERITED_ENTRY(name)                                                  \
    ::lvparam::entry<lvkind_##name>(                                                    \
        #name, [](ParameterBase* row) -> void* { return &static_cast<lvSelf*>(row)->m_##name; }),

// Class: the class itself; keyItem: its key field name or nullptr; FIELDS: its field-list macro.
#define LV_PARAMETER_CLASS(Class, keyItem, FIELDS)                                      \
public:                                                                                 \
    using lvSelf = Class;                                                               \
    static Class* create() {                                                            \
        Class* p = new Class();                                                         \
        if (p->init()) {                                                                \
            p->autorelease();                                                           \
            return p;                                                                   \
        }                                                                               \
        p->release();                                                                   \
        return nullptr;                                                                 \
    }                                                                                   \
    const char* tagName() const override { return #Class; }                             \
    static constexpr const char* kKeyItemName = keyItem;                                \
    const char* myKeyItemName() const override { return kKeyItemName; }                 \
    static const ParameterVarList& classVarList() {                                     \
        static const ParameterVarList list = {FIELDS(LV_PARAM_OWN_ENTRY, LV_PARAM_INHERITED_ENTRY)}; \
        return list;                                                                    \
    }                                                                                   \
    const ParameterVarList& _getClassVarList() const override { return classVarList(); } \
    FIELDS(LV_PARAM_DECLARE_FIELD, LV_PARAM_SKIP_INHERITED)                             \
public:

// For a row whose kept form has another order than its field list: serialize/deserialize over the named
// fields (JSON keys) in the kept order, inside the class body.
#define LV_PARAMETER_KEPT_ORDER(...)                                                                    \
public:                                                                                                 \
    void serialize(ByteStream& stream) const override { serializeInOrder(stream, {__VA_ARGS__}); }      \
    bool deserialize(ByteStream& stream) override { return deserializeInOrder(stream, {__VA_ARGS__}); } \
    std::vector<const char*> keptFieldOrder() const override { return {__VA_ARGS__}; }

// For a table class: the static loader XInfos::deserialize(path), beside the stream form.
#define LV_PARAMETER_TABLE_LOADER(Class)                                                \
public:                                                                                 \
    using ParameterBase::deserialize;                                                   \
    static Class* deserialize(const std::string& path) {                                \
        return ParameterBase::loadFromJsonFile<Class>(path);                            \
    }
