// The engine's ZIP reader on small archives built byte by byte, damaged ones included.

#include "CCZipFile.h"
#include "TestSupport.h"
#include "ZipBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Entry = lvtest::ZipEntry;
using lvtest::zipOf;

// Record of one pass over an archive. names and sizes gain an item for each entry offered,
// contents only for each entry accepted, so their indexes part company after a skipped entry.
struct Walk {
    std::vector<std::string> names;
    std::vector<std::uint64_t> sizes;
    std::vector<std::string> contents;
    std::size_t largestRead = 0;
    bool ok = false;
};

// Runs forEachEntry with two recording callbacks. The first decides about an entry: false skips
// its bytes, true has them read. The second receives the bytes piece by piece and returns true to
// go on.
Walk walk(CCZipFile& zip, const std::string& skip = {}) {
    Walk w;
    w.ok = zip.forEachEntry(
        [&](const std::string& name, std::uint64_t size) {
            w.names.push_back(name);
            w.sizes.push_back(size);
            if (name == skip) return false;
            // Starts an empty string for the accepted entry, so the reads that follow can append
            // to the last element and an entry without bytes still gets one.
            w.contents.emplace_back();
            return true;
        },
        [&](const char* bytes, std::size_t count) {
            w.largestRead = std::max(w.largestRead, count);
            w.contents.back().append(bytes, count);
            return true;
        });
    return w;
}

class ZipFileTest : public ::testing::Test {
protected:
    // Writes under one fixed name, so a second call in the same test replaces the first archive;
    // the tests with several archives use their own names for the others.
    std::string archive(const std::string& bytes) { return folder.write("a.zip", bytes); }
    lvtest::TempDir folder;
};

}  // namespace

TEST_F(ZipFileTest, everyEntryIsHandedOverInOrderInReadsOfAtMostOneKilobyte) {
    std::string big;
    // Long enough to be handed over in several reads, with a repeating pattern that shows a lost
    // or swapped piece in the comparison.
    for (int i = 0; i < 5000; ++i) big += static_cast<char>('a' + i % 26);
    CCZipFile zip(archive(zipOf({{"filelist.json", R"({"version":3})"},
                                 {"flash/home.bin", big, true},
                                 {"voice/名前.ogg", std::string("\0\x01\x02", 3), true}})));
    ASSERT_TRUE(zip.isOpen()) << zip.error();
    EXPECT_EQ(3u, zip.entryCount());
    Walk w = walk(zip);
    ASSERT_TRUE(w.ok) << zip.error();
    EXPECT_EQ((std::vector<std::string>{"filelist.json", "flash/home.bin", "voice/名前.ogg"}), w.names);
    // These are the sizes of the unpacked contents, also for the compressed entries: 13 characters
    // of JSON, 5000 letters and 3 bytes.
    EXPECT_EQ((std::vector<std::uint64_t>{13, 5000, 3}), w.sizes);
    EXPECT_EQ(R"({"version":3})", w.contents[0]);
    EXPECT_EQ(big, w.contents[1]);
    EXPECT_EQ(std::string("\0\x01\x02", 3), w.contents[2]);
    EXPECT_LE(w.largestRead, CCZipFile::kReadSize);
    EXPECT_EQ("", zip.error());
}

TEST_F(ZipFileTest, aSkippedEntryIsNotRead) {
    CCZipFile zip(archive(zipOf({{"skip.bin", "xx"}, {"keep.txt", "kept", true}})));
    Walk w = walk(zip, "skip.bin");
    ASSERT_TRUE(w.ok) << zip.error();
    // The skipped entry is still offered by name; only its contents are missing from the second
    // list.
    EXPECT_EQ((std::vector<std::string>{"skip.bin", "keep.txt"}), w.names);
    EXPECT_EQ(std::vector<std::string>{"kept"}, w.contents);
}

TEST_F(ZipFileTest, anArchiveThatCannotBeOpenedSaysSoAndWalksNothing) {
    // A valid archive to cut from. Dropping its last 30 bytes removes the 22-byte end record and
    // the last 8 bytes of the directory before it.
    const std::string good = zipOf({{"a.txt", "hello"}});
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"no file", folder.str() + "/missing.zip"},
        {"a folder", folder.str()},
        {"an empty file", folder.write("empty.zip", "")},
        {"not an archive", folder.write("text.zip", "this is no archive at all, only some words")},
        {"the directory cut off", folder.write("cut.zip", good.substr(0, good.size() - 30))},
        // Nothing but the end record: the reader finds no directory before it.
        {"no entries at all", folder.write("none.zip", zipOf({}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lvtest::LogCapture log;
        CCZipFile zip(c.path);
        EXPECT_FALSE(zip.isOpen());
        EXPECT_EQ(0u, zip.entryCount());
        EXPECT_NE("", zip.error());
        EXPECT_TRUE(log.contains(c.path));
        bool called = false;
        // The assignment also serves as the return value, so called turns true as soon as any
        // entry is offered.
        EXPECT_FALSE(zip.forEachEntry([&](const std::string&, std::uint64_t) { return called = true; },
                                      [](const char*, std::size_t) { return true; }));
        EXPECT_FALSE(called);
    }
}

TEST_F(ZipFileTest, aDamagedEntryStopsTheWalkThereAfterTheEntriesBeforeIt) {
    const std::string first = "first entry";
    std::string payload(3000, 'q');

    // The checksum is only checked once the entry's bytes were all read.
    {
        CCZipFile zip(archive(zipOf({{"ok.txt", first}, {"bad.bin", payload, true, true}, {"after", "x"}})));
        ASSERT_TRUE(zip.isOpen());
        Walk w = walk(zip);
        EXPECT_FALSE(w.ok);
        EXPECT_NE(std::string::npos, zip.error().find("bad.bin")) << zip.error();
        EXPECT_NE(std::string::npos, zip.error().find("checksum")) << zip.error();
        // The damaged entry is offered, and its bytes handed over, before the fault is known; the
        // entry after it is never reached. A caller can rely on what it received only once the
        // walk has returned true.
        EXPECT_EQ((std::vector<std::string>{"ok.txt", "bad.bin"}), w.names);
        EXPECT_EQ(first, w.contents[0]);
    }
    // A local header whose signature was overwritten cannot be opened.
    {
        std::string bytes = zipOf({{"ok.txt", first}, {"broken.txt", "data"}});
        // Start of the second local header: 30 fixed bytes, 6 for the name ok.txt and 11 for its
        // stored text, so offset 47. The directory at the end is untouched, which is why the
        // archive still opens.
        const std::size_t second = 30 + 6 + first.size();
        bytes[second] = 'X';
        CCZipFile zip(folder.write("header.zip", bytes));
        ASSERT_TRUE(zip.isOpen());
        Walk w = walk(zip);
        EXPECT_FALSE(w.ok);
        EXPECT_NE(std::string::npos, zip.error().find("broken.txt")) << zip.error();
        EXPECT_EQ(first, w.contents[0]);
    }
    // A compressed stream with an invalid block type fails on reading.
    {
        std::string bytes = zipOf({{"z.bin", payload, true}});
        // Offset 35 is the first compressed byte, after the 30-byte header and the 5-letter name.
        // 0x07 is binary 111: the lowest bit marks the final block and the next two give type 3.
        bytes[30 + 5] = static_cast<char>(0x07);  // final block, type 3 (reserved)
        CCZipFile zip(folder.write("stream.zip", bytes));
        ASSERT_TRUE(zip.isOpen());
        Walk w = walk(zip);
        EXPECT_FALSE(w.ok);
        EXPECT_NE(std::string::npos, zip.error().find("z.bin")) << zip.error();
    }
    // A directory that announces more entries than it holds.
    {
        std::string bytes = zipOf({{"only.txt", "1"}});
        // The end record is the last 22 bytes when there is no archive comment. Offsets 8 and 10
        // are the low bytes of its two entry counts, for this disk and in total; both go from 1 to
        // 2 so that they agree.
        const std::size_t end = bytes.size() - 22;
        bytes[end + 8] = 2;
        bytes[end + 10] = 2;
        CCZipFile zip(folder.write("count.zip", bytes));
        ASSERT_TRUE(zip.isOpen());
        EXPECT_EQ(2u, zip.entryCount());
        Walk w = walk(zip);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(std::vector<std::string>{"only.txt"}, w.names);
        // Entries are numbered from zero in the message, so the missing second one is entry 1.
        EXPECT_NE(std::string::npos, zip.error().find("entry 1")) << zip.error();
    }
}

TEST_F(ZipFileTest, aCallerThatStopsEndsTheWalkAsAFailure) {
    CCZipFile zip(archive(zipOf({{"a", std::string(4000, 'a')}, {"b", "b"}})));
    int reads = 0;
    lvtest::LogCapture log;
    EXPECT_FALSE(zip.forEachEntry([](const std::string&, std::uint64_t) { return true; },
                                  [&](const char*, std::size_t) { return ++reads < 2; }));
    EXPECT_EQ(2, reads);
    // Stopping by choice also sets an error, so the caller cannot mistake it for a complete walk.
    EXPECT_NE("", zip.error());
    // The reader stays usable: a new walk starts again at the first entry.
    Walk w = walk(zip);
    EXPECT_TRUE(w.ok) << zip.error();
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), w.names);
}
