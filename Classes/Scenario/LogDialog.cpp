/*
 * Shows the newest part of a story's log in an animated window. animeIn plays the opening scene,
 * inEnded then lays out the text and the close button, and animeOut plays the closing scene before
 * outEnded finishes the popup. The log text has to be set before the opening ends, because it is
 * read only once, in inEnded.
 */
#include "LogDialog.h"

#include <vector>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "ScenarioParts.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "LogDialog";
constexpr float kTextSize = 26;

// UTF-8 characters of a text, and the lines it takes at a line's width.
int linesOf(const std::string& text) {
    // Eighteen characters take one line and a nineteenth starts the second. UTF-8 continuation
    // bytes are skipped, so a character of three bytes counts once.
    int lines = 1, column = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if (++column > LogDialog::kCharactersPerLine) {
            ++lines;
            column = 1;
        }
    }
    return lines;
}
}  // namespace

LogDialog* LogDialog::create() {
    auto* dialog = new LogDialog();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool LogDialog::init() {
    if (!initAlphaGray()) return false;
    m_player = CCFlashPlayer::create(kAnimation);
    if (!m_player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(m_player, kZMessage);
    return true;
}

std::string LogDialog::shownText(const std::string& log) {
    // Entries end in "\n\n"; the newest come last.
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = log.find("\n\n", at);
        entries.push_back(log.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    std::string shown;
    int lines = 0;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // An older entry also costs the blank line between the two. With 5 lines shown, another
        // entry of 5 makes 11 and fits; a further one of 1 line would make 13 and ends the loop.
        // The newest entry is taken even when it alone exceeds the limit.
        const int more = linesOf(*it) + (shown.empty() ? 0 : 1);
        if (!shown.empty() && lines + more > kShownLines) break;
        lines += more;
        shown = shown.empty() ? *it : *it + "\n\n" + shown;
    }
    return shown;
}

void LogDialog::animeIn() {
    PopupLayer::animeIn();
    m_player->setEndCallbackOnce(this, callfuncN_selector(LogDialog::inEnded));
    m_player->setSceneForIndex(kSceneIn);
}

void LogDialog::inEnded(CCNode*) {
    // The back key can close the dialog while it is still opening; the closing scene must not be
    // replaced by the waiting one.
    if (m_closing) return;
    m_player->setSceneForIndex(kSceneWait);
    CCNode* window = m_player->getObjectFromIndex(kSymbolWindow);
    const CCSize box = window ? window->getContentSize() : CCSize();
    scenario::addTextLabel(m_player->getObjectFromIndex(kSymbolText), shownText(m_text), kTextSize,
                           CCSize(box.width - 2 * kTextMargin, box.height - 4 * kTextMargin), 2, kTagText);
    scenario::addPictureButton(m_player, kSymbolClose, kClosePicture, "", this,
                               callfuncND_selector(LogDialog::onClose), kTagClose, getBtnTouchPriorityIs());
}

void LogDialog::onClose(CCNode*, void* state) {
    if (!scenario::isTap(state)) return;
    playSECancel();
    animeOut();
}

void LogDialog::onClickKeyBackCallBack() {
    playSECancel();
    animeOut();
}

void LogDialog::animeOut() {
    // The close button and the back key both lead here; only the first call starts the closing
    // scene.
    if (m_closing) return;
    m_closing = true;
    PopupLayer::animeOut();
    m_player->setEndCallbackOnce(this, callfuncN_selector(LogDialog::outEnded));
    m_player->setSceneForIndex(kSceneOut);
}

void LogDialog::outEnded(CCNode* node) { endAnimeOut(node); }
