// Property lists through the file utilities: files and memory buffers, in both directions.

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCValue.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Reads and writes property lists in a temporary directory that is also the resource root, so
// relative names resolve inside it. The objects made by the create functions are autoreleased, so
// tests never release them; the pool is popped in TearDown.
class PlistTest : public ::testing::Test {
protected:
    void SetUp() override { files()->setResourceRoot(dir.str()); }
    void TearDown() override {
        CCPoolManager::sharedPoolManager()->pop();
        CCFileUtils::purgeFileUtils();
    }
    static CCFileUtils* files() { return CCFileUtils::sharedFileUtils(); }
    // A null dictionary or an absent key gives a marker text, so a comparison fails with a
    // readable message instead of dereferencing null.
    static std::string text(CCDictionary* d, const std::string& key) {
        auto* s = d ? d->valueForKey(key) : nullptr;
        return s ? s->getString() : "<missing>";
    }
    // An element of another type than CCString also gives the marker, because the cast yields
    // null.
    static std::string text(CCArray* a, unsigned int i) {
        auto* s = a ? dynamic_cast<CCString*>(a->objectAtIndex(i)) : nullptr;
        return s ? s->getString() : "<missing>";
    }

    lvtest::TempDir dir;
};

// A party as the game might keep it: CJK text, nested dictionaries and arrays, boxed numbers.
CCDictionary* makeParty() {
    auto* party = CCDictionary::create();
    party->setObject(CCString::create("第壹隊"), "name");
    auto* members = CCArray::create();
    members->addObject(CCString::create("貓又"));
    auto* member = CCDictionary::create();
    member->setObject(CCInteger::create(-12), "level");
    // 0.5 and 2.25 are exact in binary, so the reader's results can be compared with plain
    // equality.
    member->setObject(CCFloat::create(0.5f), "rate");
    member->setObject(CCDouble::create(2.25), "ratio");
    member->setObject(CCBool::create(true), "leader");
    members->addObject(member);
    // The empty array here and the empty dictionary below check that containers without children
    // are kept and come back with their own type.
    members->addObject(CCArray::create());
    party->setObject(members, "members");
    party->setObject(CCDictionary::create(), "empty");
    return party;
}

// A failed ASSERT returns from this helper only, and the calling test goes on. The macro needs a
// void function, which is why the helper returns nothing.
void expectParty(CCDictionary* party) {
    ASSERT_NE(nullptr, party);
    ASSERT_EQ(3u, party->count());
    // Document order is kept.
    EXPECT_EQ("name", party->elements()[0].getStrKey());
    EXPECT_EQ("members", party->elements()[1].getStrKey());
    EXPECT_EQ("第壹隊", party->valueForKey("name")->getString());
    auto* members = dynamic_cast<CCArray*>(party->objectForKey("members"));
    ASSERT_NE(nullptr, members);
    ASSERT_EQ(3u, members->count());
    EXPECT_EQ("貓又", dynamic_cast<CCString*>(members->objectAtIndex(0))->getString());
    auto* member = dynamic_cast<CCDictionary*>(members->objectAtIndex(1));
    ASSERT_NE(nullptr, member);
    // Numbers and booleans come back as text the readers turn into numbers again.
    EXPECT_EQ(-12, member->valueForKey("level")->intValue());
    EXPECT_EQ(0.5f, member->valueForKey("rate")->floatValue());
    EXPECT_EQ(2.25, member->valueForKey("ratio")->doubleValue());
    EXPECT_TRUE(member->valueForKey("leader")->boolValue());
    auto* empty = dynamic_cast<CCArray*>(members->objectAtIndex(2));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, empty->count());
    auto* emptyDict = dynamic_cast<CCDictionary*>(party->objectForKey("empty"));
    ASSERT_NE(nullptr, emptyDict);
    EXPECT_EQ(0u, emptyDict->count());
}

TEST_F(PlistTest, aDictionaryWrittenToAFileReadsBackFromTheFileAndFromMemory) {
    const std::string path = dir.str() + "/information.bin";
    ASSERT_TRUE(files()->writeToFile(makeParty(), path));

    // The same checks run on three routes to the same bytes: absolute path, relative name and
    // memory buffer.
    expectParty(files()->createCCDictionaryWithContentsOfFile(path));
    // Relative names go through the search paths.
    expectParty(files()->createCCDictionaryWithContentsOfFile("information.bin"));
    const std::string bytes = lvtest::readFile(path);
    expectParty(files()->createCCDictionaryWithContentsOfData(bytes.data(), bytes.size()));
    // The CJK text is stored as UTF-8, not escaped.
    EXPECT_NE(std::string::npos, bytes.find("<string>第壹隊</string>"));
}

TEST_F(PlistTest, everyValueKindMapsToTheTextItsReadersExpect) {
    // The cases cover an entity that must be decoded, signs, both booleans, a date and base64
    // data. Keys made of digits, such as 101, stay string keys.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>30000</key><string>伺服器錯誤 &amp; 重試</string>
  <key>101</key><integer>3</integer>
  <key>negative</key><integer>-5</integer>
  <key>real</key><real>0.1</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>when</key><date>2013-05-01T12:00:00Z</date>
  <key>bytes</key><data>QUJD</data>
</dict>
</plist>)";
    CCDictionary* d = files()->createCCDictionaryWithContentsOfData(xml.data(), xml.size());
    ASSERT_NE(nullptr, d);
    // Listed in document order, because the loop compares entry i with elements()[i]. Booleans
    // become "1" and "0", a date keeps its text, and the data QUJD is decoded to the three bytes
    // ABC.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"30000", "伺服器錯誤 & 重試"}, {"101", "3"},   {"negative", "-5"},
        {"real", "0.1"},              {"yes", "1"},   {"no", "0"},
        {"when", "2013-05-01T12:00:00Z"}, {"bytes", "ABC"},
    };
    ASSERT_EQ(expected.size(), d->count());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(expected[i].first, d->elements()[i].getStrKey());
        EXPECT_EQ(expected[i].second, text(d, expected[i].first));
    }
    // The text "0.1" is parsed straight to a float, so it equals the literal 0.1f exactly.
    EXPECT_EQ(0.1f, d->valueForKey("real")->floatValue());
    EXPECT_FALSE(d->valueForKey("no")->boolValue());
}

TEST_F(PlistTest, anArrayRootReadsFromAFileAndFromMemory) {
    // Neither an XML declaration nor a document type is present, and the reader has to accept
    // that.
    const std::string xml =
        "<plist version=\"1.0\"><array><string>妖怪</string><array><integer>1</integer></array>"
        "<dict><key>k</key><string>v</string></dict></array></plist>";
    dir.write("plist/list.plist", xml);
    // One loop body serves both readers, so the file and the memory route are held to the same
    // result.
    for (CCArray* a : {files()->createCCArrayWithContentsOfFile("plist/list.plist"),
                       files()->createCCArrayWithContentsOfData(xml.data(), xml.size())}) {
        ASSERT_NE(nullptr, a);
        ASSERT_EQ(3u, a->count());
        EXPECT_EQ("妖怪", text(a, 0));
        EXPECT_EQ("1", text(dynamic_cast<CCArray*>(a->objectAtIndex(1)), 0));
        EXPECT_EQ("v", text(dynamic_cast<CCDictionary*>(a->objectAtIndex(2)), "k"));
    }
}

TEST_F(PlistTest, anIntegerKeyedDictionaryIsWrittenWithDecimalKeys) {
    auto* d = CCDictionary::create();
    // Integer keys are written as decimal text, so 7 and -3 come back as the string keys "7" and
    // "-3", and the lookups below have to use strings.
    d->setObject(CCString::create("a"), 7);
    d->setObject(CCString::create("b"), -3);
    const std::string path = dir.str() + "/keys.plist";
    ASSERT_TRUE(files()->writeToFile(d, path));
    CCDictionary* back = files()->createCCDictionaryWithContentsOfFile(path);
    EXPECT_EQ("a", text(back, "7"));
    EXPECT_EQ("b", text(back, "-3"));
}

TEST_F(PlistTest, malformedOrMismatchedInputGivesNullWithALogLine) {
    // The first three cases cannot be parsed as a property list; the last one is well formed and
    // fails only because its root is an array.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not xml", "not a property list at all"},
        {"unterminated", "<plist version=\"1.0\"><dict><key>a</key><string>x</string>"},
        {"array where a dictionary is wanted", "<plist version=\"1.0\"><array/></plist>"},
    };
    for (const auto& [label, xml] : cases) {
        SCOPED_TRACE(label);
        dir.write("bad.plist", xml);
        lvtest::LogCapture log;
        EXPECT_EQ(nullptr, files()->createCCDictionaryWithContentsOfData(xml.data(), xml.size()));
        EXPECT_FALSE(log.lines().empty());
        // Cleared so that the checks below see only what the file reader logs, not the lines of
        // the memory reader above.
        log.clear();
        EXPECT_EQ(nullptr, files()->createCCDictionaryWithContentsOfFile(dir.str() + "/bad.plist"));
        ASSERT_FALSE(log.lines().empty());
        // The last line must name the file, which tells a maintainer which of many files was bad.
        EXPECT_NE(std::string::npos, log.lines().back().find("bad.plist"));
    }
    lvtest::LogCapture log;
    const std::string dictXml = "<plist version=\"1.0\"><dict/></plist>";
    EXPECT_EQ(nullptr, files()->createCCArrayWithContentsOfData(dictXml.data(), dictXml.size()));
    EXPECT_EQ(nullptr, files()->createCCDictionaryWithContentsOfFile("plist/missing.plist"));
    // Exactly one line for each of the two calls above: a dictionary where an array is wanted, and
    // a file that does not exist.
    EXPECT_EQ(2u, log.lines().size());
}

TEST_F(PlistTest, hostileNestingIsRefusedInsteadOfExhaustingTheStack) {
    // All the arrays are closed again, so depth is the one thing that can get this document
    // refused.
    std::string xml = "<plist version=\"1.0\"><dict><key>a</key>";
    for (int i = 0; i < 1000; ++i) xml += "<array>";
    for (int i = 0; i < 1000; ++i) xml += "</array>";
    xml += "</dict></plist>";
    lvtest::LogCapture log;
    EXPECT_EQ(nullptr, files()->createCCDictionaryWithContentsOfData(xml.data(), xml.size()));
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(PlistTest, aZeroByteInAKeyOrAStringIsRefusedAndOnlyEndingZerosAreLeftOut) {
    using namespace std::string_literals;
    const std::string head = "<plist version=\"1.0\"><dict><key>", tail = "</string></dict></plist>";
    // The s suffix builds strings with a known length; a plain literal would end at the embedded
    // zero and the case would test nothing.
    for (const std::string& xml : {head + "a\0b</key><string>x"s + tail, head + "a</key><string>x\0y"s + tail}) {
        lvtest::LogCapture log;
        EXPECT_EQ(nullptr, files()->createCCDictionaryWithContentsOfData(xml.data(), xml.size()));
        // The offset counts bytes from the start of the whole document. The head is 32 bytes long,
        // so the zero in the key is at 33 and the one in the string at 48.
        EXPECT_TRUE(log.contains("a zero byte at offset " + std::to_string(xml.find('\0'))));
    }
    // Zeros after the closing tag are counted in the size passed in, yet they must not spoil the
    // document.
    const std::string terminated = head + "a</key><string>x" + tail + "\0\0"s;
    CCDictionary* read = files()->createCCDictionaryWithContentsOfData(terminated.data(), terminated.size());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ("x", read->valueForKey("a")->getString());
}

TEST_F(PlistTest, anObjectWithNoPropertyListFormRefusesTheWriteAndKeepsTheOldFile) {
    struct Opaque : CCObject {};
    const std::string path = dir.str() + "/eventinformation.bin";
    ASSERT_TRUE(files()->writeToFile(makeParty(), path));
    const std::string before = lvtest::readFile(path);

    auto* d = CCDictionary::create();
    // A valid entry comes before the bad one, so a writer that put out entries as it went would
    // already have damaged the file when it met the failure.
    d->setObject(CCString::create("fine"), "first");
    auto* inner = CCArray::create();
    auto* opaque = new Opaque();
    inner->addObject(opaque);
    // The array holds its own reference, so giving up the creator's reference leaves the object
    // alive inside it.
    opaque->release();
    d->setObject(inner, "list");
    lvtest::LogCapture log;
    EXPECT_FALSE(files()->writeToFile(d, path));
    // The log names the key under which the unwritable object was found, even though the object
    // sits one level deeper, in the array.
    EXPECT_TRUE(log.contains("list"));
    // The refusal has to come before the old file is touched, so its bytes must be identical.
    EXPECT_EQ(before, lvtest::readFile(path));
    EXPECT_FALSE(files()->writeToFile(nullptr, path));
}

}  // namespace
