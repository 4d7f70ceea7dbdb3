#include "ParameterBase.h"

#include "CCLog.h"
#include "GameManager.h"

#include <climits>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace {

constexpr const char* kTag = "ParameterBase";

// A master file with one bad field repeats it in every row; say it once per class and key.
void logMismatchOnce(const char* className, const char* key, int type) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>> seen;
    std::lock_guard<std::mutex> lock(mutex);
    if (seen.emplace(className, key).second)
        CCLogError(kTag, "%s: JSON value of '%s' is not of the field's kind (type code %d); field left as it was",
                   className, key, type);
}

template <class T>
T& as(void* member) {
    return *static_cast<T*>(member);
}
template <class T>
const T& as(const void* member) {
    return *static_cast<const T*>(member);
}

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
void stringDump(const void* m, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":";
    out += as<std::string>(m);
    out += ")";
}

bool floatFromJson(void* m, const picojson::value& j, ParameterFactory) {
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
    SOutil::detail::writeContainer(s, as<ArrayRef>(m).get(), [&s](CCObject* o) {
        auto* box = dynamic_cast<Box*>(o);
        SOutil::serialize2SsTemple<V>(s, box ? box->getValue() : V{});
    });
}

template <class Box, class V>
bool valueArrayDeserialize(void* m, ByteStream& s) {
    CCArray* array = SOutil::detail::readContainer<CCArray>(s, std::is_same_v<V, bool> ? 1 : 4, "value array",
                                                            [&s](CCArray* values, int, int) {
        V v{};
        if (!SOutil::deserialize4SsTemple<V>(s, &v)) return false;
        values->addObject(Box::create(v));
        return true;
    });
    return lvparam::detail::keepRead(m, s, array);
}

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

void containerDump(const void*, const char* name, std::string& out) { lvparam::dumpUnsupported(name, out); }

}  // namespace

// --- kinds -------------------------------------------------------------------------------------------

namespace lvparam {

const FieldOps Int::ops{&intFromJson, &intSerialize, &intDeserialize, &intDump};
const FieldOps String::ops{&stringFromJson, &stringSerialize, &stringDeserialize, &stringDump};
const FieldOps Float::ops{&floatFromJson, &floatSerialize, &floatDeserialize, &floatDump};
const FieldOps Double::ops{&doubleFromJson, &doubleSerialize, &doubleDeserialize, &doubleDump};
const FieldOps Bool::ops{&boolFromJson, &boolSerialize, &boolDeserialize, &boolDump};
const FieldOps StringArray::ops{&stringArrayFromJson, &stringArraySerialize, &stringArrayDeserialize, &containerDump};
const FieldOps IntArray::ops{&intArrayFromJson, &valueArraySerialize<CCInteger, int>,
                             &valueArrayDeserialize<CCInteger, int>, &intArrayDump};
const FieldOps FloatArray::ops{&floatArrayFromJson, &valueArraySerialize<CCFloat, float>,
                               &valueArrayDeserialize<CCFloat, float>, &containerDump};
const FieldOps BoolArray::ops{&boolArrayFromJson, &valueArraySerialize<CCBool, bool>,
                              &valueArrayDeserialize<CCBool, bool>, &containerDump};

bool jsonToNumber(const picojson::value& json, double* out) {
    if (!json.is<double>()) return false;
    *out = json.get<double>();
    return true;
}

bool jsonToInt(const picojson::value& json, int* out) {
    if (json.is<std::int64_t>()) {
        std::int64_t v = json.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        *out = static_cast<int>(v);
        return true;
    }
    if (!json.is<double>()) return false;
    double t = std::trunc(json.get<double>());
    if (!(t >= INT_MIN && t <= INT_MAX)) return false;  // also refuses NaN
    *out = static_cast<int>(t);
    return true;
}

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

void dumpRow(const ParameterBase* row, const char* name, std::string& out) {
    out += "(";
    out += name;
    out += ":";
    out += row ? row->dumpVar() : std::string("null");
    out += ")";
}

}  // namespace lvparam

// --- ParameterBase -----------------------------------------------------------------------------------

ParameterBase* ParameterBase::create() {
    auto* p = new ParameterBase();
    if (p->init()) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

bool ParameterBase::init() {
    m_isSourceJsonKept = false;
    return true;
}

const ParameterVarList& ParameterBase::_getClassVarList() const {
    static const ParameterVarList empty;
    return empty;
}

void ParameterBase::_setSourceJson(const pjobject* object) {
    m_sourceJson = object ? std::make_unique<pjobject>(*object) : nullptr;
    m_isSourceJsonKept = object != nullptr;
}

bool ParameterBase::fromJson(const pjobject* object) {
    static const picojson::object empty;
    return fromJson(object ? object->map() : empty);
}

bool ParameterBase::fromJson(const picojson::object& object) {
    bool incomplete = false;
    for (const ParameterVar& var : _getClassVarList()) {
        auto it = object.find(var.name);
        if (it == object.end()) {
            incomplete = true;
            continue;
        }
        if (!var.ops->fromJson(var.member(this), it->second, var.factory)) {
            logMismatchOnce(tagName(), var.name, var.type);
            incomplete = true;
        }
    }
    return incomplete;
}

std::string ParameterBase::dumpVar() const {
    std::string out;
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) var.ops->dump(var.member(self), var.name, out);
    return out;
}

void ParameterBase::dump() const {
    CCLog("%s %s", tagName(), dumpVar().c_str());
    // dumpVar only names containers of rows; the rows of a table (or nested ones) follow here.
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) {
        if (var.type == 11) {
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

void ParameterBase::serialize(ByteStream& stream) const {
    auto* self = const_cast<ParameterBase*>(this);
    for (const ParameterVar& var : _getClassVarList()) var.ops->serialize(var.member(self), stream);
}

bool ParameterBase::deserialize(ByteStream& stream) {
    for (const ParameterVar& var : _getClassVarList())
        if (!var.ops->deserialize(var.member(this), stream)) return false;
    return stream.ok();
}

const ParameterVar* ParameterBase::findVar(const char* name) const {
    for (const ParameterVar& var : _getClassVarList())
        if (std::strcmp(var.name, name) == 0) return &var;
    return nullptr;
}

void ParameterBase::serializeInOrder(ByteStream& stream, std::initializer_list<const char*> names) const {
    auto* self = const_cast<ParameterBase*>(this);
    for (const char* name : names) {
        const ParameterVar* var = findVar(name);
        if (!var) {
            CCLogError(kTag, "%s has no field '%s' to write", tagName(), name);
            continue;
        }
        var->ops->serialize(var->member(self), stream);
    }
}

bool ParameterBase::deserializeInOrder(ByteStream& stream, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const ParameterVar* var = findVar(name);
        if (!var) {
            CCLogError(kTag, "%s has no field '%s' to read", tagName(), name);
            stream.fail();
            return false;
        }
        if (!var->ops->deserialize(var->member(this), stream)) return false;
    }
    return stream.ok();
}

bool ParameterBase::fillFromJsonFile(ParameterBase* table, const std::string& path) {
    std::unique_ptr<picojson::value> json = GameManager::sharedGameManager()->getJson(path);
    if (!json || !json->is<picojson::object>()) {
        CCLogError(kTag, "%s: '%s' does not hold a JSON object; no table", table->tagName(), path.c_str());
        return false;
    }
    table->fromJson(json->get<picojson::object>());
    return true;
}
