/*
 * The one-button counterpart of the two-button confirmation: it removes the left and right places,
 * puts OK on the single one, and otherwise hands the base dialog the same kinds of terminated
 * lists.
 */
#include "ShopCheckLayer.h"

namespace {

constexpr int kRemoved[] = {ShopDialogTypeLayer::kSymbolLeft, ShopDialogTypeLayer::kSymbolRight, -1};
constexpr int kButtonPlaces[] = {ShopDialogTypeLayer::kSymbolSingle, -1};
constexpr int kMessagePlaces[] = {ShopDialogTypeLayer::kSymbolMessage, -1};
// These tables can be constant and shared by all instances, since the OK picture does not depend
// on a mode.
const PopupChangeFlashImage kOkImage[] = {{ShopDialogTypeLayer::kSymbolSingle, ShopDialogTypeLayer::BUTTON_OK}, {-1, ""}};
const PopupChangeFlashImage kNoImages[] = {{-1, ""}};
const char* const kOkTextures[] = {ShopDialogTypeLayer::BUTTON_OK, nullptr};

}  // namespace

// The OK button has index 0, which is the cancel in the two-button dialog; -1 matches no button.
ShopCheckLayer::ShopCheckLayer() { m_cancelIndex = -1; }

ShopCheckLayer* ShopCheckLayer::create() {
    auto* layer = new ShopCheckLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void ShopCheckLayer::setMessage(const std::string& text, float fontSize) { ShopDialogTypeLayer::setMessage(text, fontSize); }

const int* ShopCheckLayer::removeTagsIn() { return kRemoved; }
const int* ShopCheckLayer::removeTagsWait() { return kRemoved; }
const int* ShopCheckLayer::removeTagsOut() { return kRemoved; }
const PopupChangeFlashImage* ShopCheckLayer::overlapsIn() { return kOkImage; }
const PopupChangeFlashImage* ShopCheckLayer::overlapsWait() { return kNoImages; }
const PopupChangeFlashImage* ShopCheckLayer::overlapsOut() { return kOkImage; }
const int* ShopCheckLayer::overlapButtonTagsWait() { return kButtonPlaces; }
const char* const* ShopCheckLayer::overlapButtonTexturesWait() { return kOkTextures; }
const int* ShopCheckLayer::overlapMessageTagsWait() { return kMessagePlaces; }
// Points into the layer itself, so it is valid only while the layer lives.
const PopupMessageItem* ShopCheckLayer::overlapMessagesItemWait() { return &m_messageItem; }
