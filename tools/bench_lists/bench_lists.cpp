// The UI kit's lists scrolled by a finger that never lets go, headless, once every row has been shown
// (and so filled) once. A frame is what the player's device does for it: the touch move, the scheduler,
// and the director's drawing step (scroll, exposure check, pinned headers, visit and the GL commands);
// the GPU's work (glFinish) is left out of the timing. Counters per steady frame: the time of that
// frame logic (wall clock, and the main thread's CPU time, which a loaded machine does not inflate),
// split into the touch move (the scroll with the lists' exposure check) and the director's frame; heap
// allocations (the replaced global operator new); draw calls and texture binds of the last frame.
//
//   BM_GridOfFacePlates/N  a TouchBoxListLayer of N face plates of the shared parts animation, four to a
//                          row, a partition header every 100, filled lazily as they come into view
//   BM_ListOfRows/N        a TouchListLayer of N rows (a plate picture and a label each), filled lazily
//   BM_PictureBook/N       the picture book screen over a youkai table of N rows, half of them met: the
//                          screen's build (the sort and the grid's cells) timed apart, then its grid
//                          scrolled, face tips and unknown tips made as they come into view
//   BM_HelperList/N        the helper choice's list: N rows of the quest rows' animation, each filled by the
//                          screen's own row filler (name, level, leader's face, friend mark, materials) as it
//                          comes into view; also the slowest frame that filled a row, whole and its
//                          filling logic alone (goal: 2 ms of logic)

#include "BookList.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCGLContext.h"
#include "CCGLStateCache.h"
#include "CCLabelTTF.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CollectionLayer.h"
#include "CountingAllocator.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainLayer.h"
#include "FriendInfo.h"
#include "MyCharacter.h"
#include "Pieces.h"
#include "QuestHelperLayer.h"
#include "QuestUtil.h"
#include "SampleDeployment.h"
#include "TouchBoxListLayer.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Time the row fillers spent during the current frame.
double g_fillMs = 0;

// Adds the time of one fill to the frame's.
class FillTimer {
public:
    FillTimer() : m_start(std::chrono::steady_clock::now()) {}
    ~FillTimer() { g_fillMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count(); }
    FillTimer(const FillTimer&) = delete;
    FillTimer& operator=(const FillTimer&) = delete;

private:
    std::chrono::steady_clock::time_point m_start;
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr float kWidth = 640, kHeight = 1096, kFrame = 1.0f / 30;
// The finger's speed at steady scroll, and while every row is first shown.
constexpr float kSteadyStep = 12, kWarmUpStep = 40;
constexpr int kSteadyFrames = 600;

// The headless context, the view, the sample's UI-kit files in a temporary folder, and a running scene.
class Stage {
public:
    // `more` adds the files a screen needs beyond the UI kit's.
    explicit Stage(const char* name, const std::function<void(sample::SampleDeployment&)>& more = {})
        : m_context(CCGLContext::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight))),
          m_folder(std::filesystem::temp_directory_path() / name) {
        if (!m_context) return;
        sample::SampleDeployment deployment({});
        sample::uikit::add(deployment);
        if (more) more(deployment);
        sample::quests::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) {
            const auto path = m_folder / f.path();
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << f.bytes();
        }
        CCFileUtils::sharedFileUtils()->setSearchPaths({m_folder.string() + "/"});
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, kResolutionShowAll);
        view->setGLContextActive(true);
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(view);
        director->setAnimationInterval(kFrame);
        m_scene = CCScene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
    }
    ~Stage() {
        CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->finalize();
        CCTextureCache::purgeSharedTextureCache();
        CCEGLView::sharedOpenGLView()->setGLContextActive(false);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool ok() const { return m_context != nullptr; }
    CCScene* scene() const { return m_scene; }

    // Drags the content from its top to its end and back (every row shown once), then keeps dragging
    // back and forth over `span` points in the middle while the benchmark runs.
    void scroll(benchmark::State& state, float contentHeight, float viewHeight, float fingerX, float fingerY) {
        CCDirector* director = CCDirector::sharedDirector();
        const float range = std::max(0.f, contentHeight - viewHeight);
        float y = fingerY;
        director->touchesBegan(1, fingerX, kHeight - y);
        auto moveBy = [&](float dy) {
            y += dy;
            director->touchesMoved(1, fingerX, kHeight - y);
        };
        // The finger's travel is the content's: pulled up, it shows what lies below.
        float travelled = 0;
        double slowestWarmUpMs = 0;
        double slowestFillMs = 0, slowestFillLogicMs = 0;
        for (; travelled < range; travelled += kWarmUpStep) {
            // Each frame pays for its own drawing, none of the one before.
            glFinish();
            g_fillMs = 0;
            const auto t0 = std::chrono::steady_clock::now();
            moveBy(kWarmUpStep);
            director->mainLoop(kFrame);
            const auto recorded = std::chrono::steady_clock::now();
            glFinish();
            const auto t1 = std::chrono::steady_clock::now();
            slowestWarmUpMs = std::max(slowestWarmUpMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
            if (g_fillMs > 0) {
                slowestFillMs = std::max(slowestFillMs, g_fillMs);
                slowestFillLogicMs =
                    std::max(slowestFillLogicMs, std::chrono::duration<double, std::milli>(recorded - t0).count());
            }
        }
        for (; travelled > range / 2; travelled -= kWarmUpStep) {
            moveBy(-kWarmUpStep);
            director->mainLoop(kFrame);
        }
        const float span = std::min(range / 2, 1500.f);
        float direction = 1, swept = 0;
        double logicMs = 0, touchCpuMs = 0, frameCpuMs = 0;
        unsigned long allocations = 0;
        long frames = 0;
        unsigned int drawCalls = 0, maxDrawCalls = 0, binds = 0;
        for (auto _ : state) {
            for (int f = 0; f < kSteadyFrames; ++f) {
                if (swept >= span) {
                    direction = -direction;
                    swept = 0;
                }
                lvalloc::startCountingAllocations();
                const auto t0 = std::chrono::steady_clock::now();
                const double c0 = threadCpuMs();
                moveBy(direction * kSteadyStep);
                const double c1 = threadCpuMs();
                director->mainLoop(kFrame);
                const double c2 = threadCpuMs();
                const auto t1 = std::chrono::steady_clock::now();
                allocations += lvalloc::stopCountingAllocations();
                touchCpuMs += c1 - c0;
                frameCpuMs += c2 - c1;
                glFinish();
                swept += kSteadyStep;
                logicMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
                drawCalls = CCGLStateCache::drawCalls();
                binds = CCGLStateCache::textureBinds();
                maxDrawCalls = std::max(maxDrawCalls, drawCalls);
                ++frames;
            }
        }
        director->touchesEnded(1, fingerX, kHeight - y);
        const double n = frames ? static_cast<double>(frames) : 1;
        state.counters["logic_ms_per_frame"] = logicMs / n;
        state.counters["logic_cpu_ms_per_frame"] = (touchCpuMs + frameCpuMs) / n;
        state.counters["touch_cpu_ms_per_frame"] = touchCpuMs / n;
        state.counters["frame_cpu_ms_per_frame"] = frameCpuMs / n;
        state.counters["allocs_per_steady_frame"] =
            frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        state.counters["draw_calls_per_frame"] = drawCalls;
        state.counters["max_draw_calls"] = maxDrawCalls;
        state.counters["texture_binds_per_frame"] = binds;
        // The first pass shows (and so fills) every row: its slowest frame is the worst a fill costs.
        state.counters["slowest_filling_frame_ms"] = slowestWarmUpMs;
        // Of the frames that filled a row, the slowest up to its drawing's end being asked for (touch,
        // update, the fill, the scene's draw calls handed to GL), without the software rasteriser's
        // drawing that glFinish waits for: the frame's logic. And the most a frame spent in the fill.
        if (slowestFillMs > 0) {
            state.counters["slowest_filling_frame_logic_ms"] = slowestFillLogicMs;
            state.counters["slowest_fill_ms"] = slowestFillMs;
        }
    }

private:
    std::unique_ptr<CCGLContext> m_context;
    std::filesystem::path m_folder;
    CCScene* m_scene = nullptr;
};

// Fills a cell with a face plate the first time it shows, and keeps it.
class FacePlateFiller : public TouchBoxListLayerWasExposedDelegate {
public:
    explicit FacePlateFiller(CCFlashPlayer* parts) : m_parts(parts) {}
    void touchSpriteWasExposed(TouchBoxListLayer*, TouchSprite* cell, int) override {
        if (cell->getChildrenCount() || cell->getTag() % 100 == 0) return;  // filled, or a header
        if (CCFlashPlayer* plate = FlashManager::sharedFlashManager()->createFaceSet(m_parts, "1", false)) {
            const CCSize& s = cell->getContentSize();
            plate->setPosition(s.width / 2, s.height / 2);
            cell->addChild(plate);
        }
    }
    void touchSpriteWasHidden(TouchBoxListLayer*, TouchSprite*, int) override {}

private:
    CCFlashPlayer* m_parts;
};

void BM_GridOfFacePlates(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    Stage stage("bench_lists_grid");
    CCFlashPlayer* parts = stage.ok() ? CCFlashPlayer::create(sample::uikit::kPartsAnimation) : nullptr;
    if (!parts) {
        state.SkipWithError("no headless GL context or no parts animation");
        return;
    }
    parts->retain();
    FacePlateFiller filler(parts);
    TouchBoxListLayer* grid = TouchBoxListLayer::create();
    const CCRect rect(0, 100, 640, 800);
    grid->setListRect(rect);
    grid->setVerticalLength(4);
    grid->setMarginX(20);
    grid->setMarginY(16);
    grid->setWasExposedDelegate(&filler);
    stage.scene()->addChild(grid);
    CCArray* buttons = CCArray::create();
    std::vector<int> headers;
    for (int i = 0; i < cells; ++i) {
        const bool header = i % 100 == 0;
        if (header) headers.push_back(i);
        TouchSprite* b = header ? TouchSprite::create(ccc3(120, 90, 60), 255, CCSize(600, 40), nullptr, nullptr, i, 1)
                                : TouchSprite::create(CCSize(130, 130), nullptr, nullptr, i, 1.05f);
        // A plate stays inside its cell: a visit can skip the cells out of view.
        b->setChildrenInsideBox(true);
        buttons->addObject(b);
    }
    grid->refresh(buttons, headers, true);
    const float content = grid->getScrollLayer() ? grid->getScrollLayer()->getScrollViewSize().height : 0;
    stage.scroll(state, content, rect.size.height, 320, 500);
    state.counters["cells"] = cells;
    grid->setWasExposedDelegate(nullptr);
    parts->release();
}

// Fills a row with a plate picture and a label the first time it shows, and keeps them.
class RowFiller : public TouchListLayerWasExposedDelegate {
public:
    void touchSpriteWasExposed(TouchListLayer*, TouchSprite* row, int index) override {
        if (row->getChildrenCount()) return;
        const CCSize& s = row->getContentSize();
        if (CCSprite* plate = CCSprite::create(FlashManager::getPlateFileName('z', 1 + index % 5).c_str())) {
            plate->setScale(0.6f);
            plate->setPosition(CCPoint(50, s.height / 2));
            row->addChild(plate);
        }
        if (CCLabelTTF* label = CCLabelTTF::create(("妖怪 " + std::to_string(index)).c_str(),
                                                   FontManager::getTTFFontFile(0).c_str(), 24)) {
            label->setPosition(CCPoint(300, s.height / 2));
            row->addChild(label);
        }
    }
};

void BM_ListOfRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Stage stage("bench_lists_rows");
    if (!stage.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    RowFiller filler;
    TouchListLayer* list = TouchListLayer::create();
    const CCRect rect(20, 100, 600, 800);
    list->setListRect(rect);
    list->setMargin(8);
    list->setWasExposedDelegate(&filler);
    stage.scene()->addChild(list);
    CCArray* rows = CCArray::create();
    for (int i = 0; i < count; ++i) {
        TouchSprite* row = TouchSprite::create(ccc3(40, 50, 70), 255, CCSize(560, 90), nullptr, nullptr, i, 1.0f);
        row->setChildrenInsideBox(true);
        rows->addObject(row);
    }
    list->refresh(rows, true);
    const float content = list->getScrollLayer() ? list->getScrollLayer()->getScrollViewSize().height : 0;
    stage.scroll(state, content, rect.size.height, 320, 500);
    state.counters["rows"] = count;
    list->setWasExposedDelegate(nullptr);
}

void BM_PictureBook(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Stage stage("bench_lists_book", [count](sample::SampleDeployment& d) {
        sample::other::add(d);
        d.addPicture("png/party/face_unknown.png", 80, 80, {60, 60, 60}, "?");
        d.addPicture("png/party/face_bg.png", 58, 32, {200, 190, 160}, "");
        for (int id = 2; id <= count; id += 2)
            d.addPicture(CharacterInfo::getFaceIconFileName(std::to_string(id), false), 40, 40, {240, 180, 160}, "");
    });
    if (!stage.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    CCDictionary* rows = CCDictionary::create();
    BookList* book = BookList::create();
    for (int id = 1; id <= count; ++id) {
        CharacterInfo* row = CharacterInfo::create();
        row->setid(std::to_string(id));
        row->setcategory_sort_num(id % 50);
        row->setrarity(1 + id % 6);
        row->setattribute(1 + id % 5);
        rows->setObject(row, row->getid());
        if (id % 2 == 0) book->addCharacter(row->getid());
    }
    CharacterInfos* table = CharacterInfos::create();
    table->setmst_character(rows);
    hub->setCharacters(table);
    hub->setMyBookList(book);
    const auto t0 = std::chrono::steady_clock::now();
    CollectionLayer* screen = CollectionLayer::create(nullptr);
    if (screen) screen->getGrid()->refresh(screen->getCells(), true);
    const double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!screen) {
        state.SkipWithError("no picture book screen");
        return;
    }
    stage.scene()->addChild(screen);
    TouchBoxListLayer* grid = screen->getGrid();
    const float content = grid->getScrollLayer() ? grid->getScrollLayer()->getScrollViewSize().height : 0;
    stage.scroll(state, content, grid->getListRect().size.height, 320, 500);
    state.counters["build_ms"] = buildMs;
    state.counters["youkai"] = count;
    grid->setWasExposedDelegate(nullptr);
    GameManager::purge();
}

// The helper choice's rows, filled by the screen's own filler the first time each shows.
class HelperFiller : public TouchListLayerWasExposedDelegate {
public:
    HelperFiller(CCArray* helpers, CCFlashPlayer* faces) : m_helpers(helpers), m_faces(faces) {}
    void touchSpriteWasExposed(TouchListLayer*, TouchSprite* row, int index) override {
        auto* animation = dynamic_cast<CCFlashPlayer*>(row->getChildNode());
        if (!animation || QuestHelperLayer::isRowFilled(animation, index)) return;
        const FillTimer timer;
        QuestHelperLayer::fillRow(animation, static_cast<FriendInfo*>(m_helpers->objectAtIndex(static_cast<unsigned>(index))),
                                  m_faces, CCArray::create(), index, nullptr, nullptr, 0);
    }

private:
    CCArray* m_helpers;
    CCFlashPlayer* m_faces;
};

void BM_HelperList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Stage stage("bench_lists_helpers");
    CCFlashPlayer* rows = stage.ok() ? CCFlashPlayer::create(QuestUtil::kListAnimation) : nullptr;
    CCFlashPlayer* faces = stage.ok() ? CCFlashPlayer::create(QuestUtil::kPartsAnimation) : nullptr;
    if (!rows || !faces) {
        state.SkipWithError("no headless GL context or no quest rows' animation");
        return;
    }
    rows->retain();
    faces->retain();
    CCArray* helpers = CCArray::create();
    helpers->retain();
    for (int i = 0; i < count; ++i) {
        FriendInfo* helper = FriendInfo::create();
        helper->setId(std::to_string(200000000 + i));
        helper->setName("幫手" + std::to_string(i));
        helper->setLevel(10 + i);
        helper->setIsFriend(i < 20);
        helper->setMaterialAmount(i % 3);
        MyCharacter* leader = MyCharacter::create();
        leader->setMyCardNo(std::to_string(900 + i));
        leader->setCharacterId(std::to_string(1001 + i % 29));
        leader->setLevel(20);
        helper->setLeader(leader);
        helpers->addObject(helper);
    }
    HelperFiller filler(helpers, faces);
    TouchListLayer* list = TouchListLayer::create();
    const CCRect rect(10, 160, 620, 750);
    list->setListRect(rect);
    list->setMargin(QuestHelperLayer::kListMargin);
    list->setWasExposedDelegate(&filler);
    stage.scene()->addChild(list);
    CCArray* buttons = CCArray::create();
    for (int i = 0; i < count; ++i) {
        CCFlashPlayer* row = rows->copySceneWithIndex(QuestHelperLayer::kRowScene);
        MainLayer::setFlashSpriteSizeToPlayer(row, 0);
        TouchSprite* button = TouchSprite::create(row, nullptr, nullptr, QuestHelperLayer::kTagFirstRow + i, 1.05f);
        button->setChildrenInsideBox(true);
        buttons->addObject(button);
    }
    list->refresh(buttons, true);
    const float content = list->getScrollLayer() ? list->getScrollLayer()->getScrollViewSize().height : 0;
    stage.scroll(state, content, rect.size.height, 320, 500);
    state.counters["rows"] = count;
    list->setWasExposedDelegate(nullptr);
    helpers->release();
    faces->release();
    rows->release();
}

}  // namespace

BENCHMARK(BM_PictureBook)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GridOfFacePlates)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListOfRows)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HelperList)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
