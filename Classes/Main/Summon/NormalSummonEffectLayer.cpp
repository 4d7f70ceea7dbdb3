/*
 * Sends the five remembered material amounts to the server and takes the summoned character from
 * the reply. The amounts come from the setting data, where NormalSummonLayer::goSummon stores them
 * before it asks for this screen. takeReply also brings the player's material stock, the summon
 * log and the box up to date, and nextScreen relies on those new figures.
 */
#include "NormalSummonEffectLayer.h"

#include "AmfLoader.h"
#include "GameManager.h"
#include "MyCharacterDictionary.h"
#include "MyNormalGacha.h"
#include "MyNormalGachaLogs.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SummonRules.h"
#include "UserInfo.h"

NormalSummonEffectLayer* NormalSummonEffectLayer::create(MainScene* scene) {
    auto* layer = new NormalSummonEffectLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void NormalSummonEffectLayer::sendRequest() {
    SettingData* s = GameManager::sharedGameManager()->getSettingData();
    if (!s) return;
    // The reply goes to the inherited endRequest, so this class supplies only the request and the
    // reading of its answer.
    AmfLoader::sharedAmfLoader()->requestNormalGacha(this, callfuncO_selector(RareOneSummonEffectLayer::endRequest),
                                                     s->getNormalSummonSozaiA(), s->getNormalSummonSozaiB(),
                                                     s->getNormalSummonSozaiC(), s->getNormalSummonSozaiD(),
                                                     s->getNormalSummonSozaiE());
}

bool NormalSummonEffectLayer::takeReply(ServerObject* reply) {
    auto* gacha = dynamic_cast<MyNormalGacha*>(reply);
    CCDictionary* characters = gacha ? gacha->getCharacterDic() : nullptr;
    const std::vector<std::string> keys = summon::keysOf(characters);
    // Only the first character is used. With none, or one that readCard rejects, the method fails
    // before stock, log or box is touched.
    if (keys.empty() || !summon::readCard(characters, keys.front(), &m_card)) return false;
    if (PlayerInfo* player = UserInfo::getHubPlayerInfo()) {
        const int left[5] = {gacha->getMaterialWood(), gacha->getMaterialFire(), gacha->getMaterialEarth(),
                             gacha->getMaterialMetal(), gacha->getMaterialWater()};
        // The reply holds what is left, so the stock is overwritten, not reduced. Attribute types
        // count from 1, the array from 0.
        for (int m = 0; m < 5; ++m) player->setMaterialNum(static_cast<AttributeTypes>(m + 1), left[m]);
    }
    GameManager* hub = GameManager::sharedGameManager();
    if (gacha->getMyNormalGachaLog() && hub->getMyNormalGachaLogs())
        hub->getMyNormalGachaLogs()->addMyNormalGachaLog(gacha->getMyNormalGachaLog());
    m_card.isNew = summon::addToBox(characters, keys.front());
    return true;
}

int NormalSummonEffectLayer::nextScreen() const {
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    if (!player || !box || box->getTotalCardCount() > player->getMaxCharacter()) return summon::kScreenTop;
    // A summon draws on all five materials, so a single one below the minimum is enough to send
    // the player to the top.
    for (int m = 1; m <= 5; ++m)
        if (player->getMaterialNum(static_cast<AttributeTypes>(m)) < summon::kMinAmount) return summon::kScreenTop;
    return summon::kScreenNormal;
}
