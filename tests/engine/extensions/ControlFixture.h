#pragma once
// Shared by the control tests: headless GL plus a fresh director running one scene, touches given in
// design points, and picture files written to a temporary folder.

#include <string>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayer.h"
#include "CCScene.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace controltest {

inline constexpr float kFrame = 1.0f / 30;

class ControlTest : public lvtest::GLTest {
protected:
    void SetUp() override {
        lvtest::GLTest::SetUp();
        CCDirector::purgeDirector();
        director()->setOpenGLView(CCEGLView::sharedOpenGLView());
        director()->setAnimationInterval(kFrame);
        scene = CCScene::create();
        director()->runWithScene(scene);
        step(1);
    }
    void TearDown() override {
        CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->pop();
    }
    static CCDirector* director() { return CCDirector::sharedDirector(); }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(kFrame);
    }
    // Design points with y up; the frame is the design size, so only y flips.
    static void down(float x, float y, int id = 1) { director()->touchesBegan(id, x, 1096 - y); }
    static void move(float x, float y, int id = 1) { director()->touchesMoved(id, x, 1096 - y); }
    static void up(float x, float y, int id = 1) { director()->touchesEnded(id, x, 1096 - y); }
    static void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    // A solid picture file; returns its full path.
    std::string picture(const std::string& name, int w, int h, ccColor4B colour) {
        auto png = lvtest::makeSolidPNG(w, h, colour);
        return dir.write(name, std::string(png.begin(), png.end()));
    }

    lvtest::TempDir dir;
    CCScene* scene = nullptr;
};

// A layer that claims every touch behind the controls, to see whether they swallowed one.
struct Claimer : CCLayer {
    static Claimer* make(int priority) {
        auto* c = new Claimer();
        (void)c->init();
        c->setTouchPriority(priority);
        c->setTouchEnabled(true);
        c->autorelease();
        return c;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

}  // namespace controltest
