#pragma once
// The banners' body texts, keyed by banner id, as the server's information call sends them.

#include "BannerInformation.h"
#include "CCDictionary.h"
#include "RecordFields.h"
#include "ParameterRows.h"
#include "ServerObject.h"

#define LV_BANNER_INFORMATION_DICT_FIELDS(FIELD, INHERITED) FIELD(Informations, Object<CCDictionary>)

class BannerInformationDict : public ServerObject {
public:
    CREATE_FUNC(BannerInformationDict)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_BANNER_INFORMATION_DICT_FIELDS)

    // The text of that banner, or null.
    BannerInformation* getInfoById(const std::string& id) const {
        return lvparam::rowForKey<BannerInformation>(m_Informations, id);
    }

protected:
    BannerInformationDict() = default;
    ~BannerInformationDict() override = default;
};
