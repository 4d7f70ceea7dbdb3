#pragma once
// The process-wide player of background music, sound effects, jingles and youkai voices.
//
// Music, effects and jingles go through the engine's audio engine; voices go through the host's three
// audio channels (AppPlatform), so that up to three voices play over the music and are never cut by an
// effect. Volumes come from the player's settings; a category whose volume is 0 is silent and its play
// calls do nothing.
//
// Sound files are named relative to the resource path ("bgm/bgm_04.mp3"); a name that resolves outside the
// packaged assets (a downloaded file) is played by its full path.
//
// A voice's end callback is called once, by the per-frame update of the first frame after its channel has
// stopped. Its target is retained from PlayVoice until the callback has been called or the voice was
// stopped, so an object that was let go early is never called on. Main thread only.

#include <string>

#include "CCObject.h"
#include "CCSelectors.h"
#include "CCUpdatable.h"

class SoundManager : public CCObject, public CCUpdatable {
public:
    static constexpr int kVoiceChannelCount = 3;

    // The music fade: the music volume moves linearly to a target over a given time, then the music
    // stops. Runs as its own per-frame update while a fade is under way.
    class BgmFader : public CCObject, public CCUpdatable {
    public:
        // owner (may be null): the manager whose music this fades; it is told to stop and forget its
        // music when a fade ends, so that the same music can be started again. The owner holds the fader
        // and stops its fade before it goes.
        static BgmFader* create(SoundManager* owner = nullptr);

        // Stops a running fade; clamps the target to 0..1. With seconds of 0 or less the music volume is
        // set at once; a target equal to the current volume schedules nothing.
        void startFade(float target, float seconds);
        void stopFade();
        bool isFading() const { return m_remaining > 0; }
        void update(float dt) override;

        float getCurrentVolume() const { return m_current; }
        float getTargetVolume() const { return m_target; }
        float getRemainingTime() const { return m_remaining; }

    protected:
        BgmFader() = default;
        ~BgmFader() override;

    private:
        float m_current = 0;
        float m_target = 0;
        float m_remaining = 0;
        bool m_scheduled = false;
        SoundManager* m_owner = nullptr;
    };

    // Created and initialised on first use, with its per-frame update scheduled on the director.
    static SoundManager* GetInstance();
    // Stops the fade, forgets the voice callbacks (releasing their targets), unschedules and releases the
    // instance; the next GetInstance starts afresh.
    static void purge();

    // Forgets the current music, enables effects and applies the stored volumes (voices to all channels).
    [[nodiscard]] virtual bool init();

    // --- volumes (the player's settings; defaults while the hub holds no settings) --------------------
    float loadBgmVolume() const;
    void saveBgmVolume(float volume);
    float loadSeVolume() const;
    void saveSeVolume(float volume);
    float loadVoiceVolume() const;
    void saveVoiceVolume(float volume);

    // --- music -------------------------------------------------------------------------------------------
    // "bgm/bgm_%02d.mp3" and "bgm/" + name + ".mp3"; nothing while the music volume is 0.
    void PlayBGM(int number, bool loop);
    void PlayBGM(const std::string& name, bool loop);
    // Nothing when the file is already the current music; otherwise stops a fade, remembers the file,
    // applies the stored music volume, preloads and plays it.
    void PlayBGMByFileName(const std::string& file, bool loop);
    // Stops the music and forgets its name.
    void StopBGM();
    bool IsPlayBGM() const;
    void SetBGMVolume(float volume);
    float GetBGMVolume() const;
    // Fades the music to silence over the given time, then stops it and forgets its name.
    void FadeoutBGM(float seconds);
    void StopBGMFading();
    const std::string& getCurrentBgmFile() const { return m_bgmFile; }
    BgmFader* getBgmFader() const { return m_fader; }

    // --- effects -------------------------------------------------------------------------------------------
    // "se/se_%02d.mp3" and "se/" + name + ".mp3": the engine's sound id, or -1 (nothing played) while the
    // effect volume is 0 or effects are disabled and force is not set.
    int PlaySE(int number, bool loop = false, bool force = false);
    int PlaySE(const std::string& name, bool loop = false, bool force = false);
    void PreloadSE(int number);
    void StopSE(int soundId);
    void PauseSE(int soundId);
    void ResumeSE(int soundId);
    void SetSEVolume(float volume);
    float GetSEVolume() const;
    // Ends every effect and frees every loaded effect file.
    void ReleaseSE();
    bool isSEEnabled() const { return m_seEnabled; }

    // --- jingles (effects named "se/jingle_%02d.mp3") ------------------------------------------------------
    int PlayJingle(int number, bool loop = false);
    void PreloadJingle(int number);
    void StopJingle(int soundId);

    // --- long effects on a host channel, which other effects cannot cut -----------------------------------
    // For a channel 0..2 and an effect volume above 0: the channel takes the effect volume and plays file.
    void PlaySoundEffect(const std::string& file, int channel, bool loop);
    void StopSoundEffect(int channel);

    // --- voices ("voice/<id>_%03d.mp3") on the host channels 0..2
    // ----------------------------------------------- The channel that plays it (the first one not playing),
    // or -1 when the voice volume is 0 or all three play. The callback (may be null) is called on target when
    // the voice has ended. A channel that still owes the callback of its ended voice is not taken before
    // the next frame has called it.
    int PlayVoice(const std::string& youkaiId, int number, CCObject* target, SEL_CallFunc callback,
                  bool loop);
    // The same for a youkai's voice set: the youkai master row's voice_id (several youkai share one).
    // -1 when the youkai master table or the row is missing.
    int PlayVoiceByCharacterID(const std::string& characterId, int number, CCObject* target,
                               SEL_CallFunc callback, bool loop);
    void PreloadVoice(const std::string& youkaiId, int number, int channel);
    // Stops the channel and forgets its callback without calling it.
    void StopVoice(int channel);
    void PauseVoice(int channel);
    void ResumeVoice(int channel);
    void RewindVoice(int channel);
    void EndVoice(int channel);
    bool IsVoicePlaying(int channel) const;
    void SetVoiceVolume(int channel, float volume);
    float GetVoiceVolume(int channel) const;
    // Whether the channel has a callback still to call.
    bool hasVoiceCallback(int channel) const;

    // Calls the callback of each channel that has stopped, once, and forgets it.
    void update(float dt) override;

    // The names the sounds are played under (relative, or the full path of a downloaded file).
    static std::string bgmFileName(int number);
    static std::string bgmFileName(const std::string& name);
    static std::string seFileName(int number);
    static std::string seFileName(const std::string& name);
    static std::string jingleFileName(int number);
    // "" (logged) for a name that is empty or could leave its folder.
    static std::string voiceFileName(const std::string& youkaiId, int number);

protected:
    SoundManager() = default;
    ~SoundManager() override;

private:
    static std::string namedFile(const char* folder, const std::string& name, const char* tail);
    struct VoiceSlot {
        CCRefPtr<CCObject> target;
        SEL_CallFunc callback = nullptr;
        bool pending = false;
    };
    static bool validChannel(int channel);
    int playEffectFile(const std::string& file, bool loop);
    void forgetVoice(int channel);

    std::string m_bgmFile;
    bool m_seEnabled = false;
    VoiceSlot m_voices[kVoiceChannelCount];
    CCRefPtr<BgmFader> m_fader;
    bool m_scheduled = false;
};
