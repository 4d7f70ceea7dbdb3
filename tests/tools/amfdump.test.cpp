/*
 * Runs the built amfdump program through the shell and compares its exit status, standard output
 * and error text with what is expected. Each test gives its input as hex, which run() turns into
 * bytes, writes to a temporary file and passes by name or through standard input. The cases pin
 * down three statuses: 0 with JSON printed, 1 for malformed data and 2 for arguments or files it
 * cannot use. The program must have been built first, and LV_BINARY_DIR tells where.
 */
#include "AmfFixtures.h"
#include "SharedAmfValues.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

using lvgateway::hexBytes;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Without LV_BINARY_DIR the path is relative to the current folder, so the tests then have to be
// started from the build folder.
std::string amfdumpPath() {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/tools/amfdump/amfdump";
}

class AmfdumpTest : public ::testing::Test {
protected:
    // Runs amfdump with the arguments (a shell fragment); the input file, when given, is written first.
    Outcome run(const std::string& args, const std::string& inputHex = std::string(), bool viaStdin = false) {
        // The file is written even for empty hex, but its name joins the command only when there
        // is hex or standard input is used. So run("") really starts the program without
        // arguments.
        const std::string input = dir.write("input.bin", toString(hexBytes(inputHex)));
        std::string command = amfdumpPath() + " " + args;
        if (viaStdin) command += " - < " + input;
        else if (!inputHex.empty()) command += " " + input;
        // The two streams go to separate files, so a test can demand that nothing was printed as
        // output while an error was reported.
        command += " > " + dir.str() + "/out.txt 2> " + dir.str() + "/err.txt";
        Outcome r;
        const int raw = std::system(command.c_str());
        // system() returns a wait status and not the exit code, so the code has to be extracted. A
        // program ended by a signal has none and gives -1, which matches no expected status.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = lvtest::readFile(dir.str() + "/out.txt");
        r.err = lvtest::readFile(dir.str() + "/err.txt");
        return r;
    }

    // Building the string from a pair of iterators keeps zero bytes, which a C string would cut
    // off.
    static std::string toString(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

    lvtest::TempDir dir;
};

TEST_F(AmfdumpTest, printsARemotingPacketAsJson) {
    // The server-status request of a first call of a run, with one header added in front.
    Outcome r = run("",
                "00 03 00 01 00 01 61 01 00 00 00 03 11 04 07"
                " 00 01 00 1D 53 79 73 74 65 6D 53 65 72 76 69 63 65 2E 67 65 74 53 65 72 76 65 72 53 74 61 74 75 73"
                " 00 02 2F 30 00 00 00 0B 11 09 05 01 06 03 31 06 05 31 34");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(R"({"version":3,"headers":[{"name":"a","mustUnderstand":true,"value":7}],)"
              R"("messages":[{"target":"SystemService.getServerStatus","response":"/0","body":["1","14"]}]})"
              "\n",
              r.out);
}

TEST_F(AmfdumpTest, printsEachKindOfBareValueInItsJsonForm) {
    // Values without a JSON form become an object with a $ key. Doubles keep their decimal point,
    // so 1.0 stays distinct from the integer 1. The byte arrays of 0 to 4 bytes go through each
    // Base64 padding, fields keep the order they were written in, and an array that contains
    // itself prints a $ref in place of running on endlessly.
    struct Case {
        const char* hex;
        const char* json;
    } cases[] = {
        {"00", "null"},
        {"01", "null"},
        {"09 05 01 03 02", "[true,false]"},
        {"04 FF FF FF FF", "-1"},
        {"05 3F F0 00 00 00 00 00 00", "1.0"},
        {"05 3F F8 00 00 00 00 00 00", "1.5"},
        {"05 44 B0 00 00 00 00 00 00", "7.555786372591432e+22"},
        {"06 0D 22 5C 0A 01 E5 A6", "\"\\\"\\\\\\n\\u0001\xE5\xA6\""},
        {"08 01 40 8F 40 00 00 00 00 00", R"({"$date":1000.0})"},
        {"0C 07 66 6F 6F", R"({"$bytes":"Zm9v"})"},
        {"0C 05 66 6F", R"({"$bytes":"Zm8="})"},
        {"0C 03 66", R"({"$bytes":"Zg=="})"},
        {"0C 09 66 6F 6F 62", R"({"$bytes":"Zm9vYg=="})"},
        {"0C 01", R"({"$bytes":""})"},
        {"0B 09 3C 61 2F 3E", R"({"$xml":"<a/>"})"},
        {"09 03 03 6B 04 01 01 06 03 64", R"({"$assoc":{"k":1},"$dense":["d"]})"},
        {"0A 0B 01 03 62 04 02 03 61 04 01 01", R"({"b":2,"a":1})"},
        {"0A 13 03 50 03 78 04 01", R"({"$class":"P","x":1})"},
        {"09 03 01 09 00", R"([{"$ref":0}])"},
    };
    for (const auto& c : cases) {
        Outcome r = run("--amf3", c.hex);
        ASSERT_EQ(0, r.status) << c.hex << ": " << r.err;
        EXPECT_EQ(std::string(c.json) + "\n", r.out) << c.hex;
    }
}

TEST_F(AmfdumpTest, printsAValueReferencedFromASecondSpotInFullUnderEachSpotsName) {
    // A wrong status stops the loop at once, while a wrong text is only recorded, so the remaining
    // values are still tried.
    for (const auto& c : lvtest::kSharedAmfValues) {
        Outcome r = run("--amf3", c.hex);
        ASSERT_EQ(0, r.status) << c.name << ": " << r.err;
        EXPECT_EQ(std::string(c.json) + "\n", r.out) << c.name;
    }
}

TEST_F(AmfdumpTest, readsStandardInputForADash) {
    Outcome r = run("--amf3", "06 05 68 69", true);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("\"hi\"\n", r.out);
}

TEST_F(AmfdumpTest, malformedInputIsOneLineNamingTheOffsetAndStatusOne) {
    // Offsets count from 0. In the first case the bad byte 12 is the sixth one, so offset 5 is
    // named. In the second the value ends after two bytes, which leaves one byte over at offset 2.
    struct Case {
        const char* args;
        const char* hex;
        const char* says;
    } cases[] = {
        {"--amf3", "09 05 01 04 01 12", "offset 5: bad marker 0x12"},
        {"--amf3", "04 01 00", "offset 2: 1 bytes after the value"},
        {"", "00 00 00 00 00 01 00 01 61 00 00 00 00 00 02 11 04", "offset 17: needs 1 bytes"},
        {"", "00 00 00 00 00 00 FF", "offset 6: 1 bytes after the last message"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.args, c.hex);
        EXPECT_EQ(1, r.status) << c.hex;
        EXPECT_EQ("", r.out) << c.hex;
        EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
        // The first line break must be the last character, so there is exactly one line. Empty
        // text would pass this comparison, as both sides become npos, but the search for the
        // message just above has failed by then.
        EXPECT_EQ(r.err.size() - 1, r.err.find('\n')) << "one line: " << r.err;
    }
}

TEST_F(AmfdumpTest, badArgumentsExitWithStatusTwo) {
    EXPECT_EQ(2, run("").status);
    EXPECT_EQ(2, run("--amf4 x").status);
    EXPECT_EQ(2, run("a b").status);
    // A file that cannot be opened counts as a bad argument with status 2, whereas a file with
    // malformed content gives 1.
    Outcome missing = run(dir.str() + "/no-such-file");
    EXPECT_EQ(2, missing.status);
    EXPECT_NE(std::string::npos, missing.err.find("cannot read"));
}

}  // namespace
