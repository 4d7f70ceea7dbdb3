#include "CCAudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CCLog.h"
#include "CCMixerLibrary.h"

namespace {

constexpr const char* kTag = "CCAudioMixer";

// What the main thread and a worker share. Never freed: a close left to a worker may still be draining
// when the process exits, after every static has gone.
struct Worker {
    std::mutex mutex;
    std::condition_variable idle;
    bool busy = false;             // an open or a close is on its way
    bool resultReady = false;      // a background open has finished and its result is not taken yet
    bool opened = false;           // that result
    bool closeWhenOpened = false;  // the last user left while the open was on its way
    // The close on its way is of SDL's dummy driver, which touches no sound library: the process may
    // end under it instead of waiting for SDL's audio thread to drain.
    bool mayOutliveExit = false;
    std::vector<std::string> messages;
};

Worker& worker() {
    static Worker* w = new Worker;
    return *w;
}

// Main thread only.
bool g_exiting = false;
int g_users = 0;
bool g_open = false;
bool g_opening = false;
int g_reserved = 0;
int g_nextListener = 1;
// Never destroyed: an engine held by a static may leave after it would have been.
std::map<int, std::function<void()>>& listeners() {
    static auto* l = new std::map<int, std::function<void()>>();
    return *l;
}

std::string format(const char* fmt, const char* a, const char* b) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, fmt, a, b);
    return buffer;
}

// Runs on whichever thread opens; errors go into `messages` for the main thread to log.
bool openDevice(std::vector<std::string>& messages) {
    if (!loadMixer()) {
        messages.emplace_back("no sound: SDL_mixer is not loaded");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        messages.push_back(format("SDL audio start failed (driver '%s'): %s", driver ? driver : "default",
                                  SDL_GetError()));
        return false;
    }
    if (mixer().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        messages.push_back(format("no audio device on driver '%s': %s",
                                  SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none",
                                  SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Compressed formats decode through optional libraries; WAV always works. Say what is missing once.
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    const int got = mixer().Init(wanted);
    if ((got & wanted) != wanted) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "decoders missing: ogg %s, mp3 %s (%s)",
                      (got & MIX_INIT_OGG) ? "yes" : "no", (got & MIX_INIT_MP3) ? "yes" : "no", SDL_GetError());
        messages.emplace_back(buffer);
    }
    mixer().AllocateChannels(CCAudioMixer::kEffectChannels);
    return true;
}

bool openWithFallback(bool driverAsked, std::vector<std::string>& messages) {
    if (openDevice(messages)) return true;
    if (driverAsked || !loadMixer()) return false;
    // A machine without a sound card (CI, a server) still gets real playback state. The hint, unlike the
    // environment, is safe to set off the main thread, and keeps later opens from probing again.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    messages.emplace_back("falling back to the dummy audio driver");
    return openDevice(messages);
}

void closeDevice() {
    mixer().CloseAudio();
    mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void logAll(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) CCLogError(kTag, "%s", m.c_str());
}

void allocateChannels() {
    mixer().AllocateChannels(CCAudioMixer::kEffectChannels + g_reserved);
    mixer().ReserveChannels(g_reserved);
}

// Takes a finished background open's result, on the main thread.
void takeResult() {
    if (!g_opening) return;
    Worker& w = worker();
    std::vector<std::string> messages;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (!w.resultReady) return;
        w.resultReady = false;
        g_open = w.opened;
        messages.swap(w.messages);
    }
    g_opening = false;
    logAll(messages);
    if (!g_open) return;
    if (g_reserved > 0) allocateChannels();
    // Copied: a listener may remove itself.
    const std::map<int, std::function<void()>> toTell = listeners();
    for (const auto& [id, listener] : toTell) listener();
}

// The libraries' own exit-time clean-up (ALSA's configuration, for one) must not run under a worker
// still inside them: the process's exit waits for one on its way, and any device work after that point
// (a static's destructor letting go of the mixer) is done on the spot.
void exitHandler() {
    g_exiting = true;
    Worker& w = worker();
    std::unique_lock<std::mutex> lock(w.mutex);
    w.idle.wait(lock, [&w] { return !w.busy || w.mayOutliveExit; });
}

void registerExitHandler() {
    static const bool registered = std::atexit(exitHandler) == 0;
    (void)registered;
}

void startBackgroundOpen() {
    registerExitHandler();
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.busy = true;
        w.mayOutliveExit = false;
        w.resultReady = false;
        w.closeWhenOpened = false;
        w.messages.clear();
    }
    g_opening = true;
    std::thread([] {
        Worker& shared = worker();
        std::vector<std::string> messages;
        const bool opened = openWithFallback(false, messages);
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.closeWhenOpened) {
            if (opened) closeDevice();
            shared.closeWhenOpened = false;
        } else {
            shared.opened = opened;
            shared.messages = std::move(messages);
            shared.resultReady = true;
        }
        shared.busy = false;
        shared.idle.notify_all();
    }).detach();
}

void startBackgroundClose() {
    registerExitHandler();
    if (g_exiting) {
        closeDevice();
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool dummy = driver && std::string(driver) == "dummy";
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.busy = true;
        w.mayOutliveExit = dummy;
    }
    std::thread([] {
        closeDevice();
        Worker& shared = worker();
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.busy = false;
        shared.mayOutliveExit = false;
        shared.idle.notify_all();
    }).detach();
}

}  // namespace

bool CCAudioMixer::acquire() {
    if (g_users > 0) {
        ++g_users;
        return isOpen();
    }
    settle();  // the previous device may still be closing
    g_reserved = 0;
    g_open = false;
    ++g_users;
    if (!std::getenv("SDL_AUDIODRIVER") && !g_exiting) {
        startBackgroundOpen();
        return false;
    }
    std::vector<std::string> messages;
    g_open = openWithFallback(std::getenv("SDL_AUDIODRIVER") != nullptr, messages);
    logAll(messages);
    return g_open;
}

void CCAudioMixer::release() {
    if (g_users == 0) {
        CC_LOG_INVARIANT("release without acquire");
        return;
    }
    if (--g_users > 0) return;
    takeResult();
    if (g_opening) {
        Worker& w = worker();
        std::unique_lock<std::mutex> lock(w.mutex);
        if (!w.resultReady) {
            // The worker closes what it opens; the next acquire waits for it.
            w.closeWhenOpened = true;
            g_opening = false;
        } else {
            lock.unlock();
            takeResult();
        }
    }
    if (g_open) {
        mixer().HaltChannel(-1);
        mixer().HaltMusic();
        startBackgroundClose();
    }
    g_open = false;
    g_reserved = 0;
}

void CCAudioMixer::preferSilentDevice() {
    // A hint, which SDL reads only where the environment names no driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

bool CCAudioMixer::isOpen() {
    takeResult();
    return g_open;
}

bool CCAudioMixer::isOpening() {
    takeResult();
    return g_opening;
}

void CCAudioMixer::poll() { takeResult(); }

int CCAudioMixer::whenOpen(std::function<void()> listener) {
    const int id = g_nextListener++;
    listeners().emplace(id, std::move(listener));
    return id;
}

void CCAudioMixer::removeListener(int id) { listeners().erase(id); }

void CCAudioMixer::settle() {
    Worker& w = worker();
    std::unique_lock<std::mutex> lock(w.mutex);
    w.idle.wait(lock, [&w] { return !w.busy; });
}

int CCAudioMixer::reserveChannels(int count) {
    takeResult();
    if ((!g_open && !g_opening) || count <= 0) return -1;
    const int first = g_reserved;
    g_reserved += count;
    if (g_open) allocateChannels();
    return first;
}

int CCAudioMixer::reservedChannelCount() { return g_reserved; }

int CCAudioMixer::totalChannelCount() { return isOpen() ? mixer().AllocateChannels(-1) : 0; }

int CCAudioMixer::toMixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}
