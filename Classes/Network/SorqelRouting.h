#pragma once
// Which game server and which resource server this build talks to, decided once per run from a short
// routing text that the deployment's version server hands out.
//
// Routing text: a decimal count N and a comma, then N entries, each a head "selector,host/" (up to and
// including its first "/") and a tail up to the next ";" that is the resource server's base address. An
// entry belongs to a build when the build's number is one of the whole numbers in its selector (the
// head's text before its first comma; selectors may list several builds, as in "13|14"). The first entry
// that belongs to the build wins; at most kMaxEntries entries are read, the rest of a longer text is
// ignored.
//
// Thread-safe: workers read the addresses while the loading thread may still be setting them.

#include <mutex>
#include <string>

class SorqelRouting {
public:
    static constexpr int kMaxEntries = 10;
    // Settings (AppConfig) this class reads.
    static constexpr const char* kGatewaySchemeKey = "server.gateway_scheme";      // "http" (default) or "https"
    static constexpr const char* kRoutingTimeoutKey = "server.routing_timeout_ms";  // default 10000

    static SorqelRouting* getInstance();

    // Starts afresh (empty text, the game server at the configured scheme, no resource server), fetches
    // the routing text with one GET and takes the entry of `build`. A failed fetch (no connection, a
    // time-out, an HTTP status other than 2xx) parses as an empty text: no entry, and the transport then
    // sends no call at all (each reaches its caller as no reply).
    void conServer(int build, std::string versionServerUrl);
    // Whether the last conServer took an entry: without one neither address names a server.
    bool hasEntry() const;
    // Parses the text gathered so far for `build` (conServer calls it after the fetch).
    void parseVersionString(int build);

    void setVersionString(const std::string& text);
    void setWebServerSuffix(const std::string& text);
    void setResourceServerSuffix(const std::string& text);
    std::string getNowWebServer() const;
    std::string getNowResourceServer() const;
    // The game server's address before any entry is appended: the configured scheme and "://".
    static std::string gameServerPrefix();

    virtual ~SorqelRouting() = default;

protected:
    SorqelRouting() = default;

private:
    void resetLocked(const std::string& prefix);

    mutable std::mutex m_mutex;
    std::string m_versionString;
    std::string m_nowWebServer = "http://";
    std::string m_nowResourceServer;
    bool m_hasEntry = false;
};
