#pragma once
// What a reward (an object type and an object id) is called, its icon and its counter word: youkai from
// the youkai table, items from the item table, everything else from the icon-image table. A youkai id or
// an object the tables do not hold gives empty texts.

#include <string>

class BundleInfos {
public:
    static constexpr int kObjTypeYoukai = 3;
    static constexpr int kObjTypeItem = 5;

    static std::string getObjectName(int objType, const std::string& objId);
    static std::string getIconFile(int objType, const std::string& objId);
    // "体" for youkai, "個" for everything else.
    static std::string getUnitName(int objType);

    BundleInfos() = delete;
};
