#pragma once
// What the errand screens share: the face of the youkai on an errand as a touch target, the stamina an
// errand costs to start paid or to cut short, the materials a collection would push over their caps,
// the replies the errand calls count as accepted, and how a reply's player values reach the records.

#include <string>

#include "CCSelectors.h"

class CCFlashPlayer;
class CCMovieClip;
class MyCharacter;
class CCNode;
class CCObject;
class DialogLayer;
class ErrandData;
class ErrandInfo;
class ErrandResultData;
class MainScene;
class PlayerInfo;
class ServerObject;
class TouchSprite;

namespace ErrandUtils {

// The face set of the owned youkai of that card number in symbol `symbol` of the clip (whose own picture
// is cleared) as a touch target: tag, callback, touch priority, press scale 1.05, long touch on. Null
// when the symbol or the youkai is missing.
TouchSprite* createFaceSet(CCMovieClip* clip, int symbol, const std::string& cardNo, CCObject* target,
                           SEL_CallFuncND selector, int tag, int touchPriority);

// The sprite draws nothing from now on but keeps its size, so what is put into it stays centred.
void clearSprite(CCNode* sprite);

// Stamina to start an errand of the kind paid: its whole duration in shortcut units, rounded up; 0
// (no paid start) without the kind or with a shortcut unit of 0 or less.
int paidStartCost(const ErrandInfo* kind);
// Stamina to end a running errand now: the rest in shortcut units, rounded up and at least 1 (the rest
// is truncated to whole seconds, so a running errand may show 0 seconds left); 0 (no shortcut) with a
// shortcut unit of 0 or less.
int shortcutCost(int restSeconds, int shortcutSecond);

// The view names of the materials whose stock plus what the errand brings would pass the player's cap,
// in attribute order, joined by "、"; empty when none would.
std::string overflowNames(const ErrandData* slot, const PlayerInfo* player);

// A gauge's fill: experience / need inside 0..1; an empty gauge when nothing is needed.
float gaugeFill(int experience, int need);

// A gauge bar of the picture inside the gauge's symbol, from its left edge and vertically centred,
// filled to the part of the symbol's width; it replaces the symbol's bar of that tag. Kept inside the
// symbol, the clip's own objects keep their indices.
void putGauge(CCNode* symbol, const std::string& picture, float fill, int tag, bool shown);

// The errand calls succeed with 10000 or 10002.
bool isAccepted(const ErrandResultData* reply);

// The reply's clock and stamina onto the player's record (start and shortcut replies).
void applyStamina(const ErrandResultData* reply, PlayerInfo* player);
// Everything a finish reply brings onto the records once: the slot replaces the player's slot of its
// kind, the player's counts, the youkai and the item gained. False (nothing applied) for a reply
// without its slot.
bool applyFinish(ErrandResultData* reply);

// The dialog for a refused or missing reply, added to the parent under the tag: a status the game
// must react to (the title, the store) gets the kit's server form; any other gets the server's text
// with retry (OK) and close (No).
DialogLayer* openReplyDialog(CCNode* parent, int tag, ServerObject* reply, MainScene* scene, CCObject* target,
                             SEL_CallFuncND retry, SEL_CallFuncND close);

// The title banner (symbol 2) and the level picture (symbol 6) of the errand kind on the shown scene.
// Kinds outside 1 to 3 show nothing.
void showKindPictures(CCFlashPlayer* player, int type);
// The materials the youkai would bring from an errand of the kind: the icon of its attribute's material
// in the clip's symbol `first`, the icon of its species' material in `second`, shown only when the two
// differ. Hidden without the youkai or the rows.
void showMaterials(CCMovieClip* clip, int type, MyCharacter* youkai, int first, int second);
// The owned youkai of that card number in the box, or null.
MyCharacter* ownedYoukai(const std::string& cardNo);

// Whether the player's stamina pays a cost: enough, never (the maximum is below it), or not now.
enum class Stamina { Enough, NeverEnough, Short };
Stamina checkStamina(int cost);

// The player's record, or null.
PlayerInfo* playerInfo();

}  // namespace ErrandUtils
