/*
 * Loads the tip table from a file of its own and finds the tips of one type in it.
 */
#include "TipInfos.h"

#include "CCLog.h"
#include "GameManager.h"

TipInfos* TipInfos::deserialize(const std::string& path) {
    TipInfos* table = create();
    if (!table) return nullptr;
    std::unique_ptr<picojson::value> json = GameManager::readJsonFile(path);
    // When this test fails the table stays as create() made it, so callers need not tell a bad
    // file from one without tips.
    if (json && json->is<picojson::object>()) {
        table->fromJson(json->get<picojson::object>());
    } else {
        CCLogError("TipInfos", "'%s' holds no tips; none are shown", path.c_str());
    }
    return table;
}

CCArray* TipInfos::getTipInfosByType(int type) const {
    if (!m_mst_tip) return nullptr;
    // The keys are decimal text, so type 2 is looked up as "2".
    auto* tips = dynamic_cast<TipDict*>(m_mst_tip->objectForKey(std::to_string(type)));
    return tips ? tips->getmst_tip() : nullptr;
}
