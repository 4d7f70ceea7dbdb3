#pragma once
// The gem shop popup, in which the player buys gems (靈玉) for real money through the host's store. It
// shows nothing of its own: it runs a chain of popups over itself (the age notice, the product list, the
// confirmation, the result and error messages) and closes when the chain ends. While it is on the stage
// the main screen's footer is off, unless the opener (itself a popup) handles the footer.
//
// Before the chain starts the purchase set-up runs and settles receipts an earlier run left; the shop
// comes in once that has ended (at once when nothing had to wait).

#include <string>

#include "AppBillingInitializer.h"
#include "PopupLayer.h"

class GemShopLayer : public PopupLayer, public AppBillingInitializer {
public:
    // What is shown over the shop.
    enum Step : int {
        kStepAge = 1,           // the age notice, then the busy overlay while the month's total is asked
        kStepList = 2,          // the product list
        kStepConfirm = 3,       // the purchase confirmation
        kStepFinal = 4,         // a result or error message; the shop closes after it
        kStepServerError = 5,   // the month's total was refused; the shop closes after it
        kStepCap = 6,           // the gem cap message; the list comes back after it
    };
    static constexpr float kMessageSize = 28;
    static constexpr int kAgeBracket = 2;
    static constexpr const char* kCapText = "靈玉已達可持有上限。\n請消耗靈玉。\n目前狀況無法購買。";

    CREATE_FUNC(GemShopLayer)
    bool init() override;

    // Whether the popup switches the footer off while it is on the stage (true unless set).
    bool getProcFooter() const { return m_procFooter; }
    void setProcFooter(bool procFooter) { m_procFooter = procFooter; }

    int getStep() const { return m_step; }
    int getAgeBracket() const { return m_ageBracket; }
    int getAmountThisMonth() const { return m_amountThisMonth; }
    // The chosen pack.
    const std::string& getPackId() const { return m_packId; }

    // The message shown when a purchase ended at the bridge's last error.
    static std::string purchaseErrorText(int lastError);
    // The message of a purchase the server granted.
    static std::string purchasedText(int gems);
    // The confirmation's question.
    static std::string confirmText(int price, int gems);

    void animeIn() override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onEnter() override;
    void onExit() override;

    // The set-up has ended (an engine integer, not looked at).
    void initEnd(CCObject* code);
    // The month's total.
    void responseCallback(CCObject* reply);
    // The bridge's end of a purchase (an engine integer).
    void endCharge(CCObject* code);

protected:
    GemShopLayer() = default;
    ~GemShopLayer() override = default;

private:
    void comeIn();
    void passAge(float);
    void setStep(int step);
    void showMessage(const std::string& text, int step);
    void showList();
    void showConfirmation();
    void afterAge();
    void afterList(PopupLayer* list);
    void afterConfirmation(PopupLayer* confirmation);
    void close();

    bool m_procFooter = true;
    int m_step = kStepAge;
    int m_prevStep = kStepAge;
    int m_gemAmount = 0;
    int m_price = 0;
    std::string m_productId;
    std::string m_packId;
    int m_amountThisMonth = 0;
    int m_ageBracket = 0;
    bool m_in = false;
    bool m_outStarted = false;
};
