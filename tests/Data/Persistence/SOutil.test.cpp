/*
 * Pins down the binary save format of SOutil, first as exact bytes and then as round trips and
 * failures. Values go into a ByteStream and are compared with hand-written bytes, then read back
 * from the same stream in the order they were written, since reading consumes it. Whole files add
 * zero padding and a block cipher, whose output is compared with referenceCipher. The FILE form
 * writes value by value and takes its key from AppConfig, which the fixture sets before each test
 * and clears afterwards, whereas the whole-file calls receive the key as an argument.
 */
#include "SOutil.h"

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "ConfigInfo.h"
#include "OpenSslBlowfish.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Shared by the fixture's setting, the whole-file calls and referenceCipher, because the expected
// bytes match only when all of them use one key.
const std::string kKey = "t3stK3y!";

// Takes ints so that values such as 0xff can be listed without a narrowing error, and appends them
// one by one so that zero bytes are kept, which a C string would end at.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// Makes binary mismatches readable: the byte 0xfe becomes "fe ". The loop variable is unsigned
// because a negative char would give a negative index into the digits.
std::string hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
        out += ' ';
    }
    return out;
}

// What the game's file cipher must produce, by the independent implementation.
std::string referenceCipher(std::string plain, const std::string& key) {
    // Works in place on the by-value copy, so the caller's text is unchanged. Callers pad the text
    // to a multiple of 8 bytes beforehand, as nothing here adds padding.
    EXPECT_TRUE(bfref::ecbLittleEndianWords(plain, key, true));
    return plain;
}

class SOutilTest : public ::testing::Test {
protected:
    void SetUp() override { AppConfig::shared().set(AppConfig::kDataKey, kKey); }
    // Clears the key so it does not carry over into another test, then empties the autorelease
    // pool that holds the objects made with create(). Such objects must not be used past this
    // point.
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

// The three arguments are in the order in which a row is serialized: key, int value, string value.
// The golden bytes of the record tests can be read off a call directly.
ConfigInfo* configRow(const std::string& key, int value, const std::string& text) {
    ConfigInfo* row = ConfigInfo::create();
    row->setconfig_key(key);
    row->setint_value(value);
    row->setstring_value(text);
    return row;
}

// --- golden bytes ------------------------------------------------------------------------------------

TEST_F(SOutilTest, scalarsAreWrittenLittleEndianWithoutPadding) {
    ByteStream s;
    SOutil::serialize2SsTemple<int>(s, 1);
    SOutil::serialize2SsTemple<int>(s, -2);
    SOutil::serialize2SsTemple<unsigned int>(s, 0xDEADBEEFu);
    SOutil::serialize2SsTemple<float>(s, 1.0f);
    SOutil::serialize2SsTemple<double>(s, -2.0);
    SOutil::serialize2SsTemple<bool>(s, true);
    SOutil::serialize2SsTemple<bool>(s, false);
    // The 26 bytes are three ints and a float of 4 each, a double of 8 and two bools of 1, with no
    // alignment gaps. -2 is fe ff ff ff, 1.0f is 0x3f800000 stored low byte first, and -2.0 has
    // just its top byte, c0, set.
    EXPECT_EQ(hex(s.str()), hex(bytes({1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 0xef, 0xbe, 0xad, 0xde, 0, 0, 0x80,
                                       0x3f, 0, 0, 0, 0, 0, 0, 0, 0xc0, 1, 0})));

    int i = 0;
    unsigned int u = 0;
    float f = 0;
    double d = 0;
    // Each flag starts as the opposite of what the stream holds, so a read that reports success
    // without storing anything is noticed.
    bool t = false, fl = true;
    // The pointer's type selects how many bytes are taken, so the reads must repeat the types and
    // order of the writes. The stream itself carries no type marks.
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &i));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &i));
    EXPECT_EQ(i, -2);
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &u));
    EXPECT_EQ(u, 0xDEADBEEFu);
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &f));
    EXPECT_EQ(f, 1.0f);
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &d));
    EXPECT_EQ(d, -2.0);
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &t));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(s, &fl));
    EXPECT_TRUE(t);
    EXPECT_FALSE(fl);
    EXPECT_EQ(s.remaining(), 0u);
}

// The length counts bytes and not characters: the three Chinese characters take 3 bytes each in
// UTF-8, hence 9. Zero bytes inside a text are kept, and there is no terminator.
TEST_F(SOutilTest, stringsAreAnInt32LengthAndTheirBytes) {
    struct Case { std::string text; std::string expected; };
    const Case cases[] = {
        {"", bytes({0, 0, 0, 0})},
        {"ab", bytes({2, 0, 0, 0, 'a', 'b'})},
        {"第壹隊", bytes({9, 0, 0, 0}) + "第壹隊"},
        {std::string("a\0b", 3), bytes({3, 0, 0, 0, 'a', 0, 'b'})},
    };
    for (const auto& c : cases) {
        ByteStream s;
        SOutil::serialize2SsString(s, c.text);
        EXPECT_EQ(hex(s.str()), hex(c.expected));
        // Old text shows that reading replaces the target, even when the stored string is empty.
        std::string back = "stale";
        ASSERT_TRUE(SOutil::deserialize4SsString(s, &back));
        EXPECT_EQ(back, c.text);
    }
}

// The leading byte is 1 for a null array, with nothing after it, or 0 followed by an int32 count
// and the strings. This keeps null and empty apart across a round trip.
TEST_F(SOutilTest, stringArraysCarryANullFlagAndACount) {
    ByteStream s;
    SOutil::serialize2SsStringArray(s, nullptr);
    SOutil::serialize2SsStringArray(s, CCArray::create());
    CCArray* two = CCArray::create();
    two->addObject(CCString::create("x"));
    two->addObject(CCString::create(""));
    SOutil::serialize2SsStringArray(s, two);
    EXPECT_EQ(hex(s.str()), hex(bytes({1,                        // null
                                       0, 0, 0, 0, 0,            // empty
                                       0, 2, 0, 0, 0,            // two strings
                                       1, 0, 0, 0, 'x', 0, 0, 0, 0})));

    // A null result is a valid value here, so the pointer alone does not tell a stored null from a
    // failed read; ok() does.
    EXPECT_EQ(SOutil::deserialize4SsStringArray(s), nullptr);
    EXPECT_TRUE(s.ok());
    CCArray* empty = SOutil::deserialize4SsStringArray(s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);
    CCArray* back = SOutil::deserialize4SsStringArray(s);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->count(), 2u);
    EXPECT_EQ(static_cast<CCString*>(back->objectAtIndex(0))->getString(), "x");
    EXPECT_EQ(static_cast<CCString*>(back->objectAtIndex(1))->getString(), "");
}

// The keys "b", "a", "10" are in neither text nor number order, so a container that sorts them
// would fail. Each entry is the key as a string, a null flag for the value, then the int32 value.
TEST_F(SOutilTest, integerDictionariesKeepTheirInsertionOrder) {
    CCDictionary* d = CCDictionary::create();
    d->setObject(CCInteger::create(2), "b");
    d->setObject(CCInteger::create(-1), "a");
    d->setObject(CCInteger::create(7), "10");
    ByteStream s;
    SOutil::serialize2SsIntegerDictionary(s, d);
    EXPECT_EQ(hex(s.str()), hex(bytes({0, 3, 0, 0, 0,                             //
                                       1, 0, 0, 0, 'b', 0, 2, 0, 0, 0,            //
                                       1, 0, 0, 0, 'a', 0, 0xff, 0xff, 0xff, 0xff,  //
                                       2, 0, 0, 0, '1', '0', 0, 7, 0, 0, 0})));
    CCDictionary* back = SOutil::deserialize4SsIntegerDictionary(s);
    ASSERT_NE(back, nullptr);
    std::vector<std::string> keys;
    for (const auto& e : *back) keys.push_back(e.getStrKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "10"}));
    EXPECT_EQ(static_cast<CCInteger*>(back->objectForKey("a"))->getValue(), -1);
}

// Array elements follow one another with no flag of their own, but each dictionary value has a
// null flag between its key and the record. Changing the order of fields in the record's own form
// changes these bytes and makes existing data unreadable.
TEST_F(SOutilTest, recordContainersWriteEachRecordsOwnFormInOrder) {
    CCArray* rows = CCArray::create();
    rows->addObject(configRow("K", 5, "v"));
    rows->addObject(configRow("", -1, ""));
    ByteStream a;
    SOutil::serialize2SsArray<ConfigInfo>(a, rows);
    EXPECT_EQ(hex(a.str()), hex(bytes({0, 2, 0, 0, 0,                                              //
                                       1, 0, 0, 0, 'K', 5, 0, 0, 0, 1, 0, 0, 0, 'v',               //
                                       0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0})));
    CCArray* backRows = SOutil::deserialize4SsArray<ConfigInfo>(a);
    ASSERT_NE(backRows, nullptr);
    ASSERT_EQ(backRows->count(), 2u);
    EXPECT_EQ(static_cast<ConfigInfo*>(backRows->objectAtIndex(0))->getstring_value(), "v");
    EXPECT_EQ(static_cast<ConfigInfo*>(backRows->objectAtIndex(1))->getint_value(), -1);

    CCDictionary* dict = CCDictionary::create();
    dict->setObject(configRow("Z", 1, ""), "Z");
    dict->setObject(configRow("A", 2, ""), "A");
    ByteStream d;
    SOutil::serialize2SsDictionary<ConfigInfo>(d, dict);
    // Each letter appears twice: once as the dictionary key and once, after the null flag, as the
    // record's own config_key.
    EXPECT_EQ(hex(d.str()), hex(bytes({0, 2, 0, 0, 0,                                       //
                                       1, 0, 0, 0, 'Z', 0, 1, 0, 0, 0, 'Z', 1, 0, 0, 0, 0, 0, 0, 0,  //
                                       1, 0, 0, 0, 'A', 0, 1, 0, 0, 0, 'A', 2, 0, 0, 0, 0, 0, 0, 0})));
    CCDictionary* backDict = SOutil::deserialize4SsDictionary<ConfigInfo>(d);
    ASSERT_NE(backDict, nullptr);
    ASSERT_EQ(backDict->count(), 2u);
    EXPECT_EQ(backDict->elements()[0].getStrKey(), "Z");
    EXPECT_EQ(static_cast<ConfigInfo*>(backDict->objectForKey("A"))->getint_value(), 2);

    ByteStream n;
    SOutil::serialize2SsArray<ConfigInfo>(n, nullptr);
    SOutil::serialize2SsDictionary<ConfigInfo>(n, nullptr);
    // A null container of either kind is a single byte 1, with no count behind it.
    EXPECT_EQ(n.str(), bytes({1, 1}));
    EXPECT_EQ(SOutil::deserialize4SsArray<ConfigInfo>(n), nullptr);
    EXPECT_EQ(SOutil::deserialize4SsDictionary<ConfigInfo>(n), nullptr);
    EXPECT_TRUE(n.ok());
}

TEST_F(SOutilTest, aDictionaryValueFlaggedNullIsSkippedOnReading) {
    // The count says 2 entries. "a" has flag 1 and no value bytes, so the reader must go straight
    // on to the key "b", whose flag 0 is followed by 9. The result holds one entry, fewer than the
    // count.
    ByteStream s(bytes({0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 1, 1, 0, 0, 0, 'b', 0, 9, 0, 0, 0}));
    CCDictionary* d = SOutil::deserialize4SsIntegerDictionary(s);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(static_cast<CCInteger*>(d->objectForKey("b"))->getValue(), 9);
}

// --- untrusted bytes ---------------------------------------------------------------------------------

TEST_F(SOutilTest, truncatedAndCorruptStreamsFailCleanly) {
    using Reader = std::function<bool(ByteStream&)>;
    // Also returns true when the target changed, so the expected false covers two rules at once:
    // the read fails and the variable keeps its 42.
    const Reader readInt = [](ByteStream& s) { int v = 42; bool ok = SOutil::deserialize4SsTemple(s, &v); return ok || v != 42; };
    const Reader readDouble = [](ByteStream& s) { double v = 0; return SOutil::deserialize4SsTemple(s, &v); };
    const Reader readBool = [](ByteStream& s) { bool v = false; return SOutil::deserialize4SsTemple(s, &v); };
    const Reader readString = [](ByteStream& s) { std::string v; return SOutil::deserialize4SsString(s, &v); };
    // The container readers signal failure with null. A stored null would look the same, which is
    // why the loop below checks failed() as well.
    const Reader readStrings = [](ByteStream& s) { return SOutil::deserialize4SsStringArray(s) != nullptr; };
    const Reader readIntDict = [](ByteStream& s) { return SOutil::deserialize4SsIntegerDictionary(s) != nullptr; };
    const Reader readRows = [](ByteStream& s) { return SOutil::deserialize4SsArray<ConfigInfo>(s) != nullptr; };
    const Reader readRowDict = [](ByteStream& s) { return SOutil::deserialize4SsDictionary<ConfigInfo>(s) != nullptr; };
    struct Case {
        const char* what;
        std::string stream;
        Reader read;
    };
    // The cases cover values cut short, flags other than 0 and 1, negative lengths, and counts
    // larger than the remaining bytes could hold. In the huge-count case the count is 0x10000000,
    // about 268 million entries, with 10 bytes left; in the record array the count is 3 with 2
    // bytes left.
    const Case cases[] = {
        {"empty stream, int", "", readInt},
        {"three bytes of an int", bytes({1, 2, 3}), readInt},
        {"seven bytes of a double", bytes({0, 0, 0, 0, 0, 0, 0}), readDouble},
        {"bool byte 2", bytes({2}), readBool},
        {"string shorter than its length", bytes({10, 0, 0, 0, 'a', 'b'}), readString},
        {"negative string length", bytes({0xff, 0xff, 0xff, 0xff}), readString},
        {"string length without bytes", bytes({0x00, 0x00, 0x00, 0x7f}), readString},
        {"null flag 2", bytes({2, 0, 0, 0, 0}), readStrings},
        {"string array without count", bytes({0}), readStrings},
        {"string array count of 2^31-1", bytes({0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0}), readStrings},
        {"string array negative count", bytes({0, 0xfe, 0xff, 0xff, 0xff}), readStrings},
        {"string array one element short", bytes({0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 1, 0, 0, 0}), readStrings},
        {"integer dictionary value cut", bytes({0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 7, 0}), readIntDict},
        {"integer dictionary value flag 9", bytes({0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 9, 7, 0, 0, 0}), readIntDict},
        {"integer dictionary huge count", bytes({0, 0, 0, 0, 0x10, 1, 0, 0, 0, 'a', 0, 1, 0, 0, 0}), readIntDict},
        {"record array count beyond the bytes", bytes({0, 3, 0, 0, 0, 0, 0}), readRows},
        {"record array element cut", bytes({0, 1, 0, 0, 0, 1, 0, 0, 0, 'K', 5, 0}), readRows},
        {"record dictionary value cut", bytes({0, 1, 0, 0, 0, 1, 0, 0, 0, 'K', 0, 1, 0, 0, 0, 'K', 5}), readRowDict},
        {"record dictionary flag 3", bytes({3}), readRowDict},
    };
    for (const auto& c : cases) {
        ByteStream s(c.stream);
        lvtest::LogCapture log;
        EXPECT_FALSE(c.read(s)) << c.what;
        EXPECT_TRUE(s.failed()) << c.what;
        // Failure is sticky: once a read has failed, later reads fail too. A caller may therefore
        // read a whole sequence and check the stream once at the end.
        int after = 0;
        EXPECT_FALSE(SOutil::deserialize4SsTemple(s, &after)) << c.what << ": a failed stream stays failed";
    }
}

// Chains three kinds of value so that a cut can fall inside any of them, with the later reads
// still attempted on a stream that has already failed.
TEST_F(SOutilTest, everyPrefixOfAValidStreamFailsAndNoneCrashes) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(configRow("APP_DOWNLOAD_ANDROID", 0, "https://example.invalid/app"), "APP_DOWNLOAD_ANDROID");
    dict->setObject(configRow("CAP_GEM", 9999, ""), "CAP_GEM");
    CCArray* strings = CCArray::create();
    strings->addObject(CCString::create("第壹隊"));
    ByteStream full;
    SOutil::serialize2SsDictionary<ConfigInfo>(full, dict);
    SOutil::serialize2SsStringArray(full, strings);
    SOutil::serialize2SsTemple<double>(full, 1.5);

    // Stops one byte short of the full size, so the closing double always lacks at least one byte
    // and the last read has to fail, whichever of the earlier values came through.
    for (std::size_t n = 0; n < full.size(); ++n) {
        ByteStream s(full.str().substr(0, n));
        CCDictionary* d = SOutil::deserialize4SsDictionary<ConfigInfo>(s);
        CCArray* a = SOutil::deserialize4SsStringArray(s);
        double x = 0;
        bool last = SOutil::deserialize4SsTemple(s, &x);
        EXPECT_FALSE(s.ok() && last) << "prefix of " << n << " bytes read as whole";
        (void)d;
        (void)a;
    }
    // Flipping bytes may give other valid values but must never crash or over-allocate.
    for (std::size_t i = 0; i < full.size(); ++i) {
        std::string damaged = full.str();
        // Flips the top bit of one byte. In the low byte of a length 1 becomes 129, and in its
        // high byte the length turns negative, so sizes as well as text are disturbed.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x80);
        ByteStream s(damaged);
        SOutil::deserialize4SsDictionary<ConfigInfo>(s);
        SOutil::deserialize4SsStringArray(s);
    }
    // Releases the many containers the loops created. dict and strings belong to the same pool and
    // are not used after this; the final check needs nothing but the bytes in full.
    CCPoolManager::sharedPoolManager()->finalize();
    ByteStream whole(full.str());
    ASSERT_NE(SOutil::deserialize4SsDictionary<ConfigInfo>(whole), nullptr);
    ASSERT_NE(SOutil::deserialize4SsStringArray(whole), nullptr);
    double x = 0;
    EXPECT_TRUE(SOutil::deserialize4SsTemple(whole, &x));
    EXPECT_EQ(x, 1.5);
    EXPECT_TRUE(whole.ok());
}

// --- whole files -------------------------------------------------------------------------------------

TEST_F(SOutilTest, wholeFilesArePaddedWithOneToEightZeroBytesAndEnciphered) {
    lvtest::TempDir dir;
    struct Case { std::size_t streamSize; std::size_t fileSize; };
    // The file size is the stream size divided by 8, rounded down, plus one, times 8. A stream of
    // 8 bytes therefore grows to 16, and even an empty one fills a block of 8.
    const Case cases[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {9, 16}, {16, 24}};
    for (const auto& c : cases) {
        std::string data(c.streamSize, 'q');
        const std::string path = dir.str() + "/f" + std::to_string(c.streamSize) + ".bin";
        ASSERT_TRUE(SOutil::writeToFile(data, path, kKey));
        const std::string onDisk = lvtest::readFile(path);
        EXPECT_EQ(onDisk.size(), c.fileSize) << c.streamSize;
        std::string padded = data + std::string(c.fileSize - c.streamSize, '\0');
        // Compares against the separate implementation, because a round trip alone would also
        // succeed if both directions shared the same mistake.
        EXPECT_EQ(hex(onDisk), hex(referenceCipher(padded, kKey))) << c.streamSize;
        EXPECT_EQ(SOutil::readFromFile(path, kKey), data);
    }
}

// Padding is removed by dropping the zero bytes at the end, with no stored length to say how many
// were added. Zeros inside the data stay: M D 0 1 0 0 comes back as M D 0 1. Data whose final
// zeros matter needs a non-zero byte after them.
TEST_F(SOutilTest, trailingZeroBytesOfAStreamAreLostInAFileRoundTrip) {
    lvtest::TempDir dir;
    const std::string path = dir.str() + "/z.bin";
    ASSERT_TRUE(SOutil::writeToFile(bytes({'M', 'D', 0, 1, 0, 0}), path, kKey));
    EXPECT_EQ(SOutil::readFromFile(path, kKey), bytes({'M', 'D', 0, 1}));
    ASSERT_TRUE(SOutil::writeToFile(std::string(5, '\0'), path, kKey));
    std::string data = "stale";
    // Five zero bytes come back as nothing, yet the read succeeds. The form with an output
    // argument is needed to tell this from a failure.
    EXPECT_TRUE(SOutil::readFromFile(path, kKey, &data));
    EXPECT_EQ(data, "");
}

TEST_F(SOutilTest, unreadableOrTruncatedFilesReadAsFailures) {
    lvtest::TempDir dir;
    const std::string good = dir.str() + "/good.bin";
    ASSERT_TRUE(SOutil::writeToFile("payload-of-some-length", good, kKey));
    const std::string whole = lvtest::readFile(good);
    // The 22-byte text fills a file of 24 bytes, and removing 3 leaves 21, which is no longer a
    // whole number of blocks.
    const std::string cut = dir.write("cut.bin", whole.substr(0, whole.size() - 3));
    std::filesystem::create_directory(dir.path() / "folder.bin");
    // A missing file fails without a log line, while a file that exists but cannot be read as
    // blocks, or a folder, is logged.
    struct Case { std::string path; bool logged; };
    const Case cases[] = {
        {dir.str() + "/missing.bin", false},
        {cut, true},
        {(dir.path() / "folder.bin").string(), true},
    };
    for (const auto& c : cases) {
        lvtest::LogCapture log;
        std::string data = "stale";
        EXPECT_FALSE(SOutil::readFromFile(c.path, kKey, &data)) << c.path;
        // A failed read empties the target, so old content cannot be taken for the file's.
        EXPECT_EQ(data, "");
        EXPECT_EQ(SOutil::readFromFile(c.path, kKey), "");
        EXPECT_EQ(!log.lines().empty(), c.logged) << c.path;
    }
    std::string wrongKey;
    // The format does not record which key was used: a different key still reads as a success and
    // gives different bytes. A true result says that the file was read, not that the key matched.
    ASSERT_TRUE(SOutil::readFromFile(good, "otherKey", &wrongKey));
    EXPECT_NE(wrongKey, "payload-of-some-length");
}

TEST_F(SOutilTest, aFailedWriteIsReportedAndLeavesNoTemporaryFile) {
    lvtest::TempDir dir;
    // A non-empty folder in the target's place lets the write get as far as the final rename
    // before it fails, which exercises the removal of the temporary file.
    const std::filesystem::path target = dir.path() / "occupied";
    std::filesystem::create_directories(target / "child");  // rename cannot replace a non-empty folder
    lvtest::LogCapture log;
    EXPECT_FALSE(SOutil::writeToFile("data", target.string(), kKey));
    EXPECT_TRUE(log.contains(target.string()));
    // Parent folders are not created on the way; the caller has to make them first.
    EXPECT_FALSE(SOutil::writeToFile("data", (dir.path() / "no" / "such" / "dir.bin").string(), kKey));
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    // Just "occupied" may remain. A leftover temporary file from either attempt would raise the
    // count.
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(std::filesystem::is_directory(target / "child"));
}

// The temporary file of a write in progress beside `path`, and how many bytes it holds so far.
std::uintmax_t writeInProgress(const std::filesystem::path& path) {
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path())) {
        const std::string name = e.path().filename().string();
        // The temporary file is recognized by a name that starts with the target's name and goes
        // on, so its naming and its place in the same folder are relied on here.
        if (name != path.filename().string() && name.rfind(path.filename().string(), 0) == 0) {
            std::error_code ec;
            // The writer may rename the file between the listing and this call. The error_code
            // form turns that into a 0 instead of an exception.
            auto size = std::filesystem::file_size(e.path(), ec);
            // Adding one keeps an empty temporary file (1) apart from no such file (0).
            return ec ? 0 : size + 1;
        }
    }
    return 0;
}

// Holds because the new content goes to a separate file that is renamed over the target at the
// end. Writing into the target directly would leave a mixture when the process is killed.
TEST_F(SOutilTest, aWriterKilledMidWriteLeavesTheOldFileNeverAPartialOne) {
    const std::string oldData = "old save ends in a tag MD01";
    // 64 MiB keeps the writer busy long enough to be caught in the act. Both texts end in a
    // non-zero character, so dropping the padding does not shorten them.
    const std::string newData = std::string(64 << 20, 'n') + "MD02";
    // One run kills as soon as the temporary file holds a byte, the other once it holds 4 MiB. The
    // comparison is against the size plus one, so a result above 1 means at least one byte.
    for (std::uintmax_t killAfterBytes : {std::uintmax_t(1), std::uintmax_t(4 << 20)}) {
        lvtest::TempDir dir;
        const std::filesystem::path path = dir.path() / "save.bin";
        ASSERT_TRUE(SOutil::writeToFile(oldData, path.string(), kKey));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SOutil::writeToFile(newData, path.string(), kKey);
            // Ends the child at once, so it neither goes on with the test nor runs the destructor
            // of its copy of dir, which names the folder the parent still reads.
            _exit(0);
        }
        bool sawWrite = false;
        // Gives up after 200000 waits of at least 50 microseconds, about 10 seconds, so a writer
        // that never starts cannot hang the test.
        for (int i = 0; i < 200000 && !sawWrite; ++i) {
            sawWrite = writeInProgress(path) > killAfterBytes;
            if (!sawWrite) usleep(50);
        }
        kill(child, SIGKILL);
        int status = 0;
        // Collects the child before anything is asserted, so a failing check does not leave it
        // behind and the file no longer changes while it is read.
        waitpid(child, &status, 0);
        ASSERT_TRUE(sawWrite) << "the writer never started writing";
        std::string data;
        ASSERT_TRUE(SOutil::readFromFile(path.string(), kKey, &data));
        // The new content is acceptable as well, since the writer may finish between the last look
        // and the kill. Comparing inside EXPECT_TRUE keeps 64 MiB of text out of a failure
        // message.
        EXPECT_TRUE(data == oldData || data == newData) << "killed after " << killAfterBytes << " bytes: read "
                                                        << data.size() << " bytes";
    }
}

// --- FILE form ---------------------------------------------------------------------------------------

std::string fileBytes(const std::function<void(std::FILE*)>& write) {
    // The file has no name and disappears when it is closed, so no cleanup is needed.
    std::FILE* f = std::tmpfile();
    write(f);
    std::fflush(f);
    // The position after the last write is the file's size, so this must come before the rewind.
    long size = std::ftell(f);
    std::rewind(f);
    std::string out(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    std::fclose(f);
    return out;
}

// An enciphered scalar takes 8 bytes whatever its type: its little-endian bytes are filled up with
// zeros to one block. A string keeps its true length in plain form, with just the text enciphered,
// so the reader can cut the padding exactly.
TEST_F(SOutilTest, theFileFormWritesPlainValuesAsThemselvesAndEnciphersEachValueAsOneBlock) {
    using SOutil::CryptTypes;
    struct Case {
        const char* what;
        std::function<void(std::FILE*)> write;
        std::string expected;
    };
    const Case cases[] = {
        {"plain bool", [](std::FILE* f) { SOutil::serializeTemple(f, true, CryptTypes::Plain); }, bytes({1})},
        {"plain int", [](std::FILE* f) { SOutil::serializeTemple(f, -2, CryptTypes::Plain); },
         bytes({0xfe, 0xff, 0xff, 0xff})},
        {"plain string", [](std::FILE* f) { SOutil::serializeString(f, "hello", CryptTypes::Plain); },
         bytes({5, 0, 0, 0}) + "hello"},
        {"enciphered bool", [](std::FILE* f) { SOutil::serializeTemple(f, true, CryptTypes::Enciphered); },
         referenceCipher(bytes({1, 0, 0, 0, 0, 0, 0, 0}), kKey)},
        {"enciphered unsigned int", [](std::FILE* f) { SOutil::serializeTemple(f, 0x01020304u, CryptTypes::Enciphered); },
         referenceCipher(bytes({4, 3, 2, 1, 0, 0, 0, 0}), kKey)},
        {"enciphered string", [](std::FILE* f) { SOutil::serializeString(f, "hello", CryptTypes::Enciphered); },
         bytes({5, 0, 0, 0}) + referenceCipher(std::string("hello") + std::string(3, '\0'), kKey)},
        {"enciphered 8-character string", [](std::FILE* f) { SOutil::serializeString(f, "8 chars!", CryptTypes::Enciphered); },
         bytes({8, 0, 0, 0}) + referenceCipher(std::string("8 chars!") + std::string(8, '\0'), kKey)},
        {"enciphered empty string", [](std::FILE* f) { SOutil::serializeString(f, "", CryptTypes::Enciphered); },
         bytes({0, 0, 0, 0})},
    };
    // An 8-character string gets a further block of zeros, making 4 + 16 bytes, while an empty one
    // is the length alone with no block after it.
    for (const auto& c : cases) EXPECT_EQ(hex(fileBytes(c.write)), hex(c.expected)) << c.what;
}

// Mixes both forms in one file. The reader has to pass the same CryptTypes at each position,
// because an int takes 4 bytes plain and 8 enciphered, and a wrong choice would shift whatever
// follows.
TEST_F(SOutilTest, theFileFormReadsBackWhatItWrote) {
    using SOutil::CryptTypes;
    CCArray* strings = CCArray::create();
    strings->addObject(CCString::create("a particle name"));
    strings->addObject(CCString::create(""));
    CCDictionary* numbers = CCDictionary::create();
    numbers->setObject(CCInteger::create(12), "z");
    numbers->setObject(CCInteger::create(-3), "a");
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(SOutil::serializeTemple(f, true, CryptTypes::Enciphered));
    ASSERT_TRUE(SOutil::serializeTemple(f, 77, CryptTypes::Plain));
    ASSERT_TRUE(SOutil::serializeTemple(f, 1.25f, CryptTypes::Enciphered));
    ASSERT_TRUE(SOutil::serializeString(f, "第壹隊 long enough to span blocks", CryptTypes::Enciphered));
    ASSERT_TRUE(SOutil::serializeStringArray(f, strings));
    ASSERT_TRUE(SOutil::serializeStringArray(f, nullptr));
    ASSERT_TRUE(SOutil::serializeIntegerDictionary(f, numbers));
    // C requires a repositioning call between writing and reading the same FILE, apart from
    // returning to the start.
    std::rewind(f);

    bool b = false;
    int i = 0;
    float x = 0;
    std::string s;
    ASSERT_TRUE(SOutil::deserializeTemple(f, &b, CryptTypes::Enciphered));
    ASSERT_TRUE(SOutil::deserializeTemple(f, &i, CryptTypes::Plain));
    ASSERT_TRUE(SOutil::deserializeTemple(f, &x, CryptTypes::Enciphered));
    ASSERT_TRUE(SOutil::deserializeString(f, &s, CryptTypes::Enciphered));
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 77);
    EXPECT_EQ(x, 1.25f);
    EXPECT_EQ(s, "第壹隊 long enough to span blocks");
    // Plays the part that ok() has for a ByteStream: it tells a stored null array, read below as
    // null with ok true, from a failed read.
    bool ok = false;
    CCArray* a = SOutil::deserializeStringArray(f, &ok);
    ASSERT_TRUE(ok);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(static_cast<CCString*>(a->objectAtIndex(0))->getString(), "a particle name");
    EXPECT_EQ(SOutil::deserializeStringArray(f, &ok), nullptr);
    EXPECT_TRUE(ok);
    CCDictionary* d = SOutil::deserializeIntegerDictionary(f, &ok);
    ASSERT_TRUE(ok);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->elements()[0].getStrKey(), "z");
    EXPECT_EQ(static_cast<CCInteger*>(d->objectForKey("a"))->getValue(), -3);
    // Past the end: reads fail and leave the target alone.
    int untouched = 5;
    EXPECT_FALSE(SOutil::deserializeTemple(f, &untouched, CryptTypes::Enciphered));
    EXPECT_EQ(untouched, 5);
    std::fclose(f);
}

TEST_F(SOutilTest, theFileFormRefusesLengthsAndCountsTheFileCannotHold) {
    using SOutil::CryptTypes;
    std::FILE* f = std::tmpfile();
    // Plain, so it takes exactly the 4 bytes that the seek below skips.
    SOutil::serializeTemple(f, 1 << 30, CryptTypes::Plain);  // a string "length" of 1 GiB
    // The null flag of a string array, false for "not null", in the enciphered form that
    // deserializeStringArray expects. Without it the reader would not reach the count.
    SOutil::serializeTemple(f, false, CryptTypes::Enciphered);
    SOutil::serializeTemple(f, 0x7fffffffu, CryptTypes::Enciphered);  // an array count far too big
    std::rewind(f);
    lvtest::LogCapture log;
    std::string s;
    EXPECT_FALSE(SOutil::deserializeString(f, &s, CryptTypes::Plain));
    // The refused string read may have left the position anywhere, so the array read is started
    // explicitly behind the 4-byte length.
    std::fseek(f, 4, SEEK_SET);
    // Starts as true so that the expected false must come from the call.
    bool ok = true;
    EXPECT_EQ(SOutil::deserializeStringArray(f, &ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("does not fit"));
    std::fclose(f);
}

TEST_F(SOutilTest, theFileFormWithoutADataKeyFailsInsteadOfUsingADefault) {
    AppConfig::shared().unset(AppConfig::kDataKey);
    // The environment variable is cleared along with the setting so that neither supplies a key.
    // It stays unset for the rest of the process, so a later test that needs it has to set it
    // again.
    unsetenv("LV_DATA_KEY");
    std::FILE* f = std::tmpfile();
    lvtest::LogCapture log;
    EXPECT_FALSE(SOutil::serializeTemple(f, 1, SOutil::CryptTypes::Enciphered));
    EXPECT_TRUE(log.contains("data_key"));
    // Nothing was written before the failure, not even a partial block, so the file is still
    // empty.
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

}  // namespace
