#include "BundleInfos.h"

#include "CharacterInfos.h"
#include "GameManager.h"
#include "IconImageInfos.h"
#include "ItemInfos.h"

namespace {

CharacterInfo* youkaiRow(const std::string& id) {
    CharacterInfos* youkai = GameManager::sharedGameManager()->getCharacters();
    return youkai ? youkai->getCharacterInfoById(id) : nullptr;
}

IconImageInfo* iconRow(int objType, const std::string& objId) {
    IconImageInfos* icons = GameManager::sharedGameManager()->getIconImageInfos();
    return icons ? icons->getIconImageInfo(objType, objId) : nullptr;
}

}  // namespace

std::string BundleInfos::getObjectName(int objType, const std::string& objId) {
    if (objType == kObjTypeYoukai) {
        CharacterInfo* row = youkaiRow(objId);
        return row ? row->getname() : std::string();
    }
    if (objType == kObjTypeItem) {
        ItemInfos* items = GameManager::sharedGameManager()->getItemInfos();
        ItemInfo* item = items ? items->getItemInfoById(objId) : nullptr;
        return item ? item->getname() : std::string();
    }
    IconImageInfo* icon = iconRow(objType, objId);
    return icon ? icon->getview_name() : std::string();
}

std::string BundleInfos::getIconFile(int objType, const std::string& objId) {
    if (objType == kObjTypeYoukai) {
        CharacterInfo* row = youkaiRow(objId);
        return row ? row->getFaceIconFileName(false) : std::string();
    }
    IconImageInfo* icon = iconRow(objType, objId);
    return icon ? icon->getIconFile() : std::string();
}

std::string BundleInfos::getUnitName(int objType) { return objType == kObjTypeYoukai ? "体" : "個"; }
