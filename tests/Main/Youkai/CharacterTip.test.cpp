// The party pages' tip of a youkai with its five stats compared against a party member, on real GL: each
// value in its row, red below the compared value, cyan above, plain when equal, over the tip's own face
// (the panel adds values, not a second plate); the panel shown and hidden by its tag.

#include <gtest/gtest.h>

#include "CCLabelBMFont.h"
#include "CharacterSelectLayer.h"
#include "MyCharacterDictionary.h"
#include "MyPartyDetail.h"
#include "TouchSprite.h"
#include "YoukaiScreenFixture.h"

namespace {

using L = CharacterSelectLayer;
constexpr int kCell = 3;
constexpr float kX = 320, kY = 500;

class CharacterTipTest : public youkaitest::YoukaiScreenTest {
protected:
    // Ink in row i of the panel, placed as the tip is.
    int inkInRow(TouchSprite* tip, int i, const std::function<bool(const ccColor4B&)>& like) {
        const sample::uikit::Box b = sample::uikit::facePlateStatPlace(i);
        const CCPoint centre = tip->convertToWorldSpace(
            CCPoint(tip->getTouchSize().width / 2, tip->getTouchSize().height / 2));
        return inkIn(CCRect(centre.x + b.left, centre.y + b.bottom, b.width, b.height), like).count;
    }
};

bool red(const ccColor4B& p) { return p.r > 150 && p.g < 90 && p.b < 90; }
bool cyan(const ccColor4B& p) { return p.r < 110 && p.g > 150 && p.b > 150; }
bool white(const ccColor4B& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(CharacterTipTest, theFiveStatsAreColouredAgainstTheComparedMemberOverTheTipsOwnFace) {
    MyCharacter* youkai = hub()->getMyCharacters()->getMyCharacter("5");
    ASSERT_NE(nullptr, youkai);
    // Life below the member's, attack above, defence, speed and luck alike.
    CCRefPtr<MyPartyDetail> member(MyPartyDetail::create());
    member->setLifeWithLS(youkai->getLife("") + 50);
    member->setAtkWithLS(youkai->getAttack("") - 50);
    member->setDefWithLS(youkai->getDefense(""));
    member->setSpdWithLS(youkai->getSpeed(""));
    member->setLuckWithLS(youkai->getLuck(""));
    TouchSprite* tip = L::getCharacterTip(kCell, "5", member, nullptr, nullptr, nullptr, 20000 + kCell);
    ASSERT_NE(nullptr, tip);
    tip->setPosition(CCPoint(kX, kY));
    host->addChild(tip);
    frames(3);

    auto* panel = dynamic_cast<CCFlashPlayer*>(tip->getChildByTag(L::kTagFirstStats + kCell));
    ASSERT_NE(nullptr, panel);
    // The values in their rows, in the order life, attack, defence, speed, luck.
    const int values[] = {youkai->getLife(""), youkai->getAttack(""), youkai->getDefense(""), youkai->getSpeed(""),
                          youkai->getLuck("")};
    for (int i = 0; i < 5; ++i) {
        CCNode* place = panel->getObjectFromIndex(static_cast<unsigned int>(sample::uikit::kFacePlateFirstStat + i));
        ASSERT_NE(nullptr, place) << i;
        CCLabelBMFont* label = nullptr;
        for (CCObject* o : *place->getChildren())
            if ((label = dynamic_cast<CCLabelBMFont*>(o))) break;
        ASSERT_NE(nullptr, label) << i;
        EXPECT_EQ(std::to_string(values[i]), label->getString()) << i;
    }
    CCNode* face = panel->getObjectFromIndex(sample::uikit::kFacePlateFace);
    EXPECT_TRUE(!face || !face->getParent()) << "no second face over the tip";
    // The tip's own face (the sample's faces are pink) still shows between the rows.
    const CCPoint centre =
        tip->convertToWorldSpace(CCPoint(tip->getTouchSize().width / 2, tip->getTouchSize().height / 2));
    EXPECT_GT(inkIn(CCRect(centre.x - 30, centre.y - 30, 60, 60),
                    [](const ccColor4B& p) { return p.r > 220 && p.g > 160 && p.g < 200 && p.b > 140 && p.b < 180; })
                  .count,
              200);
    EXPECT_GT(inkInRow(tip, 0, red), 10) << "life below the member's";
    EXPECT_EQ(0, inkInRow(tip, 0, cyan));
    EXPECT_GT(inkInRow(tip, 1, cyan), 10) << "attack above the member's";
    EXPECT_EQ(0, inkInRow(tip, 1, red));
    EXPECT_GT(inkInRow(tip, 2, white), 10) << "defence alike, plain";
    EXPECT_EQ(0, inkInRow(tip, 2, red) + inkInRow(tip, 2, cyan));

    // Hidden by its tag, the rows show the tip beneath: no value's ink is left.
    L::setVisibleParameter(host, kCell, false);
    frames(1);
    EXPECT_EQ(0, inkInRow(tip, 0, red));
    EXPECT_EQ(0, inkInRow(tip, 1, cyan));
}

}  // namespace
