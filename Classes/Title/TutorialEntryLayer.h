#pragma once
// What the new player's title layers share: the animation "tutrial_other" (child tag 0), scenes played
// one after another, buttons placed into its symbols, the name and code entry boxes, and the step
// reports that move the tutorial on.

#include <string>

#include "CCEditBoxDelegate.h"
#include "CCSelectors.h"
#include "TitleLayer.h"

class CCEditBox;
class CCFlashPlayer;
class ServerObject;
class TouchSprite;

class TutorialEntryLayer : public TitleLayer, public CCEditBoxDelegate {
public:
    static constexpr const char* kAnimation = "tutrial_other";
    static constexpr int kTagAnimation = 0;
    // Entries are cut to this many characters when the keyboard returns.
    static constexpr int kEntryLength = 12;
    static constexpr float kPressScale = 1.05f;
    static constexpr float kSceneFadeSeconds = 0.5f;
    static constexpr int kDialogServerRefused = 103;
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l002.png";
    static constexpr const char* kYesPicture = "png/button/btn_rgr_l004.png";
    static constexpr const char* kNoPicture = "png/button/btn_rgr_l005.png";

    [[nodiscard]] bool init(TitleScene* scene) override;
    CCFlashPlayer* getAnimation();

    // The return key cuts the box's text to kEntryLength characters.
    void editBoxReturn(CCEditBox* editBox) override;

    // The step into the settings and to the platform (its reply is not awaited).
    static void reportStep(int step);
    // Step reported, then the story with a cross-fade.
    static void reportStepAndPlayStory(int step);

protected:
    TutorialEntryLayer() = default;
    ~TutorialEntryLayer() override = default;

    // The layer's animation; none for a layer drawn without one.
    virtual const char* animationName() const { return kAnimation; }

    // Shows the scene; next (when given) runs once it has played.
    void playScene(int scene, SEL_CallFuncN next);
    // A button of the picture in the symbol, just above the layer; its handler acts on a tap.
    TouchSprite* addButton(int symbol, const char* picture, SEL_CallFuncND handler);
    // The entry box in the symbol: "arial" 38, black, single line, done key, placeholder and text.
    CCEditBox* addEntryBox(int symbol, const char* placeholder, const std::string& text);
    // A message dialog of the text (the type's own text when it is empty) at the tag and z, one OK
    // button; closed runs once it has closed (after SE 8), the dialog gone by then.
    void showMessage(const std::string& text, int type, int tag, SEL_CallFunc closed);
    // The reply's message (none without a reply) in dialog 103.
    void showRefusal(ServerObject* reply, int tag, SEL_CallFunc closed);
    // Whether a button callback's state is the tap; plays the select sound when it is.
    static bool tapped(void* state);

private:
    void onRefusalOk(CCNode* node, void* state);
    void refusalClosed();

    int m_refusalTag = -1;
    SEL_CallFunc m_refusalClosed = nullptr;
};
