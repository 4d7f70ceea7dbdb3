/*
 * Checks how key tracks become actions on a node, mostly by writing an animation file, loading it
 * into a player and stepping the clock in thirtieths of a second. A table of tracks and probes
 * drives one playback test, which reads node properties after given numbers of steps. Other tests
 * build an action directly from tracks, or follow picture names through to the log and the drawn
 * pixels. A key's frames count from the key before it, not from the scene start.
 */
#include "CCFlashTrackBuilder.h"

#include "CCFlashSprite.h"
#include "CCMovieClip.h"
#include "CCTexture2D.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace flashtest;
using namespace flashwriter;

namespace {

// What a test reads off the symbol after some steps.
struct Probe {
    // Total since the scene start, not since the previous probe.
    int steps;
    // Returns a float for every property, so that one table can mix positions, angles, colours and
    // visibility, the last read as 1 or 0.
    std::function<float(CCNode*)> read;
    float expected;
};

float posX(CCNode* n) { return n->getPositionX(); }
float posY(CCNode* n) { return n->getPositionY(); }
float rotation(CCNode* n) { return n->getRotation(); }
float scaleX(CCNode* n) { return n->getScaleX(); }
float visible(CCNode* n) { return n->isVisible() ? 1.f : 0.f; }
// CCNode has no flash colours, hence the cast; the probed node must implement the protocol. The
// self layer is read, not the displayed colour, because that is the layer a colour key moves.
float selfRed(CCNode* n) { return dynamic_cast<CCRGBAOffsetProtocol*>(n)->getSelfColor().r; }
float selfOffsetGreen(CCNode* n) { return dynamic_cast<CCRGBAOffsetProtocol*>(n)->getSelfOffsetColor().g; }

struct TrackCase {
    const char* name;
    int sceneLength;
    Tracks tracks;
    std::vector<Probe> probes;  // in ascending steps
};

// Steps count from the scene start; the first step of a started action is no time, so a key reached
// after n frames shows after n + 1 steps.
const std::vector<TrackCase>& trackCases() {
    static const std::vector<TrackCase> cases = [] {
        std::vector<TrackCase> c;
        {
            TrackCase t{"a stepped first key places at once and a linear tween moves in one second", 60, {}, {}};
            t.tracks.position = {{.frames = 0, .tween = false, .x = 10, .y = 20},
                                 {.frames = 30, .tween = true, .x = 110, .y = 20}};
            // The key at frame 0 shows on step 1. Step 16 is 15 frames into the tween: 10 + 100 *
            // 15/30 = 60. Step 45 checks that the end value holds after the last key.
            t.probes = {{1, posX, 10}, {16, posX, 60}, {31, posX, 110}, {31, posY, 20}, {45, posX, 110}};
            c.push_back(t);
        }
        {
            // Rate 1 + 50/100 = 1.5: 1 - 0.5^1.5 = 0.6464 at the half.
            TrackCase t{"ease byte 50 eases out with rate 1.5", 60, {}, {}};
            // With no earlier key, the tween starts from the node's own x of 0.
            t.tracks.position = {{.frames = 30, .tween = true, .x = 100, .y = 0, .ease = 50}};
            t.probes = {{16, posX, 100 * (1 - std::pow(0.5f, 1.5f))}, {31, posX, 100}};
            c.push_back(t);
        }
        {
            // 0x80 is -128: ease in with rate 2.28.
            TrackCase t{"ease byte 0x80 eases in with rate 2.28", 60, {}, {}};
            // The rate is 1 + 128/100 = 2.28, so halfway x is 100 * 0.5^2.28, about 20.6, well
            // behind the 50 of a linear tween.
            t.tracks.position = {{.frames = 30, .tween = true, .x = 100, .y = 0, .ease = -128}};
            t.probes = {{16, posX, 100 * std::pow(0.5f, 2.28f)}, {31, posX, 100}};
            c.push_back(t);
        }
        {
            TrackCase t{"a rotation key of 90 degrees turns the node to -90", 60, {}, {}};
            // Key angles and node rotation have opposite signs, so half of the way to 90 reads as
            // -45.
            t.tracks.rotation = {{.frames = 30, .tween = true, .angle = 90}};
            t.probes = {{16, rotation, -45}, {31, rotation, -90}};
            c.push_back(t);
        }
        {
            TrackCase t{"a stepped rotation key holds and then sets", 60, {}, {}};
            t.tracks.rotation = {{.frames = 10, .tween = false, .angle = 30}};
            // Step 10 is 9 frames in, still before the key; step 12 is 11 frames in and past it.
            t.probes = {{10, rotation, 0}, {12, rotation, -30}};
            c.push_back(t);
        }
        {
            TrackCase t{"a scale tween reaches its value", 60, {}, {}};
            t.tracks.scale = {{.frames = 20, .tween = true, .x = 3, .y = 2}};
            // The node starts at scale 1, so 10 of 20 frames give 1 + (3 - 1) * 0.5 = 2.
            t.probes = {{11, scaleX, 2}, {21, scaleX, 3}};
            c.push_back(t);
        }
        {
            TrackCase t{"a colour tween moves the self colour and offset together", 60, {}, {}};
            // Starts from white with no offset: after 10 of 20 frames red has fallen from 1 to 0.5
            // and the green offset has risen from 0 to 0.25.
            t.tracks.color = {{.frames = 20, .tween = true, .color = {0, 1, 1, 1}, .offset = {0, 0.5f, 0, 0}}};
            t.probes = {{11, selfRed, 0.5f}, {11, selfOffsetGreen, 0.25f}, {21, selfRed, 0}, {21, selfOffsetGreen, 0.5f}};
            c.push_back(t);
        }
        {
            TrackCase t{"a stepped colour key sets the self layers", 60, {}, {}};
            t.tracks.color = {{.frames = 5, .tween = false, .color = {0.25f, 1, 1, 1}, .offset = {0, -0.5f, 0, 0}}};
            // Step 5 is 4 frames in, before the key, and step 7 is 6 frames in. The negative
            // offset has to come back unclamped.
            t.probes = {{5, selfRed, 1}, {7, selfRed, 0.25f}, {7, selfOffsetGreen, -0.5f}};
            c.push_back(t);
        }
        {
            TrackCase t{"a visibility key that shows after 15 frames hides the node until then", 60, {}, {}};
            t.tracks.visibility = {{.frames = 15, .visible = true}};
            // A first key that shows implies that the node was hidden before it. The probe at 0
            // steps demands that this holds as soon as the scene is set, before the clock moves.
            t.probes = {{0, visible, 0}, {15, visible, 0}, {17, visible, 1}};
            c.push_back(t);
        }
        {
            TrackCase t{"visibility keys alternate hidden and shown", 60, {}, {}};
            // The waits add up: hidden from frame 10, shown again from frame 20. As the first key
            // hides, the node starts visible.
            t.tracks.visibility = {{.frames = 10, .visible = false}, {.frames = 10, .visible = true}};
            t.probes = {{5, visible, 1}, {12, visible, 0}, {22, visible, 1}};
            c.push_back(t);
        }
        {
            // The engine's sequence does not advance a repeat-for-ever inside it: the once part plays and
            // the track holds where it ended.
            TrackCase t{"a track with a once part and a loop part shows the once part and then holds", 90, {}, {}};
            t.tracks.position = {{.frames = 10, .tween = true, .x = 50, .y = 0},
                                 {.frames = 10, .tween = true, .x = 80, .y = 0, .loop = true},
                                 {.frames = 10, .tween = true, .x = 0, .y = 0, .loop = true}};
            // The once part ends on step 11 at x = 50. Had the loop keys run, the later probes
            // would catch x on its way to 80 or 0.
            t.probes = {{11, posX, 50}, {16, posX, 50}, {26, posX, 50}, {60, posX, 50}};
            c.push_back(t);
        }
        {
            // The loop part of the position track ends by placing the loop start, and the whole symbol
            // repeats when its longest track (the 30-frame rotation) ends.
            TrackCase t{"a symbol whose tracks loop restarts them together when the longest ends", 90, {}, {}};
            // Within the first pass, step 6 gives 40 * 5/10 = 20 and step 10 gives 36. By step 20
            // the track has placed x = 0 and waits there for the longer rotation. Step 36 is 35
            // frames in, 5 into the second pass, so x is 20 again.
            t.tracks.position = {{.frames = 10, .tween = true, .x = 40, .y = 0, .loop = true}};
            // This key is not a loop key, so nothing turns the node back at the restart: at step
            // 33, in the second pass, it still reads 60.
            t.tracks.rotation = {{.frames = 30, .tween = true, .angle = -60}};
            // Probes stay off the exact ends of passes, where the last instant of a part runs.
            t.probes = {{6, posX, 20}, {10, posX, 36}, {20, posX, 0}, {33, rotation, 60}, {36, posX, 20}};
            c.push_back(t);
        }
        {
            TrackCase t{"a colour track of loop keys only returns to its loop-start colour each pass", 90, {}, {}};
            t.tracks.color = {{.frames = 10, .tween = true, .color = {0, 1, 1, 1}, .loop = true}};
            // The 20-frame scale makes each pass longer than the colour track. Red is 1 - 9/10 =
            // 0.1 at step 10, back at 1 by step 15 while the scale finishes, and 0.5 at step 26, 5
            // frames into the second pass.
            t.tracks.scale = {{.frames = 20, .tween = true, .x = 2, .y = 2}};
            t.probes = {{10, selfRed, 0.1f}, {15, selfRed, 1}, {26, selfRed, 0.5f}};
            c.push_back(t);
        }
        return c;
    }();
    return cases;
}

class Playback : public FlashGLTest, public ::testing::WithParamInterface<std::size_t> {};

// Plays each case as a scene with a single graphic layer, so object 0 is the node that carries the
// tracks.
TEST_P(Playback, keyTracksPlayAtThirtyFramesPerSecond) {
    const TrackCase& c = trackCases()[GetParam()];
    SCOPED_TRACE(c.name);
    FlashFileWriter w;
    ImageId img = w.addImage({.name = "box", .data = solidPng(8, 8, {255, 255, 255, 255})});
    w.addScene("s", c.sceneLength).layers.push_back(Layer::graphic("g", img).withTracks(c.tracks));
    CCFlashPlayer* player = load("tracks", w);
    ASSERT_TRUE(player);
    // Setting the scene starts its actions and returns its length in frames; the step count begins
    // here.
    ASSERT_EQ(player->setSceneForIndex(0), c.sceneLength);
    CCNode* node = player->getObjectFromIndex(0);
    ASSERT_TRUE(node);
    int done = 0;
    for (const Probe& p : c.probes) {
        // Steps only the difference, which is why probes must ascend. Probes with equal counts
        // advance nothing and read the same moment.
        step(p.steps - done);
        done = p.steps;
        EXPECT_NEAR(p.read(node), p.expected, 1e-3) << "after " << p.steps << " steps";
    }
}

INSTANTIATE_TEST_SUITE_P(FlashTracks, Playback, ::testing::Range<std::size_t>(0, trackCases().size()));

class TrackBuilderTest : public FlashGLTest {};

TEST_F(TrackBuilderTest, aSymbolWithAVisibilityTrackLastsAtLeastTheScene) {
    CCFlashSprite* sprite = CCFlashSprite::create();
    scene->addChild(sprite);
    CCFlashKeyTracks tracks;
    // The only key falls at frame 15, far short of the 60 passed to build, so whatever runs after
    // it comes from the scene length.
    tracks.visibility.push_back(CCFlashKey<bool>{.frames = 15, .value = true});
    CCAction* action = CCFlashTrackBuilder::build(sprite, tracks, 60);
    ASSERT_TRUE(action);
    sprite->runAction(action);
    EXPECT_FALSE(sprite->isVisible());
    // One step of no time and 50 frames: past the key, short of 60, so the action must still be
    // running. The 12 steps below bring it to 62 frames, past its end.
    step(1 + 50);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    step(12);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(TrackBuilderTest, imageKeysChangeTheSpritesPictureAndAreIgnoredOnClips) {
    writeFile("flash/png/second.png", solid(8, 8, {0, 255, 0, 255}));
    FlashFileWriter w;
    ImageId img = w.addImage({.name = "first", .data = solidPng(8, 8, {255, 0, 0, 255})});
    Tracks t;
    // The name is relative to the flash folder, where the file was written as
    // flash/png/second.png.
    t.image = {{.frames = 5, .name = "png/second.png"}};
    ClipId clip = w.addClip({Layer::graphic("inside", img)});
    Scene& s = w.addScene("s", 30);
    s.layers.push_back(Layer::graphic("g", img).at(100, 100).withTracks(t));
    // Second layer, hence object 1 below; it carries the same image track as the sprite.
    s.layers.push_back(Layer::movieClip("c", clip).at(300, 300).withTracks(t));
    CCFlashPlayer* player = load("images", w);
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(255, 0, 0, 255)));
    // Seven steps are 6 frames, one past the key at frame 5.
    step(7);
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(0, 255, 0, 255)));
    // The clip has no picture to change: its track builds nothing and it runs no action.
    EXPECT_EQ(player->getObjectFromIndex(1)->numberOfRunningActions(), 0u);
}

TEST_F(TrackBuilderTest, imageKeyNamesThatCouldLeaveThePictureFolderGetNoPicture) {
    // Each name would reach a green picture if it were used as given.
    writeFile("outside.png", solid(8, 8, {0, 255, 0, 255}));
    // Inside the permitted folder, as the target for the names with a backslash and a zero byte,
    // which are refused for their characters and not for where they lead.
    writeFile("flash/png/second.png", solid(8, 8, {0, 255, 0, 255}));
    struct Case {
        // A std::string because one name has a zero byte inside it. Its length is passed
        // explicitly, 14 characters, the zero and an x making 16, since a plain literal would end
        // at the zero.
        std::string name;
        const char* reason;
    } cases[] = {
        {"../outside.png", "holds \"..\""},
        {"png/../../outside.png", "holds \"..\""},
        {dir.str() + "/outside.png", "is absolute"},
        {"png\\second.png", "holds a backslash"},
        {std::string("png/second.png\0x", 16), "holds a zero byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        FlashFileWriter w;
        ImageId img = w.addImage({.name = "first", .data = solidPng(8, 8, {255, 0, 0, 255})});
        Tracks t;
        t.image = {{.frames = 5, .name = c.name}};
        w.addScene("s", 30).layers.push_back(Layer::graphic("g", img).at(100, 100).withTracks(t));
        CCFlashPlayer* player = load("names", w);
        ASSERT_TRUE(player);
        // Opened after loading, so the reason must be logged while the scene is being set.
        lvtest::LogCapture log;
        player->setSceneForIndex(0);
        EXPECT_TRUE(log.contains(c.reason));
        // Goes past the key at frame 5, so the red pixel below shows that the refused key left the
        // first picture in place.
        step(7);
        EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(255, 0, 0, 255))) << "the key only waits";
        // The next case draws at the same point, so this player has to go first.
        scene->removeChild(player, true);
    }
}

TEST_F(TrackBuilderTest, pictureFileNamesThatCouldLeaveTheGamesFoldersGiveTheLayerNoPicture) {
    // Each name would reach a green picture if it were used as given.
    writeFile("outside.png", solid(8, 8, {0, 255, 0, 255}));
    struct Case {
        std::string name;
        const char* reason;
    } cases[] = {
        {"flash/../outside.png", "holds \"..\""},
        {dir.str() + "/outside.png", "is absolute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        FlashFileWriter w;
        // No picture data is given, so the name is the only thing the picture could be loaded
        // from.
        ImageId img = w.addImage({.name = c.name});
        w.addScene("s", 30).layers.push_back(Layer::graphic("g", img).at(100, 100));
        CCFlashPlayer* player = load("files", w);
        ASSERT_TRUE(player);
        lvtest::LogCapture log;
        player->setSceneForIndex(0);
        EXPECT_TRUE(log.contains(c.reason));
        // After these steps only the absence of green is required; what the layer draws instead is
        // left open.
        step(2);
        EXPECT_FALSE(near(drawAndRead(100, 100), ccc4(0, 255, 0, 255))) << "nothing from outside is drawn";
        scene->removeChild(player, true);
    }
}

TEST_F(TrackBuilderTest, colourKeysAreIgnoredByNodesWithoutFlashColours) {
    // A bare CCNode does not implement CCRGBAOffsetProtocol, which colour keys need.
    CCNode* plain = CCNode::create();
    scene->addChild(plain);
    CCFlashKeyTracks tracks;
    tracks.color.push_back({.frames = 5, .tween = true, .value = {}});
    // With no track left to play, build returns null and not an empty action, so a caller has to
    // check the result before running it.
    EXPECT_EQ(CCFlashTrackBuilder::build(plain, tracks, 30), nullptr);
}

}  // namespace
