#pragma once
// Shared set-up of the list tests: the UI kit's fixture with the director's frame at 1/30 s, rows made of
// plain coloured touch buttons, and an exposure recorder for both list kinds that can fill a row the
// way a screen fills one lazily (a child drawn over the button).

#include <string>
#include <vector>

#include "../UiKitFixture.h"
#include "CCArray.h"
#include "CCLayerColor.h"
#include "TouchBoxListLayer.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace liststest {

using uikittest::TouchRecorder;

// What a screen does when a row shows: a white child over the row, so a filled row can be seen.
inline constexpr ccColor3B kFilled{255, 255, 255};

class ExposureRecorder : public TouchListLayerWasExposedDelegate, public TouchBoxListLayerWasExposedDelegate {
public:
    struct Call {
        bool exposed;
        int index;
        bool operator==(const Call&) const = default;
    };
    void touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) override { exposed(button, index); }
    void touchSpriteWasHidden(TouchListLayer*, TouchSprite* button, int index) override { hidden(button, index); }
    void touchSpriteWasExposed(TouchBoxListLayer*, TouchSprite* button, int index) override {
        exposed(button, index);
    }
    void touchSpriteWasHidden(TouchBoxListLayer*, TouchSprite* button, int index) override { hidden(button, index); }

    std::vector<int> exposedIndices() const { return indices(true); }
    std::vector<int> hiddenIndices() const { return indices(false); }
    void clear() { calls.clear(); }

    bool fill = false;
    std::vector<Call> calls;

private:
    static constexpr int kFillTag = 4242;
    void exposed(TouchSprite* button, int index) {
        calls.push_back({true, index});
        if (fill && !button->getChildByTag(kFillTag)) {
            const CCSize& s = button->getContentSize();
            CCLayerColor* c = CCLayerColor::create(ccc4(kFilled.r, kFilled.g, kFilled.b, 255), s.width - 20, s.height - 20);
            c->setPosition(10, 10);
            button->addChild(c, 0, kFillTag);
        }
    }
    void hidden(TouchSprite* button, int index) {
        calls.push_back({false, index});
        button->removeChildByTag(kFillTag, true);
    }
    std::vector<int> indices(bool wantExposed) const {
        std::vector<int> out;
        for (const Call& c : calls)
            if (c.exposed == wantExposed) out.push_back(c.index);
        return out;
    }
};

// The target of an animation's end: counts its calls.
class Done : public CCObject {
public:
    static CCRefPtr<Done> make() { return CCRefPtr<Done>::adopt(new Done()); }
    void done() { ++calls; }
    int calls = 0;
};

class ListTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        director()->setAnimationInterval(flashtest::kFrame);
        recorder = TouchRecorder::make();
    }

    // Row i's colour: distinct, never white or black.
    static ccColor3B rowColour(int i) {
        return ccc3(static_cast<uint8_t>(40 + (i * 53) % 180), static_cast<uint8_t>(60 + (i * 97) % 150),
                    static_cast<uint8_t>(200 - (i * 31) % 150));
    }
    // n buttons of the size, tagged 100 + i.
    CCArray* rows(int n, CCSize size, int firstTag = 100) {
        CCArray* a = CCArray::create();
        for (int i = 0; i < n; ++i) a->addObject(row(i, size, firstTag + i));
        return a;
    }
    TouchSprite* row(int i, CCSize size, int tag) {
        return TouchSprite::create(rowColour(i), 255, size, recorder.get(),
                                   callfuncND_selector(TouchRecorder::onTouch), tag, 1.0f);
    }
    static TouchSprite* at(CCArray* a, int i) { return static_cast<TouchSprite*>(a->objectAtIndex(i)); }

    // A drag by (dx, dy) from (x, y) in steps of one frame each.
    void drag(float x, float y, float dx, float dy, int steps) {
        down(x, y);
        for (int i = 1; i <= steps; ++i) {
            move(x + dx * i / steps, y + dy * i / steps);
            flashtest::FlashGLTest::step(1);
        }
    }

    CCRefPtr<TouchRecorder> recorder;
    ExposureRecorder exposure;
};

}  // namespace liststest
