#include "CCAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCLog.h"

namespace {

constexpr const char* kTag = "CCAudioMixer";

int g_users = 0;
bool g_open = false;
int g_reserved = 0;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        CCLogError(kTag, "SDL audio start failed (driver '%s'): %s",
                   std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "default",
                   SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        CCLogError(kTag, "no audio device on driver '%s': %s",
                   SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Compressed formats decode through optional libraries; WAV always works. Say what is missing once.
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    const int got = Mix_Init(wanted);
    if ((got & wanted) != wanted) {
        CCLogError(kTag, "decoders missing: ogg %s, mp3 %s (%s)", (got & MIX_INIT_OGG) ? "yes" : "no",
                   (got & MIX_INIT_MP3) ? "yes" : "no", Mix_GetError());
    }
    Mix_AllocateChannels(CCAudioMixer::kEffectChannels);
    return true;
}

}  // namespace

bool CCAudioMixer::acquire() {
    if (g_users > 0) {
        ++g_users;
        return g_open;
    }
    g_open = openDevice();
    if (!g_open && !std::getenv("SDL_AUDIODRIVER")) {
        // A machine without a sound card (CI, a server) still gets real playback state.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        CCLogError(kTag, "falling back to the dummy audio driver");
        g_open = openDevice();
    }
    g_reserved = 0;
    ++g_users;
    return g_open;
}

void CCAudioMixer::release() {
    if (g_users == 0) {
        CC_LOG_INVARIANT("release without acquire");
        return;
    }
    if (--g_users > 0) return;
    if (g_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_open = false;
    g_reserved = 0;
}

bool CCAudioMixer::isOpen() { return g_open; }

int CCAudioMixer::reserveChannels(int count) {
    if (!g_open || count <= 0) return -1;
    const int first = g_reserved;
    g_reserved += count;
    Mix_AllocateChannels(kEffectChannels + g_reserved);
    Mix_ReserveChannels(g_reserved);
    return first;
}

int CCAudioMixer::reservedChannelCount() { return g_reserved; }

int CCAudioMixer::totalChannelCount() { return g_open ? Mix_AllocateChannels(-1) : 0; }

int CCAudioMixer::toMixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}
