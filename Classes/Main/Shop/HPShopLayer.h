#pragma once
// The stamina refill popup: the quest lists and the errand screens open it when stamina is short. The
// refill itself (the question chain and the heal request) comes with the shop screens; until then it
// closes as soon as it has opened, answering no choice, so its opener goes on.

#include "PopupLayer.h"

class HPShopLayer : public PopupLayer {
public:
    CREATE_FUNC(HPShopLayer)

    // Whether the popup switches the main screen's footer off while it is on the stage (true unless set).
    bool getProcFooter() const { return m_procFooter; }
    void setProcFooter(bool procFooter) { m_procFooter = procFooter; }

    void animeIn() override;
    void onEnter() override;
    void onExit() override;

protected:
    HPShopLayer() = default;
    ~HPShopLayer() override = default;

private:
    bool m_procFooter = true;
};
