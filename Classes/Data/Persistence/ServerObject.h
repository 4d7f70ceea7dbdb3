#pragma once
// The envelope of one server reply, and the base of every reply object and of the player records the
// server sends: status, the server's message, the server time and version, the gift-code switches per
// OS, and the reply's decoded value, from which subclasses read their own fields.

#include "AMF3.h"
#include "CCObject.h"

#include <picojson.h>

#include <string>

class ServerObject : public CCObject {
public:
    // What a reply's "code" says. Plain enum: the server's integers land here as they are.
    enum StatusCodes : int {
        kStatusCodeNoReplyYet = -1,
        kStatusCodeSuccess = 10000,
        kStatusCodeUnchanged = 10001,   // accepted: up to date
        kStatusCodeNothingNew = 10002,  // accepted: nothing new
        kStatusCodeToTitle20000 = 20000,
        kStatusCodeAppUpdateNeeded = 20001,
        kStatusCodeToTitle20003 = 20003,
        kStatusCodeToTitle20004 = 20004,
        kStatusCodeError = 30000,
        kStatusCodeToTitle30002 = 30002,
        kStatusCodeSessionExpired = 30003,
        kStatusCodeToTitle30004 = 30004,
        // The gem purchase check refuses the purchase.
        kStatusCodePurchaseRefused31400 = 31400,
        kStatusCodePurchaseRefused31401 = 31401,
        kStatusCodePurchaseRefused31402 = 31402,
        kStatusCodeNoReplyObject = 99999,
    };

    // The property list of default texts, keyed by the five-digit status ("%05d").
    static constexpr const char* kErrorMessageFile = "plist/errormessage.plist";

    // A plain reply object (for replies that carry nothing beyond the envelope); autoreleased.
    static ServerObject* create();
    virtual bool init() { return true; }

    virtual StatusCodes getStatus() const { return m_status; }
    virtual void setStatus(StatusCodes status) { m_status = status; }
    virtual AMF3::amf_object_handle getValue() const { return m_value; }
    virtual void setValue(const AMF3::amf_object_handle& value) { m_value = value; }
    virtual double getTime() const { return m_time; }
    virtual void setTime(double time) { m_time = time; }
    virtual int getserver_version() const { return m_serverVersion; }
    virtual void setserver_version(int v) { m_serverVersion = v; }
    virtual int gethidden_serial_android() const { return m_hiddenSerialAndroid; }
    virtual void sethidden_serial_android(int v) { m_hiddenSerialAndroid = v; }
    virtual int gethidden_serial_ios() const { return m_hiddenSerialIos; }
    virtual void sethidden_serial_ios(int v) { m_hiddenSerialIos = v; }
    // Subclasses that come from JSON fill their fields; the base has none and returns itself.
    virtual ServerObject* deserialize(const picojson::value& json);

    // The server's message with its line-break markers made line breaks; when that is empty, the
    // default text of the status.
    std::string getMessage() const;
    void setMessage(const std::string& message) { m_message = message; }
    // The raw message as the reply carried it.
    const std::string& getRawMessage() const { return m_message; }
    // The default text of a status from kErrorMessageFile (read afresh each time); empty when the file
    // or the key is missing or the value is not text.
    static std::string getDefaultMessage(int status);

protected:
    ServerObject() = default;
    ~ServerObject() override = default;

private:
    std::string m_message;
    StatusCodes m_status = kStatusCodeNoReplyYet;
    AMF3::amf_object_handle m_value;
    double m_time = 0;
    int m_serverVersion = 0;
    int m_hiddenSerialAndroid = 0;
    int m_hiddenSerialIos = 0;
};
