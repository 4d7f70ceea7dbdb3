// Frames drawn on the headless context through the director's drawing step, with the GL work finished
// inside the timing (glFinish), so the time is what a frame costs on this machine's llvmpipe and the CPU
// column is the main thread's share. Each frame case reports its draw calls, texture binds and heap
// allocations per frame (counted through the replaced global operator new) as counters.
//
//   BM_Draw2000Sprites     2000 rotated, tinted sprites cut from one atlas texture
//   BM_ScrollList/N        a scroll view of N rows (two sprites and two Chinese labels each), 9 showing
//   BM_MakeChineseLabel    making (and letting go of) a 10-character Chinese label, its font loaded
//   BM_MakeChineseLabelOfNewCharacters  the same with ten characters no label has shown before

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCImage.h"
#include "CCLabelTTF.h"
#include "CCNode.h"
#include "CCScene.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "CCUTF8.h"
#include "CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kWidth = 640, kHeight = 1096;

// The headless context, the view and a director showing one scene; torn down with the benchmark.
class Stage {
public:
    Stage() : m_context(CCGLContext::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight))) {
        if (!m_context) return;
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, kResolutionShowAll);
        view->setGLContextActive(true);
        CCDirector::sharedDirector()->setOpenGLView(view);
        m_scene = CCScene::create();
        CCDirector::sharedDirector()->runWithScene(m_scene);
        CCDirector::sharedDirector()->mainLoop(0);
    }
    ~Stage() {
        CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->finalize();
        CCTextureCache::purgeSharedTextureCache();
        CCEGLView::sharedOpenGLView()->setGLContextActive(false);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool ok() const { return m_context != nullptr; }
    CCScene* scene() const { return m_scene; }

    // Draws frames while the benchmark runs and reports per-frame draw calls and allocations.
    void drawFrames(benchmark::State& state) {
        CCDirector* director = CCDirector::sharedDirector();
        // The first frames settle sorting, layouts, buffer sizes and the driver's compiled variants.
        for (int i = 0; i < 10; ++i) {
            director->drawScene();
            glFinish();
        }
        unsigned long allocations = 0;
        unsigned int drawCalls = 0, binds = 0;
        for (auto _ : state) {
            lvalloc::startCountingAllocations();
            director->drawScene();
            glFinish();
            allocations += lvalloc::stopCountingAllocations();
            drawCalls = CCGLStateCache::drawCalls();
            binds = CCGLStateCache::textureBinds();
        }
        state.counters["draw_calls"] = drawCalls;
        state.counters["texture_binds"] = binds;
        state.counters["allocs_per_frame"] =
            state.iterations() ? static_cast<double>(allocations) / static_cast<double>(state.iterations())
                               : 0;
    }

private:
    std::unique_ptr<CCGLContext> m_context;
    CCScene* m_scene = nullptr;
};

// A 128 x 128 atlas of four 64 x 64 pictures in different colours.
CCTexture2D* makeAtlas() {
    constexpr int kSide = 128;
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[(y * kSide + x) * 4];
            const int cell = (y / 64) * 2 + x / 64;
            p[0] = static_cast<uint8_t>(60 * cell + x);
            p[1] = static_cast<uint8_t>(255 - 50 * cell);
            p[2] = static_cast<uint8_t>(y * 2);
            p[3] = 255;
        }
    CCImage* image = CCImage::create();
    if (!image->initWithRawData(rgba.data(), kSide, kSide, true)) return nullptr;
    return CCTextureCache::sharedTextureCache()->addUIImage(image, "bench-atlas");
}

CCRect atlasCell(int i) {
    return CCRect(static_cast<float>(i % 2 * 64), static_cast<float>(i / 2 % 2 * 64), 64, 64);
}

void BM_Draw2000Sprites(benchmark::State& state) {
    constexpr int kSprites = 2000;
    Stage stage;
    CCTexture2D* atlas = stage.ok() ? makeAtlas() : nullptr;
    if (!atlas) {
        state.SkipWithError("no headless GL context or no texture");
        return;
    }
    for (int i = 0; i < kSprites; ++i) {
        CCSprite* s = CCSprite::createWithTexture(atlas, atlasCell(i));
        s->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1096));
        s->setRotation(static_cast<float>(i % 360));
        s->setScale(0.5f);
        s->setOpacity(static_cast<uint8_t>(128 + i % 128));
        stage.scene()->addChild(s);
    }
    CCPoolManager::sharedPoolManager()->pop();
    stage.drawFrames(state);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_ScrollList(benchmark::State& state) {
    constexpr float kRowHeight = 100;
    const int rows = static_cast<int>(state.range(0));
    Stage stage;
    CCTexture2D* atlas = stage.ok() ? makeAtlas() : nullptr;
    if (!atlas) {
        state.SkipWithError("no headless GL context or no texture");
        return;
    }
    CCScrollView* view = CCScrollView::create(CCSize(kWidth, 9 * kRowHeight));
    view->setDirection(CCScrollViewDirection::Vertical);
    view->setPosition(0, 100);
    CCNode* container = view->getContainer();
    container->setContentSize(CCSize(kWidth, rows * kRowHeight));
    for (int r = 0; r < rows; ++r) {
        CCNode* row = CCNode::create();
        row->setContentSize(CCSize(kWidth, kRowHeight));
        row->setChildrenInsideBox(true);
        row->setPosition(0, r * kRowHeight);
        CCSprite* frame = CCSprite::createWithTexture(atlas, atlasCell(0));
        frame->setAnchorPoint(CCPointZero);
        frame->setScaleX(kWidth / 64);
        frame->setScaleY((kRowHeight - 4) / 64);
        row->addChild(frame);
        CCSprite* icon = CCSprite::createWithTexture(atlas, atlasCell(1 + r % 3));
        icon->setPosition(60, kRowHeight / 2);
        row->addChild(icon);
        CCLabelTTF* name = CCLabelTTF::create(("妖怪名稱第" + std::to_string(r) + "號").c_str(), "", 24);
        name->setAnchorPoint(CCPoint(0, 0.5f));
        name->setPosition(120, 65);
        row->addChild(name);
        CCLabelTTF* level = CCLabelTTF::create(("等級 " + std::to_string(r % 99 + 1)).c_str(), "", 20);
        level->setAnchorPoint(CCPoint(0, 0.5f));
        level->setPosition(120, 30);
        row->addChild(level);
        container->addChild(row);
    }
    view->setContentOffset(CCPointZero);
    stage.scene()->addChild(view);
    CCPoolManager::sharedPoolManager()->pop();
    stage.drawFrames(state);
    state.counters["rows"] = rows;
}

void BM_MakeChineseLabel(benchmark::State& state) {
    constexpr const char* kText = "十個中文字組成的標籤";  // ten characters
    Stage stage;
    if (!stage.ok() || !CCLabelTTF::create(kText, "", 24)) {
        state.SkipWithError("no headless GL context or no label");
        return;
    }
    CCPoolManager::sharedPoolManager()->pop();
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CCLabelTTF::create(kText, "", 24));
        // Labels nobody keeps go with the pool, as at the end of a frame.
        if (++made % 64 == 0) CCPoolManager::sharedPoolManager()->pop();
    }
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_MakeChineseLabelOfNewCharacters(benchmark::State& state) {
    Stage stage;
    if (!stage.ok() || !CCLabelTTF::create("第", "", 24)) {
        state.SkipWithError("no headless GL context or no label");
        return;
    }
    // Through the CJK ideographs from U+6000 on, ten a label, so every glyph is rasterised first here.
    char32_t next = 0x6000;
    int made = 0;
    for (auto _ : state) {
        std::u32string text;
        for (int i = 0; i < 10; ++i) text.push_back(next++);
        const std::string utf8 = ccUTF32ToUTF8(text);
        benchmark::DoNotOptimize(CCLabelTTF::create(utf8.c_str(), "", 24));
        if (++made % 64 == 0) CCPoolManager::sharedPoolManager()->pop();
    }
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace

BENCHMARK(BM_Draw2000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollList)->Arg(10)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeChineseLabel)->Unit(benchmark::kMicrosecond);
// 1000 labels stay inside the ideographs' block.
BENCHMARK(BM_MakeChineseLabelOfNewCharacters)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK_MAIN();
