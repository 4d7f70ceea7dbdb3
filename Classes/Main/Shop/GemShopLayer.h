#pragma once
// The gem shop popup, in which the player buys gems through the host's in-app purchase. So far only
// what its openers call: it is made, added and opened; while it is on the stage the main screen's footer
// is off (unless the opener, itself a popup, handles the footer). The product list and the purchase
// come with the shop screens; until then it closes as soon as it has opened.

#include "PopupLayer.h"

class GemShopLayer : public PopupLayer {
public:
    CREATE_FUNC(GemShopLayer)

    // Whether the popup switches the footer off while it is on the stage (true unless set).
    bool getProcFooter() const { return m_procFooter; }
    void setProcFooter(bool procFooter) { m_procFooter = procFooter; }

    void animeIn() override;
    void onEnter() override;
    void onExit() override;

protected:
    GemShopLayer() = default;
    ~GemShopLayer() override = default;

private:
    bool m_procFooter = true;
};
