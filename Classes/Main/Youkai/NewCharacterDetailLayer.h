#pragma once
// The detail page of a newly acquired youkai. So far only what the battle result needs of it: the owner
// sets the youkai, adds and opens it; the page shows the youkai's body picture over the dimmed screen and
// closes on a tap, telling its owner through the close check. The page's own layout comes with the youkai
// screens.

#include "MyCharacter.h"
#include "PopupLayer.h"

class NewCharacterDetailLayer : public PopupLayer {
public:
    static constexpr int kTagPicture = 2;

    CREATE_FUNC(NewCharacterDetailLayer)
    bool init() override { return initAlphaGray(); }

    // The youkai shown; retained.
    virtual void setMyCharacter(MyCharacter* youkai) { m_youkai = youkai; }
    virtual MyCharacter* getMyCharacter() const { return m_youkai; }

    void animeIn() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    bool isOpen() const { return m_open; }

protected:
    NewCharacterDetailLayer() = default;
    ~NewCharacterDetailLayer() override = default;

private:
    CCRefPtr<MyCharacter> m_youkai;
    bool m_open = false;
};
