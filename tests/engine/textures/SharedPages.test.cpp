// Small cached pictures share pages: sprites of different pictures draw in one call, and what they
// draw is what pictures with textures of their own draw.

#include "CCAutoreleasePool.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

#include <string>
#include <vector>

namespace {

// A picture whose every pixel differs from its neighbours, and whose edges differ from each other, so
// that any read across a picture's edge shows.
ccColor4B pattern(int seed, int x, int y, int w, int h) {
    const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
    return ccc4(static_cast<GLubyte>(x * 255 / std::max(1, w - 1)), static_cast<GLubyte>(y * 255 / std::max(1, h - 1)),
                static_cast<GLubyte>(seed * 60 + (edge ? 40 : 0)), static_cast<GLubyte>(edge ? 160 + seed * 20 : 255));
}

class SharedPagesTest : public lvtest::GLTest {
protected:
    std::vector<uint8_t> png(int seed, int w, int h) {
        return lvtest::makePNG(w, h, [=](int x, int y) { return pattern(seed, x, y, w, h); });
    }
    // A picture file loaded through the cache.
    CCTexture2D* cached(const std::string& name, int seed, int w, int h) {
        auto bytes = png(seed, w, h);
        const std::string path = dir.write(name, std::string(bytes.begin(), bytes.end()));
        return CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    }
    // The same picture in a texture of its own, as pictures were before pages.
    CCRefPtr<CCTexture2D> alone(int seed, int w, int h) {
        auto bytes = png(seed, w, h);
        CCRefPtr<CCImage> image = CCImage::create();
        EXPECT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
        CCRefPtr<CCTexture2D> t = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
        EXPECT_TRUE(t->initWithImage(image));
        return t;
    }
    // The sprites of the textures in a row, edge to edge, scaled and turned; the frame and its draw calls.
    std::vector<uint8_t> drawRow(const std::vector<CCTexture2D*>& textures, float scale, float rotation,
                                 unsigned int* drawCalls = nullptr) {
        CCRefPtr<CCNode> root = CCNode::create();
        float x = 120;
        for (CCTexture2D* t : textures) {
            CCSprite* s = CCSprite::createWithTexture(t);
            s->setAnchorPoint(CCPoint(0, 0));
            s->setPosition(x, 300);
            s->setScale(scale);
            s->setRotation(rotation);
            root->addChild(s);
            x += t->getContentSize().width * scale;
        }
        CCGLStateCache::resetDrawCalls();
        gl.drawNode(root);
        if (drawCalls) *drawCalls = CCGLStateCache::drawCalls();
        return gl.frameRGBA();
    }
    lvtest::TempDir dir;
};

TEST_F(SharedPagesTest, pictures_from_one_page_drawn_side_by_side_match_the_pictures_with_textures_of_their_own) {
    const struct Size {
        int w, h;
    } sizes[] = {{7, 5}, {12, 9}, {5, 11}};
    std::vector<CCTexture2D*> paged;
    std::vector<CCRefPtr<CCTexture2D>> own;
    std::vector<CCTexture2D*> ownRaw;
    for (int i = 0; i < 3; ++i) {
        paged.push_back(cached("p" + std::to_string(i) + ".png", i, sizes[i].w, sizes[i].h));
        ASSERT_NE(paged.back(), nullptr);
        own.push_back(alone(i, sizes[i].w, sizes[i].h));
        ownRaw.push_back(own.back());
    }
    for (CCTexture2D* t : paged) {
        EXPECT_TRUE(t->isOnPage());
        EXPECT_EQ(t->getName(), paged.front()->getName());
    }
    EXPECT_FALSE(own.front()->isOnPage());

    const struct Case {
        float scale, rotation;
    } cases[] = {{1, 0}, {3, 0}, {2.5f, 0}, {0.7f, 0}, {4, 30}, {1.5f, -75}, {3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", rotation " << c.rotation);
        unsigned int pagedCalls = 0, ownCalls = 0;
        const auto fromPage = drawRow(paged, c.scale, c.rotation, &pagedCalls);
        const auto fromOwn = drawRow(ownRaw, c.scale, c.rotation, &ownCalls);
        EXPECT_EQ(pagedCalls, 1u);
        EXPECT_EQ(ownCalls, 3u);
        ASSERT_EQ(fromPage.size(), fromOwn.size());
        size_t differing = 0;
        for (size_t i = 0; i < fromPage.size(); ++i) differing += fromPage[i] != fromOwn[i];
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(SharedPagesTest, a_page_comes_back_after_a_lost_context_with_every_picture_on_it) {
    CCTexture2D* a = cached("a.png", 0, 9, 6);
    CCTexture2D* b = cached("b.png", 1, 6, 9);
    auto bytes = png(2, 8, 8);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* c = CCTextureCache::sharedTextureCache()->addUIImage(image, "decoded");
    ASSERT_TRUE(a && b && c);
    ASSERT_TRUE(a->isOnPage() && c->isOnPage());
    const auto before = drawRow({a, b, c}, 2, 15);

    ASSERT_TRUE(gl.loseContext());
    EXPECT_NE(a->getName(), 0u);
    EXPECT_EQ(a->getName(), c->getName());
    unsigned int calls = 0;
    EXPECT_EQ(drawRow({a, b, c}, 2, 15, &calls), before);
    EXPECT_EQ(calls, 1u);
}

TEST_F(SharedPagesTest, a_freed_pictures_rectangle_is_taken_by_the_next_picture_that_fits) {
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* first = cached("first.png", 0, 20, 20);
    CCTexture2D* keeper = cached("keeper.png", 1, 20, 20);
    ASSERT_TRUE(first && keeper);
    const CCRect freed = first->rectInName(CCRect(0, 0, 1, 1));
    const unsigned int pages = CCTexture2D::pageCount();
    cache->removeTexture(first);

    CCTexture2D* next = cached("next.png", 2, 18, 19);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->rectInName(CCRect(0, 0, 1, 1)).origin, freed.origin);
    EXPECT_EQ(CCTexture2D::pageCount(), pages);
    // It shows its own pixels, not what the freed picture left there.
    EXPECT_EQ(drawRow({next}, 2, 0), drawRow({alone(2, 18, 19)}, 2, 0));

    // A page nobody uses any more is let go.
    CCPoolManager::sharedPoolManager()->pop();  // the frame's end lets its sprites go
    cache->removeAllTextures();
    EXPECT_EQ(CCTexture2D::pageCount(), 0u);
}

TEST_F(SharedPagesTest, pictures_too_large_or_filtered_otherwise_or_drawn_into_have_textures_of_their_own) {
    const struct Case {
        int w, h;
        bool onPage;
    } sizes[] = {{256, 256, true}, {257, 4, false}, {4, 257, false}, {300, 300, false}};
    for (const Case& c : sizes) {
        CCTexture2D* t = cached("s" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png", 0, c.w, c.h);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->isOnPage(), c.onPage) << c.w << " x " << c.h;
    }

    // A sprite made while its picture was on a page draws it right once it has left.
    struct Leaving {
        const char* what;
        void (*leave)(CCTexture2D*);
    } leaving[] = {
        {"nearest filtering", [](CCTexture2D* t) { t->setAliasTexParameters(); }},
        {"repeating", [](CCTexture2D* t) { t->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT); }},
    };
    int seed = 1;
    for (const Leaving& l : leaving) {
        SCOPED_TRACE(l.what);
        CCTexture2D* t = cached(std::string(l.what) + ".png", seed, 10, 7);
        ASSERT_TRUE(t->isOnPage());
        const auto onPage = drawRow({t}, 1, 0);
        l.leave(t);
        EXPECT_FALSE(t->isOnPage());
        EXPECT_NE(t->getName(), 0u);
        CCRefPtr<CCTexture2D> own = alone(seed, 10, 7);
        EXPECT_EQ(drawRow({t}, 1, 0), onPage);
        l.leave(own);
        EXPECT_EQ(drawRow({t}, 3, 20), drawRow({own.get()}, 3, 20));
        ++seed;
    }

    // Pixels written into a picture land in its own texture, never on a neighbour.
    CCTexture2D* neighbour = cached("neighbour.png", 3, 4, 4);
    CCTexture2D* written = cached("written.png", 0, 4, 4);
    ASSERT_TRUE(neighbour->isOnPage() && written->isOnPage());
    std::vector<uint8_t> green;
    for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
    written->updateWithData(green.data(), 0, 0, 4, 4);
    EXPECT_FALSE(written->isOnPage());
    EXPECT_TRUE(neighbour->isOnPage());
    drawRow({written}, 1, 0);
    EXPECT_EQ(gl.pixelAt(122, 302), ccc4(0, 255, 0, 255));
    EXPECT_EQ(drawRow({neighbour}, 2, 0), drawRow({alone(3, 4, 4).get()}, 2, 0));

    // A texture no key finds again stays its caller's own.
    auto bytes = png(0, 4, 4);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_FALSE(CCTextureCache::sharedTextureCache()->addUIImage(image, nullptr)->isOnPage());
}

}  // namespace
