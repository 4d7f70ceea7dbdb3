// Frames of 2000 sprites drawn on the headless context, with the GL work finished inside the timing
// (glFinish), so the number is what a frame costs on this machine's llvmpipe.

#include "CCAutoreleasePool.h"
#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCMatrixStack.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCTextureCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSprites = 2000;

CCNode* makeScene() {
    std::vector<uint8_t> rgba(32 * 32 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i);
        rgba[i + 1] = 128;
        rgba[i + 2] = 255;
        rgba[i + 3] = 255;
    }
    CCImage* image = CCImage::create();
    if (!image->initWithRawData(rgba.data(), 32, 32, true)) return nullptr;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, "bench");
    CCNode* root = CCNode::create();
    root->retain();
    for (int i = 0; i < kSprites; ++i) {
        CCSprite* s = CCSprite::createWithTexture(texture);
        s->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1096));
        s->setRotation(static_cast<float>(i % 360));
        s->setOpacity(static_cast<uint8_t>(128 + i % 128));
        root->addChild(s);
    }
    CCPoolManager::sharedPoolManager()->pop();
    return root;
}

void BM_Draw2000Sprites(benchmark::State& state) {
    auto context = CCGLContext::createHeadless(640, 1096);
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    CCNode* root = makeScene();
    if (!root) {
        state.SkipWithError("no texture");
        return;
    }
    ccMatrixMode(CCMatrixMode::Projection);
    ccLoadMatrix(CCMat4::orthographic(0, 640, 0, 1096, -1024, 1024));
    ccMatrixMode(CCMatrixMode::ModelView);
    for (auto _ : state) {
        CCGLStateCache::resetDrawCalls();
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        glFinish();
    }
    state.counters["draw_calls"] = CCGLStateCache::drawCalls();
    state.SetItemsProcessed(state.iterations() * kSprites);
    root->release();
    CCTextureCache::purgeSharedTextureCache();
}

}  // namespace

BENCHMARK(BM_Draw2000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
