/*
 * Holds the parts of one mail as separate values; nothing here checks them or joins them into a
 * text, so the code that builds the mail sets each part it needs.
 */
#pragma once
// A support e-mail to hand to the host's mail composer.

#include "CCObject.h"

#include <string>

class Mail : public CCObject {
public:
    CREATE_FUNC(Mail)
    virtual bool init() { return true; }

    // The text getters return references into this object, so they last only as long as the mail
    // and show later changes.
    virtual const std::string& getAddress() const { return m_address; }
    virtual void setAddress(const std::string& v) { m_address = v; }
    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& v) { m_title = v; }
    virtual const std::string& getBody() const { return m_body; }
    virtual void setBody(const std::string& v) { m_body = v; }
    virtual int getAppVersion() const { return m_appVersion; }
    virtual void setAppVersion(int v) { m_appVersion = v; }
    virtual const std::string& getUserName() const { return m_userName; }
    virtual void setUserName(const std::string& v) { m_userName = v; }
    virtual const std::string& getUserId() const { return m_userId; }
    virtual void setUserId(const std::string& v) { m_userId = v; }

protected:
    Mail() = default;
    ~Mail() override = default;

private:
    std::string m_address, m_title, m_body;
    // The strings start empty by themselves; the int needs its initializer.
    int m_appVersion = 0;
    std::string m_userName, m_userId;
};
