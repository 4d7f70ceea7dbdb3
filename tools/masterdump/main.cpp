// masterdump [--key KEY | --key-file F] FILE.enc|FILE.json [--table NAME]
//
// The data key comes from --key, from the first line of the file F, or else from LV_DATA_KEY: the last
// two keep it out of the process list and the shell's history.
//
// Loads one master file through the master-data registry the way the game does and prints each row of
// the table as one line of JSON, its fields in the row class's field-table order. The table is the one
// whose name is the file's name without its extension ("mst_character.enc"), or NAME ("mst_character").
// An .enc file is read as the game reads it (deciphered with KEY when its size is a multiple of 8); a
// .json file is plain JSON text, handed to the table's loader as the game's loading thread hands over
// what it parsed.
//
// Each row is written by masterjson::rowJson (MasterJson.h tells the form of each kind of field).
//
// Exit status: 0 printed; 1 the file cannot be read, deciphered or parsed, or holds no such table (one
// line on stderr says which); 2 bad arguments.

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"

#include <picojson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: masterdump [--key KEY | --key-file F] FILE.enc|FILE.json [--table NAME] (else the key of LV_DATA_KEY)\n";

struct Arguments {
    std::string key;
    std::string keyFile;
    std::string file;
    std::string table;
};

// The key of the arguments, the key file or the environment; nothing (the reason on stderr) when none
// gives one.
std::optional<std::string> keyOf(const Arguments& a, bool hasKey, bool hasKeyFile) {
    if (hasKey && hasKeyFile) {
        std::cerr << "masterdump: give the key by --key or by --key-file, not both\n";
        return std::nullopt;
    }
    if (hasKey) return a.key;
    if (hasKeyFile) {
        std::ifstream in(a.keyFile, std::ios::binary);
        std::string line;
        if (!in || !std::getline(in, line)) {
            std::cerr << "masterdump: cannot read the key file '" << a.keyFile << "'\n";
            return std::nullopt;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    const char* fromEnvironment = std::getenv("LV_DATA_KEY");
    if (fromEnvironment) return std::string(fromEnvironment);
    std::cerr << "masterdump: a key is required: --key KEY, --key-file F or LV_DATA_KEY\n";
    return std::nullopt;
}

// Nothing when the arguments are not of the usage's form (the reason goes to stderr).
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments a;
    bool hasKey = false;
    bool hasKeyFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--key" || arg == "--key-file" || arg == "--table") {
            if (i + 1 >= argc) {
                std::cerr << "masterdump: " << arg << " needs a value\n";
                return std::nullopt;
            }
            (arg == "--key" ? a.key : arg == "--key-file" ? a.keyFile : a.table) = argv[++i];
            hasKey = hasKey || arg == "--key";
            hasKeyFile = hasKeyFile || arg == "--key-file";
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
    std::optional<std::string> key = keyOf(a, hasKey, hasKeyFile);
    if (!key) return std::nullopt;
    if (key->empty()) {
        std::cerr << "masterdump: the key is empty\n";
        return std::nullopt;
    }
    a.key = *key;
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
        const std::string error = GameManager::parseJson(*value, text);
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
    std::vector<ParameterBase*> rows;
    if (!masterjson::tableRows(table, &rows)) {
        std::cerr << "masterdump: '" << a.file << "' has no member '" << tableName << "' of rows\n";
        return 1;
    }
    for (const ParameterBase* row : rows) std::cout << masterjson::rowJson(row) << '\n';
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
