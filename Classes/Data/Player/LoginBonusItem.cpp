/*
 * Resolves a reward's icon path from its object type and id.
 */
#include "LoginBonusItem.h"

#include "BundleInfos.h"

std::string LoginBonusItem::getIconFilePath() const { return BundleInfos::getIconFile(m_Obj_type, m_Obj_id); }
