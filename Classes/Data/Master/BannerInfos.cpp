#include "BannerInfos.h"

#include <cstdlib>

#include "ConfigInfos.h"
#include "GameManager.h"
#include "ReadMarkFile.h"
#include "RowSearch.h"

namespace {

const ReadMarkFile& readMarks() {
    static const ReadMarkFile file("eventinformation.bin");
    return file;
}

bool isSerialCodeListed() {
    GameManager* hub = GameManager::sharedGameManager();
    if (hub->getAppType() == GameManager::AppTypes::ServerOlder) return false;
    // Without the configuration table nothing hides the entry, as with a table that lacks the switch.
    ConfigInfos* configs = hub->getConfigs();
    return !configs || configs->isSerialCodeDisplayed();
}

bool isSortType(int sortType) {
    return sortType == BannerInfos::kSortById || sortType == BannerInfos::kSortByPriority ||
           sortType == BannerInfos::kSortByStartDatetime;
}

double sortKey(const BannerInfo* banner, int sortType) {
    switch (sortType) {
        case BannerInfos::kSortById:
            return std::atof(banner->getid().c_str());
        case BannerInfos::kSortByPriority:
            return banner->getpriority();
        default:
            return banner->getstart_datetime();
    }
}

}  // namespace

std::string BannerInfos::getSaveFilePath() { return readMarks().path(); }
CCDictionary* BannerInfos::loadData() { return readMarks().load(); }
void BannerInfos::saveData(CCDictionary* marks) { readMarks().save(marks); }
void BannerInfos::removeData() { readMarks().remove(); }

CCArray* BannerInfos::getListedBanners(int (BannerInfo::*flag)() const) const {
    const bool serialCodeListed = isSerialCodeListed();
    return lvdata::filter<BannerInfo>(getmst_banner(), [&](BannerInfo* b) {
        if (!b->isAvailableBanner() || (b->*flag)() != 1) return false;
        return b->getfunction_id() != BannerInfo::kFunctionSerialCode || serialCodeListed;
    });
}

CCArray* BannerInfos::getMyPageBannerArray() const {
    CCArray* banners = sort(getListedBanners(&BannerInfo::getvisible), kSortByPriority);
    if (banners->count() == 2) {
        banners->addObject(banners->objectAtIndex(0));
        banners->addObject(banners->objectAtIndex(1));
    }
    return banners;
}

CCArray* BannerInfos::getNoticeBannerArray() const {
    return sort(getListedBanners(&BannerInfo::getvisible_information2), kSortByStartDatetime);
}

int BannerInfos::getNewBannerCount(CCArray* banners) {
    int count = 0;
    lvdata::forEach<BannerInfo>(banners, [&](BannerInfo* b) { count += b->isNew() ? 1 : 0; });
    return count;
}

int BannerInfos::compare(const BannerInfo* a, const BannerInfo* b, int sortType) {
    if (!isSortType(sortType)) return 2;
    const double ka = sortKey(a, sortType), kb = sortKey(b, sortType);
    if (ka == kb) return 2;
    return ka > kb ? 0 : 1;
}

CCArray* BannerInfos::sort(CCArray* banners, int sortType) {
    CCArray* sorted = CCArray::create();
    const bool known = isSortType(sortType);
    lvdata::forEach<BannerInfo>(banners, [&](BannerInfo* banner) {
        if (!known) {
            sorted->addObject(banner);
            return;
        }
        lvdata::insertSorted(sorted, banner, [sortType](BannerInfo* item, BannerInfo* placed) {
            const int byKey = compare(item, placed, sortType);
            return byKey == 0 || (byKey == 2 && compare(item, placed, kSortById) == 0);
        });
    });
    return sorted;
}

void BannerInfos::dump() const { SOutil::for_each(getmst_banner(), SOutil::dumper<BannerInfo>()); }
