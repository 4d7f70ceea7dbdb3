#include "HelpMenuInfos.h"

#include "CCLog.h"
#include "CommonFunctions.h"

HelpMenuInfo* HelpMenuInfos::getHelpMenuInfoById(const std::string& id) const {
    return lvparam::firstRow<HelpMenuInfo>(m_mst_help, [&id](HelpMenuInfo* row) { return row->getid() == id; });
}

CCArray* HelpMenuInfos::getChildrenById(const std::string& id) const {
    CCArray* children = CCArray::create();
    if (m_mst_help)
        for (CCObject* o : *m_mst_help)
            if (auto* row = dynamic_cast<HelpMenuInfo*>(o); row && row->getparent_id() == id) children->addObject(row);
    return children;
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
