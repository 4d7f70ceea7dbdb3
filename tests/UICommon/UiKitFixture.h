#pragma once
// Shared set-up of the UI kit's tests: the animation test fixture (headless GL, a temporary asset folder
// searched first, a running scene, frame steps) with the kit's sample artwork written into the folder
// (the same files the sample deployment carries: fonts, the shared parts animation, fixed pictures), and
// touches sent through the director as a player's finger would.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../FlashLib/FlashTestFixture.h"
#include "CCDirector.h"
#include "CCNode.h"
#include "CCTouchDispatcher.h"
#include "Pieces.h"
#include "SampleDeployment.h"

namespace uikittest {

using flashtest::kFrame;

// The owner's side of a touch callback: every call with its sender and the state (or tag) it was given.
class TouchRecorder : public CCObject {
public:
    struct Report {
        CCNode* sender = nullptr;
        int value = 0;
    };
    static CCRefPtr<TouchRecorder> make() { return CCRefPtr<TouchRecorder>::adopt(new TouchRecorder()); }
    void onTouch(CCNode* sender, void* data) {
        reports.push_back({sender, data ? *static_cast<int*>(data) : -1});
    }
    // For callbacks whose data is an object rather than an integer.
    void onObject(CCNode* sender, void* data) { objects.push_back({sender, data}); }
    std::vector<int> values() const {
        std::vector<int> out;
        for (const Report& r : reports) out.push_back(r.value);
        return out;
    }
    std::vector<Report> reports;
    std::vector<std::pair<CCNode*, void*>> objects;
};

class UiKitTest : public flashtest::FlashGLTest {
protected:
    void SetUp() override {
        flashtest::FlashGLTest::SetUp();
        sample::SampleDeployment deployment({});
        sample::uikit::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
    }

    // A finger at design point (x, y), y upward; the director takes frame pixels from the top left.
    static void down(float x, float y, int id = 1) { director()->touchesBegan(id, x, frameY(y)); }
    static void move(float x, float y, int id = 1) { director()->touchesMoved(id, x, frameY(y)); }
    static void up(float x, float y, int id = 1) { director()->touchesEnded(id, x, frameY(y)); }
    static void cancel(float x, float y, int id = 1) { director()->touchesCancelled(id, x, frameY(y)); }
    // A tap: down and up at the same point, no frame in between.
    static void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    // The centre of a node in design points.
    static CCPoint centreOf(CCNode* node) {
        const CCSize& size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }

    static CCDirector* director() { return CCDirector::sharedDirector(); }

    // The pixels of the drawn scene inside a design rectangle (the fixture's frame is the design size)
    // that pass a test: how many, and the rectangle around them.
    struct Ink {
        int count = 0;
        CCRect bounds;
    };
    template <class Test>
    Ink inkIn(const CCRect& area, Test test) {
        gl.drawNode(scene);
        const std::vector<uint8_t> frame = gl.frameRGBA();
        const int width = static_cast<int>(gl.frameSize().width);
        Ink ink;
        float minX = 1e9f, minY = 1e9f, maxX = -1, maxY = -1;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y)
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
                const uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * width + x) * 4;
                if (!test(ccc4(p[0], p[1], p[2], p[3]))) continue;
                ++ink.count;
                minX = std::min(minX, static_cast<float>(x));
                minY = std::min(minY, static_cast<float>(y));
                maxX = std::max(maxX, static_cast<float>(x + 1));
                maxY = std::max(maxY, static_cast<float>(y + 1));
            }
        if (ink.count) ink.bounds = CCRect(minX, minY, maxX - minX, maxY - minY);
        return ink;
    }
    // Channels within a tolerance, alpha not compared.
    static bool looksLike(const ccColor4B& c, const ccColor3B& expected, int tolerance = 3) {
        return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
               std::abs(c.b - expected.b) <= tolerance;
    }

private:
    static float frameY(float y) { return lvtest::kDesignHeight - y; }
};

}  // namespace uikittest
