#include "GemShopLayer.h"

void GemShopLayer::animeIn() {
    PopupLayer::animeIn();
    closeUnbuilt("GemShopLayer");
}

void GemShopLayer::onEnter() {
    PopupLayer::onEnter();
    if (m_procFooter) setFooterEnabled(false, true);
}

void GemShopLayer::onExit() {
    if (m_procFooter) setFooterEnabled(true, true);
    PopupLayer::onExit();
}
