#include "DesktopVoiceChannels.h"

#include <algorithm>
#include <variant>

#include "CCAudioMixer.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCMixerLibrary.h"
#include "JniHelper.h"

namespace {

constexpr const char* kTag = "DesktopVoiceChannels";

int intArg(const JniArguments& args, size_t i) {
    return i < args.size() && std::holds_alternative<int>(args[i]) ? std::get<int>(args[i]) : -1;
}
bool boolArg(const JniArguments& args, size_t i) {
    return i < args.size() && std::holds_alternative<bool>(args[i]) && std::get<bool>(args[i]);
}
float floatArg(const JniArguments& args, size_t i) {
    return i < args.size() && std::holds_alternative<float>(args[i]) ? std::get<float>(args[i]) : 0.f;
}
std::string textArg(const JniArguments& args, size_t i) {
    return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i])
                                                                           : "";
}

}  // namespace

DesktopVoiceChannels::DesktopVoiceChannels() {
    CCAudioMixer::acquire();
    // Reserved at once even while the device opens, so that effects never take these channels.
    m_firstMixerChannel = CCAudioMixer::reserveChannels(kChannelCount);

    auto add = [this](const char* method, const char* signature, JniStaticMethod fn) {
        if (JniHelper::registerStaticMethod(JniHelper::kHostClassName, method, signature, std::move(fn)))
            m_registered.emplace_back(method, signature);
    };
    add("preloadBackgroundMusic", "(Ljava/lang/String;I)V", [this](const JniArguments& a) {
        preload(intArg(a, 1), textArg(a, 0));
        return JniValue{};
    });
    add("playBackgroundMusic", "(Ljava/lang/String;ZI)V", [this](const JniArguments& a) {
        play(intArg(a, 2), textArg(a, 0), boolArg(a, 1));
        return JniValue{};
    });
    using Op = void (DesktopVoiceChannels::*)(int);
    const std::pair<const char*, Op> ops[] = {
        {"stopBackgroundMusic", &DesktopVoiceChannels::stop},
        {"pauseBackgroundMusic", &DesktopVoiceChannels::pause},
        {"resumeBackgroundMusic", &DesktopVoiceChannels::resume},
        {"rewindBackgroundMusic", &DesktopVoiceChannels::rewind},
        {"endBackgroundMusic", &DesktopVoiceChannels::end},
    };
    for (const auto& [name, op] : ops) {
        add(name, "(I)V", [this, op = op](const JniArguments& a) {
            (this->*op)(intArg(a, 0));
            return JniValue{};
        });
    }
    add("isBackgroundMusicPlaying", "(I)Z",
        [this](const JniArguments& a) { return JniValue{isPlaying(intArg(a, 0))}; });
    add("getBackgroundMusicVolume", "(I)F",
        [this](const JniArguments& a) { return JniValue{getVolume(intArg(a, 0))}; });
    // Volume first, then the channel, as the host declares it.
    add("setBackgroundMusicVolume", "(FI)V", [this](const JniArguments& a) {
        setVolume(intArg(a, 1), floatArg(a, 0));
        return JniValue{};
    });
}

DesktopVoiceChannels::~DesktopVoiceChannels() {
    for (const auto& [method, signature] : m_registered)
        JniHelper::unregisterStaticMethod(JniHelper::kHostClassName, method, signature);
    for (int i = 0; i < kChannelCount; ++i) end(i);
    CCAudioMixer::release();
}

bool DesktopVoiceChannels::open() const { return m_firstMixerChannel >= 0 && CCAudioMixer::isOpen(); }

bool DesktopVoiceChannels::valid(int channel, const char* operation) const {
    if (channel >= 0 && channel < kChannelCount) return true;
    CCLogError(kTag, "%s: voice channel %d does not exist (0..%d)", operation, channel, kChannelCount - 1);
    return false;
}

void DesktopVoiceChannels::freeSound(Channel& ch) {
    if (ch.chunk) mixer().FreeChunk(ch.chunk);
    ch.chunk = nullptr;
    ch.file.clear();
}

Mix_Chunk* DesktopVoiceChannels::load(Channel& ch, const std::string& file) {
    const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    if (ch.chunk && ch.file == full) return ch.chunk;
    Mix_Chunk* chunk = open() ? mixer().LoadWAV(full.c_str()) : nullptr;
    if (!chunk) {
        if (open() && m_reported.insert(full).second)
            CCLogError(kTag, "cannot load voice '%s': %s", full.c_str(), SDL_GetError());
        return nullptr;
    }
    // The old sound may still be on the mixer channel; it must stop before its data goes.
    const int mixerChannel = m_firstMixerChannel + static_cast<int>(&ch - m_channels);
    if (ch.chunk) mixer().HaltChannel(mixerChannel);
    freeSound(ch);
    ch.chunk = chunk;
    ch.file = full;
    return chunk;
}

void DesktopVoiceChannels::preload(int channel, const std::string& file) {
    if (!valid(channel, "preload") || !open()) return;
    load(m_channels[channel], file);
}

void DesktopVoiceChannels::play(int channel, const std::string& file, bool loop) {
    if (!valid(channel, "play") || !open()) return;
    Channel& ch = m_channels[channel];
    const int mixerChannel = m_firstMixerChannel + channel;
    mixer().HaltChannel(mixerChannel);
    Mix_Chunk* chunk = load(ch, file);
    if (!chunk) return;
    ch.loop = loop;
    mixer().Volume(mixerChannel, CCAudioMixer::toMixerVolume(ch.volume));
    if (mixer().PlayChannel(mixerChannel, chunk, loop ? -1 : 0) < 0)
        CCLogError(kTag, "cannot play voice '%s' on channel %d: %s", ch.file.c_str(), channel,
                   SDL_GetError());
}

void DesktopVoiceChannels::stop(int channel) {
    if (valid(channel, "stop") && open()) mixer().HaltChannel(m_firstMixerChannel + channel);
}

void DesktopVoiceChannels::pause(int channel) {
    if (valid(channel, "pause") && open()) mixer().Pause(m_firstMixerChannel + channel);
}

void DesktopVoiceChannels::resume(int channel) {
    if (valid(channel, "resume") && open()) mixer().Resume(m_firstMixerChannel + channel);
}

void DesktopVoiceChannels::rewind(int channel) {
    if (!valid(channel, "rewind") || !open()) return;
    Channel& ch = m_channels[channel];
    if (!ch.chunk) return;
    const int mixerChannel = m_firstMixerChannel + channel;
    mixer().HaltChannel(mixerChannel);
    mixer().Volume(mixerChannel, CCAudioMixer::toMixerVolume(ch.volume));
    mixer().PlayChannel(mixerChannel, ch.chunk, ch.loop ? -1 : 0);
}

void DesktopVoiceChannels::end(int channel) {
    if (!valid(channel, "end")) return;
    if (open()) mixer().HaltChannel(m_firstMixerChannel + channel);
    freeSound(m_channels[channel]);
}

bool DesktopVoiceChannels::isPlaying(int channel) const {
    if (!valid(channel, "isPlaying") || !open()) return false;
    const int mixerChannel = m_firstMixerChannel + channel;
    return mixer().Playing(mixerChannel) && !mixer().Paused(mixerChannel);
}

float DesktopVoiceChannels::getVolume(int channel) const {
    return valid(channel, "getVolume") ? m_channels[channel].volume : 0.f;
}

void DesktopVoiceChannels::setVolume(int channel, float volume) {
    if (!valid(channel, "setVolume")) return;
    m_channels[channel].volume = volume > 0 ? std::min(volume, 1.f) : 0.f;
    if (open())
        mixer().Volume(m_firstMixerChannel + channel, CCAudioMixer::toMixerVolume(m_channels[channel].volume));
}
