#include "MarqueeInfos.h"

#include "RowSearch.h"

MarqueeInfo* MarqueeInfos::getCurrentMarqueeInfo() const {
    MarqueeInfo* current = nullptr;
    lvdata::forEach<MarqueeInfo>(m_mst_marquee.get(), [&](MarqueeInfo* row) {
        if (row->isAvailable() && (!current || row->getid() >= current->getid())) current = row;
    });
    return current;
}
