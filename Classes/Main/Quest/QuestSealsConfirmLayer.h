#pragma once
// The question whether to give up a sealed quest's items to open it. The question itself (the item, the
// unlock request) comes later; until then it closes as soon as it has opened, answering no choice, so the
// sealed list goes on.

#include "CCObject.h"
#include "PopupLayer.h"
#include "SpecialQuestSealsInfo.h"

class QuestSealsConfirmLayer : public PopupLayer {
public:
    static QuestSealsConfirmLayer* create(CCLayer* parent);

    virtual SpecialQuestSealsInfo* getSealsInfo() const { return m_sealsInfo; }
    virtual void setSealsInfo(SpecialQuestSealsInfo* info) { m_sealsInfo = info; }
    void animeIn() override;

protected:
    QuestSealsConfirmLayer() = default;
    ~QuestSealsConfirmLayer() override = default;

private:
    CCRefPtr<SpecialQuestSealsInfo> m_sealsInfo;
};
