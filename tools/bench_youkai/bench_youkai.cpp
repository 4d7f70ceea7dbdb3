// The youkai list's costs on the sample deployment's master data, headless:
//
//   BM_SortBox/N   the stored sort of a box of N youkai (the level sort with its tie-break chain); one
//                  sort must fit in a 16 ms frame for 400 youkai
//   BM_ExposeRow   the pictures of a row of four cells as the grid reports them in view (tips with their
//                  labels and marks); a row must come in within 2 ms
//
// Counter "ms": the time of one sort or one row.

#include "AppConfig.h"
#include "BlinkLabelManager.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCGLContext.h"
#include "CCScene.h"
#include "CCTextureCache.h"
#include "CharacterListRules.h"
#include "CharacterSelectLayer.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "Pieces.h"
#include "SampleDeployment.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kWidth = 640, kHeight = 1096, kFrame = 1.0f / 30;
const sample::SampleKeys kKeys{"bnchK3y8", "benchbtl"};

// The headless context, the sample written to a temporary folder, its master data loaded, a scene.
class Stage {
public:
    Stage()
        : m_context(CCGLContext::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight))),
          m_folder(std::filesystem::temp_directory_path() / "bench_youkai") {
        if (!m_context) return;
        sample::SampleDeployment deployment(kKeys);
        sample::buildSample(deployment);
        std::string error;
        std::filesystem::remove_all(m_folder);
        if (!deployment.write(m_folder.string(), &error)) return;
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        CCFileUtils::sharedFileUtils()->setSearchPaths(
            {(m_folder / "resources").string() + "/", (m_folder / "assets").string() + "/"});
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, kResolutionShowAll);
        view->setGLContextActive(true);
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(view);
        director->setAnimationInterval(kFrame);
        director->runWithScene(CCScene::create());
        GameManager* hub = GameManager::sharedGameManager();
        hub->loadMasterData();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!hub->isMasterDataLoaded() && std::chrono::steady_clock::now() < until) director->mainLoop(kFrame);
        m_ok = hub->isMasterDataLoaded();
    }
    ~Stage() {
        GameManager::purge();
        CCDirector::purgeDirector();
        CCPoolManager::sharedPoolManager()->finalize();
        CCTextureCache::purgeSharedTextureCache();
        CCEGLView::sharedOpenGLView()->setGLContextActive(false);
        AppConfig::shared().unset(AppConfig::kDataKey);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    bool ok() const { return m_ok; }

    // A box of n youkai of the sample's masters, levels and favourites spread so every key of the chain
    // is asked.
    static std::vector<std::string> fillBox(int n) {
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->setMyCharacters(CCDictionary::create());
        std::vector<std::string> cards;
        for (int i = 1; i <= n; ++i) {
            MyCharacter* y = MyCharacter::create();
            const std::string cardNo = std::to_string(i);
            y->setMyCardNo(cardNo);
            y->setCharacterId(std::to_string(sample::world::kFirstYoukai + i % sample::world::kYoukaiCount));
            y->setLevel(1 + (i * 7) % 20);
            y->setBondLevel(1);
            y->setSkillLevel(1);
            y->setIsFavorite(i % 11 == 0);
            y->setBonusNum(i % 5);
            box->getMyCharacters()->setObject(y, cardNo);
            cards.push_back(cardNo);
        }
        GameManager::sharedGameManager()->setMyCharacters(box);
        return cards;
    }

private:
    std::unique_ptr<CCGLContext> m_context;
    std::filesystem::path m_folder;
    bool m_ok = false;
};

Stage& stage() {
    static Stage s;
    return s;
}

MyCharacter* find(const std::string& cardNo) {
    return GameManager::sharedGameManager()->getMyCharacters()->getMyCharacter(cardNo);
}

void BM_SortBox(benchmark::State& state) {
    if (!stage().ok()) {
        state.SkipWithError("the sample's master data did not load");
        return;
    }
    const std::vector<std::string> cards = Stage::fillBox(static_cast<int>(state.range(0)));
    double ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::string> sorted = youkailist::sortCards(kSortCharacterLevel, cards, find);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortBox)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ExposeRow(benchmark::State& state) {
    if (!stage().ok()) {
        state.SkipWithError("the sample's master data did not load");
        return;
    }
    const std::vector<std::string> cards = Stage::fillBox(400);
    CCRefPtr<BlinkLabelManager> blink = BlinkLabelManager::create();
    CCRefPtr<CCFlashPlayer> parts = CCFlashPlayer::create(CharacterSelectLayer::kPartsAnimation);
    double ms = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int cell = 0; cell < 4; ++cell, next = (next + 1) % cards.size())
            benchmark::DoNotOptimize(CharacterSelectLayer::getCharacterTipOnNo2(
                cell, kSortCharacterLife, false, cards[next], false, false, 0, true, blink, false, cell == 1, parts, false));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // The director's frame drains what the row no longer holds.
        CCPoolManager::sharedPoolManager()->pop();
    }
    blink->purge();
    state.counters["ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExposeRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
