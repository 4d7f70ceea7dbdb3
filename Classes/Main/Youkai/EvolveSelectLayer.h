#pragma once
// The evolution picker: the compose base picker's list, where youkai without an evolved form are dark
// and cannot be chosen; it remembers its own scroll place and partition flags.

#include "ComposeBaseSelectLayer.h"

class EvolveSelectLayer : public ComposeBaseSelectLayer {
public:
    CREATE_FUNC(EvolveSelectLayer)

    int isTouchDarkDisableCheck(const std::string& cardNo) override;
    void saveScrollPosition(int offset) override;
    int loadScrollPosition() override;

protected:
    EvolveSelectLayer();
    ~EvolveSelectLayer() override = default;
};
