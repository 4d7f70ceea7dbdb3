#pragma once
// The warning popup that shows by face the youkai a compose (or a sale, or a high evolution) concerns,
// with no (selected 0) and yes (selected 1). Mode 0 the carry-over list, 1 the loss list, 2 the sale's
// bonnou list, 3 youkai in parties, 4 skill levels; each mode has its own scenes, modes 0, 1, 2 and 4 in
// "synthesis_popup", mode 3 in "character_list_popup". Up to ten faces go into the face clip (symbol
// 1 of the waiting scene) one per object.

#include "CCArray.h"
#include "ShopDialogTypeLayer.h"

class ComposeAgreeLayer : public ShopDialogTypeLayer {
public:
    static constexpr int kModes = 5;
    static constexpr int kSymbolFaces = 1, kSymbolNo = 2, kSymbolYes = 3;
    static constexpr int kFaces = 10;

    static ComposeAgreeLayer* create(int mode);
    bool init(int mode);

    virtual CCArray* getShowList() const { return m_showList; }
    virtual void setShowList(CCArray* list) { m_showList = list; }
    int getAgreeMode() const { return m_agreeMode; }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;

protected:
    ComposeAgreeLayer() = default;
    ~ComposeAgreeLayer() override = default;
    void createLayer() override;
    void setFaceVisual();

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
    int m_agreeMode = 0;
    CCRefPtr<CCArray> m_showList;
    const char* m_textures[3] = {BUTTON_NO, BUTTON_YES, nullptr};
};
