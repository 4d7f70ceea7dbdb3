// The owned-youkai reader that every reply carrying owned youkai uses.

#include "AmfLoader.h"

#include "MyCharacter.h"

MyCharacter* AmfLoader::parseMyCharacter(const AMF3::amf_object_handle& value) {
    return lvreply::recordOf<MyCharacter>(value);
}
