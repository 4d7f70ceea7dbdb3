// masterdump --key KEY FILE.enc|FILE.json [--table NAME]
//
// Loads one master file through the master-data registry the way the game does and prints each row of
// the table as one line of JSON, its fields in the row class's field-table order. The table is the one
// whose name is the file's name without its extension ("mst_character.enc"), or NAME ("mst_character").
// An .enc file is read as the game reads it (deciphered with KEY when its size is a multiple of 8); a
// .json file is plain JSON text, handed to the table's loader as the game's loading thread hands over
// what it parsed.
//
// Values: numbers, strings and booleans as JSON; float fields in their shortest exact form; arrays of
// values as JSON arrays; a nested row as an object in its own field order; a dictionary of rows as an
// object in the table's key order; an array of rows as an array; an absent container or row as null.
//
// Exit status: 0 printed; 1 the file cannot be read, deciphered or parsed, or holds no such table (one
// line on stderr says which); 2 bad arguments.

#include "AppConfig.h"
#include "ByteStream.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "SOutil.h"

#include <picojson.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: masterdump --key KEY FILE.enc|FILE.json [--table NAME]\n";

struct Arguments {
    std::string key;
    std::string file;
    std::string table;
};

// Nothing when the arguments are not of the usage's form (the reason goes to stderr).
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments a;
    bool hasKey = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--key" || arg == "--table") {
            if (i + 1 >= argc) {
                std::cerr << "masterdump: " << arg << " needs a value\n";
                return std::nullopt;
            }
            (arg == "--key" ? a.key : a.table) = argv[++i];
            hasKey = hasKey || arg == "--key";
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "masterdump: unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (a.file.empty()) {
            a.file = arg;
        } else {
            std::cerr << "masterdump: one file only ('" << a.file << "', '" << arg << "')\n";
            return std::nullopt;
        }
    }
    if (!hasKey || a.key.empty()) {
        std::cerr << "masterdump: --key KEY is required\n";
        return std::nullopt;
    }
    if (a.file.empty()) {
        std::cerr << "masterdump: no file given\n";
        return std::nullopt;
    }
    return a;
}

std::optional<MasterFileTypes> typeNamed(const std::string& name) {
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        if (name == MasterDataRegistry::getName(type)) return type;
    }
    return std::nullopt;
}

class RowWriter {
public:
    std::string out;

    void row(const ParameterBase* row) {
        if (!row) {
            out += "null";
            return;
        }
        auto* self = const_cast<ParameterBase*>(row);
        out += '{';
        bool first = true;
        for (const ParameterVar& var : row->_getClassVarList()) {
            if (!first) out += ',';
            first = false;
            string(var.name);
            out += ':';
            field(var, var.member(self));
        }
        out += '}';
    }

    void string(const std::string& s) {
        out += '"';
        for (unsigned char c : s) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);
                }
            }
        }
        out += '"';
    }

private:
    template <class T>
    void number(T v) {
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char text[64];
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
            if (!first) out += ',';
            first = false;
            if (auto* s = dynamic_cast<CCString*>(o); s && type == 6) string(s->getCString());
            else if (auto* n = dynamic_cast<CCInteger*>(o); n && type == 7) number(n->getValue());
            else if (auto* f = dynamic_cast<CCFloat*>(o); f && type == 8) number(f->getValue());
            else if (auto* b = dynamic_cast<CCBool*>(o); b && type == 9) out += b->getValue() ? "true" : "false";
            else out += "null";
        }
        out += ']';
    }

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

    // The member's class is known only to its kind; its stream form hands the row over: a null flag,
    // then the row, read back into a row of the field's class.
    void nestedRow(const ParameterVar& var, void* member) {
        ByteStream stream;
        var.ops->serialize(member, stream);
        bool isNull = true;
        SOutil::deserialize4SsTemple<bool>(stream, &isNull);
        ParameterBase* nested = isNull || !var.factory ? nullptr : var.factory();
        if (nested && !nested->deserialize(stream)) nested = nullptr;
        row(nested);
    }

    void rowDictionary(const CCDictionary* rows) {
        if (!rows) {
            out += "null";
            return;
        }
        out += '{';
        bool first = true;
        std::string scratch;
        for (const CCDictElement& e : *rows) {
            if (!first) out += ',';
            first = false;
            string(SOutil::detail::keyOf(rows, e, scratch));
            out += ':';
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
            if (!first) out += ',';
            first = false;
            row(dynamic_cast<ParameterBase*>(o));
        }
        out += ']';
    }
};

// The rows of the table's one member, in its order; false when the member holds no container.
bool printRows(ParameterBase* table, std::ostream& os) {
    const ParameterVarList& fields = table->_getClassVarList();
    if (fields.size() != 1) return false;
    void* member = fields[0].member(table);
    std::vector<ParameterBase*> rows;
    if (fields[0].type == 11) {
        CCDictionary* dictionary = static_cast<CCRefPtr<CCDictionary>*>(member)->get();
        if (!dictionary) return false;
        for (const CCDictElement& e : *dictionary) rows.push_back(dynamic_cast<ParameterBase*>(e.getObject()));
    } else if (fields[0].type == 12) {
        CCArray* array = static_cast<CCRefPtr<CCArray>*>(member)->get();
        if (!array) return false;
        for (CCObject* o : *array) rows.push_back(dynamic_cast<ParameterBase*>(o));
    } else {
        return false;
    }
    for (ParameterBase* row : rows) {
        RowWriter writer;
        writer.row(row);
        os << writer.out << '\n';
    }
    return true;
}

int run(const Arguments& a) {
    const std::filesystem::path file = std::filesystem::absolute(a.file);
    const std::string extension = file.extension().string();
    if (extension != ".enc" && extension != ".json") {
        std::cerr << "masterdump: '" << a.file << "' is neither an .enc nor a .json file\n";
        return 2;
    }
    const std::string tableName = a.table.empty() ? file.stem().string() : a.table;
    const std::optional<MasterFileTypes> type = typeNamed(tableName);
    if (!type) {
        std::cerr << "masterdump: no master table is named '" << tableName << "'"
                  << (a.table.empty() ? " (name it with --table)" : "") << "\n";
        return 2;
    }
    const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(*type);
    if (!tableClass) {
        std::cerr << "masterdump: the table '" << tableName << "' has no class in this build\n";
        return 2;
    }
    AppConfig::shared().set(AppConfig::kDataKey, a.key);
    GameManager* hub = GameManager::sharedGameManager();
    const std::string path = file.string();
    if (extension == ".json") {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "masterdump: cannot read '" << a.file << "'\n";
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto value = std::make_unique<picojson::value>();
        const std::string error = picojson::parse(*value, text);
        if (!error.empty()) {
            std::cerr << "masterdump: '" << a.file << "' is not JSON: " << error << "\n";
            return 1;
        }
        hub->setJson(path, std::move(value));
    } else if (!std::filesystem::is_regular_file(file)) {
        std::cerr << "masterdump: cannot read '" << a.file << "'\n";
        return 1;
    }
    ParameterBase* table = tableClass->fromJsonFile(path);
    if (!table) {
        std::cerr << "masterdump: '" << a.file << "' does not decipher with this key or is not a JSON object\n";
        return 1;
    }
    if (!printRows(table, std::cout)) {
        std::cerr << "masterdump: '" << a.file << "' has no member '" << tableName << "' of rows\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    const int status = run(*arguments);
    CCPoolManager::sharedPoolManager()->finalize();
    GameManager::purge();
    return status;
}
