#pragma once
// One JSON object of a master file (picojson's map from key to value; it iterates in sorted key order,
// so "10" comes before "9"), with typed look-ups that never throw.

#include <string>

#include <picojson.h>

class pjobject {
public:
    pjobject() = default;
    explicit pjobject(picojson::object object) : m_object(std::move(object)) {}

    const picojson::object& map() const { return m_object; }
    // Null when the key is absent.
    const picojson::value* find(const std::string& key) const;
    // The member's number; 0 when absent or not a number.
    double getNumber(const std::string& key) const;
    // Null when absent or of another kind.
    const picojson::array* getArray(const std::string& key) const;
    const picojson::object* getObject(const std::string& key) const;

private:
    picojson::object m_object;
};
