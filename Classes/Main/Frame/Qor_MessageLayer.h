#pragma once
// The main scene's ticker: asks the game server for its announcements when due, joins them into one
// line and scrolls it over the footer for a period worked out from its length, then asks again; with
// nothing to show it asks again after a minute. The requests go on while the bar is closed.

#include <string>

#include "MessageTickerLayer.h"

class QorMessageInfoDict;

class Qor_MessageLayer : public MessageTickerLayer {
public:
    enum MessageStatus : int { kStatusRequestDue = 0, kStatusWaiting = 1, kStatusShowing = 2 };
    // Scenes of the bar player.
    static constexpr int kSceneOpening = 6, kSceneShown = 7, kSceneClosing = 8;

    static Qor_MessageLayer* create();
    [[nodiscard]] bool init() override;

    // Driven by the main scene every frame.
    void update(float dt) override;

    void requestGetQorMessageData();
    // The reply handler; a null reply counts as one without messages.
    void endRequestGetQorMessageData(CCObject* reply);

    void animeIn();
    void animeIn(const std::string& text);
    void animeOut_Qor();
    void runMessage();
    void changeSceneIndex(int scene);

    void SetMessageStatus(int status) { m_status = status; }
    int GetMessageStatus() const { return m_status; }
    void SetMessageType(int type) { m_type = type; }
    int GetMessageType() const { return m_type; }

    float getPeriod() const { return m_period; }
    float getElapsed() const { return m_elapsed; }
    int getLastId() const { return m_lastId; }
    bool isClosed() const { return m_closed; }
    QorMessageInfoDict* getReply() const { return m_reply; }

protected:
    Qor_MessageLayer() = default;
    ~Qor_MessageLayer() override = default;

private:
    void endAnimeIn(CCNode* node);

    float m_period = 0.0f;
    float m_elapsed = 0.0f;
    CCRefPtr<QorMessageInfoDict> m_reply;
    int m_status = kStatusRequestDue;
    int m_type = 0;
    int m_lastId = 0;
    // Before the first reply with text the line would pause longer and not move.
    Timing m_timing{.slideIn = 0.0f, .pause = 5.0f, .secondsPerPixel = 0.0f};
    bool m_closed = false;
};
