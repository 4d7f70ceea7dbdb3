// Loads arbitrary bytes as an animation into a player on a real (headless) GL context and starts every
// scene: embedded pictures and sheets are decoded and made into textures, key tracks run for a few
// frames and each frame is drawn. The scenes are then cached, restarted from the cache, copied and
// rewound. The game's log is silenced, so a crash report is what a run shows.

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCGLContext.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kSide = 64;
constexpr unsigned int kMaxScenes = 16;

std::unique_ptr<CCGLContext> g_gl;
CCScene* g_scene = nullptr;
std::string g_folder, g_file;

void removeFolder() {
    std::remove(g_file.c_str());
    std::remove(g_folder.c_str());
}

// One frame of the director (the scheduler with key tracks and timers, the drawing, the autorelease
// pool), then presented as a host does: the GL keeps deleted textures until the frame is flushed.
void frame() {
    CCDirector::sharedDirector()->mainLoop(kFrame);
    g_gl->swapBuffers();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CCSetLogLevel(CCLogLevel::Silent);
    g_gl = CCGLContext::createHeadless(kSide, kSide);
    if (!g_gl) {
        std::fprintf(stderr, "fuzz_flashplayer: no headless GL context\n");
        std::abort();
    }
    char folder[] = "/tmp/fuzz_flashplayer.XXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "fuzz_flashplayer: no temporary folder\n");
        std::abort();
    }
    g_folder = folder;
    g_file = g_folder + "/input.bin";
    std::atexit(removeFolder);
    CCFileUtils::sharedFileUtils()->setSearchPaths({g_folder + "/"});
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(kSide, kSide);
    view->setDesignResolutionSize(kSide, kSide, kResolutionShowAll);
    view->setGLContextActive(true);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    g_scene = CCScene::create();
    g_scene->retain();
    director->runWithScene(g_scene);
    frame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    {
        std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return 0;
    }
    CCFlashPlayer* player = CCFlashPlayer::createWithPath(g_file.c_str());
    if (player) {
        g_scene->addChild(player);
        const unsigned int scenes = std::min(player->getSceneCount(), kMaxScenes);
        for (unsigned int i = 0; i < scenes; ++i) {
            player->setSceneForIndex(i);
            frame();
            frame();
            player->getAtkPointFrameList(i);
        }
        player->rewindAnimation();
        frame();
        player->cacheFull();
        for (unsigned int i = 0; i < scenes; ++i) {
            player->setSceneForIndex(i);
            frame();
        }
        if (CCFlashPlayer* copy = player->copySceneWithIndex(0)) {
            g_scene->addChild(copy);
            frame();
            g_scene->removeChild(copy, true);
        }
        g_scene->removeChild(player, true);
    }
    frame();
    // What the input made goes with it, so that memory stays flat across inputs.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    return 0;
}
