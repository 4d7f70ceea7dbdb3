#pragma once
// The screen of every number whose class is not built yet: it draws only its background and does
// nothing on the back key. Screens whose own behaviour is still to come derive from it so that they can be
// navigated to and hold what other parts put on them.

#include "MainLayer.h"

class BlankMainLayer : public MainLayer {
public:
    static BlankMainLayer* create(MainScene* scene) { return make<BlankMainLayer>(scene); }

    void endAnimeIn(CCNode*) override {}
    void endAnimeOut(CCNode*) override {}
    void animeIn() override {}
    void animeOut() override {}
    void onClickKeyBackCallBack() override {}

protected:
    BlankMainLayer() = default;
    ~BlankMainLayer() override = default;

    // A new autoreleased screen of the class for the scene; null when its initialisation fails. The class
    // befriends BlankMainLayer when its constructor is not public.
    template <class Screen>
    static Screen* make(MainScene* scene) {
        auto* screen = new Screen();
        if (screen->init(scene)) {
            screen->autorelease();
            return screen;
        }
        screen->release();
        return nullptr;
    }
};
