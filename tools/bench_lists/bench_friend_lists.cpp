// With the lists' benchmarks (bench_lists.cpp holds the main): the friend list's work when the player
// picks a sort order or closes a friend's popup, for 200 friends (the goal: under 1 ms each, so the list
// answers within the frame):
//
//   BM_SortFriends200/KEY     the game's friend array sorted in place by the key (ties by the common
//                             chain), as the list screen sorts it
//   BM_RefillFriendList200    one row button per friend made and the list rebuilt from them, the rows'
//                             content left to the exposure check as on the screen

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCGLContext.h"
#include "CCScene.h"
#include "CCTextureCache.h"
#include "FriendInfo.h"
#include "FriendListBase.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kFriends = 200;
constexpr float kWidth = 640, kHeight = 1096;

// 200 friends of a few levels, favourites and leaders, so every key meets ties.
CCArray* makeFriends() {
    CCArray* friends = CCArray::create();
    for (int i = 0; i < kFriends; ++i) {
        FriendInfo* f = FriendInfo::create();
        f->setId(std::to_string(200000000 + i));
        f->setName("friend " + std::to_string(i));
        f->setLevel(1 + (i * 7) % 50);
        f->setIsFavorite(i % 9 == 0 ? 1 : 0);
        f->setNewFriend(i % 13 == 0 ? 1 : 0);
        f->setInsertDate(1711000000.0 + (i * 37) % 5000);
        f->setLastLogin(1711940000.0 - (i * 11) % 3000);
        MyCharacter* leader = MyCharacter::create();
        leader->setCharacterId(std::to_string(1001 + i % 12));
        leader->setLevel(1 + i % 30);
        f->setLeader(leader);
        friends->addObject(f);
    }
    return friends;
}

void BM_SortFriends200(benchmark::State& state) {
    const int key = static_cast<int>(state.range(0));
    CCRefPtr<CCArray> original = makeFriends();
    GameManager* game = GameManager::sharedGameManager();
    for (auto _ : state) {
        state.PauseTiming();
        game->setFriends(CCArray::createWithArray(original.get()));
        state.ResumeTiming();
        friendlists::sortFriends(key);
        benchmark::DoNotOptimize(game->getFriends());
        state.PauseTiming();
        CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
    }
    game->setFriends(nullptr);
    GameManager::purge();
}
BENCHMARK(BM_SortFriends200)->Arg(201)->Arg(202)->Arg(203)->Arg(207)->Arg(212)->Unit(benchmark::kMicrosecond);

void BM_RefillFriendList200(benchmark::State& state) {
    std::unique_ptr<CCGLContext> context(CCGLContext::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight)));
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, kResolutionShowAll);
    view->setGLContextActive(true);
    CCDirector::sharedDirector()->setOpenGLView(view);
    // The kit's artwork (the list's scroll bar among it) in a folder of its own.
    const std::filesystem::path art = std::filesystem::temp_directory_path() / "bench_lists_art";
    sample::SampleDeployment kit({});
    sample::uikit::add(kit);
    for (const sample::SampleFile& f : kit.files()) {
        const std::filesystem::path path = art / f.path();
        std::filesystem::create_directories(path.parent_path());
        CCFileUtils::writeDataToFile(f.bytes(), path.string());
    }
    CCFileUtils::sharedFileUtils()->setSearchPaths({art.string() + "/"});
    CCScene* scene = CCScene::create();
    CCDirector::sharedDirector()->runWithScene(scene);
    CCDirector::sharedDirector()->mainLoop(0);
    {
        CCLayer* screen = CCLayer::create();
        scene->addChild(screen);
        TouchListLayer* list = TouchListLayer::create(screen);
        list->setMargin(FriendListBase::kListMargin);
        list->setListRect(CCRect(10, 140, 620, 740));
        screen->addChild(list);
        for (auto _ : state) {
            CCArray* rows = CCArray::create();
            for (int i = 0; i < kFriends; ++i)
                if (TouchSprite* row = TouchSprite::create(CCSize(600, 120), nullptr, nullptr, 401 + i,
                                                           FriendListBase::kPressScale))
                    rows->addObject(row);
            list->refresh(rows, true);
            benchmark::DoNotOptimize(list->getButtons());
            state.PauseTiming();
            CCPoolManager::sharedPoolManager()->pop();
            state.ResumeTiming();
        }
    }
    CCDirector::purgeDirector();
    CCPoolManager::sharedPoolManager()->finalize();
    CCTextureCache::purgeSharedTextureCache();
    view->setGLContextActive(false);
    std::filesystem::remove_all(art);
}
BENCHMARK(BM_RefillFriendList200)->Unit(benchmark::kMicrosecond);

}  // namespace

