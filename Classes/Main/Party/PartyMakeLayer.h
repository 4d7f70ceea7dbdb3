#pragma once
// Party building: an invisible frame that runs the whole flow, one child popup at a time: the party
// pages, the member picker for one slot, the whole-party picker after a disband, and on leaving the
// requests that send what changed, one at a time, then the party shown as the active one. No party over
// the cost limit is ever sent: leaving then returns to the first such party with the cost-over notice.
//
// While it is on the stage the footer's taps come here: the chosen screen opens once the changes are
// sent.
//
// flowState: 1 party pages, 2 member picker, 4 whole-party picker, 5 sending, 7 error popup, 8 closing
// (6, the busy overlay closing, is kept as a number only: the overlay goes with the frame).
//
// Children by tag: 4 the busy overlay or the error popup (chained), 5 the open child popup, 7 the
// backdrop while sending.

#include <string>
#include <vector>

#include "PartyRules.h"
#include "PopupLayer.h"

class MainScene;
class MyParty;

class PartyMakeLayer : public PopupLayer {
public:
    enum class Flow : int { None = 0, Pages = 1, Member = 2, Whole = 4, Sending = 5, Sent = 6, Error = 7, Closing = 8 };
    static constexpr int kTagBackdrop = 7;

    CREATE_FUNC(PartyMakeLayer)
    bool init() override;

    virtual int getPartyNo() const { return m_partyNo; }
    virtual void setPartyNo(int value) { m_partyNo = value; }
    virtual int getSubIndex() const { return m_subIndex; }
    virtual void setSubIndex(int value) { m_subIndex = value; }
    virtual int getCardNo() const { return m_cardNo; }
    virtual void setCardNo(int value) { m_cardNo = value; }
    virtual int getNowPage() const { return m_nowPage; }
    virtual void setNowPage(int value) { m_nowPage = value; }
    virtual bool getInitialAlert() const { return m_initialAlert; }
    virtual void setInitialAlert(bool value) { m_initialAlert = value; }

    // A party's members changed (a flick on the pages, a choice, a rebuild).
    void markChanged(int party);
    bool isChanged(int party) const;
    Flow getFlow() const { return m_flow; }
    int getStartPage() const { return m_startPage; }

    void animeIn() override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void closeBegin() override;
    void onEnter() override;
    void onExit() override;
    virtual void responseCallback(CCObject* reply);

protected:
    PartyMakeLayer() = default;
    ~PartyMakeLayer() override = default;
    std::optional<int> getTraceType() const override { return 0; }

private:
    void onFooter(CCObject* screen);
    MainScene* mainScene();
    void openPages(int page, bool initialAlert, int slot);
    void openMemberPicker(const std::string& slotCardNo);
    void openWholePicker();
    void closingFlow();
    void comControl();
    void showError(const std::string& message);
    MyParty* party(int index) const;
    std::vector<std::string> slotsOf(int index) const;
    void setSlots(int index, const std::vector<std::string>& slots);

    int m_partyNo = 0;
    int m_subIndex = 0;
    int m_cardNo = 0;
    int m_nowPage = -1;
    bool m_initialAlert = true;
    Flow m_flow = Flow::None;
    bool m_anyChanged = false;
    int m_startPage = 0;
    int m_nextScreen = -1;
    // The footer asked to leave while a picker was open: its closing leads straight to leaving.
    bool m_leaveAsked = false;
    party::SendState m_send;
    party::SendStep m_sending;
};
