#pragma once
// The player's campaign counters for gacha and store, as the server sends them: campaign key -> integer.

#include "ByteStream.h"
#include "CCDictionary.h"
#include "ReplyFields.h"
#include "ServerObject.h"

class CampaignInfo : public ServerObject {
public:
    CREATE_FUNC(CampaignInfo)
    bool init() override { return true; }

    // Campaign key -> CCInteger; retained.
    virtual CCDictionary* getgacha_campaign() const { return m_gachaCampaign; }
    virtual void setgacha_campaign(CCDictionary* v) { m_gachaCampaign = v; }
    virtual CCDictionary* getstore_campaign() const { return m_storeCampaign; }
    virtual void setstore_campaign(CCDictionary* v) { m_storeCampaign = v; }
#define LV_CAMPAIGN_INFO_REPLY(KEY, READ, WITHIN) \
    READ(gacha_campaign, IntegersByName, "gacha_campaign") READ(store_campaign, IntegersByName, "store_campaign")
    LV_RECORD_REPLY(CampaignInfo, replyFields, LV_CAMPAIGN_INFO_REPLY)

    // Both dictionaries as integer dictionaries, gacha first.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    CampaignInfo() = default;
    ~CampaignInfo() override = default;

private:
    CCRefPtr<CCDictionary> m_gachaCampaign;
    CCRefPtr<CCDictionary> m_storeCampaign;
};
