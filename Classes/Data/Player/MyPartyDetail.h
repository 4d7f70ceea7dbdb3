#pragma once
// One member slot of a party. Only the kept fields exist so far; the stats with leader-skill effects and
// the youkai look-up join it with the party rules.

#include <string>

#include "ByteStream.h"
#include "CCObject.h"
#include "SOutil.h"

class MyPartyDetail : public CCObject {
public:
    CREATE_FUNC(MyPartyDetail)
    virtual bool init() { return true; }

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    // "0" marks an empty slot.
    virtual std::string getMyCardNo() const { return m_myCardNo; }
    virtual void setMyCardNo(const std::string& v) { m_myCardNo = v; }
    virtual bool getIsHelper() const { return m_isHelper; }
    virtual void setIsHelper(bool v) { m_isHelper = v; }

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyPartyDetail() = default;
    ~MyPartyDetail() override = default;

private:
    std::string m_id;
    std::string m_myCardNo;
    bool m_isHelper = false;
};
