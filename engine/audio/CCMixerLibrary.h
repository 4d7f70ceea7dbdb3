#pragma once
// SDL_mixer, opened when the sound device first opens (on the mixer's worker, see CCAudioMixer) rather
// than with the program: it and its decoders' libraries cost a start nothing. Its functions are called
// through mixer(), which is usable once loadMixer() has returned true: inside the mixer's open, and
// elsewhere only while CCAudioMixer::isOpen().

#include <SDL.h>
#include <SDL_mixer.h>

#define LV_MIXER_FUNCTIONS(X)                                                                              \
    X(OpenAudio) X(CloseAudio) X(Init) X(Quit) X(AllocateChannels) X(ReserveChannels) X(LoadWAV_RW)       \
    X(LoadMUS) X(FreeChunk) X(FreeMusic) X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) X(HaltMusic)     \
    X(Volume) X(VolumeMusic) X(Pause) X(Resume) X(Paused) X(Playing) X(PauseMusic) X(ResumeMusic)         \
    X(PlayingMusic) X(PausedMusic) X(GetChunk)

struct CCMixerApi {
#define LV_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    LV_MIXER_FUNCTIONS(LV_MIXER_MEMBER)
#undef LV_MIXER_MEMBER
    // SDL_mixer's macros of these names, over the functions above.
    Mix_Chunk* LoadWAV(const char* file) const { return LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1); }
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const {
        return PlayChannelTimed(channel, chunk, loops, -1);
    }
};

// Opens the library once (any thread); false, logged once, when it or one of its functions is missing.
bool loadMixer();
const CCMixerApi& mixer();
