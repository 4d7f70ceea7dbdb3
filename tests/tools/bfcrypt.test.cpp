/*
 * Checks the enciphering and deciphering of whole files, and the status and message given for each
 * kind of failure. Most tests call bfcrypt::run directly, with string streams in place of the
 * console, while the last one starts the built program through the shell. Results are compared
 * with a separate reference cipher and with the game's own SOutil, so the files must be readable
 * on both sides. Status 0 means done, 2 means bad arguments or an unreadable input, and 1 means
 * that the work itself failed.
 */
#include "BfCrypt.h"

#include "OpenSslBlowfish.h"
#include "SOutil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// The arguments start with the mode and leave out the program's name, so an empty list stands for
// a call with no arguments at all.
Outcome bfcrypt(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = bfcrypt::run(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(bfcrypt, encipheringPadsWithZerosAndMatchesTheGamesFileForm) {
    lvtest::TempDir dir;
    const std::string plain = "{\"mst_config\":{}}";  // 17 bytes: padded to 24
    const std::string in = dir.write("in.json", plain);
    const std::string out = dir.str() + "/out.enc";
    Outcome r = bfcrypt({"enc", "--key", "fixtureK", in, out});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string enc = lvtest::readFile(out);
    ASSERT_EQ(enc.size(), 24u);
    // Blowfish works on blocks of 8 bytes, so the reference needs the 7 zeros added first: 17 + 7
    // = 24. It enciphers the string in place, and afterwards `expected` holds the enciphered
    // bytes.
    std::string expected = plain + std::string(7, '\0');
    ASSERT_TRUE(bfref::ecbLittleEndianWords(expected, "fixtureK", true));
    EXPECT_EQ(enc, expected);
    // Reading the file back through the game's reader must give the 17 bytes without the padding.
    EXPECT_EQ(SOutil::readFromFile(out, "fixtureK"), plain);
}

TEST(bfcrypt, decipheringDropsTheTrailingZeroBytes) {
    lvtest::TempDir dir;
    const std::string in = dir.write("save.bin", SOutil::encipherWhole("payload", "k"));
    const std::string out = dir.str() + "/save.txt";
    // Here the key comes after the two paths, while other tests put it before them; both orders
    // must work. The text has 7 bytes, one short of a block, so deciphering has a padding zero to
    // drop.
    Outcome r = bfcrypt({"dec", in, out, "--key", "k"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lvtest::readFile(out), "payload");
}

TEST(bfcrypt, badArgumentsAndUnreadableInputsExitWithTwoAndSayWhy) {
    lvtest::TempDir dir;
    // Eight bytes make a full block, so the size of the input gives no reason to refuse it, and
    // each failure comes from the arguments or the missing file.
    const std::string in = dir.write("in", "12345678");
    const std::string out = dir.str() + "/out";
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{}, "no mode given"},
        {{"encrypt", "--key", "k", in, out}, "unknown mode 'encrypt'"},
        {{"enc", in, out}, "--key KEY is required"},
        {{"enc", in, out, "--key"}, "--key needs a value"},
        {{"enc", "--key", "", in, out}, "the key is empty"},
        {{"enc", "--key", "k", in}, "expected IN and OUT, got 1"},
        {{"enc", "--key", "k", in, out, "extra"}, "expected IN and OUT, got 3"},
        {{"dec", "--key", "k", dir.str() + "/missing", out}, "cannot read"},
    };
    for (const auto& c : cases) {
        Outcome r = bfcrypt(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Each failure with status 2 must also show the usage text, after or before its own
        // message.
        EXPECT_NE(r.err.find("usage: bfcrypt"), std::string::npos);
    }
    // Checked once after all the cases, as they share one output path: none of them may have
    // created it.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(bfcrypt, anInputThatIsNoEncipheredFileOrAnUnwritableOutputExitsWithOne) {
    lvtest::TempDir dir;
    const std::string in = dir.write("in", "abc");
    // The input is fine and the arguments are complete, but the output's folders do not exist and
    // are not created, so this is status 1 and not 2.
    Outcome r = bfcrypt({"enc", "--key", "k", in, dir.str() + "/no/such/folder/out"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos);

    const std::string out = dir.str() + "/out";
    // Enciphered data comes in blocks of 8 bytes, so 5 bytes cannot be such a file. It must be
    // refused before any output is created.
    r = bfcrypt({"dec", "--key", "k", dir.write("odd", "12345"), out});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("5 bytes, not a multiple of 8"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(bfcrypt, theCommandLineProgramRunsAndReportsItsStatus) {
    // This test program lives in <build>/tests/; the tool in <build>/tools/bfcrypt/.
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const std::string exe = (build / "tools" / "bfcrypt" / "bfcrypt").string();
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    lvtest::TempDir dir;
    const std::string in = dir.write("a.txt", "hello");
    // Turns the wait status from system() into the exit code, or into -1 when the command did not
    // exit normally.
    auto sh = [](const std::string& cmd) {
        int s = std::system(cmd.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    // Enciphers and then deciphers with the same key. The second command reads what the first one
    // wrote, so their order matters.
    EXPECT_EQ(sh(exe + " enc --key k3y " + in + " " + dir.str() + "/a.enc"), 0);
    EXPECT_EQ(sh(exe + " dec --key k3y " + dir.str() + "/a.enc " + dir.str() + "/a.out"), 0);
    EXPECT_EQ(lvtest::readFile(dir.str() + "/a.out"), "hello");
    // The error text is thrown away because this failure is expected; only the status is of
    // interest here.
    EXPECT_EQ(sh(exe + " bogus 2>/dev/null"), 2);
}

}  // namespace
