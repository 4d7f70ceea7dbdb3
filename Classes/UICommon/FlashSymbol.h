#pragma once
// Reaching the symbols of a shown animation by object index, for the code that fills them (labels,
// pictures, touch targets). A missing symbol is an artwork or code mismatch: it is logged with the
// animation's scene and index, and the caller gets null and does nothing.

#include "CCNode.h"

#include <vector>

class CCFlashPlayer;
class CCMenuItem;
class CCMovieClip;

namespace FlashSymbol {

// Object index of the player's shown scene; null (logged, naming the caller) when there is none.
CCNode* at(CCFlashPlayer* player, int index, const char* caller);
// Object index of the clip (0 is the clip's last child); null (logged) when there is none.
CCNode* at(CCMovieClip* clip, int index, const char* caller);

// The buttons of the player's shown scene in object order (the animation's button list); empty without
// a scene.
std::vector<CCMenuItem*> buttons(CCFlashPlayer* player);

// Logs that the symbol at index is not of the kind the caller needs.
void reportKind(const char* caller, int index, CCNode* found);

// The symbol when it is of kind T; null (logged) when it is missing or of another kind.
template <class T, class Owner>
T* as(Owner* owner, int index, const char* caller) {
    CCNode* node = at(owner, index, caller);
    if (!node) return nullptr;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) reportKind(caller, index, node);
    return typed;
}

}  // namespace FlashSymbol
