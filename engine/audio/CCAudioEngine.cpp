/*
 * Plays music and effects by handing cached, decoded files to the shared mixer. Each request
 * resolves its name to a full path, loads the file on first use and then starts it. Effects are
 * tracked by a map from channel to the id last started there, and the by-id calls search it and
 * then ask the mixer whether the sound still runs. Every mixer call sits behind open(), which can
 * itself take a finished background open and start the waiting music before it returns.
 */
#include "CCAudioEngine.h"

#include <algorithm>
#include <set>
#include <vector>

#include "CCAudioMixer.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCMixerLibrary.h"

namespace {

constexpr const char* kTag = "CCAudioEngine";

std::unique_ptr<CCAudioEngine>& sharedSlot() {
    static std::unique_ptr<CCAudioEngine> slot;
    return slot;
}

float clampVolume(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN reads as 0

}  // namespace

// Loaded files, kept until they are unloaded or the engine goes. It has no destructor that frees
// them, because freeing needs the mixer open; the engine does it.
struct CCAudioEngine::Sounds {
    std::map<std::string, Mix_Music*> music;  // by full path
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* current = nullptr;
    std::set<std::string> reported;

    std::string resolve(const char* path) const {
        return CCFileUtils::sharedFileUtils()->fullPathForFilename(path ? path : "");
    }
    // Music and effects share the set, so a path is logged once whichever way it was asked for.
    // The two messages tell a missing file from one that exists but does not decode.
    void reportOnce(const std::string& path, const char* what) {
        if (!reported.insert(path).second) return;
        if (!CCFileUtils::sharedFileUtils()->isFile(path)) {
            CCLogError(kTag, "%s file '%s' not found", what, path.c_str());
        } else {
            CCLogError(kTag, "cannot decode %s file '%s': %s", what, path.c_str(), SDL_GetError());
        }
    }
    // Failures are not cached: a later request tries the file again, silently if it still fails.
    Mix_Music* loadMusic(const std::string& full) {
        auto it = music.find(full);
        if (it != music.end()) return it->second;
        Mix_Music* m = mixer().LoadMUS(full.c_str());
        if (!m) {
            reportOnce(full, "music");
            return nullptr;
        }
        music.emplace(full, m);
        return m;
    }
    Mix_Chunk* loadEffect(const std::string& full) {
        auto it = effects.find(full);
        if (it != effects.end()) return it->second;
        Mix_Chunk* c = mixer().LoadWAV(full.c_str());
        if (!c) {
            reportOnce(full, "effect");
            return nullptr;
        }
        effects.emplace(full, c);
        return c;
    }
};

CCAudioEngine* CCAudioEngine::sharedEngine() {
    auto& slot = sharedSlot();
    if (!slot) slot.reset(new CCAudioEngine());
    return slot.get();
}

void CCAudioEngine::end() { sharedSlot().reset(); }

CCAudioEngine::CCAudioEngine() : m_sounds(std::make_unique<Sounds>()) {
    CCAudioMixer::acquire();
    // The callback holds this, so the destructor has to remove it.
    m_listener = CCAudioMixer::whenOpen([this] { startPendingMusic(); });
}

CCAudioEngine::~CCAudioEngine() {
    // Removed before open() is asked, since open() may tell the listeners and would start pending
    // music in an engine being destroyed.
    CCAudioMixer::removeListener(m_listener);
    if (open()) {
        mixer().HaltMusic();
        // Sounds are halted before their data is freed, and all of it happens before release(),
        // which may close the device.
        for (auto& [channel, id] : m_channelOwner) mixer().HaltChannel(channel);
        for (auto& [path, m] : m_sounds->music) mixer().FreeMusic(m);
        for (auto& [path, c] : m_sounds->effects) mixer().FreeChunk(c);
    }
    CCAudioMixer::release();
}

// --- music -----------------------------------------------------------------------------------------------

void CCAudioEngine::preloadBackgroundMusic(const char* path) {
    if (open()) m_sounds->loadMusic(m_sounds->resolve(path));
}

bool CCAudioEngine::open() const { return CCAudioMixer::isOpen(); }

// Music asked for while the device is still opening starts when it opens: a start's title music is
// asked for before the first frame, long before a probing open is done. Effects are too short-lived to
// be worth keeping, so they are dropped.
void CCAudioEngine::startPendingMusic() {
    if (!m_pendingMusic) return;
    const bool loop = m_pendingMusic->loop, paused = m_pendingMusic->paused;
    // Cleared before playing, so the request is served once; the flags were copied out because
    // this destroys them.
    m_pendingMusic.reset();
    // A copy, because playBackgroundMusic assigns m_musicPath while still using the name it was
    // given.
    const std::string path = m_musicPath;
    playBackgroundMusic(path.c_str(), loop);
    // Pausing comes after the start, as it acts only on music the mixer reports as playing.
    if (paused) pauseBackgroundMusic();
}

void CCAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    if (!open()) {
        if (CCAudioMixer::isOpening()) {
            // A later request replaces an earlier one and starts unpaused, even if the earlier one
            // had been paused.
            m_pendingMusic = PendingMusic{loop, false};
            m_musicPath = path ? path : "";
        }
        return;
    }
    // Loaded before the halt, so a file that cannot be loaded leaves the present music playing.
    Mix_Music* m = m_sounds->loadMusic(m_sounds->resolve(path));
    if (!m) return;
    mixer().HaltMusic();
    mixer().VolumeMusic(CCAudioMixer::toMixerVolume(m_musicVolume));
    // For music the count is the number of plays, so 1 plays once; for channels in playEffect it
    // is the number of repeats, so 0 plays once. In both, -1 loops until halted.
    if (mixer().PlayMusic(m, loop ? -1 : 1) != 0) {
        CCLogError(kTag, "cannot play music '%s': %s", path ? path : "", SDL_GetError());
        return;
    }
    m_sounds->current = m;
    m_musicPath = path ? path : "";
}

void CCAudioEngine::stopBackgroundMusic(bool releaseData) {
    m_musicPath.clear();
    // Dropped before open() is called; otherwise that call could start the very music being
    // stopped.
    m_pendingMusic.reset();
    if (!open()) return;
    mixer().HaltMusic();
    if (releaseData && m_sounds->current) {
        // The map is keyed by path, so the entry is found by its pointer. Only the current music
        // is freed; other preloaded files stay cached.
        for (auto it = m_sounds->music.begin(); it != m_sounds->music.end(); ++it) {
            if (it->second == m_sounds->current) {
                mixer().FreeMusic(it->second);
                m_sounds->music.erase(it);
                break;
            }
        }
    }
    m_sounds->current = nullptr;
}

void CCAudioEngine::pauseBackgroundMusic() {
    // Noted before open() is called: if that call starts the waiting music, it starts paused.
    if (m_pendingMusic) m_pendingMusic->paused = true;
    if (open() && mixer().PlayingMusic()) mixer().PauseMusic();
}

void CCAudioEngine::resumeBackgroundMusic() {
    if (m_pendingMusic) m_pendingMusic->paused = false;
    if (open() && mixer().PlayingMusic() && mixer().PausedMusic()) mixer().ResumeMusic();
}

CCAudioState CCAudioEngine::getBackgroundMusicState() {
    // The mixer counts paused music as playing, so this test rules out only ended or halted music
    // and the next line tells the other two states apart.
    if (!open() || !m_sounds->current || !mixer().PlayingMusic()) return CCAudioState::Stopped;
    return mixer().PausedMusic() ? CCAudioState::Paused : CCAudioState::Playing;
}

bool CCAudioEngine::isBackgroundMusicPlaying() { return getBackgroundMusicState() == CCAudioState::Playing; }

void CCAudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept even with no device; playBackgroundMusic applies it at each start. For example 0.5
    // becomes mixer volume 64.
    m_musicVolume = clampVolume(volume);
    if (open()) mixer().VolumeMusic(CCAudioMixer::toMixerVolume(m_musicVolume));
}

// --- effects ---------------------------------------------------------------------------------------------

unsigned int CCAudioEngine::playEffect(const char* path, bool loop) {
    if (!open()) return 0;
    Mix_Chunk* chunk = m_sounds->loadEffect(m_sounds->resolve(path));
    if (!chunk) return 0;
    // Channel -1 takes the first free channel that is not reserved for the host.
    const int channel = mixer().PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        CCLogError(kTag, "no free channel for effect '%s' (%d channels): %s", path ? path : "",
                   CCAudioMixer::totalChannelCount(), SDL_GetError());
        return 0;
    }
    // Set for each sound, since the channel is known only now and may carry another volume.
    mixer().Volume(channel, CCAudioMixer::toMixerVolume(m_effectsVolume));
    const unsigned int id = m_nextId++;
    // 0 means failure to callers, so the counter wraps from its maximum to 1.
    if (m_nextId == 0) m_nextId = 1;
    // Overwrites the channel's earlier id. If sound 5 ended on channel 3 and sound 9 starts there,
    // 5 is no longer found and reads as stopped.
    m_channelOwner[channel] = id;
    return id;
}

// Returns the channel where the sound is still playing or paused, or -1. An entry outlives its
// sound until the channel is reused, so finding the id is not enough and the mixer is asked too.
int CCAudioEngine::channelOf(unsigned int soundId) {
    if (!open() || soundId == 0) return -1;
    for (auto& [channel, id] : m_channelOwner) {
        if (id == soundId) return mixer().Playing(channel) ? channel : -1;
    }
    return -1;
}

CCAudioState CCAudioEngine::getEffectState(unsigned int soundId) {
    const int channel = channelOf(soundId);
    if (channel < 0) return CCAudioState::Stopped;
    return mixer().Paused(channel) ? CCAudioState::Paused : CCAudioState::Playing;
}

void CCAudioEngine::pauseEffect(unsigned int soundId) {
    const int channel = channelOf(soundId);
    if (channel >= 0) mixer().Pause(channel);
}

void CCAudioEngine::resumeEffect(unsigned int soundId) {
    const int channel = channelOf(soundId);
    if (channel >= 0) mixer().Resume(channel);
}

void CCAudioEngine::stopEffect(unsigned int soundId) {
    const int channel = channelOf(soundId);
    if (channel >= 0) mixer().HaltChannel(channel);
}

// Channel -1 would also reach the host's reserved voice channels, so the all-forms walk the effects' own.
void CCAudioEngine::pauseAllEffects() {
    if (!open()) return;
    for (auto& [channel, id] : m_channelOwner) mixer().Pause(channel);
}

void CCAudioEngine::resumeAllEffects() {
    if (!open()) return;
    for (auto& [channel, id] : m_channelOwner) mixer().Resume(channel);
}

void CCAudioEngine::stopAllEffects() {
    if (!open()) return;
    for (auto& [channel, id] : m_channelOwner) mixer().HaltChannel(channel);
    // The ids are forgotten, so later calls with them do nothing.
    m_channelOwner.clear();
}

void CCAudioEngine::preloadEffect(const char* path) {
    if (open()) m_sounds->loadEffect(m_sounds->resolve(path));
}

void CCAudioEngine::unloadEffect(const char* path) {
    if (!open()) return;
    auto it = m_sounds->effects.find(m_sounds->resolve(path));
    if (it == m_sounds->effects.end()) return;
    // A chunk must not be freed while a channel still reads it.
    for (auto& [channel, id] : m_channelOwner) {
        // The mixer may still name a chunk that has finished on the channel; halting an idle
        // channel is harmless.
        if (mixer().GetChunk(channel) == it->second) mixer().HaltChannel(channel);
    }
    mixer().FreeChunk(it->second);
    m_sounds->effects.erase(it);
}

void CCAudioEngine::endEffects() {
    if (!open()) return;
    // Must come before the frees, as playing channels read the chunks.
    stopAllEffects();
    for (auto& [path, c] : m_sounds->effects) mixer().FreeChunk(c);
    m_sounds->effects.clear();
}

void CCAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    if (!open()) return;
    for (auto& [channel, id] : m_channelOwner)
        mixer().Volume(channel, CCAudioMixer::toMixerVolume(m_effectsVolume));
}
