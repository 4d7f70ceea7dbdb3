#pragma once
// The title screen's decisions, apart from its nodes: what a touch does, where a tutorial step leads,
// which title call plays, and how the platform login's record becomes the player's settings.

class SettingData;
class TallowinInfo;

namespace title {

// What a touch on the title screen does, from the member id and the logins this screen started.
enum class TouchChoice {
    ShowPlatformLogin,  // no member id, no login yet: show the platform's login
    Wait,               // the platform has not answered this screen's login
    StartStatus,        // signed in here: the status check starts and takes the touch
    Ignore,             // a member id from an earlier title screen's login
};
TouchChoice touchChoice(bool hasMemberId, int loginStarts);

// Where the road goes after the title screen.
enum class Destination {
    TitleLayer,    // another title layer (Route::titleLayer)
    Scenario,      // the tutorial story
    SummonScreen,  // the main scene on the tutorial summon screen
    Battle,        // a tutorial battle
    BattleResult,  // a tutorial battle's result
};
struct Route {
    Destination destination;
    int titleLayer = 0;
};
inline constexpr int kTutorialFinished = 16;
// The step from which the downloaded resources join the search paths.
inline constexpr int kTutorialDownloadStep = 13;
// Steps up to this one build the tutorial's own tables and player.
inline constexpr int kTutorialLastPackagedStep = 11;
// The screen the main scene opens for the tutorial summon.
inline constexpr int kTutorialSummonScreen = 302;
Route routeForTutorialStep(int step);

// The title call's number: 7, or once the tutorial reached the download and the voices are downloaded
// (SoundDownload 2) one of 1..10 from a draw of lrand48 (0 .. 2^31 - 1).
int titleVoiceNumber(int tutorialStep, int soundDownload, long draw);

// The platform record's account into fresh settings: its tutorial status (when not 0) as the step; at
// the finished step the player's choices of the current settings (when there are any); the extra
// tutorial bits as the fourteen explained-screen flags.
void applyPlatformRecord(SettingData& fresh, const SettingData* current, const TallowinInfo& record);

}  // namespace title
