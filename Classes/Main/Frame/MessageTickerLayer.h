#pragma once
// The common body of the bars that scroll one line of text from right to left over the footer: the
// "y_footer" player that draws the bar (tag 0) and the label of the line (tag 1), which slides in from
// the right edge, pauses, scrolls out to the left and starts again, for ever.

#include <string>

#include "CCLayer.h"
#include "CCNode.h"

class CCFlashPlayer;
class CCLabelTTF;

class MessageTickerLayer : public CCLayer {
public:
    static constexpr int kTagBar = 0, kZBar = 0;
    static constexpr int kTagLabel = 1, kZLabel = 1;
    static constexpr const char* kBarAnimation = "y_footer";
    static constexpr const char* kFontFile = "fonts/android/ChiauHei-Extra-Big5.ttf";
    static constexpr float kFontSize = 24.0f;
    // Where the line starts: just past the right edge of the screen, on the bar.
    static constexpr float kStartX = 640.0f, kStartY = 124.0f;
    static constexpr float kSlideDistance = 640.0f;

    // The timings of one round of the line.
    struct Timing {
        float slideIn = 0.2f;
        float pause = 1.0f;
        float secondsPerPixel = 0.02f;
    };

    CCFlashPlayer* getBarPlayer();
    CCLabelTTF* getLabel();
    bool hasText() const { return m_hasText; }

    // Shows the text (keeping the shown one when the text is empty) at the start position, still.
    void initMessage(const std::string& text);
    // Puts the label back at the start position.
    void setInitPosition(CCNode* node);

    void onExit() override;

protected:
    MessageTickerLayer() = default;
    ~MessageTickerLayer() override = default;

    // The bar and the label; false when the bar's animation cannot be read.
    [[nodiscard]] bool initTicker();
    // Starts the endless round when there is text.
    void runTicker(const Timing& timing);
    // Plays a scene of the bar; the end callback (none when null) is called once at its end.
    void playBar(int scene, SEL_CallFuncN onEnd);
    // Stops the round and hides the line.
    void stopTicker();

private:
    void endBarScene(CCNode*) {}
    bool m_hasText = false;
};
