#pragma once
// The collaboration summons ("mst_collaboration_gacha"), in the file's order.

#include "CollaborationGachaInfo.h"

#define LV_COLLABORATION_GACHA_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_collaboration_gacha, RowArray<CollaborationGachaInfo>)

class CollaborationGachaInfos : public ParameterBase {
    LV_PARAMETER_CLASS(CollaborationGachaInfos, nullptr, LV_COLLABORATION_GACHA_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(CollaborationGachaInfos)

    void dump() const override { SOutil::for_each(getmst_collaboration_gacha(), SOutil::dumper<CollaborationGachaInfo>()); }
};
