/*
 * Writes rows as JSON and makes up JSON for whole tables, both by walking the field lists the row
 * classes give of themselves. RowWriter takes each field's type number to decide how the member's
 * memory is read; SyntheticWriter takes the same numbers to decide what text to invent, so a new
 * kind of field needs a case in both. Nested rows and containers recurse in either direction.
 * tableRows reaches the rows of a loaded table through the table's own field list, ready to be
 * passed to rowJson.
 */
#include "MasterJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ByteStream.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "JsonText.h"
#include "MasterDataRegistry.h"
#include "ParameterBase.h"
#include "SOutil.h"

namespace masterjson {

namespace {

// The row a Row field holds, or null. The member's class is known only to its kind; its stream form
// hands the row over (a null flag, then the row), read back into a row of the field's class.
ParameterBase* heldRow(const ParameterVar& var, void* member) {
    ByteStream stream;
    var.ops->serialize(member, stream);
    bool isNull = true;
    // The flag has to be read first, as it stands before the row's own bytes. It starts as true,
    // so a read that leaves it untouched counts as no row.
    SOutil::deserialize4SsTemple<bool>(stream, &isNull);
    ParameterBase* held = isNull || !var.factory ? nullptr : var.factory();
    // The result is a copy built from the stream, so changing it would not change the row inside
    // the member.
    return held && held->deserialize(stream) ? held : nullptr;
}

// Appends to one string that is never cleared, so a writer serves for one text. Each container
// keeps its own first flag, which lets nested ones place their commas independently.
class RowWriter {
public:
    std::string out;

    void row(const ParameterBase* row) {
        if (!row) {
            out += "null";
            return;
        }
        // The field accessors are given a non-const row; the writer itself assigns nothing through
        // it.
        auto* self = const_cast<ParameterBase*>(row);
        out += '{';
        bool first = true;
        for (const ParameterVar& var : row->_getClassVarList()) {
            comma(first);
            string(var.name);
            out += ':';
            field(var, var.member(self));
        }
        out += '}';
    }

private:
    void comma(bool& first) {
        if (!first) out += ',';
        first = false;
    }

    void string(const std::string& s) { jsontext::appendString(out, s); }

    template <class T>
    void number(T v) {
        // JSON has no form for infinity or NaN. The test is compiled only for floating types, so
        // integers go straight to to_chars.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(v)) {
                out += "null";
                return;
            }
        }
        char text[64];
        // Without a precision to_chars gives the shortest text that reads back as the same value
        // of type T: a float 0.1f becomes 0.1, where widening it to double first would give
        // 0.10000000149011612. Even a double needs at most 24 characters, so the buffer cannot run
        // out.
        auto r = std::to_chars(text, text + sizeof text, v);
        out.append(text, r.ptr);
    }

    // Arrays of CCString, CCInteger, CCFloat or CCBool; an element of another class shows as null.
    void values(const CCArray* array, int type) {
        if (!array) {
            out += "null";
            return;
        }
        out += '[';
        bool first = true;
        for (CCObject* o : *array) {
            comma(first);
            // Both the element's class and the list's type number must agree: a CCInteger in a
            // list of type 6 is written as null, which keeps the later elements at their
            // positions.
            if (auto* s = dynamic_cast<CCString*>(o); s && type == 6) string(s->getCString());
            else if (auto* n = dynamic_cast<CCInteger*>(o); n && type == 7) number(n->getValue());
            else if (auto* f = dynamic_cast<CCFloat*>(o); f && type == 8) number(f->getValue());
            else if (auto* b = dynamic_cast<CCBool*>(o); b && type == 9) out += b->getValue() ? "true" : "false";
            else out += "null";
        }
        out += ']';
    }

    // The casts are unchecked, so the type number must match the member's real C++ type.
    void field(const ParameterVar& var, void* member) {
        switch (var.type) {
        case 1: number(*static_cast<int*>(member)); break;
        case 2: string(*static_cast<std::string*>(member)); break;
        case 3: number(*static_cast<float*>(member)); break;
        case 4: number(*static_cast<double*>(member)); break;
        case 5: out += *static_cast<bool*>(member) ? "true" : "false"; break;
        case 6:
        case 7:
        case 8:
        case 9: values(static_cast<CCRefPtr<CCArray>*>(member)->get(), var.type); break;
        case 10: nestedRow(var, member); break;
        case 11: rowDictionary(static_cast<CCRefPtr<CCDictionary>*>(member)->get()); break;
        case 12: rowArray(static_cast<CCRefPtr<CCArray>*>(member)->get()); break;
        default: out += "null";
        }
    }

    void nestedRow(const ParameterVar& var, void* member) { row(heldRow(var, member)); }

    void rowDictionary(const CCDictionary* rows) {
        if (!rows) {
            out += "null";
            return;
        }
        out += '{';
        bool first = true;
        std::string scratch;
        for (const CCDictElement& e : *rows) {
            comma(first);
            string(SOutil::detail::keyOf(rows, e, scratch));
            out += ':';
            // An entry that is no ParameterBase fails the cast and is written as null, but its key
            // stays.
            row(dynamic_cast<ParameterBase*>(e.getObject()));
        }
        out += '}';
    }

    void rowArray(const CCArray* rows) {
        if (!rows) {
            out += "null";
            return;
        }
        out += '[';
        bool first = true;
        for (CCObject* o : *rows) {
            comma(first);
            row(dynamic_cast<ParameterBase*>(o));
        }
        out += ']';
    }
};

// --- synthetic tables ---------------------------------------------------------------------------------

class SyntheticWriter {
public:
    explicit SyntheticWriter(const Sizes& sizes) : m_sizes(sizes) {}

    // The row of the factory's class numbered n (its key field, when it has one, is `key`).
    std::string row(ParameterFactory factory, int n, const std::string& key) {
        // The instance serves only for its key name and field list; its own values are not read.
        ParameterBase* rowTemplate = factory ? factory() : nullptr;
        if (!rowTemplate) return "{}";
        const char* keyField = rowTemplate->myKeyItemName();
        std::string j = "{";
        int index = 0;
        for (const ParameterVar& field : rowTemplate->_getClassVarList()) {
            if (index) j += ',';
            // Names are pasted in unescaped, here and in syntheticTableJson, so they must not
            // contain quotes or backslashes.
            j += "\"" + std::string(field.name) + "\":";
            // An int key is written bare and any other quoted, so key 3 becomes 3 or "3" and
            // matches the dictionary key that rows() writes.
            if (keyField && std::string(field.name) == keyField)
                j += field.type == 1 ? key : "\"" + key + "\"";
            else
                j += value(field, n, index);
            ++index;
        }
        return j + "}";
    }

    // `count` rows of the factory's class as a JSON array, or as an object keyed by each row's key.
    std::string rows(ParameterFactory factory, bool dictionary, int count, int first) {
        std::string j = dictionary ? "{" : "[";
        for (int i = 0; i < count; ++i) {
            if (i) j += ',';
            // Row numbers start at first and keys one higher: first 0 and count 3 give the keys 1,
            // 2 and 3. A count of 0 gives an empty container.
            const int n = first + i;
            const std::string key = std::to_string(n + 1);
            if (dictionary) j += "\"" + key + "\":";
            j += row(factory, n, key);
        }
        return j + (dictionary ? "}" : "]");
    }

private:
    std::string value(const ParameterVar& field, int n, int index) {
        // Row 2, field 3 gives k = 17 and number 18, so a float is 18.5 and a double
        // 1700061200.25. Both fractions are exact in binary, but a float cannot hold that double,
        // so a narrowed one shows. As 7 is odd, booleans flip from one row to the next.
        const int k = n * 7 + index;
        const std::string number = std::to_string(k % 997 + 1);
        switch (field.type) {
        case 1: return number;
        case 2: return "\"" + std::string(field.name) + "-" + std::to_string(n) + "\"";
        case 3: return number + ".5";
        case 4: return std::to_string(1700000000 + 3600 * k) + ".25";
        case 5: return k % 2 ? "true" : "false";
        case 6: return "[\"a" + number + "\",\"b\"]";
        case 7: return "[" + number + ",2,3]";
        case 8: return "[" + number + ".0,2.0]";
        case 9: return k % 2 ? "[true,false]" : "[false]";
        // The recursion ends at classes without row fields, so a factory here must not lead back
        // to a class already being written.
        case 10: return row(field.factory, k, std::to_string(k));
        // Scaling by the nested size keeps the row numbers of different k apart: with size 2, k =
        // 17 takes rows 34 and 35, k = 18 takes 36 and 37.
        case 11: return rows(field.factory, true, m_sizes.nested, k * m_sizes.nested);
        case 12: return rows(field.factory, false, m_sizes.nested, k * m_sizes.nested);
        default: return "null";
        }
    }

    Sizes m_sizes;
};

}  // namespace

std::string rowJson(const ParameterBase* row) {
    RowWriter writer;
    writer.row(row);
    return writer.out;
}

// Appends to rows without clearing it, and leaves it alone when returning false. An empty
// container still gives true. An element that is no ParameterBase is added as null, which rowJson
// writes as null.
bool tableRows(ParameterBase* table, std::vector<ParameterBase*>* rows) {
    const ParameterVarList& fields = table->_getClassVarList();
    if (fields.size() != 1) return false;
    void* member = fields[0].member(table);
    if (fields[0].type == 11) {
        CCDictionary* dictionary = static_cast<CCRefPtr<CCDictionary>*>(member)->get();
        if (!dictionary) return false;
        for (const CCDictElement& e : *dictionary) rows->push_back(dynamic_cast<ParameterBase*>(e.getObject()));
        return true;
    }
    if (fields[0].type == 10) {
        // A table that is one object of rows (the summon charms) lists that object as its one row. Every
        // Row<T> holds its row as a CCRefPtr<T>, one pointer to a ParameterBase subclass of single descent.
        auto* row = static_cast<CCRefPtr<ParameterBase>*>(member)->get();
        if (!row) return false;
        rows->push_back(row);
        return true;
    }
    if (fields[0].type == 12) {
        CCArray* array = static_cast<CCRefPtr<CCArray>*>(member)->get();
        if (!array) return false;
        for (CCObject* o : *array) rows->push_back(dynamic_cast<ParameterBase*>(o));
        return true;
    }
    return false;
}

std::string syntheticTableJson(MasterFileTypes type, const Sizes& sizes) {
    const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
    if (!tableClass) return std::string();
    ParameterBase* table = tableClass->create();
    const ParameterVar& member = table->_getClassVarList().front();
    SyntheticWriter writer(sizes);
    // A type 10 table gets a single row whatever sizes.rows says; type 11 gives an object keyed
    // from 1, and other types an array.
    const std::string body = member.type == 10 ? writer.row(member.factory, 0, "1")
                                               : writer.rows(member.factory, member.type == 11, sizes.rows, 0);
    return "{\"" + std::string(member.name) + "\":" + body + "}";
}

}  // namespace masterjson
