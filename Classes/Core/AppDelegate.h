#pragma once
// The application object: it receives the engine's lifecycle callbacks and the host's renderer hook. It
// sets up the screen and the frame rate, starts the title scene, schedules the reminders shown while the
// game is in the background, resumes the game when it comes back, and releases the static resources on
// exit. It holds no state of its own but the seed it was given.

#include <string>
#include <vector>

#include "CCApplication.h"

#include <optional>

class LocalNotificationDataArray;

class AppDelegate : public CCApplication {
public:
    // The screen the game is laid out for; the view letter-boxes it into any frame.
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 1096;
    static constexpr double kAnimationInterval = 1.0 / 30;
    // The title every reminder is shown under.
    static constexpr const char* kNotificationTitle = "妖怪Lumvarra！";
    static constexpr const char* kStaminaMessage = "貓又: 主人,體力全都恢復囉~";
    static constexpr const char* kMaterialMessage = "妖貓: 主人,已經不能收集更多素材了喵~";
    // Reminders are scheduled only from this tutorial step on and with the push setting at this value.
    static constexpr int kNotificationTutorialStep = 16;
    static constexpr int kPushNotificationsOn = 2;
    // Posted after the game came back to the foreground.
    static constexpr const char* kEnterForegroundNotification = "APP_ENTER_FOREGROUND";

    // Every file the game writes atomically (a temporary file beside it, then a rename), as full paths:
    // the launch removes the temporary files that writes of an earlier run left behind. A file written
    // that way belongs here.
    static std::vector<std::string> atomicallyWrittenFiles();

    // A seed makes the game's random draws the same run after run; without one they start from the clock.
    explicit AppDelegate(std::optional<long> seed = std::nullopt) : m_seed(seed) {}
    // Ends the audio engine, releases the Flash runtime's static programs and disposes of the billing
    // bridge.
    ~AppDelegate() override;

    // The view at 640 × 1096 show-all, content scale 1, 30 frames per second, scene changes told to the
    // run trace, the random generator seeded (from the clock without a seed), pending reminders cancelled, the title scene
    // running. False when the title scene cannot be made.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, pauses music and voices, stops effects, and schedules the reminders.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop and the sound, posts "APP_ENTER_FOREGROUND", opens a running battle's pause
    // menu, has the push id polled again and cancels the reminders.
    void applicationWillEnterForeground() override;
    // The game's part of the rebuild after the host re-created the GL context: the Flash and the font
    // programs, once the engine's standard programs are back and before the textures are.
    void applicationDidRecreateGLContext() override;

    // The reminders the background would schedule now, in the order they are shown (their ids are their
    // places from 1): none without settings, below tutorial step 16 or with the push setting not 2;
    // stamina full (not during a battle), materials full, and the running errands of types 1 to 3.
    static LocalNotificationDataArray* collectLocalNotifications();

private:
    std::optional<long> m_seed;
};
