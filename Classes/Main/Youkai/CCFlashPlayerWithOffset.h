#pragma once
// A Flash player that can be made inert: the youkai icons put players into pictures that must not react
// to touches, so touchDisable() turns off every button symbol the shown scene has.

#include "CCFlashPlayer.h"

class CCFlashPlayerWithOffset : public CCFlashPlayer {
public:
    // "flash/" + name + ".bin"; null when it cannot be read.
    static CCFlashPlayerWithOffset* create(const char* name);
    // A copy of one scene of another player; null when it cannot be made.
    static CCFlashPlayerWithOffset* createWithInstance(CCFlashPlayer* other, int sceneIndex);

    // Turns off the button symbols among the objects, from index 0 up to the first missing one (at most
    // index 999).
    void touchDisable();

protected:
    CCFlashPlayerWithOffset() = default;
    ~CCFlashPlayerWithOffset() override = default;
};
