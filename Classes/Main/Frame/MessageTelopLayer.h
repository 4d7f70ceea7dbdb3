#pragma once
// A caption bar like the message bar, fed from the local caption table instead of the server: it
// scrolls the caption of a screen number from "plist/messagetelop.plist" (keys "%03d" of the number).
// A ready component; no screen uses it yet.

#include <string>

#include "MessageTickerLayer.h"

class MessageTelopLayer : public MessageTickerLayer {
public:
    static constexpr const char* kCaptionFile = "plist/messagetelop.plist";
    // Scenes of the bar player.
    static constexpr int kSceneOpening = 3, kSceneShown = 4, kSceneClosing = 5;

    static MessageTelopLayer* create();
    [[nodiscard]] bool init() override;

    // The caption of a screen number, read from the table on every call; empty when there is none.
    static std::string getMessage(int number);

    using MessageTickerLayer::initMessage;
    void initMessage(int number);
    void runMessage();
    void animeIn(int number);
    void animeOut();
    void changeMessage(int number);
    void changeMessage(const std::string& text, bool run);

protected:
    MessageTelopLayer() = default;
    ~MessageTelopLayer() override = default;

private:
    void endAnimeIn(CCNode* node);
};
