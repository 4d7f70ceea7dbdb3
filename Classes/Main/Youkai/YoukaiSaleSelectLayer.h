#pragma once
// The sale picker. So far only what the youkai-box-full dialog needs of it: a popup that its opener sets
// up with the party members (offered) and the parties' leaders (not to be chosen), adds and opens, and
// that reports its closing through the opener's close check. The picker itself comes with the youkai
// screens; until then it closes as soon as it has opened.

#include "CCArray.h"
#include "PopupLayer.h"

class YoukaiSaleSelectLayer : public PopupLayer {
public:
    CREATE_FUNC(YoukaiSaleSelectLayer)

    void animeIn() override {
        PopupLayer::animeIn();
        closeUnbuilt("YoukaiSaleSelectLayer");
    }

    // Card numbers (CCString); retained.
    virtual void setMemberList(CCArray* list) { m_memberList = list; }
    virtual CCArray* getMemberList() const { return m_memberList; }
    virtual void setLeaderUnselectList(CCArray* list) { m_leaderUnselectList = list; }
    virtual CCArray* getLeaderUnselectList() const { return m_leaderUnselectList; }

protected:
    YoukaiSaleSelectLayer() = default;
    ~YoukaiSaleSelectLayer() override = default;

private:
    CCRefPtr<CCArray> m_memberList;
    CCRefPtr<CCArray> m_leaderUnselectList;
};
