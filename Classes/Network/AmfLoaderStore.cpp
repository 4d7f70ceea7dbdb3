// The calls that change or report the player's wallet and limits: gem and item purchases, the month's
// purchase total, stamina refill, box and friend-list expansion, the player status, the owned items, the
// residence's level-up, the residence cat's pick-up and the item exchange; and the two readers other
// replies reuse (the player record, owned items).

#include "AmfLoader.h"

#include "CCArray.h"
#include "GameManager.h"
#include "MyItem.h"
#include "MyExchangeInfo.h"
#include "MyItemArray.h"
#include "PickupMaterials.h"
#include "PlayerInfo.h"
#include "ServerObject.h"
#include "UserInfo.h"

namespace {

// A MansionIds converts to its integer value on the way in, so ids and levels alike travel as
// decimal text.
std::string decimal(int n) { return std::to_string(n); }

}  // namespace

// --- envelope-only replies ---------------------------------------------------------------------------------

void AmfLoader::procBuyGemAndroid(CCObject* target, SEL_CallFuncO callback, const std::string& purchaseJson,
                                  const std::string& signature) {
    // Neither busy nor countKey is named, so both keep their defaults. The JSON has to go out
    // exactly as it was received, because a signature matches only the very text it was made over.
    send({.method = "StoreService.buyGemAndroid", .end = &AmfLoader::endBuyGemAndroid, .commonArguments = true},
         target, callback, {text(purchaseJson), text(signature)});
}

void AmfLoader::endBuyGemAndroid(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

void AmfLoader::procBuyGemIOS(CCObject* target, SEL_CallFuncO callback, const std::string& receipt,
                              const std::string& second) {
    // Both strings are passed on as given, the receipt first.
    send({.method = "StoreService.buyGemIOS", .end = &AmfLoader::endBuyGemIOS, .commonArguments = true}, target,
         callback, {text(receipt), text(second)});
}

void AmfLoader::endBuyGemIOS(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

// The check sends the counter of the purchase that follows it, but its own reply counts the general one.
void AmfLoader::requestBuyCheck(CCObject* target, SEL_CallFuncO callback, const std::string& productId) {
    send({.method = "StoreService.buyCheck",
          .end = &AmfLoader::endRequestBuyCheck,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyBuyItem},
         target, callback, {text(productId)});
}

void AmfLoader::endRequestBuyCheck(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

void AmfLoader::procBuyItem(CCObject* target, SEL_CallFuncO callback, const std::string& itemId) {
    // Sends the same counter key as requestBuyCheck. A change of key here has to be made in the
    // check and in endBuyItem as well.
    send({.method = "StoreService.buyItem",
          .end = &AmfLoader::endBuyItem,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyBuyItem},
         target, callback, {text(itemId)});
}

// The key is named by hand and has to match the one procBuyItem sent; the stamina and the two
// expansion calls below pair their keys in the same way.
void AmfLoader::endBuyItem(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyBuyItem); }

void AmfLoader::procGetAmountThisMonth(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "StoreService.getAmountThisMonth",
          .end = &AmfLoader::endGetAmountThisMonth,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endGetAmountThisMonth(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyGeneral); }

void AmfLoader::procHealStamina(CCObject* target, SEL_CallFuncO callback) {
    // No arguments of its own: the request does not say how much stamina to restore.
    send({.method = "PlayerService.healStamina",
          .end = &AmfLoader::endHealStamina,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyHealStamina},
         target, callback);
}

void AmfLoader::endHealStamina(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyHealStamina); }

void AmfLoader::procExtendMaxCharacter(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.extendMaxCharacter",
          .end = &AmfLoader::endExtendMaxCharacter,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyExtendMaxCharacter},
         target, callback);
}

void AmfLoader::endExtendMaxCharacter(AmfRequest* request) {
    // Characters and friends have separate counter keys, so this one must not be swapped with that
    // of endExtendMaxFriend.
    endUpdateRequest(request, kRequestCountKeyExtendMaxCharacter);
}

void AmfLoader::procExtendMaxFriend(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.extendMaxFriend",
          .end = &AmfLoader::endExtendMaxFriend,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyExtendMaxFriend},
         target, callback);
}

void AmfLoader::endExtendMaxFriend(AmfRequest* request) { endUpdateRequest(request, kRequestCountKeyExtendMaxFriend); }

// --- player status, residence, items -----------------------------------------------------------------------

void AmfLoader::parsePlayerInfo(const AMF3::amf_object_handle& object, PlayerInfo** info) {
    // Fills the record the caller already has and never creates one. A null info or a null *info
    // makes the call do nothing, which endRequestLevelupMansion relies on. The pointer itself is
    // left as it was, despite the double indirection.
    if (info && *info) lvreply::fill(*info, object, PlayerInfo::replyFields());
}

// Callers get an empty array rather than null when the items are missing or cannot be read, so
// they can loop over the result without a test but cannot tell a failed read from a player with no
// items.
CCArray* AmfLoader::parseItem(const AMF3::amf_object_handle& object) {
    CCArray* items = nullptr;
    AMF3::amf_object_handle list = lvreply::member(object, "item_data");
    // The null test comes first so that read is not called without a list. When read returns
    // false, whatever it left in items is replaced by the empty array.
    if (list.isnull() || !lvreply::Records<MyItem>::read(list, items)) items = CCArray::create();
    return items;
}

void AmfLoader::requestGetPlayerData(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.getNowPlayerStatusAll",
          .end = &AmfLoader::endRequestGetPlayerData,
          .commonArguments = true},
         target, callback);
}

// The reply's value is the player object itself.
void AmfLoader::endRequestGetPlayerData(AmfRequest* request) {
    // The PlayerInfo read here goes to the callback; the one held by UserInfo is not written in
    // this handler, unlike in endRequestLevelupMansion.
    request->callBack(readFields<PlayerInfo>(request, PlayerInfo::replyFields()));
}

void AmfLoader::requestLevelupMansion(CCObject* target, SEL_CallFuncO callback, MansionIds mansionId, int level,
                                      int third) {
    // The server sees the three numbers by position: the residence id, the level, then third.
    // Level 4, for instance, is sent as "4".
    send({.method = "PlayerService.levelupMansion",
          .end = &AmfLoader::endRequestLevelupMansion,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyLevelupMansion},
         target, callback, {text(decimal(mansionId)), text(decimal(level)), text(decimal(third))});
}

void AmfLoader::endRequestLevelupMansion(AmfRequest* request) {
    // The caller gets only a plain ServerObject; the reader is there for its side effect on the
    // player record. It runs while callBack's argument is being made, so the callback already
    // finds the player updated.
    request->callBack(readReply<ServerObject>(
        request, kRequestCountKeyLevelupMansion, [](ServerObject*, const AMF3::amf_object_handle& value) {
            AMF3::amf_object_handle player = lvreply::member(value, "player");
            // A reply without a player leaves the held record unchanged.
            if (player.isnull()) return;
            UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
            // With no user yet, held stays null and parsePlayerInfo skips the fill.
            PlayerInfo* held = user ? user->getPlayerInfo() : nullptr;
            // held is a local copy of the pointer, but the fill goes into the object it points to,
            // so whoever shares that PlayerInfo sees the new values.
            parsePlayerInfo(player, &held);
        }));
}

void AmfLoader::requestGetMyItem(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "ItemService.getMyItem", .end = &AmfLoader::endRequestGetMyItem, .commonArguments = true, .busy = true},
         target, callback);
}

void AmfLoader::endRequestGetMyItem(AmfRequest* request) {
    request->callBack(readFields<MyItemArray>(request, MyItemArray::replyFields()));
}

// --- the residence cat's pick-up and the item exchange -----------------------------------------------------

void AmfLoader::requestPickupMaterial(CCObject* target, SEL_CallFuncO callback) {
    send({.method = "PlayerService.bakenekoPickupMaterial",
          .end = &AmfLoader::endRequestPickupMaterial,
          .commonArguments = true,
          .busy = true},
         target, callback);
}

void AmfLoader::endRequestPickupMaterial(AmfRequest* request) {
    // The materials are only handed to the callback; this handler adds nothing to the player's
    // items.
    request->callBack(readFields<PickupMaterials>(request, PickupMaterials::replyFields()));
}

void AmfLoader::requestExchangeItem(CCObject* target, SEL_CallFuncO callback, const std::string& exchangeId,
                                    const std::vector<std::string>& ids) {
    argument given;
    // The ids form one list argument, not one argument each: an exchange with ids "5" and "8"
    // sends two own arguments, the exchange id and a list of two. With no ids, the second argument
    // is still sent.
    given.setArg(ids);
    send({.method = "ExchangeService.exchangeItem",
          .end = &AmfLoader::endRequesExchangeItem,
          .commonArguments = true,
          .busy = true,
          .countKey = kRequestCountKeyExchange},
         target, callback, {text(exchangeId), given});
}

void AmfLoader::endRequesExchangeItem(AmfRequest* request) {
    // Fills one MyExchangeInfo from two levels of the reply: first the value's own fields, then
    // those of the entries under "mst_exchange", each level with its own table.
    request->callBack(readReply<MyExchangeInfo>(request, [](MyExchangeInfo* trade, const AMF3::amf_object_handle& value) {
        lvreply::fill(trade, value, MyExchangeInfo::replyFields());
        lvreply::forEachPresent(lvreply::member(value, "mst_exchange"), [trade](const AMF3::amf_object_handle& offer) {
            // The entries all land in the same object. If there are two and both carry a field,
            // the value from the second one stays.
            lvreply::fill(trade, offer, MyExchangeInfo::exchangeReplyFields());
        });
    }));
}
