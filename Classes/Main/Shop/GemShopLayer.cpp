/*
 * Runs a purchase as a state machine: m_step tells what is shown over the shop, and when a child
 * popup has gone, endAnimeOut picks the next stage from it. The usual path is set-up, age notice,
 * request for the month's total, product list, confirmation, charge and result message. The server
 * and the billing bridge answer through callbacks, which do nothing once the shop is closing. The
 * chosen pack is held in members from the list onwards, because the confirmation, the charge and
 * the result text need it after the list has gone.
 */
#include "GemShopLayer.h"

#include <cstdio>

#include "AmfLoader.h"
#include "AppBilling.h"
#include "CCLog.h"
#include "CCValue.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "GemShopAgeLayer.h"
#include "GemStoreInfo.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "ShopListLayer.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "GemShopLayer";

PlayerInfo* playerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

// Null or an object of another type reads as kCodeFailed, so an unexpected callback argument is
// not taken for a result.
int codeOf(CCObject* object) {
    auto* code = dynamic_cast<CCInteger*>(object);
    return code ? code->getValue() : AppBilling::kCodeFailed;
}

}  // namespace

std::string GemShopLayer::purchaseErrorText(int lastError) {
    switch (lastError) {
        case 5: return "\n購買在確認階段取消，\n購買已取消";
        case 10: return "\n購買在完成前取消，\n購買已取消";
        case 16: return "\n請檢查ＡＰＰ內購是否已開啓，\n購買已取消";
        case 20: return "\n網路連線不穩，請稍候再試，\n購買已取消";
        default: break;
    }
    // Codes without a text of their own show their number, so 7 ends in "(7)". Zero, negative
    // codes and those above 20 fall through to the general text.
    if (lastError >= 1 && lastError <= 19) return "\n購買已取消(" + std::to_string(lastError) + ")";
    return "\n購買未能正常進行，\n返回購買靈玉";
}

std::string GemShopLayer::purchasedText(int gems) {
    char text[96];
    // In UTF-8 the fixed text takes 23 bytes and an int at most 11, so the buffer has room to
    // spare.
    std::snprintf(text, sizeof text, "\n已購買靈玉\u3000%d個\n", gems);
    return text;
}

std::string GemShopLayer::confirmText(int price, int gems) {
    char text[128];
    std::snprintf(text, sizeof text, "\n您要以NT＄%d的價格\n購買靈玉%d個嗎？", price, gems);
    return text;
}

bool GemShopLayer::init() {
    if (!PopupLayer::init()) return false;
    // Without its notice the shop still sells: the bracket is the one the notice would have chosen.
    if (GemShopAgeLayer* age = GemShopAgeLayer::create()) {
        // The new layer is autoreleased, but the chain starts only after the set-up, perhaps many
        // frames later. The extra reference keeps it alive until then.
        age->retain();
        setNextOverlapLayer(age);
    } else {
        CCLogError(kTag, "the age notice cannot be made; the shop goes on without it");
    }
    m_step = m_prevStep = kStepAge;
    return true;
}

void GemShopLayer::onEnter() {
    PopupLayer::onEnter();
    // onExit tests the same flag to switch the footer on again, so setProcFooter must be called
    // before the shop enters the stage and not changed while it is there.
    if (m_procFooter) setFooterEnabled(false, true);
}

void GemShopLayer::onExit() {
    if (m_procFooter) setFooterEnabled(true, true);
    PopupLayer::onExit();
}

void GemShopLayer::setStep(int step) {
    m_prevStep = m_step;
    m_step = step;
}

// --- coming in ------------------------------------------------------------------------------------------------

void GemShopLayer::animeIn() {
    // A purchase left unfinished by an earlier run is settled before anything new is bought.
    if (initializeAppBilling(this, callfuncO_selector(GemShopLayer::initEnd), true) != ASYNC_BEGINING) comeIn();
}

// The shop comes in whatever the set-up's code was; afterAge asks the bridge whether it can charge
// before any product is listed.
void GemShopLayer::initEnd(CCObject*) { comeIn(); }

void GemShopLayer::comeIn() {
    // Keeps the chain from being started twice, and from starting at all if the shop was closed
    // while the set-up ran.
    if (m_in || isClosing()) return;
    m_in = true;
    PopupLayer::animeIn();
    if (getNextOverlapLayer()) return chainLayer();
    // On the next frame, so that the opener has finished opening the shop before anything follows.
    scheduleOnce(schedule_selector(GemShopLayer::passAge), 0);
}

void GemShopLayer::passAge(float) {
    // The shop may have begun to close in the frame between scheduling and this call.
    if (!isClosing()) afterAge();
}

// --- the chain --------------------------------------------------------------------------------------------------

void GemShopLayer::endAnimeOut(CCNode* node) {
    // Serves two callers: a child popup that has gone passes itself, while animeOut passes the
    // shop. Null or a node that is no popup is treated as the shop's own end.
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // Without this a child that ends during the closing would open the next popup over a shop that
    // is going.
    if (isClosing()) return;
    switch (m_step) {
        case kStepAge: return afterAge();
        case kStepList: return afterList(child);
        case kStepConfirm: return afterConfirmation(child);
        case kStepFinal:
        case kStepServerError:
            commonComProc(false);
            return close();
        // Back to the list, where a smaller pack may still fit under the cap.
        case kStepCap: return showList();
        default: return close();
    }
}

void GemShopLayer::afterAge() {
    // Fixed at 2 without reading the notice's selection, so it also holds when there was no
    // notice. The charge later sends it counted from one, as "3".
    m_ageBracket = kAgeBracket;
    AppBilling* billing = AppBilling::getInstance();
    // Both checks come before the request, so the server is not asked when a purchase could not
    // follow. Either failure shows its message and ends the shop.
    if (billing->checkConnectivity() <= 0) return showMessage(getSeverErrorMessage(nullptr), kStepFinal);
    if (!billing->chargeReady()) return showMessage(purchaseErrorText(billing->getLastError()), kStepFinal);
    if (ProceedLayer* busy = ProceedLayer::create()) {
        // The footer is already in the hands of the shop or its opener, so the overlay must leave
        // it alone. If the overlay cannot be made, the request goes out without it.
        busy->setProcFooter(false);
        busy->setType(ProceedLayer::kTypeBlockOnly);
        chainLayer(busy);
    } else {
        chainLayer(nullptr);
    }
    AmfLoader::sharedAmfLoader()->procGetAmountThisMonth(this, callfuncO_selector(GemShopLayer::responseCallback));
}

void GemShopLayer::responseCallback(CCObject* object) {
    if (isClosing()) return;
    auto* reply = dynamic_cast<ServerObject*>(object);
    setComStatus(reply);
    // A reply that comes when the shop has left the age step is handled as a refusal, as is one of
    // the wrong type.
    if (m_step != kStepAge || !reply || reply->getStatus() != ServerObject::kStatusCodeSuccess) {
        return showMessage(getSeverErrorMessage(reply), kStepServerError);
    }
    beginAMFResponseCheck(reply);
    // The -1 marks a value as not received: a missing or negative number leaves the stored one as
    // it was, while 0 is taken over.
    int amount = -1, gem = -1, freeGem = -1;
    if (amfGetInt("amount", amount) && amount >= 0) m_amountThisMonth = amount;
    if (PlayerInfo* player = playerInfo()) {
        if (amfGetInt("gem", gem) && gem >= 0) player->setGem(gem);
        if (amfGetInt("free_gem", freeGem) && freeGem >= 0) player->setFreeGem(freeGem);
    }
    showList();
}

void GemShopLayer::showList() {
    ShopListLayer* list = ShopListLayer::create();
    if (!list) return close();
    setStep(kStepList);
    chainLayer(list);
}

void GemShopLayer::afterList(PopupLayer* popup) {
    auto* list = dynamic_cast<ShopListLayer*>(popup);
    GemStoreInfo* pack = list ? list->getSelectData() : nullptr;
    // Leaving the list or ending it without a pack closes the whole shop.
    if (popup->getSelected() < 0 || !pack) return close();
    m_gemAmount = pack->getgem_amount();
    m_price = pack->getprice();
    m_productId = pack->getproduct_id();
    m_packId = pack->getid();
    ConfigInfos* configs = GameManager::sharedGameManager()->getConfigs();
    PlayerInfo* player = playerInfo();
    const int cap = configs ? configs->getConfigInt(ConfigInfos::CAP_GEM) : 0;
    const int held = player ? player->getTotalGem() : 0;
    // A purchase may reach the cap exactly: with a cap of 1000 and 950 held, a pack of 50 passes
    // and one of 51 is refused. Without configs the cap is 0, so a pack that contains gems is
    // refused.
    if (cap < held + m_gemAmount) return showMessage(kCapText, kStepCap);
    showConfirmation();
}

void GemShopLayer::showConfirmation() {
    ShopAgreeLayer* confirmation = ShopAgreeLayer::create();
    if (!confirmation) return close();
    confirmation->setMode(0);
    confirmation->setIsExclusiveTouch(true);
    confirmation->setMessage(confirmText(m_price, m_gemAmount), kMessageSize);
    confirmation->setRequestGetPlayerData(true);
    confirmation->setmst_gem_store_id(m_packId);
    setStep(kStepConfirm);
    chainLayer(confirmation);
}

void GemShopLayer::afterConfirmation(PopupLayer* confirmation) {
    // The passed integer goes before the selection: -1 puts the question again and -2 ends the
    // shop. With other values, selection 1 buys and anything lower returns to the list.
    if (confirmation->getPassInt1() == -1) return showConfirmation();
    if (confirmation->getPassInt1() == -2) return close();
    if (confirmation->getSelected() < 1) return showList();
    chainLayer(nullptr);
    AppBilling* billing = AppBilling::getInstance();
    const int started = billing->charge(this, callfuncO_selector(GemShopLayer::endCharge), m_productId, m_packId,
                                        std::to_string(m_ageBracket + 1));
    // endCharge is awaited only after ASYNC_BEGINING; with another result the failure has to be
    // shown here, or the shop would stay open with nothing over it.
    if (started != ASYNC_BEGINING) showMessage(purchaseErrorText(billing->getLastError()), kStepFinal);
}

void GemShopLayer::endCharge(CCObject* object) {
    if (isClosing()) return;
    const int code = codeOf(object);
    if (code < 0) return showMessage(purchaseErrorText(AppBilling::getInstance()->getLastError()), kStepFinal);
    // The amount is that of the pack chosen in the list, not a figure taken from the callback.
    showMessage(purchasedText(m_gemAmount), kStepFinal);
}

void GemShopLayer::showMessage(const std::string& text, int step) {
    ShopCheckLayer* message = ShopCheckLayer::create();
    if (!message) return close();
    message->setIsExclusiveTouch(true);
    message->setMessage(text, kMessageSize);
    // The step is set before the popup is chained because it decides what follows the message:
    // kStepCap returns to the list, kStepFinal and kStepServerError close the shop.
    setStep(step);
    chainLayer(message);
}

// --- going ------------------------------------------------------------------------------------------------------

void GemShopLayer::close() { closeBegin(); }

void GemShopLayer::animeOut() {
    // Lets the end be reported only once, since the call below finishes the closing at once.
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    // The shop has no picture of its own: it has gone as soon as its chain has.
    endAnimeOut(this);
}
