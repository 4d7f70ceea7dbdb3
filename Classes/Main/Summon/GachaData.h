#pragma once
// One page set of the summon top: the pictures of its strip, its banner and marquee text, its two pull
// buttons (picture, place and what they summon) and the price campaigns those buttons run under.

#include <string>

#include "CCArray.h"
#include "CCObject.h"
#include "GemGachaCampaignInfo.h"

class GachaData : public CCObject {
public:
    // The button identifiers: the gem single and ten pulls, and a button that is not shown. Any other
    // identifier is a collaboration summon's id.
    static constexpr const char* kRareOneGachaID = "RareOneGachaID";
    static constexpr const char* kRareTenGachaID = "RareTenGachaID";
    static constexpr const char* kNothingGachaID = "NothingGachaID";

    // Every field zero or empty.
    static GachaData* create();
    [[nodiscard]] virtual bool init() { return true; }

    // Image paths (CCString), in page order; never null.
    virtual CCArray* getTopImages() const { return m_topImages.get(); }
    virtual void setTopImages(CCArray* images) { m_topImages = images ? images : CCArray::create(); }
    virtual const std::string& getTelopString() const { return m_telop; }
    virtual void setTelopString(const std::string& text) { m_telop = text; }
    virtual const std::string& getBannerImage() const { return m_banner; }
    virtual void setBannerImage(const std::string& path) { m_banner = path; }
    virtual const std::string& getButtonOneImage() const { return m_buttonOne; }
    virtual void setButtonOneImage(const std::string& path) { m_buttonOne = path; }
    virtual const std::string& getButtonTenImage() const { return m_buttonTen; }
    virtual void setButtonTenImage(const std::string& path) { m_buttonTen = path; }
    virtual const std::string& getGachaOneID() const { return m_oneId; }
    virtual void setGachaOneID(const std::string& id) { m_oneId = id; }
    virtual const std::string& getGachaTenID() const { return m_tenId; }
    virtual void setGachaTenID(const std::string& id) { m_tenId = id; }
    virtual int getButtonOneX() const { return m_oneX; }
    virtual void setButtonOneX(int x) { m_oneX = x; }
    virtual int getButtonTenX() const { return m_tenX; }
    virtual void setButtonTenX(int x) { m_tenX = x; }
    virtual int getGachaImageID() const { return m_imageId; }
    virtual void setGachaImageID(int id) { m_imageId = id; }
    virtual GemGachaCampaignInfo* getOneGachaCampaignInfo() const { return m_oneCampaign.get(); }
    virtual void setOneGachaCampaignInfo(GemGachaCampaignInfo* campaign) { m_oneCampaign = campaign; }
    virtual GemGachaCampaignInfo* getTenGachaCampaignInfo() const { return m_tenCampaign.get(); }
    virtual void setTenGachaCampaignInfo(GemGachaCampaignInfo* campaign) { m_tenCampaign = campaign; }

protected:
    GachaData() : m_topImages(CCArray::create()) {}
    ~GachaData() override = default;

private:
    CCRefPtr<CCArray> m_topImages;
    std::string m_telop, m_banner, m_buttonOne, m_buttonTen, m_oneId, m_tenId;
    int m_oneX = 0, m_tenX = 0, m_imageId = 0;
    CCRefPtr<GemGachaCampaignInfo> m_oneCampaign, m_tenCampaign;
};
