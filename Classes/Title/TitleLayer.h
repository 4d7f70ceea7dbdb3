#pragma once
// Base of every title layer: a layer that knows the title scene it was created for (not owned; the scene
// is its parent while it is on the stage). Each title layer is made with its static create(TitleScene*),
// which allocates, runs init(scene) and autoreleases (null when init fails); a layer moves on by calling
// TitleScene::loadTitleLayer on its scene.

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

    // The shape of every title layer's create(TitleScene*).
    template <class Layer>
    static Layer* createFor(TitleScene* scene) {
        auto* layer = new Layer();
        if (layer->init(scene)) {
            layer->autorelease();
            return layer;
        }
        layer->release();
        return nullptr;
    }

private:
    TitleScene* m_titleScene = nullptr;
};
