#pragma once
// The card battle layer. So far only what the application's lifecycle and the title road need of it: it
// is found as the running scene's child with tag 9999, coming back to the foreground opens its pause
// menu, a scene can be made holding it, and its resume file can be removed. The battle itself comes with
// the battle's own code.

#include "CCLayer.h"

class CCScene;

class CardBattle : public CCLayer {
public:
    static constexpr int kTag = 9999;

    static constexpr const char* kResumeFile = "battle_data.bin";

    static CardBattle* create();
    // A new engine scene holding a new battle at tag 9999; null when either cannot be made.
    static CCScene* scene();

    // The resume file in the writable folder: 0 when it can resume a battle. Until the battle's own
    // file format exists no file is usable.
    static int checkBattleResumeData();
    // Deletes the resume file in the writable folder (nothing when there is none).
    static void removeBattleResumeData();

    // The running scene's child with tag 9999 when it is a battle, else null.
    static CardBattle* getRunningBattle();

    // Opens the battle's pause menu. Until the battle exists the menu is only marked open.
    virtual void pauseTrigger();
    bool isPauseMenuOpen() const { return m_pauseMenuOpen; }

protected:
    CardBattle() = default;
    ~CardBattle() override = default;

private:
    bool m_pauseMenuOpen = false;
};
