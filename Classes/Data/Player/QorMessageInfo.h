/*
 * Plain holder of one message's id, type and text; the setters store what they are given without
 * checking it.
 */
#pragma once
// One message of the publisher's message service.

#include <string>

#include "CCObject.h"

class QorMessageInfo : public CCObject {
public:
    CREATE_FUNC(QorMessageInfo)
    virtual bool init() { return true; }

    virtual int getid() const { return m_id; }
    virtual void setid(int v) { m_id = v; }
    virtual int gettype() const { return m_type; }
    virtual void settype(int v) { m_type = v; }
    virtual std::string getmessage() const { return m_message; }
    virtual void setmessage(const std::string& v) { m_message = v; }

protected:
    // Protected, so outside code obtains instances through create() and cannot delete them
    // directly.
    QorMessageInfo() = default;
    ~QorMessageInfo() override = default;

private:
    int m_id = 0;
    int m_type = 0;
    std::string m_message;
};
