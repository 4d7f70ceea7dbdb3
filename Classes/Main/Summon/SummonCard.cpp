/*
 * Turns the entries of a summon reply into SummonCard values and drives the card animation from
 * them. readCard joins the drawn character with its master row, createCardPlayer swaps in the
 * pictures that hold for the whole animation, and playCardScene then sets names and decoration
 * afresh for one scene at a time. addToBox and takeGemReply carry the same reply into the records
 * held by GameManager and the player. readCard leaves isNew alone, so it has to be set before a
 * scene that shows the new marks is played.
 */
#include "SummonCard.h"

#include <vector>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyGemGacha.h"
#include "PlayerInfo.h"
#include "SoundManager.h"
#include "UserInfo.h"

namespace summon {

namespace {

constexpr const char* kTag = "SummonCard";
constexpr int kTagName = 101, kTagReading = 102;
constexpr float kNameSize = 48, kReadingSize = 18;
constexpr ccColor3B kBlack{0, 0, 0};
constexpr int kPlainRarity = 2;

// Symbol numbers differ from scene to scene, hence one list each. playCardScene walks a list until
// a negative entry, so a list without its −1 would be read past its end.
constexpr int kInPlain[] = {19, 20, 21, 5, 6, 7, 8, -1};
constexpr int kShownPlain[] = {12, 13, 14, -1};
constexpr int kShownOld[] = {15, 16, 17, 18, -1};
constexpr int kOutPlain[] = {10, 11, 12, -1};

MyCharacter* characterOf(CCDictionary* characters, const std::string& key) {
    return characters ? dynamic_cast<MyCharacter*>(characters->objectForKey(key)) : nullptr;
}

}  // namespace

const CardScene kCardIn{2, 17, 18, kInPlain, nullptr};
const CardScene kCardShown{3, 10, 11, kShownPlain, kShownOld};
const CardScene kCardOut{4, 8, 9, kOutPlain, nullptr};

// Integer keys become decimal text, so 7 is returned as "7"; keys of other types are left out. A
// null dictionary gives an empty list.
std::vector<std::string> keysOf(CCDictionary* characters) {
    std::vector<std::string> keys;
    CCArray* all = characters ? characters->allKeys() : nullptr;
    for (unsigned int i = 0; all && i < all->count(); ++i) {
        CCObject* key = all->objectAtIndex(i);
        if (auto* text = dynamic_cast<CCString*>(key)) keys.push_back(text->getCString());
        else if (auto* n = dynamic_cast<CCInteger*>(key)) keys.push_back(std::to_string(n->getValue()));
    }
    return keys;
}

// The card is written only after both lookups succeed, so a failure never leaves it half filled.
bool readCard(CCDictionary* characters, const std::string& key, SummonCard* card) {
    MyCharacter* character = characterOf(characters, key);
    CharacterInfos* infos = GameManager::sharedGameManager()->getCharacters();
    CharacterInfo* info = character && infos ? infos->getCharacterInfoById(character->getCharacterId()) : nullptr;
    if (!info) {
        CCLogError(kTag, "summoned card '%s' has no youkai row", key.c_str());
        return false;
    }
    card->cardNo = key;
    card->imageId = info->getid();
    card->rarity = info->getrarity();
    card->attribute = info->getattribute();
    // The bonus count belongs to this one drawn character; the fields around it come from the
    // master row shared by its kind.
    card->bonusCount = character->getBonusNum();
    card->name = info->getname();
    card->reading = info->getkana_name();
    return true;
}

// False can also mean that the entry or the box is missing, not just that the youkai was already
// known.
bool addToBox(CCDictionary* characters, const std::string& key) {
    MyCharacter* character = characterOf(characters, key);
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return character && box && box->addCharacter(character);
}

// The reply's gem counts replace the player's, they are not added. Without a player record they
// are skipped, but the campaign counts are still taken.
void takeGemReply(MyGemGacha* reply) {
    if (!reply) return;
    if (PlayerInfo* player = UserInfo::getHubPlayerInfo()) {
        player->setGem(reply->getGem());
        player->setFreeGem(reply->getFreeGem());
    }
    CampaignInfo* campaigns = GameManager::sharedGameManager()->getMyCampaignInfo();
    CCDictionary* used = campaigns ? campaigns->getgacha_campaign() : nullptr;
    // The loop below stores nothing without a dictionary, so one is made when the record has none
    // yet.
    if (campaigns && !used) {
        used = CCDictionary::create();
        campaigns->setgacha_campaign(used);
    }
    CCDictionary* counts = reply->getGachaCampaignDict();
    // Only the campaigns named in the reply are overwritten; others keep their count. A null
    // dictionary yields no keys, so the body never touches it.
    for (const std::string& key : keysOf(counts)) {
        auto* n = dynamic_cast<CCInteger*>(counts->objectForKey(key));
        if (n && used) used->setObject(CCInteger::create(n->getValue()), key);
    }
}

CCFlashPlayer* createCardPlayer(const SummonCard& card) {
    CCFlashPlayer* player = CCFlashPlayer::create(kCardAnimation);
    if (!player) {
        CCLogError(kTag, "the card animation '%s' cannot be loaded", kCardAnimation);
        return nullptr;
    }
    // The first argument names the sample picture inside the artwork, the second its replacement.
    // Attribute 3, for example, loads "ingame/attribute_3.png".
    player->setChangeImageData("100050_out_body.png", CharacterInfo::getBodyFileName(card.imageId).c_str());
    player->setChangeImageData("attribute_1.png", ("ingame/attribute_" + std::to_string(card.attribute) + ".png").c_str());
    const std::string rarity = CharacterInfo::getRarityLargeIconFileName(card.rarity);
    // With no icon name for the rarity, the artwork's sample picture stays.
    if (!rarity.empty()) player->setChangeImageData("rarity_156x82_N.png", rarity.c_str());
    return player;
}

// The end callback is registered before the scene starts, and sprites are removed after it is set,
// because the symbol numbers refer to that scene.
void playCardScene(CCFlashPlayer* player, const SummonCard& card, const CardScene& scene, CCNode* target,
                   SEL_CallFuncN end) {
    if (!player) return;
    if (target && end) player->setEndCallbackOnce(target, end);
    player->setSceneForIndex(static_cast<unsigned int>(scene.scene));
    FontManager* fonts = FontManager::sharedFontManager();
    FlashManager* flash = FlashManager::sharedFlashManager();
    // The player is reused from scene to scene, so the labels of the previous one go first;
    // otherwise names would pile up under the same tag.
    if (player->getChildByTag(kTagName)) player->removeChildByTag(kTagName, true);
    if (player->getChildByTag(kTagReading)) player->removeChildByTag(kTagReading, true);
    fonts->setTTFontToFlash(player, scene.nameSymbol, card.name, FontManager::kTTFFontChiauHei, kNameSize, kBlack, 1,
                            kTagName, 1);
    fonts->setTTFontToFlash(player, scene.readingSymbol, card.reading, FontManager::kTTFFontChiauHei, kReadingSize,
                            kBlack, 1, kTagReading, 1);
    // Rarities 1 and 2 lose the decoration, 3 and above keep it.
    if (card.rarity <= kPlainRarity)
        for (const int* s = scene.plainRemoved; *s >= 0; ++s) flash->removeFlashSprite(player, *s);
    // Only the shown scene carries a list here: a youkai that is not new loses symbols 15 to 18.
    // For the other scenes the null check prevents the walk.
    if (!card.isNew && scene.oldRemoved)
        for (const int* s = scene.oldRemoved; *s >= 0; ++s) flash->removeFlashSprite(player, *s);
}

// The voice goes by the master row's ID, not by the card number.
void playCardVoice(const SummonCard& card) {
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayVoiceByCharacterID(card.imageId, kCardVoiceKind, nullptr, nullptr, false);
    sound->PlaySE(kCardSound);
}

}  // namespace summon
