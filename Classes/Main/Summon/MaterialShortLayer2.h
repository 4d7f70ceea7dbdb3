#pragma once
// The popup that tells the player the materials are short for a material summon. So far only what the
// summon top needs of it: a popup it adds and opens and whose closing it hears through its close check;
// until its own artwork exists it closes as soon as it has opened.

#include "PopupLayer.h"

class MaterialShortLayer2 : public PopupLayer {
public:
    CREATE_FUNC(MaterialShortLayer2)

    void animeIn() override {
        PopupLayer::animeIn();
        closeUnbuilt("MaterialShortLayer2");
    }

protected:
    MaterialShortLayer2() = default;
    ~MaterialShortLayer2() override = default;
};
