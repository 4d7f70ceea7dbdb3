#include "ResidenceData.h"

#include "MainScene.h"

ResidenceData* ResidenceData::takeFrom(MainScene* scene) {
    if (!scene) return nullptr;
    auto* data = dynamic_cast<ResidenceData*>(scene->getArgs());
    if (!data) return nullptr;
    // The caller holds it from here on; the scene forgets it so no later screen takes it again.
    CCRefPtr<ResidenceData> kept(data);
    scene->setArgs(nullptr);
    data->retain();
    data->autorelease();
    return data;
}
