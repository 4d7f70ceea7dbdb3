#pragma once
// One event banner of the home screen and of the notice screen's event list: its period, platform,
// priority, picture and link. Whether the player has opened it is a read mark on the device.

#include "ParameterBase.h"

#define LV_BANNER_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(finish_datetime, Double)              \
    FIELD(function_id, Int)                     \
    FIELD(id, String)                           \
    FIELD(image_id, Int)                        \
    FIELD(priority, Int)                        \
    FIELD(start_datetime, Double)               \
    FIELD(url, String)                          \
    FIELD(visible, Int)                         \
    FIELD(visible_information2, Int)            \
    FIELD(os_type, Int)

class BannerInfo : public ParameterBase {
    LV_PARAMETER_CLASS(BannerInfo, nullptr, LV_BANNER_INFO_FIELDS)

    // What function_id opens; the gift-code entry is listed only where gift codes are shown.
    static constexpr int kFunctionSerialCode = 3;
    // os_type: 0 every platform, 1 iOS only (never shown here), 2 Android only.
    static constexpr int kOsAll = 0;
    static constexpr int kOsAndroid = 2;

    // In its period at the server clock (both ends included) and meant for this platform.
    bool isAvailableBanner() const;
    static std::string getBannerImagePath(int imageId);
    std::string getBannerImagePath() const { return getBannerImagePath(m_image_id); }
    // The body text the server's information call sent for this banner; empty without one.
    std::string getBodyText() const;

    // "eventinformation" + id, the banner's key in the read-mark file.
    std::string getSaveKey() const;
    bool isNew() const;
    void setAlreadyRead() const;

    // The cache keeps its own order: the id after the url.
    LV_PARAMETER_KEPT_ORDER("finish_datetime", "function_id", "image_id", "start_datetime", "url", "id",
                            "priority", "visible", "visible_information2", "os_type")
};
