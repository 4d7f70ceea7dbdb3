#pragma once
// One summoned youkai as the summon effects show it, and what they share in showing it: the youkai read
// from a summon reply, the reply's gems and campaign counts taken into the player's records, and the
// card scenes of "out_gocon" with the youkai's body, attribute, rarity and names.

#include <string>
#include <vector>

#include "CCSelectors.h"

class CCDictionary;
class CCFlashPlayer;
class CCNode;
class MyGemGacha;

struct SummonCard {
    std::string imageId = "100010";
    int rarity = 1;
    int attribute = 1;
    int bonusCount = 0;
    std::string name = "妖怪";
    std::string reading = "平假名";
    std::string cardNo;
    bool isNew = false;
};

namespace summon {

inline constexpr const char* kCardAnimation = "out_gocon";
inline constexpr const char* kSoulAnimation = "out_summon";
inline constexpr const char* kSoulPicture = "summon_soul_01.png";
inline constexpr const char* kNaviVoice = "nekonavi";
inline constexpr int kNaviCueRare = 17, kNaviCuePlain = 16, kSoulSound = 47, kCardSound = 9, kCardVoiceKind = 6;

// The youkai under the key of a reply's character dictionary: its card number and what its master row
// says. False when the entry or its master row is missing (the card keeps its defaults).
bool readCard(CCDictionary* characters, const std::string& key, SummonCard* card);
// The keys of the dictionary in its order (the order the server drew them in).
std::vector<std::string> keysOf(CCDictionary* characters);
// The youkai of the entry joins the box; true when it is new to the picture book.
bool addToBox(CCDictionary* characters, const std::string& key);
// The reply's gems and campaign use counts into the player's records.
void takeGemReply(MyGemGacha* reply);

// The card animation with the youkai's pictures in place of the artwork's sample ones.
CCFlashPlayer* createCardPlayer(const SummonCard& card);
// One card scene: played (with the end callback once when given), the names in their symbols, the
// decoration a common youkai lacks removed (a list ending in −1), and the new marks unless new.
struct CardScene {
    int scene;
    int nameSymbol, readingSymbol;
    const int* plainRemoved;
    const int* oldRemoved;  // null: the new marks are no part of the scene
};
void playCardScene(CCFlashPlayer* player, const SummonCard& card, const CardScene& scene, CCNode* target,
                   SEL_CallFuncN end);
// The scenes every card of a summon plays: coming in, shown, going out.
extern const CardScene kCardIn, kCardShown, kCardOut;
// The voice and sound of a card coming in.
void playCardVoice(const SummonCard& card);

}  // namespace summon
