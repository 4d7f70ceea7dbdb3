#pragma once
// What the statement walker asks of the picture and the sound. The player draws it; tests record it. A
// call that returns a number of seconds is an effect the walker waits for before the next element (0: it
// goes on at once).

#include <string>

class ScenarioStage {
public:
    // The character stands, as a set of bits.
    enum Position : int { kLeft = 1, kCenter = 2, kRight = 4 };

    // The name plate shows the name (sp, sent); pos is the speaker's side as the script gave it.
    virtual void showName(const std::string& name, const std::string& pos) = 0;
    virtual void hideWindow() = 0;
    // The window shows with an empty text.
    virtual void showEmptyWindow() = 0;
    // The picture (a checked path) on every stand of the positions.
    virtual void setStand(const std::string& picture, int positions) = 0;
    virtual void playSe(const std::string& file) = 0;
    virtual void setSepia(bool on) = 0;
    virtual void setPlayRate(float rate) = 0;
    // The emotion mark of the id; scale and rotation as given (1 and 0 by default).
    virtual void setEmotion(const std::string& id, const std::string& effect, bool visible, float scale,
                            float rotation) = 0;
    virtual float fadeToBgm(const std::string& file) = 0;
    virtual float fadeOutBgm() = 0;
    virtual float changeBackground(const std::string& picture) = 0;
    virtual float playStandEffect(int positions, const std::string& effect, int count, float seconds) = 0;
    virtual float scaleStands(int positions, float scale, float seconds) = 0;
    virtual float playWholeEffect(const std::string& effect, int count) = 0;
    virtual float playScreenEffect(const std::string& effect, int count) = 0;

    // The window shows the text; with waitForTap the buttons and the full-screen tap target take touches.
    virtual void showMessage(const std::string& text, bool waitForTap) = 0;
    // The choice dialog with its two labels; the answer comes back through ScenarioWalker::answer.
    virtual void openChoice(const std::string& yes, const std::string& no) = 0;
    // The choice was answered: the buttons take touches again and the tap target hides.
    virtual void choiceClosed() = 0;
    // The scene ends (once).
    virtual void finish() = 0;

protected:
    ~ScenarioStage() = default;
};
