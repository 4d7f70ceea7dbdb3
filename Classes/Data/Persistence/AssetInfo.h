#pragma once
// One file of the server's asset list: the name it is fetched under, its path under the resource
// folder, its version and size.

#include "ServerObject.h"

#include <string>

class AssetInfo : public ServerObject {
public:
    static constexpr const char* kDownloadNamesKey = "dl_name";
    static constexpr const char* kFileNameKey = "fl_name";
    static constexpr const char* kFileVersionKey = "ver";
    static constexpr const char* kFileSizeKey = "fl_size";

    static AssetInfo* create();
    bool init() override { return true; }

    virtual std::string getDownloadName() const { return m_downloadName; }
    virtual void setDownloadName(const std::string& v) { m_downloadName = v; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual int getVersion() const { return m_version; }
    virtual void setVersion(int v) { m_version = v; }
    virtual int getSize() const { return m_size; }
    virtual void setSize(int v) { m_size = v; }

    // Fields from the keys above; numbers are truncated to int, missing or mistyped keys leave a field.
    ServerObject* deserialize(const picojson::value& json) override;

    // The download name's part after its last "."; the whole name without a "."; "" for no name.
    std::string getDownloadFileExtension() const;
    bool isDownloadFileZip() const { return getDownloadFileExtension() == "zip"; }

    // A JSON number or numeric text as an int, truncated and held within int range; fallback otherwise.
    static int jsonInt(const picojson::value& v, int fallback);

protected:
    AssetInfo() = default;
    ~AssetInfo() override = default;

private:
    std::string m_downloadName;
    std::string m_name;
    int m_version = 0;
    int m_size = 0;
};
