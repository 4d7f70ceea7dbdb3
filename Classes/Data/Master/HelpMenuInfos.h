#pragma once
// The help tree ("mst_help"), in table order. Not one of the cached master tables: the help screen reads
// "json/mst_help.enc" each time it opens.

#include "HelpMenuInfo.h"
#include "RowSearch.h"

#define LV_HELP_MENU_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_help, RowArray<HelpMenuInfo>)

class HelpMenuInfos : public ParameterBase {
    LV_PARAMETER_CLASS(HelpMenuInfos, nullptr, LV_HELP_MENU_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(HelpMenuInfos)

    // The first entry with that id, or null.
    HelpMenuInfo* getHelpMenuInfoById(const std::string& id) const;
    // A new array of the entries whose parent is id, in table order.
    CCArray* getChildrenById(const std::string& id) const;
    // Whether the entry is a page: its file is not empty and, as it becomes part of the page's path, is
    // a plain name (one that could leave the help folder is refused, logged).
    bool hasFile(const std::string& id) const;
};
