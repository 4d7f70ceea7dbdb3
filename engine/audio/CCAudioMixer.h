#pragma once
// The process's one SDL_mixer device, shared by the engine's audio engine and the host's voice channels so
// that music, effects and voices mix into the same output.
//
// The device opens with the first acquire() and closes with the last release(). When no driver was asked
// for (SDL_AUDIODRIVER unset) and the default one cannot open a device, the mixer falls back to SDL's dummy
// driver, so that sounds still play (silently) and their state stays real. Main thread only.

class CCAudioMixer {
public:
    // Channels for effects, beside any reserved ones.
    static constexpr int kEffectChannels = 16;

    // False (logged once per failure) when no device could be opened; the caller then plays nothing.
    static bool acquire();
    static void release();
    static bool isOpen();

    // Sets aside `count` channels that effects never take; returns the index of the first one, or -1
    // when the mixer is not open. Reservations last until the device closes.
    static int reserveChannels(int count);
    // Channels reserved so far; effect channels are the ones from here up.
    static int reservedChannelCount();
    static int totalChannelCount();

    // 0..1 to SDL_mixer's 0..128, clamped.
    static int toMixerVolume(float volume);
};
