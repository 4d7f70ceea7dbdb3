#pragma once
// Shared set-up of the animation tests: a headless GL context at the design size, a temporary asset
// folder searched first for "flash/..." files, a running scene to put players into, and stepping the
// engine's clock by frames of 1/30 s, each ending with the autorelease pool drained as the director does.
//
// Timing note: the engine counts the first step after an action starts as no time, so a key that is
// reached after n frames is shown after n + 1 steps of a freshly started scene.

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "FlashFileWriter.h"
#include "FlashImages.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flashtest {

inline constexpr float kFrame = 1.0f / 30;

class FlashGLTest : public lvtest::GLTest {
protected:
    void SetUp() override {
        lvtest::GLTest::SetUp();
        m_savedPaths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        std::vector<std::string> paths{dir.str() + "/"};
        paths.insert(paths.end(), m_savedPaths.begin(), m_savedPaths.end());
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        scene = CCScene::create();
        scene->retain();
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
        gl.setClearColor(ccc4f(0, 0, 0, 1));
    }

    void TearDown() override {
        if (scene) {
            scene->onExit();
            scene->cleanup();
            scene->removeAllChildrenWithCleanup(true);
            scene->release();
            scene = nullptr;
        }
        // A test that started a scene change on the director leaves it running (and, mid-transition, touch
        // dispatch off): the next test would start on it.
        if (CCDirector::sharedDirector()->getRunningScene()) CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->finalize();
        CCFileUtils::sharedFileUtils()->setSearchPaths(m_savedPaths);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }

    // Writes the animation as "flash/<name>.bin" in the asset folder.
    std::string writeAnimation(const std::string& name, const flashwriter::FlashFileWriter& writer) {
        return dir.write("flash/" + name + ".bin", writer.build());
    }
    std::string writeFile(const std::string& relative, const std::string& bytes) { return dir.write(relative, bytes); }

    // A player of the animation, added to the running scene.
    CCFlashPlayer* load(const std::string& name, const flashwriter::FlashFileWriter& writer) {
        writeAnimation(name, writer);
        CCFlashPlayer* player = CCFlashPlayer::create(name.c_str());
        if (player) scene->addChild(player);
        return player;
    }

    // n frames as the director runs them: the scheduler, then the autorelease pool drained, so a node whose
    // last owner let go of it during the frame is freed before the next one, as in the game.
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            CCDirector::sharedDirector()->getScheduler()->update(kFrame);
            CCPoolManager::sharedPoolManager()->pop();
        }
    }

    ccColor4B drawAndRead(float x, float y) {
        gl.drawNode(scene);
        return gl.pixelAt(x, y);
    }

    lvtest::TempDir dir;
    CCScene* scene = nullptr;

private:
    std::vector<std::string> m_savedPaths;
};

// A w × h picture of one colour, as PNG bytes.
inline std::string solid(int w, int h, flashwriter::Pixel p) { return flashwriter::solidPng(w, h, p); }

// Channels within a tolerance (GPU rounding of blended or interpolated values).
inline ::testing::AssertionResult near(const ccColor4B& actual, const ccColor4B& expected, int tolerance = 1) {
    auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got rgba(" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ", " << int(actual.a) << "), expected rgba("
                                             << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                             << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace flashtest
