#pragma once
// The OK message popup: one OK button (index 0) on the single button place; it has no cancel button.

#include "ShopDialogTypeLayer.h"

class ShopCheckLayer : public ShopDialogTypeLayer {
public:
    static ShopCheckLayer* create();
    void setMessage(const std::string& text, float fontSize) override;

protected:
    ShopCheckLayer();
    ~ShopCheckLayer() override = default;

    const int* removeTagsIn() override;
    const int* removeTagsWait() override;
    const int* removeTagsOut() override;
    const PopupChangeFlashImage* overlapsIn() override;
    const PopupChangeFlashImage* overlapsWait() override;
    const PopupChangeFlashImage* overlapsOut() override;
    const int* overlapButtonTagsWait() override;
    const char* const* overlapButtonTexturesWait() override;
    const int* overlapMessageTagsWait() override;
    const PopupMessageItem* overlapMessagesItemWait() override;
};
