#include "RecordingHost.h"

#include "CCLog.h"

#include <algorithm>
#include <memory>

RecordingHost::RecordingHost(std::string className) : m_className(std::move(className)) {}

RecordingHost::~RecordingHost() {
    for (const auto& [method, signature] : m_registered)
        JniHelper::unregisterStaticMethod(m_className, method, signature);
}

bool RecordingHost::answer(const std::string& methodName, const std::string& signature, JniValue value) {
    auto parsed = JniHelper::parseSignature(signature);
    if (!parsed) {
        CCLogError("RecordingHost", "%s: unreadable signature '%s'", methodName.c_str(), signature.c_str());
        return false;
    }
    if (JniHelper::typeOf(value) != parsed->result) {
        CCLogError("RecordingHost", "%s%s returns %s; an answer of kind %s was refused", methodName.c_str(),
                   signature.c_str(), JniHelper::typeName(parsed->result),
                   JniHelper::typeName(JniHelper::typeOf(value)));
        return false;
    }
    const std::string className = m_className;
    bool ok = JniHelper::registerStaticMethod(
        className, methodName, signature, [this, className, methodName, signature, value](const JniArguments& args) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(Call{className, methodName, signature, args});
            return value;
        });
    if (ok) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_registered.emplace(methodName, signature);
    }
    return ok;
}

bool RecordingHost::answerSequence(const std::string& methodName, const std::string& signature,
                                   std::vector<JniValue> values) {
    auto parsed = JniHelper::parseSignature(signature);
    if (!parsed || values.empty()) {
        CCLogError("RecordingHost", "%s: unreadable signature '%s' or no answers", methodName.c_str(), signature.c_str());
        return false;
    }
    for (const JniValue& v : values)
        if (JniHelper::typeOf(v) != parsed->result) {
            CCLogError("RecordingHost", "%s%s returns %s; an answer of kind %s was refused", methodName.c_str(),
                       signature.c_str(), JniHelper::typeName(parsed->result), JniHelper::typeName(JniHelper::typeOf(v)));
            return false;
        }
    const std::string className = m_className;
    auto next = std::make_shared<std::size_t>(0);
    bool ok = JniHelper::registerStaticMethod(
        className, methodName, signature, [this, className, methodName, signature, values, next](const JniArguments& args) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(Call{className, methodName, signature, args});
            const JniValue& v = values[std::min(*next, values.size() - 1)];
            ++*next;
            return v;
        });
    if (ok) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_registered.emplace(methodName, signature);
    }
    return ok;
}

void RecordingHost::answerVoiceChannels(bool playing, float volume) {
    answer("preloadBackgroundMusic", "(Ljava/lang/String;I)V");
    answer("playBackgroundMusic", "(Ljava/lang/String;ZI)V");
    for (const char* m : {"stopBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic",
                          "rewindBackgroundMusic", "endBackgroundMusic"})
        answer(m, "(I)V");
    answer("isBackgroundMusicPlaying", "(I)Z", playing);
    answer("getBackgroundMusicVolume", "(I)F", volume);
    answer("setBackgroundMusicVolume", "(FI)V");
}

std::vector<RecordingHost::Call> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<RecordingHost::Call> RecordingHost::callsTo(const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> out;
    for (const auto& c : m_calls)
        if (c.methodName == methodName) out.push_back(c);
    return out;
}

void RecordingHost::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}
