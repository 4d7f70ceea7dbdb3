#pragma once
// The server's asset list: its version and every file in it, keyed by the file's path.

#include "CCDictionary.h"
#include "ServerObject.h"

class AssetInfo;

class AssetList : public ServerObject {
public:
    static constexpr const char* kVersionKey = "version";
    static constexpr const char* kAssetInfosKey = "file";

    static AssetList* create();
    bool init() override;

    virtual int getVersion() const { return m_version; }
    virtual void setVersion(int v) { m_version = v; }
    // AssetInfo by Name; retained.
    virtual CCDictionary* getAssetInfos() const { return m_assetInfos.get(); }
    virtual void setAssetInfos(CCDictionary* infos) { m_assetInfos = infos; }
    AssetInfo* getAssetInfo(const std::string& name) const;

    // Version from "version"; every object of the array "file" becomes an AssetInfo stored under its
    // Name (a later entry with the same Name replaces an earlier one).
    ServerObject* deserialize(const picojson::value& json) override;

protected:
    AssetList() = default;
    ~AssetList() override = default;

private:
    int m_version = 0;
    CCRefPtr<CCDictionary> m_assetInfos;
};
