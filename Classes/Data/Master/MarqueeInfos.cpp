#include "MarqueeInfos.h"

#include "ParameterRows.h"

MarqueeInfo* MarqueeInfos::getCurrentMarqueeInfo() const {
    MarqueeInfo* current = nullptr;
    lvparam::forEachRow<MarqueeInfo>(m_mst_marquee.get(), [&](MarqueeInfo* row) {
        if (row->isAvailable() && (!current || row->getid() >= current->getid())) current = row;
    });
    return current;
}
