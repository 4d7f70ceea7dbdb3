/*
 * Runs a timed loop: update() sends a request, the reply handler joins the messages into one line
 * and works out how long it stays, and when that period has run out update() marks the next
 * request as due. A line with text opens the bar, and the ticker starts to run only from
 * endAnimeIn(), once the opening scene has finished. The last id taken from a reply goes out with
 * the next request.
 */
#include "Qor_MessageLayer.h"

#include "AmfLoader.h"
#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "QorMessageInfo.h"
#include "QorMessageInfoDict.h"
#include "TickerRules.h"

namespace {
constexpr MessageTickerLayer::Timing kShowTiming{.slideIn = 0.2f, .pause = 1.0f, .secondsPerPixel = 0.02f};
}

Qor_MessageLayer* Qor_MessageLayer::create() {
    auto* layer = new Qor_MessageLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool Qor_MessageLayer::init() { return initTicker(); }

// The status starts as due, so the first frame sends a request. When a period runs out the status
// only changes here, and the request leaves on the following frame.
void Qor_MessageLayer::update(float dt) {
    m_elapsed += dt;
    if (m_status == kStatusRequestDue) {
        // Leaving the due status stops the next frame from sending again; the idle period set
        // below also serves as the wait for a reply that does not come.
        m_status = kStatusWaiting;
        requestGetQorMessageData();
        m_period = mainframe::kTickerIdleSeconds;
        m_elapsed = 0.0f;
    } else if (m_elapsed > m_period) {
        m_status = kStatusRequestDue;
        m_elapsed = 0.0f;
    }
}

void Qor_MessageLayer::requestGetQorMessageData() {
    AmfLoader::sharedAmfLoader()->requestGetQorMessageData(
        this, callfuncO_selector(Qor_MessageLayer::endRequestGetQorMessageData), m_lastId);
}

void Qor_MessageLayer::endRequestGetQorMessageData(CCObject* reply) {
    m_reply = dynamic_cast<QorMessageInfoDict*>(reply);
    std::vector<mainframe::TickerMessage> messages;
    if (m_reply) {
        CCArray* all = CCArray::create();
        m_reply->getQorMessageAll(*all);
        for (unsigned int i = 0; i < all->count(); ++i)
            if (auto* info = dynamic_cast<QorMessageInfo*>(all->objectAtIndex(i)))
                messages.push_back({info->getid(), info->gettype(), info->getmessage()});
    }
    // Joining an empty list hands back the current type and id, so an empty or failed reply loses
    // neither.
    const mainframe::TickerLine line = mainframe::joinTickerMessages(messages, m_type, m_lastId);
    m_type = line.type;
    m_lastId = line.lastId;
    m_elapsed = 0.0f;
    if (line.text.empty()) {
        m_status = kStatusWaiting;
        m_period = mainframe::kTickerIdleSeconds;
        return;
    }
    m_status = kStatusShowing;
    // The timing has to be in place before the bar opens, because runMessage() reads it when the
    // opening ends.
    m_timing = kShowTiming;
    m_period = mainframe::tickerPeriod(line.text.size(), m_type);
    animeIn(line.text);
}

void Qor_MessageLayer::animeIn(const std::string& text) {
    animeIn();
    initMessage(text);
}

void Qor_MessageLayer::animeIn() {
    playBar(kSceneOpening, callfuncN_selector(Qor_MessageLayer::endAnimeIn));
    m_closed = false;
}

void Qor_MessageLayer::endAnimeIn(CCNode*) {
    changeSceneIndex(kSceneShown);
    // A reopening after a closing brings back the kept line, which the closing hid.
    if (hasText()) {
        CCLabelTTF* label = getLabel();
        setInitPosition(label);
        label->setVisible(true);
    }
    runMessage();
}

void Qor_MessageLayer::changeSceneIndex(int scene) {
    if (CCFlashPlayer* bar = getBarPlayer()) bar->setSceneForIndex(static_cast<unsigned int>(scene));
}

void Qor_MessageLayer::runMessage() { runTicker(m_timing); }

void Qor_MessageLayer::animeOut_Qor() {
    playBar(kSceneClosing, nullptr);
    stopTicker();
    m_closed = true;
}
