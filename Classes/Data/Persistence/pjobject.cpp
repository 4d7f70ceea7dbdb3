/*
 * Typed look-ups that all go through find, whose pointers lead into m_object and so last no longer
 * than this pjobject.
 */
#include "pjobject.h"

const picojson::value* pjobject::find(const std::string& key) const {
    auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &it->second;
}

double pjobject::getNumber(const std::string& key) const {
    const picojson::value* v = find(key);
    // The kind is tested first because picojson's get must not be called for a type the value does
    // not hold.
    return v && v->is<double>() ? v->get<double>() : 0.0;
}

const picojson::array* pjobject::getArray(const std::string& key) const {
    const picojson::value* v = find(key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

const picojson::object* pjobject::getObject(const std::string& key) const {
    const picojson::value* v = find(key);
    return v && v->is<picojson::object>() ? &v->get<picojson::object>() : nullptr;
}
