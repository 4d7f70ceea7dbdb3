#pragma once
// What the mansion screens hand each other through the scene arguments: the cat's pose of this visit and
// the last pick-up reply.

#include "CCObject.h"
#include "OyashikiCatAnimeTypes.h"
#include "PickupMaterials.h"

class MainScene;

class ResidenceData : public CCObject {
public:
    static ResidenceData* create() {
        auto* data = new ResidenceData();
        data->autorelease();
        return data;
    }
    // The scene's arguments when they are a ResidenceData, the arguments cleared either way they were
    // one; null (arguments left alone) for anything else.
    static ResidenceData* takeFrom(MainScene* scene);

    virtual OyashikiCatAnimeTypes getCatAnimeType() const { return m_catAnimeType; }
    virtual void setCatAnimeType(OyashikiCatAnimeTypes type) { m_catAnimeType = type; }
    // Retained.
    virtual PickupMaterials* getPickupMaterial() const { return m_pickup.get(); }
    virtual void setPickupMaterial(PickupMaterials* pickup) { m_pickup = pickup; }

protected:
    ResidenceData() = default;
    ~ResidenceData() override = default;

private:
    OyashikiCatAnimeTypes m_catAnimeType = kOyashikiCatNotChosen;
    CCRefPtr<PickupMaterials> m_pickup;
};
