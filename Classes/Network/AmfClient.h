#pragma once
// One remote call, synchronously: the method name and its string arguments wrapped in the remoting
// envelope, posted over HTTP(S), the reply unwrapped to the AMF3 value of its first message.
//
// Runs on whatever thread calls it (request workers, the session renewal, download threads); each call
// has its own transfer handle, buffers and codec state. Shared between calls are only the routing
// client's addresses and the response counter. The time-out and the certificate bundle come with the
// call (TransferSettings), read from the settings and the hub on the main thread beforehand, so a worker
// never reaches either.
//
// Every failure is the null handle: no server (the routing took no entry: nothing is sent), no transfer
// handle, a transport error or time-out, an HTTP status other than 200, an envelope that is not version
// 0, a body that is not AMF3, a reply with no message, bytes after the last message. The reply's own
// status code is the caller's business.

#include "AMF3.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// One request argument: a string (kind 0) or a list of strings (kind 1).
struct argument {
    enum Kind : int32_t { kString = 0, kStringList = 1 };

    int32_t kind = kString;
    std::string string;
    std::vector<std::string> list;
    // Set only on the player id that leads the common arguments (AmfLoader::setCommonArgument) or the
    // resource calls' player id and session, so the request engine knows the call carries a player id
    // and a session in its first two slots.
    bool common = false;

    void setArg(const std::string& text) {
        kind = kString;
        string = text;
        list.clear();
        common = false;
    }
    void setArg(const std::vector<std::string>& texts) {
        kind = kStringList;
        string.clear();
        list = texts;
        common = false;
    }
};

class AmfClient {
public:
    static constexpr const char* kUserAgent = "Kestrel 0";
    static constexpr const char* kContentTypeHeader = "Content-Type:application/x-amf";
    // Appended to both servers the routing chose.
    static constexpr const char* kGatewayPath = "Amfphp/index.php";
    // The app version code this build announces to the routing server.
    static constexpr int kBuild = 14;
    // Settings (AppConfig).
    static constexpr const char* kVersionServerKey = "server.version_url";           // required
    static constexpr const char* kRequestTimeoutKey = "server.request_timeout_ms";   // default 90000

    // Resets the response counter, asks the routing client for this build's servers (one fetch from the
    // version server, on this thread) and appends the gateway path to both.
    AmfClient();
    virtual ~AmfClient() = default;
    AmfClient(const AmfClient&) = delete;
    AmfClient& operator=(const AmfClient&) = delete;

    // What a transfer takes from the settings and the hub.
    struct TransferSettings {
        long long timeoutMs = 90000;
        std::string caFilePath;  // used for https only; empty: the system's bundle
    };
    // Today's values; main thread only (it reads the settings and the hub).
    static TransferSettings currentTransferSettings();

    // With today's settings: main thread only.
    AMF3::amf_object_handle send(const char* method, const std::vector<argument>& arguments, bool resourceServer);
    // Any thread.
    AMF3::amf_object_handle send(const char* method, const std::vector<argument>& arguments, bool resourceServer,
                                 const TransferSettings& settings);

    // The request body: version 3, no headers, one message to `method` whose body is the AMF3 array of
    // the arguments (a string per kind-0 argument, an array of strings per kind-1 argument). Empty when
    // it cannot be written (a name longer than 65535 bytes).
    static std::vector<uint8_t> GetAmf3Packet(const std::string& method, const std::string& responseUri,
                                              const std::vector<argument>& arguments);
    // True when the bytes are a version-0 packet read to their exact end whose header values and message
    // bodies are all switched to AMF3 and whose first body is an AMF3 value. Only that body is decoded:
    // the handles of header values and later bodies are null.
    static bool DecodeAmfPacket(const uint8_t* bytes, std::size_t length, std::vector<AMF3::amf_object_handle>& headers,
                                std::vector<AMF3::amf_object_handle>& messages);
    // One header value or message body: the marker 0x11 and one AMF3 value filling exactly the rest.
    static AMF3::amf_object_handle DecodeAmf0(const uint8_t* bytes, std::size_t length);
    // The value itself when its member name is `name`, else its first direct child of that name, else
    // the null handle. Never looks deeper: a key with a dot in it is one name.
    static AMF3::amf_object_handle FindNamedAmfObj(const AMF3::amf_object_handle& value, const char* name);

    // The calls sent so far in this run (the next response URI is "/" and this number).
    static int getResponseCount();

    // Where a reply is gathered while it arrives. Starts at kInitialCapacity zeroed bytes; a chunk that
    // does not fit grows it by the larger of kInitialCapacity and the shortfall.
    class ReceiveBuffer {
    public:
        static constexpr std::size_t kInitialCapacity = 10240;
        ReceiveBuffer() : m_data(kInitialCapacity, 0) {}
        void append(const char* chunk, std::size_t n);
        const uint8_t* data() const { return m_data.data(); }
        std::size_t used() const { return m_used; }
        std::size_t capacity() const { return m_data.size(); }

    private:
        std::vector<uint8_t> m_data;
        std::size_t m_used = 0;
    };

private:
    static std::string nextResponseUri();

    static std::mutex s_countMutex;
    static int _responseCount;
};
