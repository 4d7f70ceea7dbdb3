#include "HPShopLayer.h"

void HPShopLayer::animeIn() {
    PopupLayer::animeIn();
    setSelected(-1);
    closeUnbuilt("HPShopLayer");
}

void HPShopLayer::onEnter() {
    PopupLayer::onEnter();
    if (m_procFooter) setFooterEnabled(false, true);
}

void HPShopLayer::onExit() {
    if (m_procFooter) setFooterEnabled(true, true);
    PopupLayer::onExit();
}
