/*
 * Plays a balloon animation through its in, waiting and out scenes and lays leader-skill texts
 * over its symbols. show stores the entries and starts the in scene; the end callback endIn moves
 * on to the waiting scene and writes the labels. hide takes the labels away, plays the out scene
 * and leaves endOut to hide the player. m_shown and m_waiting record the phase, so that a callback
 * arriving in the wrong phase changes nothing.
 */
#include "LeaderSkillBalloon.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "FontManager.h"

namespace {
constexpr const char* kLog = "LeaderSkillBalloon";
constexpr ccColor3B kHeadingColour{255, 255, 255};
constexpr ccColor3B kDescriptionColour{0, 0, 0};
}  // namespace

LeaderSkillBalloon* LeaderSkillBalloon::create(const char* animation, Scenes scenes) {
    auto* balloon = new LeaderSkillBalloon();
    if (balloon->init(animation, scenes)) {
        balloon->autorelease();
        return balloon;
    }
    // autorelease has not been called yet on this path, so the half-made node is deleted directly.
    delete balloon;
    return nullptr;
}

bool LeaderSkillBalloon::init(const char* animation, Scenes scenes) {
    if (!CCNode::init()) return false;
    m_scenes = scenes;
    CCFlashPlayer* player = CCFlashPlayer::create(animation);
    if (!player) {
        CCLogError(kLog, "the balloon's animation '%s' cannot be loaded", animation);
        return false;
    }
    // Stays hidden until the first show.
    player->setVisible(false);
    addChild(player, 0, kTagPlayer);
    return true;
}

// Without a skill the heading is dropped too, so the pair is written as two empty texts and the
// next leader keeps its own symbols.
LeaderSkillBalloon::Entry LeaderSkillBalloon::entryOf(const char* heading, const CharacterInfo* leader) {
    if (!leader || !leader->hasLeaderSkill()) return {};
    return {std::string(heading) + leader->getLeaderSkillName(), FontManager::enableLineBreak(leader->getLeaderSkillDescription())};
}

CCFlashPlayer* LeaderSkillBalloon::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// The entries are stored before the phase is looked at: a show during the in scene starts that
// scene again, and endIn then writes the newest entries.
void LeaderSkillBalloon::show(const std::vector<Entry>& entries) {
    m_entries = entries;
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    if (m_shown && m_waiting) {
        writeEntries();
        return;
    }
    m_shown = true;
    m_waiting = false;
    player->setVisible(true);
    player->setEndCallbackOnce(this, callfuncN_selector(LeaderSkillBalloon::endIn));
    // A scene too short to call back (or missing) would leave the balloon empty: go on at once.
    if (player->setSceneForIndex(static_cast<unsigned int>(m_scenes.in)) <= 0) endIn(player);
}

// Reached from the player's callback or straight from show. A second call is stopped by m_waiting,
// and one that arrives after hide by m_shown.
void LeaderSkillBalloon::endIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player || !m_shown || m_waiting) return;
    m_waiting = true;
    player->setSceneForIndex(static_cast<unsigned int>(m_scenes.wait));
    writeEntries();
}

void LeaderSkillBalloon::writeEntries() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    removeTexts();
    FontManager* fonts = FontManager::sharedFontManager();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Entry 0 takes symbols 1 and 2, entry 3 takes 7 and 8. Entry 4 would need 10, above
        // kMaxTexts (8), so it is logged and the loop ends there.
        const int heading = static_cast<int>(2 * i) + 1, description = heading + 1;
        if (description > kMaxTexts || !player->getObjectFromIndex(static_cast<unsigned int>(description))) {
            CCLogError(kLog, "the balloon has no place for leader skill %d", static_cast<int>(i) + 1);
            break;
        }
        fonts->setTTFontToFlash(player, heading, m_entries[i].heading, 1, kTextSize, kHeadingColour, 0,
                                kTagFirstText + heading, 1);
        fonts->setTTFontToFlash(player, description, m_entries[i].description, 1, kTextSize, kDescriptionColour, 0,
                                kTagFirstText + description, 0);
    }
}

// Clears tags 100 to 108 whatever the number of entries, so labels of a longer earlier list do not
// stay behind a shorter one.
void LeaderSkillBalloon::removeTexts() {
    // The labels stand on the player over their symbols, not in the scene: they outlive scene changes.
    if (CCFlashPlayer* player = getPlayer())
        for (int tag = kTagFirstText; tag < kTagFirstText + kMaxTexts + 1; ++tag) removeChildIfAny(player, tag);
}

void LeaderSkillBalloon::hide() {
    CCFlashPlayer* player = getPlayer();
    if (!player || !m_shown) return;
    removeTexts();
    m_shown = false;
    m_waiting = false;
    player->setEndCallbackOnce(this, callfuncN_selector(LeaderSkillBalloon::endOut));
    if (player->setSceneForIndex(static_cast<unsigned int>(m_scenes.out)) <= 0) endOut(player);
}

// A show during the out scene sets m_shown again; a late end of that scene must then not hide the
// balloon.
void LeaderSkillBalloon::endOut(CCNode*) {
    if (m_shown) return;
    if (CCFlashPlayer* player = getPlayer()) player->setVisible(false);
}
