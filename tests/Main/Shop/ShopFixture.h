#pragma once
// What the shop screens' tests stand on: the youkai screens' fixture (the sample deployment, the loopback
// gateway, real GL, director frames) with a recording host standing in for a store that sells, and the
// helpers that find the popups a shop chains over itself and press their buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../Youkai/YoukaiScreenFixture.h"
#include "AppBilling.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "GemShopLayer.h"
#include "GemStoreInfo.h"
#include "PlayerInfo.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "ShopListLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "recording/RecordingHost.h"

namespace shoptest {

inline constexpr const char* kMonth = "StoreService.getAmountThisMonth";
inline constexpr const char* kBuyCheck = "StoreService.buyCheck";
inline constexpr const char* kBuy = "StoreService.buyGemAndroid";
inline constexpr const char* kS2 = "(Ljava/lang/String;Ljava/lang/String;)";

class ShopScreenTest : public youkaitest::YoukaiScreenTest {
protected:
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        if (HasFatalFailure()) return;
        store = std::make_unique<RecordingHost>();
        for (const char* m : {"progressDialogShow", "progressDialogHide"}) store->answer(m, "()V");
        store->answer("beginBillingProcessAsync", "()I", ASYNC_BEGINING);
        store->answer("beginBillingProcessAsyncResult", "()I", 1);
        store->answer("reQueryInventory", "()I", 0);
        store->answer("checkConnectivity", "()I", 1);
        store->answer("checkBillingOnReady", "()Z", true);
        store->answer("requestBillingAsync", std::string(kS2) + "Z", true);
        store->answer("checkAsyncFinished", "()Z", true);
        store->answer("checkStayNothing", "()Z", false);
        store->answer("getLastPurcahseJson", "()Ljava/lang/String;",
                      std::string(R"({"orderId":"o-1","developerPayload":"desktop:g1,3"})"));
        store->answer("getLastPurcahseSignature", "()Ljava/lang/String;", std::string("sig"));
        store->answer("consumeProcAsync", "()I", ASYNC_BEGINING);
        store->answer("consumeProcAsyncResult", "()I", 1);
        env->gateway().onJson(kBuyCheck, R"({"code":10000})");
        env->gateway().onJson(kBuy, R"({"code":10000,"value":{"player":[{"gem":40,"free_gem":5}]}})");
    }
    void TearDown() override {
        AppBilling::dispose();
        YoukaiScreenTest::TearDown();
        store.reset();
    }
    PlayerInfo* player() { return hub()->getUserInfo()->getPlayerInfo(); }
    void campaignBought(int times) {
        CampaignInfo* info = hub()->getMyCampaignInfo();
        ASSERT_NE(nullptr, info);
        CCDictionary* counts = CCDictionary::create();
        counts->setObject(CCInteger::create(times), "gs1");
        info->setstore_campaign(counts);
    }

    GemShopLayer* openShop() {
        GemShopLayer* shop = GemShopLayer::create();
        if (!shop) return nullptr;
        shop->setProcFooter(false);
        host->addChild(shop);
        shop->animeIn();
        return shop;
    }
    template <class Popup>
    Popup* chained(PopupLayer* shop) {
        Popup* popup = nullptr;
        // A new one: the one before may still be chained while it closes.
        const bool found = until([&] {
            popup = dynamic_cast<Popup*>(shop->getChainLayer());
            return popup && !popup->isClosing();
        });
        EXPECT_TRUE(found) << "no " << typeid(Popup).name() << " over the shop (step " << "?" << ")";
        return popup;
    }
    // The list, once its rows and its return button are in.
    ShopListLayer* listOf(PopupLayer* shop) {
        ShopListLayer* list = chained<ShopListLayer>(shop);
        if (!list) return nullptr;
        EXPECT_TRUE(until([&] { return list->getChildByTag(ShopListLayer::kTagReturn) != nullptr; }));
        frames(12);
        return list;
    }
    // A confirmation or message popup once its buttons are live.
    template <class Popup>
    Popup* popupOf(PopupLayer* shop) {
        Popup* popup = nullptr;
        // Read afresh each frame: the one before may still be chained while it closes.
        const bool live = until([&] {
            popup = dynamic_cast<Popup*>(shop->getChainLayer());
            return popup && !popup->isClosing() && popup->getButtons() != nullptr;
        });
        EXPECT_TRUE(live) << "no live " << typeid(Popup).name() << " over the shop (step " << "?" << ")";
        if (!live) return nullptr;
        frames(2);
        return popup;
    }
    static TouchSprite* button(ShopDialogTypeLayer* popup, int index) {
        return dynamic_cast<TouchSprite*>(
            popup->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton + index));
    }
    void tapRow(ShopListLayer* list, int row) {
        auto* b = dynamic_cast<TouchSprite*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
        ASSERT_NE(nullptr, b);
        tapOn(centreOf(b));
    }
    void tapButton(ShopDialogTypeLayer* popup, int index) {
        TouchSprite* b = button(popup, index);
        ASSERT_NE(nullptr, b) << "button " << index;
        tapOn(centreOf(b));
    }
    bool shopClosed() { return until([&] { return !host->closed.empty(); }); }
    // The popup the host heard close: the shop (or the refill popup) itself.
    // The message of the OK popup over the shop, then its OK: the shop closes.
    std::string finalMessage(PopupLayer* shop) {
        auto* message = popupOf<ShopCheckLayer>(shop);
        if (!message) return "(none)";
        const std::string text = message->getMessage();
        tapButton(message, 0);
        EXPECT_TRUE(shopClosed()) << text;
        return text;
    }
    std::vector<std::string> packIds(const std::vector<GemStoreInfo*>& packs) {
        std::vector<std::string> ids;
        for (GemStoreInfo* p : packs) ids.push_back(p->getid());
        return ids;
    }

    std::unique_ptr<RecordingHost> store;
};

}  // namespace shoptest
