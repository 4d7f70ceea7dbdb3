/*
 * Plays music, effects and voices, with volumes taken from the player's settings. Music and
 * effects go through the audio engine, one music at a time; voices go to numbered platform
 * channels, where a slot remembers whom to call when the sound ends. Two per-frame updates drive
 * it: the fader lowers the music and stops it at the end, and the manager looks for ended voices
 * and runs their callbacks. The name functions turn numbers and names into files, and an empty
 * file name means that nothing is played.
 */
#include "SoundManager.h"

#include <algorithm>
#include <cstdio>

#include "AppPlatform.h"
#include "CCAudioEngine.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CommonFunctions.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "SettingData.h"

namespace {

constexpr const char* kTag = "SoundManager";
// Set only once init has succeeded, so a failed start leaves it null and the next GetInstance
// tries again.
SoundManager* s_instance = nullptr;

CCAudioEngine* audio() { return CCAudioEngine::sharedEngine(); }
CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
// May be null; the volume functions below check for that.
SettingData* settings() { return GameManager::sharedGameManager()->getSettingData(); }

// Packaged files are played by their relative name (the platform opens them from the package); a file
// found anywhere else (a download) by its full path.
std::string playableName(const std::string& relative) {
    const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(relative);
    // rfind with position 0 only tests the start of the path: "assets/se/se_05.mp3" is played as
    // "se/se_05.mp3".
    return full.rfind("assets", 0) == 0 ? relative : full;
}

// The format takes the folder first and the number second: "%sse_%02d.mp3" with "se/" and 5 gives
// "se/se_05.mp3".
std::string numbered(const char* format, const char* folder, int number) {
    char name[128];
    std::snprintf(name, sizeof name, format, folder, number);
    return name;
}

// A fade this close to its end counts as ended, so frame times that do not add up exactly to the fade's
// length neither leave a tiny last step nor run one frame long.
constexpr float kFadeEndSlack = 1e-4f;

}  // namespace

// --- BgmFader ----------------------------------------------------------------------------------------------

SoundManager::BgmFader* SoundManager::BgmFader::create(SoundManager* owner) {
    auto* fader = new BgmFader();
    fader->m_owner = owner;
    // The caller has to take its own reference to keep the fader; init does so by storing it in
    // m_fader.
    fader->autorelease();
    return fader;
}

SoundManager::BgmFader::~BgmFader() = default;

void SoundManager::BgmFader::startFade(float target, float seconds) {
    stopFade();
    m_target = std::clamp(target, 0.0f, 1.0f);
    // The start is the engine's present volume, not the saved setting, so a fade begun during
    // another goes on from the level reached without a jump.
    m_current = audio()->getBackgroundMusicVolume();
    if (seconds <= 0) {
        m_current = m_target;
        audio()->setBackgroundMusicVolume(m_target);
        return;
    }
    if (m_target == m_current) return;
    m_remaining = seconds;
    scheduler()->scheduleUpdateForTarget(this, 0, false);
    m_scheduled = true;
}

// Can be called when no fade runs: the flag keeps it from unscheduling twice. The volume stays
// where the fade left it.
void SoundManager::BgmFader::stopFade() {
    m_remaining = 0;
    if (m_scheduled) {
        m_scheduled = false;
        // Unscheduling may drop the scheduler's reference: keep this object for the rest of the call.
        CCRefPtr<BgmFader> keep(this);
        scheduler()->unscheduleUpdateForTarget(this);
    }
}

void SoundManager::BgmFader::update(float dt) {
    if (m_remaining <= 0) {
        stopFade();
        return;
    }
    // Kept between 0 and the time left, so a long frame cannot carry the volume past the target.
    const float step = std::min(std::max(dt, 0.0f), m_remaining);
    // Covers the share of the remaining distance that this step has in the remaining time, which
    // makes a straight line. From 0.4 to 0 in one second with frames of 0.25: 0.4 - 0.4 * 0.25 / 1
    // = 0.3, then 0.3 - 0.3 * 0.25 / 0.75 = 0.2. The check above keeps the divisor positive.
    m_current += (m_target - m_current) * step / m_remaining;
    if (m_remaining - step <= kFadeEndSlack) {
        // Set exactly, so rounding from the steps does not remain in the final volume.
        m_current = m_target;
        audio()->setBackgroundMusicVolume(m_current);
        stopFade();
        // A stopped music still held as current would make the next request for it do nothing.
        if (m_owner)
            m_owner->StopBGM();
        else
            audio()->stopBackgroundMusic();
        return;
    }
    audio()->setBackgroundMusicVolume(m_current);
    m_remaining -= step;
}

// --- SoundManager ------------------------------------------------------------------------------------------

SoundManager* SoundManager::GetInstance() {
    if (!s_instance) {
        auto* manager = new SoundManager();
        if (!manager->init()) {
            manager->release();
            return nullptr;
        }
        s_instance = manager;
        // This is what makes update run; without it the voice callbacks would not be called and
        // their channels would stay busy.
        scheduler()->scheduleUpdateForTarget(manager, 0, false);
        manager->m_scheduled = true;
    }
    return s_instance;
}

void SoundManager::purge() {
    if (!s_instance) return;
    SoundManager* manager = s_instance;
    // Cleared before the teardown, so a later GetInstance builds a new manager and does not return
    // the one being released.
    s_instance = nullptr;
    if (manager->m_fader) manager->m_fader->stopFade();
    // Callbacks still owed are dropped here without being called.
    for (int channel = 0; channel < kVoiceChannelCount; ++channel) manager->forgetVoice(channel);
    if (manager->m_scheduled) scheduler()->unscheduleUpdateForTarget(manager);
    manager->release();
}

SoundManager::~SoundManager() {
    // The scheduler may hold the fader past this manager; a stopped fade never calls back.
    if (m_fader) m_fader->stopFade();
}

bool SoundManager::init() {
    m_bgmFile.clear();
    m_seEnabled = true;
    // The music functions use m_fader without a null check, so it has to exist before the first of
    // them is called.
    if (!m_fader) m_fader = BgmFader::create(this);
    audio()->setBackgroundMusicVolume(loadBgmVolume());
    audio()->setEffectsVolume(loadSeVolume());
    const float voice = loadVoiceVolume();
    for (int channel = 0; channel < kVoiceChannelCount; ++channel)
        AppPlatform::setSoundVolume(channel, voice);
    return true;
}

// --- volumes -----------------------------------------------------------------------------------------------

float SoundManager::loadBgmVolume() const {
    SettingData* s = settings();
    // The fallback equals the setting's own default, as do 0.45 for effects and 0.7 for voices
    // below; change them together.
    return s ? s->getVolumeBgm() : 0.4f;
}

// Only stores the setting. Music already playing keeps its volume until SetBGMVolume is called or
// another file starts.
void SoundManager::saveBgmVolume(float volume) {
    if (SettingData* s = settings()) s->setVolumeBgm(volume);
}

float SoundManager::loadSeVolume() const {
    SettingData* s = settings();
    return s ? s->getVolumeSe() : 0.45f;
}

void SoundManager::saveSeVolume(float volume) {
    if (SettingData* s = settings()) s->setVolumeSe(volume);
}

float SoundManager::loadVoiceVolume() const {
    SettingData* s = settings();
    return s ? s->getVolumeVoice() : 0.7f;
}

void SoundManager::saveVoiceVolume(float volume) {
    if (SettingData* s = settings()) s->setVolumeVoice(volume);
}

// --- names -------------------------------------------------------------------------------------------------

std::string SoundManager::bgmFileName(int number) {
    // The number has at least two digits: 7 gives "bgm_07" and 123 gives "bgm_123".
    return playableName(numbered("%sbgm_%02d.mp3", "bgm/", number));
}
// Names of sounds come from tables, replies and scripts: one that could reach outside its folder gives
// no file (logged), and nothing is opened for it.
std::string SoundManager::namedFile(const char* folder, const std::string& name, const char* tail) {
    if (name.empty() || !isSafePathName(name)) {
        CCLogError(kTag, "refused the sound name '%s': not a plain name in '%s'", name.c_str(), folder);
        return {};
    }
    return playableName(folder + name + tail);
}

std::string SoundManager::bgmFileName(const std::string& name) { return namedFile("bgm/", name, ".mp3"); }
std::string SoundManager::seFileName(int number) {
    return playableName(numbered("%sse_%02d.mp3", "se/", number));
}
std::string SoundManager::seFileName(const std::string& name) { return namedFile("se/", name, ".mp3"); }
std::string SoundManager::jingleFileName(int number) {
    return playableName(numbered("%sjingle_%02d.mp3", "se/", number));
}
// Id "y12" with number 3 gives "voice/y12_003.mp3". The id goes through the name check in
// namedFile; the tail is built here from a number.
std::string SoundManager::voiceFileName(const std::string& youkaiId, int number) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "_%03d.mp3", number);
    return namedFile("voice/", youkaiId, tail);
}

// --- music -------------------------------------------------------------------------------------------------

void SoundManager::PlayBGM(int number, bool loop) {
    // Returns before m_bgmFile is touched: were the name recorded for music that did not start,
    // the same request after the volume is raised would be taken as already playing.
    if (loadBgmVolume() == 0) return;
    PlayBGMByFileName(bgmFileName(number), loop);
}

void SoundManager::PlayBGM(const std::string& name, bool loop) {
    if (loadBgmVolume() == 0) return;
    const std::string file = bgmFileName(name);
    if (!file.empty()) PlayBGMByFileName(file, loop);
}

void SoundManager::PlayBGMByFileName(const std::string& file, bool loop) {
    // The music that is current plays on without a restart, and a different loop value has no
    // effect on it.
    if (file == m_bgmFile) return;
    // Has to come before the new music starts: a fade left running would pull the new volume down
    // and stop the new file at its end.
    m_fader->stopFade();
    m_bgmFile = file;
    // A finished fade leaves the engine at volume 0, so the saved volume is put back before
    // playing.
    audio()->setBackgroundMusicVolume(loadBgmVolume());
    audio()->preloadBackgroundMusic(file.c_str());
    audio()->playBackgroundMusic(file.c_str(), loop);
}

void SoundManager::StopBGM() {
    audio()->stopBackgroundMusic();
    // Forgetting the name lets the same file be started again.
    m_bgmFile.clear();
}

bool SoundManager::IsPlayBGM() const { return audio()->isBackgroundMusicPlaying(); }

void SoundManager::SetBGMVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }

float SoundManager::GetBGMVolume() const { return audio()->getBackgroundMusicVolume(); }

// When the time is up, the fader calls StopBGM, which also clears the current file name.
void SoundManager::FadeoutBGM(float seconds) { m_fader->startFade(0, seconds); }

void SoundManager::StopBGMFading() { m_fader->stopFade(); }

// --- effects -----------------------------------------------------------------------------------------------

int SoundManager::playEffectFile(const std::string& file, bool loop) {
    // Read anew at each play, so a changed setting is heard with the next effect. Volume 0 or a
    // refused name gives -1 and leaves the engine alone.
    const float volume = loadSeVolume();
    if (volume == 0 || file.empty()) return -1;
    audio()->setEffectsVolume(volume);
    audio()->preloadEffect(file.c_str());
    return static_cast<int>(audio()->playEffect(file.c_str(), loop));
}

int SoundManager::PlaySE(int number, bool loop, bool force) {
    // force plays the effect even while effects are switched off, but not at volume 0, which
    // playEffectFile checks later.
    if (!m_seEnabled && !force) return -1;
    return playEffectFile(seFileName(number), loop);
}

int SoundManager::PlaySE(const std::string& name, bool loop, bool force) {
    if (!m_seEnabled && !force) return -1;
    return playEffectFile(seFileName(name), loop);
}

void SoundManager::PreloadSE(int number) { audio()->preloadEffect(seFileName(number).c_str()); }
// Takes an id that PlaySE or PlayJingle returned; the cast undoes the one made in playEffectFile.
void SoundManager::StopSE(int soundId) { audio()->stopEffect(static_cast<unsigned int>(soundId)); }
void SoundManager::PauseSE(int soundId) { audio()->pauseEffect(static_cast<unsigned int>(soundId)); }
void SoundManager::ResumeSE(int soundId) { audio()->resumeEffect(static_cast<unsigned int>(soundId)); }
void SoundManager::SetSEVolume(float volume) { audio()->setEffectsVolume(volume); }
float SoundManager::GetSEVolume() const { return audio()->getEffectsVolume(); }
void SoundManager::ReleaseSE() { audio()->endEffects(); }

// Jingles share the effects volume and engine but do not look at m_seEnabled.
int SoundManager::PlayJingle(int number, bool loop) { return playEffectFile(jingleFileName(number), loop); }
void SoundManager::PreloadJingle(int number) { audio()->preloadEffect(jingleFileName(number).c_str()); }
void SoundManager::StopJingle(int soundId) { StopSE(soundId); }

// Plays on a voice channel at the effects volume, with the file name used as given. While it
// sounds, PlayVoice passes over this channel; a later voice there sets its own volume first.
void SoundManager::PlaySoundEffect(const std::string& file, int channel, bool loop) {
    if (!validChannel(channel)) return;
    const float volume = loadSeVolume();
    if (volume <= 0) return;
    AppPlatform::setSoundVolume(channel, volume);
    AppPlatform::playSound(channel, file, loop);
}

void SoundManager::StopSoundEffect(int channel) {
    if (validChannel(channel)) AppPlatform::stopSound(channel);
}

// --- voices ------------------------------------------------------------------------------------------------

bool SoundManager::validChannel(int channel) { return channel >= 0 && channel < kVoiceChannelCount; }

int SoundManager::PlayVoice(const std::string& youkaiId, int number, CCObject* target, SEL_CallFunc callback,
                            bool loop) {
    const float volume = loadVoiceVolume();
    if (volume == 0) return -1;
    const std::string file = voiceFileName(youkaiId, number);
    if (file.empty()) return -1;
    // A channel whose voice has ended but whose callback the next frame still owes counts as busy:
    // taking it would drop that callback, and whoever waits for it would wait for ever.
    int channel = 0;
    while (channel < kVoiceChannelCount && (AppPlatform::isSoundPlaying(channel) || m_voices[channel].pending))
        ++channel;
    // With all channels busy the voice is refused and its callback will not come, so a caller that
    // waits for it has to check for -1.
    if (channel == kVoiceChannelCount) return -1;
    AppPlatform::setSoundVolume(channel, volume);
    AppPlatform::playSound(channel, file, loop);
    VoiceSlot& slot = m_voices[channel];
    slot.target = target;
    slot.callback = callback;
    // Both parts are needed for a call. Without them the slot stays free of a target, and the
    // channel can be taken again as soon as its sound ends.
    slot.pending = target && callback;
    if (!slot.pending) slot.target = nullptr;
    return channel;
}

int SoundManager::PlayVoiceByCharacterID(const std::string& characterId, int number, CCObject* target,
                                         SEL_CallFunc callback, bool loop) {
    // The cast gives null both for a table that is not there and for one of another class; either
    // way the missing row is logged and -1 returned.
    auto* characters = dynamic_cast<CharacterInfos*>(
        GameManager::sharedGameManager()->getMasterTable(MasterFileTypes::Character));
    CharacterInfo* row = characters ? characters->getCharacterInfoById(characterId) : nullptr;
    if (!row) {
        CCLogError(kTag, "no youkai master row for '%s'; its voice %d is not played", characterId.c_str(),
                   number);
        return -1;
    }
    // The file is named after the row's voice id, not the character id.
    return PlayVoice(row->getvoice_id(), number, target, callback, loop);
}

void SoundManager::PreloadVoice(const std::string& youkaiId, int number, int channel) {
    if (!validChannel(channel)) return;
    const std::string file = voiceFileName(youkaiId, number);
    if (!file.empty()) AppPlatform::preloadSound(channel, file);
}

// Does no range check: callers pass a channel they have checked or one from a loop over the
// channels.
void SoundManager::forgetVoice(int channel) {
    VoiceSlot& slot = m_voices[channel];
    slot.pending = false;
    slot.callback = nullptr;
    slot.target = nullptr;
}

void SoundManager::StopVoice(int channel) {
    if (!validChannel(channel)) return;
    AppPlatform::stopSound(channel);
    // A voice stopped on purpose does not report its end. Without this, the next update would find
    // the channel silent and run the callback.
    forgetVoice(channel);
}

void SoundManager::PauseVoice(int channel) {
    if (validChannel(channel)) AppPlatform::pauseSound(channel);
}

void SoundManager::ResumeVoice(int channel) {
    if (validChannel(channel)) AppPlatform::resumeSound(channel);
}

void SoundManager::RewindVoice(int channel) {
    if (validChannel(channel)) AppPlatform::rewindSound(channel);
}

void SoundManager::EndVoice(int channel) {
    // Unlike StopVoice this leaves the slot alone, so a pending callback still runs once the
    // platform reports the channel as not playing.
    if (validChannel(channel)) AppPlatform::endSound(channel);
}

bool SoundManager::IsVoicePlaying(int channel) const {
    return validChannel(channel) && AppPlatform::isSoundPlaying(channel);
}

void SoundManager::SetVoiceVolume(int channel, float volume) {
    if (validChannel(channel)) AppPlatform::setSoundVolume(channel, volume);
}

float SoundManager::GetVoiceVolume(int channel) const {
    return validChannel(channel) ? AppPlatform::getSoundVolume(channel) : 0.0f;
}

// True from PlayVoice until update takes the callback or StopVoice drops it, which includes the
// gap between the end of the sound and the next frame.
bool SoundManager::hasVoiceCallback(int channel) const {
    return validChannel(channel) && m_voices[channel].pending;
}

void SoundManager::update(float) {
    for (int channel = 0; channel < kVoiceChannelCount; ++channel) {
        VoiceSlot& slot = m_voices[channel];
        // The end of a voice is found by asking, so its callback comes on the first frame that
        // sees the channel silent.
        if (!slot.pending || AppPlatform::isSoundPlaying(channel)) continue;
        // Cleared before the call: the callback may play the next voice on this very channel.
        CCRefPtr<CCObject> target = slot.target;
        // Copied out because forgetVoice empties the slot; the local reference to the target keeps
        // that object alive through its own callback.
        SEL_CallFunc callback = slot.callback;
        forgetVoice(channel);
        (target.get()->*callback)();
    }
}
