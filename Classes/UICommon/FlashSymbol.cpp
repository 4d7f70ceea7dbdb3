/*
 * Finds the nodes inside a shown Flash animation or movie clip for the code that fills them. Both
 * lookups follow one scheme: refuse a null owner, fetch the node, and log with the caller's name
 * when there is none, so a caller needs just a null check. The header's cast template builds on
 * them and turns to reportKind when the node has the wrong type.
 */
#include "FlashSymbol.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCMovieClip.h"

namespace FlashSymbol {

CCNode* at(CCFlashPlayer* player, int index, const char* caller) {
    if (!player) {
        CCLogError("FlashSymbol", "%s: no animation to take symbol %d from", caller, index);
        return nullptr;
    }
    // A negative index is stopped before the cast, since -1 would become 4294967295 as unsigned.
    CCNode* node = index >= 0 ? player->getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    if (!node) {
        const int scene = player->getCurrentSceneIndex();
        const char* name =
            scene >= 0 ? player->getSceneNameForIndex(static_cast<unsigned int>(scene)) : nullptr;
        CCLogError("FlashSymbol", "%s: scene %d '%s' has no symbol %d (it has %u)", caller, scene,
                   name ? name : "", index, player->getObjectCount());
    }
    return node;
}

CCNode* at(CCMovieClip* clip, int index, const char* caller) {
    if (!clip) {
        CCLogError("FlashSymbol", "%s: no movie clip to take object %d from", caller, index);
        return nullptr;
    }
    CCNode* node = index >= 0 ? clip->getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    if (!node)
        CCLogError("FlashSymbol", "%s: the clip has no object %d (it has %u)", caller, index,
                   clip->getObjectCount());
    return node;
}

void reportKind(const char* caller, int index, CCNode* found) {
    CCLogError("FlashSymbol", "%s: symbol %d is a %s, not the kind it fills", caller, index,
               ccClassName(*found).c_str());
}

std::vector<CCMenuItem*> buttons(CCFlashPlayer* player) {
    std::vector<CCMenuItem*> found;
    // A null player counts as zero objects, so the loop never touches it.
    const unsigned int count = player ? player->getObjectCount() : 0;
    for (unsigned int i = 0; i < count; ++i)
        if (auto* item = dynamic_cast<CCMenuItem*>(player->getObjectFromIndex(i))) found.push_back(item);
    return found;
}

}  // namespace FlashSymbol
