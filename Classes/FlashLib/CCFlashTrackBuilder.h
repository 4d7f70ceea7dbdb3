#pragma once
// Turns a symbol's six key tracks into engine actions. Each track becomes a sequence of its once part,
// followed (when it has loop keys) by its loop part repeated for ever; the tracks run together in a
// spawn, and when some track loops the spawn itself repeats for ever.
//
// With the engine's composites a repeat-for-ever inside a sequence contributes no time and never
// advances, so a track with a once part and a loop part shows its once part and then holds, and a
// symbol whose tracks loop restarts all of them together when its longest track ends. That is the
// visible behaviour the artwork was made for.

#include "CCFlashFileRecords.h"

class CCAction;
class CCNode;

class CCFlashTrackBuilder {
public:
    // One frame, as the animation data counts time.
    static constexpr float kFrameSeconds = 0.033333333f;

    // The symbol action for node (not yet run), or null when the tracks are empty or build nothing.
    // Visibility keys may hide the node at once (a first key that shows it). Colour keys apply only
    // to Flash-coloured nodes and image keys only to Flash sprites; other nodes ignore them.
    static CCAction* build(CCNode* node, const CCFlashKeyTracks& tracks, int sceneLength);
};
