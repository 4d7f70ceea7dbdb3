// The party wheel on real GL: which members it holds, a finger dragging and flinging it through the
// director, the coast past an empty point to the next member, and its touch registration.

#include "PentagramNode.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <cmath>

#include "CCArray.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PentagramRules.h"
#include "../../UICommon/UiKitFixture.h"

namespace {

constexpr float kCentreX = 320;
constexpr float kCentreY = 500;
// The star reaches 150 from the wheel's centre. The touch distances in the tests below are to be
// read against this.
constexpr int kStarSize = 300;
constexpr int kPlateSize = 60;
// Each star has a colour of its own, so one pixel tells which party's picture was drawn.
const ccColor3B kFirstStar{200, 0, 0};
const ccColor3B kSecondStar{0, 0, 200};
const ccColor3B kFirePlate{250, 150, 0};  // attribute 2, the leader's
const ccColor3B kWaterPlate{0, 200, 90};  // attribute 4, the third slot's

// Notes the selected index at the moment of each change report, so both the values and the number
// of reports can be checked. It derives from CCObject because cocos2d calls its selectors on such
// targets. The sender is cast without a check, so register it on a PentagramNode only.
class ChangeRecorder : public CCObject {
public:
    // A new CCObject starts with a count of one, and adopt takes that reference over without
    // adding another.
    static CCRefPtr<ChangeRecorder> make() { return CCRefPtr<ChangeRecorder>::adopt(new ChangeRecorder()); }
    void onChanged(CCNode* sender) { indices.push_back(static_cast<PentagramNode*>(sender)->getSelectedIndex()); }
    std::vector<int> indices;
};

// Fixture with two parties, of which the second is active, and with plain coloured pictures for
// stars, plates and faces. The tests put the wheel at a known centre, move a finger by angle and
// distance, and check both its state and the pixels drawn.
class PentagramNodeTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        GameManager::purge();
        GameManager* hub = GameManager::sharedGameManager();
        picojson::value v;
        ASSERT_EQ("", picojson::parse(v, R"({"mst_character":{"100":{"id":"100","attribute":2},
                                                               "200":{"id":"200","attribute":4}}})"));
        CharacterInfos* characters = CharacterInfos::create();
        characters->fromJson(v.get<picojson::object>());
        hub->setCharacters(characters);
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->addCharacter(youkai("7", "100"));
        box->addCharacter(youkai("8", "200"));
        hub->setMyCharacters(box);
        CCArray* parties = CCArray::create();
        // An inactive party with the same cards in another order. Taking it by mistake would show
        // in the party index, the star and the top plate.
        parties->addObject(party({"8", "7", "0", "0", "0"}, 0));
        // The active one: members in the first and third slots, the rest empty, a reserve past the fifth.
        parties->addObject(party({"7", "0", "8", "0", "0", "8"}, 1));
        MyPartyArray* all = MyPartyArray::create();
        all->setMyParties(parties);
        hub->setMyParties(all);

        sample::SampleDeployment pictures({});
        pictures.addPicture("png/main/star_1.webp", kStarSize, kStarSize, colour(kFirstStar), "");
        pictures.addPicture("png/main/star_2.webp", kStarSize, kStarSize, colour(kSecondStar), "");
        // Only the b picture has the attribute's colour and the a picture is grey, so the colour
        // read at the top tells whose front plate it is.
        for (const auto& [attribute, plate] : {std::pair{2, kFirePlate}, std::pair{4, kWaterPlate}}) {
            const std::string stem = "png/main/facecover_" + std::to_string(attribute);
            pictures.addPicture(stem + "a.png", kPlateSize + 10, kPlateSize + 10, {90, 90, 90, 255}, "");
            pictures.addPicture(stem + "b.png", kPlateSize, kPlateSize, colour(plate), "");
        }
        for (const char* card : {"7", "8"})
            pictures.addPicture(box->getMyCharacter(card)->getFaceIconFileName(false), 40, 40, {255, 255, 255, 255},
                                "");
        for (const sample::SampleFile& f : pictures.files()) dir.write(f.path(), f.bytes());
    }
    void TearDown() override {
        // The hub is purged on both ends, so no party or character passes from one test to
        // another.
        GameManager::purge();
        UiKitTest::TearDown();
    }

    static sample::Colour colour(const ccColor3B& c) { return {c.r, c.g, c.b, 255}; }
    static MyCharacter* youkai(const char* card, const char* id) {
        MyCharacter* y = MyCharacter::create();
        y->setMyCardNo(card);
        y->setCharacterId(id);
        return y;
    }
    static MyParty* party(std::initializer_list<const char*> cards, int status) {
        CCArray* details = CCArray::create();
        for (const char* card : cards) {
            MyPartyDetail* d = MyPartyDetail::create();
            d->setMyCardNo(card);
            details->addObject(d);
        }
        MyParty* p = MyParty::create();
        p->setStatus(status);
        p->setPartyDetails(details);
        return p;
    }

    // Adds a wheel that the scene then owns, so the pointer is good while the wheel stays in the
    // scene. Touches are off until a test enables them.
    PentagramNode* addWheel() {
        PentagramNode* wheel = PentagramNode::create();
        if (!wheel) return nullptr;
        wheel->setPosition(CCPoint(kCentreX, kCentreY));
        scene->addChild(wheel);
        return wheel;
    }
    // A design point at a distance from the centre, at a wheel angle in degrees.
    static CCPoint around(float degrees, float distance) {
        // Angle 0 is straight up and angles grow counter-clockwise, like the wheel's own. With a
        // distance of 150, 0 degrees gives (320, 650) and 90 degrees gives (170, 500), to the left
        // of the centre.
        const float a = degrees * pentagram::kFullTurn / 360;
        return CCPoint(kCentreX - distance * std::sin(a), kCentreY + distance * std::cos(a));
    }
    static void downAt(CCPoint p) { down(p.x, p.y); }
    static void moveTo(CCPoint p) { move(p.x, p.y); }
    static void upAt(CCPoint p) { up(p.x, p.y); }
    // The plate colour drawn at the top member point.
    ccColor4B topPlate() { return drawAndRead(kCentreX, kCentreY + pentagram::kMemberRadius + kPlateSize / 2 - 5); }
    static float degreesOf(float radians) { return radians * 360 / pentagram::kFullTurn; }
};

TEST_F(PentagramNodeTest, holdsTheActivePartysStarAndOnlyItsFilledFightingSlots) {
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    EXPECT_EQ(1, wheel->getPartyIndex());
    ASSERT_NE(nullptr, wheel->getChildByTag(PentagramNode::kStarTag));
    // A member's tag is 201 plus its slot counted from 0, so cards in the first and third slots
    // give 201 and 203. Tag 206 would be the reserve.
    EXPECT_NE(nullptr, wheel->getChildByTag(201));
    EXPECT_NE(nullptr, wheel->getChildByTag(203));
    for (int empty : {202, 204, 205, 206}) EXPECT_EQ(nullptr, wheel->getChildByTag(empty)) << empty;
    EXPECT_EQ(2u, wheel->getChildByTag(201)->getChildrenCount()) << "face and front plate";
    EXPECT_FALSE(wheel->isTouchEnabled());

    // The second party's star fills the wheel, the leader's plate stands at the top.
    EXPECT_TRUE(looksLike(drawAndRead(kCentreX + 100, kCentreY - 20), kSecondStar, 6));
    EXPECT_TRUE(looksLike(topPlate(), kFirePlate, 6));
}

TEST_F(PentagramNodeTest, aFlungWheelCoastsPastTheEmptyPointAndSnapsOnTheNextMember) {
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    auto recorder = ChangeRecorder::make();
    // The handler is added before the first touch, so no report can be missed.
    wheel->addChangeHandler(recorder.get(), static_cast<SEL_CallFuncN>(&ChangeRecorder::onChanged));
    wheel->setTouchEnabled(true);

    // The angle between the moves counts and not the distance, so all points are kept on one
    // circle of 150.
    downAt(around(0, 150));
    moveTo(around(20, 150));
    moveTo(around(40, 150));
    EXPECT_NEAR(40, degreesOf(wheel->getAngle()), 0.5f) << "the wheel follows the finger";
    const CCPoint leader = wheel->getChildByTag(201)->getPosition();
    // The member's position is relative to the wheel, so the centre is taken off the design point.
    EXPECT_NEAR(around(40, pentagram::kMemberRadius).x - kCentreX, leader.x, 0.5f);
    EXPECT_NEAR(around(40, pentagram::kMemberRadius).y - kCentreY, leader.y, 0.5f);
    upAt(around(40, 150));
    EXPECT_GT(wheel->getAngularVelocity(), 0) << "released spinning counter-clockwise";

    // Runs until the wheel is at rest, but for 60 frames at most, so a wheel that never stops
    // fails below and does not hang the test.
    for (int frame = 0; frame < 60 && wheel->getAngularVelocity() != 0; ++frame) step();
    EXPECT_EQ(0, wheel->getAngularVelocity());
    // Five points lie 72 degrees apart. Released at 40 degrees, the wheel comes first to 72, the
    // empty second slot, and goes on to 144, the third slot with index 2. A single report is
    // expected for the whole coast.
    EXPECT_EQ(std::vector<int>{2}, recorder->indices) << "the empty second point does not stop it";
    EXPECT_EQ(2, wheel->getSelectedIndex());
    EXPECT_NEAR(144, degreesOf(wheel->getAngle()), 0.01f);
    // In cocos2d a positive rotation is clockwise, while the wheel's angle grows
    // counter-clockwise, hence the minus sign.
    EXPECT_NEAR(-144, wheel->getChildByTag(PentagramNode::kStarTag)->getRotation(), 0.01f);
    EXPECT_TRUE(looksLike(topPlate(), kWaterPlate, 6)) << "the third slot's youkai stands at the top";
    step(10);
    EXPECT_EQ(1u, recorder->indices.size()) << "a wheel at rest reports nothing more";
}

TEST_F(PentagramNodeTest, aFingerRestingOnASpinningWheelBrakesItAfterAFewFrames) {
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    wheel->setTouchEnabled(true);
    downAt(around(0, 150));
    moveTo(around(30, 150));
    moveTo(around(60, 150));
    upAt(around(60, 150));
    const float flung = wheel->getAngularVelocity();
    // The speed is 0.15 of the whole drag of 60 degrees and not of the last move of 30: 9 degrees,
    // or about 0.157 in radians.
    EXPECT_NEAR(0.15f * 60 * pentagram::kFullTurn / 360, flung, 1e-3f);

    downAt(around(0, 150));  // resting, not dragging
    step(5);
    // Putting the finger down does not stop the wheel at once. Five frames of friction leave 0.975
    // to the fifth power, about 0.88 of the speed, and the brake takes hold in the sixth.
    EXPECT_NEAR(flung * std::pow(0.975f, 5), wheel->getAngularVelocity(), 1e-4f) << "only friction so far";
    step();
    EXPECT_LE(wheel->getAngularVelocity(), pentagram::kMinimumSpeed) << "braked down to the floor";
    EXPECT_GE(wheel->getAngularVelocity(), 0);
    // A cancelled touch has to end the braking as a lifted finger does, or the wheel would not go
    // on to a member.
    cancel(around(0, 150).x, around(0, 150).y);
    for (int frame = 0; frame < 60 && wheel->getAngularVelocity() != 0; ++frame) step();
    EXPECT_EQ(0, wheel->getAngularVelocity()) << "a cancelled finger lets it settle on a member";
}

TEST_F(PentagramNodeTest, withoutAnActivePartyTheWheelIsEmptyAndTakesNoFinger) {
    // Replaces the parties from SetUp with an empty list. The wheel is still created, but without
    // star or members, and a drag leaves its angle and speed at 0.
    GameManager::sharedGameManager()->setMyParties(MyPartyArray::create());
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    EXPECT_EQ(0u, wheel->getChildrenCount());
    wheel->setTouchEnabled(true);
    downAt(around(0, 150));
    moveTo(around(30, 150));
    upAt(around(30, 150));
    step(3);
    EXPECT_EQ(0, wheel->getAngle());
    EXPECT_EQ(0, wheel->getAngularVelocity());
}

TEST_F(PentagramNodeTest, aDragOverTheTopTurnsALittleNotAWholeTurn) {
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    wheel->setTouchEnabled(true);
    downAt(around(10, 120));
    moveTo(around(-10, 120));
    // From 10 to -10 degrees is a turn of -20, which is kept as 340 in the range of one full turn.
    // The next move of +15 gives 355. Without taking the short way over the top, the step would
    // come out as nearly a full turn.
    EXPECT_NEAR(340, degreesOf(wheel->getAngle()), 0.5f);
    moveTo(around(5, 120));
    EXPECT_NEAR(355, degreesOf(wheel->getAngle()), 0.5f);
    upAt(around(5, 120));
}

TEST_F(PentagramNodeTest, takesOnlyFingersOnTheStarAwayFromItsHubWhileEnabled) {
    const struct {
        bool enabled;
        CCPoint start;
        bool turns;
    } cases[] = {
        {false, around(0, 150), false},
        {true, around(0, 150), true},
        {true, around(0, 185), true},   // within the margin round the picture
        {true, around(0, 195), false},  // past it
        {true, around(0, 55), false},   // too near the hub to give a direction
        {true, around(0, 65), true},
    };
    // Each case gets a new wheel at angle 0 and removes it at the end, so no earlier wheel can
    // take the next finger. The move goes to the same point in all cases, so only the start and
    // the enabled flag decide.
    for (const auto& c : cases) {
        PentagramNode* wheel = addWheel();
        ASSERT_NE(nullptr, wheel);
        wheel->setTouchEnabled(c.enabled);
        downAt(c.start);
        moveTo(around(30, 150));
        // A wheel that follows the finger turns by 30 degrees, about 0.52 in radians, well above
        // the limit of 0.1.
        EXPECT_EQ(c.turns, wheel->getAngle() > 0.1f) << c.start.x << "," << c.start.y << " enabled " << c.enabled;
        upAt(around(30, 150));
        wheel->removeFromParentAndCleanup(true);
    }
}

TEST_F(PentagramNodeTest, aRegisteredWheelLeavingTheSceneIsReleased) {
    PentagramNode* wheel = addWheel();
    ASSERT_NE(nullptr, wheel);
    // Keeps the wheel alive after it leaves the scene, so that its count can still be read.
    wheel->retain();
    const unsigned int held = wheel->retainCount();  // the scene, the frame update, ours, an autorelease
    wheel->setTouchEnabled(true);
    wheel->setTouchEnabled(true);  // a repeated value does nothing
    EXPECT_EQ(held + 1, wheel->retainCount()) << "registered once";
    wheel->removeFromParentAndCleanup(true);
    // Four holders make 4, the registration makes 5, and three of them let go, which leaves 2:
    // ours and the autorelease. No frame may run between these reads, as it could drain the
    // autorelease pool and change the count.
    EXPECT_EQ(held - 2, wheel->retainCount()) << "the scene and the frame update let go, the dispatcher too";
    // The wish to take touches outlasts the removal, so entering the scene again registers the
    // wheel without another call.
    EXPECT_TRUE(wheel->isTouchEnabled());
    scene->addChild(wheel);
    // Our reference is given up only now that the scene holds the wheel again.
    wheel->release();
    downAt(around(0, 150));
    moveTo(around(30, 150));
    EXPECT_NEAR(30, degreesOf(wheel->getAngle()), 0.5f) << "back in the scene it takes touches again";
    upAt(around(30, 150));
}

}  // namespace
