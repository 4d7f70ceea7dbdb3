// scenariodump FILE [--key KEY]
//
// Reads one scenario script as the story player reads it (with KEY, an enciphered script: deciphered when
// its size is a multiple of 8; a byte-order mark skipped, trailing zeros cut) and prints its syntax tree
// as one JSON value (ScenarioJson.h tells the form).
//
// Exit status: 0 printed; 1 the script breaks the grammar (file, line and column on stderr); 2 the file
// cannot be read or the arguments are wrong.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "ScenarioJson.h"
#include "ScenarioScript.h"

namespace {

constexpr const char* kUsage = "usage: scenariodump FILE [--key KEY]\n";

struct Arguments {
    std::string file;
    std::string key;
};

std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--key") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                std::cerr << "scenariodump: --key needs a value\n";
                return std::nullopt;
            }
            a.key = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "scenariodump: unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (a.file.empty()) {
            a.file = arg;
        } else {
            std::cerr << "scenariodump: one file only ('" << a.file << "', '" << arg << "')\n";
            return std::nullopt;
        }
    }
    if (a.file.empty()) {
        std::cerr << "scenariodump: no file given\n";
        return std::nullopt;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> a = parseArguments(argc, argv);
    if (!a) {
        std::cerr << kUsage;
        return 2;
    }
    std::string why;
    const std::optional<std::string> bytes = CCFileUtils::readWholeFile(a->file, &why);
    if (!bytes) {
        std::cerr << "scenariodump: cannot read '" << a->file << "'" << (why.empty() ? "" : ": " + why) << "\n";
        return 2;
    }
    // The reader's own log line would repeat what stderr gets below.
    CCSetLogLevel(CCLogLevel::Silent);
    ScenarioSyntaxError error;
    std::unique_ptr<Node> root(scenario::parseScript(*bytes, a->key, a->file, &error));
    if (!root) {
        std::cerr << a->file << ":" << error.line << ":" << error.column << ": syntax error at '" << error.token
                  << "'\n";
        return 1;
    }
    std::cout << scenariojson::toJson(root.get()) << "\n";
    return 0;
}
