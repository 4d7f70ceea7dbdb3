/*
 * Drives the quad array of CCFlashTextureAtlas by filling it with tagged quads, editing it and
 * reading the tags back in order. A table of edits feeds one parameterised test, in which each row
 * starts from a new atlas holding the tags 0 and 1 in a capacity of 10. Separate tests cover
 * logged refusals, resizing up to the limit set by 16-bit indices, and the dirty state that tells
 * whether changed quads still wait for upload.
 */
#include "CCFlashTextureAtlas.h"

#include "CCNotificationCenter.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace flashtest;

namespace {

// A quad whose first vertex's x carries a tag, so that reordering can be read back.
ccV3F_C4F_C4F_T2F_Quad tagged(float tag) {
    // Value-initialised, so the fields not set here are zero and a quad tagged 0 looks the same as
    // an unused slot.
    ccV3F_C4F_C4F_T2F_Quad q{};
    q.bl.vertices.x = tag;
    return q;
}

std::vector<float> tags(CCFlashTextureAtlas* atlas) {
    std::vector<float> out;
    const ccV3F_C4F_C4F_T2F_Quad* quads = atlas->getQuads();
    // Stops at the total in use, not at the capacity, so comparing the result also checks
    // getTotalQuads().
    for (unsigned int i = 0; i < atlas->getTotalQuads(); ++i) out.push_back(quads[i].bl.vertices.x);
    return out;
}

class TextureAtlasTest : public FlashGLTest {
protected:
    CCFlashTextureAtlas* atlasWith(std::vector<float> quadTags, unsigned int capacity = 10) {
        const std::string path = writeFile("atlas.png", solid(4, 4, {255, 255, 255, 255}));
        CCFlashTextureAtlas* atlas = CCFlashTextureAtlas::create(path.c_str(), capacity);
        // Relies on updateQuad raising the total when it writes just past the end. The tags must
        // fit the capacity, because an update at or above it is refused.
        for (unsigned int i = 0; i < quadTags.size(); ++i) {
            auto q = tagged(quadTags[i]);
            atlas->updateQuad(&q, i);
        }
        return atlas;
    }
};

struct EditCase {
    const char* name;
    // Runs once on an atlas tagged 0, 1; expected is the complete tag list afterwards, so a wrong
    // total fails as well as a wrong order.
    std::function<void(CCFlashTextureAtlas*)> edit;
    std::vector<float> expected;
};

const std::vector<EditCase>& editCases() {
    static const std::vector<EditCase> cases = {
        {"updateQuad past the end raises the total", [](CCFlashTextureAtlas* a) { auto q = tagged(9); a->updateQuad(&q, 5); },
         {0, 1, 0, 0, 0, 9}},
        {"insertQuad at the end appends without moving", [](CCFlashTextureAtlas* a) { auto q = tagged(9); a->insertQuad(&q, 2); },
         {0, 1, 9}},
        {"insertQuad in the middle moves the rest up", [](CCFlashTextureAtlas* a) { auto q = tagged(9); a->insertQuad(&q, 1); },
         {0, 9, 1}},
        {"insertQuads puts a run in place",
         [](CCFlashTextureAtlas* a) {
             // Two quads inserted at index 1 push tag 1 from index 1 to index 3.
             ccV3F_C4F_C4F_T2F_Quad run[2] = {tagged(7), tagged(8)};
             a->insertQuads(run, 1, 2);
         },
         {0, 7, 8, 1}},
        {"removeQuadAtIndex closes the gap", [](CCFlashTextureAtlas* a) { a->removeQuadAtIndex(0); }, {1}},
        {"insertQuadFromIndex moves one quad", [](CCFlashTextureAtlas* a) {
             // The insert gives 0, 1, 2; taking the quad at 0 to index 2 then shifts the other two
             // down by one.
             auto q = tagged(2);
             a->insertQuad(&q, 2);
             a->insertQuadFromIndex(0, 2);
         },
         {1, 2, 0}},
        {"moveQuadsFromIndex moves a run and closes the gap the other way", [](CCFlashTextureAtlas* a) {
             // Extends the tags to 0, 1, 2, 3, so that the run of two moved from 0 to 2 changes
             // places with the pair 2, 3.
             for (float t : {2.f, 3.f}) {
                 auto q = tagged(t);
                 a->insertQuad(&q, a->getTotalQuads());
             }
             a->moveQuadsFromIndex(0, 2, 2);
         },
         {2, 3, 0, 1}},
        {"an index past the capacity is refused", [](CCFlashTextureAtlas* a) {
             // Index 10 equals the capacity, one past the last slot. The other indices are below
             // the capacity but outside the 2 quads in use: an insert at 7 would leave a gap,
             // there is no quad 4, and 5 quads from index 1 run past the end.
             auto q = tagged(5);
             a->updateQuad(&q, 10);
             a->insertQuad(&q, 7);
             a->removeQuadAtIndex(4);
             a->removeQuadsAtIndex(1, 5);
         },
         {0, 1}},
    };
    return cases;
}

class AtlasEdits : public TextureAtlasTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(AtlasEdits, keepTheQuadsInOrder) {
    const EditCase& c = editCases()[GetParam()];
    SCOPED_TRACE(c.name);
    CCFlashTextureAtlas* atlas = atlasWith({0, 1});
    ASSERT_TRUE(atlas);
    c.edit(atlas);
    EXPECT_EQ(tags(atlas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(FlashTextureAtlas, AtlasEdits, ::testing::Range<std::size_t>(0, editCases().size()));

TEST_F(TextureAtlasTest, refusedIndicesAreLoggedWithTheirValues) {
    CCFlashTextureAtlas* atlas = atlasWith({0, 1});
    // The two messages show different bounds: an update is measured against the capacity of 10, a
    // draw against the 2 quads in use.
    lvtest::LogCapture log;
    auto q = tagged(5);
    atlas->updateQuad(&q, 10);
    EXPECT_TRUE(log.contains("updateQuad: index 10 outside 0..10"));
    atlas->drawNumberOfQuads(5, 0);
    EXPECT_TRUE(log.contains("draw of 5 quads from 0 outside the 2 in use"));
}

TEST_F(TextureAtlasTest, resizingBelowTheTotalCutsItAndGrowthPastTheIndexLimitIsRefusedKeepingTheQuads) {
    CCFlashTextureAtlas* atlas = atlasWith({0, 1, 2, 3});
    EXPECT_TRUE(atlas->resizeCapacity(2));
    EXPECT_EQ(atlas->getCapacity(), 2u);
    EXPECT_EQ(tags(atlas), (std::vector<float>{0, 1}));
    EXPECT_TRUE(atlas->resizeCapacity(CCFlashTextureAtlas::kMaxQuads));
    auto last = tagged(7);
    // Writing the last slot raises the total to 16384 in one call, so the refusal below is tested
    // on a full atlas.
    atlas->updateQuad(&last, CCFlashTextureAtlas::kMaxQuads - 1);
    lvtest::LogCapture log;
    // With four vertices to a quad, 16384 quads use the indices 0 to 65535, which is all that 16
    // bits can number.
    EXPECT_FALSE(atlas->resizeCapacity(CCFlashTextureAtlas::kMaxQuads + 1));
    EXPECT_TRUE(log.contains("16-bit index limit of 16384 quads; the atlas keeps its 16384"));
    EXPECT_EQ(atlas->getCapacity(), CCFlashTextureAtlas::kMaxQuads);
    EXPECT_EQ(atlas->getTotalQuads(), CCFlashTextureAtlas::kMaxQuads);
    const std::vector<float> kept = tags(atlas);
    EXPECT_EQ(kept[0], 0);
    EXPECT_EQ(kept[1], 1);
    EXPECT_EQ(kept.back(), 7);
    CCTexture2D* texture = atlas->getTexture();
    EXPECT_EQ(CCFlashTextureAtlas::createWithTexture(texture, 20000), nullptr);
    EXPECT_EQ(atlas->description(), "<CCFlashTextureAtlas | totalQuads = 16384>");
}

TEST_F(TextureAtlasTest, aPartialDrawKeepsTheOtherChangedQuadsMarked) {
    CCFlashTextureAtlas* atlas = atlasWith({0, 1, 2, 3, 4, 5});
    atlas->drawQuads();
    EXPECT_FALSE(atlas->isDirty());
    auto q = tagged(7);
    atlas->updateQuad(&q, 0);
    atlas->updateQuad(&q, 5);
    // The arguments are count, then start: this draws quads 0 and 1 and so covers only the first
    // of the two changes.
    atlas->drawNumberOfQuads(2, 0);
    EXPECT_TRUE(atlas->isDirty());  // quad 5 was not uploaded
    atlas->drawNumberOfQuads(1, 5);
    EXPECT_FALSE(atlas->isDirty());
}

TEST_F(TextureAtlasTest, comingBackToTheForegroundUploadsEverythingAgain) {
    CCFlashTextureAtlas* atlas = atlasWith({0, 1});
    atlas->drawQuads();
    EXPECT_FALSE(atlas->isDirty());
    // No quad changes here. A GL context lost in the background takes its buffers with it, so
    // quads uploaded earlier have to count as changed.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    EXPECT_TRUE(atlas->isDirty());
    atlas->drawQuads();
    EXPECT_FALSE(atlas->isDirty());
}

}  // namespace
