/*
 * Runs the refill as a state machine in which m_step gives the meaning of the child popup's
 * selection once endAnimeOut hears that it has gone. Agreeing to the question sends the request,
 * and the status of the reply leads to the success message, the gem-shortage question or a
 * refusal. Neither a visit to the gem shop nor a refusal repeats the request by itself; the player
 * is asked again first. When a popup of the chain cannot be made, the whole popup closes instead
 * of waiting for an answer that cannot come.
 */
#include "HPShopLayer.h"

#include <cstdio>

#include "AmfLoader.h"
#include "CCLog.h"
#include "GameManager.h"
#include "GemShopLayer.h"
#include "MessageDialog.h"
#include "PlayerInfo.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "HPShopLayer";

PlayerInfo* playerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

// These statuses lead to kStepCommon, after which the popup closes; other refusals may return to
// the question.
bool needsCommonHandling(int status) {
    return status == 30001 || status == 30200 || status == 30800 || status == 30801;
}

}  // namespace

std::string HPShopLayer::healedText(int gemsBefore, int gemsAfter) {
    char text[96];
    std::snprintf(text, sizeof text, "\n體力已回復\n\n靈玉 %d → %d", gemsBefore, gemsAfter);
    return text;
}

bool HPShopLayer::init() {
    if (!PopupLayer::init()) return false;
    if (PopupLayer* first = question()) {
        // Held because the question is made here but chained only in animeIn, and an autoreleased
        // layer might not last that long.
        first->retain();
        setNextOverlapLayer(first);
    } else {
        CCLogError(kTag, "the refill question cannot be made; the popup closes once opened");
    }
    m_step = kStepQuestion;
    return true;
}

void HPShopLayer::onEnter() {
    PopupLayer::onEnter();
    // onExit reads the same flag to restore the footer, so it must not change while the popup is
    // on the stage.
    if (m_procFooter) setFooterEnabled(false, true);
}

void HPShopLayer::onExit() {
    if (m_procFooter) setFooterEnabled(true, true);
    PopupLayer::onExit();
}

PopupLayer* HPShopLayer::question() {
    ShopAgreeLayer* popup = ShopAgreeLayer::create();
    if (!popup) return nullptr;
    popup->setMode(3);
    popup->setMessage(MessageDialog::getMessageByType(kQuestionText), kMessageSize);
    return popup;
}

void HPShopLayer::animeIn() {
    PopupLayer::animeIn();
    if (getNextOverlapLayer()) return chainLayer();
    // Nothing to ask with: closed as soon as it is on the stage, so its opener goes on.
    closeUnbuilt("the refill question");
}

void HPShopLayer::show(PopupLayer* popup, int step) {
    // Callers pass on the result of a create unchecked; null closes the popup and leaves the step
    // unchanged.
    if (!popup) return close();
    m_step = step;
    chainLayer(popup);
}

void HPShopLayer::ask() { show(question(), kStepQuestion); }

void HPShopLayer::message(const std::string& text, int step) {
    ShopCheckLayer* popup = ShopCheckLayer::create();
    if (popup) popup->setMessage(text, kMessageSize);
    show(popup, step);
}

void HPShopLayer::heal() {
    // There is no separate step for the running request. The question is taken off the chain
    // first, and the reply chooses the next step.
    m_step = kStepQuestion;
    chainLayer(nullptr);
    AmfLoader::sharedAmfLoader()->procHealStamina(this, callfuncO_selector(HPShopLayer::responseCallback));
}

void HPShopLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    // Children pass themselves and animeOut passes this popup, so any node that is not another
    // popup means its own end.
    if (!child || child == this) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    if (isClosing()) return;
    const int selected = child->getSelected();
    switch (m_step) {
        // Selection 1 is the right-hand button, here recover; return or a cancel closes.
        case kStepQuestion: return selected == 1 ? heal() : close();
        case kStepShortGems: {
            if (selected != 1) return close();
            GemShopLayer* shop = GemShopLayer::create();
            if (!shop) return close();
            // This popup or its opener already looks after the footer. If the shop did so too, it
            // would switch the footer on again on leaving, while this popup is still open.
            shop->setProcFooter(false);
            return show(shop, kStepGemShop);
        }
        // The shop's result is not examined: whether or not gems were bought, the question comes
        // back and the server decides anew.
        case kStepGemShop: return ask();
        case kStepRefused:
            // Asked again rather than sent again at once: a refusal that lasts must not hold the player
            // in a loop of the same message.
            if (commonComProc(true)) return ask();
            return close();
        case kStepHealed:
        case kStepCommon:
            commonComProc(true);
            return close();
        default: return close();
    }
}

void HPShopLayer::responseCallback(CCObject* object) {
    if (isClosing()) return;
    auto* reply = dynamic_cast<ServerObject*>(object);
    const int status = setComStatus(reply);
    if (status == ServerObject::kStatusCodeSuccess) {
        PlayerInfo* player = playerInfo();
        int gem = player ? player->getGem() : 0, freeGem = player ? player->getFreeGem() : 0;
        int stamina = player ? player->getStamina() : 0;
        // Must be summed before the reads below overwrite both counts. With 30 and 5 held and a
        // reply of 30 and 0, the message shows 35 → 30.
        const int before = gem + freeGem;
        beginAMFResponseCheck(reply);
        amfGetValueArraysInt("player", 0, "gem", gem);
        amfGetValueArraysInt("player", 0, "free_gem", freeGem);
        amfGetValueArraysInt("player", 0, "stamina", stamina);
        if (player) {
            player->setGem(gem);
            player->setFreeGem(freeGem);
            player->setStamina(stamina);
        }
        return message(healedText(before, gem + freeGem), kStepHealed);
    }
    if (status == kStatusShortGems) {
        ShopAgreeLayer* popup = ShopAgreeLayer::create();
        if (popup) {
            popup->setMode(1);
            popup->setMessage(getSeverErrorMessage(reply), kMessageSize);
        }
        return show(popup, kStepShortGems);
    }
    // Both kinds of refusal show the server's text; only the step differs, and with it what
    // happens after the message.
    message(getSeverErrorMessage(reply), needsCommonHandling(status) ? kStepCommon : kStepRefused);
}

void HPShopLayer::animeOut() {
    // The end is reported directly below, so a second call would report it twice.
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    // Nothing of its own to play out: it has gone as soon as its chain has.
    endAnimeOut(this);
}
