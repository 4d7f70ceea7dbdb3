#pragma once
// One errand slot: which youkai is out on it and how the run stands.
// Only the youkai on the run exists so far (the hub's give-away rule asks for it); the slot's other
// fields, its times and its rules join it with the errand records.

#include <string>

#include "ByteStream.h"
#include "SOutil.h"
#include "ServerObject.h"

class ErrandData : public ServerObject {
public:
    CREATE_FUNC(ErrandData)
    bool init() override { return true; }

    // The card number of the youkai out on this slot's run; empty when none.
    virtual std::string getlog_character_id() const { return m_logCharacterId; }
    virtual void setlog_character_id(const std::string& v) { m_logCharacterId = v; }

    virtual void serialize(ByteStream& stream) const { SOutil::serialize2SsString(stream, m_logCharacterId); }
    virtual bool deserialize(ByteStream& stream) {
        return SOutil::deserialize4SsString(stream, &m_logCharacterId);
    }
    using ServerObject::deserialize;

protected:
    ErrandData() = default;
    ~ErrandData() override = default;

private:
    std::string m_logCharacterId;
};
