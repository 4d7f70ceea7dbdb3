// Music, effects and jingles on the engine's audio engine (SDL's dummy driver: sounds play silently with
// real state), voices on the host's channels: a recording host whose channels say playing or not as the
// test sets them, and the desktop host's real channels.

#include "SoundManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "CCAudioEngine.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "SettingData.h"
#include "TestSupport.h"
#include "desktop/DesktopVoiceChannels.h"
#include "recording/RecordingHost.h"

namespace {

// The class whose static methods stand for the host; a test that answers a method itself registers
// it under this name.
constexpr const char* kHost = JniHelper::kHostClassName;

// Counts its callbacks and says when it is destroyed.
class Listener : public CCObject {
public:
    explicit Listener(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Listener() override {
        if (m_destroyed) *m_destroyed = true;
    }
    void voiceEnded() { ++calls; }
    int calls = 0;

private:
    // Borrowed and may be null. The flag must outlive the listener, whose destructor writes to it.
    bool* m_destroyed;
};

// Gives each test its own writable directory and resource root, with fresh settings handed to the
// game manager, where the sound manager finds its volumes.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, before anything can start the audio engine on a real device.
        lvtest::useDummyAudioDriver();
        CCFileUtils::sharedFileUtils()->setWritablePath(data.str());
        CCFileUtils::sharedFileUtils()->setResourceRoot(assets.str());
        CCUserDefault::sharedUserDefault()->reload();
        settings = SettingData::create();
        GameManager::sharedGameManager()->setSettingData(settings);
    }
    void TearDown() override {
        // The sound manager goes first, while the settings, audio engine, director and host
        // methods it works with are still there.
        SoundManager::purge();
        GameManager::purge();
        CCAudioEngine::end();
        CCDirector::purgeDirector();
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        JniHelper::unregisterAllStaticMethods();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // The first call in a test creates the manager, which applies the stored volumes at that
    // moment. Tests that care about the starting volumes set them before calling this.
    SoundManager* sound() { return SoundManager::GetInstance(); }
    // Advances the director by exactly 1/30 second without waiting, so a fade of n seconds takes n
    // * 30 calls however fast the test runs.
    void frame() { CCDirector::sharedDirector()->mainLoop(1.0f / 30); }
    // The full path of a packaged sound file, written now (music as MP3, other sounds as WAV).
    std::string packaged(const std::string& name, double seconds = 5) {
        // The folder alone decides the content: a name starting with "bgm/" gets MP3 data, while
        // "se/se_07.mp3" gets WAV data in spite of its extension.
        return assets.write(name,
                            name.rfind("bgm/", 0) == 0 ? lvtest::silentMp3(seconds) : lvtest::toneWav(seconds));
    }

    lvtest::TempDir data, assets;
    SettingData* settings = nullptr;
};

// --- names and volumes ----------------------------------------------------------------------------------

TEST_F(SoundTest, soundsAreNamedByKindAndNumberAndADownloadedOneIsPlayedByItsFullPath) {
    // Music, effect and jingle numbers are padded to two digits and voice numbers to three: 4
    // becomes "04", 7 becomes "007". None of these files exists yet, so the names stay relative.
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {SoundManager::bgmFileName(4), "bgm/bgm_04.mp3"},
        {SoundManager::bgmFileName("title"), "bgm/title.mp3"},
        {SoundManager::seFileName(7), "se/se_07.mp3"},
        {SoundManager::seFileName("tap"), "se/tap.mp3"},
        {SoundManager::jingleFileName(2), "se/jingle_02.mp3"},
        {SoundManager::voiceFileName("100", 7), "voice/100_007.mp3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.name);

    // A name that resolves to a file on disk (not inside a device's package) is played by that path.
    const std::string full = packaged("voice/100_007.mp3");
    // The same voice name was looked up above, before the file existed. Without the purge a
    // remembered answer could hide the new file.
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    EXPECT_EQ(full, SoundManager::voiceFileName("100", 7));
}

TEST_F(SoundTest, volumesAreTheSettingsAndWithoutSettingsTheirDefaults) {
    // 0.25, 0.5 and 0.75 are exact in binary, so they can be compared with EXPECT_EQ.
    sound()->saveBgmVolume(0.25f);
    sound()->saveSeVolume(0.5f);
    sound()->saveVoiceVolume(0.75f);
    EXPECT_EQ(0.25f, settings->getVolumeBgm());
    EXPECT_EQ(0.5f, settings->getVolumeSe());
    EXPECT_EQ(0.75f, settings->getVolumeVoice());
    EXPECT_EQ(0.25f, sound()->loadBgmVolume());

    GameManager::sharedGameManager()->setSettingData(nullptr);
    sound()->saveBgmVolume(0.9f);  // nowhere to keep it
    // The fallbacks equal the defaults that SettingData gives on a fresh install, so a missing
    // settings object sounds like a new one.
    EXPECT_EQ(0.4f, sound()->loadBgmVolume());
    EXPECT_EQ(0.45f, sound()->loadSeVolume());
    EXPECT_EQ(0.7f, sound()->loadVoiceVolume());
    // The detached object keeps its earlier 0.25, which shows that the 0.9 was not written to it.
    EXPECT_EQ(0.25f, settings->getVolumeBgm());
}

TEST_F(SoundTest, startingAppliesTheStoredVolumesToMusicEffectsAndAllThreeVoiceChannels) {
    RecordingHost host;
    // The host has to answer before the first sound() call, because the manager sends the voice
    // volumes while it is being created.
    host.answerVoiceChannels();
    settings->setVolumeBgm(0.3f);
    settings->setVolumeSe(0.6f);
    settings->setVolumeVoice(0.9f);
    sound();
    EXPECT_FLOAT_EQ(0.3f, CCAudioEngine::sharedEngine()->getBackgroundMusicVolume());
    EXPECT_FLOAT_EQ(0.6f, CCAudioEngine::sharedEngine()->getEffectsVolume());
    auto volumes = host.callsTo("setBackgroundMusicVolume");
    // In spite of its name this host method serves the voice channels. Music and effect volumes go
    // to the audio engine, so exactly one call for each of the three channels is expected.
    ASSERT_EQ(3u, volumes.size());
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ((JniArguments{0.9f, channel}), volumes[channel].arguments) << channel;
}

// --- music ----------------------------------------------------------------------------------------------

TEST_F(SoundTest, theMusicOfAGroupPlaysAndTheSameFileIsNotStartedAgain) {
    const std::string four = packaged("bgm/bgm_04.mp3");
    const std::string five = packaged("bgm/bgm_05.mp3");
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    sound()->PlayBGM(4, true);
    EXPECT_TRUE(sound()->IsPlayBGM());
    EXPECT_EQ(four, engine->getBackgroundMusicPath());
    EXPECT_EQ(four, sound()->getCurrentBgmFile());

    // Paused from outside: asking for the same music again must leave it alone, not restart it.
    engine->pauseBackgroundMusic();
    // The manager compares file names, not playing states. A restart would make IsPlayBGM() true
    // again, so the false below proves that the paused music was left alone.
    sound()->PlayBGM(4, true);
    EXPECT_FALSE(sound()->IsPlayBGM());
    EXPECT_EQ(CCAudioState::Paused, engine->getBackgroundMusicState());

    sound()->PlayBGM(5, true);
    EXPECT_TRUE(sound()->IsPlayBGM());
    EXPECT_EQ(five, engine->getBackgroundMusicPath());

    sound()->StopBGM();
    EXPECT_FALSE(sound()->IsPlayBGM());
    // The stop also forgets the file name. If it were kept, the next PlayBGM(5) would count as a
    // repeat and start nothing.
    EXPECT_EQ("", sound()->getCurrentBgmFile());
    sound()->PlayBGM(5, false);
    EXPECT_TRUE(sound()->IsPlayBGM()) << "after a stop the same music plays again";
}

TEST_F(SoundTest, aSilentCategoryPlaysNothing) {
    packaged("bgm/bgm_04.mp3");
    packaged("se/se_07.mp3");
    packaged("se/jingle_02.mp3");
    settings->setVolumeBgm(0);
    settings->setVolumeSe(0);
    sound()->PlayBGM(4, true);
    sound()->PlayBGM("bgm_04", true);
    EXPECT_FALSE(sound()->IsPlayBGM());
    EXPECT_EQ("", sound()->getCurrentBgmFile());
    // -1 is the answer when no effect was started; real ids are greater than 0. The jingle below
    // has no volume of its own and follows the effect volume.
    EXPECT_EQ(-1, sound()->PlaySE(7));
    EXPECT_EQ(-1, sound()->PlaySE("se_07"));
    EXPECT_EQ(-1, sound()->PlayJingle(2));
}

TEST_F(SoundTest, aTwoSecondFadeOutAtThirtyFramesASecondReachesSilenceAndStopsTheMusicAfterTwoSeconds) {
    // Ten seconds is much longer than the fade, so the music stops because of the fade and not
    // because the file ran out.
    packaged("bgm/bgm_04.mp3", 10);
    settings->setVolumeBgm(0.6f);
    sound()->PlayBGM(4, true);
    sound()->FadeoutBGM(2);
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    // Two seconds at 30 frames a second are 60 steps of 0.6 / 60 = 0.01. After 30 frames the
    // volume is 0.3 and after 59 it is 0.01, with the music still playing; the 60th frame, run
    // after the loop, reaches zero and stops it.
    for (int i = 1; i <= 59; ++i) {
        frame();
        if (i == 30) {
            EXPECT_NEAR(0.3f, engine->getBackgroundMusicVolume(), 1e-3) << "the fade is linear";
        }
    }
    EXPECT_TRUE(sound()->IsPlayBGM());
    EXPECT_NEAR(0.01f, engine->getBackgroundMusicVolume(), 1e-3);
    EXPECT_TRUE(sound()->getBgmFader()->isFading());
    frame();
    EXPECT_EQ(0.0f, engine->getBackgroundMusicVolume());
    EXPECT_FALSE(sound()->IsPlayBGM());
    EXPECT_FALSE(sound()->getBgmFader()->isFading());
}

TEST_F(SoundTest, musicThatFadedOutIsForgottenSoTheSameMusicPlaysAgain) {
    const std::string four = packaged("bgm/bgm_04.mp3", 10);
    settings->setVolumeBgm(0.6f);
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    sound()->PlayBGM(4, true);
    sound()->FadeoutBGM(0.5f);
    // 0.5 seconds are 15 frames; the 16th leaves room for rounding in the summed frame times.
    for (int i = 0; i < 16; ++i) frame();  // past the fade's 15 frames
    ASSERT_FALSE(sound()->getBgmFader()->isFading());
    EXPECT_FALSE(sound()->IsPlayBGM());
    EXPECT_EQ("", sound()->getCurrentBgmFile());

    // Back on the screen that owns it.
    sound()->PlayBGM(4, true);
    EXPECT_TRUE(sound()->IsPlayBGM());
    EXPECT_EQ(four, engine->getBackgroundMusicPath());
    EXPECT_FLOAT_EQ(0.6f, engine->getBackgroundMusicVolume()) << "at the stored volume, not the faded one";
}

TEST_F(SoundTest, newMusicOrAnExplicitStopEndsARunningFade) {
    packaged("bgm/bgm_04.mp3", 10);
    packaged("bgm/bgm_05.mp3", 10);
    settings->setVolumeBgm(0.6f);
    sound()->PlayBGM(4, true);
    sound()->FadeoutBGM(1);
    // Ten of the fade's 30 frames: the volume has dropped by 10 * 0.02 to about 0.4, so a return
    // to 0.6 is visible.
    for (int i = 0; i < 10; ++i) frame();
    sound()->PlayBGM(5, true);
    EXPECT_FALSE(sound()->getBgmFader()->isFading());
    EXPECT_FLOAT_EQ(0.6f, CCAudioEngine::sharedEngine()->getBackgroundMusicVolume())
        << "the new music is at full";
    // The old fade had 20 frames left. Running 40 shows that it no longer works in the background
    // and cannot stop the new music.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(sound()->IsPlayBGM());

    sound()->FadeoutBGM(1);
    frame();
    // Ends only the fade: the music itself goes on.
    sound()->StopBGMFading();
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(sound()->IsPlayBGM());
    // A single frame of a one-second fade takes about 0.02 off 0.6, so the volume stays above 0.5
    // as long as the fade does not continue.
    EXPECT_GT(CCAudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0.5f);

    // No frame follows before the check, so a fade of zero seconds has to take effect inside the
    // call, without dividing by its length.
    sound()->FadeoutBGM(0);
    EXPECT_EQ(0.0f, CCAudioEngine::sharedEngine()->getBackgroundMusicVolume())
        << "a fade of no time is at once";
}

// --- effects and jingles -----------------------------------------------------------------------------------

TEST_F(SoundTest, effectsAndJinglesPlayAtTheEffectVolumeUnderTheEnginesIdsAndCanBeStopped) {
    packaged("se/se_07.mp3");
    packaged("se/jingle_02.mp3");
    settings->setVolumeSe(0.5f);
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    const int effect = sound()->PlaySE(7);
    const int jingle = sound()->PlayJingle(2, true);
    ASSERT_GT(effect, 0);
    ASSERT_GT(jingle, 0);
    EXPECT_NE(effect, jingle);
    EXPECT_FLOAT_EQ(0.5f, engine->getEffectsVolume());
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(effect));
    sound()->PauseSE(effect);
    EXPECT_EQ(CCAudioState::Paused, engine->getEffectState(effect));
    sound()->ResumeSE(effect);
    sound()->StopSE(effect);
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(effect));
    // Effects and jingles share one set of ids, and stopping one id must not touch the other
    // sound.
    EXPECT_EQ(CCAudioState::Playing, engine->getEffectState(jingle));
    // Takes no id: it ends whatever effect is still playing, here the jingle.
    sound()->ReleaseSE();
    EXPECT_EQ(CCAudioState::Stopped, engine->getEffectState(jingle));
}

// --- voices on a recording host ----------------------------------------------------------------------------

class VoiceTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Comes before the test's own answer to isBackgroundMusicPlaying is registered, so that
        // the one reading the playing array is in force.
        host.answerVoiceChannels();
        // The channels say playing as the test sets them.
        JniHelper::registerStaticMethod(kHost, "isBackgroundMusicPlaying", "(I)Z",
                                        [this](const JniArguments& a) {
                                            const int channel = std::get<int>(a.at(0));
                                            // A channel outside 0 to 2 reads as not playing, and
                                            // the array is not touched.
                                            return JniValue{channel >= 0 && channel < 3 && playing[channel]};
                                        });
        // Creates the manager now, so that its three starting volume calls are recorded here and
        // then cleared. The tests can count calls from zero.
        sound();
        host.clearCalls();
    }
    std::vector<RecordingHost::Call> plays() const { return host.callsTo("playBackgroundMusic"); }

    RecordingHost host;
    // Starting or stopping a voice does not change these. A test sets an entry to true after
    // PlayVoice to stand for a sounding channel, and to false to let the voice end.
    bool playing[3] = {false, false, false};
};

TEST_F(VoiceTest, aVoiceTakesTheFirstFreeChannelAtTheVoiceVolumeAndAFourthFindsNone) {
    settings->setVolumeVoice(0.5f);
    playing[0] = true;
    EXPECT_EQ(1, sound()->PlayVoice("100", 3, nullptr, nullptr, true));
    ASSERT_EQ(1u, plays().size());
    // Host arguments are the file, the flag given last to PlayVoice, and the channel. The file was
    // not packaged, so its relative name is passed on.
    EXPECT_EQ((JniArguments{std::string("voice/100_003.mp3"), true, 1}), plays()[0].arguments);
    auto volumes = host.callsTo("setBackgroundMusicVolume");
    // Only the chosen channel gets the volume, and it is read from the settings at the time of the
    // call: 0.5 was set after the manager was created.
    ASSERT_EQ(1u, volumes.size());
    EXPECT_EQ((JniArguments{0.5f, 1}), volumes[0].arguments);

    playing[1] = true;
    EXPECT_EQ(2, sound()->PlayVoice("101", 1, nullptr, nullptr, false));
    playing[2] = true;
    EXPECT_EQ(-1, sound()->PlayVoice("102", 1, nullptr, nullptr, false)) << "all three channels play";
    // The refused fourth voice did not reach the host.
    EXPECT_EQ(2u, plays().size());
}

TEST_F(VoiceTest, withTheVoiceVolumeAtZeroNoChannelIsUsed) {
    settings->setVolumeVoice(0);
    EXPECT_EQ(-1, sound()->PlayVoice("100", 3, nullptr, nullptr, false));
    // Not even a question about a playing channel is recorded, so the volume is checked before the
    // channels are searched.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(VoiceTest, aVoicesCallbackIsCalledOnceInTheFirstFrameAfterItsChannelStops) {
    // The test owns the reference from new and gives it back at the end with release().
    auto* listener = new Listener();
    ASSERT_EQ(0, sound()->PlayVoice("100", 3, listener, callfunc_selector(Listener::voiceEnded), false));
    playing[0] = true;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(0, listener->calls) << "still playing";
    EXPECT_TRUE(sound()->hasVoiceCallback(0));
    playing[0] = false;
    // The end of a voice is noticed by asking the host once a frame, so the callback comes from
    // frame() and not from the moment the channel falls silent.
    frame();
    EXPECT_EQ(1, listener->calls);
    EXPECT_FALSE(sound()->hasVoiceCallback(0));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(1, listener->calls) << "once only";
    listener->release();
}

TEST_F(VoiceTest, aCallbackTargetLetGoEarlyIsKeptUntilItsCallbackOrTheVoiceStops) {
    bool destroyed = false;
    auto* listener = new Listener(&destroyed);
    ASSERT_EQ(0, sound()->PlayVoice("100", 3, listener, callfunc_selector(Listener::voiceEnded), false));
    playing[0] = true;
    // Gives up the test's only reference. From here the listener lives on the reference that
    // PlayVoice took for its callback.
    listener->release();  // the popup that asked is gone
    frame();
    EXPECT_FALSE(destroyed);
    playing[0] = false;
    frame();
    EXPECT_TRUE(destroyed) << "released after its callback ran on the live object";

    destroyed = false;
    listener = new Listener(&destroyed);
    ASSERT_EQ(0, sound()->PlayVoice("100", 4, listener, callfunc_selector(Listener::voiceEnded), false));
    playing[0] = true;
    listener->release();
    // The channel still says playing, so the target is let go by the stop itself and not by the
    // frame that watches for an ended voice.
    sound()->StopVoice(0);
    EXPECT_TRUE(destroyed) << "a stopped voice lets its target go without calling it";
    auto stops = host.callsTo("stopBackgroundMusic");
    ASSERT_EQ(1u, stops.size());
    EXPECT_EQ((JniArguments{0}), stops[0].arguments);
    playing[0] = false;
    // A callback left behind by StopVoice would run here on a destroyed listener.
    frame();  // nothing left to call
}

TEST_F(VoiceTest, aVoiceStartedBeforeTheFrameThatOwesAnEndedVoicesCallbackLeavesThatChannelAndCallback) {
    auto* first = new Listener();
    auto* second = new Listener();
    ASSERT_EQ(0, sound()->PlayVoice("100", 1, first, callfunc_selector(Listener::voiceEnded), false));
    playing[0] = true;
    frame();
    playing[0] = false;  // ended; its callback is due in the next frame
    // The host already reports channel 0 as silent. A channel counts as free only if it is silent
    // and owes no callback; otherwise the second listener would take the place of the first.
    EXPECT_EQ(1, sound()->PlayVoice("101", 1, second, callfunc_selector(Listener::voiceEnded), false))
        << "the channel that still owes a callback is passed over";
    playing[1] = true;
    frame();
    EXPECT_EQ(1, first->calls) << "the ended voice's callback is not lost";
    EXPECT_EQ(0, second->calls);
    EXPECT_EQ(0, sound()->PlayVoice("102", 1, nullptr, nullptr, false)) << "once called, the channel is free";
    // Ends the second voice. Channel 0 now holds a voice without a callback, so the first listener
    // must stay at one call.
    playing[1] = false;
    frame();
    EXPECT_EQ(1, first->calls);
    EXPECT_EQ(1, second->calls);
    first->release();
    second->release();
}

TEST_F(VoiceTest, theChannelOperationsReachTheirHostChannelAndOthersAreIgnored) {
    struct Case {
        const char* method;
        // The operations share one signature, so a single loop can run them all through a member
        // pointer.
        void (SoundManager::*operation)(int);
    } cases[] = {
        {"pauseBackgroundMusic", &SoundManager::PauseVoice},
        {"resumeBackgroundMusic", &SoundManager::ResumeVoice},
        {"rewindBackgroundMusic", &SoundManager::RewindVoice},
        {"endBackgroundMusic", &SoundManager::EndVoice},
        {"stopBackgroundMusic", &SoundManager::StopVoice},
        {"stopBackgroundMusic", &SoundManager::StopSoundEffect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // StopVoice and StopSoundEffect end in the same host method, so calls from an earlier row
        // must not be counted again.
        host.clearCalls();
        (sound()->*c.operation)(2);
        (sound()->*c.operation)(3);
        (sound()->*c.operation)(-1);
        auto calls = host.callsTo(c.method);
        // Each row is tried with 2, 3 and -1. Channels run from 0 to 2, so only the first call may
        // reach the host.
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ((JniArguments{2}), calls[0].arguments);
    }
}

TEST_F(VoiceTest, aLongEffectPlaysOnItsHostChannelAtTheEffectVolume) {
    settings->setVolumeSe(0.35f);
    // Unlike PlayVoice, the caller picks the channel here and no free one is searched for. Channel
    // 3, in the next call, does not exist and is ignored.
    sound()->PlaySoundEffect("se/count.mp3", 2, true);
    sound()->PlaySoundEffect("se/count.mp3", 3, true);
    ASSERT_EQ(1u, plays().size());
    EXPECT_EQ((JniArguments{std::string("se/count.mp3"), true, 2}), plays()[0].arguments);
    // The sound uses a voice channel but takes the effect volume, 0.35, because it is an effect.
    EXPECT_EQ((JniArguments{0.35f, 2}), host.callsTo("setBackgroundMusicVolume").at(0).arguments);
    settings->setVolumeSe(0);
    sound()->PlaySoundEffect("se/count.mp3", 1, false);
    // Still the one call from before: with the effect volume at zero, channel 1 is left unused.
    EXPECT_EQ(1u, plays().size());
}

TEST_F(VoiceTest, aYoukaisVoiceIsPlayedFromTheVoiceSetItsMasterRowNames) {
    std::string json = R"({"mst_character":{"100":{"id":"100","voice_id":"v55"}}})";
    while (json.size() % 8 == 0) json += ' ';  // read as plain text, not deciphered
    CharacterInfos* table = CharacterInfos::deserialize(data.write("json/mst_character.json", json));
    ASSERT_NE(nullptr, table);
    GameManager::sharedGameManager()->setMasterTable(MasterFileTypes::Character, table);
    // The id leads to the row, and the row's voice_id "v55" replaces the id in the file name:
    // number 6 gives "voice/v55_006.mp3".
    EXPECT_EQ(0, sound()->PlayVoiceByCharacterID("100", 6, nullptr, nullptr, false));
    ASSERT_EQ(1u, plays().size());
    EXPECT_EQ(std::string("voice/v55_006.mp3"), std::get<std::string>(plays()[0].arguments[0]));

    lvtest::LogCapture log;
    // An id without a row plays nothing, and the log names it so that the bad value can be found.
    EXPECT_EQ(-1, sound()->PlayVoiceByCharacterID("999", 6, nullptr, nullptr, false));
    EXPECT_TRUE(log.contains("'999'"));
    EXPECT_EQ(1u, plays().size());
}

// Sound names come from tables, replies and scripts: one that could leave its folder opens nothing.
TEST_F(VoiceTest, aSoundNameThatCouldLeaveItsFolderPlaysNothing) {
    // The id "100" is an ordinary one; the path parts come from the row's voice_id, so the check
    // has to apply to the name after the table lookup.
    std::string json = R"({"mst_character":{"100":{"id":"100","voice_id":"../../../OUTSIDE/evil"}}})";
    while (json.size() % 8 == 0) json += ' ';
    CharacterInfos* table = CharacterInfos::deserialize(data.write("json/mst_character.json", json));
    ASSERT_NE(nullptr, table);
    GameManager::sharedGameManager()->setMasterTable(MasterFileTypes::Character, table);
    lvtest::LogCapture log;
    EXPECT_EQ(-1, sound()->PlayVoiceByCharacterID("100", 1, nullptr, nullptr, false));
    // Covers parent folders, both kinds of slash and a name with no characters.
    for (const char* name : {"../x", "a/b", "..", "a\\b", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(-1, sound()->PlayVoice(name, 1, nullptr, nullptr, false));
        // Returns nothing to check here; the recorded preload calls are looked at after the loop.
        sound()->PreloadVoice(name, 1, 0);
        EXPECT_EQ("", SoundManager::seFileName(std::string(name)));
        EXPECT_EQ("", SoundManager::bgmFileName(std::string(name)));
        EXPECT_EQ(-1, sound()->PlaySE(std::string(name), false, true));
    }
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(host.callsTo("preloadBackgroundMusic").empty());
    EXPECT_TRUE(log.contains("refused the sound name"));
}

// --- voices on the desktop's channels ----------------------------------------------------------------------

TEST_F(SoundTest, onTheDesktopChannelsAShortVoiceEndsByItselfAndCallsBackOnceWhileALongOneGoesOn) {
    // Made before the first sound() call, so that the manager finds the desktop channels when it
    // sends its starting volumes.
    DesktopVoiceChannels channels;
    // Long enough to still play when checked under a slow sanitizer build, short beside the other.
    packaged("voice/100_001.mp3", 1.0);
    // Outlasts the five-second limit of the wait below, so the long voice is still playing
    // whenever the loop ends.
    packaged("voice/100_002.mp3", 6);
    auto* shortOne = new Listener();
    auto* longOne = new Listener();
    EXPECT_EQ(0, sound()->PlayVoice("100", 1, shortOne, callfunc_selector(Listener::voiceEnded), false));
    EXPECT_EQ(1, sound()->PlayVoice("100", 2, longOne, callfunc_selector(Listener::voiceEnded), false));
    EXPECT_TRUE(sound()->IsVoicePlaying(0));
    // The limit keeps the test from hanging if the callback never comes; the check after the loop
    // then fails instead.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (shortOne->calls == 0 && std::chrono::steady_clock::now() < end) {
        frame();
        // These channels play in real time, while frame() moves the director's clock without
        // waiting. The pause lets the sound advance between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(1, shortOne->calls);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(1, shortOne->calls);
    EXPECT_EQ(0, longOne->calls);
    EXPECT_TRUE(sound()->IsVoicePlaying(1));
    // Channel 0 is silent and its callback has run, so both conditions for a free channel hold
    // again, while channel 1 is still busy.
    EXPECT_EQ(0, sound()->PlayVoice("100", 1, nullptr, nullptr, false))
        << "the ended voice's channel is free again";
    sound()->StopVoice(0);
    // Also drops the long voice's pending callback and the reference to its target, so the release
    // below is the last one.
    sound()->StopVoice(1);
    shortOne->release();
    longOne->release();
}

}  // namespace
