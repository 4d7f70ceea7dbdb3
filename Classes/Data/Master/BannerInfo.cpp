#include "BannerInfo.h"

#include <cstdio>

#include "BannerInformationDict.h"
#include "BannerInfos.h"
#include "CCValue.h"
#include "GameManager.h"
#include "ParameterPeriodBase.h"

bool BannerInfo::isAvailableBanner() const {
    if (m_os_type != kOsAll && m_os_type != kOsAndroid) return false;
    return ParameterPeriodBase::isPeriodAvailable(m_start_datetime, m_finish_datetime);
}

std::string BannerInfo::getBannerImagePath(int imageId) {
    char path[64];
    std::snprintf(path, sizeof path, "png/banner/banner_%d.png", imageId);
    return path;
}

std::string BannerInfo::getBodyText() const {
    BannerInformationDict* texts = GameManager::sharedGameManager()->getBannerInfoDict();
    BannerInformation* text = texts ? texts->getInfoById(m_id) : nullptr;
    return text ? text->getinformation2_body_text() : std::string();
}

std::string BannerInfo::getSaveKey() const { return "eventinformation" + m_id; }

bool BannerInfo::isNew() const {
    return dynamic_cast<CCString*>(BannerInfos::loadData()->objectForKey(getSaveKey())) == nullptr;
}

void BannerInfo::setAlreadyRead() const {
    CCDictionary* marks = BannerInfos::loadData();
    marks->setObject(CCString::create(m_id), getSaveKey());
    BannerInfos::saveData(marks);
}
