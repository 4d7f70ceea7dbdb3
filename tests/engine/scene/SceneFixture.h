#pragma once
// Shared by the scene-graph tests: a fresh director per test, and nodes that record their stage events.

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

inline constexpr float kFrame = 1.0f / 30;

// Every test starts with a new director on a view whose frame equals the game's design resolution, and
// leaves nothing behind.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCDirector::purgeDirector();
        CCEGLView::purgeSharedOpenGLView();
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(640, 1096);
        view->setDesignResolutionSize(640, 1096, kResolutionShowAll);
        director()->setOpenGLView(view);
        director()->setAnimationInterval(1.0 / 30);
    }
    void TearDown() override {
        CCDirector::purgeDirector();
        CCEGLView::purgeSharedOpenGLView();
        CCPoolManager::sharedPoolManager()->pop();
    }
    static CCDirector* director() { return CCDirector::sharedDirector(); }
    static void step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(dt);
    }
};

using EventLog = std::vector<std::string>;

// A node of class Base that appends "<event> <name>" to a log for each stage event, before passing the
// event on.
template <class Base>
class Probe : public Base {
public:
    static Probe* make(EventLog* log, const std::string& name) {
        auto* p = new Probe();
        p->m_log = log;
        p->m_name = name;
        if (!p->init()) {
            p->release();
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    void onEnter() override {
        record("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        record("entered");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        record("leaving");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        record("exit");
        Base::onExit();
    }
    void cleanup() override {
        record("cleanup");
        Base::cleanup();
    }
    const std::string& name() const { return m_name; }

protected:
    void record(const char* event) {
        if (m_log) m_log->push_back(std::string(event) + " " + m_name);
    }
    EventLog* m_log = nullptr;
    std::string m_name;
};

using ProbeScene = Probe<CCScene>;
using ProbeNode = Probe<CCNode>;

}  // namespace scenetest
