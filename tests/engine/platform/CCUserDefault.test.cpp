/*
 * Checks a key-value store that keeps its values in memory and saves them as a property list under
 * the writable path. Many tests set values, purge the shared store and read again, so that the
 * second read has to come from disk. Others inspect the file directly, or run a write in a forked
 * child with a file size limit to see what an interrupted write leaves behind. The store takes its
 * location from the shared file utilities, so the fixture points those at its own directory before
 * any store is used.
 */
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "CCValue.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the purge, so the store created by the next access already looks
        // in this test's directory.
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.str());
        CCUserDefault::purgeSharedUserDefault();
    }
    void TearDown() override {
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
    }
    // Fetched anew on each use, because a purge ends the life of the instance an earlier call
    // returned.
    static CCUserDefault* store() { return CCUserDefault::sharedUserDefault(); }
    std::string filePath() const { return dir.str() + "/" + CCUserDefault::kFileName; }
    // Files beside the store's file whose names start with its own: temporary files of a write.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            std::string name = e.path().filename().string();
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // store's own file is excluded by the first comparison.
            if (name != CCUserDefault::kFileName && name.rfind(CCUserDefault::kFileName, 0) == 0)
                out.push_back(e.path().string());
        }
        return out;
    }
    // Runs `write` in a child process whose files may not grow past `limit` bytes; returns the wait status.
    template <class F>
    static int inChildWithFileSizeLimit(rlim_t limit, bool ignoreSignal, F write) {
        pid_t pid = fork();
        if (pid == 0) {
            rlimit noCore{0, 0};
            // SIGXFSZ dumps core by default, so the core size is set to zero to keep the killed
            // child from leaving one.
            setrlimit(RLIMIT_CORE, &noCore);
            if (ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
            rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            // _exit skips exit handlers, static destructors and stdio flushing, which belong to
            // the parent's copy of the test program. The result of write becomes the exit status:
            // true gives 0, false gives 1.
            _exit(write() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    lvtest::TempDir dir;
};

TEST_F(UserDefaultTest, everyKindOfValueSurvivesAReloadFromDisk) {
    store()->setBoolForKey("bool", true);
    store()->setIntegerForKey("int", -123456);
    store()->setFloatForKey("float", 0.1f);
    // One third needs 16 digits to read back as the same double, so the exact comparison below
    // catches a writer that prints fewer.
    store()->setDoubleForKey("double", 1.0 / 3.0);
    // The ampersand and the angle brackets are markup in XML, so they survive only if they are
    // escaped on writing and decoded on reading.
    store()->setStringForKey("string", "第壹隊 & <co>");
    store()->setStringForKey("empty", "");
    store()->setIntegerForKey("tw.com.vellumrook.lumenvale_app.requestcountkey04", 7);

    // Drops the values held in memory; what follows can only come from the file.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(filePath(), store()->getFilePath());
    EXPECT_TRUE(store()->getBoolForKey("bool", false));
    EXPECT_EQ(-123456, store()->getIntegerForKey("int", 0));
    EXPECT_EQ(0.1f, store()->getFloatForKey("float", 0.0f));
    EXPECT_EQ(1.0 / 3.0, store()->getDoubleForKey("double", 0.0));
    EXPECT_EQ("第壹隊 & <co>", store()->getStringForKey("string", "default"));
    // A stored empty string is a value, not a missing key, so the default must not be returned.
    EXPECT_EQ("", store()->getStringForKey("empty", "default"));
    EXPECT_EQ(7, store()->getIntegerForKey("tw.com.vellumrook.lumenvale_app.requestcountkey04", 0));
}

TEST_F(UserDefaultTest, missingKeysGiveTheCallersDefaults) {
    store()->setIntegerForKey("other", 5);
    // Both defaults are tried, since a getter that returned a constant would pass with one of them
    // alone.
    EXPECT_TRUE(store()->getBoolForKey("absent", true));
    EXPECT_FALSE(store()->getBoolForKey("absent", false));
    EXPECT_EQ(42, store()->getIntegerForKey("absent", 42));
    EXPECT_EQ(2.5f, store()->getFloatForKey("absent", 2.5f));
    EXPECT_EQ(-1.25, store()->getDoubleForKey("absent", -1.25));
    EXPECT_EQ("fallback", store()->getStringForKey("absent", "fallback"));
    // The forms without a default fall back to 0 and to an empty string.
    EXPECT_EQ(0, store()->getIntegerForKey("absent"));
    EXPECT_EQ("", store()->getStringForKey("absent"));
}

TEST_F(UserDefaultTest, eachSetIsOnDiskAtOnceAsATypedPropertyList) {
    store()->setIntegerForKey("volume", 80);
    store()->setBoolForKey("auto", false);
    // Read the file with the plain plist reader, not with the store.
    CCDictionary* onDisk = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(filePath());
    ASSERT_NE(nullptr, onDisk);
    ASSERT_NE(nullptr, onDisk->valueForKey("volume"));
    EXPECT_EQ(80, onDisk->valueForKey("volume")->intValue());
    ASSERT_NE(nullptr, onDisk->valueForKey("auto"));
    EXPECT_FALSE(onDisk->valueForKey("auto")->boolValue());
    const std::string xml = lvtest::readFile(filePath());
    // Values keep their type in the file: an integer element and a boolean element, not strings.
    EXPECT_NE(std::string::npos, xml.find("<integer>80</integer>"));
    EXPECT_NE(std::string::npos, xml.find("<false/>"));
}

TEST_F(UserDefaultTest, setsInsideBatchesReachTheFileOnceTheOutermostCloses) {
    store()->setIntegerForKey("before", 1);
    // Taken before any batch opens, so the checks inside the batch can show that the file has not
    // changed by a single byte.
    const std::string written = lvtest::readFile(filePath());
    // status reports a missing file as a type instead of throwing, so a file that vanished shows
    // up as a failed comparison with an empty string.
    const auto onDisk = [&] { return std::filesystem::status(filePath()).type() == std::filesystem::file_type::regular
                                        ? lvtest::readFile(filePath())
                                        : std::string(); };
    {
        // Batches nest by scope. Closing the inner one leaves the outer one open, and the write
        // happens when the outer one is destroyed.
        CCUserDefault::Batch outer;
        store()->setIntegerForKey("quest", 7);
        {
            CCUserDefault::Batch inner;
            store()->setIntegerForKey("winBattle", 8);
        }
        EXPECT_EQ(written, onDisk()) << "an inner batch closing writes nothing";
        store()->setStringForKey("name", "x");
        EXPECT_EQ(8, store()->getIntegerForKey("winBattle")) << "the values are there at once";
        EXPECT_EQ(written, onDisk()) << "nothing is written while a batch is open";
    }
    // Comes after the outer batch has closed; the four reads below then prove that its single
    // write carried the values of both levels.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(1, store()->getIntegerForKey("before"));
    EXPECT_EQ(7, store()->getIntegerForKey("quest"));
    EXPECT_EQ(8, store()->getIntegerForKey("winBattle"));
    EXPECT_EQ("x", store()->getStringForKey("name"));
    // Outside a batch every set is on disk at once again.
    store()->setIntegerForKey("after", 2);
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(2, store()->getIntegerForKey("after"));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(UserDefaultTest, reloadReadsTheFileOfTheCurrentWritablePath) {
    store()->setIntegerForKey("where", 1);
    lvtest::TempDir other;
    CCFileUtils::sharedFileUtils()->setWritablePath(other.str());
    store()->reload();
    EXPECT_EQ(other.str() + "/" + CCUserDefault::kFileName, store()->getFilePath());
    // The new directory has no file yet, so the value 1 from the old one must not linger in
    // memory.
    EXPECT_EQ(0, store()->getIntegerForKey("where", 0));
    // Points back to the fixture's directory before other is destroyed at the end of the test; the
    // first file is still there and gives 1 again.
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.str());
    store()->reload();
    EXPECT_EQ(1, store()->getIntegerForKey("where", 0));
}

TEST_F(UserDefaultTest, aWriterKilledHalfwayLeavesTheOldFileWhole) {
    store()->setStringForKey("name", "old");
    store()->setIntegerForKey("step", 12);
    const std::string before = lvtest::readFile(filePath());
    // The old content fits under the limit, so the new 64 KiB value is what takes the write past
    // 4096 bytes.
    ASSERT_LT(before.size(), 4096u);

    // The kernel kills the child with SIGXFSZ when its write passes 4 KiB: a crash in mid-write.
    int status = inChildWithFileSizeLimit(4096, false, [] {
        store()->setStringForKey("name", std::string(64 * 1024, 'x'));
        return true;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was expected to die in its write";
    EXPECT_EQ(SIGXFSZ, WTERMSIG(status));

    auto partial = leftovers();
    ASSERT_EQ(1u, partial.size()) << "the killed write should have left its temporary file";
    // The kernel lets a write proceed up to the limit and raises the signal on going beyond it, so
    // exactly 4096 bytes are in the temporary file.
    EXPECT_EQ(4096u, std::filesystem::file_size(partial[0]));
    EXPECT_EQ(before, lvtest::readFile(filePath()));

    store()->reload();
    EXPECT_EQ("old", store()->getStringForKey("name"));
    EXPECT_EQ(12, store()->getIntegerForKey("step"));
    // The leftover does not disturb later writes.
    store()->setIntegerForKey("step", 13);
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(13, store()->getIntegerForKey("step"));
    EXPECT_EQ("old", store()->getStringForKey("name"));
}

TEST_F(UserDefaultTest, aFailedWriteIsLoggedKeepsTheOldFileAndLeavesNoTemporaryFile) {
    store()->setStringForKey("name", "old");
    const std::string before = lvtest::readFile(filePath());

    // With SIGXFSZ ignored the oversized write fails with EFBIG instead of killing the process.
    int status = inChildWithFileSizeLimit(4096, true, [] {
        // The log and the store live in the child's memory, so the checks are folded into one
        // boolean that reaches the parent as the exit status.
        lvtest::LogCapture log;
        store()->setStringForKey("name", std::string(64 * 1024, 'y'));
        bool logged = log.contains("the old file is unchanged");
        // The set takes effect in memory even though saving failed: all 65536 characters can be
        // read back.
        bool keptInMemory = store()->getStringForKey("name").size() == 64 * 1024;
        return logged && keptInMemory;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the child saw no log line or lost the value in memory";
    // Unlike the killed child, this one survives its failed write and so gets to remove the
    // temporary file.
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(before, lvtest::readFile(filePath()));
}

TEST_F(UserDefaultTest, aCorruptFileReadsAsEmptyAndIsLoggedOnce) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"text", "this is not a property list"},
        {"truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1</integer>"},
        {"array root", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"},
        {"empty file", ""},
    };
    store();  // loaded once from the missing file first
    for (const auto& [label, contents] : cases) {
        SCOPED_TRACE(label);
        dir.write(CCUserDefault::kFileName, contents);
        lvtest::LogCapture log;
        store()->reload();
        // The truncated case does contain a with the value 1, so getting 5 shows that nothing is
        // taken from a file that fails partway.
        EXPECT_EQ(5, store()->getIntegerForKey("a", 5));
        EXPECT_EQ("d", store()->getStringForKey("b", "d"));
        // One line in spite of the two reads above: the reload reports the problem and the getters
        // do not try the file again.
        ASSERT_EQ(1u, log.lines().size());
        EXPECT_NE(std::string::npos, log.lines()[0].find(filePath()));
    }
    // The first set replaces the unreadable file with a good one.
    store()->setIntegerForKey("a", 9);
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(9, store()->getIntegerForKey("a", 0));
}

TEST_F(UserDefaultTest, aValueReadAsAnotherKindConverts) {
    store()->setStringForKey("text", "12abc");
    store()->setStringForKey("yes", "yes");
    store()->setIntegerForKey("int", 7);
    store()->setBoolForKey("bool", true);
    store()->setDoubleForKey("double", 2.75);
    // Text converts by its leading number, so "12abc" gives 12 and the rest is ignored.
    EXPECT_EQ(12, store()->getIntegerForKey("text"));
    EXPECT_EQ(12.0, store()->getDoubleForKey("text"));
    EXPECT_TRUE(store()->getBoolForKey("yes"));
    EXPECT_EQ("7", store()->getStringForKey("int"));
    EXPECT_EQ(7.0f, store()->getFloatForKey("int"));
    EXPECT_EQ(1, store()->getIntegerForKey("bool"));
    // The fraction is cut off, not rounded: 2.75 gives 2.
    EXPECT_EQ(2, store()->getIntegerForKey("double"));
    EXPECT_EQ("2.75", store()->getStringForKey("double"));
}

}  // namespace
