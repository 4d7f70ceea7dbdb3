#pragma once
// What the popup tests share: a confirmation popup built on the popup base the way the feature popups
// are (the "popup_popup" confirmation scenes, an OK button in the centre place), an owner that is not a
// popup, and the run trace's lines.

#include <string>
#include <vector>

#include "../UiKitFixture.h"
#include "CCFlashPlayer.h"
#include "FlashManager.h"
#include "GameTrace.h"
#include "MainLayer.h"
#include "Pieces.h"
#include "PopupLayer.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"

namespace popuptest {

namespace kit = sample::uikit;

// The centre of a box of the sample's full-screen animations, in design points.
inline CCPoint boxCentre(const kit::Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }
// A sample colour as the pixel checks take it.
inline ccColor3B rgb(const sample::Colour& c) { return {c.r, c.g, c.b}; }

// A confirmation popup: in, wait and out scenes of "popup_popup"; in the wait scene an OK button over
// the centre place that closes it with its result. As a container it records the sub-popups that
// finished and opens the pending next one.
class TestPopup : public PopupLayer {
public:
    // Dimmed: made with the half-black picture under it.
    static TestPopup* make(int result = 1, bool dimmed = false) {
        auto* p = new TestPopup();
        p->m_result = result;
        if (!(dimmed ? p->initAlphaGray() : p->init())) {
            p->release();
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    bool init() override {
        if (!PopupLayer::init()) return false;
        createLayer();
        return true;
    }
    CCFlashPlayer* player() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(0)); }

    void animeIn() override {
        PopupLayer::animeIn();
        player()->setEndCallbackOnce(this, callfuncN_selector(TestPopup::endAnimeIn));
        player()->setSceneForIndex(kit::kPopupSceneIn);
    }
    void endAnimeIn(CCNode* node) override {
        if (node != player()) {
            openedSubs.push_back(node);
            return;
        }
        player()->setSceneForIndex(kit::kPopupSceneWait);
        TouchSprite* area = TouchSprite::create(CCSize(kit::kPopupCentreButtonBox.width, kit::kPopupCentreButtonBox.height),
                                                this, callfuncND_selector(TestPopup::onOk), 0, 1.05f);
        ok = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(player(), kit::kPopupCentreButton, area, 0,
                                                                             getBtnTouchPriorityIs(), 1.05f);
        PopupLayer::endAnimeIn(node);
    }
    void onOk(CCNode*, void* state) {
        if (*static_cast<int*>(state) != TouchSprite::kCallbackTap) return;
        setSelected(m_result);
        setPassInt1(m_result * 10);
        setPassStr1("ok " + std::to_string(m_result));
        animeOut();
    }
    void animeOut() override {
        PopupLayer::animeOut();
        player()->setEndCallbackOnce(this, callfuncN_selector(TestPopup::outEnded));
        player()->setSceneForIndex(kit::kPopupSceneOut);
    }
    void outEnded(CCNode*) { PopupLayer::endAnimeOut(this); }
    void endAnimeOut(CCNode* node) override {
        if (node == this) {
            PopupLayer::endAnimeOut(node);
            return;
        }
        auto* sub = static_cast<PopupLayer*>(node);
        finishedSubs.push_back({sub->getSelected(), sub->getPassInt1(), sub->getPassStr1()});
        chainLayer();
    }
    void onClickKeyBackCallBack() override { ++backKeys; }

    struct Result {
        int selected;
        int passInt;
        std::string passStr;
    };
    std::vector<CCNode*> openedSubs;
    std::vector<Result> finishedSubs;
    TouchSprite* ok = nullptr;
    int backKeys = 0;

protected:
    void createLayer() override { addChild(CCFlashPlayer::create(kit::kPopupAnimation), 0, 0); }

private:
    int m_result = 1;
};

// A screen-like owner below the popups: takes every touch that reaches it and records the popups and
// narrations that reported their end.
class Owner : public CCLayer, public PopupLayerCloseCheck, public TutorialPopupCloseCheck {
public:
    template <class T = Owner>
    static T* make(int priority) {
        auto* o = new T();
        (void)o->init();
        o->setTouchPriority(priority);
        o->setTouchEnabled(true);
        o->autorelease();
        return o;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    void closeFinishCallback(CCNode* node) override {
        auto* popup = static_cast<PopupLayer*>(node);
        closed.push_back(popup);
        results.push_back({popup->getSelected(), popup->getPassInt1(), popup->getPassStr1()});
    }
    void closeFinishCallback2(CCNode* node) override { ended.push_back(node); }
    int touches = 0;
    std::vector<PopupLayer*> closed;
    std::vector<TestPopup::Result> results;
    std::vector<CCNode*> ended;
};

// A screen of the main scene, for the popups that look for the screen above them.
class TestScreen : public MainLayer {
public:
    static TestScreen* make(MainScene* scene) {
        auto* s = new TestScreen();
        (void)s->init(scene);
        s->autorelease();
        return s;
    }
    void endAnimeIn(CCNode*) override {}
    void endAnimeOut(CCNode*) override {}
    void animeIn() override {}
    void animeOut() override {}
    void onClickKeyBackCallBack() override {}
};

// The run trace's lines while it lives.
class TraceLines {
public:
    TraceLines() {
        GameTrace::setSink([this](const std::string& line) { lines.push_back(line); }, [] { return 0u; });
    }
    ~TraceLines() { GameTrace::setSink({}); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;
    std::vector<std::string> lines;
};

}  // namespace popuptest
