/*
 * Makes static Java calls through JniHelper while a RecordingHost is alive, then reads back what
 * the host recorded: method names, arguments and order. Voice methods are answered only after
 * answerVoiceChannels; the second test leaves that out and expects default answers and an empty
 * record.
 */
#include <gtest/gtest.h>

#include <string>

#include "JniHelper.h"
#include "recording/RecordingHost.h"

namespace {

constexpr const char* kHost = JniHelper::kHostClassName;

TEST(RecordingHostVoiceChannels, recordsEveryVoiceChannelCallWithItsArgumentsInTheHostsOrder) {
    RecordingHost host;
    // Sets what the two queries below return. The volume comes back untouched, so comparing floats
    // exactly is fine.
    host.answerVoiceChannels(true, 0.7f);
    JniHelper::callStaticVoidMethod(kHost, "preloadBackgroundMusic", "(Ljava/lang/String;I)V",
                                    "voice/100_001.mp3", 2);
    JniHelper::callStaticVoidMethod(kHost, "playBackgroundMusic", "(Ljava/lang/String;ZI)V",
                                    "voice/100_001.mp3", true, 2);
    for (const char* m : {"stopBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic",
                          "rewindBackgroundMusic", "endBackgroundMusic"})
        JniHelper::callStaticVoidMethod(kHost, m, "(I)V", 1);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kHost, "isBackgroundMusicPlaying", "(I)Z", 0));
    EXPECT_EQ(0.7f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 0));
    JniHelper::callStaticVoidMethod(kHost, "setBackgroundMusicVolume", "(FI)V", 0.5f, 1);

    const auto calls = host.calls();
    // Queries are recorded as well: preload and play are calls 0 and 1, the loop fills 2 to 6, the
    // two queries are 7 and 8, and the volume change is 9. Rewind, fourth in the loop, is
    // therefore call 5.
    ASSERT_EQ(10u, calls.size());
    EXPECT_EQ("playBackgroundMusic", calls[1].methodName);
    EXPECT_EQ((JniArguments{std::string("voice/100_001.mp3"), true, 2}), calls[1].arguments);
    EXPECT_EQ("rewindBackgroundMusic", calls[5].methodName);
    EXPECT_EQ((JniArguments{1}), calls[5].arguments);
    const auto volume = host.callsTo("setBackgroundMusicVolume");
    ASSERT_EQ(1u, volume.size());
    EXPECT_EQ((JniArguments{0.5f, 1}), volume[0].arguments) << "the volume comes first, then the channel";
}

TEST(RecordingHostVoiceChannels, withoutTheVoiceMethodsTheCallsAnswerNothing) {
    RecordingHost host;
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHost, "isBackgroundMusicPlaying", "(I)Z", 0));
    EXPECT_EQ(0.f, JniHelper::callStaticFloatMethod(kHost, "getBackgroundMusicVolume", "(I)F", 0));
    // An unanswered call leaves no record, so the list stays empty even though two calls were
    // made.
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
