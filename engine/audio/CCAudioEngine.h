#pragma once
// Background music and sound effects on the shared mixer (OGG, MP3 and WAV files).
//
// One music plays at a time; effects play on their own channels and are known by the id playEffect
// returns. The state queries ask the mixer, so a sound that has finished by itself reads as stopped.
// File names go through the file utilities' search paths. A file that cannot be loaded is logged once
// and plays nothing. While the mixer's device is still opening, music asked for waits for it and starts
// when it opens; effects play nothing. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

enum class CCAudioState { Stopped, Playing, Paused };

class CCAudioEngine {
public:
    static CCAudioEngine* sharedEngine();
    // Stops everything, frees every loaded sound and lets go of the mixer; the next sharedEngine() starts
    // afresh with full volumes.
    static void end();

    // --- music -------------------------------------------------------------------------------------------
    void preloadBackgroundMusic(const char* path);
    // Replaces whatever music plays. loop: until stopped.
    void playBackgroundMusic(const char* path, bool loop = false);
    // releaseData frees the file's decoded data as well.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Only a paused music resumes; a stopped one stays stopped.
    void resumeBackgroundMusic();
    // Playing and not paused.
    bool isBackgroundMusicPlaying();
    CCAudioState getBackgroundMusicState();
    // The file given to the last playBackgroundMusic, until stopBackgroundMusic.
    const std::string& getBackgroundMusicPath() const { return m_musicPath; }
    // 0..1, clamped.
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // --- effects -----------------------------------------------------------------------------------------
    // The new sound's id (never 0), or 0 when it cannot play (file unreadable, no free channel, no device).
    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    // Stopped for ids that finished, were stopped or never existed.
    CCAudioState getEffectState(unsigned int soundId);
    void preloadEffect(const char* path);
    // Stops the sounds of that file and frees it.
    void unloadEffect(const char* path);
    // Stops every effect and frees every loaded effect file.
    void endEffects();
    float getEffectsVolume() const { return m_effectsVolume; }
    // Applies to playing effects at once and to later ones.
    void setEffectsVolume(float volume);

    ~CCAudioEngine();
    CCAudioEngine(const CCAudioEngine&) = delete;
    CCAudioEngine& operator=(const CCAudioEngine&) = delete;

private:
    CCAudioEngine();
    struct Sounds;
    int channelOf(unsigned int soundId);
    bool open() const;
    void startPendingMusic();

    struct PendingMusic {
        bool loop = false;
        bool paused = false;
    };
    std::optional<PendingMusic> m_pendingMusic;  // asked for while the device was opening; m_musicPath's
    int m_listener = 0;
    std::unique_ptr<Sounds> m_sounds;
    std::string m_musicPath;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    unsigned int m_nextId = 1;
    std::map<int, unsigned int> m_channelOwner;  // effect channel -> id of the sound last started there
};
