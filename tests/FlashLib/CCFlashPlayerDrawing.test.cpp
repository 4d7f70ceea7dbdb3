// The animation player drawn for real: masks, buttons, digits, sheets, substitutions, colour and
// programs, and everything coming back after the GL context is lost.

#include "CCFlashPlayer.h"

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCFlashSprite.h"
#include "CCLayer.h"
#include "CCMenuItemFlashSprite.h"
#include "CCNotificationCenter.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureReloadList.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace flashtest;
using namespace flashwriter;

namespace {

// The background that shows wherever nothing was drawn. Tests compare it with EXPECT_EQ, because
// an untouched pixel must match exactly, while drawn colours go through near, which allows for
// rounding in blending and shaders.
const ccColor4B kBlack = ccc4(0, 0, 0, 255);

// A callback target that records instead of acting: each handler appends its own word, so a test
// can check both which callbacks fired and in what order. It is a CCNode so that a scene can own
// it.
class Buttons : public CCNode {
public:
    // Follows the usual cocos2d-x pattern of construct, init, autorelease. The caller owns no
    // reference, so the node has to be added to a parent before the autorelease pool is drained.
    static Buttons* create() {
        auto* b = new Buttons();
        b->init();
        b->autorelease();
        return b;
    }
    void onPush(CCObject*) { calls.push_back("push"); }
    void onSelected(CCObject*) { calls.push_back("selected"); }
    void onUnselected(CCObject*) { calls.push_back("unselected"); }
    // Words in call order. Tests clear it between gestures, so that each comparison covers one
    // gesture only.
    std::vector<std::string> calls;
};

class PlayerDrawing : public FlashGLTest {
protected:
    // Adds a square, single-colour PNG under the given name. The returned id is what layers refer
    // to, while players look pictures up by the name.
    static ImageId solidImage(FlashFileWriter& w, const std::string& name, Pixel p, int size = 20) {
        return w.addImage({.name = name, .data = solidPng(size, size, p)});
    }
    // A scene with a 40 × 40 button centred at (200, 200): green normal, grey disabled, blue pressed.
    static FlashFileWriter buttonAnimation() {
        FlashFileWriter w;
        ImageId normal = solidImage(w, "normal", {0, 255, 0, 255}, 40);
        ImageId disabled = solidImage(w, "disabled", {128, 128, 128, 255}, 40);
        ImageId pressed = solidImage(w, "pressed", {0, 0, 255, 255}, 40);
        // Child 0 normal, 1 disabled, 2 selected.
        ButtonId button = w.addButton({Layer::graphic("", normal), Layer::graphic("", disabled), Layer::graphic("", pressed)});
        // The anchor (20, 20) is half of the 40-point picture, so the button spans 180 to 220 on
        // both axes. A touch at (205, 195) therefore hits it, and a pixel read at x 225 lies
        // outside.
        w.addScene("s", 10).layers.push_back(Layer::buttonLayer("ok", button).at(200, 200).anchored(20, 20));
        return w;
    }
    // Touches arrive in frame pixels with y downward; the frame is the design size here.
    static void touch(bool down, float x, float y) {
        // Both branches use touch id 1, so a begin and a later end count as the same finger. A y
        // of 195 is sent as 1096 - 195 = 901.
        if (down) CCDirector::sharedDirector()->touchesBegan(1, x, 1096 - y);
        else CCDirector::sharedDirector()->touchesEnded(1, x, 1096 - y);
    }
};

TEST_F(PlayerDrawing, aMaskGroupShowsItsLayersOnlyInsideTheStencil) {
    FlashFileWriter w;
    ImageId stencil = solidImage(w, "stencil", {255, 255, 255, 255}, 20);
    ImageId big = solidImage(w, "big", {255, 0, 0, 255}, 100);
    ImageId other = solidImage(w, "other", {0, 255, 0, 255}, 20);
    Scene& s = w.addScene("s", 10);
    // The expectations below have masking(1) clip the layer that follows, "masked", and leave the
    // one after it, "free", alone. Layer order therefore matters: a layer inserted between these
    // would be the one that is clipped.
    s.layers.push_back(Layer::graphic("mask", stencil).at(100, 100).masking(1));
    s.layers.push_back(Layer::graphic("masked", big).at(100, 100));
    s.layers.push_back(Layer::graphic("free", other).at(300, 100));
    CCFlashPlayer* player = load("stencil", w);
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(255, 0, 0, 255)));
    // An off-centre point, 8 away on both axes, shows that the stencil lets through an area and
    // not just its middle.
    EXPECT_TRUE(near(gl.pixelAt(108, 92), ccc4(255, 0, 0, 255)));
    // Inside the big picture but outside the stencil.
    EXPECT_EQ(gl.pixelAt(130, 100), kBlack);
    // The stencil is 20 points wide, so offsets of 30 and 40 from its position are out of its
    // reach. Only the clipping can make these points black, since the 100-point picture would
    // otherwise cover them.
    EXPECT_EQ(gl.pixelAt(100, 140), kBlack);
    EXPECT_TRUE(near(gl.pixelAt(300, 100), ccc4(0, 255, 0, 255)));
}

TEST_F(PlayerDrawing, aButtonShowsItsNormalPressedAndDisabledPicturesAndReportsTouches) {
    CCFlashPlayer* player = load("button", buttonAnimation());
    ASSERT_TRUE(player);
    Buttons* screen = Buttons::create();
    scene->addChild(screen);
    player->setButtonPushCallback(screen, callfuncO_selector(Buttons::onPush));
    player->setButtonSelectedCallback(screen, callfuncO_selector(Buttons::onSelected));
    player->setButtonUnselectedCallback(screen, callfuncO_selector(Buttons::onUnselected));
    player->setSceneForIndex(0);
    // Index 0 is the scene's only layer. The cast checks that a button layer was built as a menu
    // item and gives access to setEnabled, which is used further down.
    auto* item = dynamic_cast<CCMenuItemFlashSprite*>(player->getObjectFromIndex(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getContentSize(), CCSize(40, 40));

    // drawAndRead renders before it reads, whereas gl.pixelAt on the next line reads from the
    // frame already drawn. After any change of state a new draw is needed before pixelAt means
    // anything.
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(0, 255, 0, 255)));
    EXPECT_EQ(gl.pixelAt(225, 200), kBlack);
    touch(true, 205, 195);
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(0, 0, 255, 255)));
    touch(false, 205, 195);
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(0, 255, 0, 255)));
    // The order is part of the contract: on release the button is unselected first and only then
    // reports the push, so a push handler finds it already released.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"selected", "unselected", "push"}));

    // A touch that ends outside the button only releases it.
    screen->calls.clear();
    touch(true, 205, 195);
    CCDirector::sharedDirector()->touchesMoved(1, 400, 1096 - 400);
    touch(false, 400, 400);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"selected", "unselected"}));

    // A disabled button has to change its picture and also ignore touches, so the same press and
    // release that gave three calls above must now give none.
    item->setEnabled(false);
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(128, 128, 128, 255)));
    screen->calls.clear();
    touch(true, 205, 195);
    touch(false, 205, 195);
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(PlayerDrawing, aRewoundOrCachedButtonShowsOnlyThePictureOfItsState) {
    FlashFileWriter w = buttonAnimation();
    // A second scene without any picture gives the player somewhere to go, so that scene 0 can be
    // left and entered again.
    w.addScene("other", 10).layers.push_back(Layer::empty("nothing"));
    CCFlashPlayer* player = load("cachedbutton", w);
    ASSERT_TRUE(player);
    // Caching builds the scene's objects before it is ever started, which is why the button can be
    // fetched here without a call to setSceneForIndex.
    player->cacheScene(0);
    auto* item = dynamic_cast<CCMenuItemFlashSprite*>(player->getObjectFromIndex(0));
    ASSERT_TRUE(item && item->getNormalImage() && item->getSelectedImage() && item->getDisabledImage());
    // Reads the three visibility flags in the order normal, selected, disabled. The layers in
    // buttonAnimation are listed as normal, disabled, selected, so the last two positions are
    // swapped between the two lists.
    auto shown = [item] {
        return std::vector<bool>{item->getNormalImage()->isVisible(), item->getSelectedImage()->isVisible(),
                                 item->getDisabledImage()->isVisible()};
    };
    const std::vector<bool> onlyNormal{true, false, false};

    player->rewindAnimation();
    EXPECT_EQ(shown(), onlyNormal);
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(0, 255, 0, 255)));

    // A cached start rewinds too.
    player->setSceneForIndex(1);
    player->setSceneForIndex(0);
    // The same pointer proves that the cached object was reused. Had the scene been built afresh,
    // the checks below would say nothing about rewinding a cached button.
    ASSERT_EQ(player->getObjectFromIndex(0), item);
    EXPECT_EQ(shown(), onlyNormal);
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(0, 255, 0, 255)));

    item->setEnabled(false);
    player->rewindAnimation();
    // The rewind must respect the enabled state: a disabled button comes back with its disabled
    // picture, the third flag, and not with the normal one.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(near(drawAndRead(200, 200), ccc4(128, 128, 128, 255)));
}

// --- number display ------------------------------------------------------------------------------------------------------

// Places 0..5 from right to left, 20 points apart, each showing a separator picture at first.
FlashFileWriter digitAnimation(bool doubledNames) {
    FlashFileWriter w;
    ImageId separator = w.addImage({.name = "comma", .data = solidPng(10, 10, {255, 255, 255, 255})});
    for (int d = 0; d < 10; ++d) {
        char name[32];
        // Digit 5 is stored as "number_55.png" with doubled names and as "number_5.png" otherwise.
        // The doubled form goes with UpdateNumber2, the single form with UpdateNumber.
        if (doubledNames) std::snprintf(name, sizeof name, "number_%d%d.png", d, d);
        else std::snprintf(name, sizeof name, "number_%d.png", d);
        // Gives every digit its own colour: 0 becomes (10, 245, 60) and 9 becomes (190, 65, 60).
        // Neighbours differ by 20 in red and in green, so a wrong digit shows up as a wrong pixel.
        // The largest value, 190, fits a byte.
        const auto c = static_cast<uint8_t>(20 * d + 10);
        w.addImage({.name = name, .data = solidPng(10, 10, {c, static_cast<uint8_t>(255 - c), 60, 255})});
    }
    Scene& s = w.addScene("digits", 10);
    // Layer j is place j, so layer indices and places coincide. Place 0 stands at x 300 and place
    // 5 at x 200, and the pixel reads in the tests repeat this formula.
    for (int j = 0; j < 6; ++j) s.layers.push_back(Layer::graphic("place" + std::to_string(j), separator).at(300 - 20.f * j, 100));
    return w;
}

// Repeats the colour formula of digitAnimation, and the two must be changed together. Digit 5, for
// example, gives (110, 145, 60).
ccColor4B digitColour(int d) {
    const auto c = static_cast<uint8_t>(20 * d + 10);
    return ccc4(c, static_cast<uint8_t>(255 - c), 60, 255);
}
// Negative markers cannot collide with a real digit, which is 0 to 9.
constexpr int kSeparator = -1, kHidden = -2;

// One call of the number update with its expected outcome. The ends from and to name places and
// also set the direction of the walk: the ones digit goes to from. Align is 0 for none, 1 for
// centred and 2 for right.
struct NumberCase {
    const char* name;
    unsigned long long value;
    int from, to, align;
    bool separators;
    std::vector<int> places;  // per place 0..5: the digit shown, kSeparator or kHidden
    // The value the update call must return, in points.
    float offset;
};

// Places are 20 points apart, so six places give -120. For 123 three places stay unused, which is
// 60 points: right alignment returns -120 + 60 = -60 and centred alignment -120 + 30 = -90. With
// separators, 1234 keeps the comma at place 3 and moves the thousands digit to place 4. A range
// from 0 to INT_MAX holds 2^31 places, one more than an int can count, hence the float constant.
const NumberCase kNumberCases[] = {
    {"zero shows one digit and hides the rest", 0, 0, 5, 0, false, {0, kHidden, kHidden, kHidden, kHidden, kHidden}, -120},
    {"separators keep every fourth place", 1234, 0, 5, 0, true, {4, 3, 2, kSeparator, 1, kHidden}, -120},
    {"a walk from 5 to 0 puts the ones digit at 5", 987, 5, 0, 0, false, {kHidden, kHidden, kHidden, 9, 8, 7}, -120},
    {"centred alignment offsets by the unused half", 123, 0, 5, 1, false, {3, 2, 1, kHidden, kHidden, kHidden}, -90},
    {"right alignment offsets by the unused places", 123, 0, 5, 2, false, {3, 2, 1, kHidden, kHidden, kHidden}, -60},
    // Ranges as wide as an int: the places that exist still get their digits.
    {"a range up to the largest int", 987, 0, INT_MAX, 0, false, {7, 8, 9, kHidden, kHidden, kHidden},
     -20 * 2147483648.0f},
    {"a range from the smallest int", 987, INT_MIN, 5, 0, false, {7, 8, 9, kHidden, kHidden, kHidden}, 0},
    {"a walk down from the largest int to the smallest", 987, INT_MAX, INT_MIN, 0, false,
     {kHidden, kHidden, kHidden, 9, 8, 7}, 0},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NumberCase. Without it a failing case would be printed as raw bytes instead of its name.
inline void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a test class, so only the parameter interface is added. Deriving
// from TestWithParam as well would bring in a second testing::Test base.
class NumberDisplay : public PlayerDrawing, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberDisplay, putsDigitsIntoTheirPlaces) {
    const NumberCase& c = GetParam();
    // Each case runs through both update functions with the same expectations, so the two must
    // agree on places and offset and differ only in the picture names they use. The trace tells
    // which one failed.
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "UpdateNumber2" : "UpdateNumber");
        CCFlashPlayer* player = load(doubled ? "digits2" : "digits", digitAnimation(doubled));
        ASSERT_TRUE(player);
        player->setSceneForIndex(0);
        const float offset = doubled ? player->UpdateNumber2(c.value, c.from, c.to, c.align, c.separators, {1, 1, 1, 1})
                                     : player->UpdateNumber(c.value, c.from, c.to, c.align, c.separators, {1, 1, 1, 1});
        // Compared within a few units in the last place. The widest case, -20 × 2^31, is exactly
        // representable as a float.
        EXPECT_FLOAT_EQ(offset, c.offset);
        gl.drawNode(scene);
        for (int j = 0; j < 6; ++j) {
            const ccColor4B pixel = gl.pixelAt(300 - 20.f * j, 100);
            const int want = c.places[static_cast<std::size_t>(j)];
            // A hidden place must show pure background, so even the separator picture it started
            // with has to be gone.
            if (want == kHidden) EXPECT_EQ(pixel, kBlack) << "place " << j;
            else if (want == kSeparator) EXPECT_TRUE(near(pixel, ccc4(255, 255, 255, 255))) << "place " << j;
            else EXPECT_TRUE(near(pixel, digitColour(want))) << "place " << j;
        }
        // The scene outlives the loop body. If this player stayed, its digits would be drawn at
        // the same places as those of the second pass and could cover up a mistake there.
        player->removeFromParentAndCleanup(true);
    }
}

INSTANTIATE_TEST_SUITE_P(FlashPlayer, NumberDisplay, ::testing::ValuesIn(kNumberCases));

TEST_F(PlayerDrawing, digitsTakeTheGivenColourAsTheirProgrammableColour) {
    CCFlashPlayer* player = load("digits", digitAnimation(false));
    player->setSceneForIndex(0);
    // The colour multiplies the picture: digit 5 is (110, 145, 60), and a green factor of 0 leaves
    // (110, 0, 60).
    player->UpdateNumber(5, 0, 1, 0, false, {1, 0, 1, 1});
    const ccColor4B five = digitColour(5);
    EXPECT_TRUE(near(drawAndRead(300, 100), ccc4(five.r, 0, five.b, 255)));
}

// --- pictures from sheets and substitutions ------------------------------------------------------------------------------

TEST_F(PlayerDrawing, picturesComeFromAnEmbeddedSheetByFrameName) {
    FlashFileWriter w;
    // The left half is red and the right half blue, so the colour that is drawn tells which frame
    // was cut out, and drawing the wrong half or the whole sheet is noticed.
    const auto sheet = lvtest::makePNG(20, 10, [](int x, int) { return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    w.setEmbeddedSheet(sheetPlist("sheet.png", 20, 10,
                                  {{.name = "red", .width = 10, .height = 10}, {.name = "blue", .x = 10, .width = 10, .height = 10}}),
                       std::string(sheet.begin(), sheet.end()));
    // The image carries a name but no data, so its picture can only come from the sheet's frame of
    // that name.
    ImageId blue = w.addImage({.name = "blue"});
    w.addScene("s", 10).layers.push_back(Layer::graphic("g", blue).at(100, 100));
    CCFlashPlayer* player = load("embeddedsheet", w);
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(0, 0, 255, 255)));
    // The sheet's frames are in the engine's cache only while the scene is built.
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("blue"), nullptr);
    // The player still finds the frame by itself after it has left the shared cache, so two
    // animations may use equal frame names without meeting there.
    EXPECT_TRUE(player->getSpriteFrame("blue"));
}

TEST_F(PlayerDrawing, aNamedSheetIsLoadedFromTheFlashPngFolderAndRemovedWithThePlayer) {
    const auto sheet = lvtest::makePNG(20, 10, [](int x, int) { return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    writeFile("flash/png/ui.png", std::string(sheet.begin(), sheet.end()));
    writeFile("flash/png/ui.plist",
              sheetPlist("ui.png", 20, 10, {{.name = "red", .width = 10, .height = 10}, {.name = "blue", .x = 10, .width = 10, .height = 10}}));
    FlashFileWriter w;
    w.setNamedSheet("ui");
    ImageId red = w.addImage({.name = "red"});
    w.addScene("s", 10).layers.push_back(Layer::graphic("g", red).at(100, 100));
    CCFlashPlayer* player = load("namedsheet", w);
    ASSERT_TRUE(player);
    // The path is kept without an extension; the .plist and .png files share this stem.
    EXPECT_EQ(player->getPlistFilename(), "flash/png/ui");
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(255, 0, 0, 255)));
    // Unlike the frames of an embedded sheet, those of a named sheet stay in the shared cache
    // while the player lives, and are taken out when it is removed.
    EXPECT_TRUE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("red"));
    player->removeFromParentAndCleanup(true);
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("red"), nullptr);
}

TEST_F(PlayerDrawing, aSubstitutedImageIsDrawnFromItsReplacementFile) {
    const std::string replacement = writeFile("flash/png/face.png", solid(20, 20, {250, 200, 0, 255}));
    FlashFileWriter w;
    ImageId img = solidImage(w, "face_placeholder", {0, 0, 255, 255});
    w.addScene("s", 10).layers.push_back(Layer::graphic("face", img).at(100, 100));
    CCFlashPlayer* player = load("subst", w);
    ASSERT_TRUE(player);
    // The key is the name of the image, "face_placeholder", and not that of the layer, "face". It
    // is given before the scene is started, so the sprite is built with the replacement from the
    // beginning.
    player->setChangeImageData("face_placeholder", "flash/png/face.png");
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(250, 200, 0, 255)));
}

// A substitute named from data that could leave the game's folders is refused where it is given, and the
// animation's own picture is drawn, whatever lies at the place the name leads to.
TEST_F(PlayerDrawing, aSubstituteThatClimbsOutOfTheFoldersKeepsTheAnimationsPicture) {
    // The file really exists at the place the climbing path resolves to. A blue pixel therefore
    // means that the name was refused, and not merely that no file was found.
    writeFile("png/character/face.png", solid(20, 20, {250, 200, 0, 255}));
    FlashFileWriter w;
    ImageId img = solidImage(w, "face_placeholder", {0, 0, 255, 255});
    w.addScene("s", 10).layers.push_back(Layer::graphic("face", img).at(100, 100));
    CCFlashPlayer* player = load("climb", w);
    ASSERT_TRUE(player);
    // The capture has to exist before the refusing call, or the message would be missed. The log
    // must name the image, so that the bad data can be traced.
    lvtest::LogCapture log;
    player->setChangeImageData("face_placeholder", "png/character/../character/face.png");
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(0, 0, 255, 255)));
    EXPECT_TRUE(log.contains("face_placeholder"));
}

TEST_F(PlayerDrawing, aPlaceholderImageUsesTheDummyPicture) {
    writeFile("flash/png/flash_dummy.png", solid(20, 20, {10, 200, 30, 255}));
    FlashFileWriter w;
    // A placeholder has no picture data of its own, so the colour expected below can only come
    // from the dummy file.
    ImageId img = w.addImage({.name = "later", .placeholder = true});
    w.addScene("s", 10).layers.push_back(Layer::graphic("p", img).at(100, 100));
    CCFlashPlayer* player = load("dummy", w);
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(10, 200, 30, 255)));
}

TEST_F(PlayerDrawing, theEmbeddedPictureFormatsDrawTheSame) {
    FlashFileWriter w;
    ImageId png = w.addImage({.name = "png", .data = solidPng(10, 10, {40, 80, 120, 255})});
    ImageId webp = w.addImage({.name = "webp", .data = solidWebp(10, 10, {40, 80, 120, 255})});
    Scene& s = w.addScene("s", 10);
    s.layers.push_back(Layer::graphic("a", png).at(100, 100));
    s.layers.push_back(Layer::graphic("b", webp).at(200, 100));
    CCFlashPlayer* player = load("formats", w);
    player->setSceneForIndex(0);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(40, 80, 120, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 100), ccc4(40, 80, 120, 255)));
    EXPECT_TRUE(player->getTexture("webp"));
    EXPECT_EQ(player->getTexture("nope"), nullptr);
}

TEST_F(PlayerDrawing, playersEmbeddingTheSamePictureShareOneDecodeWhileAnyOfThemUsesIt) {
    // Both animations embed these identical bytes, while their "own" pictures share a name but
    // differ in content. That separates sharing by content from sharing by name.
    const std::string digits = solidPng(12, 12, {200, 40, 40, 255});
    auto animation = [&](Pixel own) {
        FlashFileWriter w;
        ImageId shared = w.addImage({.name = "digits", .data = digits});
        ImageId mine = w.addImage({.name = "own", .data = solidPng(12, 12, own)});
        Scene& s = w.addScene("s", 10);
        s.layers.push_back(Layer::graphic("a", shared).at(100, 100));
        s.layers.push_back(Layer::graphic("b", mine).at(200, 100));
        return w;
    };
    // Other code may have textures listed already, so the test only compares differences from this
    // count.
    const std::size_t listedBefore = CCTextureReloadList::count();
    CCFlashPlayer* first = load("first", animation({0, 200, 0, 255}));
    CCFlashPlayer* again = CCFlashPlayer::create("first");
    scene->addChild(again);
    CCFlashPlayer* second = load("second", animation({0, 0, 200, 255}));
    for (CCFlashPlayer* p : {first, again, second}) {
        ASSERT_TRUE(p);
        p->setSceneForIndex(0);
    }
    // Moves the second player up by 200, so its pictures are read at y 300. The first two players
    // come from the same file and lie on top of each other at y 100.
    second->setPosition(0, 200);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(200, 40, 40, 255)));
    EXPECT_TRUE(near(gl.pixelAt(100, 300), ccc4(200, 40, 40, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 100), ccc4(0, 200, 0, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 300), ccc4(0, 0, 200, 255)));

    CCTexture2D* digitsTexture = first->getTexture("digits");
    ASSERT_TRUE(digitsTexture);
    EXPECT_EQ(again->getTexture("digits"), digitsTexture);
    EXPECT_EQ(second->getTexture("digits"), digitsTexture);
    EXPECT_EQ(again->getTexture("own"), first->getTexture("own"));
    // An equal name is not enough to share: the bytes behind "own" differ between the two files.
    EXPECT_NE(second->getTexture("own"), first->getTexture("own"));
    // Three players show six pictures, but only three textures are listed: the shared digits, the
    // "own" of the first file and the "own" of the second.
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore + 3);

    // One player gone: the others keep the shared picture; all gone: nothing is left of it.
    scene->removeChild(first, true);
    // Draining the pool releases references that are still waiting in it. Counting before that
    // could see textures that are about to go.
    CCPoolManager::sharedPoolManager()->finalize();
    // Still three, because the other player made from "first" keeps using both of that file's
    // pictures.
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore + 3);
    scene->removeChild(again, true);
    scene->removeChild(second, true);
    CCPoolManager::sharedPoolManager()->finalize();
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore);

    // A later player decodes it anew and draws it as before.
    CCFlashPlayer* later = CCFlashPlayer::create("second");
    ASSERT_TRUE(later);
    scene->addChild(later);
    later->setSceneForIndex(0);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(200, 40, 40, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 100), ccc4(0, 0, 200, 255)));
    // Only the digits and the second file's "own" are in use now, hence two.
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore + 2);
}

TEST_F(PlayerDrawing, playersSwappingInTheSameFileShareItsTextureAndAnotherFileGetsItsOwn) {
    writeFile("flash/png/one.png", solid(20, 20, {250, 200, 0, 255}));
    writeFile("flash/png/two.png", solid(20, 20, {0, 200, 250, 255}));
    FlashFileWriter w;
    ImageId img = solidImage(w, "face_placeholder", {0, 0, 255, 255});
    w.addScene("s", 10).layers.push_back(Layer::graphic("face", img).at(100, 100));
    writeAnimation("plate", w);
    const std::size_t listedBefore = CCTextureReloadList::count();
    // Each plate: the file swapped in, and where it stands.
    const struct { const char* file; float y; ccColor4B colour; } plates[] = {
        {"flash/png/one.png", 0, ccc4(250, 200, 0, 255)},
        {"flash/png/one.png", 100, ccc4(250, 200, 0, 255)},
        {"flash/png/two.png", 200, ccc4(0, 200, 250, 255)},
    };
    // Raw pointers without ownership, used only for comparison. They are compared while the
    // players in the scene still hold the textures; otherwise a freed address could be reused and
    // look like sharing.
    std::vector<CCTexture2D*> faces;
    for (const auto& plate : plates) {
        CCFlashPlayer* player = CCFlashPlayer::create("plate");
        ASSERT_TRUE(player);
        player->setChangeImageData("face_placeholder", plate.file);
        player->setSceneForIndex(0);
        player->setPosition(0, plate.y);
        scene->addChild(player);
        auto* sprite = dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(0));
        ASSERT_TRUE(sprite);
        faces.push_back(sprite->getTexture());
    }
    gl.drawNode(scene);
    for (const auto& plate : plates) EXPECT_TRUE(near(gl.pixelAt(100, 100 + plate.y), plate.colour)) << plate.y;
    EXPECT_EQ(faces[0], faces[1]);
    EXPECT_NE(faces[0], faces[2]);
    // The placeholder of the animation is never decoded: only the two files are listed.
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore + 2);
    scene->removeAllChildrenWithCleanup(true);
    CCPoolManager::sharedPoolManager()->finalize();
    EXPECT_EQ(CCTextureReloadList::count(), listedBefore);
}

// --- colour and programs of a whole player ------------------------------------------------------------------------------------

TEST_F(PlayerDrawing, aPlayersColourAndProgramReachEverySymbol) {
    FlashFileWriter w;
    ImageId white = solidImage(w, "white", {255, 255, 255, 255});
    // The same white picture sits inside a nested clip, so the checks at x 200 show that colour
    // and program are passed down beyond the player's direct children.
    ClipId clip = w.addClip({Layer::graphic("inner", white).at(0, 0)});
    w.setNormalizedClipAnchors(true);
    Scene& s = w.addScene("s", 10);
    s.layers.push_back(Layer::graphic("g", white).at(100, 100));
    s.layers.push_back(Layer::movieClip("c", clip).at(200, 100));
    CCFlashPlayer* player = load("tint", w);
    player->setSceneForIndex(0);
    player->setColor({1, 0.5f, 0, 1});
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(255, 127, 0, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 100), ccc4(255, 127, 0, 255)));
    // The colour set earlier stays in force: the grey is computed from the tinted pixel, not from
    // the white picture. In numbers, 76.2 + 74.5 = 150.8, which rounds to 151.
    player->setShader(CCFlashPlayer::kShaderGray);
    EXPECT_EQ(player->getShaderKind(), CCFlashPlayer::kShaderGray);
    // Grey of (1, 127/255, 0): 0.299 + 0.587 × 0.498.
    const auto grey = static_cast<uint8_t>(std::lround((0.299f + 0.587f * 127 / 255.f) * 255));
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(grey, grey, grey, 255)));
    EXPECT_TRUE(near(gl.pixelAt(200, 100), ccc4(grey, grey, grey, 255)));
    // Clears the program of this one symbol only. The pixel goes back to the tinted colour, so the
    // tint does not depend on the grey program.
    CCFlashPlayer::clearShader(player->getObjectFromIndex(0));
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(255, 127, 0, 255)));
}

// --- the shared skill timing animation ------------------------------------------------------------------------------------------

TEST_F(PlayerDrawing, aFlashEventShowsTheSharedTimingAnimationInTheLayerBelowTheScene) {
    FlashFileWriter timing;
    ImageId t = solidImage(timing, "t", {255, 255, 255, 255});
    // Two cuts are needed to tell a chosen scene from the default: the event is expected to select
    // index 1, which could not be mistaken for a start at index 0.
    timing.addScene("cut0", 20).layers.push_back(Layer::graphic("x", t));
    timing.addScene("cut1", 20).layers.push_back(Layer::graphic("y", t));
    writeAnimation("skill_flash_timing", timing);
    FlashFileWriter w;
    w.addScene("attack", 30).layers.push_back(Layer::event("(flash)", {{3, 2}}));
    writeAnimation("attack", w);

    // This test runs its own scene through the director instead of drawing the fixture's, because
    // it checks which layer of the running scene the shared player is attached to.
    CCScene* running = CCScene::create();
    CCLayer* screen = CCLayer::create();
    running->addChild(screen);
    CCFlashPlayer* player = CCFlashPlayer::create("attack");
    ASSERT_TRUE(player);
    // A borrowed pointer, valid only while some player keeps the shared animation alive. It must
    // not be used after the last player is gone, which is why the end of the test asks for the
    // shared player again.
    CCFlashPlayer* shared = CCFlashPlayer::sharedSkillTimingPlayer();
    ASSERT_TRUE(shared);
    screen->addChild(player);
    CCDirector::sharedDirector()->runWithScene(running);
    // runWithScene only schedules the scene; a turn of the main loop makes it the running one. The
    // assertion after it guards the parent check below.
    CCDirector::sharedDirector()->mainLoop(0);
    ASSERT_EQ(CCDirector::sharedDirector()->getRunningScene(), running);
    player->setSceneForIndex(0);
    step(5);
    EXPECT_EQ(shared->getParent(), screen);
    EXPECT_EQ(shared->getZOrder(), 9999);
    EXPECT_EQ(shared->getCurrentSceneIndex(), 1);
    EXPECT_TRUE(shared->isVisible());
    // Removing the scene hides the shared player but does not destroy it, since its user still
    // exists.
    player->removeScene();
    EXPECT_FALSE(shared->isVisible());
    // The last user gone, the shared animation goes too.
    player->removeFromParentAndCleanup(true);
    CCPoolManager::sharedPoolManager()->finalize();
    EXPECT_EQ(CCFlashPlayer::sharedSkillTimingPlayer(), nullptr);
    // Drops the director together with the scene it is running, so that later tests start without
    // either.
    CCDirector::purgeDirector();
}

// --- a lost GL context --------------------------------------------------------------------------------------------------------------

TEST_F(PlayerDrawing, everythingComesBackAfterTheGLContextIsLost) {
    // The scene mixes a sheet frame, an embedded WebP, a stencil and a special program, so that
    // each of these ways of holding GL resources has to recover.
    const auto sheet = lvtest::makePNG(20, 10, [](int x, int) { return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    FlashFileWriter w;
    w.setEmbeddedSheet(sheetPlist("s.png", 20, 10, {{.name = "blue", .x = 10, .width = 10, .height = 10}}),
                       std::string(sheet.begin(), sheet.end()));
    ImageId blue = w.addImage({.name = "blue"});
    ImageId embedded = w.addImage({.name = "green", .data = solidWebp(10, 10, {0, 255, 0, 255})});
    Scene& s = w.addScene("s", 10);
    s.layers.push_back(Layer::graphic("a", blue).at(100, 100));
    s.layers.push_back(Layer::graphic("b", embedded).at(200, 100));
    s.layers.push_back(Layer::graphic("c", embedded).at(300, 100).masking(1));
    // Scaled to 30 points, three times the size of its stencil, so that clipping has something to
    // cut off. If the stencil stopped working after the reload, x 310 would no longer be black.
    s.layers.push_back(Layer::graphic("d", blue).at(300, 100).scaled(3, 3));
    CCFlashPlayer* player = load("lost", w);
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);
    player->setShader(CCFlashPlayer::kShaderPurple);
    gl.drawNode(scene);
    const std::vector<float> xs = {100, 200, 300, 310};
    std::vector<ccColor4B> before;
    for (float x : xs) before.push_back(gl.pixelAt(x, 100));
    // Guards the comparison at the end: had nothing been drawn in the first place, black before
    // and black after would pass.
    EXPECT_NE(before[0], kBlack);
    EXPECT_EQ(before[3], kBlack);  // outside the 10-point stencil

    // Textures and programs die with the context. The programs are reloaded first, then the
    // foreground notification is posted, and only then is the scene drawn. Neither the player nor
    // its scene is rebuilt, so the existing objects must become drawable again.
    ASSERT_TRUE(gl.loseContext());
    CCFlashPlayerShaderReload();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    gl.drawNode(scene);
    // An exact comparison, unlike near elsewhere: the same scene drawn by the same programs has to
    // give identical pixels.
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(gl.pixelAt(xs[i], 100), before[i]) << "x " << xs[i];
}

}  // namespace
