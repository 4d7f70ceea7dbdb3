// What the sample builder writes for each kind of file, read back by the engine and the game as they
// read the real ones: animations, pictures, sounds, bitmap fonts, players' files, and what it refuses.

#include "AudioTestSupport.h"
#include "CCAudioEngine.h"
#include "CCAutoreleasePool.h"
#include "CCBMFontConfiguration.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCImage.h"
#include "CCMenuItemFlashSprite.h"
#include "GLTestSupport.h"
#include "PixelFont.h"
#include "SampleDeployment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using sample::Colour;
using sample::SampleDeployment;
using sample::SampleScene;
using sample::SampleSymbol;

namespace {

// Shared by the fixture's deployment and by the ones the refusal test builds for itself.
const sample::SampleKeys kKeys{"testdata", "testbttl"};

// Reads four bytes per pixel in R, G, B, A order, rows one after another with no padding. In a
// picture 120 wide, pixel (3, 3) starts at byte (3 * 120 + 3) * 4 = 1452. There is no bounds
// check, so callers assert that the image loaded and pass points inside it.
ccColor4B pixelOf(const CCImage& image, int x, int y) {
    const uint8_t* p = image.getData().data() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return ccc4(p[0], p[1], p[2], p[3]);
}

// How many pixels of a rectangle differ from the colour (the label's ink).
int inkIn(const CCImage& image, int x0, int y0, int x1, int y1, ccColor4B fill) {
    // The right and bottom edges are exclusive, and alpha plays no part: each pixel adds 1 if red,
    // green or blue differs from the fill, otherwise 0.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const ccColor4B p = pixelOf(image, x, y);
            n += p.r != fill.r || p.g != fill.g || p.b != fill.b;
        }
    return n;
}

// Falls back to the working directory when LV_BINARY_DIR is not set, so a run by hand has to start
// from the build folder.
std::string binary(const std::string& tool) {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/tools/" + tool;
}

// A board of three symbols (a picture, a button, a small picture) and a second scene of one.
std::vector<SampleScene> board() {
    // x and y are centres, counted from the top left: "bg" at (320, 100), 640 by 200, covers x 0
    // to 640 and y 0 to 200. The pixel checks in the animation test are worked out from these
    // numbers, so moving or resizing a symbol means changing them too.
    return {
        {"main",
         {
             {.name = "bg", .x = 320, .y = 100, .width = 640, .height = 200, .colour = {200, 30, 30}},
             {.name = "ok", .kind = SampleSymbol::Kind::Button, .x = 320, .y = 600, .width = 200, .height = 80,
              .colour = {30, 160, 60}, .image = "btn_ok.png"},
             {.name = "icon", .x = 100, .y = 900, .width = 60, .height = 60, .colour = {40, 60, 220}},
         },
         30},
        {"second", {{.name = "only", .x = 320, .y = 548, .width = 100, .height = 100, .colour = {250, 250, 0}}}},
    };
}

class SampleWriter : public lvtest::GLTest {
protected:
    // Returns void because ASSERT_TRUE needs that. The target is a subfolder of the temporary one,
    // kept apart from the test's own outputs, since a folder that already holds something is
    // refused.
    void write() {
        std::string error;
        ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;
    }
    std::string at(const std::string& relative) const { return dir.str() + "/d/" + relative; }
    // The file utilities and the autorelease pool are shared by the whole process. Without this
    // reset a later test would still search this test's folder. It runs before the fixture's
    // members are destroyed.
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setSearchPaths({});
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        CCPoolManager::sharedPoolManager()->finalize();
    }

    lvtest::TempDir dir;
    SampleDeployment deployment{kKeys};
};

TEST_F(SampleWriter, anAnimationHasItsScenesWithTheSymbolsInOrderAndEachColourWhereItWasPut) {
    deployment.addAnimation("test/board", board()).packaged();
    write();
    // With this search path the player finds "test/board" without folder or extension, although
    // the file itself is assets/flash/test/board.bin.
    CCFileUtils::sharedFileUtils()->setSearchPaths({at("assets") + "/"});
    CCFlashPlayer* player = CCFlashPlayer::create("test/board");
    ASSERT_NE(nullptr, player);
    ASSERT_EQ(2u, player->getSceneCount());
    EXPECT_STREQ("main", player->getSceneNameForIndex(0));
    EXPECT_STREQ("second", player->getSceneNameForIndex(1));
    player->setSceneForIndex(0);
    // Counts and indices refer to the scene set just before. This one is an ASSERT because indices
    // 1 and 2 are read next.
    ASSERT_EQ(3u, player->getObjectCount());
    EXPECT_NE(nullptr, dynamic_cast<CCMenuItemFlashSprite*>(player->getObjectFromIndex(1))) << "the button is symbol 1";
    EXPECT_EQ(player->getObjectFromLayerName("icon"), player->getObjectFromIndex(2));
    player->setSceneForIndex(1);
    EXPECT_EQ(1u, player->getObjectCount());

    const std::string shot = dir.str() + "/board.png";
    // The viewer runs as a separate process. Its output goes to a file so that a failure can show
    // what it said, and the paths are quoted for the shell.
    const std::string command = "'" + binary("flashview/flashview") + "' '" + at("assets/flash/test/board.bin") +
                                "' --out '" + shot + "' >'" + dir.str() + "/info' 2>&1";
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not an exit code: exit code 3 would arrive as 768. A viewer
    // ended by a signal has no exit code and counts as -1.
    ASSERT_EQ(0, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) << lvtest::readFile(dir.str() + "/info");
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageFile(shot));
    ASSERT_EQ(1096, image->getHeight());
    // Points inside each symbol's border, away from its label; the picture's rows run from the top.
    EXPECT_EQ(ccc4(200, 30, 30, 255), pixelOf(*image, 10, 100));
    // The button spans x 220 to 420, so 225 is five pixels in from its left edge. In the same way
    // (73, 873) is three pixels inside the icon's top left corner at (70, 870).
    EXPECT_EQ(ccc4(30, 160, 60, 255), pixelOf(*image, 320 - 95, 600));
    EXPECT_EQ(ccc4(40, 60, 220, 255), pixelOf(*image, 100 - 27, 900 - 27));
    // Row 300 lies between the picture, which ends at 200, and the button, which starts at 560.
    EXPECT_EQ(0, pixelOf(*image, 320, 300).a) << "nothing between the symbols";
    EXPECT_GT(inkIn(*image, 0, 0, 640, 200, ccc4(200, 30, 30, 255)), 100) << "\"0:bg\" is written on the picture";

    const std::string info = "'" + binary("flashview/flashview") + "' '" + at("assets/flash/test/board.bin") +
                             "' --info >'" + dir.str() + "/info' 2>&1";
    ASSERT_EQ(0, std::system(info.c_str()));
    const std::string listing = lvtest::readFile(dir.str() + "/info");
    EXPECT_NE(std::string::npos, listing.find("layer 0 \"bg\" graphic image \"bg.png\"")) << listing;
    EXPECT_NE(std::string::npos, listing.find("layer 1 \"ok\" button")) << listing;
    // The names are looked for in the raw bytes of the animation file. "btn_ok.png" is not part of
    // "btn_ok_on.png", so each check stands alone; the second name is not given in board(), the
    // writer derives it.
    const std::string bytes = lvtest::readFile(at("assets/flash/test/board.bin"));
    EXPECT_NE(std::string::npos, bytes.find("btn_ok.png")) << "the button's declared picture";
    EXPECT_NE(std::string::npos, bytes.find("btn_ok_on.png")) << "and its pressed picture";
}

TEST_F(SampleWriter, picturesAreLabelledRectanglesAsPngOrWebpByTheirName) {
    deployment.addPicture("png/a.png", 120, 40, {250, 200, 0}, "ABC").packaged();
    deployment.addPicture("png/b.webp", 120, 40, {10, 20, 120}, "ABC").downloaded();
    write();
    struct Case {
        std::string path;
        ccColor4B fill;
        // Offset of the format's mark: a PNG has one byte before "PNG", a WebP has "RIFF" and a
        // four-byte size before "WEBP".
        std::size_t magicAt;
        const char* magic;
    } cases[] = {{"assets/png/a.png", ccc4(250, 200, 0, 255), 1, "PNG"},
                 {"resources/png/b.webp", ccc4(10, 20, 120, 255), 8, "WEBP"}};
    for (const auto& [path, fill, magicAt, magic] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(magic, lvtest::readFile(at(path)).substr(magicAt, std::string(magic).size()));
        CCRefPtr<CCImage> image = CCImage::create();
        ASSERT_TRUE(image->initWithImageFile(at(path)));
        EXPECT_EQ(120, image->getWidth());
        EXPECT_EQ(40, image->getHeight());
        // An exact comparison, so the WebP encoding must keep the fill colour unchanged here as
        // well.
        EXPECT_EQ(fill, pixelOf(*image, 3, 3));
        // The outer two pixels on each side are left out, so that the count is about the label and
        // not the rim.
        EXPECT_GT(inkIn(*image, 2, 2, 118, 38, fill), 50);
    }
}

TEST_F(SampleWriter, aSoundPlaysThroughTheMixerUnderItsMp3NameAndEndsByItself) {
    // Comes before the first use of the shared engine, so the test needs no sound hardware.
    lvtest::useDummyAudioDriver();
    deployment.addSound("se/se_01.mp3", 0.15, 440).packaged();
    deployment.addSound("bgm/bgm_01.mp3", 0.5, 330).packaged();
    deployment.addSound("se/tone.wav", 0.15, 440).packaged();
    write();
    // MPEG frames under an ".mp3" name (the music player decodes by the name), a WAV file otherwise.
    for (const char* mp3 : {"assets/se/se_01.mp3", "assets/bgm/bgm_01.mp3"}) {
        const std::string bytes = lvtest::readFile(at(mp3));
        ASSERT_GE(bytes.size(), 4u) << mp3;
        // The cast matters where char is signed: 0xFF would otherwise compare as -1. A frame sync
        // is eleven set bits, this byte and the top three of the next, which the 0xE0 mask picks
        // out.
        EXPECT_EQ(0xFF, static_cast<unsigned char>(bytes[0])) << mp3 << ": a frame sync first";
        EXPECT_EQ(0xE0, static_cast<unsigned char>(bytes[1]) & 0xE0) << mp3;
    }
    const std::string wav = lvtest::readFile(at("assets/se/tone.wav"));
    EXPECT_EQ(0u, wav.find("RIFF"));
    EXPECT_EQ(8u, wav.find("WAVE"));
    // A 44-byte header, then two bytes per sample at 22050 samples a second: 0.15 s gives 3307.5,
    // cut to 3307, so the file has 44 + 6614 = 6658 bytes.
    EXPECT_EQ(44u + 2 * static_cast<std::size_t>(0.15 * 22050), wav.size());
    CCAudioEngine* audio = CCAudioEngine::sharedEngine();
    // Starts before the first sound, so anything logged while loading or playing makes the check
    // at the end fail.
    lvtest::LogCapture log;
    for (const char* effect : {"assets/se/se_01.mp3", "assets/se/tone.wav"}) {
        const unsigned id = audio->playEffect(at(effect).c_str());
        ASSERT_NE(0u, id) << effect;
        EXPECT_EQ(CCAudioState::Playing, audio->getEffectState(id));
        // Waits for the sound to end without being stopped, as the state changes while playback
        // runs on.
        EXPECT_TRUE(lvtest::eventually([&] { return audio->getEffectState(id) == CCAudioState::Stopped; }));
    }
    audio->playBackgroundMusic(at("assets/bgm/bgm_01.mp3").c_str(), false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "the music decodes";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    CCAudioEngine::end();
}

TEST_F(SampleWriter, aBitmapFontAndItsPageGoTogetherAndDrawEveryCharacterOfThePixelFont) {
    deployment.addFont(3).downloaded().packaged();
    write();
    CCRefPtr<CCBMFontConfiguration> font = CCBMFontConfiguration::create(at("assets/fonts/bmp_fnt_24.fnt").c_str());
    ASSERT_NE(nullptr, font.get());
    EXPECT_TRUE(fs::exists(at("assets/fonts/bmp_fnt_24.png")));
    EXPECT_TRUE(fs::exists(at("resources/fonts/bmp_fnt_24.png"))) << "the page goes wherever the font goes";
    CCRefPtr<CCImage> page = CCImage::create();
    ASSERT_TRUE(page->initWithImageFile(at("assets/fonts/bmp_fnt_24.png")));
    // 'A' follows the space and the ten digits: its glyph's top row (".###.") at scale 3, in cells wide
    // enough for the Chinese characters.
    const int cellW = sample::pixelfont::kWideAdvance * 3 + 1, x = 11 * cellW;
    EXPECT_EQ(0, pixelOf(*page, x, 0).a);
    // The row's first dot is blank and three pixels wide at this scale, so ink starts at x + 3.
    // Five columns times 3 also give the width of 15 expected below.
    EXPECT_EQ(ccc4(255, 255, 255, 255), pixelOf(*page, x + 3, 0));
    const std::string fnt = lvtest::readFile(at("assets/fonts/bmp_fnt_24.fnt"));
    EXPECT_NE(std::string::npos, fnt.find("char id=65 x=" + std::to_string(x) + " y=0 width=15 height=21")) << fnt;
    // Every printable ASCII character, and the Chinese ones the game writes in its bitmap fonts.
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        EXPECT_NE(std::string::npos, fnt.find("char id=" + std::to_string(static_cast<int>(c)) + " ")) << int(c);
    for (char32_t c : {U'還', U'有', U'最', U'大'})
        EXPECT_NE(std::string::npos, fnt.find("char id=" + std::to_string(static_cast<int>(c)) + " ")) << int(c);
    // 0x20 to 0x7E inclusive is 126 - 32 + 1 = 95 characters; the wide ones are added to that.
    EXPECT_NE(std::string::npos, fnt.find("chars count=" + std::to_string(95 + sample::pixelfont::wideCharacters().size())));
}

TEST_F(SampleWriter, aNamedPlayersRepliesAndDataFilesGoToTheirOwnFolders) {
    // All replies but the last get a number, and the last takes the plain name: three replies
    // become Svc.a.1, Svc.a.2 and Svc.a. A single reply, like Svc.b below, has only the plain
    // name.
    deployment.addReplies("Svc.a", {R"({"code":1})", R"({"code":2})", R"({"code":3})"});
    // Calls chained after player() go to that player's folders. The data holds zero bytes, so its
    // length is given; without it the string would end after the first byte.
    deployment.player("quester").addReply("Svc.b", R"({"code":4})").addDataFile("game_manager_data.bin", std::string("\x0e\0\0\0", 4));
    write();
    EXPECT_EQ(R"({"code":1})", lvtest::readFile(at("replies/Svc.a.1.json")));
    EXPECT_EQ(R"({"code":2})", lvtest::readFile(at("replies/Svc.a.2.json")));
    EXPECT_EQ(R"({"code":3})", lvtest::readFile(at("replies/Svc.a.json")));
    EXPECT_FALSE(fs::exists(at("replies/Svc.a.3.json")));
    EXPECT_EQ(R"({"code":4})", lvtest::readFile(at("replies/quester/Svc.b.json")));
    EXPECT_EQ(std::string("\x0e\0\0\0", 4), lvtest::readFile(at("data/quester/game_manager_data.bin")));
}

TEST(SampleWriterRefusals, aFileWithoutDestinationAnUnknownFontAnUnsafeNameOrAFolderInUseIsRefused) {
    struct Case {
        const char* name;
        // The add calls report nothing themselves; a bad entry shows up when write() returns false
        // and fills in the error.
        std::function<void(SampleDeployment&)> fill;
        const char* says;
    } cases[] = {
        {"no destination", [](SampleDeployment& d) { d.addFile("a.txt", "x"); }, "neither packaged nor downloaded"},
        {"unknown font", [](SampleDeployment& d) { d.addFont(99).packaged(); }, "no bitmap font kind 99"},
        {"unsafe path", [](SampleDeployment& d) { d.addFile("../a.txt", "x").packaged(); }, "unsafe file path"},
        {"unsafe target", [](SampleDeployment& d) { d.addReply("../Svc", "{}"); }, "unsafe reply target"},
        {"unsafe player", [](SampleDeployment& d) { d.player("a/b").addReply("Svc", "{}"); }, "unsafe player name"},
    };
    for (const Case& c : cases) {
        lvtest::TempDir dir;
        SampleDeployment d(kKeys);
        c.fill(d);
        std::string error;
        EXPECT_FALSE(d.write(dir.str() + "/d", &error)) << c.name;
        // A substring is enough, so the message may also name the offending entry.
        EXPECT_NE(std::string::npos, error.find(c.says)) << c.name << ": " << error;
        EXPECT_FALSE(fs::exists(dir.path() / "a.txt")) << c.name;
    }
    // Here the folder itself is the target. The entry added is a valid one, so the refusal can
    // only come from the file already there, which must keep its content.
    lvtest::TempDir used;
    used.write("keep.txt", "mine");
    SampleDeployment d(kKeys);
    d.addFile("a.txt", "x").packaged();
    std::string error;
    EXPECT_FALSE(d.write(used.str(), &error));
    EXPECT_NE(std::string::npos, error.find("not an empty folder")) << error;
    EXPECT_EQ("mine", lvtest::readFile(used.str() + "/keep.txt"));
}

}  // namespace
