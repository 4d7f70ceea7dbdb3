#pragma once
// The title scene: the first scene the application runs and the one every return to the title leads
// to. It holds one start-up layer at a time (a title layer, tag 0) and swaps it as the player moves
// along the start-up road. Over it lies a full-screen touch blocker (tag 1) that swallows every touch
// while the scene's touch is off.

#include "CCLayer.h"

class CCScene;
class TitleLayer;

class TitleScene : public CCLayer {
public:
    // The value selects the layer loadTitleLayer creates.
    enum TitleLayerTypes : int {
        kTitleLayerTop = 1,
        kTitleLayerInput = 2,
        kTitleLayerDownloadResources = 3,
        kTitleLayerDownloadVoices = 4,
        kTitleLayerAppStart = 5,
        kTitleLayerFinalConfirmation = 6,
        kTitleLayerInputPlayerName = 7,
        kTitleLayerInputInvitationCode = 8,
    };
    static constexpr int kTitleLayerTag = 0;
    static constexpr int kTouchBlockerTag = 1, kTouchBlockerZ = 1;

    // A new engine scene holding a new title scene; null when either cannot be made.
    static CCScene* scene();
    static TitleScene* create();
    // The first layer is the one the hub names (GameManager::getPrevTitleLayer), the top layer for 0.
    // The touch blocker starts with its touch off.
    bool init() override;

    // Each entry shows the layer of the current type.
    void onEnter() override;

    // Records the type (and writes it to the run trace), removes the title layer at tag 0 and adds the
    // new one there (z 0). A type with no layer leaves tag 0 empty.
    void loadTitleLayer(int type);
    int getTitleLayerType() const { return m_titleLayerType; }
    TitleLayer* getTitleLayer();

    // Off: the blocker takes every touch; on: it takes none.
    void setAllTouchEnabled(bool enabled);
    bool isAllTouchEnabled() const;

protected:
    TitleScene() = default;
    ~TitleScene() override = default;

private:
    int m_titleLayerType = kTitleLayerTop;
};
