#pragma once
// The messages of the publisher's message service, keyed by message key (the reply's member names).

#include <string>

#include "CCArray.h"
#include "CCDictionary.h"
#include "QorMessageInfo.h"
#include "ServerObject.h"

class QorMessageInfoDict : public ServerObject {
public:
    CREATE_FUNC(QorMessageInfoDict)
    bool init() override { return true; }

    // Message key -> QorMessageInfo; retained; null until a reply arrives.
    virtual CCDictionary* getQorMessageInfos() const { return m_infos; }
    virtual void setQorMessageInfos(CCDictionary* v) { m_infos = v; }

    // The record under the key, or null.
    QorMessageInfo* getInfoById(const std::string& key) const;
    // Appends every record in the dictionary's order; true, also when there is no dictionary.
    bool getQorMessageAll(CCArray& out) const;

protected:
    QorMessageInfoDict() = default;
    ~QorMessageInfoDict() override = default;

private:
    CCRefPtr<CCDictionary> m_infos;
};
