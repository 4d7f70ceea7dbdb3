#pragma once
// The marquee lines ("mst_marquee"), in the file's order.

#include "MarqueeInfo.h"

#define LV_MARQUEE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_marquee, RowArray<MarqueeInfo>)

class MarqueeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(MarqueeInfos, nullptr, LV_MARQUEE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(MarqueeInfos)

    // Of the lines in their period, the one with the greatest id (of equal ids the later row); null when
    // none runs.
    MarqueeInfo* getCurrentMarqueeInfo() const;
};
