#pragma once
// The player's errand slots, keyed by the decimal text of the errand type, and what the screens, the
// youkai box and the background reminders ask of them.

#include <string>

#include "CCArray.h"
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

    // Null when there are no slots or none of that type.
    ErrandData* getErrandDataByType(ErrandTypes type) const;
    // Puts the slot under its type, replacing the old one; nothing while there are no slots.
    void replaceErrandData(ErrandTypes type, ErrandData* slot);
    // Whether some slot's run has this youkai out.
    bool isErrandYoukai(const std::string& cardId) const;
    // A new array of the card numbers (CCString) of the youkai on the slots' runs, empty ones left out,
    // in slot order; empty without slots.
    CCArray* getErrandYoukaiList() const;
    // Whether some slot's run is over (by time or by a shortcut).
    bool isErrandCompleted() const;
    // The reminder tag of a type's running errand: 4, 5, 6 for the types 1, 2, 3; 0 for anything else.
    static int getLocalNotificationTag(ErrandTypes type);
    // The reminder for the running errand of a type: its tag, the seconds left and
    // "【貓又】好像從" + the type's name + "的派遣回來了喵"; null when the slot is missing or not running.
    virtual LocalNotificationData* getLocalNotificationData(ErrandTypes type) const;

    // The slots as a dictionary of records keyed by the type text.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;
    void dump() const;

protected:
    ErrandDataArray() = default;
    ~ErrandDataArray() override = default;

private:
    CCRefPtr<CCDictionary> m_errandData;
};
