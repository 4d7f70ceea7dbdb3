#pragma once
// A story's choice: a speech bubble with two answers. Once closed, getSelected() is 1 for the first
// answer and 0 for the second; the owner (the player) hears it through its close check. The back key does
// not answer.

#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;

class YesNoDialog : public PopupLayer {
public:
    static constexpr const char* kAnimation = "y_adv_pop_fukidashi";
    enum Scenes : int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2 };
    enum Symbols : int { kSymbolBubble = 0, kSymbolYes = 1, kSymbolNo = 2 };
    enum Tags : int { kTagYes = 21, kTagNo = 22 };
    static constexpr const char* kAnswerPicture = "png/adv/btn_answer.png";

    static YesNoDialog* create();

    void setAnswers(const std::string& yes, const std::string& no) {
        m_yes = yes;
        m_no = no;
    }
    void animeIn() override;
    void onAnswer(CCNode* node, void* state);
    CCFlashPlayer* getPlayer() const { return m_player; }

protected:
    YesNoDialog() = default;
    ~YesNoDialog() override = default;
    bool init() override;

private:
    void inEnded(CCNode* node);
    void outEnded(CCNode* node);

    CCFlashPlayer* m_player = nullptr;  // child
    std::string m_yes = "Yes", m_no = "No";
    bool m_answered = false;
};
