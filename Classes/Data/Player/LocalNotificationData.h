#pragma once
// One reminder scheduled with the host when the app goes to the background.

#include "CCObject.h"

#include <string>

class LocalNotificationData : public CCObject {
public:
    // 4 to 6 are the running errands of errand types 1 to 3.
    enum class LocalNotificationTags { StaminaFull = 1, MaterialFull = 2, Errand1 = 4, Errand2 = 5, Errand3 = 6 };

    CREATE_FUNC(LocalNotificationData)
    virtual bool init() { return true; }

    virtual LocalNotificationTags getTag() const { return m_tag; }
    virtual void setTag(LocalNotificationTags v) { m_tag = v; }
    // Seconds until it fires.
    virtual int getRestSecond() const { return m_restSecond; }
    virtual void setRestSecond(int v) { m_restSecond = v; }
    virtual const std::string& getMessage() const { return m_message; }
    virtual void setMessage(const std::string& v) { m_message = v; }

protected:
    LocalNotificationData() = default;
    ~LocalNotificationData() override = default;

private:
    LocalNotificationTags m_tag = LocalNotificationTags::StaminaFull;
    int m_restSecond = 0;
    std::string m_message;
};
