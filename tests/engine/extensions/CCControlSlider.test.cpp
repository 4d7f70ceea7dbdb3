/*
 * Drives a slider through its setters and through simulated touches, then checks the value, the
 * reported events and the drawn pixels. The fixture builds the slider from three generated
 * pictures, hooks a listener to its value-changed event and runs one frame so that it is on stage
 * before a test starts. A value passes through the clamp first, and the thumb, the progress bar
 * and the listener follow the result. Tests that need another range set it before they touch or
 * measure anything.
 */
#include "CCControlSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CCSprite.h"
#include "ControlFixture.h"

namespace {

using controltest::Claimer;

// Counts value-changed events with the value seen at each.
struct Listener : CCObject {
    void changed(CCObject* sender, CCControlEvent event) {
        ++calls;
        lastEvent = event;
        // Reads the value back from the sender, so the list also shows that the new value is
        // stored before the event goes out.
        values.push_back(static_cast<CCControlSlider*>(sender)->getValue());
    }
    int calls = 0;
    CCControlEvent lastEvent = 0;
    std::vector<float> values;
};

// A 200 × 20 slider with its left edge at (100, 500): grey track, pink progress, white 20 × 30 thumb.
class Slider : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        slider = CCControlSlider::create(picture("track.png", 200, 20, ccc4(100, 100, 100, 255)).c_str(),
                                         picture("progress.png", 200, 20, ccc4(255, 0, 128, 255)).c_str(),
                                         picture("thumb.png", 20, 30, ccc4(255, 255, 255, 255)).c_str());
        ASSERT_TRUE(slider);
        // The anchor at half height makes y = 510 the centre line: the track spans 500 to 520 and
        // the taller thumb 495 to 525.
        slider->setAnchorPoint(CCPoint(0, 0.5f));
        slider->setPosition(100, 510);
        slider->setTouchPriority(-200);
        slider->addTargetWithActionForControlEvents(&listener, cccontrol_selector(Listener::changed),
                                                    CCControlEventValueChanged);
        scene->addChild(slider);
        step(1);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it is unhooked before the base class takes
        // the scene down. The slider is null here when creation failed, because TearDown also runs
        // after a failed assertion in SetUp.
        if (slider)
            slider->removeTargetWithActionForControlEvents(&listener, nullptr, CCControlEventValueChanged);
        ControlTest::TearDown();
    }
    CCControlSlider* slider = nullptr;
    Listener listener;
};

TEST_F(Slider, theValueStaysInsideTheAllowedRange) {
    struct Case {
        const char* what;
        float minimum, maximum, minAllowed, maxAllowed, asked, result;
    };
    // The tighter of the two ranges wins: 3 with an allowed -5 to 5 on a range of 0 to 1 gives 1.
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through; it has to give the minimum.
    const Case cases[] = {
        {"a volume above its maximum shows the maximum", 0, 0.45f, 0, 0.45f, 0.9f, 0.45f},
        {"inside the range", 0, 0.4f, 0, 0.4f, 0.25f, 0.25f},
        {"below the minimum", 0, 1, 0, 1, -3, 0},
        {"narrowed from above", 0, 1, 0, 0.5f, 0.8f, 0.5f},
        {"narrowed from below", 0, 1, 0.2f, 1, 0.1f, 0.2f},
        {"allowed range wider than the range", 0, 1, -5, 5, 3, 1},
        {"not a number", 0, 1, 0, 1, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        slider->setMinimumValue(c.minimum);
        slider->setMaximumValue(c.maximum);
        // Set after the range, because the range setters can move the allowed limits too, as the
        // next test shows. One slider serves all rows, so each row sets all four limits again.
        slider->setMinimumAllowedValue(c.minAllowed);
        slider->setMaximumAllowedValue(c.maxAllowed);
        slider->setValue(c.asked);
        EXPECT_FLOAT_EQ(c.result, slider->getValue()) << c.what;
    }
    // Narrowing the allowed range moves a value that is now outside it.
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(0.9f);
    slider->setMaximumAllowedValue(0.6f);
    EXPECT_FLOAT_EQ(0.6f, slider->getValue());
}

TEST_F(Slider, aMinimumAtOrAboveTheMaximumMovesTheOtherEndAway) {
    slider->setMaximumValue(1);
    // 5 is above the maximum of 1, so the maximum moves to 5 + 1 = 6. Below, a maximum of -1
    // pushes the minimum to -1 - 1 = -2 in the same way.
    slider->setMinimumValue(5);
    EXPECT_FLOAT_EQ(5, slider->getMinimumValue());
    EXPECT_FLOAT_EQ(6, slider->getMaximumValue());
    EXPECT_FLOAT_EQ(6, slider->getMaximumAllowedValue());
    EXPECT_FLOAT_EQ(5, slider->getValue()) << "the value follows into the new range";
    slider->setMaximumValue(-1);
    EXPECT_FLOAT_EQ(-2, slider->getMinimumValue());
    EXPECT_FLOAT_EQ(-1, slider->getValue());
}

TEST_F(Slider, everyChangeOfTheValueIsReportedOnceAndTheSameValueNotAtAll) {
    slider->setMaximumValue(0.4f);
    // Counting starts after the range is set, so a report caused by the setup does not matter.
    listener.calls = 0;
    listener.values.clear();
    slider->setValue(0.1f);
    slider->setValue(0.1f);
    slider->setValue(0.3f);
    EXPECT_EQ(2, listener.calls);
    EXPECT_EQ((std::vector<float>{0.1f, 0.3f}), listener.values);
    EXPECT_EQ(CCControlEventValueChanged, listener.lastEvent);
    slider->removeTargetWithActionForControlEvents(&listener, cccontrol_selector(Listener::changed),
                                                   CCControlEventValueChanged);
    slider->setValue(0.2f);
    EXPECT_EQ(2, listener.calls);
}

TEST_F(Slider, theThumbAndTheProgressFollowTheValue) {
    slider->setMaximumValue(0.4f);
    slider->setValue(0.1f);
    // 0.1 of 0.4 is a quarter of the 200-point track. Sprite positions are relative to the slider,
    // so the thumb is centred on x = 150 in the scene and covers 140 to 160, between the pixels
    // read at 135 and 165.
    EXPECT_FLOAT_EQ(50, slider->getThumbSprite()->getPositionX());
    EXPECT_FLOAT_EQ(50, slider->getProgressSprite()->getContentSize().width);
    gl.drawNode(scene);
    const ccColor4B pink = ccc4(255, 0, 128, 255), grey = ccc4(100, 100, 100, 255);
    EXPECT_EQ(pink, gl.pixelAt(105, 505));
    EXPECT_EQ(pink, gl.pixelAt(135, 505));
    EXPECT_EQ(grey, gl.pixelAt(165, 505)) << "beyond the thumb the track shows";
    EXPECT_EQ(grey, gl.pixelAt(290, 505));
    EXPECT_EQ(ccc4(255, 255, 255, 255), gl.pixelAt(150, 522)) << "the thumb, taller than the track";

    slider->setValue(0);
    gl.drawNode(scene);
    EXPECT_EQ(grey, gl.pixelAt(120, 505)) << "an empty slider shows no progress";
}

TEST_F(Slider, aTouchOnTheTrackSetsTheValueThereAndADragBeyondTheEndGivesTheEnd) {
    slider->setMaximumValue(0.4f);
    Claimer* behind = Claimer::make(0);
    scene->addChild(behind);
    down(250, 510);  // three quarters along
    // (250 - 100) / 200 = 0.75 of 0.4. The move to 180 gives 80 / 200 = 0.4 of 0.4, which is 0.16.
    EXPECT_NEAR(0.3f, slider->getValue(), 1e-5);
    EXPECT_TRUE(slider->isHighlighted());
    move(180, 540);
    EXPECT_NEAR(0.16f, slider->getValue(), 1e-5) << "a drag follows the finger, wherever it is vertically";
    move(600, 510);
    EXPECT_FLOAT_EQ(0.4f, slider->getValue());
    move(-50, 510);
    EXPECT_FLOAT_EQ(0, slider->getValue());
    up(-50, 510);
    EXPECT_FALSE(slider->isHighlighted());
    EXPECT_EQ(0, behind->began) << "the slider swallows the touches it takes";

    const float before = slider->getValue();
    // Above, left and right of the slider. The value is 0 by now, so the thumb reaches from 90 to
    // 110 and x = 50 misses it as well.
    for (CCPoint p : {CCPoint(250, 540), CCPoint(50, 510), CCPoint(320, 510)}) {
        down(p.x, p.y);
        up(p.x, p.y);
        EXPECT_FLOAT_EQ(before, slider->getValue()) << p.x << "," << p.y;
    }
    EXPECT_EQ(3, behind->began);

    slider->setEnabled(false);
    down(250, 510);
    EXPECT_FLOAT_EQ(before, slider->getValue()) << "a disabled slider takes no touch";
    up(250, 510);
}

TEST_F(Slider, missingPicturesGiveNoSlider) {
    lvtest::LogCapture log;
    EXPECT_FALSE(
        CCControlSlider::create("/nowhere/track.png", "/nowhere/progress.png", "/nowhere/thumb.png"));
    EXPECT_TRUE(log.contains("/nowhere/track.png"));
    // The cast selects the sprite overload; a bare nullptr would fit the file name overload
    // equally well.
    EXPECT_FALSE(CCControlSlider::create(static_cast<CCSprite*>(nullptr), nullptr, nullptr));
}

}  // namespace
