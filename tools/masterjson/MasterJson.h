#pragma once
// JSON texts of master tables, driven by the tables' own field lists.
//
// rowJson: a loaded row as one JSON object, its fields in field-table order: numbers, strings and
// booleans as JSON (float fields in their shortest exact form, a non-finite number as null); arrays of
// values as JSON arrays; a nested row as an object in its own field order; a dictionary of rows as an
// object in the dictionary's order; an array of rows as an array; an absent container or row as null.
//
// syntheticTableJson: the JSON text of a master file for a registered table class, every field of every
// row filled with a value of its kind that differs from row to row (numbers never 0), so a field lost on
// the way shows. Dictionary rows are keyed by their key field's value.

#include <string>
#include <vector>

#include "MasterFileTypes.h"

class ParameterBase;

namespace masterjson {

std::string rowJson(const ParameterBase* row);

// The rows held by a table's one member, in its order (a table of one row of rows gives that row);
// false when the member holds nothing (or the object is no table).
bool tableRows(ParameterBase* table, std::vector<ParameterBase*>* rows);

struct Sizes {
    int rows = 3;    // rows of the table's own member (a table of one row of rows has that one)
    int nested = 2;  // elements of every nested array or dictionary of rows
};

// Empty when the type has no registered class.
std::string syntheticTableJson(MasterFileTypes type, const Sizes& sizes);

}  // namespace masterjson
