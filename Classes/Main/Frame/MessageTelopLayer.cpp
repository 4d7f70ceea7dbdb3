/*
 * Feeds the scrolling line with captions looked up by screen number and ties its movement to the
 * bar's opening and closing. animeIn starts the opening and puts the caption in place; when that
 * scene ends, endAnimeIn switches to the shown bar and sets the line moving. A missing file or key
 * gives an empty text, which does not scroll.
 */
#include "MessageTelopLayer.h"

#include <cstdio>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCValue.h"

MessageTelopLayer* MessageTelopLayer::create() {
    auto* layer = new MessageTelopLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool MessageTelopLayer::init() { return initTicker(); }

std::string MessageTelopLayer::getMessage(int number) {
    CCDictionary* captions =
        CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(kCaptionFile);
    if (!captions) return std::string();
    char key[16];
    // Number 5 gives the key "005"; 101 already has three digits.
    std::snprintf(key, sizeof key, "%03d", number);
    const auto* caption = dynamic_cast<CCString*>(captions->objectForKey(key));
    return caption ? caption->getString() : std::string();
}

void MessageTelopLayer::initMessage(int number) { initMessage(getMessage(number)); }

void MessageTelopLayer::runMessage() { runTicker(Timing{}); }

void MessageTelopLayer::animeIn(int number) {
    playBar(kSceneOpening, callfuncN_selector(MessageTelopLayer::endAnimeIn));
    initMessage(number);
}

void MessageTelopLayer::endAnimeIn(CCNode*) {
    if (CCFlashPlayer* bar = getBarPlayer()) bar->setSceneForIndex(kSceneShown);
    runMessage();
}

void MessageTelopLayer::animeOut() {
    playBar(kSceneClosing, nullptr);
    stopTicker();
}

void MessageTelopLayer::changeMessage(int number) {
    initMessage(number);
    runMessage();
}

void MessageTelopLayer::changeMessage(const std::string& text, bool run) {
    // initMessage stops the running round, so with run false the new text waits at the start
    // position until runMessage is called.
    initMessage(text);
    if (run) runMessage();
}
