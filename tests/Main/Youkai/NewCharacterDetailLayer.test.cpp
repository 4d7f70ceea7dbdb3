// The page of a youkai just obtained, on real GL: what it shows of the youkai (body picture, face icon,
// name, skills, the experience gauge's share) over the dimmed screen, and that one touch closes it once.

#include <gtest/gtest.h>

#include "CCLabelTTF.h"
#include "CharacterInfo.h"
#include "MyCharacterDictionary.h"
#include "NewCharacterDetailLayer.h"
#include "YoukaiScreenFixture.h"

namespace {

using N = NewCharacterDetailLayer;

class NewCharacterDetailLayerTest : public youkaitest::YoukaiScreenTest {
protected:
    // A youkai of the same kind as card 5, at level 1 with the experience given.
    static MyCharacter* fresh(int experience) {
        MyCharacter* youkai = MyCharacter::create();
        youkai->setMyCardNo("7001");
        // The kind comes from card 5 of the player data fetched in SetUp, so this works only
        // inside a running test and while the sample box holds that card.
        youkai->setCharacterId(hub()->getMyCharacters()->getMyCharacter("5")->getCharacterId());
        youkai->setLevel(1);
        youkai->setExperience(experience);
        return youkai;
    }
    N* open(MyCharacter* youkai) {
        N* page = N::create();
        // A null goes back to the caller, whose ASSERT_NE ends the test before the page is used.
        if (!page) return nullptr;
        page->setMyCharacter(youkai);
        host->addChild(page);
        page->animeIn();
        frames(3);
        return page;
    }
    // How wide the drawn gauge is on its row.
    int gaugeWidth() {
        // The strip is 300 wide where a full gauge is 280, so a gauge drawn too long still shows
        // up as too wide.
        return inkIn(CCRect(160, 735, 300, 10), [](const ccColor4B& p) {
                   const sample::Colour c = sample::youkai::kExpGaugeColour;
                   return looksLike(p, {c.r, c.g, c.b}, 16);
               })
            .bounds.size.width;
    }
    static std::string text(N* page, int tag) {
        // A missing child and a child of another class both end as null here, and the placeholder
        // text then fails the comparison instead of crashing.
        auto* label = dynamic_cast<CCLabelTTF*>(page->getChildByTag(tag));
        return label ? label->getString() : std::string("<none>");
    }
};

TEST_F(NewCharacterDetailLayerTest, itShowsTheYoukaiAndItsExperienceShareOverTheDimmedScreen) {
    MyCharacter* probe = fresh(0);
    const int need = probe->getNeedExperience(1);
    // With a need of 1, need / 2 would be 0 and the second case would repeat the first.
    ASSERT_GT(need, 1) << "the sample's level 1 needs experience";
    // The share uses the same whole-number half as the experience: a need of 25 would give 12, a
    // share of 0.48 and a gauge about 134 wide.
    struct Case {
        int experience;
        float share;
    } cases[] = {{0, 0}, {need / 2, static_cast<float>(need / 2) / need}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        MyCharacter* youkai = fresh(c.experience);
        N* page = open(youkai);
        ASSERT_NE(nullptr, page);
        EXPECT_TRUE(page->isOpen());
        EXPECT_EQ(youkai->getCharacterInfo()->getname(), text(page, N::kTagName));
        // rfind from position 0 can match only at the start, so 0 means the label begins with the
        // prefix, whatever follows it.
        EXPECT_EQ(0u, text(page, N::kTagSkill).rfind("妖術：", 0));
        EXPECT_EQ(0u, text(page, N::kTagLeaderSkill).rfind("隊長妖術：", 0));
        EXPECT_NEAR(280 * c.share, gaugeWidth(), 3);
        const int lit = inkIn(CCRect(40, 780, 100, 100), [](const ccColor4B& p) {
                            return p.r + p.g + p.b > 200;
                        }).count;
        EXPECT_GT(lit, 2000) << "the face icon is drawn";
        const sample::Colour body = sample::youkai::kBodyColour;
        EXPECT_GT(inkIn(CCRect(200, 300, 240, 360),
                        [&](const ccColor4B& p) { return looksLike(p, {body.r, body.g, body.b}, 12); })
                      .count,
                  40000)
            << "the body picture in the middle";
        // The page goes before the next case opens its own, or the old gauge and icon could be
        // read in its place.
        page->removeFromParentAndCleanup(true);
        frames(1);
    }
}

TEST_F(NewCharacterDetailLayerTest, oneTouchClosesItOnceAndTellsTheOwner) {
    N* page = open(fresh(0));
    ASSERT_NE(nullptr, page);
    // The fixture's sink cuts the first word off a trace line, so the prefix is matched from the
    // second word.
    EXPECT_EQ(1u, traced("dialog NewCharacterDetailLayer 0").size());
    tapOn(CCPoint(320, 480));
    ASSERT_EQ(1u, host->closed.size());
    EXPECT_FALSE(page->isOpen());
    tapOn(CCPoint(320, 480));
    EXPECT_EQ(1u, host->closed.size()) << "a second touch after closing does nothing";
}

}  // namespace
