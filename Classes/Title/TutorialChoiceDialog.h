#pragma once
// What the download screen's tutorial questions share: a layer on the animation "tutrial_other" that
// takes every touch below its buttons (one touch at a time), plays its in scene, then its waiting scene
// with the answer buttons; an answer plays the out scene, after which the dialog removes itself and
// reports to its owner with itself as the node, so the owner reads the answer.

#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class TouchSprite;

class TutorialChoiceDialog : public CCLayer {
public:
    static constexpr const char* kAnimation = "tutrial_other";
    static constexpr int kTagAnimation = 0;
    static constexpr float kPressScale = 1.05f;

    // Who hears the answer once the dialog has gone.
    void setAnsweredHandler(CCObject* target, SEL_CallFuncN selector);
    // Plays the in scene; the buttons come with the waiting scene.
    void show();
    bool isAnswered() const { return m_answered; }
    CCFlashPlayer* getAnimation() const { return m_player; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    TutorialChoiceDialog() = default;
    ~TutorialChoiceDialog() override = default;

    struct Scenes {
        int in, wait, out;
    };
    using CCLayer::init;
    [[nodiscard]] bool init(int touchPriority, Scenes scenes);
    // The shape of each question's create(touchPriority): null when the animation cannot be loaded.
    template <class Dialog>
    static Dialog* createFor(int touchPriority) {
        auto* dialog = new Dialog();
        if (dialog->init(touchPriority, {Dialog::kSceneIn, Dialog::kSceneWait, Dialog::kSceneOut})) {
            dialog->autorelease();
            return dialog;
        }
        dialog->release();
        return nullptr;
    }
    // Places the answer buttons into the waiting scene.
    virtual void fillWaitScene() = 0;
    TouchSprite* addButton(int symbol, const char* picture, SEL_CallFuncND handler);
    // The first answer counts; the out scene follows. False for a later one.
    bool answer();

private:
    void inEnded(CCNode* node);
    void outEnded(CCNode* node);

    CCFlashPlayer* m_player = nullptr;  // child at tag 0
    Scenes m_scenes{};
    bool m_answered = false;
    CCObject* m_target = nullptr;  // the owner holds the dialog as its child
    SEL_CallFuncN m_selector = nullptr;
};
