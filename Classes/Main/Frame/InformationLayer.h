#pragma once
// The notice board: notices and event banners in two tabs, each entry's detail in a web view. So far
// only what its openers call: it is made for a screen, opened, and reports its closing.

#include "CCLayer.h"
#include "CCObject.h"

class MainLayer;

class InformationLayer : public CCLayer {
public:
    static InformationLayer* create(MainLayer* owner);

    // The handler runs once the board has closed.
    void addCloseHandler(CCObject* target, SEL_CallFunc handler);
    virtual void animeIn();
    virtual void animeOut();

    MainLayer* getOwner() const { return m_owner; }

protected:
    InformationLayer() = default;
    ~InformationLayer() override = default;
    bool init(MainLayer* owner);

private:
    MainLayer* m_owner = nullptr;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
};
