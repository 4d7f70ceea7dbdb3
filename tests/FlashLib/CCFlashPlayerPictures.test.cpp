// Pictures whose header claims more than a texture can hold: refused before anything is allocated, the
// layer goes without a node and the scene starts with everything else.

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCGLContext.h"
#include "CCImage.h"
#include "CCTextureCache.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace flashtest;
using namespace flashwriter;

namespace {

class FlashPictures : public FlashGLTest {};

TEST_F(FlashPictures, aPictureClaimingMoreThanATextureHoldsIsRefusedAndTheSceneStillStarts) {
    // The limit comes from the running GL driver, so the fixture's context has to exist before it
    // is asked for.
    const int side = CCGLContext::maxTextureSize();
    ASSERT_GT(side, 0);
    // The last case must fail on its width alone. One row of side + 1 pixels stays inside the
    // pixel budget, so the per-side check is what refuses it.
    ASSERT_LE(static_cast<long long>(side + 1), CCImage::kMaxPixels) << "a strip past the GL limit fits the budget";
    const std::string hugePng = pngClaiming(32767, 32767);
    ASSERT_EQ(69u, hugePng.size());
    // The cases reach different checks. 8000 x 8000 is 64000000 pixels against a limit of
    // 16777216, so there the pixel count refuses the picture, not the side.
    struct Case {
        const char* name;
        std::string bytes;
        bool fromFile;
        const char* reason;
    } cases[] = {
        {"a 69-byte PNG claiming 32767 x 32767", hugePng, false, "32767 x 32767 pixels exceed the GL limit"},
        {"the same PNG as a file", hugePng, true, "32767 x 32767 pixels exceed the GL limit"},
        {"a WebP claiming 16384 x 16384", webpClaiming(16384, 16384), false, "16384 x 16384 pixels exceed the limit of"},
        {"a PNG claiming 8000 x 8000", pngClaiming(8000, 8000), false, "8000 x 8000 pixels exceed the limit of 16777216"},
        // A real picture, one pixel wider than any texture: it would decode, and then fail as a texture.
        {"a real strip past the GL limit", solidPng(side + 1, 1, {0, 0, 255, 255}), true, "per side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlashFileWriter w;
        ImageId good = w.addImage({.name = "good", .data = solidPng(8, 8, {255, 0, 0, 255})});
        ImageId bad = c.fromFile ? w.addImage({.name = "flash/png/huge.png"}) : w.addImage({.name = "huge", .data = c.bytes});
        if (c.fromFile) writeFile("flash/png/huge.png", c.bytes);
        // The cases share their names and paths, so a picture left in a cache by the case before
        // could be found instead of this one.
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        Scene& s = w.addScene("s", 10);
        s.layers.push_back(Layer::graphic("huge", bad).at(300, 300));
        s.layers.push_back(Layer::graphic("good", good).at(100, 100));
        CCFlashPlayer* player = load("hostile", w);
        ASSERT_TRUE(player);
        // Capturing starts after the load, so the expected message has to come from starting the
        // scene.
        lvtest::LogCapture log;
        EXPECT_EQ(10, player->setSceneForIndex(0));
        EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "nothing logged" : log.lines().front());
        EXPECT_EQ(nullptr, player->getObjectFromLayerName("huge"));
        ASSERT_EQ(1u, player->getObjectCount());
        EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(255, 0, 0, 255)));
        // Left in the scene, this player's red picture could satisfy the next case's read at (100,
        // 100).
        scene->removeChild(player, true);
    }
}

}  // namespace
