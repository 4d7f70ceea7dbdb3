/*
 * Plays generated tones through CCAudioEngine on SDL's dummy driver and checks states, sound ids,
 * volumes and channels. The first fixture names the driver, so the device is open by the time
 * sharedEngine() returns. The second leaves it unnamed, so the device opens on a worker and
 * requests can arrive before it is ready. The engine is shared by the whole process, so each
 * teardown ends it. Playback and opening go on in real time, which is why tests poll with
 * eventually() instead of expecting a change at once.
 */
#include "CCAudioEngine.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <limits>
#include <thread>

#include "AudioTestSupport.h"
#include "CCAudioMixer.h"
#include "TestSupport.h"

namespace {

class AudioEngine : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before sharedEngine(), which opens the device with the driver chosen by
        // then.
        lvtest::useDummyAudioDriver();
        // Short enough, at 0.15 s, to end by itself during a test, while the 6 s tones are meant
        // to outlast the checks made on them.
        shortSound = dir.write("se/short.wav", lvtest::toneWav(0.15));
        longSound = dir.write("bgm/long.wav", lvtest::toneWav(6));
        otherLong = dir.write("se/other.wav", lvtest::toneWav(6));
        engine = CCAudioEngine::sharedEngine();
        ASSERT_TRUE(CCAudioMixer::isOpen());
    }
    void TearDown() override { CCAudioEngine::end(); }

    lvtest::TempDir dir;
    std::string shortSound, longSound, otherLong;
    // Not owned. end() leaves this pointer stale, so a test that ends the engine midway must fetch
    // it again.
    CCAudioEngine* engine = nullptr;
};

TEST_F(AudioEngine, musicGoesThroughPlayPauseResumeAndStop) {
    EXPECT_EQ(CCAudioState::Stopped, engine->getBackgroundMusicState());
    engine->playBackgroundMusic(longSound.c_str(), true);
    EXPECT_EQ(CCAudioState::Playing, engine->getBackgroundMusicState());
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_EQ(longSound, engine->getBackgroundMusicPath());

    engine->pauseBackgroundMusic();
    EXPECT_EQ(CCAudioState::Paused, engine->getBackgroundMusicState());
    EXPECT_FALSE(engine->isBackgroundMusicPlaying()) << "paused music is not playing";
    engine->resumeBackgroundMusic();
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());

    engine->stopBackgroundMusic();
    EXPECT_EQ(CCAudioState::Stopped, engine->getBackgroundMusicState());
    EXPECT_EQ("", engine->getBackgroundMusicPath());
    // Stopping also cleared the path, so there is nothing to resume; only paused music comes back.
    engine->resumeBackgroundMusic();
    EXPECT_EQ(CCAudioState::Stopped, engine->getBackgroundMusicState()) << "a stopped music stays stopped";
}

TEST_F(AudioEngine, musicPlayedOnceEndsByItselfWhileLoopedMusicGoesOn) {
    engine->playBackgroundMusic(shortSound.c_str(), false);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_TRUE(lvtest::eventually([&] { return engine->getBackgroundMusicState() == CCAudioState::Stopped; }));

    engine->playBackgroundMusic(shortSound.c_str(), true);
    // 400 ms is about 2.7 times the 150 ms tone, so music played once would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(engine->isBackgroundMusicPlaying()) << "more than twice the file's length later";
}

TEST_F(AudioEngine, effectsAreTrackedOneByOneAndAllTogether) {
    const unsigned a = engine->playEffect(otherLong.c_str(), true);
    // The same file played twice gives two ids: an id stands for one playing of a sound, not for
    // its file.
    const unsigned b = engine->playEffect(otherLong.c_str(), false);
    ASSERT_NE(0u, a);
    ASSERT_NE(0u, b);
    EXPECT_NE(a, b);

    engine->pauseEffect(a);
    EXPECT_EQ(CCAudioState::Paused, engine->getEffectState(a));
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(b));
    engine->pauseAllEffects();
    EXPECT_EQ(CCAudioState::Paused, engine->getEffectState(b));
    // Also resumes the effect that was paused on its own earlier; no separate pause survives this
    // call.
    engine->resumeAllEffects();
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(a));
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(b));
    // Resuming an effect that already plays changes nothing.
    engine->resumeEffect(a);
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(a));

    engine->stopEffect(a);
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(a));
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(b));
    engine->stopAllEffects();
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(b));

    // Music is not an effect: the effect calls leave it alone.
    engine->playBackgroundMusic(longSound.c_str(), true);
    engine->playEffect(otherLong.c_str());
    engine->pauseAllEffects();
    engine->stopAllEffects();
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
}

TEST_F(AudioEngine, aShortEffectEndsByItselfAndAnIdIsNeverTakenOverByALaterSound) {
    const unsigned shortId = engine->playEffect(shortSound.c_str());
    ASSERT_NE(0u, shortId);
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(shortId));
    EXPECT_TRUE(lvtest::eventually([&] { return engine->getEffectState(shortId) == CCAudioState::Stopped; }));
    // The next sound probably gets the same channel; the old id must not start answering for it.
    const unsigned next = engine->playEffect(otherLong.c_str());
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(next));
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(shortId));
    // Calls with an id whose sound is over must do nothing, even if its channel now carries the
    // newer sound.
    engine->pauseEffect(shortId);
    engine->stopEffect(shortId);
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(next));
    // 0 is what playEffect() returns on failure, so it names no sound. An id that was never handed
    // out reads as stopped too, not as an error.
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(0));
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(987654));
}

TEST_F(AudioEngine, unloadingAFileStopsOnlyItsSoundsAndEndEffectsStopsAll) {
    const unsigned a = engine->playEffect(otherLong.c_str(), true);
    const unsigned b = engine->playEffect(longSound.c_str(), true);
    // Stops the sounds of this file only; the other effect comes from a different file and plays
    // on.
    engine->unloadEffect(otherLong.c_str());
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(a));
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(b));
    // An unloaded file loads again when played.
    const unsigned again = engine->playEffect(otherLong.c_str(), true);
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(again));

    engine->endEffects();
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(b));
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(again));
    // endEffects() leaves the engine usable: a new effect still starts and gets an id.
    EXPECT_NE(0u, engine->playEffect(longSound.c_str()));
}

TEST_F(AudioEngine, unreadableFilesPlayNothingAreLoggedOnceAndLeaveTheCurrentMusicPlaying) {
    lvtest::LogCapture log;
    const std::string missing = dir.str() + "/se/missing.mp3";
    const std::string garbage = dir.write("se/garbage.ogg", "not a sound at all");
    EXPECT_EQ(0u, engine->playEffect(missing.c_str()));
    EXPECT_EQ(0u, engine->playEffect(missing.c_str()));
    EXPECT_EQ(0u, engine->playEffect(garbage.c_str()));
    // Three failed plays give two lines, because the missing file is logged on its first attempt
    // only.
    EXPECT_EQ(2u, log.lines().size());
    EXPECT_TRUE(log.contains(missing));
    EXPECT_TRUE(log.contains(garbage));

    engine->playBackgroundMusic(longSound.c_str(), true);
    // The new file has to prove readable before the current music is given up; otherwise a bad
    // path would leave silence.
    engine->playBackgroundMusic(missing.c_str(), true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_EQ(longSound, engine->getBackgroundMusicPath());
}

TEST_F(AudioEngine, volumesAreClampedToTheUnitRange) {
    struct Case {
        float in, out;
    };
    // Values outside the range go to the nearer end: -1 becomes 0 and 3 becomes 1. NaN compares
    // false with every number, so simple range checks can let it through; here it has to come out
    // as 0.
    const Case cases[] = {
        {0.4f, 0.4f}, {0.f, 0.f}, {-1.f, 0.f}, {3.f, 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (const Case& c : cases) {
        engine->setBackgroundMusicVolume(c.in);
        engine->setEffectsVolume(c.in);
        EXPECT_EQ(c.out, engine->getBackgroundMusicVolume()) << c.in;
        EXPECT_EQ(c.out, engine->getEffectsVolume()) << c.in;
    }
    // The mixer's scale runs from 0 to 128, so half volume is 64.
    EXPECT_EQ(64, CCAudioMixer::toMixerVolume(0.5f));
    EXPECT_EQ(128, CCAudioMixer::toMixerVolume(1.f));
}

TEST_F(AudioEngine, effectsNeverTakeReservedChannelsAndRunOutCleanly) {
    const int first = CCAudioMixer::reserveChannels(3);
    // The result is the index of the first reserved channel.
    EXPECT_EQ(0, first);
    EXPECT_EQ(3, CCAudioMixer::reservedChannelCount());
    lvtest::LogCapture log;
    // Reserved channels come on top of the effect channels, so all kEffectChannels plays succeed
    // despite the three set aside. The sounds loop, so none of them frees its channel before the
    // loop is done.
    for (int i = 0; i < CCAudioMixer::kEffectChannels; ++i)
        ASSERT_NE(0u, engine->playEffect(otherLong.c_str(), true)) << i;
    // One effect too many gets 0 and a log line; it neither cuts off a running sound nor takes a
    // reserved channel.
    EXPECT_EQ(0u, engine->playEffect(otherLong.c_str(), true));
    EXPECT_TRUE(log.contains("no free channel"));
}

TEST_F(AudioEngine, endStopsEverythingAndTheNextEngineStartsAfresh) {
    engine->setEffectsVolume(0.2f);
    engine->playBackgroundMusic(longSound.c_str(), true);
    const unsigned id = engine->playEffect(otherLong.c_str(), true);
    CCAudioEngine::end();
    EXPECT_FALSE(CCAudioMixer::isOpen());
    engine = CCAudioEngine::sharedEngine();
    EXPECT_EQ(CCAudioState::Stopped, engine->getBackgroundMusicState());
    // An id from the ended engine means nothing to the new one, and the volume is back at 1
    // instead of 0.2.
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(id));
    EXPECT_EQ(1.f, engine->getEffectsVolume());
}

}  // namespace

// With no driver named, the device opens on a worker (here SDL's dummy driver, named by a hint, which
// SDL reads after the environment): acquire() returns at once, and what was asked for meanwhile is kept
// or dropped as the engine promises once the device is open.
class AudioOpenedOnAWorker : public ::testing::Test {
protected:
    void SetUp() override {
        // A driver named in the environment would take precedence over the hint and make the
        // device open before sharedEngine() returns.
        unsetenv("SDL_AUDIODRIVER");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        longSound = dir.write("bgm/long.wav", lvtest::toneWav(6));
    }
    void TearDown() override {
        CCAudioEngine::end();
        // end() can return while the worker is still opening the device. Waiting here keeps the
        // hint in place until the worker is done with it; the named driver is then restored for
        // later tests.
        CCAudioMixer::settle();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        lvtest::useDummyAudioDriver();
    }
    lvtest::TempDir dir;
    std::string longSound;
};

TEST_F(AudioOpenedOnAWorker, musicAndReservedChannelsAskedForWhileOpeningTakeEffectOnceOpen) {
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    // Reserved before the device is known to be open: the channels exist once it is.
    const int first = CCAudioMixer::reserveChannels(3);
    EXPECT_EQ(0, first);
    engine->playBackgroundMusic(longSound.c_str(), true);
    // The path is known at once, whether or not the device is open and the music is sounding yet.
    EXPECT_EQ(longSound, engine->getBackgroundMusicPath());
    ASSERT_TRUE(lvtest::eventually([] { return CCAudioMixer::isOpen(); }));
    EXPECT_FALSE(CCAudioMixer::isOpening());
    // The three channels asked for early are added to the effect channels, not taken out of them.
    EXPECT_EQ(CCAudioMixer::kEffectChannels + 3, CCAudioMixer::totalChannelCount());
    EXPECT_EQ(CCAudioState::Playing, engine->getBackgroundMusicState());
    engine->stopBackgroundMusic();
    EXPECT_EQ(CCAudioState::Stopped, engine->getBackgroundMusicState());
}

TEST_F(AudioOpenedOnAWorker, musicStoppedOrPausedBeforeTheDeviceOpensStaysSo) {
    struct Case {
        const char* name;
        // A plain function pointer, so these lambdas cannot capture and get the engine as an
        // argument.
        void (*meanwhile)(CCAudioEngine*);
        CCAudioState once;
    };
    const Case cases[] = {
        {"stopped", [](CCAudioEngine* e) { e->stopBackgroundMusic(); }, CCAudioState::Stopped},
        {"paused", [](CCAudioEngine* e) { e->pauseBackgroundMusic(); }, CCAudioState::Paused},
        {"paused and resumed",
         [](CCAudioEngine* e) {
             e->pauseBackgroundMusic();
             e->resumeBackgroundMusic();
         },
         CCAudioState::Playing},
    };
    int reached = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCAudioEngine* engine = CCAudioEngine::sharedEngine();
        // The worker may still finish between this check and the calls below. That does no harm,
        // as the expected states are the same for an open device.
        if (!CCAudioMixer::isOpening()) {
            // The worker was quicker than this test: the pending path cannot be reached this time.
            CCAudioEngine::end();
            continue;
        }
        ++reached;
        engine->playBackgroundMusic(longSound.c_str(), true);
        c.meanwhile(engine);
        ASSERT_TRUE(lvtest::eventually([] { return CCAudioMixer::isOpen(); }));
        EXPECT_EQ(c.once, engine->getBackgroundMusicState());
        // Ends the engine so that the next case meets a device that is opening again.
        CCAudioEngine::end();
    }
    // Reports a skip when no case met an opening device, instead of passing without having tested
    // anything.
    if (reached == 0) GTEST_SKIP() << "every open finished before the music was asked for";
}

TEST_F(AudioOpenedOnAWorker, theLastUserLeavingWhileTheDeviceOpensLetsTheNextOneOpenItAgain) {
    // Repeated because the worker's timing varies, and a new round can begin while the previous
    // open is still finishing.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CCAudioEngine::sharedEngine();
        CCAudioEngine::end();  // at once: the open may still be on its way, and closes what it opened
        EXPECT_FALSE(CCAudioMixer::isOpen());
        EXPECT_FALSE(CCAudioMixer::isOpening());
        EXPECT_EQ(-1, CCAudioMixer::reserveChannels(1)) << "no user: nothing to reserve on";
    }
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    ASSERT_TRUE(lvtest::eventually([] { return CCAudioMixer::isOpen(); }));
    engine->playBackgroundMusic(longSound.c_str(), true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
}

TEST_F(AudioOpenedOnAWorker, aNamedDriverOpensBeforeAcquireReturns) {
    // Undoes the fixture's unnamed setup, so the open is checked below without any polling.
    lvtest::useDummyAudioDriver();
    CCAudioEngine::sharedEngine();
    EXPECT_TRUE(CCAudioMixer::isOpen());
    EXPECT_FALSE(CCAudioMixer::isOpening());
}
