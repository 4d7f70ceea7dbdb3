/*
 * Fetches the routing text with one blocking GET and turns the entry for this build into two
 * addresses that other threads can read. conServer resets the state, lets appendChunk gather the
 * body through setVersionString, then has parseVersionString pick the entry. The members behind
 * this are guarded by m_mutex, which is taken for short steps and is not held during the transfer.
 */
#include "SorqelRouting.h"

#include "AppConfig.h"
#include "CCLog.h"
#include "CurlGlobal.h"

#include <curl/curl.h>

#include <cstdlib>

namespace {

constexpr const char* kTag = "SorqelRouting";

// A routing text is a few hundred bytes; anything near this is not one, and is cut off.
constexpr std::size_t kMaxRoutingText = 64 * 1024;

// One per transfer, on conServer's stack. received counts the body across all chunks, because
// libcurl may hand it over in several calls.
struct Fetch {
    SorqelRouting* routing;
    std::size_t received = 0;
};

// The libcurl write callback. With chunks of 16 KB the fourth brings the total to 65536 and is
// still taken; the fifth is refused, and conServer then drops what was gathered.
std::size_t appendChunk(char* data, std::size_t size, std::size_t count, void* user) {
    auto* fetch = static_cast<Fetch*>(user);
    const std::size_t n = size * count;
    fetch->received += n;
    if (fetch->received > kMaxRoutingText) return 0;  // makes the transfer fail
    // This locks m_mutex for each chunk, so conServer must not hold that lock while easy_perform
    // runs, or the thread would block on itself. The length is passed because the data has no
    // terminating zero.
    fetch->routing->setVersionString(std::string(data, n));
    return n;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when one of the selector's runs of digits, read as a whole number, is the build ("14" and
// "13|14" name build 14; "114" and "140" do not).
bool selectorNamesBuild(const std::string& selector, int build) {
    if (build < 0) return false;
    const std::string wanted = std::to_string(build);
    std::size_t i = 0;
    while (i < selector.size()) {
        if (!isDigit(selector[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < selector.size() && isDigit(selector[end])) ++end;
        // Leading zeros do not change the number; comparing the digits avoids any overflow.
        std::size_t first = i;
        while (first + 1 < end && selector[first] == '0') ++first;
        // For "014" the leading zero is skipped and "14" is compared. A run such as "000" keeps
        // its last zero, so it still names build 0.
        if (selector.compare(first, end - first, wanted) == 0) return true;
        i = end;
    }
    return false;
}

}  // namespace

SorqelRouting* SorqelRouting::getInstance() {
    // Lives for the whole run; workers may still read it while statics are torn down.
    static SorqelRouting* instance = new SorqelRouting();
    return instance;
}

std::string SorqelRouting::gameServerPrefix() {
    std::string scheme = AppConfig::shared().getString(kGatewaySchemeKey, "http");
    if (scheme != "http" && scheme != "https") {
        CCLogError(kTag, "setting %s is '%s'; only http and https are known, using http", kGatewaySchemeKey,
                   scheme.c_str());
        scheme = "http";
    }
    return scheme + "://";
}

// The caller holds m_mutex; locking here as well would deadlock, since the mutex is not recursive.
void SorqelRouting::resetLocked(const std::string& prefix) {
    m_versionString.clear();
    m_nowWebServer = prefix;
    m_nowResourceServer.clear();
    m_hasEntry = false;
}

void SorqelRouting::conServer(int build, std::string versionServerUrl) {
    const std::string prefix = gameServerPrefix();
    {
        // From here until an entry is taken, readers see the bare prefix, no resource server and
        // hasEntry false, also when an earlier run had found an entry.
        std::lock_guard<std::mutex> lock(m_mutex);
        resetLocked(prefix);
    }
    const CurlApi* http = CurlGlobal::api();
    CURL* curl = http ? http->easy_init() : nullptr;
    if (!curl) {
        CCLogError(kTag, "no transfer handle for the routing fetch");
    } else {
        char errorText[CURL_ERROR_SIZE] = {0};
        Fetch fetch{this};
        http->easy_setopt(curl, CURLOPT_URL, versionServerUrl.c_str());
        // Keeps libcurl from using signals for its time-outs, which do not go well with several
        // threads.
        http->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        http->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendChunk);
        http->easy_setopt(curl, CURLOPT_WRITEDATA, &fetch);
        http->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        // The loading thread waits for this fetch; it must not hang the start-up.
        // 0 would be no time-out at all to the transfer.
        const long long timeout = AppConfig::shared().getInt(kRoutingTimeoutKey, 10000);
        http->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout > 0 ? timeout : 10000));
        const CURLcode rc = http->easy_perform(curl);
        // Stays 0 when no HTTP reply arrived, so that case falls outside 200 to 299 too.
        long status = 0;
        http->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        http->easy_cleanup(curl);
        if (rc != CURLE_OK || status < 200 || status > 299) {
            CCLogError(kTag, "routing fetch from %s failed: %s (HTTP %ld)", versionServerUrl.c_str(),
                       rc != CURLE_OK ? (errorText[0] ? errorText : http->easy_strerror(rc)) : "bad status", status);
            std::lock_guard<std::mutex> lock(m_mutex);
            // An error page or a body cut off half-way has already been gathered by now; without
            // this it would be parsed as routing text.
            m_versionString.clear();
        }
    }
    parseVersionString(build);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A taken entry always appends at least the slash that ends its head.
    m_hasEntry = m_nowWebServer != prefix;
}

bool SorqelRouting::hasEntry() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasEntry;
}

// With "2,12,a/x;13|14,b/y;" and build 14 the count is 2, the head "12,a/" is passed over, and
// "13|14,b/" appends "b/" to the game server and "y" to the resource server.
void SorqelRouting::parseVersionString(int build) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string text;
    // Taking the text out leaves the member empty, so a second call does not append the same entry
    // again.
    text.swap(m_versionString);

    const std::size_t firstComma = text.find(',');
    long count = std::atol(text.substr(0, firstComma).c_str());
    if (firstComma == std::string::npos) return;
    if (count > kMaxEntries) {
        CCLogError(kTag, "routing text announces %ld entries; reading the first %d", count, kMaxEntries);
        count = kMaxEntries;
    }
    std::size_t pos = firstComma + 1;
    for (long i = 0; i < count; ++i) {
        const std::size_t slash = text.find('/', pos);
        // An entry without its slash or its semicolon ends the reading, even when the count
        // promises more.
        if (slash == std::string::npos) break;
        const std::size_t semicolon = text.find(';', slash + 1);
        if (semicolon == std::string::npos) break;
        const std::string head = text.substr(pos, slash + 1 - pos);
        const std::string tail = text.substr(slash + 1, semicolon - slash - 1);
        // Moved on before the checks below, so that a skipped entry does not get read again.
        pos = semicolon + 1;
        const std::size_t comma = head.find(',');
        if (comma == std::string::npos) continue;
        if (!selectorNamesBuild(head.substr(0, comma), build)) continue;
        m_nowWebServer += head.substr(comma + 1);
        m_nowResourceServer += tail;
        return;
    }
}

// Appends rather than replaces, since the text arrives in pieces; resetLocked is what empties it.
void SorqelRouting::setVersionString(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_versionString += text;
}

void SorqelRouting::setWebServerSuffix(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nowWebServer += text;
}

void SorqelRouting::setResourceServerSuffix(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nowResourceServer += text;
}

// Returns a copy made under the lock, so the caller's string does not change when the routing is
// set again.
std::string SorqelRouting::getNowWebServer() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nowWebServer;
}

std::string SorqelRouting::getNowResourceServer() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nowResourceServer;
}
