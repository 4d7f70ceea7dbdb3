#pragma once
// The process's one SDL_mixer device, shared by the engine's audio engine and the host's voice channels so
// that music, effects and voices mix into the same output.
//
// The device opens with the first acquire() and closes with the last release(). When no driver was asked
// for (SDL_AUDIODRIVER unset) and the default one cannot open a device, the mixer falls back to SDL's dummy
// driver, so that sounds still play (silently) and their state stays real; later opens in the process go
// to the dummy driver straight away.
//
// Opening a device with no driver asked for probes the machine's sound systems, which can take longer than
// the whole of a start, so it happens on a worker thread: acquire() returns at once and the device reads
// as not open until the worker is done (isOpen() and poll() take its result on the main thread and tell
// the whenOpen() listeners). With a driver asked for, the device opens before acquire() returns. Closing
// waits for SDL's audio thread to drain its buffers, so the last release() leaves that to a worker too;
// the next acquire() waits for it, and so does settle(), for a caller about to start or stop another SDL
// subsystem, and so does the process's exit. Main thread only.

#include <functional>

class CCAudioMixer {
public:
    // Channels for effects, beside any reserved ones.
    static constexpr int kEffectChannels = 16;

    // False when the device is not open (yet, or at all: logged once per failure); until it opens the
    // caller plays nothing.
    static bool acquire();
    static void release();
    // Takes a finished background open's result first.
    static bool isOpen();
    // True while a background open is on its way.
    static bool isOpening();
    // Takes a finished background open's result; the runner calls it once a frame.
    static void poll();
    // Called on the main thread once a background open has succeeded (not for a device open at once).
    // Listeners last until removed; the id removes one.
    static int whenOpen(std::function<void()> listener);
    static void removeListener(int id);
    // Waits until no open or close is on its way on a worker.
    static void settle();
    // For a process nobody listens to: the device opens on SDL's dummy driver (sounds play and keep their
    // real state, silently) without the machine's sound systems being probed, which a short run's exit
    // would otherwise wait for. SDL_AUDIODRIVER still names another driver. Call before the first acquire.
    static void preferSilentDevice();

    // Sets aside `count` channels that effects never take; returns the index of the first one, or -1
    // when the mixer has not been acquired or could not open. Reserved while a background open is on its
    // way, they are allocated when it opens. Reservations last until the device closes.
    static int reserveChannels(int count);
    // Channels reserved so far; effect channels are the ones from here up.
    static int reservedChannelCount();
    static int totalChannelCount();

    // 0..1 to SDL_mixer's 0..128, clamped.
    static int toMixerVolume(float volume);
};
