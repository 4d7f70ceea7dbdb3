/*
 * Exercises finding, reading, writing and removing files against two temporary folders, one for
 * packaged assets and one for writable storage. SetUp points the shared CCFileUtils at them and
 * TearDown purges it, so search paths and resolved names do not leak into the next test. A
 * relative name is tried against the search paths in order and the answer is remembered. Several
 * tests therefore look a name up, change something on disk or in the paths, and look it up again
 * to see whether the remembered answer was dropped.
 */
#include "CCFileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An assets folder (the resource root) and a writable folder with a downloaded-resource folder in it.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files()->setResourceRoot(assets.str());
        files()->setWritablePath(data.str());
        // The trailing slash matches the form in which getSearchPaths gives its entries back, so
        // the two can be compared directly.
        downloads = data.str() + "/sdcard/Resources/";
        std::filesystem::create_directories(downloads);
    }
    // Runs before the temporary folders are deleted, as those are members of the fixture.
    void TearDown() override { CCFileUtils::purgeFileUtils(); }
    static CCFileUtils* files() { return CCFileUtils::sharedFileUtils(); }
    // The game's way of putting the download folder first.
    void putDownloadsFirst() {
        // Works on a copy of the list and sets it as a whole. The order matters because the first
        // folder that has the file wins.
        auto old = files()->getSearchPaths();
        old.insert(old.begin(), downloads);
        files()->setSearchPaths(old);
    }

    lvtest::TempDir assets;
    lvtest::TempDir data;
    std::string downloads;
};

TEST_F(FileUtilsTest, theDownloadFolderShadowsThePackagedAssetsOnceItIsSearchedFirst) {
    std::string packaged = assets.write("plist/message.plist", "packaged");
    std::string onlyPackaged = assets.write("flash/title.bin", "title");
    std::string downloaded = data.write("sdcard/Resources/plist/message.plist", "downloaded");

    // The empty entry stands for the resource root itself.
    EXPECT_EQ(std::vector<std::string>{""}, files()->getSearchPaths());
    EXPECT_EQ(packaged, files()->fullPathForFilename("plist/message.plist"));

    putDownloadsFirst();
    EXPECT_EQ((std::vector<std::string>{downloads, ""}), files()->getSearchPaths());
    EXPECT_EQ(downloaded, files()->fullPathForFilename("plist/message.plist"));
    // A file the download folder lacks is still found through the next entry.
    EXPECT_EQ(onlyPackaged, files()->fullPathForFilename("flash/title.bin"));

    // The downloaded path was the remembered answer, so removing the search path has to forget it
    // as well.
    files()->removeSearchPath(downloads);
    EXPECT_EQ(packaged, files()->fullPathForFilename("plist/message.plist"));
}

TEST_F(FileUtilsTest, relativeSearchPathsLieUnderTheResourceRootAndAbsoluteNamesStandAsTheyAre) {
    std::string hd = assets.write("hd/png/a.png", "hd");
    std::string sd = assets.write("png/a.png", "sd");
    files()->setSearchPaths({"hd", ""});
    // A missing slash is added to an entry, while the empty entry stays empty.
    EXPECT_EQ((std::vector<std::string>{"hd/", ""}), files()->getSearchPaths());
    EXPECT_EQ(hd, files()->fullPathForFilename("png/a.png"));
    // The full path is returned as given, although "hd/" comes first and has a file of the same
    // relative name.
    EXPECT_EQ(sd, files()->fullPathForFilename(sd));
    // A name found nowhere comes back unchanged.
    EXPECT_EQ("png/missing.png", files()->fullPathForFilename("png/missing.png"));
    // Adding an entry that is already there does not search it twice.
    files()->addSearchPath("hd/");
    EXPECT_EQ((std::vector<std::string>{"hd/", ""}), files()->getSearchPaths());
}

// Whatever asks for it, a relative name climbing out of the search paths finds nothing, even where a
// file lies at the place it names; names that only hold dots are left alone.
TEST_F(FileUtilsTest, aRelativeNameClimbingOutOfTheSearchPathsIsRefused) {
    lvtest::TempDir outside;
    outside.write("evil_001.mp3", "outside");
    // With assets in /tmp/a and the other folder in /tmp/b this gives "voice/../../b": the first
    // ".." returns to the assets and the second leaves them. The file named that way exists, so
    // only a check of the name itself can refuse it.
    const std::string climb = "voice/../../" + outside.path().lexically_relative(assets.path()).string();
    // Also creates the voice folder, without which the climbing path would lead nowhere on disk.
    assets.write("voice/x.mp3", "x");
    const std::string dotted = assets.write("voice/a..b.mp3", "dots");
    // The second name leaves the assets and comes straight back, and the third uses a backslash;
    // both are refused like a plain climb. The last has two dots inside a file name, which is no
    // parent step.
    struct Case {
        std::string name;
        bool refused;
    } cases[] = {
        {climb + "/evil_001.mp3", true},
        {"../" + assets.path().filename().string() + "/voice/x.mp3", true},
        {"voice/..\\x.mp3", true},
        {"voice/a..b.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lvtest::LogCapture log;
        // A refused name gives an empty string, unlike one that is merely not found, which comes
        // back unchanged.
        EXPECT_EQ(c.refused, files()->fullPathForFilename(c.name).empty());
        EXPECT_EQ(!c.refused, files()->isFileExist(c.name));
        EXPECT_EQ(!c.refused, files()->getFileString(c.name).has_value());
        EXPECT_EQ(c.refused, log.contains("climbs out"));
    }
    EXPECT_EQ(dotted, files()->fullPathForFilename("voice/a..b.mp3"));
}

TEST_F(FileUtilsTest, resolvedNamesAreCachedUntilPurged) {
    std::string packaged = assets.write("json/mst_config.enc", "old");
    // The download folder is searched first from the start, so the later change of answer is due
    // to the purge alone.
    files()->setSearchPaths({downloads, ""});
    EXPECT_EQ(packaged, files()->fullPathForFilename("json/mst_config.enc"));

    // A download lands after the name was resolved: the cache still answers the packaged file.
    std::string downloaded = data.write("sdcard/Resources/json/mst_config.enc", "new");
    EXPECT_EQ(packaged, files()->fullPathForFilename("json/mst_config.enc"));
    files()->purgeCachedEntries();
    EXPECT_EQ(downloaded, files()->fullPathForFilename("json/mst_config.enc"));
}

TEST_F(FileUtilsTest, changingTheSearchPathsForgetsResolvedNames) {
    std::string packaged = assets.write("se/se_001.ogg", "a");
    EXPECT_EQ(packaged, files()->fullPathForFilename("se/se_001.ogg"));
    std::string downloaded = data.write("sdcard/Resources/se/se_001.ogg", "b");
    // Setting the paths is the only step between the new file and the lookup; no explicit purge is
    // needed.
    putDownloadsFirst();
    EXPECT_EQ(downloaded, files()->fullPathForFilename("se/se_001.ogg"));
}

TEST_F(FileUtilsTest, aWholeFileIsReadAsItsExactBytes) {
    // The length is given because the first byte is zero and would otherwise end the string at
    // once. The carriage return, line feed and 0x1A would show any text-mode conversion.
    const std::string bytes("\x00\x01\xff\r\n\x1a end", 10);
    assets.write("bin/blob.bin", bytes);
    // Starts at a wrong value so that a call which leaves the size untouched is noticed.
    unsigned long size = 99;
    unsigned char* blob = files()->getFileData("bin/blob.bin", "rb", &size);
    ASSERT_NE(nullptr, blob);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<char*>(blob), size));
    // The caller owns the buffer and releases it with delete[], also when the file was empty.
    delete[] blob;

    auto viaValue = files()->getFileBytes("bin/blob.bin");
    ASSERT_TRUE(viaValue.has_value());
    EXPECT_EQ(bytes, std::string(viaValue->begin(), viaValue->end()));

    assets.write("bin/empty.bin", "");
    unsigned char* empty = files()->getFileData("bin/empty.bin", "rb", &size);
    ASSERT_NE(nullptr, empty) << "an empty file is not a missing file";
    EXPECT_EQ(0u, size);
    delete[] empty;
}

TEST_F(FileUtilsTest, readingAMissingFileGivesNullAndALogLine) {
    lvtest::LogCapture log;
    unsigned long size = 99;
    EXPECT_EQ(nullptr, files()->getFileData("json/nothing.enc", "rb", &size));
    // A failed read resets the size, so a caller looking only at the size sees no data.
    EXPECT_EQ(0u, size);
    EXPECT_TRUE(log.contains("json/nothing.enc"));
    EXPECT_FALSE(files()->getFileBytes(data.str() + "/nothing.bin").has_value());
}

TEST_F(FileUtilsTest, existenceAndIsFileTellFilesFromFolders) {
    std::string file = data.write("game_manager_data.bin", "x");
    assets.write("flash/png/a.png", "x");
    struct Case {
        std::string path;
        bool exists;
        bool isFile;
    };
    // A folder counts as existing when asked for by its full path, but the relative "flash/png"
    // does not: the lookup through the search paths answers for files only. The empty name is
    // neither.
    const std::vector<Case> cases = {
        {file, true, true},
        {data.str() + "/sdcard", true, false},
        {data.str() + "/missing.bin", false, false},
        {"flash/png/a.png", true, true},
        {"flash/png", false, false},
        {"flash/png/b.png", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.exists, files()->isFileExist(c.path));
        EXPECT_EQ(c.isFile, files()->isFile(c.path));
    }
}

TEST_F(FileUtilsTest, removeFileDeletesOnlyARegularFileGivenByItsFullPath) {
    std::string file = data.write("information.bin", "x");
    std::string packaged = assets.write("plist/dialog.plist", "x");
    std::filesystem::create_directories(data.path() / "folder");
    struct Case {
        std::string path;
        bool removed;
    };
    // The order matters: the first two entries name the same file, and the second fails because
    // the first has removed it.
    const std::vector<Case> cases = {
        {file, true},
        {file, false},                        // already gone
        {data.str() + "/folder", false},      // folders are refused
        {"plist/dialog.plist", false},        // relative names are refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        lvtest::LogCapture log;
        EXPECT_EQ(c.removed, files()->removeFile(c.path));
        // A refusal must leave a log line and a successful removal must leave none. The capture is
        // made anew for each case, so earlier lines do not count.
        EXPECT_EQ(!c.removed, !log.lines().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "folder"));
    // The refused relative name does match this asset, so its survival shows that the name was not
    // resolved and then deleted.
    EXPECT_TRUE(std::filesystem::exists(packaged));
}

TEST_F(FileUtilsTest, aRemovedFileIsNoLongerFoundThroughTheCache) {
    std::string packaged = assets.write("voice/v1.ogg", "packaged");
    std::string downloaded = data.write("sdcard/Resources/voice/v1.ogg", "downloaded");
    putDownloadsFirst();
    // This lookup makes the downloaded path the remembered answer. If removeFile did not drop it,
    // the last lookup would return a path to a deleted file.
    EXPECT_EQ(downloaded, files()->fullPathForFilename("voice/v1.ogg"));
    ASSERT_TRUE(files()->removeFile(downloaded));
    EXPECT_EQ(packaged, files()->fullPathForFilename("voice/v1.ogg"));
}

TEST_F(FileUtilsTest, theTwoStorageLocationsHaveTheirOwnSupportFoldersUnderTheWritablePath) {
    const std::string writable = files()->getWritablePath();
    EXPECT_EQ(data.str() + "/", writable);
    const std::string internal = files()->getAppSupportPath(0);
    const std::string sdCard = files()->getAppSupportPath(CCFileUtils::kStorageSdCard);
    EXPECT_NE(internal, sdCard);
    for (const auto& folder : {internal, sdCard}) {
        SCOPED_TRACE(folder);
        // rfind with position 0 can match only at the start, so a result of 0 means the folder
        // lies under the writable path.
        EXPECT_EQ(0u, folder.rfind(writable, 0));
        EXPECT_EQ('/', folder.back());
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    // Numbers that name neither location get the internal folder.
    for (int other : {1, 3, -1}) EXPECT_EQ(internal, files()->getAppSupportPath(other)) << other;
}

// A relative writable path would be looked up in the search paths: files written there could be neither
// found again nor removed. It is taken from the current folder once, when it is set.
TEST_F(FileUtilsTest, aRelativeWritablePathIsMadeAbsoluteSoItsFilesAreFoundAndRemoved) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back before any check can end
    // the test. Reading the path only afterwards shows that it was fixed when set: "btc" still
    // lies under data.
    std::filesystem::current_path(data.path());
    files()->setWritablePath("btc");
    std::filesystem::current_path(before);
    const std::string writable = files()->getWritablePath();
    EXPECT_EQ(data.str() + "/btc/", writable);
    const std::string saved = writable + "game_manager_data.bin";
    ASSERT_TRUE(files()->writeDataToFile("saved", saved));
    EXPECT_TRUE(files()->isFile(saved));
    EXPECT_TRUE(files()->removeFile(saved));
    EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST_F(FileUtilsTest, theWritablePathIsCreatedWhenFirstAskedFor) {
    // Neither "fresh" nor "files" exists yet, so both levels have to be created.
    files()->setWritablePath(data.str() + "/fresh/files");
    EXPECT_EQ(data.str() + "/fresh/files/", files()->getWritablePath());
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "fresh/files"));
}

TEST_F(FileUtilsTest, writingDataReplacesTheFileAndAFailedWriteCreatesNothing) {
    const std::string path = data.str() + "/battle_data.bin";
    ASSERT_TRUE(files()->writeDataToFile("first", path));
    // Seven bytes are the six letters and the zero after them, which must reach the file too.
    ASSERT_TRUE(files()->writeDataToFile(std::string("second\0", 7), path));
    EXPECT_EQ(std::string("second\0", 7), lvtest::readFile(path));

    lvtest::LogCapture log;
    // Missing parent folders make the write fail; they are not created on the way.
    EXPECT_FALSE(files()->writeDataToFile("x", data.str() + "/no/such/folder/file.bin"));
    EXPECT_TRUE(log.contains("no/such/folder/file.bin"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "no"));
    // Only the written file is in the folder: no temporary file stays behind.
    int entries = 0;
    // The listing does not descend, and the sdcard folder made in SetUp is skipped because it is
    // not a regular file.
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
        if (e.is_regular_file()) ++entries;
    EXPECT_EQ(1, entries);
}

}  // namespace
