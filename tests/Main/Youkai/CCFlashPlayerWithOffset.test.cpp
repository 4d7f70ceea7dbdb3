// The inert Flash player of the youkai icons and its variant whose tint reaches everything added to it.

#include <gtest/gtest.h>

#include "../../UICommon/UiKitFixture.h"
#include "CCFlashPlayerWithOffset.h"
#include "CCFlashPlayerWithOffsetEx.h"
#include "CCLabelTTF.h"
#include "CCMenuItemFlashSprite.h"
#include "CCSprite.h"
#include "Pieces.h"
#include "SampleDeployment.h"

namespace {

using sample::uikit::Box;

// Writes a small animation to disk before each test, so the players under test can load it by the
// name icon_test.
class CCFlashPlayerWithOffsetTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment d({});
        // Two buttons around a picture, so the walk must pass a non-button to reach the second.
        d.addAnimation("icon_test",
                       {{"icon", {sample::uikit::button("b1", Box{-60, -20, 40, 40}, {200, 60, 60}),
                                  sample::uikit::box("plate", Box{-20, -20, 40, 40}, {60, 200, 60}),
                                  sample::uikit::button("b2", Box{20, -20, 40, 40}, {60, 60, 200})}}});
        for (const sample::SampleFile& f : d.files()) dir.write(f.path(), f.bytes());
    }
    // Asks the player for its objects from index 0 until the first null, which marks the end. An
    // object that is no button is skipped without ending the walk: b1, plate, b2 gives two
    // buttons.
    static std::vector<CCMenuItemFlashSprite*> buttons(CCFlashPlayer* p) {
        std::vector<CCMenuItemFlashSprite*> out;
        for (unsigned int i = 0; CCNode* o = p->getObjectFromIndex(i); ++i)
            if (auto* b = dynamic_cast<CCMenuItemFlashSprite*>(o)) out.push_back(b);
        return out;
    }
};

TEST_F(CCFlashPlayerWithOffsetTest, touchDisableTurnsOffEveryButtonOfTheScene) {
    CCFlashPlayerWithOffset* icon = CCFlashPlayerWithOffset::create("icon_test");
    ASSERT_NE(nullptr, icon);
    icon->setSceneForIndex(0);
    const auto before = buttons(icon);
    ASSERT_EQ(2u, before.size());
    for (CCMenuItemFlashSprite* b : before) EXPECT_TRUE(b->isEnabled());
    icon->touchDisable();
    for (CCMenuItemFlashSprite* b : buttons(icon)) EXPECT_FALSE(b->isEnabled());
    // An unknown animation name gives null, so the result of create() has to be checked before
    // use.
    EXPECT_EQ(nullptr, CCFlashPlayerWithOffset::create("no_such_animation"));
}

TEST_F(CCFlashPlayerWithOffsetTest, theTintReachesEveryAddedNodeAndTheirChildren) {
    CCFlashPlayerWithOffsetEx* icon = CCFlashPlayerWithOffsetEx::create("icon_test");
    ASSERT_NE(nullptr, icon);
    icon->setSceneForIndex(0);
    EXPECT_EQ(0u, icon->getChildNode()->count()) << "the scene the player shows is not an added node";
    CCSprite* picture = CCSprite::create();
    CCSprite* inner = CCSprite::create();
    // The inner sprite hangs under the picture and not under the player. It is therefore missing
    // from the count of two below, and the tint can reach it only through the picture's children.
    picture->addChild(inner);
    CCLabelTTF* label = CCLabelTTF::create("x", "", 20);
    ASSERT_NE(nullptr, label);
    // This colour differs from the tint, so a label that was tinted by mistake would show red 255
    // instead of 10.
    label->setColor(ccc3(10, 20, 30));
    icon->addChild(picture);
    icon->addChild(label, 3);
    icon->setSceneForIndex(0);  // a scene shown again adds nothing
    ASSERT_EQ(2u, icon->getChildNode()->count());

    // The float parts become bytes with rounding: 0.5 of 255 is 127.5 and is expected as 128. The
    // alpha part goes to the opacity, apart from the colour.
    icon->setColor(ccc4f(1.0f, 0.5f, 0.0f, 0.5f));
    for (CCSprite* s : {picture, inner}) {
        EXPECT_EQ(255, s->getColor().r);
        EXPECT_EQ(128, s->getColor().g);
        EXPECT_EQ(0, s->getColor().b);
        EXPECT_EQ(128, s->getOpacity());
    }
    EXPECT_EQ(10, label->getColor().r) << "a TrueType label keeps its colour";
    EXPECT_EQ(128, label->getOpacity()) << "and takes the opacity";
}

}  // namespace
