// The soul effect and the compose result on real GL with the sample's artwork: the souls a compose
// shows, a touch that skips the effect and tells the opener once, a finish asked while the effect comes
// in, the auto-finish; the result's sweeps with one "LV_UP" mark per level, no sweep for a level below
// the start, and the skill mark, bonnou popup and uchouten popup in turn before OK closes it.

#include <gtest/gtest.h>

#include "../../UICommon/UiKitFixture.h"
#include "CCAutoreleasePool.h"
#include "CCFlashPlayer.h"
#include "CCTextureCache.h"
#include "CharacterInfos.h"
#include "ComposeBonnouResultLayer.h"
#include "ComposeEffectLayer.h"
#include "ComposeResultLayer.h"
#include "ComposeUchoutenResultLayer.h"
#include "EvolveEffectLayer.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "Pieces.h"
#include "ResultEffectLayer.h"
#include "SkillInfos.h"
#include "TouchSprite.h"

namespace {

namespace yc = sample::youkaiCompose;

// picojson's parse returns its error text, so the empty string means success. EXPECT does not stop
// on a bad table; the object is still taken from the value afterwards, so the literals must be
// JSON objects with the table's name as outer key.
template <class Table>
Table* tableFromJson(const std::string& json) {
    picojson::value v;
    EXPECT_EQ("", picojson::parse(v, json));
    Table* table = Table::create();
    table->fromJson(v.get<picojson::object>());
    return table;
}

// An opener that is not a popup: counts the close checks it hears.
class Opener : public CCLayer, public PopupLayerCloseCheck {
public:
    static Opener* create() {
        auto* o = new Opener();
        o->init();
        o->autorelease();
        return o;
    }
    // Stands in for the screen that opens a popup. The selection is read before the node is
    // removed, because the removal can drop the last reference and free it. A value of -99 means
    // either that no close has been heard or that the closed node was no PopupLayer, so it cannot
    // be mistaken for an answer.
    void closeFinishCallback(CCNode* node) override {
        ++closes;
        auto* popup = dynamic_cast<PopupLayer*>(node);
        selected = popup ? popup->getSelected() : -99;
        node->removeFromParentAndCleanup(true);
    }
    int closes = 0;
    int selected = -99;
};

class ComposeEffectsTest : public uikittest::UiKitTest {
protected:
    // The artwork must be in the directory before a test creates a layer, and the hub must hold
    // the tables before a layer looks up the card. The box holds one card, number 7 at level 2, of
    // a character whose final level is 10 and whose skill 11 has a final level of 5 and two
    // extensions.
    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment d({});
        sample::battleresult::add(d);
        sample::youkaiCompose::add(d);
        for (const sample::SampleFile& f : d.files()) dir.write(f.path(), f.bytes());
        GameManager* hub = GameManager::sharedGameManager();
        hub->setCharacters(tableFromJson<CharacterInfos>(R"({"mst_character":{"100":{"id":"100","attribute":2,
            "rarity":3,"final_level":10,"mst_skill_id":11,"initial_life":100,"final_life":1000}}})"));
        hub->setSkills(tableFromJson<SkillInfos>(
            R"({"mst_skill":{"11":{"id":"11","final_level":5,"mst_skill_extension":[{"id":"e1"},{"id":"e2"}]}}})"));
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        MyCharacter* base = MyCharacter::create();
        base->setMyCardNo("7");
        base->setCharacterId("100");
        base->setLevel(2);
        box->addCharacter(base);
        hub->setMyCharacters(box);
        opener = Opener::create();
        scene->addChild(opener);
    }
    void TearDown() override {
        GameManager::purge();
        UiKitTest::TearDown();
    }
    // One frame as the director runs it: the scheduler, then the autorelease pool drained.
    static void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            step();
            // A test body runs many frames inside one call, so without this pop autoreleased
            // objects would pile up and live on past the frame that should have freed them.
            CCPoolManager::sharedPoolManager()->pop();
        }
    }
    // Checks before each frame, so a condition that already holds costs no frame. After the limit
    // it checks once more and returns false, which lets a stuck animation fail the test instead of
    // hanging it. The condition may count or sample as it goes, since it is called once per frame.
    template <class Done>
    static bool frameUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    Opener* opener = nullptr;
};

// A symbol can have its object and still not be shown: the object then has no parent. Both are
// tested, and the souls beyond the count below rely on this.
bool onStage(CCFlashPlayer* player, int symbol) {
    CCNode* node = player->getObjectFromIndex(static_cast<unsigned int>(symbol));
    return node && node->getParent();
}

TEST_F(ComposeEffectsTest, tenRareMaterialsWithBonnouShowTenGoldPlusSouls) {
    // The rarity flag gives each soul two bits and the bonus flag one, lowest bits first. 0xAAAAA
    // is ten pairs of binary 10, so ten souls of value 2, and 0x3FF gives all ten the bonus, which
    // picks the gold plus picture. 0x15 is binary 01 01 01, three souls of value 1 without bonus,
    // hence blue.
    struct Case {
        int count;
        unsigned rarity, bonus;
        int mode;
        const char* soul;
    } cases[] = {
        {10, 0xAAAAAu, 0x3FFu, 0, "png/parts/soul_gold_plus.png"},
        {3, 0x15u, 0, 1, "png/parts/soul_blue.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soul);
        ComposeEffectLayer* effect = ComposeEffectLayer::create();
        ASSERT_NE(nullptr, effect);
        effect->setSozaiCount(c.count);
        effect->setSRarity(c.rarity);
        effect->setSBonus(c.bonus);
        effect->setMode(c.mode);
        opener->addChild(effect);
        effect->animeIn();
        CCFlashPlayer* player = effect->getAnimation();
        ASSERT_NE(nullptr, player);
        // The texture cache hands back the same object for the same path, so comparing pointers
        // below is enough to tell which picture a soul wears.
        CCTexture2D* expected = CCTextureCache::sharedTextureCache()->addImage(c.soul);
        ASSERT_NE(nullptr, expected);
        // All ten places are walked, not just those in use: a place past the count must still have
        // its sprite but be off the stage.
        for (int i = 0; i < 10; ++i) {
            const int symbol = ComposeEffectLayer::kSoulSymbols[i];
            EXPECT_EQ(i < c.count, onStage(player, symbol)) << "soul " << i;
            auto* sprite = dynamic_cast<CCTextureProtocol*>(player->getObjectFromIndex(static_cast<unsigned int>(symbol)));
            ASSERT_NE(nullptr, sprite);
            if (i < c.count) {
                EXPECT_EQ(expected, sprite->getTexture()) << "soul " << i;
            }
        }
        for (int symbol : ComposeEffectLayer::kGreatSymbols) EXPECT_EQ(c.mode != 0, onStage(player, symbol));
        effect->removeFromParentAndCleanup(true);
    }
    // Drawn: the first soul's place shows the gold of its picture.
    ComposeEffectLayer* effect = ComposeEffectLayer::create();
    effect->setSozaiCount(1);
    // One soul, one pair of bits: value 2 with no bonus set.
    effect->setSRarity(0x2u);
    opener->addChild(effect);
    effect->animeIn();
    const Ink gold = inkIn(CCRect(60, 920, 40, 40), [](const ccColor4B& p) { return looksLike(p, {240, 200, 40}, 8); });
    EXPECT_GT(gold.count, 1000);
}

TEST_F(ComposeEffectsTest, aTouchSkipsTheEffectAndTheOpenerHearsOnce) {
    ComposeEffectLayer* effect = ComposeEffectLayer::create();
    effect->setSozaiCount(2);
    effect->setAutoFinishTime(0);
    opener->addChild(effect);
    effect->animeIn();
    // The effect gets one running frame before it is touched.
    frame();
    tap(320, 548);
    EXPECT_EQ(1, opener->closes) << "skipped at once";
    // By now the opener has removed the effect in its callback. The same spot is touched again and
    // 60 more frames run, so a timer or a second finish left behind would raise the count to 2.
    tap(320, 548);
    frame(60);
    EXPECT_EQ(1, opener->closes) << "a second touch and the cancelled auto-finish do nothing";
}

TEST_F(ComposeEffectsTest, aFinishAskedWhileComingInClosesWhenTheSceneEnds) {
    // The card effect idles after its in scene; asked to finish first, it never idles.
    ResultEffectLayer* effect = ResultEffectLayer::create();
    opener->addChild(effect);
    effect->animeIn();
    // Asked right after the in scene starts. The phase changes at once, but the close is heard
    // only some frames later, when the scene has played out.
    effect->goFinish();
    EXPECT_EQ(2, effect->getPhase());
    ASSERT_TRUE(frameUntil([&] { return opener->closes == 1; }));

    ResultEffectLayer* idle = ResultEffectLayer::create();
    idle->setAutoFinishTime(1);
    opener->addChild(idle);
    idle->animeIn();
    // The count is still 1 when the idle stage is reached, so the auto-finish does not cut the in
    // scene short.
    ASSERT_TRUE(frameUntil([&] { return idle->getStage() == ComposeEffectLayer::Stage::Idle; }));
    EXPECT_EQ(1, opener->closes);
    // The limit is tighter than the usual 600: 45 frames are 1.5 s at 30 frames a second, room for
    // the one-second timer but not for a much later close.
    ASSERT_TRUE(frameUntil([&] { return opener->closes == 2; }, 45)) << "the auto-finish closes it after a second";
}

TEST_F(ComposeEffectsTest, theEvolutionChangesTheYoukaiAndATouchOnlyAsksItToFinish) {
    // Two plain pictures of different colours, written before the effects are created, so the
    // forms before and after evolution load as two distinct textures.
    dir.write("png/character/100_btl_a.webp", flashwriter::solidWebp(40, 40, {250, 0, 0, 255}));
    dir.write("png/character/101_btl_a.webp", flashwriter::solidWebp(40, 40, {0, 250, 0, 255}));
    auto bodyIs = [&](EvolveEffectLayer* e, const char* file) {
        auto* body = dynamic_cast<CCTextureProtocol*>(e->getAnimation()->getObjectFromIndex(EvolveEffectLayer::kSymbolBody));
        return body && body->getTexture() == CCTextureCache::sharedTextureCache()->addImage(file);
    };
    EvolveEffectLayer* effect = EvolveEffectLayer::create(false);
    effect->setBeforeId("100");
    effect->setCharacterID("101");
    opener->addChild(effect);
    effect->animeIn();
    EXPECT_TRUE(bodyIs(effect, "png/character/100_btl_a.webp")) << "the form before comes in";
    ASSERT_TRUE(frameUntil([&] { return effect->getStage() == ComposeEffectLayer::Stage::Idle; }));
    EXPECT_TRUE(bodyIs(effect, "png/character/101_btl_a.webp")) << "the evolved form idles";
    // Unlike the soul effect, the close is awaited over frames here, because a touch lets the
    // effect play itself out.
    tap(320, 548);
    ASSERT_TRUE(frameUntil([&] { return opener->closes == 1; }));

    EvolveEffectLayer* early = EvolveEffectLayer::create(true);
    early->setBeforeId("100");
    early->setCharacterID("101");
    opener->addChild(early);
    // The second effect is touched during its in scene. The touch is remembered rather than acted
    // on: the stage stays In, and later the effect goes out without passing through Idle.
    early->animeIn();
    tap(320, 548);
    EXPECT_EQ(ComposeEffectLayer::Stage::In, early->getStage()) << "no skip past the change";
    bool idled = false;
    // The opener removes the effect as it hears it close: it is looked at only before that.
    ASSERT_TRUE(frameUntil([&] {
        if (opener->closes == 2) return true;
        idled = idled || early->getStage() == ComposeEffectLayer::Stage::Idle;
        return false;
    }));
    EXPECT_FALSE(idled) << "asked early, it goes out after the change";
    // The id becomes part of a file path. A plain id gives its battle picture, while one with path
    // parts gives an empty text.
    EXPECT_EQ("", EvolveEffectLayer::battlePicture("../101"));
    EXPECT_EQ("png/character/101_btl_a.webp", EvolveEffectLayer::battlePicture("101"));
}

class ComposeResultTest : public ComposeEffectsTest {
protected:
    // Everything is set before animeIn, which starts the show from these values. Card 7 is the one
    // SetUp put in the box.
    ComposeResultLayer* open(int start, int result) {
        ComposeResultLayer* r = ComposeResultLayer::create();
        r->setBaseNo("7");
        r->setStartLevel(start);
        r->setResultLevel(result);
        r->setExperience(5);
        opener->addChild(r);
        r->animeIn();
        return r;
    }
    // Goes through a real touch at the button's centre, so a button that is covered or not yet
    // live makes the later wait fail. The ASSERT leaves only this helper, not the test that called
    // it.
    static void tapOk(PopupLayer* popup, int tag) {
        auto* ok = dynamic_cast<TouchSprite*>(findTag(popup, tag));
        ASSERT_NE(nullptr, ok) << "no OK button";
        const CCPoint at = centreOf(ok);
        tap(at.x, at.y);
    }
    // Searches depth first. The type is checked along with the tag because other nodes may carry
    // the same number, and the child array is null for a node that never had children.
    static CCNode* findTag(CCNode* node, int tag) {
        if (!node) return nullptr;
        if (dynamic_cast<TouchSprite*>(node) && node->getTag() == tag) return node;
        CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (CCNode* found = findTag(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
        return nullptr;
    }
};

TEST_F(ComposeResultTest, threeLevelsGainedShowThreeSweepsAndThreeLevelUpMarks) {
    ComposeResultLayer* r = open(2, 5);
    bool markDrawn = false;
    int frames = 0;
    // The condition also samples the screen, since a mark is visible only for a while: it looks
    // for the mark's ink on each frame until it has been seen once. It ends while the third mark
    // is still up.
    ASSERT_TRUE(frameUntil([&] {
        ++frames;
        if (!markDrawn && r->getChildByTag(ComposeResultLayer::kTagMark)) {
            const Ink ink = inkIn(CCRect(yc::kMarkBox.left, yc::kMarkBox.bottom, yc::kMarkBox.width, yc::kMarkBox.height),
                                  [](const ccColor4B& p) { return looksLike(p, {yc::kLevelUpColour.r, yc::kLevelUpColour.g, yc::kLevelUpColour.b}, 8); });
            markDrawn = ink.count > 1000;
        }
        return r->getPhase() == ComposeResultLayer::Phase::Marks && r->getChildByTag(ComposeResultLayer::kTagMark) &&
               r->getPlayedMarks().size() == 3;
    }));
    EXPECT_EQ(5, r->getShownLevel());
    EXPECT_TRUE(markDrawn) << "the LV_UP mark is drawn over the result";
    for (ComposeResultLayer::Effect e : r->getPlayedMarks()) EXPECT_EQ(ComposeResultLayer::Effect::LevelUp, e);
    // Three levels at 45 frames each make 135. The two frames of slack allow for the counter,
    // which counts checks and so runs one ahead of the frames, and for rounding at the ends.
    EXPECT_GE(frames, 3 * 45 - 2) << "a level's bar takes 1.5 s";
    tapOk(r, ComposeResultLayer::kTagOk);
    ASSERT_TRUE(frameUntil([&] { return opener->closes == 1; }));
    EXPECT_EQ(0, opener->selected);
}

TEST_F(ComposeResultTest, aResultBelowTheStartShowsNoSweep) {
    ComposeResultLayer* r = open(5, 3);
    // Thirty frames are fewer than the 45 one level's bar needs, so reaching the marks within them
    // shows that no sweep ran. The shown level then stays at the start, 5, and does not fall to 3.
    ASSERT_TRUE(frameUntil([&] { return r->getPhase() == ComposeResultLayer::Phase::Marks; }, 30));
    frame(60);
    EXPECT_EQ(5, r->getShownLevel());
    EXPECT_TRUE(r->getPlayedMarks().empty());
}

TEST_F(ComposeResultTest, theSkillMarkThenTheBonnouAndUchoutenPopupsFollowInTurn) {
    ComposeResultLayer* r = ComposeResultLayer::create();
    r->setBaseNo("7");
    // Start and result level are equal, so no LV_UP mark can mix in and the single mark played
    // must be the skill's. Bonnou rising from 10 to 20 and extensions from 0 to 1 give each popup
    // its reason to appear.
    r->setStartLevel(2);
    r->setResultLevel(2);
    r->setSkillLevelup(true);
    r->setPreBonnou(10);
    r->setResBonnou(20);
    r->setUchoutenGet(true);
    r->setPreSkillExtentionNum(0);
    r->setResSkillExtentionNum(1);
    opener->addChild(r);
    r->animeIn();
    ASSERT_TRUE(frameUntil([&] { return r->getPhase() == ComposeResultLayer::Phase::BonnouPopup; }));
    ASSERT_EQ(1u, r->getPlayedMarks().size());
    EXPECT_EQ(ComposeResultLayer::Effect::SkillUp, r->getPlayedMarks().front());
    auto* bonnou = dynamic_cast<ComposeBonnouResultLayer*>(r->getChainLayer());
    ASSERT_NE(nullptr, bonnou);
    EXPECT_EQ(20, bonnou->getResBonnou());
    // The popup takes its OK only once it is waiting, so the tap is held back until then.
    ASSERT_TRUE(frameUntil([&] { return bonnou->isWaiting(); }));
    tapOk(bonnou, ComposeResultPopup::kTagOk);
    ASSERT_TRUE(frameUntil([&] { return dynamic_cast<ComposeUchoutenResultLayer*>(r->getChainLayer()) != nullptr; }));
    auto* uchouten = static_cast<ComposeUchoutenResultLayer*>(r->getChainLayer());
    ASSERT_TRUE(frameUntil([&] { return uchouten->isWaiting(); }));
    tapOk(uchouten, ComposeResultPopup::kTagOk);
    ASSERT_TRUE(frameUntil([&] { return r->getChainLayer() == nullptr; }));
    // The two popups report to the result layer, which chains them, and not to the opener, so its
    // count is still 0.
    EXPECT_EQ(0, opener->closes) << "only OK closes the result";
    tapOk(r, ComposeResultLayer::kTagOk);
    ASSERT_TRUE(frameUntil([&] { return opener->closes == 1; }));
}

}  // namespace
