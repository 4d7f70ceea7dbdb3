/*
 * Runs the scenariodump program through the shell and checks its exit status and output. Each test
 * writes input into the fixture's temporary directory, then calls run, which redirects both output
 * streams to files there and reads them back. The tests expect 0 with JSON, 1 for a script that
 * does not parse and 2 for unusable files or arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "Blowfish.h"
#include "TestSupport.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string scenariodumpPath() {
    // Made absolute because run changes directory before it starts the program.
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::filesystem::absolute(std::string(bin ? bin : ".") + "/tools/scenariodump/scenariodump").string();
}

class ScenariodumpTest : public ::testing::Test {
protected:
    Outcome run(const std::string& args) {
        // args goes in unquoted, so the shell splits it into words and an empty string passes no
        // argument.
        const std::string command = "cd " + dir.str() + " && " + scenariodumpPath() + " " + args + " > " +
                                    dir.str() + "/out.txt 2> " + dir.str() + "/err.txt";
        Outcome r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = lvtest::readFile(dir.str() + "/out.txt");
        r.err = lvtest::readFile(dir.str() + "/err.txt");
        return r;
    }
    lvtest::TempDir dir;
};

// A text ends at its second quote, so what follows an escaped-looking quote breaks the grammar.
const char* kScript = "[sent name=a]\"說\\\"話\"[p]";

}  // namespace

TEST_F(ScenariodumpTest, printsThePlainOrEncipheredScriptsTreeAsOneJsonValue) {
    const std::string script = "\xEF\xBB\xBF[sent name=\"玩家\" pos=left]\"說\t話\"[p]\n[select yes=Y no=N]\n[exit]";
    const std::string tree =
        R"([[{"OPCODE":"sent","name":"玩家","pos":"left"},"說\t話"],[{"yes":"Y"},{"no":"N"},"SELECT"],["EXIT"]])"
        "\n";
    dir.write("plain.txt", script);
    Outcome r = run("plain.txt");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(tree, r.out);

    // Blowfish works on 8-byte blocks, so this adds 1 to 8 zeros: 3 for a length of 21, 8 for 24.
    std::string enciphered = script + std::string(8 - script.size() % 8, '\0');
    ASSERT_TRUE(Blowfish::encipher(enciphered, "DumpKey8"));
    dir.write("story.enc", enciphered);
    r = run("story.enc --key DumpKey8");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(tree, r.out);
    // The wrong key gives bytes that are no script.
    EXPECT_EQ(1, run("story.enc --key WrongKey").status);
}

TEST_F(ScenariodumpTest, aSyntaxErrorNamesFileLineAndColumnAndExitsOne) {
    dir.write("bad.txt", std::string(kScript));
    const Outcome r = run("bad.txt");
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_NE(std::string::npos, r.err.find("bad.txt:1:")) << r.err;
    dir.write("late.txt", "[exit]\n\n   #");
    const Outcome late = run("late.txt");
    EXPECT_EQ(1, late.status);
    EXPECT_NE(std::string::npos, late.err.find("late.txt:3:4:")) << late.err;
}

TEST_F(ScenariodumpTest, anUnreadableFileOrBadArgumentsExitTwo) {
    dir.write("ok.txt", "[exit]");
    // In order: no such file, a directory, no argument, two inputs, an option without its value,
    // an unknown option.
    const char* cases[] = {"missing.txt", ".", "", "ok.txt ok.txt", "ok.txt --key", "ok.txt --frobnicate"};
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const Outcome r = run(args);
        EXPECT_EQ(2, r.status);
        EXPECT_EQ("", r.out);
        EXPECT_NE("", r.err);
    }
}
