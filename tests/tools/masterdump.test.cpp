/*
 * Runs the masterdump program on small tables, enciphered or plain, and compares its exit status,
 * printed rows and error text. Each test writes its input into a temporary folder, calls run with
 * a piece of command line, and reads back what the shell redirected into files there. Status 1 is
 * expected when a file or its key is at fault, and 2 when the arguments are.
 */
#include "SOutil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// The case tables further down spell this key out in their argument strings, so both places have
// to change together.
constexpr const char* kKey = "DumpKey8";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Absolute: the tool runs in the test's folder.
std::string masterdumpPath() {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::filesystem::absolute(std::string(bin ? bin : ".") + "/tools/masterdump/masterdump").string();
}

class MasterdumpTest : public ::testing::Test {
protected:
    // Runs masterdump with the arguments (a shell fragment, run in the test's folder), LV_DATA_KEY unset
    // unless `environment` ("LV_DATA_KEY=...") sets it.
    Outcome run(const std::string& args, const std::string& environment = "") {
        // The shell enters the test's folder first, which lets tests name files by short relative
        // paths. env removes the variable before it applies the assignment, so a key set on the
        // developer's machine cannot decide a test, while one passed in `environment` still
        // arrives. The arguments stay unquoted so that a test can use shell quoting of its own.
        const std::string command = "cd " + dir.str() + " && env -u LV_DATA_KEY " + environment + " " +
                                    masterdumpPath() + " " + args + " > " + dir.str() + "/out.txt 2> " +
                                    dir.str() + "/err.txt";
        Outcome r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = lvtest::readFile(dir.str() + "/out.txt");
        r.err = lvtest::readFile(dir.str() + "/err.txt");
        return r;
    }
    std::string enciphered(const std::string& name, const std::string& json) {
        // Enciphers with the game's own code, so what is tested is that the tool can undo what the
        // game's cipher does.
        return dir.write(name, SOutil::encipherWhole(json, kKey));
    }

    lvtest::TempDir dir;
};

// Keys out of order on purpose: rows come in the table's (sorted) key order, fields in field-table order.
const char* kConfig = R"({"mst_config":{)"
                      R"("b":{"string_value":"x/y \"q\"","int_value":2,"config_key":"b"},)"
                      R"("a":{"config_key":"a","int_value":-7,"string_value":"壹"}}})";
// Traced from kConfig: row "a" comes first although the file has "b" first, and in row "b"
// config_key moves to the front. The quotes inside the text are escaped again, the slash is not,
// and 壹 is printed as itself.
const char* kConfigRows = "{\"config_key\":\"a\",\"int_value\":-7,\"string_value\":\"壹\"}\n"
                          "{\"config_key\":\"b\",\"int_value\":2,\"string_value\":\"x/y \\\"q\\\"\"}\n";

TEST_F(MasterdumpTest, printsEachRowOfAnEncipheredTableFoundByItsFileNameInFieldOrder) {
    enciphered("json/mst_config.enc", kConfig);
    // No --table is given: the name mst_config is taken from the file name without its folder and
    // extension.
    Outcome r = run(std::string("--key ") + kKey + " json/mst_config.enc");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(kConfigRows, r.out);
}

TEST_F(MasterdumpTest, printsNumbersNestedRowsAndMissingFieldsAsTheGameReadThem) {
    // An array table: file order kept; a date with a fraction, a nested array of rows, and a row without
    // its nested rows (null, as the loader leaves it) and with a field of the wrong kind (left at 0).
    const std::string json = R"({"mst_collaboration_gacha":[)"
                             R"({"id":"c2","name":"N","marquee_text":"m","start_datetime":1700000000.25,)"
                             R"("finish_datetime":1700086400,"bonus_flag":1,"gacha_image_id":9,)"
                             R"("top_image_ids":[{"top_image_id":4},{"top_image_id":5}]},)"
                             R"({"id":"c1","bonus_flag":"yes"}]})";
    const std::string file = dir.write("collab.json", json);
    // The file is called collab.json, which names no table, so --table is needed here.
    Outcome r = run(std::string("--key ") + kKey + " " + file + " --table mst_collaboration_gacha");
    ASSERT_EQ(0, r.status) << r.err;
    // Row c2 stays ahead of c1, which sorting by id would reverse. The fraction .25 survives, and
    // whole dates print without one. In the second row each absent string is empty and each absent
    // number 0.
    EXPECT_EQ(R"({"id":"c2","name":"N","marquee_text":"m","start_datetime":1700000000.25,)"
              R"("finish_datetime":1700086400,"bonus_flag":1,"gacha_image_id":9,)"
              R"("top_image_ids":[{"top_image_id":4},{"top_image_id":5}]})"
              "\n"
              R"({"id":"c1","name":"","marquee_text":"","start_datetime":0,"finish_datetime":0,"bonus_flag":0,)"
              R"("gacha_image_id":0,"top_image_ids":null})"
              "\n",
              r.out);
}

TEST_F(MasterdumpTest, aNamedTableOverridesTheFileNameAndPlainJsonNeedsNoDeciphering) {
    // 8 bytes of padding make the plain text a multiple of 8: still read as it stands.
    std::string json = kConfig;
    // Fills up to the next multiple of 8 with blanks, which JSON allows at the end: a remainder of
    // 5 adds 3, and a remainder of 0 adds a full 8. Enciphered files come in such lengths too, so
    // the length cannot be what tells the tool to decipher.
    json += std::string(8 - json.size() % 8, ' ');
    ASSERT_EQ(0u, json.size() % 8);
    dir.write("some name.json", json);
    // The inner quotes keep the file name with its blank in one piece for the shell. The options
    // also stand before the file here, and --table first.
    Outcome r = run(std::string("--table mst_config --key ") + kKey + " 'some name.json'");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(kConfigRows, r.out);
}

TEST_F(MasterdumpTest, aFileThatDoesNotDecipherOrParseOrHoldsNoTableExitsWithOne) {
    enciphered("mst_config.enc", kConfig);
    // The key is right but the text beneath is not JSON, and the tool reports this in the same
    // words as a wrong key.
    enciphered("garbage/mst_config.enc", "not json at all");
    enciphered("other/mst_config.enc", R"({"mst_skill":{}})");
    dir.write("broken/mst_config.json", R"({"mst_config":{)");
    // 1e999 is well-formed JSON but larger than a double can hold, the limit being about 1.8e308.
    // Both forms of the file must be refused.
    enciphered("huge/mst_config.enc", R"({"mst_config":{"a":{"config_key":"a","int_value":1e999}}})");
    dir.write("huge/mst_config.json", R"({"mst_config":{"a":{"config_key":"a","int_value":1e999}}})");
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--key WrongKy8 mst_config.enc", "does not decipher"},
        {"--key DumpKey8 garbage/mst_config.enc", "does not decipher"},
        {"--key DumpKey8 other/mst_config.enc", "has no member 'mst_config'"},
        {"--key DumpKey8 broken/mst_config.json", "is not JSON"},
        {"--key DumpKey8 huge/mst_config.enc", "huge/mst_config.enc"},
        {"--key DumpKey8 huge/mst_config.json", "past the double range"},
        {"--key DumpKey8 missing/mst_config.enc", "cannot read"},
        {"--key DumpKey8 missing/mst_config.json", "cannot read"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(1, r.status) << c.args;
        // Nothing may reach the output on failure, not even rows read before the error, so a
        // caller never takes part of a table for the whole.
        EXPECT_EQ("", r.out) << c.args;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << c.args << ": " << r.err;
    }
}

TEST_F(MasterdumpTest, theKeyMayComeFromAFileOrTheEnvironmentInsteadOfTheCommandLine) {
    enciphered("mst_config.enc", kConfig);
    // The line break at the end of the key file is not part of the key. Were it kept, the first
    // case below would not decipher.
    dir.write("key.txt", std::string(kKey) + "\n");
    dir.write("wrong.txt", "WrongKy8\n");
    struct Case {
        const char* args;
        const char* environment;
        int status;
    } cases[] = {
        {"--key-file key.txt mst_config.enc", "", 0},
        {"mst_config.enc", "LV_DATA_KEY=DumpKey8", 0},
        {"--key-file key.txt mst_config.enc", "LV_DATA_KEY=WrongKy8", 0},
        {"--key-file wrong.txt mst_config.enc", "LV_DATA_KEY=DumpKey8", 1},
        {"mst_config.enc", "LV_DATA_KEY=WrongKy8", 1},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args, c.environment);
        EXPECT_EQ(c.status, r.status) << c.args << " " << c.environment << ": " << r.err;
        EXPECT_EQ(c.status == 0 ? kConfigRows : "", r.out) << c.args << " " << c.environment;
    }
}

TEST_F(MasterdumpTest, badArgumentsExitWithTwoAndSayWhy) {
    enciphered("mst_config.enc", kConfig);
    // This file exists and deciphers, so the refusal of config.enc below is due to its name, which
    // is not that of a table.
    enciphered("config.enc", kConfig);
    // No key.txt is written in this test, so the "not both" case also shows that the clash of
    // options is reported before the key file is opened.
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"", "a key is required"},
        {"mst_config.enc", "a key is required: --key KEY, --key-file F or LV_DATA_KEY"},
        {"--key-file missing.txt mst_config.enc", "cannot read the key file 'missing.txt'"},
        {"--key DumpKey8 --key-file key.txt mst_config.enc", "not both"},
        {"--key '' mst_config.enc", "the key is empty"},
        {"--key", "--key needs a value"},
        {"--key DumpKey8", "no file given"},
        {"--key DumpKey8 mst_config.enc --table", "--table needs a value"},
        {"--key DumpKey8 --verbose mst_config.enc", "unknown option '--verbose'"},
        {"--key DumpKey8 mst_config.enc config.enc", "one file only"},
        {"--key DumpKey8 config.enc", "no master table is named 'config' (name it with --table)"},
        {"--key DumpKey8 mst_config.enc --table mst_nothing", "no master table is named 'mst_nothing'"},
        {"--key DumpKey8 mst_config.txt", "neither an .enc nor a .json file"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        // A 1 here would mean that the tool got as far as working on the file instead of stopping
        // at the arguments.
        EXPECT_EQ(2, r.status) << c.args;
        EXPECT_EQ("", r.out) << c.args;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << c.args << ": " << r.err;
    }
}

}  // namespace
