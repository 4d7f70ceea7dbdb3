#pragma once
// The leader-skill balloon of the party screens: a speech balloon, played from its own scenes (in,
// waiting, out) of an animation, that tells what a party's leader brings: per leader a heading with the
// skill's name ("隊長妖術：" and the name, white) over its description (black, the server's line-break
// markers honoured). Symbol 0 of the waiting scene is the balloon itself; entry i goes to symbols 2i + 1
// (heading) and 2i + 2 (description); a leader without a skill leaves its pair empty.
//
// Child: tag 0 the balloon's player.

#include <string>
#include <vector>

#include "CCNode.h"

class CCFlashPlayer;
class CharacterInfo;

class LeaderSkillBalloon : public CCNode {
public:
    static constexpr const char* kLeaderHeading = "隊長妖術：";
    static constexpr const char* kHelperHeading = "幫手隊長妖術：";
    static constexpr float kTextSize = 22;
    static constexpr int kTagPlayer = 0, kTagFirstText = 100, kMaxTexts = 8;
    struct Scenes {
        int in, wait, out;
    };
    struct Entry {
        std::string heading;      // heading and skill name
        std::string description;  // with its line breaks
    };

    // Null (logged) when the animation cannot be loaded.
    static LeaderSkillBalloon* create(const char* animation, Scenes scenes);
    [[nodiscard]] bool init(const char* animation, Scenes scenes);

    // The heading and description of a youkai's leader skill (empty texts without a youkai or skill).
    static Entry entryOf(const char* heading, const CharacterInfo* leader);

    // Plays the in scene, then waits showing the entries; showing again while shown only rewrites them.
    void show(const std::vector<Entry>& entries);
    // Plays the out scene; the balloon is hidden once it has played.
    void hide();
    bool isShown() const { return m_shown; }
    const std::vector<Entry>& getEntries() const { return m_entries; }
    CCFlashPlayer* getPlayer();

protected:
    LeaderSkillBalloon() = default;
    ~LeaderSkillBalloon() override = default;

private:
    void endIn(CCNode* node);
    void endOut(CCNode* node);
    void writeEntries();
    void removeTexts();

    Scenes m_scenes{};
    std::vector<Entry> m_entries;
    bool m_shown = false;
    bool m_waiting = false;
};
