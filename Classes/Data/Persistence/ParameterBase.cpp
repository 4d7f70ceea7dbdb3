/*
 * Moves the fields of a row class between JSON, the byte stream and log text, driven by the
 * class's ParameterVarList. Each entry gives a field's name, its place in the object and the
 * FieldOps of its kind, so the functions of ParameterBase only walk the list and call through that
 * table. tableFromJsonFile first tries streamTable, which fills rows while the text is read, and
 * falls back to a parsed tree and fromJson. The order of the list is also the order of the
 * serialized fields.
 */
#include "ParameterBase.h"

#include "CCLog.h"
#include "GameManager.h"

#include <algorithm>
#include <exception>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr const char* kTag = "ParameterBase";

// A master file with one bad field repeats it in every row; say it once per class and key.
void logMismatchOnce(const char* className, const char* key, int type) {
    // Shared by all callers for the life of the process and guarded by the mutex. The type code is
    // not part of the key, so a second mismatch of the same field stays silent even if its code
    // differs.
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>> seen;
    std::lock_guard<std::mutex> lock(mutex);
    if (seen.emplace(className, key).second)
        CCLogError(kTag, "%s: JSON value of '%s' is not of the field's kind (type code %d); field left as it was",
                   className, key, type);
}

// Nothing checks the cast: a field's ops must belong to the type the field is declared with, or
// the memory is read as something else.
template <class T>
T& as(void* member) {
    return *static_cast<T*>(member);
}
template <class T>
const T& as(const void* member) {
    return *static_cast<const T*>(member);
}

// The format must take one string and then one double; a float argument has been widened by then.
// Output past 511 characters is cut off, not overrun.
void appendf(std::string& out, const char* format, const char* name, double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, name, v);
    out += buf;
}

// --- scalar kinds ------------------------------------------------------------------------------------

bool intFromJson(void* m, const picojson::value& j, ParameterFactory) { return lvparam::jsonToInt(j, &as<int>(m)); }
void intSerialize(const void* m, ByteStream& s) { SOutil::serialize2SsTemple<int>(s, as<int>(m)); }
bool intDeserialize(void* m, ByteStream& s) { return SOutil::deserialize4SsTemple<int>(s, &as<int>(m)); }
void intDump(const void* m, const char* name, std::string& out) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "(%s:%d)", name, as<int>(m));
    out += buf;
}

bool stringFromJson(void* m, const picojson::value& j, ParameterFactory) {
    if (!j.is<std::string>()) return false;
    as<std::string>(m) = j.get<std::string>();
    return true;
}
void stringSerialize(const void* m, ByteStream& s) { SOutil::serialize2SsString(s, as<std::string>(m)); }
bool stringDeserialize(void* m, ByteStream& s) { return SOutil::deserialize4SsString(s, &as<std::string>(m)); }
// Appends piece by piece, so a long string is dumped whole, unlike the numbers, which go through a
// fixed buffer.
void stringDump(const void* m, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":";
    out += as<std::string>(m);
    out += ")";
}

bool floatFromJson(void* m, const picojson::value& j, ParameterFactory) {
    // Reads into a local first, so a value of the wrong kind leaves the field as it was.
    double d = 0;
    if (!lvparam::jsonToNumber(j, &d)) return false;
    as<float>(m) = static_cast<float>(d);
    return true;
}
void floatSerialize(const void* m, ByteStream& s) { SOutil::serialize2SsTemple<float>(s, as<float>(m)); }
bool floatDeserialize(void* m, ByteStream& s) { return SOutil::deserialize4SsTemple<float>(s, &as<float>(m)); }
void floatDump(const void* m, const char* name, std::string& out) { appendf(out, "(%s:%f)", name, as<float>(m)); }

bool doubleFromJson(void* m, const picojson::value& j, ParameterFactory) {
    return lvparam::jsonToNumber(j, &as<double>(m));
}
void doubleSerialize(const void* m, ByteStream& s) { SOutil::serialize2SsTemple<double>(s, as<double>(m)); }
bool doubleDeserialize(void* m, ByteStream& s) { return SOutil::deserialize4SsTemple<double>(s, &as<double>(m)); }
void doubleDump(const void* m, const char* name, std::string& out) { appendf(out, "(%s:%f)", name, as<double>(m)); }

bool boolFromJson(void* m, const picojson::value& j, ParameterFactory) {
    // Only JSON true and false are taken; 0 and 1 are refused.
    if (!j.is<bool>()) return false;
    as<bool>(m) = j.get<bool>();
    return true;
}
void boolSerialize(const void* m, ByteStream& s) { SOutil::serialize2SsTemple<bool>(s, as<bool>(m)); }
bool boolDeserialize(void* m, ByteStream& s) { return SOutil::deserialize4SsTemple<bool>(s, &as<bool>(m)); }
void boolDump(const void* m, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += as<bool>(m) ? ":true)" : ":false)";
}

// --- arrays of values --------------------------------------------------------------------------------

using ArrayRef = CCRefPtr<CCArray>;

// Converts every element or nothing: a mixed array is a data error, not half a field.
template <class Convert>
bool arrayFromJson(void* m, const picojson::value& j, Convert convert) {
    if (!j.is<picojson::array>()) return false;
    const auto& elements = j.get<picojson::array>();
    // The new array is filled apart from the field and assigned only after the last element. With
    // [1, "x"] for an int array the second element fails and the field keeps its old array.
    CCArray* array = CCArray::createWithCapacity(static_cast<unsigned int>(elements.size()));
    for (const auto& e : elements) {
        CCObject* o = convert(e);
        if (!o) return false;
        array->addObject(o);
    }
    as<ArrayRef>(m) = array;
    return true;
}

bool stringArrayFromJson(void* m, const picojson::value& j, ParameterFactory) {
    return arrayFromJson(m, j, [](const picojson::value& e) -> CCObject* {
        return e.is<std::string>() ? CCString::create(e.get<std::string>()) : nullptr;
    });
}
bool intArrayFromJson(void* m, const picojson::value& j, ParameterFactory) {
    return arrayFromJson(m, j, [](const picojson::value& e) -> CCObject* {
        int v = 0;
        return lvparam::jsonToInt(e, &v) ? CCInteger::create(v) : nullptr;
    });
}
bool floatArrayFromJson(void* m, const picojson::value& j, ParameterFactory) {
    return arrayFromJson(m, j, [](const picojson::value& e) -> CCObject* {
        double d = 0;
        // Elements lose their fraction here, 2.75 becoming 2.0 and -2.75 becoming -2.0, whereas a
        // single Float field keeps it.
        return lvparam::jsonToNumber(e, &d) ? CCFloat::create(static_cast<float>(std::trunc(d))) : nullptr;
    });
}
bool boolArrayFromJson(void* m, const picojson::value& j, ParameterFactory) {
    return arrayFromJson(m, j, [](const picojson::value& e) -> CCObject* {
        return e.is<bool>() ? CCBool::create(e.get<bool>()) : nullptr;
    });
}

void stringArraySerialize(const void* m, ByteStream& s) { SOutil::serialize2SsStringArray(s, as<ArrayRef>(m).get()); }
bool stringArrayDeserialize(void* m, ByteStream& s) { return lvparam::detail::keepRead(m, s, SOutil::deserialize4SsStringArray(s)); }

// Arrays of numbers and bools have no form of their own in the format; they are written like a string
// array with each element in its scalar form: null flag, int32 count, the values.
template <class Box, class V>
void valueArraySerialize(const void* m, ByteStream& s) {
    // An element of another class is written as a zero value instead of being left out, so the
    // values still agree in number with the elements.
    SOutil::detail::writeContainer(s, as<ArrayRef>(m).get(), [&s](CCObject* o) {
        auto* box = dynamic_cast<Box*>(o);
        SOutil::serialize2SsTemple<V>(s, box ? box->getValue() : V{});
    });
}

template <class Box, class V>
bool valueArrayDeserialize(void* m, ByteStream& s) {
    CCArray* array = SOutil::detail::readContainer<CCArray>(s, std::is_same_v<V, bool> ? 1 : 4, "value array",
                                                            [&s](CCArray* values, int, int) {
        // A short read returns false before anything is boxed, so no made-up zero enters the
        // array.
        V v{};
        if (!SOutil::deserialize4SsTemple<V>(s, &v)) return false;
        values->addObject(Box::create(v));
        return true;
    });
    return lvparam::detail::keepRead(m, s, array);
}

// Each element is followed by a comma, the last one too: 3 and 4 under the name x give
// "(x:[3,4,])". A null array gives "(x:[])".
void intArrayDump(const void* m, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":[";
    if (CCArray* array = as<ArrayRef>(m).get()) {
        for (CCObject* o : *array) {
            auto* n = dynamic_cast<CCInteger*>(o);
            out += std::to_string(n ? n->getValue() : 0) + ",";
        }
    }
    out += "])";
}

// Fits dumpUnsupported to the dump signature of FieldOps by dropping the member.
void containerDump(const void*, const char* name, std::string& out) { lvparam::dumpUnsupported(name, out); }

}  // namespace

// --- kinds -------------------------------------------------------------------------------------------

namespace lvparam {

// The members are fromJson, serialize, deserialize, dump and store. A null store marks a kind that
// holds no rows, and RowStream::parseField relies on that to choose between reading a value and
// streaming rows.
const FieldOps Int::ops{&intFromJson, &intSerialize, &intDeserialize, &intDump, nullptr};
const FieldOps String::ops{&stringFromJson, &stringSerialize, &stringDeserialize, &stringDump, nullptr};
const FieldOps Float::ops{&floatFromJson, &floatSerialize, &floatDeserialize, &floatDump, nullptr};
const FieldOps Double::ops{&doubleFromJson, &doubleSerialize, &doubleDeserialize, &doubleDump, nullptr};
const FieldOps Bool::ops{&boolFromJson, &boolSerialize, &boolDeserialize, &boolDump, nullptr};
const FieldOps StringArray::ops{&stringArrayFromJson, &stringArraySerialize, &stringArrayDeserialize,
                                &containerDump, nullptr};
const FieldOps IntArray::ops{&intArrayFromJson, &valueArraySerialize<CCInteger, int>,
                             &valueArrayDeserialize<CCInteger, int>, &intArrayDump, nullptr};
const FieldOps FloatArray::ops{&floatArrayFromJson, &valueArraySerialize<CCFloat, float>,
                               &valueArrayDeserialize<CCFloat, float>, &containerDump, nullptr};
const FieldOps BoolArray::ops{&boolArrayFromJson, &valueArraySerialize<CCBool, bool>,
                              &valueArrayDeserialize<CCBool, bool>, &containerDump, nullptr};

// Takes whole numbers as well, because picojson's is<double> is also true for a value held as
// int64. out is left alone on false.
bool jsonToNumber(const picojson::value& json, double* out) {
    if (!json.is<double>()) return false;
    *out = json.get<double>();
    return true;
}

// Accepts whole numbers in int range and cuts fractions toward zero: 3.9 gives 3 and -3.9 gives
// -3, while 3000000000 is refused. int64 is tested first because the double test would match it
// too. out is written only on success.
bool jsonToInt(const picojson::value& json, int* out) {
    if (json.is<std::int64_t>()) {
        std::int64_t v = json.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        *out = static_cast<int>(v);
        return true;
    }
    if (!json.is<double>()) return false;
    double t = std::trunc(json.get<double>());
    // Tested before the cast, since converting a double outside int's range is undefined.
    // Truncating first lets 2147483647.5 through as INT_MAX.
    if (!(t >= INT_MIN && t <= INT_MAX)) return false;  // also refuses NaN
    *out = static_cast<int>(t);
    return true;
}

// Null when there is no factory, the value is not an object or the factory makes nothing. Missing
// or mismatched fields do not refuse the row, as the result of fromJson is not looked at.
ParameterBase* rowFromJson(const picojson::value& json, ParameterFactory factory) {
    if (!factory || !json.is<picojson::object>()) return nullptr;
    ParameterBase* row = factory();
    if (!row) return nullptr;
    row->fromJson(json.get<picojson::object>());
    return row;
}

void dumpUnsupported(const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":dump not suppot)";
}

// A null row is written as "(name:null)", so the field still shows in the dump.
void dumpRow(const ParameterBase* row, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":";
    out += row ? row->dumpVar() : std::string("null");
    out += ")";
}

}  // namespace lvparam

// --- the reflection table ----------------------------------------------------------------------------

ParameterVarList::ParameterVarList(std::initializer_list<ParameterVar> vars)
    : std::vector<ParameterVar>(vars) {
    // m_names follows the field order, and m_byName holds positions in it, sorted by name. Fields
    // id, name, atk give m_byName = {2, 0, 1}. The list itself is not sorted, because its order
    // decides the serialized form.
    m_names.reserve(size());
    m_byName.reserve(size());
    for (const ParameterVar& var : *this) {
        m_byName.push_back(static_cast<int>(m_names.size()));
        m_names.emplace_back(var.name ? var.name : "");
    }
    std::sort(m_byName.begin(), m_byName.end(), [this](int a, int b) { return m_names[a] < m_names[b]; });
}

int ParameterVarList::indexOf(std::string_view name, int hint) const {
    // Callers that walk fields in list order pass the position after their last hit, which turns
    // most such lookups into a single comparison.
    if (hint >= 0 && static_cast<std::size_t>(hint) < size() && name == m_names[hint]) return hint;
    // The comparison takes a position on the left and the searched name on the right, so the name
    // needs no position of its own. The search ends at the first name not less than the wanted
    // one, which may be a different name and is compared once more.
    auto it = std::lower_bound(m_byName.begin(), m_byName.end(), name,
                               [this](int i, std::string_view n) { return m_names[i] < n; });
    return it != m_byName.end() && name == m_names[*it] ? *it : -1;
}

int ParameterVarList::indexOf(const char* name, int hint) const {
    if (!name) return -1;
    // Compares addresses, not text: it hits when the caller passes the very pointer stored in the
    // list. Equal text at another address is still found by the lookup below.
    if (hint >= 0 && static_cast<std::size_t>(hint) < size() && name == (*this)[hint].name) return hint;
    return indexOf(std::string_view(name), hint);
}

// --- filling rows while the text is read -------------------------------------------------------------
//
// A master file is read into rows without its JSON tree: picojson's reader calls the context below for
// each value, rows are made as their objects begin, and a field that holds no rows takes its value
// through its kind's fromJson as soon as the value is read (a small tree of that value alone). The rows
// come out as the tree fill makes them: a dictionary of rows is put in the tree's key order.
//
// The context follows the regular shape only. A syntax error, a key twice in one object, or a value of
// another kind where rows are expected stops it; the caller then parses the tree and fills from it, so
// those cases keep the tree fill's rules and logs. Mismatches of the other fields are logged only when
// the streamed fill stands.

namespace {

using JsonInput = picojson::input<const char*>;

// One object shared by reference among a table's context and the contexts of the rows inside it,
// so a row deep down can stop the whole fill. The mismatches keep pointers, not copies, so class
// and field names must outlive the parse.
struct StreamState {
    bool irregular = false;
    struct Mismatch {
        const char* className;
        const char* key;
        int type;
    };
    std::vector<Mismatch> mismatches;
};

// Receives picojson's callbacks for one JSON object or array. A Row context fills the fields of an
// existing row; the other two shapes collect new rows in m_rows, each filled by a child context of
// its own. A callback that returns false ends the parse at every level. A context is used for one
// value only, since its hint, seen bits and rows are not cleared.
class RowStream {
public:
    enum class Shape { Row, RowDict, RowArray };

    // A row to fill from an object.
    RowStream(ParameterBase* row, StreamState& state, std::size_t depths)
        : m_shape(Shape::Row),
          m_state(state),
          m_depths(depths),
          m_row(row),
          m_vars(&row->_getClassVarList()) {}
    // Rows made by the factory from the members of an object or the elements of an array.
    RowStream(Shape shape, ParameterFactory factory, StreamState& state, std::size_t depths)
        : m_shape(shape), m_state(state), m_depths(depths), m_factory(factory) {}

    // A plain value, null included, where a row or a container of rows belongs is left to the tree
    // fill.
    bool set_null() { return irregular(); }
    bool set_bool(bool) { return irregular(); }
    bool set_int64(std::int64_t) { return irregular(); }
    bool set_number(double) { return irregular(); }
    bool parse_string(JsonInput&) { return irregular(); }

    // The depth rule is the tree reader's: each array takes one of the levels, objects none, and an
    // object or array is refused once none is left.
    bool parse_array_start() {
        if (m_shape != Shape::RowArray) return irregular();
        if (m_depths == 0) return false;
        // The count is this context's own and goes to child contexts by value, so a level taken
        // here limits what lies inside the array but not its neighbours.
        --m_depths;
        return true;
    }
    // Array rows carry no key and stay in the order they were read.
    bool parse_array_item(JsonInput& in, std::size_t) { return parseRow(in, nullptr); }
    bool parse_array_stop(std::size_t) { return true; }

    bool parse_object_start() {
        if (m_shape == Shape::RowArray) return irregular();
        return m_depths != 0;
    }
    // Must consume exactly the member's value from the input, whether the value is kept or not,
    // because the parser goes on from where it ends.
    bool parse_object_item(JsonInput& in, const std::string& key) {
        return m_shape == Shape::RowDict ? parseRow(in, &key) : parseField(in, key);
    }
    bool parse_object_stop() { return true; }

    // The container of the rows read (a dictionary in key order); null when a key came twice.
    CCObject* rows() {
        if (m_shape == Shape::RowArray) {
            CCArray* array = CCArray::createWithCapacity(static_cast<unsigned int>(m_rows.size()));
            for (const auto& entry : m_rows) array->addObject(entry.second);
            return array;
        }
        // Keys sort as text, so "10", "2", "1" become "1", "10", "2", the order of the std::map
        // behind a picojson object. Equal keys end up side by side, which lets the loop below find
        // them in one pass.
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < m_rows.size(); ++i)
            if (m_rows[i - 1].first == m_rows[i].first) return nullptr;
        CCDictionary* dictionary = CCDictionary::create();
        for (const auto& entry : m_rows) dictionary->setObject(entry.second, entry.first);
        return dictionary;
    }

private:
    using Entry = std::pair<std::string, ParameterBase*>;
    static constexpr std::size_t kSeenWords = 2;

    // Raises the shared flag and returns false, so callbacks can return its result directly to
    // stop the parser.
    bool irregular() {
        m_state.irregular = true;
        return false;
    }

    bool parseRow(JsonInput& in, const std::string* key) {
        ParameterBase* row = m_factory ? m_factory() : nullptr;
        if (!row) return irregular();
        // m_rows holds plain pointers and owns nothing. The row is entered before its fields are
        // read, which does no harm, since a failed parse drops the whole container.
        m_rows.emplace_back(key ? *key : std::string(), row);
        RowStream child(row, m_state, m_depths);
        return picojson::_parse(child, in);
    }

    bool parseField(JsonInput& in, const std::string& key) {
        const int i = m_vars->indexOf(key, m_hint);
        if (i < 0) {
            // An unknown key's value still has to be read to its end, so it goes into a throwaway
            // value. The same depth count applies, so nesting is limited there too.
            picojson::value skipped;
            picojson::default_parse_context context(&skipped, m_depths);
            return picojson::_parse(context, in);
        }
        // Files tend to list members in a steady order, and when that is the field order the next
        // lookup hits at once.
        m_hint = i + 1;
        const std::size_t index = static_cast<std::size_t>(i);
        // The seen bits cover 64 * 2 = 128 fields; a field at position 128 or later sends the file
        // to the tree fill. Within the range, position 70 is bit 6 of word 1.
        if (index >= 64 * kSeenWords) return irregular();
        std::uint64_t& seen = m_seen[index / 64];
        const std::uint64_t bit = std::uint64_t(1) << (index % 64);
        // A second value for the same field stops the streamed fill before it can overwrite the
        // first.
        if (seen & bit) return irregular();
        seen |= bit;

        const ParameterVar& var = (*m_vars)[index];
        void* member = var.member(m_row);
        // A kind with a store function holds rows, which are streamed into place without a tree of
        // their own.
        if (var.ops->store) return parseHeldRows(in, var, member);
        picojson::value value;
        picojson::default_parse_context context(&value, m_depths);
        if (!picojson::_parse(context, in)) return false;
        // The value was well formed, only of the wrong kind, so reading goes on. The mismatch is
        // noted, not logged, because a later fallback would report it by itself.
        if (!var.ops->fromJson(member, value, var.factory))
            m_state.mismatches.push_back({m_row->tagName(), var.name, var.type});
        return true;
    }

    bool parseHeldRows(JsonInput& in, const ParameterVar& var, void* member) {
        // Type 10 is one nested row, filled by its own context and then stored; 11 is a dictionary
        // of rows, and anything else that has a store function is read as an array. dump() tells
        // dictionaries and arrays apart by the same codes.
        if (var.type == 10) {
            ParameterBase* row = var.factory ? var.factory() : nullptr;
            if (!row) return irregular();
            RowStream child(row, m_state, m_depths);
            if (!picojson::_parse(child, in)) return false;
            return var.ops->store(member, row) || irregular();
        }
        RowStream child(var.type == 11 ? Shape::RowDict : Shape::RowArray, var.factory, m_state, m_depths);
        if (!picojson::_parse(child, in)) return false;
        // Null here means a repeated key, which counts as irregular just like a store that refuses
        // the rows.
        CCObject* rows = child.rows();
        return (rows && var.ops->store(member, rows)) || irregular();
    }

    Shape m_shape;
    StreamState& m_state;
    std::size_t m_depths;
    // m_row, m_vars, m_hint and m_seen serve the Row shape; m_factory and m_rows serve the two
    // container shapes.
    ParameterBase* m_row = nullptr;
    const ParameterVarList* m_vars = nullptr;
    int m_hint = 0;
    std::uint64_t m_seen[kSeenWords] = {};
    ParameterFactory m_factory = nullptr;
    std::vector<Entry> m_rows;
};

}  // namespace

// Null means that the text could not be filled this way, not that it is invalid; the caller then
// parses it in full. The partly filled table is given up, never returned.
ParameterBase* ParameterBase::streamTable(ParameterFactory make, const std::string& text) {
    ParameterBase* table = make();
    if (!table) return nullptr;
    StreamState state;
    RowStream context(table, state, picojson::DEFAULT_MAX_DEPTHS);
    JsonInput in(text.data(), text.data() + text.size());
    try {
        if (!picojson::_parse(context, in) || state.irregular) return nullptr;
    } catch (const std::exception&) {
        // A number past the double range: the caller's full parse tells why the text is refused.
        return nullptr;
    }
    // Reached only when the whole text was read, so a table refused halfway leaves no log lines
    // from here.
    for (const StreamState::Mismatch& m : state.mismatches) logMismatchOnce(m.className, m.key, m.type);
    return table;
}

// --- ParameterBase -----------------------------------------------------------------------------------

ParameterBase* ParameterBase::create() {
    auto* p = new ParameterBase();
    if (p->init()) {
        p->autorelease();
        return p;
    }
    // init refused: the object has not been handed to the autorelease pool, so the reference from
    // new is given back here.
    p->release();
    return nullptr;
}

bool ParameterBase::init() {
    m_isSourceJsonKept = false;
    return true;
}

// The base class has no fields, so filling, writing and dumping it do nothing until a subclass
// returns its own list. The list is static because callers keep references and pointers into it.
const ParameterVarList& ParameterBase::_getClassVarList() const {
    static const ParameterVarList empty;
    return empty;
}

// Keeps a copy of its own, so the caller's object may go away afterwards. Null drops the kept copy
// and clears the flag.
void ParameterBase::_setSourceJson(const pjobject* object) {
    m_sourceJson = object ? std::make_unique<pjobject>(*object) : nullptr;
    m_isSourceJsonKept = object != nullptr;
}

// A null object is treated as an empty one: no field changes, and the result is true if the class
// has any fields.
bool ParameterBase::fromJson(const pjobject* object) {
    static const picojson::object empty;
    return fromJson(object ? object->map() : empty);
}

bool ParameterBase::fromJson(const picojson::object& object) {
    // Walks the members and looks each key up (no string is built per field); keys are unique, so the
    // fields found are counted to tell whether one is missing.
    const ParameterVarList& vars = _getClassVarList();
    bool mismatch = false;
    std::size_t found = 0;
    int hint = 0;
    for (const auto& [key, value] : object) {
        const int i = vars.indexOf(key, hint);
        // Keys without a field are ignored and do not count toward found.
        if (i < 0) continue;
        hint = i + 1;
        ++found;
        const ParameterVar& var = vars[static_cast<std::size_t>(i)];
        if (!var.ops->fromJson(var.member(this), value, var.factory)) {
            logMismatchOnce(tagName(), var.name, var.type);
            mismatch = true;
        }
    }
    // True reports a problem, not success: a value of the wrong kind or a field without a key.
    // With 5 fields, an object holding 4 of them and 2 unknown keys gives found = 4 and returns
    // true, yet those 4 fields are filled.
    return mismatch || found < vars.size();
}

std::string ParameterBase::dumpVar() const {
    std::string out;
    // member() takes a non-const object; the dump functions see the field through a const pointer.
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) var.ops->dump(var.member(self), var.name, out);
    return out;
}

// Calls itself for the rows it finds, so nested tables are logged from the outside in, one line
// per row.
void ParameterBase::dump() const {
    CCLog("%s %s", tagName(), dumpVar().c_str());
    // dumpVar only names containers of rows; the rows of a table (or nested ones) follow here.
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) {
        if (var.type == 11) {
            // The cast relies on the type code: a field listed as 11 must be declared as a
            // CCRefPtr<CCDictionary>, and one listed as 12 as a CCRefPtr<CCArray>.
            if (CCDictionary* rows = static_cast<CCRefPtr<CCDictionary>*>(var.member(self))->get())
                for (const CCDictElement& e : *rows)
                    if (auto* row = dynamic_cast<ParameterBase*>(e.getObject())) row->dump();
        } else if (var.type == 12) {
            if (CCArray* rows = static_cast<CCRefPtr<CCArray>*>(var.member(self))->get())
                for (CCObject* o : *rows)
                    if (auto* row = dynamic_cast<ParameterBase*>(o)) row->dump();
        }
    }
}

// Writes the fields in list order without their names, and deserialize reads them in the same
// order. Moving, adding or removing a list entry therefore changes the stored form.
void ParameterBase::serialize(ByteStream& stream) const {
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) var.ops->serialize(var.member(self), stream);
}

// The names in the order serialize writes them.
std::vector<const char*> ParameterBase::keptFieldOrder() const {
    std::vector<const char*> names;
    for (const ParameterVar& var : _getClassVarList()) names.push_back(var.name);
    return names;
}

// Stops at the first field that cannot be read. The fields before it already hold their new
// values, so a row that returns false is a mixture and should not be used.
bool ParameterBase::deserialize(ByteStream& stream) {
    for (const ParameterVar& var : _getClassVarList())
        if (!var.ops->deserialize(var.member(this), stream)) return false;
    return stream.ok();
}

// Points into the class's own list and is not to be freed; null when the name is null or no field
// has it.
const ParameterVar* ParameterBase::findVar(const char* name) const {
    const ParameterVarList& vars = _getClassVarList();
    const int i = vars.indexOf(name);
    return i < 0 ? nullptr : &vars[static_cast<std::size_t>(i)];
}

// Kept orders mostly follow the field list, so the field after the last one is tried first.
void ParameterBase::serializeInOrder(ByteStream& stream, std::initializer_list<const char*> names) const {
    auto* self = const_cast<ParameterBase*>(this);
    const ParameterVarList& vars = _getClassVarList();
    int hint = 0;
    for (const char* name : names) {
        const int i = vars.indexOf(name, hint);
        if (i < 0) {
            // An unknown name is logged and writes nothing, and the remaining fields still go out.
            // deserializeInOrder is stricter and gives up on one.
            CCLogError(kTag, "%s has no field '%s' to write", tagName(), name);
            continue;
        }
        hint = i + 1;
        const ParameterVar& var = vars[static_cast<std::size_t>(i)];
        var.ops->serialize(var.member(self), stream);
    }
}

bool ParameterBase::deserializeInOrder(ByteStream& stream, std::initializer_list<const char*> names) {
    const ParameterVarList& vars = _getClassVarList();
    int hint = 0;
    for (const char* name : names) {
        const int i = vars.indexOf(name, hint);
        if (i < 0) {
            CCLogError(kTag, "%s has no field '%s' to read", tagName(), name);
            // The stream is marked failed as well, so a caller that only checks ok() at the end of
            // a larger record still notices.
            stream.fail();
            return false;
        }
        hint = i + 1;
        const ParameterVar& var = vars[static_cast<std::size_t>(i)];
        if (!var.ops->deserialize(var.member(this), stream)) return false;
    }
    return stream.ok();
}

// Makes a table from the JSON tree the hub already holds, or else from the file's text, streamed
// first and parsed in full only if that fails. Null when make gives nothing or no JSON object can
// be had.
ParameterBase* ParameterBase::tableFromJsonFile(ParameterFactory make, const std::string& path) {
    GameManager* hub = GameManager::sharedGameManager();
    std::unique_ptr<picojson::value> json;
    if (hub->hasJson(path)) {
        json = hub->getJson(path);
    } else {
        std::optional<std::string> text = GameManager::readJsonText(path);
        if (text) {
            if (ParameterBase* table = streamTable(make, *text)) return table;
            json = GameManager::parseJsonText(path, *text);
        }
    }
    // The fallback starts from a new table, so no field left by an abandoned streamed fill mixes
    // with the values of the tree.
    ParameterBase* table = make();
    if (!table) return nullptr;
    // Covers a file that could not be read, text that did not parse and a top value of another
    // kind, such as an array.
    if (!json || !json->is<picojson::object>()) {
        CCLogError(kTag, "%s: '%s' does not hold a JSON object; no table", table->tagName(), path.c_str());
        return nullptr;
    }
    // The result is not looked at: a table with missing or mismatched fields is still returned,
    // with those fields as make left them.
    table->fromJson(json->get<picojson::object>());
    return table;
}
