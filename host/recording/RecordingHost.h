#pragma once
// A fake host activity for tests: each method it is told to answer is registered with the host bridge,
// records every call with its arguments and answers the configured value.
//
// The host unregisters its methods when destroyed; calls still running on other threads must have
// returned by then.

#include "JniHelper.h"

#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class RecordingHost {
public:
    struct Call {
        std::string className;
        std::string methodName;
        std::string signature;
        JniArguments arguments;
    };

    // Methods registered by answer() belong to this class (the host activity unless told otherwise).
    explicit RecordingHost(std::string className = JniHelper::kHostClassName);
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Offers the method; every call is recorded and answered with `value`, which must be of the
    // signature's result kind (std::monostate for a void method). Answering again replaces the value.
    // False (logged, nothing registered) when the value does not fit the signature.
    bool answer(const std::string& methodName, const std::string& signature, JniValue value = {});

    // Offers the method answering the values one call after another, the last for every call after them
    // (a poll: pending, pending, done). False (logged, nothing registered) when there is no value or one
    // does not fit the signature.
    bool answerSequence(const std::string& methodName, const std::string& signature, std::vector<JniValue> values);

    // Offers the host's ten voice-channel methods ("preloadBackgroundMusic" ... "setBackgroundMusicVolume",
    // with the host's signatures): isBackgroundMusicPlaying answers `playing`, getBackgroundMusicVolume
    // answers `volume`, the others return nothing. Every call is recorded like any other.
    void answerVoiceChannels(bool playing = false, float volume = 1.0f);

    std::vector<Call> calls() const;
    std::vector<Call> callsTo(const std::string& methodName) const;
    void clearCalls();

private:
    std::string m_className;
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::set<std::tuple<std::string, std::string>> m_registered;
};
