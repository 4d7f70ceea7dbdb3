/*
 * Answers the base dialog's questions about each scene: which places to remove, which pictures to
 * lay over, and where the buttons and the message go. The base asks through virtual methods, and
 * the lists carry no length, so each ends with -1 or a null pointer.
 */
#include "ShopAgreeLayer.h"

namespace {

constexpr int kRemoved[] = {ShopDialogTypeLayer::kSymbolSingle, -1};
constexpr int kButtonPlaces[] = {ShopDialogTypeLayer::kSymbolLeft, ShopDialogTypeLayer::kSymbolRight, -1};
constexpr int kMessagePlaces[] = {ShopDialogTypeLayer::kSymbolMessage, -1};
const PopupChangeFlashImage kNoImages[] = {{-1, ""}};

}  // namespace

ShopAgreeLayer* ShopAgreeLayer::create() {
    auto* layer = new ShopAgreeLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Drops the only reference, which deletes the half-made layer.
    layer->release();
    return nullptr;
}

const char* ShopAgreeLayer::leftButton(int mode) { return mode == 1 ? BUTTON_NO : BUTTON_RETURN; }

const char* ShopAgreeLayer::rightButton(int mode) {
    switch (mode) {
        case 1: return BUTTON_YES;
        case 2: return BUTTON_EXP;
        case 3: return BUTTON_REC;
        default: return BUTTON_BUY;
    }
}

const int* ShopAgreeLayer::removeTagsIn() { return kRemoved; }
const int* ShopAgreeLayer::removeTagsWait() { return kRemoved; }
const int* ShopAgreeLayer::removeTagsOut() { return kRemoved; }

const PopupChangeFlashImage* ShopAgreeLayer::overlapsIn() {
    // Filled anew on each call because callers set the mode after create().
    m_images[0] = {kSymbolLeft, leftButton(getMode())};
    m_images[1] = {kSymbolRight, rightButton(getMode())};
    m_images[2] = {-1, ""};
    return m_images;
}
// The waiting scene needs no pictures here, as its buttons come from overlapButtonTexturesWait.
const PopupChangeFlashImage* ShopAgreeLayer::overlapsWait() { return kNoImages; }
const PopupChangeFlashImage* ShopAgreeLayer::overlapsOut() { return overlapsIn(); }

const int* ShopAgreeLayer::overlapButtonTagsWait() { return kButtonPlaces; }

const char* const* ShopAgreeLayer::overlapButtonTexturesWait() {
    // The order must match kButtonPlaces, left before right. The array belongs to the layer and
    // does not outlive it.
    m_textures[0] = leftButton(getMode());
    m_textures[1] = rightButton(getMode());
    m_textures[2] = nullptr;
    return m_textures;
}

const int* ShopAgreeLayer::overlapMessageTagsWait() { return kMessagePlaces; }
const PopupMessageItem* ShopAgreeLayer::overlapMessagesItemWait() { return &m_messageItem; }
