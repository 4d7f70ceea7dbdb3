/*
 * Keeps the asset entries in a dictionary under their names and rebuilds it from the server's
 * JSON. The new dictionary is filled first and then replaces the old one whole, so entries of an
 * earlier list do not linger. Without a "file" array the old entries stay, while a version that is
 * present is still taken.
 */
#include "AssetList.h"

#include "AssetInfo.h"

AssetList* AssetList::create() {
    auto* a = new AssetList();
    if (!a->init()) {
        a->release();
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool AssetList::init() {
    m_assetInfos = CCDictionary::create();
    return true;
}

AssetInfo* AssetList::getAssetInfo(const std::string& name) const {
    return m_assetInfos ? dynamic_cast<AssetInfo*>(m_assetInfos->objectForKey(name)) : nullptr;
}

ServerObject* AssetList::deserialize(const picojson::value& json) {
    if (!json.is<picojson::object>()) return this;
    const picojson::object& o = json.get<picojson::object>();
    auto version = o.find(kVersionKey);
    if (version != o.end()) m_version = AssetInfo::jsonInt(version->second, m_version);
    auto files = o.find(kAssetInfosKey);
    if (files == o.end() || !files->second.is<picojson::array>()) return this;
    CCDictionary* infos = CCDictionary::create();
    for (const picojson::value& f : files->second.get<picojson::array>()) {
        if (!f.is<picojson::object>()) continue;
        AssetInfo* info = AssetInfo::create();
        info->deserialize(f);
        // The entry must be deserialized before this, because the key is the name read there.
        infos->setObject(info, info->getName());
    }
    // The member's own reference keeps the autoreleased dictionary alive after the pool is
    // drained.
    m_assetInfos = infos;
    return this;
}
