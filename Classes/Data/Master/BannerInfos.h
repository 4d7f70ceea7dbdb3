#pragma once
// The event banners ("mst_banner"), in the file's order, and the two lists built from them: the home
// screen's rotation and the notice screen's events. The player's read marks live in
// "eventinformation.bin" in the writable folder.

#include "BannerInfo.h"

#define LV_BANNER_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_banner, RowArray<BannerInfo>)

class BannerInfos : public ParameterBase {
    LV_PARAMETER_CLASS(BannerInfos, nullptr, LV_BANNER_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(BannerInfos)

    enum SortTypes : int { kSortById = 702, kSortByPriority = 703, kSortByStartDatetime = 704 };

    static std::string getSaveFilePath();
    // The read marks: "eventinformation" + id -> the id; a new empty dictionary without a file.
    static CCDictionary* loadData();
    static void saveData(CCDictionary* marks);
    static void removeData();

    // Available banners flagged for the home screen, highest priority first; two banners are listed
    // twice (first, second, first, second) so the rotation alternates them.
    CCArray* getMyPageBannerArray() const;
    // Available banners flagged for the notice screen, latest start first.
    CCArray* getNoticeBannerArray() const;
    // How many banners of the array the player has not opened.
    static int getNewBannerCount(CCArray* banners);

    // 0 when a goes before b (its key is larger), 1 when after, 2 on equal keys or an unknown sort type.
    static int compare(const BannerInfo* a, const BannerInfo* b, int sortType);
    // A new array: descending by the key, ties by descending id, full ties in input order. An unknown
    // sort type keeps the input order.
    static CCArray* sort(CCArray* banners, int sortType);

    void dump() const override;

private:
    // Available rows in table order whose flag (visible or visible_information2) is 1, without the
    // gift-code entry where gift codes are hidden.
    CCArray* getListedBanners(int (BannerInfo::*flag)() const) const;
};
