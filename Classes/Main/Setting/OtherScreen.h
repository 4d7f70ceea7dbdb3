#pragma once
// What the other menu's full screens share: one animation player (child tag 0) played through its in,
// wait and out scenes, the buttons put into the wait scene's symbols, and the two-phase button callbacks
// (a finger down disables the buttons, the tap acts).

#include <string>

#include "CCArray.h"
#include "MainLayer.h"

class CCFlashPlayer;
class TouchSprite;

class OtherScreen : public MainLayer {
public:
    static constexpr int kTagPlayer = 0;
    static constexpr float kPressScale = 1.05f;

    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* /*node*/) override {}
    bool canDateChanged() override;

    CCFlashPlayer* getPlayer();
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    // The button of that tag in the button group, or null.
    TouchSprite* getButton(int tag) const;
    // Whether the wait scene is up with its buttons.
    bool isShown() const { return m_shown; }

protected:
    OtherScreen() = default;
    ~OtherScreen() override = default;

    virtual const char* animationName() const = 0;
    virtual int sceneIn() const { return 0; }
    virtual int sceneWait() const { return 1; }
    virtual int sceneOut() const { return 2; }
    // Called each time a scene starts: symbols taken out or dressed before they show.
    virtual void dressScene(int /*scene*/) {}
    // The wait scene's buttons and contents.
    virtual void buildWaitScene() {}

    void playScene(int scene, SEL_CallFuncN end);
    // A button over the symbol of the player (the symbol then hidden), added to the button group.
    TouchSprite* addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag, int priorityType = 3);
    void releaseButtons();
    void setButtonsEnabled(bool enabled);
    // Phase 0 (finger down) disables the buttons and answers false; the tap answers true.
    bool tapped(void* state);
    // Leaves for the screen through the main scene.
    void goTo(int screen);

private:
    CCRefPtr<CCArray> m_buttons;
    bool m_shown = false;
};
