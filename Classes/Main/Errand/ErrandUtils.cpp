/*
 * Turns errand records and server replies into what the errand screens draw, charge and store. The
 * functions keep no state of their own: they work on their arguments and on the records reached
 * through the shared GameManager, so a change made here is seen by whatever reads those records
 * next. Drawing helpers put faces, gauges and icons into symbols of a clip, while the cost and cap
 * helpers only calculate. For a reply, isAccepted has to be asked first, because applyStamina and
 * applyFinish write its values without looking at its status; openReplyDialog handles the refused
 * or null ones.
 */
#include "ErrandUtils.h"

#include <algorithm>
#include <cmath>

#include "AttributeTypes.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "DialogLayer.h"
#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "CharacterInfo.h"
#include "ErrandInfo.h"
#include "ErrandMaterialAttributeInfo.h"
#include "ErrandMaterialAttributeInfos.h"
#include "ErrandMaterialSpeciesInfo.h"
#include "ErrandMaterialSpeciesInfos.h"
#include "ErrandResultData.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "PlayerInfo.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace ErrandUtils {

namespace {
constexpr const char* kTag = "ErrandUtils";
constexpr float kPressScale = 1.05f;
GameManager* hub() { return GameManager::sharedGameManager(); }
}  // namespace

// Looked up anew on each call, and null as long as the hub has no user record, so callers test the
// result before using it.
PlayerInfo* playerInfo() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

// A flash symbol is switched off through its own flag; a plain sprite gets an empty texture
// rectangle instead. A null node or one of another class fails both casts and is left as it is.
void clearSprite(CCNode* node) {
    if (auto* symbol = dynamic_cast<CCFlashSprite*>(node)) {
        symbol->setDrawable(false);
        return;
    }
    auto* sprite = dynamic_cast<CCSprite*>(node);
    if (!sprite) return;
    // The size is read before the rectangle is emptied, because setTextureRect also sets the
    // content size to that of the rectangle. Without putting it back the sprite would shrink to 0
    // x 0 and children placed by its size would move.
    const CCSize size = sprite->getContentSize();
    sprite->setTextureRect(CCRect(0, 0, 0, 0));
    sprite->setContentSize(size);
}

TouchSprite* createFaceSet(CCMovieClip* clip, int symbol, const std::string& cardNo, CCObject* target,
                           SEL_CallFuncND selector, int tag, int touchPriority) {
    CCNode* place = FlashSymbol::at(clip, symbol, "ErrandUtils::createFaceSet");
    if (!place) return nullptr;
    CCFlashPlayer* parts = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!parts) {
        CCLogError(kTag, "animation '%s' could not be loaded", FlashManager::kPartsAnimation);
        return nullptr;
    }
    FlashManager* flash = FlashManager::sharedFlashManager();
    CCFlashPlayer* face = flash->createFaceSet2(parts, cardNo, -1, -1, false, nullptr, false);
    if (!face) {
        CCLogError(kTag, "the player has no youkai '%s' to show on the errand", cardNo.c_str());
        return nullptr;
    }
    // Cleared only once the face exists, so the early returns above leave the symbol's own picture
    // in view.
    clearSprite(place);
    TouchSprite* button = flash->addTouchSpriteToFlashSprite(clip, symbol, face, target, selector, tag,
                                                             touchPriority, kPressScale);
    if (button) button->enableLongTouch();
    return button;
}

int paidStartCost(const ErrandInfo* kind) {
    if (!kind || kind->getshortcut_second() <= 0) return 0;
    // The division is done in double, since an integer division would drop the remainder before
    // ceil sees it. With an errand of 3700 seconds and a unit of 600, 6.17 becomes 7; exactly 3600
    // seconds cost 6.
    return static_cast<int>(std::ceil(static_cast<double>(kind->geterrand_second()) / kind->getshortcut_second()));
}

int shortcutCost(int restSeconds, int shortcutSecond) {
    if (shortcutSecond <= 0) return 0;
    // With a unit of 60, 61 seconds left give 2 and 60 give 1. With 0 seconds left the quotient is
    // 0, which the max below lifts to 1.
    const int units = static_cast<int>(std::ceil(static_cast<double>(restSeconds) / shortcutSecond));
    return std::max(1, units);
}

std::string overflowNames(const ErrandData* slot, const PlayerInfo* player) {
    if (!slot || !player) return {};
    IconImageInfos* icons = hub()->getIconImageInfos();
    std::string names;
    for (int attribute = kAttributeWood; attribute <= kAttributeWater; ++attribute) {
        const auto kind = static_cast<AttributeTypes>(attribute);
        // Summed wide: a stock near the int range must not wrap below its cap.
        const long long total = static_cast<long long>(slot->getMaterialNum(attribute)) + player->getMaterialNum(kind);
        // Reaching the cap exactly is no overflow: with a cap of 100, a stock of 90 plus 10 is
        // skipped, while 95 plus 10 gets its name listed. Without an icon row the attribute's
        // number stands in for the name, so the overflow is still reported.
        if (total <= player->getMaxMaterialNum(kind)) continue;
        IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(attribute) : nullptr;
        if (!names.empty()) names += "、";
        names += icon ? icon->getview_name() : std::to_string(attribute);
    }
    return names;
}

// Experience beyond the need gives a full gauge and negative experience an empty one. The early
// return also keeps the division from running with a need of 0.
float gaugeFill(int experience, int need) {
    if (need <= 0) return 0.0f;
    return std::clamp(static_cast<float>(experience) / static_cast<float>(need), 0.0f, 1.0f);
}

void putGauge(CCNode* symbol, const std::string& picture, float fill, int tag, bool shown) {
    if (!symbol) return;
    // The old bar goes before the new picture is loaded, so after a failed load the symbol has no
    // bar rather than an outdated one.
    if (CCNode* old = symbol->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    CCSprite* bar = CCSprite::create(picture.c_str());
    if (!bar) {
        CCLogError(kTag, "gauge picture '%s' could not be loaded", picture.c_str());
        return;
    }
    const CCSize room = symbol->getContentSize();
    const float width = bar->getContentSize().width;
    bar->setAnchorPoint(CCPoint(0, 0.5f));
    bar->setPosition(CCPoint(0, room.height / 2));
    // The scale is relative to the picture's own width: a symbol 200 wide, a picture 50 wide and a
    // fill of 0.5 give 200 * 0.5 / 50 = 2, a bar 100 wide. The anchor on the left edge makes it
    // grow to the right only.
    bar->setScaleX(width > 0 ? room.width * fill / width : 0);
    bar->setVisible(shown);
    symbol->addChild(bar, 1, tag);
}

bool isAccepted(const ErrandResultData* reply) {
    return reply && (reply->getStatus() == ServerObject::kStatusCodeSuccess ||
                     reply->getStatus() == ServerObject::kStatusCodeNothingNew);
}

void applyStamina(const ErrandResultData* reply, PlayerInfo* player) {
    if (!reply || !player) return;
    // Time, stamina and next heal are written together, because checkStamina counts the points
    // earned since the stored time; new stamina beside an old time would count some of them twice.
    player->setTime(reply->getTime());
    player->setStamina(reply->getplayer_stamina());
    player->setNextHealSecond(reply->getplayer_next_heal_second());
}

// Call this once per reply. Stock, gems, money and item counts are overwritten with the reply's
// totals, but the youkai's experience is added to what it has, so a second call would add it
// again. The slot is tested before the first write, so a false result means the records are
// unchanged.
bool applyFinish(ErrandResultData* reply) {
    ErrandData* slot = reply ? reply->geterrand_data() : nullptr;
    if (!slot) return false;
    if (ErrandDataArray* slots = hub()->getMyErrandData())
        slots->replaceErrandData(static_cast<ErrandTypes>(slot->geterrand_type()), slot);
    if (PlayerInfo* player = playerInfo()) {
        applyStamina(reply, player);
        for (int attribute = kAttributeWood; attribute <= kAttributeWater; ++attribute)
            player->setMaterialNum(static_cast<AttributeTypes>(attribute), reply->getMaterialNum(attribute));
        player->setGem(reply->getplayer_gem());
        player->setFreeGem(reply->getplayer_free_gem());
        player->setMoney(reply->getplayer_money());
    }
    // The youkai sent out comes back with the experience the run gave it.
    if (MyCharacter* youkai = ownedYoukai(slot->getcharacter_id()))
        if (slot->getlog_character_experience() > 0) youkai->addExperience(slot->getlog_character_experience());
    if (CCArray* gained = reply->getnew_characters())
        if (MyCharacterDictionary* box = hub()->getMyCharacters())
            for (CCObject* o : *gained)
                if (auto* youkai = dynamic_cast<MyCharacter*>(o)) {
                    box->addCharacter(youkai);
                    box->setNewShow(youkai->getMyCardNo());
                }
    if (MyItem* item = reply->getMyItem()) {
        // The reply carries the item's new count.
        MyItemArray* items = hub()->getMyItemArray();
        // An item already held only has its count overwritten; for a new one the reply's own
        // object joins the list.
        if (MyItem* held = items ? items->getMyItemById(item->getmst_item_id()) : nullptr)
            held->setitem_num(item->getitem_num());
        else if (items && items->getMyItems())
            items->getMyItems()->addObject(item);
    }
    return true;
}

void showKindPictures(CCFlashPlayer* player, int type) {
    static const char* const kBanners[] = {"png/parts/tit_bnr_152.png", "png/parts/tit_bnr_153.png",
                                           "png/parts/tit_bnr_154.png"};
    static const char* const kLevels[] = {"png/parts/erand_lv01.png", "png/parts/erand_lv02.png",
                                          "png/parts/erand_lv03.png"};
    // The range check protects the table lookups below, which use type - 1: type 2 takes the
    // second banner and the second level picture.
    if (!player || type < 1 || type > 3) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    flash->changeDisplayFrameOfFlashSprite(player, 2, kBanners[type - 1]);
    flash->changeDisplayFrameOfFlashSprite(player, 6, kLevels[type - 1]);
}

MyCharacter* ownedYoukai(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box && !cardNo.empty() ? box->getMyCharacter(cardNo) : nullptr;
}

void showMaterials(CCMovieClip* clip, int type, MyCharacter* youkai, int first, int second) {
    FlashManager* flash = FlashManager::sharedFlashManager();
    if (!clip) return;
    const CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
    ErrandMaterialAttributeInfos* byAttribute = hub()->getErrandMaterialAttributeInfos();
    ErrandMaterialSpeciesInfos* bySpecies = hub()->getErrandMaterialSpeciesInfos();
    IconImageInfos* icons = hub()->getIconImageInfos();
    const auto kind = static_cast<ErrandTypes>(type);
    // Each row is looked up only if the youkai has its character row, so a null youkai leaves both
    // rows and both icons null and the visibility calls at the end hide both symbols.
    ErrandMaterialAttributeInfo* a = row && byAttribute ? byAttribute->getAttributeInfoByTypeAndAttr(kind, row->getattribute()) : nullptr;
    ErrandMaterialSpeciesInfo* s = row && bySpecies ? bySpecies->getSpeciesInfoByTypeAndSpecies(kind, row->getspecies()) : nullptr;
    IconImageInfo* firstIcon = a && icons ? icons->getMaterialIconImageInfoByAttribute(a->getmaterial_attribute()) : nullptr;
    IconImageInfo* secondIcon = s && icons ? icons->getMaterialIconImageInfoByAttribute(s->getmaterial_attribute()) : nullptr;
    if (firstIcon) flash->changeDisplayFrameOfFlashSprite(clip, first, firstIcon->getIconFile());
    if (secondIcon) flash->changeDisplayFrameOfFlashSprite(clip, second, secondIcon->getIconFile());
    flash->setVisibleToNode(clip, first, firstIcon != nullptr);
    // If both rows name the same material, only the first symbol shows it. Without an attribute
    // row there is nothing to compare with, and the species icon appears alone. Visibility is set
    // in both directions, so a clip used again for another youkai doesn't keep the earlier state.
    flash->setVisibleToNode(clip, second, secondIcon && (!a || s->getmaterial_attribute() != a->getmaterial_attribute()));
}

// The maximum is compared first, so a cost that waiting can't cover isn't reported as Short. With
// a maximum of 100, a cost of 120 is NeverEnough; a cost of 80 is Short at 60 points and Enough at
// exactly 80. A missing player record also gives NeverEnough.
Stamina checkStamina(int cost) {
    PlayerInfo* player = playerInfo();
    if (!player) return Stamina::NeverEnough;
    if (player->getMaxStamina() < cost) return Stamina::NeverEnough;
    // The points earned since the record's time count.
    player->getCurrentNextHealSecond();
    return player->getStamina() < cost ? Stamina::Short : Stamina::Enough;
}

DialogLayer* openReplyDialog(CCNode* parent, int tag, ServerObject* reply, MainScene* scene, CCObject* target,
                             SEL_CallFuncND retry, SEL_CallFuncND close) {
    if (!parent) return nullptr;
    // A dialog still open under this tag is removed first, so at most the new one answers to it.
    // The tag also serves as the z-order in addChild.
    if (parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
    DialogLayer* dialog = DialogLayer::create(parent);
    if (!dialog) return nullptr;
    parent->addChild(dialog, tag, tag);
    const int status = reply ? reply->getStatus() : ServerObject::kStatusCodeNoReplyObject;
    // In the server form both callbacks are close, so retry is never offered there. A null reply
    // takes the other branch, with the default text for the no-reply status and retry available.
    if (reply && MessageDialog::getCallFuncByStatusCode(status)) {
        dialog->animeIn(reply, scene, target, close, close);
    } else {
        const std::string text = reply ? reply->getMessage() : ServerObject::getDefaultMessage(status);
        dialog->animeIn(text, target, retry, close);
    }
    return dialog;
}

}  // namespace ErrandUtils
