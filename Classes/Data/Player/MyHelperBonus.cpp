/*
 * Builds the popup text in two steps: it first joins the materials received into one list, then
 * picks the sentence by whether that list is empty.
 */
#include "MyHelperBonus.h"

#include "CCValue.h"
#include "GameManager.h"
#include "IconImageInfos.h"

namespace {

std::string materialName(int attribute) {
    IconImageInfos* icons = GameManager::sharedGameManager()->getIconImageInfos();
    IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(attribute) : nullptr;
    // Without an icon row the name is empty, but the amount is still listed.
    return icon ? icon->getview_name() : std::string();
}

}  // namespace

std::string MyHelperBonus::getMessage() const {
    std::string materials;
    // Relies on the attribute values from wood to water being consecutive; amounts of 3, 0 and 2
    // give two entries with one separator.
    for (int attribute = kAttributeWood; attribute <= kAttributeWater; ++attribute) {
        const int count = getHelperMaterialNum(static_cast<AttributeTypes>(attribute));
        if (count == 0) continue;
        if (!materials.empty()) materials += "、";
        materials +=
            CCString::createWithFormat("%s : %d個", materialName(attribute).c_str(), count)->getString();
    }
    if (materials.empty())
        return CCString::createWithFormat("幫助了%d名的妖友和%d名的用戶！", m_helper_friend,
                                          m_helper_stranger)
            ->getString();
    return CCString::createWithFormat("幫助了%d名的妖友和%d名的用戶，獲得了%s的回禮！%s", m_helper_friend,
                                      m_helper_stranger, materials.c_str(),
                                      m_overflow ? "超過\n所持上限的素材已廢棄。" : "")
        ->getString();
}
