#pragma once
// Base of every title layer: a layer that knows the title scene it was created for (not owned; the scene
// is its parent while it is on the stage).

#include "CCLayer.h"

class TitleScene;

class TitleLayer : public CCLayer {
public:
    using CCLayer::init;
    [[nodiscard]] virtual bool init(TitleScene* scene);
    TitleScene* getTitleScene() const { return m_titleScene; }

protected:
    TitleLayer() = default;
    ~TitleLayer() override = default;

private:
    TitleScene* m_titleScene = nullptr;
};
