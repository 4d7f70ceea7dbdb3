#pragma once
// The two-button confirmation: the negative button on the left (index 0, the cancel), the positive one
// on the right (index 1), in one of four picture pairs by Mode: 0 return / buy, 1 no / yes, 2 return /
// expand, 3 return / recover.

#include "ShopDialogTypeLayer.h"

class ShopAgreeLayer : public ShopDialogTypeLayer {
public:
    static ShopAgreeLayer* create();
    // The pictures of the mode's left and right buttons (mode 0 for a mode outside 0..3).
    static const char* leftButton(int mode);
    static const char* rightButton(int mode);

protected:
    ShopAgreeLayer() = default;
    ~ShopAgreeLayer() override = default;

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

private:
    PopupChangeFlashImage m_images[3];
    const char* m_textures[3] = {nullptr, nullptr, nullptr};
};
