// The viewer run as the maintainers run it: a real process, real files, its exit status and output.

#include "CCGeometry.h"
#include "CCImage.h"
#include "FlashFileWriter.h"
#include "FlashImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace flashwriter;

namespace {

// A status of -1 means the shell did not end by a normal exit. Real exit statuses run from 0 to
// 255, so -1 can match none that a test expects.
struct Outcome {
    int status = -1;
    std::string out, err;
    // Cuts the error text at newlines. The newline that ends the text adds no empty line, so "a\n"
    // gives one line, while "a\n\n" gives two, the second empty. Text without a final newline
    // still yields its last line. The tests that demand exactly one line of complaint depend on
    // this.
    std::vector<std::string> errLines() const {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < err.size()) {
            std::size_t nl = err.find('\n', at);
            if (nl == std::string::npos) nl = err.size();
            lines.push_back(err.substr(at, nl - at));
            // When no newline was left, nl is the size of the text, so this lands one past it and
            // the loop ends.
            at = nl + 1;
        }
        return lines;
    }
};

class FlashView : public ::testing::Test {
protected:
    void SetUp() override {
        // The test runs from its own build folder; the tool sits beside it.
        const char* bin = std::getenv("LV_BINARY_DIR");
        // Without the variable the path starts from the running test program: canonical follows
        // the /proc link to it, and the two parent_path calls drop its file name and then its
        // folder, so /b/tests/t gives /b.
        const std::filesystem::path build =
            bin ? std::filesystem::path(bin) : std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
        m_exe = (build / "tools" / "flashview" / "flashview").string();
        // A failed ASSERT in SetUp keeps the test body from running, so a tool that was not built
        // is reported by its path and not as an odd exit status later.
        ASSERT_TRUE(std::filesystem::exists(m_exe)) << m_exe;
    }

    // The arguments go to the shell unquoted, so they split at blanks and a path in them must hold
    // none. Each call truncates the same two files in the test's folder, so a second run in one
    // test reads only its own output.
    Outcome run(const std::string& args) {
        const std::string out = dir.str() + "/stdout", err = dir.str() + "/stderr";
        const std::string command = m_exe + " " + args + " >" + out + " 2>" + err;
        const int raw = std::system(command.c_str());
        Outcome r;
        // std::system returns a wait status, not the exit code, so the code has to be taken out
        // with the wait macros before it is compared with 0, 1 or 2.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = lvtest::readFile(out);
        r.err = lvtest::readFile(err);
        return r;
    }

    // A red 20 × 20 box at (100, 100) that moves 30 points right over 30 frames, and a second scene.
    std::string writeBox(const std::string& relative) {
        // Both scenes draw the one red image. Scene 0 moves it, scene 1 keeps it far away at (300,
        // 500), so a pixel at either place tells which scene was drawn.
        FlashFileWriter w;
        ImageId red = w.addImage({.name = "red", .data = solidPng(20, 20, {255, 0, 0, 255})});
        Tracks t;
        t.position = {{.frames = 30, .tween = true, .x = 130, .y = 100}};
        w.addScene("move", 30).layers.push_back(Layer::graphic("box", red).at(100, 100).withTracks(t));
        w.addScene("still", 5).layers.push_back(Layer::graphic("box", red).at(300, 500));
        return dir.write(relative, w.build());
    }

    // The picture's pixel at design point (x, y) with y up, for a frame of the given height and scale.
    static ccColor4B pixel(const CCImage& image, float x, float y, float scale = 1) {
        // With y up and rows stored from the top, point (100, 100) of a picture 1096 high is
        // column 100, row 1096 - 1 - 100 = 995. At scale 0.5 and height 548, point (300, 500) is
        // column 150, row 547 - 250 = 297. The point must lie inside the picture, as the index is
        // not checked.
        const int px = static_cast<int>(x * scale);
        const int py = image.getHeight() - 1 - static_cast<int>(y * scale);
        const uint8_t* p = image.getData().data() + (static_cast<std::size_t>(py) * image.getWidth() + px) * 4;
        return ccc4(p[0], p[1], p[2], p[3]);
    }

    // Null stands for a picture that could not be loaded, so callers assert on the result before
    // they look at its pixels.
    CCImage* decode(const std::string& path) {
        auto* image = CCImage::create();
        return image->initWithImageFile(path) ? image : nullptr;
    }

    // GoogleTest builds a new fixture object for each test, so files written under the same name
    // in two tests do not meet.
    lvtest::TempDir dir;
    std::string m_exe;
};

TEST_F(FlashView, infoListsScenesAndTheirLayers) {
    FlashFileWriter w;
    // The image gets a name and no pixel data, so the listing has to succeed on the name alone.
    ImageId img = w.addImage({.name = "icon.png"});
    ClipId clip = w.addClip({Layer::graphic("x", img)});
    ButtonId button = w.addButton({Layer::graphic("", img)});
    Scene& s = w.addScene("top", 45);
    s.layers.push_back(Layer::graphic("pic", img).masking(1));
    s.layers.push_back(Layer::movieClip("group", clip).blend(1));
    s.layers.push_back(Layer::buttonLayer("ok", button));
    s.layers.push_back(Layer::empty("gap"));
    s.layers.push_back(Layer::event("(quake)", {{3, 1}, {9, 2}}, true));
    w.addScene("blank", 0);
    Layout layout;
    const std::string file = dir.write("anim.bin", w.build(&layout));
    const Outcome r = run(file + " --info");
    EXPECT_EQ(r.status, 0) << r.err;
    char clipLine[128], buttonLine[128];
    // The definition values are known only after build has filled layout, so these two lines are
    // formatted from it: the clip was added first and is entry 0, the button is entry 1.
    std::snprintf(clipLine, sizeof clipLine, "  layer 1 \"group\" clip definition 0x%x children 1 blend 1\n", layout.definitions[0]);
    std::snprintf(buttonLine, sizeof buttonLine, "  layer 2 \"ok\" button definition 0x%x children 1\n", layout.definitions[1]);
    // The whole output is compared, so a change to the order, the indentation or a label of the
    // listing has to be made here as well.
    EXPECT_EQ(r.out, std::string("scene 0 \"top\" length 45 layers 5\n") +
                         "  layer 0 \"pic\" graphic (mask of 1) image \"icon.png\"\n" + clipLine + buttonLine +
                         "  layer 3 \"gap\" empty -\n"
                         "  layer 4 \"(quake)\" event events 2 loop\n"
                         "scene 1 \"blank\" length 0 layers 0\n");
}

TEST_F(FlashView, drawsTheSceneAsBuiltOrAfterSomeFrames) {
    const std::string file = writeBox("box.bin");
    const std::string first = dir.str() + "/first.png", later = dir.str() + "/later.png";
    // Without --frame the scene is drawn with the box at its starting place.
    ASSERT_EQ(run(file + " --out " + first).status, 0);
    const Outcome r = run(file + " --frame 16 --out " + later);
    ASSERT_EQ(r.status, 0) << r.err;
    CCImage* a = decode(first);
    CCImage* b = decode(later);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getWidth(), 640);
    EXPECT_EQ(a->getHeight(), 1096);
    EXPECT_EQ(pixel(*a, 100, 100), ccc4(255, 0, 0, 255));
    // The box is 20 wide around x = 100 and so covers 90 to 110. Column 112 lies just outside it
    // and must be fully transparent.
    EXPECT_EQ(pixel(*a, 112, 100).a, 0);
    // After 16 steps the box has moved 15 of its 30 points.
    EXPECT_EQ(pixel(*b, 112, 100), ccc4(255, 0, 0, 255));
    // Moved by 15, the box covers 105 to 125, so 112 is now red and 95 is bare again. The pair of
    // checks catches a box that was stretched or drawn twice as well as one that stood still.
    EXPECT_EQ(pixel(*b, 95, 100).a, 0);
}

TEST_F(FlashView, drawsAnotherSceneAndFitsTheDesignIntoAnotherFrameSize) {
    const std::string file = writeBox("box.bin");
    const std::string out = dir.str() + "/small.png";
    // 320x548 is half of 640x1096 in both directions, which is why the checks below pass 0.5 as
    // the scale.
    const Outcome r = run(file + " --scene 1 --size 320x548 --out " + out);
    ASSERT_EQ(r.status, 0) << r.err;
    CCImage* image = decode(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getHeight(), 548);
    EXPECT_EQ(pixel(*image, 300, 500, 0.5f), ccc4(255, 0, 0, 255));
    // Scene 0 has its box here, so an empty pixel shows that --scene was obeyed.
    EXPECT_EQ(pixel(*image, 100, 100, 0.5f).a, 0);
}

TEST_F(FlashView, findsFlashFilesBesideTheAnimationAndUnderTheAssetsFolder) {
    // A named sheet under <folder>/flash/png, the animation in <folder>/flash.
    const auto sheet = solidPng(10, 10, {0, 0, 255, 255});
    dir.write("game/flash/png/ui.png", sheet);
    dir.write("game/flash/png/ui.plist", sheetPlist("ui.png", 10, 10, {{.name = "blue", .width = 10, .height = 10}}));
    FlashFileWriter w;
    // The animation now refers to the sheet by name, and its image "blue" carries no pixels, so a
    // blue pixel in the result can come only from ui.png.
    w.setNamedSheet("ui");
    ImageId blue = w.addImage({.name = "blue"});
    w.addScene("s", 1).layers.push_back(Layer::graphic("b", blue).at(50, 50));
    const std::string file = dir.write("game/flash/sheet.bin", w.build());
    const std::string out = dir.str() + "/sheet.png";
    ASSERT_EQ(run(file + " --out " + out).status, 0);
    CCImage* image = decode(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixel(*image, 50, 50), ccc4(0, 0, 255, 255));

    // The same animation elsewhere finds its sheet through --assets.
    const std::string moved = dir.write("elsewhere/sheet.bin", w.build());
    const std::string out2 = dir.str() + "/moved.png";
    // --assets names the folder above flash, not flash itself. No png folder lies beside the moved
    // animation, so this option is the only way to the sheet.
    const Outcome r = run(moved + " --assets " + dir.str() + "/game --out " + out2);
    ASSERT_EQ(r.status, 0) << r.err;
    CCImage* image2 = decode(out2);
    ASSERT_TRUE(image2);
    EXPECT_EQ(pixel(*image2, 50, 50), ccc4(0, 0, 255, 255));
}

TEST_F(FlashView, aBadFileGivesOneLineStatusOneWhenReadAndTwoWhenNot) {
    const std::string junk = dir.write("junk.bin", std::string(100, 'j'));
    // The first file can be read but holds no animation, which gives 1; the second cannot be read
    // at all, which gives 2.
    const std::pair<std::string, int> cases[] = {{junk, 1}, {dir.str() + "/missing.bin", 2}};
    for (const auto& [file, status] : cases) {
        SCOPED_TRACE(file);
        const Outcome r = run(file + " --info");
        EXPECT_EQ(r.status, status);
        EXPECT_TRUE(r.out.empty());
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        // Only the last part of the path is looked for, so the message may print the file with or
        // without its folder.
        EXPECT_NE(r.err.find(file.substr(file.rfind('/') + 1)), std::string::npos) << r.err;
    }
}

TEST_F(FlashView, aPictureThatCannotBeWrittenGivesStatusOneAndNoSuccess) {
    const std::string file = writeBox("box.bin");
    // A full device takes the bytes into the stream's buffer and refuses them when it is flushed; a
    // folder cannot be opened at all.
    for (const std::string& target : {std::string("/dev/full"), dir.str()}) {
        SCOPED_TRACE(target);
        const Outcome r = run(file + " --out " + target);
        EXPECT_EQ(r.status, 1) << r.err;
        // Exactly one line is allowed, so a message of success next to the complaint would fail
        // here too.
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    }
}

TEST_F(FlashView, badArgumentsGiveStatusTwo) {
    const std::string file = writeBox("box.bin");
    // Among these, the file alone is refused because it asks for neither --info nor --out, and
    // scene 5 because writeBox makes only scenes 0 and 1. The box file itself is valid, so the
    // refusals come from the arguments.
    for (const std::string& args : {std::string(""), file + " --bogus", file + " --size 10", file + " --scene x --info",
                                    file, file + " --scene 5 --out " + dir.str() + "/x.png", file + " --frame"}) {
        SCOPED_TRACE(args);
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
