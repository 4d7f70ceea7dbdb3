#pragma once
// The player's errand slots, keyed by the decimal text of the errand type.
// Only what the hub and the background reminders ask for exists so far; the slot look-ups, the
// completion test and the reminders themselves join it with the errand records.

#include <string>

#include "CCDictionary.h"
#include "ErrandData.h"
#include "ErrandTypes.h"
#include "LocalNotificationData.h"
#include "ServerObject.h"

class ErrandDataArray : public ServerObject {
public:
    CREATE_FUNC(ErrandDataArray)
    bool init() override { return true; }

    // Type text -> ErrandData; retained.
    virtual CCDictionary* getErrandData() const { return m_errandData; }
    virtual void setErrandData(CCDictionary* v) { m_errandData = v; }

    // Whether some slot's run has this youkai out.
    bool isErrandYoukai(const std::string& cardId) const;
    // The reminder for the run of one errand type; null while the errand records cannot tell when a
    // run ends.
    virtual LocalNotificationData* getLocalNotificationData(ErrandTypes type) const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    ErrandDataArray() = default;
    ~ErrandDataArray() override = default;

private:
    CCRefPtr<CCDictionary> m_errandData;
};
