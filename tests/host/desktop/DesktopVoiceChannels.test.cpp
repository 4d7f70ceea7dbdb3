#include "desktop/DesktopVoiceChannels.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "CCAudioEngine.h"
#include "CCAudioMixer.h"
#include "JniHelper.h"
#include "TestSupport.h"

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;

// The calls exactly as the library makes them, with the host's signatures.
bool playing(int channel) {
    return JniHelper::callStaticBooleanMethod(kHost, "isBackgroundMusicPlaying", "(I)Z", channel);
}
void play(const std::string& file, bool loop, int channel) {
    JniHelper::callStaticVoidMethod(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V", file, loop,
                                    channel);
}
void channelCall(const char* method, int channel) {
    JniHelper::callStaticVoidMethod(kHost, method, "(I)V", channel);
}
float volume(int channel) {
    return JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", channel);
}

// Without an explicit driver SDL tries the sound card; this must happen before the channels open the mixer.
struct DummyAudioDriver {
    DummyAudioDriver() { lvtest::useDummyAudioDriver(); }
};

class VoiceChannels : public ::testing::Test {
protected:
    void SetUp() override {
        voice = dir.write("voice/100_001.wav", lvtest::toneWav(6));
        shortVoice = dir.write("voice/100_002.wav", lvtest::toneWav(0.15));
        ASSERT_TRUE(CCAudioMixer::isOpen());
    }
    void TearDown() override { CCAudioEngine::end(); }

    DummyAudioDriver driver;
    lvtest::TempDir dir;
    std::string voice, shortVoice;
    DesktopVoiceChannels channels;
};

TEST_F(VoiceChannels, aVoiceGoesThroughPlayPauseResumeStopRewindAndEndOnItsOwnChannel) {
    play(voice, false, 1);
    EXPECT_TRUE(playing(1));
    EXPECT_FALSE(playing(0));
    EXPECT_FALSE(playing(2));
    channelCall("pauseBackgroundMusic", 1);
    EXPECT_FALSE(playing(1)) << "a paused voice is not playing";
    channelCall("resumeBackgroundMusic", 1);
    EXPECT_TRUE(playing(1));
    channelCall("stopBackgroundMusic", 1);
    EXPECT_FALSE(playing(1));
    channelCall("rewindBackgroundMusic", 1);
    EXPECT_TRUE(playing(1)) << "rewind plays the channel's sound again from the start";
    channelCall("endBackgroundMusic", 1);
    EXPECT_FALSE(playing(1));
    channelCall("rewindBackgroundMusic", 1);
    EXPECT_FALSE(playing(1)) << "an ended channel has no sound to rewind";

    JniHelper::callStaticVoidMethod(kHost, "preloadBackgroundMusic", "(Ljava/lang/String;I)V", voice, 2);
    EXPECT_FALSE(playing(2)) << "preloading plays nothing";
}

TEST_F(VoiceChannels, aVoicePlayedOnceEndsByItselfWhileALoopedOneGoesOn) {
    play(shortVoice, false, 0);
    play(shortVoice, true, 2);
    EXPECT_TRUE(playing(0));
    EXPECT_TRUE(lvtest::eventually([] { return !playing(0); }));
    EXPECT_TRUE(playing(2));
}

TEST_F(VoiceChannels, threeVoicesPlayTogetherAndEffectsNeitherTakeNorStopThem) {
    for (int c = 0; c < 3; ++c) play(voice, true, c);
    CCAudioEngine* engine = CCAudioEngine::sharedEngine();
    for (int i = 0; i < CCAudioMixer::kEffectChannels; ++i)
        EXPECT_NE(0u, engine->playEffect(voice.c_str(), true));
    EXPECT_EQ(0u, engine->playEffect(voice.c_str())) << "every effect channel is busy";
    engine->pauseAllEffects();
    engine->stopAllEffects();
    engine->endEffects();
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(playing(c)) << c;
}

TEST_F(VoiceChannels, volumesArePerChannelClampedAndPassedVolumeFirst) {
    EXPECT_EQ(1.0f, volume(1));
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", 0.5f, 1);
    EXPECT_EQ(0.5f, volume(1));
    EXPECT_EQ(1.0f, volume(2));
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", 3.0f, 2);
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", -1.0f, 0);
    EXPECT_EQ(1.0f, volume(2));
    EXPECT_EQ(0.0f, volume(0));
}

TEST_F(VoiceChannels, badChannelsAndMissingFilesAreLoggedAndPlayNothing) {
    lvtest::LogCapture log;
    play(voice, false, 3);
    play(voice, false, -1);
    EXPECT_FALSE(playing(3));
    EXPECT_TRUE(log.contains("voice channel 3 does not exist"));
    EXPECT_TRUE(log.contains("voice channel -1 does not exist"));

    log.clear();
    const std::string missing = dir.str() + "/voice/missing.mp3";
    play(missing, false, 0);
    play(missing, false, 0);
    EXPECT_FALSE(playing(0));
    EXPECT_EQ(1u, log.lines().size());
    EXPECT_TRUE(log.contains(missing));
}

TEST(VoiceChannelsLifetime, theMethodsLeaveWithTheChannelsAndTheMixerCloses) {
    DummyAudioDriver driver;
    {
        DesktopVoiceChannels channels;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V"));
        EXPECT_EQ(DesktopVoiceChannels::kChannelCount, CCAudioMixer::reservedChannelCount());
    }
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(kHost, "isBackgroundMusicPlaying", "(I)Z"));
    EXPECT_FALSE(CCAudioMixer::isOpen());
}

}  // namespace
