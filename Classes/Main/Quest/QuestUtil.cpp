#include "QuestUtil.h"

#include "AmfLoader.h"
#include "BondQuestInfo.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainLayer.h"
#include "NormalQuestDetailInfo.h"
#include "PlayerInfo.h"
#include "MainScene.h"
#include "QuestData.h"
#include "SettingData.h"
#include "TutorialPopup.h"

namespace {

constexpr const char* kTag = "QuestUtil";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kLeft = 0, kCentre = 1;
constexpr float kTitleSize = 30, kAreaNameSize = 24;
constexpr int kNumberFont = 1, kPercentFont = 7;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }

bool cleared(const QuestData* record) { return record && record->getQuestStatus() == QuestData::kQuestCleared; }

}  // namespace

CCFlashPlayer* QuestUtil::createQuestList(int scene, int sizeMode) {
    CCFlashPlayer* player = CCFlashPlayer::create(kListAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kListAnimation);
        return nullptr;
    }
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    MainLayer::setFlashSpriteSizeToPlayer(player, sizeMode);
    return player;
}

void QuestUtil::setTitle(CCFlashPlayer* player, int symbol, const std::string& text) {
    fonts()->addTTFontToFlash(player, symbol, text, FontManager::kTTFFontChiauHei, kTitleSize, kWhite, kLeft, 0, kCentre);
}

void QuestUtil::setAreaName(CCFlashPlayer* player, int symbol, const std::string& text) {
    fonts()->setTTFontToFlash(player, symbol, text, FontManager::kTTFFontChiauHei, kAreaNameSize, kWhite, kLeft, 0,
                              kCentre);
}

void QuestUtil::setStamina(CCFlashPlayer* player, int symbol, int value) {
    fonts()->addBMFontToFlash(player, symbol, std::to_string(value), kNumberFont, 1, 0);
}

void QuestUtil::setAttack(CCFlashPlayer* player, int symbol, int value) { setStamina(player, symbol, value); }

void QuestUtil::setNewIcon(CCFlashPlayer* player, int symbol, bool shown) {
    if (!player) return;
    if (!shown) {
        flash()->removeFlashObject(player, symbol);
        return;
    }
    CCFlashPlayer* mark = CCFlashPlayer::create(kPartsAnimation);
    if (!mark) {
        CCLogError(kTag, "animation '%s' could not be loaded for the new mark", kPartsAnimation);
        return;
    }
    mark->setSceneForIndex(kNewMarkScene);
    flash()->setFlashPlayerOnFlashPlayer(player, symbol, mark);
}

void QuestUtil::setCompIcon(CCFlashPlayer* player, int symbol, bool shown) {
    if (!shown) flash()->removeFlashSprite(player, symbol);
}

void QuestUtil::createPercentageFont(CCFlashPlayer* player, int symbol, const std::string& text, int percent, int tag) {
    fonts()->setBMFontToFlash(player, symbol, text + std::to_string(percent) + "%", kPercentFont, 0, tag);
}

std::string QuestUtil::titlePicture(const QuestData* record, const std::string& enemyId) {
    if (!cleared(record)) return kRiddlePicture;
    return enemyId.empty() ? kClearedPicture : CharacterInfo::getFaceIconFileName(enemyId, false);
}

int QuestUtil::attributeIcons(const int (&flags)[5], const char* (&out)[5]) {
    int count = 0;
    for (int a = 0; a < 5; ++a)
        if (flags[a] == 1) out[count++] = kAttributeIcons[a];
    return count;
}

void QuestUtil::setAttributeIcons(CCFlashPlayer* player, int firstSymbol, const int (&flags)[5]) {
    const char* icons[5] = {};
    const int count = attributeIcons(flags, icons);
    for (int i = 0; i < count; ++i) flash()->changeDisplayFrameOfFlashSprite(player, firstSymbol + i, icons[i]);
}

CCFlashPlayer* QuestUtil::createNormalQuestDetailList(NormalQuestDetailInfo* detail, QuestData* record) {
    if (!detail) return nullptr;
    CCFlashPlayer* row = createQuestList(kSceneNormalDetail, kRowSizeMode);
    if (!row) return nullptr;
    setAreaName(row, kSymbolName, detail->getname());
    setTitle(row, kSymbolDescription, detail->getdescription());
    setStamina(row, kSymbolStamina, detail->getRealStamina());
    setStamina(row, kSymbolBattles, detail->getbattle());
    setNewIcon(row, kSymbolNewMark, record && record->getIsNewQuest());
    setCompIcon(row, kSymbolClearMark, cleared(record));
    flash()->changeDisplayFrameOfFlashSprite(row, kSymbolTitlePicture, titlePicture(record, detail->getmst_enemy_id()));
    const int flags[5] = {detail->geticon_wood(), detail->geticon_fire(), detail->geticon_earth(),
                          detail->geticon_metal(), detail->geticon_water()};
    setAttributeIcons(row, kSymbolFirstIcon, flags);
    return row;
}

CCFlashPlayer* QuestUtil::createBondQuestDetailList(CCFlashPlayer* base, BondQuestInfo* quest, QuestData* record) {
    if (!base || !quest) return nullptr;
    CCFlashPlayer* row = base->copySceneWithIndex(kSceneBondDetail);
    if (!row) return nullptr;
    MainLayer::setFlashSpriteSizeToPlayer(row, kRowSizeMode);
    setAreaName(row, kSymbolName, quest->getname());
    setTitle(row, kSymbolDescription, quest->getdescription());
    setStamina(row, kSymbolStamina, quest->getstamina());
    setStamina(row, kSymbolBattles, quest->getbattle());
    setNewIcon(row, kSymbolBondNewMark, record && record->getIsNewQuest());
    setCompIcon(row, kSymbolBondClearMark, cleared(record));
    CharacterInfos* characters = GameManager::sharedGameManager()->getCharacters();
    if (CharacterInfo* youkai = characters ? characters->getCharacterInfoById(quest->getmst_character_id()) : nullptr) {
        flash()->changeDisplayFrameOfFlashSprite(row, kSymbolTitlePicture, youkai->getFaceIconFileName(false));
        flash()->changeDisplayFrameOfFlashSprite(row, kSymbolBondAttribute,
                                                 "png/parts/attribute_" + std::to_string(youkai->getattribute()) + ".png");
    }
    const int flags[5] = {quest->geticon_wood(), quest->geticon_fire(), quest->geticon_earth(), quest->geticon_metal(),
                          quest->geticon_water()};
    setAttributeIcons(row, kSymbolBondFirstIcon, flags);
    return row;
}

namespace {

CCFlashPlayer* badge(CCNode* target, SEL_CallFuncN endCallback, int scene) {
    CCFlashPlayer* badge = CCFlashPlayer::create(QuestUtil::kBadgeAnimation);
    if (!badge) {
        CCLogError(kTag, "animation '%s' could not be loaded", QuestUtil::kBadgeAnimation);
        return nullptr;
    }
    badge->setSceneForIndex(static_cast<unsigned int>(scene));
    if (target && endCallback) badge->setEndCallbackOnce(target, endCallback);
    return badge;
}

}  // namespace

CCFlashPlayer* QuestUtil::createBtnTap(CCFlashPlayer* player, int symbol, CCNode* target, SEL_CallFuncN endCallback,
                                       int scene) {
    CCFlashPlayer* made = badge(target, endCallback, scene);
    if (!made) return nullptr;
    MainLayer::setFlashSpriteSizeToPlayer(made, 0);
    if (CCNode* at = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr) {
        const CCSize size = at->getContentSize();
        made->setPosition(CCPoint(at->getPosition().x + size.width / 2, at->getPosition().y - size.height / 2));
    }
    return made;
}

CCFlashPlayer* QuestUtil::createQuestCharm(CCFlashPlayer* player, int symbol, CCNode* target, SEL_CallFuncN endCallback,
                                           int scene) {
    CCFlashPlayer* made = badge(target, endCallback, scene);
    if (!made) return nullptr;
    flash()->setVisibleToNode(made, 0, false);
    CCNode* at = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr;
    CCNode* own = made->getObjectFromIndex(1);
    if (at && own)
        made->setPosition(CCPoint(at->getPosition().x - own->getPosition().x, at->getPosition().y - own->getPosition().y));
    return made;
}

void QuestFirstVisit::showOnce(MainScene* scene, CCObject* owner) const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (!settings || (settings->*shown)()) return;
    (settings->*mark)(true);
    AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(owner, nullptr, step);
    TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr;
    if (!popup) return;
    scene->addDialog(popup);
    popup->show(key, false, true);
    if (popup->isFinished()) scene->removeDialog();
}

QuestStartCheck checkQuestStart(const PlayerInfo* player, int ownedYoukai, int cost) {
    if (!player) return QuestStartCheck::kShortOfStamina;
    if (player->getMaxStamina() < cost) return QuestStartCheck::kOverMaxStamina;
    if (ownedYoukai > player->getMaxCharacter()) return QuestStartCheck::kBoxFull;
    if (player->getStamina() < cost) return QuestStartCheck::kShortOfStamina;
    return QuestStartCheck::kGo;
}
