#pragma once
// The base of every full screen the main scene shows: it ties the screen to its scene (footer, back key,
// touch) and offers the static helpers screens and the UI kit use to put buttons and pictures into the
// symbols of their animations.
//
// So far the part the UI kit stands on: the scene link, touch switching, parts' touch priorities, the
// back key and the button helpers. Backgrounds and face tiles come with the main frame.

#include <string>

#include "CCLayer.h"
#include "CCSelectors.h"

class CCArray;
class CCFlashSprite;
class MainScene;
class TouchSprite;

class MainLayer : public CCLayer {
public:
    // An offset below the screen's own touch priority.
    using TouchPriorityTypes = int;

    [[nodiscard]] virtual bool init(MainScene* scene);
    MainScene* getMainScene() const { return m_mainScene; }
    bool isAllTouchEnabled() const { return m_touchEnabled; }

    virtual void endAnimeIn(CCNode* node) = 0;
    virtual void endAnimeOut(CCNode* node) = 0;
    // The footer (dimmed when disabling with dim), the back key, and the touch sprites of the array up
    // to its first null entry follow enabled.
    virtual void setAllTouchEnabled(CCArray* touchSprites, bool enabled, bool dim);
    // The screen's own touch priority minus the type: larger types are asked first.
    virtual int getPartsTouchPriority(TouchPriorityTypes type);
    virtual void animeIn() = 0;
    virtual void animeOut() = 0;
    virtual void onClickKeyBackCallBack() = 0;
    // Whether the date-changed dialog may interrupt the screen now.
    virtual bool canDateChanged() { return false; }

    void keyBackClicked() override { onClickKeyBackCallBack(); }

    // The sprite shows the whole picture of the file; nothing for a null sprite or a missing file.
    static void setButtonForDisplay(CCFlashSprite* sprite, const std::string& file);
    // A touch button of the picture (press scale 1.05) over the Flash sprite's place in the animation,
    // with the tag and touch priority; returned without a parent. Null when the picture or the sprite is
    // missing.
    static TouchSprite* createButtonForTouch(CCFlashSprite* sprite, const std::string& file, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority);

protected:
    MainLayer() = default;
    ~MainLayer() override = default;

private:
    // The scene owns the screen, so the link is plain.
    MainScene* m_mainScene = nullptr;
    bool m_touchEnabled = true;
};
