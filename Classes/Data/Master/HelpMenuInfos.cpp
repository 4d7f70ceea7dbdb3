#include "HelpMenuInfos.h"

#include "CCLog.h"
#include "CommonFunctions.h"

HelpMenuInfo* HelpMenuInfos::getHelpMenuInfoById(const std::string& id) const {
    return lvdata::findFirst<HelpMenuInfo>(m_mst_help.get(), [&id](HelpMenuInfo* row) { return row->getid() == id; });
}

CCArray* HelpMenuInfos::getChildrenById(const std::string& id) const {
    return lvdata::filter<HelpMenuInfo>(m_mst_help.get(), [&id](HelpMenuInfo* row) { return row->getparent_id() == id; });
}

bool HelpMenuInfos::hasFile(const std::string& id) const {
    HelpMenuInfo* row = getHelpMenuInfoById(id);
    if (!row || row->getfile().empty()) return false;
    if (!isSafePathName(row->getfile())) {
        CCLogError("HelpMenuInfos", "help entry '%s': page file '%s' is refused as a path piece", id.c_str(),
                   row->getfile().c_str());
        return false;
    }
    return true;
}
