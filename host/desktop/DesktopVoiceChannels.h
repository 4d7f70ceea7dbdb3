#pragma once
// The host's three voice channels (0, 1, 2) on the engine's shared mixer, offered to the library as the
// host activity's "*BackgroundMusic*" static methods:
//
//   preloadBackgroundMusic (String file, int channel)     playBackgroundMusic (String file, bool loop, int
//   channel) stop / pause / resume / rewind / endBackgroundMusic (int channel) isBackgroundMusicPlaying (int
//   channel) -> bool        getBackgroundMusicVolume (int channel) -> float setBackgroundMusicVolume (float
//   volume, int channel)
//
// Each channel plays one sound at a time on a mixer channel that the engine's effects never take, so a
// voice is not cut by effects or music. Files go through the file utilities' search paths; a file that
// cannot be loaded is logged once and plays nothing. A channel number outside 0..2 is logged and ignored.
// Rewind plays the channel's sound again from its start; end stops it and frees its sound. Volumes are
// 0..1 (clamped), 1 at first. Without an audio device, or while it is still opening, every channel reads as
// not playing and a voice asked for plays nothing.
//
// Main thread only (the library calls the host from its main thread).

#include <set>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

class DesktopVoiceChannels {
public:
    static constexpr int kChannelCount = 3;

    // Opens (or shares) the mixer, reserves the channels and registers the host methods.
    DesktopVoiceChannels();
    // Unregisters the methods, stops the channels, frees their sounds and lets go of the mixer.
    ~DesktopVoiceChannels();
    DesktopVoiceChannels(const DesktopVoiceChannels&) = delete;
    DesktopVoiceChannels& operator=(const DesktopVoiceChannels&) = delete;

    void preload(int channel, const std::string& file);
    void play(int channel, const std::string& file, bool loop);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void rewind(int channel);
    void end(int channel);
    bool isPlaying(int channel) const;
    float getVolume(int channel) const;
    void setVolume(int channel, float volume);

private:
    struct Channel {
        std::string file;  // full path of the sound last played or preloaded
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        float volume = 1.f;
    };
    bool valid(int channel, const char* operation) const;
    Mix_Chunk* load(Channel& ch, const std::string& file);
    void freeSound(Channel& ch);
    bool open() const;

    int m_firstMixerChannel = -1;
    Channel m_channels[kChannelCount];
    std::set<std::string> m_reported;
    std::vector<std::pair<std::string, std::string>> m_registered;  // (method, signature)
};
