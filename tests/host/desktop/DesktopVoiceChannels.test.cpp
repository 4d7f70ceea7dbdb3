#include "desktop/DesktopVoiceChannels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>

#include "CCAudioEngine.h"
#include "CCAudioMixer.h"
#include "JniHelper.h"
#include "TestSupport.h"

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;

// A mono 16-bit PCM WAV file of a quiet tone.
std::string wav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        const auto s = static_cast<int16_t>(2000 * std::sin(i * 0.05));
        data.push_back(static_cast<char>(s & 0xFF));
        data.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) +
           data;
}

bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 300; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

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
    DummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class VoiceChannels : public ::testing::Test {
protected:
    void SetUp() override {
        voice = dir.write("voice/100_001.wav", wav(6));
        shortVoice = dir.write("voice/100_002.wav", wav(0.15));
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
    EXPECT_TRUE(eventually([] { return !playing(0); }));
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
