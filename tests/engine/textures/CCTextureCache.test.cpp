/*
 * Exercises the texture cache against a live GL context: loading by path, adding decoded images
 * under a key, removal, loading in the background, and recovery after a lost context. Textures
 * mostly come from small one-colour PNG files, so a single pixel read back from the frame tells
 * which picture was drawn. The cache is a shared singleton, and the raw pointers it returns stay
 * usable only while the cache or another holder keeps the texture. Textures made outside the cache
 * are registered with the reload list by hand.
 */
#include "CCTextureCache.h"

#include "CCDirector.h"
#include "CCImage.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

#include <chrono>
#include <thread>

namespace {

class TextureCacheTest : public lvtest::GLTest {
protected:
    // Writes a one-colour PNG into the test's own folder and returns its full path, which also
    // serves as the cache key.
    std::string picture(const std::string& name, ccColor4B color, int w = 4, int h = 4) {
        auto bytes = lvtest::makeSolidPNG(w, h, color);
        return dir.write(name, std::string(bytes.begin(), bytes.end()));
    }
    // Draws the texture centred on (20, 20) and reads that point back. A 4 x 4 picture covers 18
    // up to 22 on both axes, so the sample falls inside it, as it does for a 2 x 2 one.
    ccColor4B drawSprite(CCTexture2D* texture) {
        CCRefPtr<CCNode> root = CCNode::create();
        CCSprite* s = CCSprite::createWithTexture(texture);
        s->setPosition(20, 20);
        root->addChild(s);
        gl.drawNode(root);
        return gl.pixelAt(20, 20);
    }
    lvtest::TempDir dir;
};

TEST_F(TextureCacheTest, a_path_is_loaded_once_and_found_again_by_its_key) {
    auto* cache = CCTextureCache::sharedTextureCache();
    // The sides differ so that swapped width and height would show.
    std::string path = picture("a.png", ccc4(255, 0, 0, 255), 6, 3);
    CCTexture2D* t = cache->addImage(path.c_str());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 6);
    EXPECT_EQ(t->getPixelsHigh(), 3);
    EXPECT_EQ(t->getContentSize(), CCSize(6, 3));
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    EXPECT_NE(t->getName(), 0u);
    EXPECT_EQ(cache->addImage(path.c_str()), t);
    EXPECT_EQ(cache->textureForKey(path.c_str()), t);
    EXPECT_EQ(cache->count(), 1u);
    // The pointer t is not used after this, since the cache's reference may have been the last
    // one.
    cache->removeTextureForKey(path.c_str());
    EXPECT_EQ(cache->textureForKey(path.c_str()), nullptr);
    EXPECT_EQ(cache->addImage((dir.str() + "/none.png").c_str()), nullptr);
}

TEST_F(TextureCacheTest, decoded_pixels_are_cached_under_the_callers_key) {
    auto* cache = CCTextureCache::sharedTextureCache();
    auto bytes = lvtest::makeSolidPNG(2, 2, ccc4(0, 255, 0, 255));
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* t = cache->addUIImage(image, "embedded/key.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->textureForKey("embedded/key.png"), t);
    // A key already in use gives back its texture instead of making a second one.
    EXPECT_EQ(cache->addUIImage(image, "embedded/key.png"), t);
    EXPECT_EQ(cache->keyForTexture(t), "embedded/key.png");
    EXPECT_EQ(drawSprite(t), ccc4(0, 255, 0, 255));
}

TEST_F(TextureCacheTest, removing_unused_textures_keeps_the_ones_still_held) {
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* held = cache->addImage(picture("held.png", ccc4(1, 1, 1, 255)).c_str());
    cache->addImage(picture("loose.png", ccc4(2, 2, 2, 255)).c_str());
    // This reference makes the texture count as used. The raw pointer alone would not, and the
    // loose picture has no holder besides the cache.
    CCRefPtr<CCTexture2D> keep = held;
    ASSERT_EQ(cache->count(), 2u);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_EQ(cache->textureForKey((dir.str() + "/held.png").c_str()), held);
    EXPECT_EQ(cache->textureForKey((dir.str() + "/loose.png").c_str()), nullptr);
}

// Records how a load was reported. A failed load arrives as a null texture, so the call count is
// what tells a reported failure from a callback that never came.
class AsyncReceiver : public CCObject {
public:
    void loaded(CCObject* texture) {
        ++calls;
        result = static_cast<CCTexture2D*>(texture);
        onMainThread = std::this_thread::get_id() == mainThread;
    }
    int calls = 0;
    CCTexture2D* result = nullptr;
    bool onMainThread = false;
    // Taken when the receiver is constructed, which happens on the thread running the test, and
    // compared with the thread that later runs the callback.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(TextureCacheTest, an_asynchronous_add_calls_back_on_the_main_thread_from_the_directors_frame) {
    auto* cache = CCTextureCache::sharedTextureCache();
    std::string good = picture("async.png", ccc4(0, 0, 255, 255));
    CCRefPtr<AsyncReceiver> receiver = CCRefPtr<AsyncReceiver>::adopt(new AsyncReceiver());
    CCRefPtr<AsyncReceiver> failing = CCRefPtr<AsyncReceiver>::adopt(new AsyncReceiver());
    cache->addImageAsync(good.c_str(), receiver, callfuncO_selector(AsyncReceiver::loaded));
    cache->addImageAsync((dir.str() + "/none.png").c_str(), failing, callfuncO_selector(AsyncReceiver::loaded));
    // Even the missing file must not be reported yet; a caller may rely on its callback running
    // after the request has returned.
    EXPECT_EQ(receiver->calls, 0) << "never called from inside the request";
    auto* director = CCDirector::sharedDirector();
    // Each round sleeps to give the loading time, then runs a director frame, which is where
    // callbacks are delivered. The loop stops as soon as nothing is pending, and 200 rounds of 5
    // ms bound the wait, so a stuck load fails the assertion below instead of hanging.
    for (int i = 0; i < 200 && cache->pendingAsyncCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        director->mainLoop(1.f / 30);
    }
    ASSERT_EQ(cache->pendingAsyncCount(), 0u);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_TRUE(receiver->onMainThread);
    ASSERT_NE(receiver->result, nullptr);
    EXPECT_EQ(cache->textureForKey(good.c_str()), receiver->result);
    EXPECT_EQ(drawSprite(receiver->result), ccc4(0, 0, 255, 255));
    EXPECT_EQ(failing->calls, 1);
    EXPECT_EQ(failing->result, nullptr);
    // The director is shared by the whole process, so it is torn down here rather than left to the
    // tests that follow.
    CCDirector::purgeDirector();
}

TEST_F(TextureCacheTest, after_a_context_loss_the_same_texture_objects_draw_again_with_new_names) {
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* fromFile = cache->addImage(picture("f.png", ccc4(255, 255, 0, 255)).c_str());
    auto bytes = lvtest::makeSolidPNG(4, 4, ccc4(0, 255, 255, 255));
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* fromPixels = cache->addUIImage(image, "pixels");
    // Encoded bytes registered by their owner, as the animation runtime does for embedded pictures.
    auto encoded = lvtest::makeSolidPNG(4, 4, ccc4(255, 0, 255, 255));
    CCRefPtr<CCImage> decoded = CCImage::create();
    ASSERT_TRUE(decoded->initWithImageData(encoded.data(), encoded.size()));
    CCRefPtr<CCTexture2D> owned = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    ASSERT_TRUE(owned->initWithImage(decoded));
    // Registering the encoded bytes is what lets this texture be rebuilt. The one below is made
    // from the same image without this call and so shows the difference.
    CCTextureReloadList::addEncodedData(owned, encoded.data(), encoded.size());
    // Not registered: it cannot come back and must not hand out a dead name.
    CCRefPtr<CCTexture2D> unregistered = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    ASSERT_TRUE(unregistered->initWithImage(decoded));

    ASSERT_TRUE(gl.loseContext());
    // Zero is the GL's name for no texture, so a stale name cannot end up pointing at something
    // created later in the new context.
    EXPECT_EQ(unregistered->getName(), 0u);
    struct Case {
        CCTexture2D* texture;
        ccColor4B colour;
    } cases[] = {{fromFile, ccc4(255, 255, 0, 255)}, {fromPixels, ccc4(0, 255, 255, 255)},
                 {owned, ccc4(255, 0, 255, 255)}};
    // The pointers were taken before the loss, so drawing through them shows that the objects were
    // refilled in place. Each has its own colour, which would reveal contents swapped between
    // them.
    for (const auto& c : cases) {
        EXPECT_NE(c.texture->getName(), 0u);
        EXPECT_EQ(drawSprite(c.texture), c.colour);
    }
    EXPECT_EQ(cache->textureForKey("pixels"), fromPixels);
}

TEST_F(TextureCacheTest, a_texture_draws_itself_at_a_point_and_stretched_into_a_rectangle) {
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addImage(picture("d.png", ccc4(0, 255, 0, 255), 4, 2).c_str());
    gl.drawNode(nullptr);
    t->drawAtPoint(CCPoint(10, 10));
    t->drawInRect(CCRect(100, 100, 40, 20));
    // At its own size the 4 x 2 picture covers x 10 to 13 and y 10 to 11, so (13, 11) is its last
    // pixel and x = 14 is background. Stretched, it covers x 100 to 139 and y 100 to 119, so (139,
    // 119) is the far corner and x = 140 is outside.
    EXPECT_EQ(gl.pixelAt(13, 11), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(14, 10), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(139, 119), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(140, 110), ccc4(0, 0, 0, 255));
}

TEST_F(TextureCacheTest, a_destroyed_texture_leaves_the_reload_list) {
    auto bytes = lvtest::makeSolidPNG(1, 1, ccc4(9, 9, 9, 255));
    // Compared against a starting count, because the list is shared and need not be empty here.
    size_t before = CCTextureReloadList::count();
    {
        CCRefPtr<CCTexture2D> t = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
        ASSERT_TRUE(t->initWithData(bytes.data(), 1, 1, CCSize(1, 1), true));
        CCTextureReloadList::addEncodedData(t, bytes.data(), bytes.size());
        EXPECT_TRUE(CCTextureReloadList::contains(t));
        EXPECT_EQ(CCTextureReloadList::count(), before + 1);
    }
    // The scope's end dropped the only reference, and destroying the texture took its entry out
    // without an explicit removal.
    EXPECT_EQ(CCTextureReloadList::count(), before);
}

}  // namespace
