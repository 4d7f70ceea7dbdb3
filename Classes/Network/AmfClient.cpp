/*
 * Turns a method name and its arguments into a posted AMF packet and the reply into a value tree.
 * The constructor has the routing client pick the servers; send needs that entry, so an instance
 * must exist first. From there send builds the packet, runs one blocking transfer whose chunks
 * land in a ReceiveBuffer through a callback, then hands the gathered bytes to DecodeAmfPacket. A
 * failing step logs its reason and ends in a null handle. Apart from the routing client, calls
 * share just the mutex-guarded counter that numbers response URIs.
 */
#include "AmfClient.h"

#include "AmfPacket.h"
#include "AppConfig.h"
#include "CCLog.h"
#include "CurlGlobal.h"
#include "GameManager.h"
#include "SorqelRouting.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kTag = "AmfClient";

// The largest reply the game gets (all of a player's data) is well under a megabyte; this leaves a wide
// margin, and what a decode may cost grows with the reply, so a server sending more is refused before it
// can exhaust memory.
constexpr std::size_t kMaxReplyBytes = 16u << 20;

// libcurl calls this once per arriving chunk, on the thread inside easy_perform. Returning fewer
// bytes than were offered is how a write callback aborts, and send then sees an error code instead
// of a truncated reply. The limit is tested before the append, so the buffer never grows for a
// chunk that is refused.
std::size_t receive(char* chunk, std::size_t size, std::size_t count, void* user) {
    auto* buffer = static_cast<AmfClient::ReceiveBuffer*>(user);
    const std::size_t n = size * count;
    if (buffer->used() + n > kMaxReplyBytes) return 0;  // makes the transfer fail
    buffer->append(chunk, n);
    return n;
}

}  // namespace

std::mutex AmfClient::s_countMutex;
int AmfClient::_responseCount = 0;

AmfClient::AmfClient() {
    {
        // The inner block releases the lock before the routing fetch below, so threads asking for
        // the count do not wait on the network.
        std::lock_guard<std::mutex> lock(s_countMutex);
        _responseCount = 0;
    }
    const std::string versionServer = AppConfig::shared().getString(kVersionServerKey);
    // An empty setting is logged but does not stop construction; send later refuses calls for as
    // long as the routing has no entry.
    if (versionServer.empty())
        CCLogError(kTag, "setting %s is not set: no server can be reached", kVersionServerKey);
    SorqelRouting* routing = SorqelRouting::getInstance();
    routing->conServer(kBuild, versionServer);
    routing->setWebServerSuffix(kGatewayPath);
    routing->setResourceServerSuffix(kGatewayPath);
}

int AmfClient::getResponseCount() {
    std::lock_guard<std::mutex> lock(s_countMutex);
    return _responseCount;
}

// Reading and incrementing under one lock gives concurrent calls different numbers: "/0", then
// "/1". A number is used up even when the packet or the transfer then fails.
std::string AmfClient::nextResponseUri() {
    std::lock_guard<std::mutex> lock(s_countMutex);
    return "/" + std::to_string(_responseCount++);
}

// m_used never exceeds the vector's size, so the subtraction cannot wrap. With 10240 bytes of room
// and 10000 used, a chunk of 1000 is 760 short and grows the buffer by 10240 to 20480; a chunk of
// 16384 is 16144 short and grows it by exactly that, to 26384. Growth may move the storage, so a
// pointer from data() holds only until the next append.
void AmfClient::ReceiveBuffer::append(const char* chunk, std::size_t n) {
    if (m_data.size() - m_used < n) {
        const std::size_t growth = std::max(kInitialCapacity, m_used + n - m_data.size());
        m_data.resize(m_data.size() + growth, 0);
    }
    std::memcpy(m_data.data() + m_used, chunk, n);
    m_used += n;
}

std::vector<uint8_t> AmfClient::GetAmf3Packet(const std::string& method, const std::string& responseUri,
                                              const std::vector<argument>& arguments) {
    AMF3::amf_object_handle body = AMF3::amf_object::Alloc();
    body->type = AMF3::DataType::Array;
    for (const argument& a : arguments) {
        AMF3::amf_object_handle v = AMF3::amf_object::Alloc();
        // Any kind other than kStringList is written as a string, and an empty list still becomes
        // an empty array, so later arguments keep their positions.
        if (a.kind == argument::kStringList) {
            v->type = AMF3::DataType::Array;
            for (const std::string& s : a.list) {
                AMF3::amf_object_handle e = AMF3::amf_object::Alloc();
                e->type = AMF3::DataType::String;
                e->string_value = s;
                v->add_child(e);
            }
        } else {
            v->type = AMF3::DataType::String;
            v->string_value = a.string;
        }
        body->add_child(v);
    }
    AmfPacket packet;
    packet.version = 3;
    packet.messages.push_back({method, responseUri, body});
    return packet.encode();
}

AMF3::amf_object_handle AmfClient::DecodeAmf0(const uint8_t* bytes, std::size_t length) {
    AMF3::amf_object_handle v = AmfPacket::decodeValue(bytes, length);
    // Folds undefined into the null handle, so a caller has one test for "no value".
    if (!v.isnull() && v->type == AMF3::DataType::Undefined) return {};
    return v;
}

// Results are appended to both vectors without clearing them, and headers may already be filled
// when a later check returns false. Pass empty vectors and ignore them on failure.
bool AmfClient::DecodeAmfPacket(const uint8_t* bytes, std::size_t length, std::vector<AMF3::amf_object_handle>& headers,
                                std::vector<AMF3::amf_object_handle>& messages) {
    AmfPacket packet;
    // The caller reads the first message only.
    if (!packet.decode(bytes, length, 1)) {
        CCLogError(kTag, "reply of %zu bytes refused at offset %zu: %s", length, packet.errorOffset(),
                   packet.error().c_str());
        return false;
    }
    if (packet.version != 0) {
        CCLogError(kTag, "reply envelope has version %u, not 0", packet.version);
        return false;
    }
    for (const auto& h : packet.headers) headers.push_back(h.value);
    for (const auto& m : packet.messages) {
        if (!m.body.isnull() && m.body->type == AMF3::DataType::Undefined) return false;
        messages.push_back(m.body);
    }
    // Only the first body was decoded, so null handles after it are normal and are not tested. A
    // packet without messages passes here; send reports that case itself.
    if (!messages.empty() && messages.front().isnull()) return false;
    return true;
}

AMF3::amf_object_handle AmfClient::FindNamedAmfObj(const AMF3::amf_object_handle& value, const char* name) {
    if (value.isnull() || !name) return {};
    // The value's own name wins over its children: a value named "code" is returned itself even if
    // it holds a child "code".
    if (value->name == name) return value;
    return value->get_child(name);
}

AmfClient::TransferSettings AmfClient::currentTransferSettings() {
    TransferSettings settings;
    const long long timeout = AppConfig::shared().getInt(kRequestTimeoutKey, settings.timeoutMs);
    // The transfer reads 0 as no time-out at all: a stalled server would hold the call for good.
    if (timeout > 0) settings.timeoutMs = timeout;
    else CCLogError(kTag, "setting '%s' is %lld, not a positive time-out; using %lld ms", kRequestTimeoutKey, timeout,
                    static_cast<long long>(settings.timeoutMs));
    settings.caFilePath = GameManager::sharedGameManager()->getCaFilePath();
    return settings;
}

AMF3::amf_object_handle AmfClient::send(const char* method, const std::vector<argument>& arguments,
                                        bool resourceServer) {
    return send(method, arguments, resourceServer, currentTransferSettings());
}

// The curl handle and header list are freed by hand, so a new early return between their creation
// and the cleanup must free them too.
AMF3::amf_object_handle AmfClient::send(const char* method, const std::vector<argument>& arguments,
                                        bool resourceServer, const TransferSettings& settings) {
    const std::string target = method ? method : "";
    SorqelRouting* routing = SorqelRouting::getInstance();
    if (!routing->hasEntry()) {
        // Never a made-up host: the call, a login with its password too, would go to whatever the name
        // resolves to on the player's network.
        CCLogError(kTag, "%s not sent: the routing text from setting %s has no entry for build %d", target.c_str(),
                   kVersionServerKey, kBuild);
        return {};
    }
    const CurlApi* http = CurlGlobal::api();
    CURL* curl = http ? http->easy_init() : nullptr;
    if (!curl) {
        CCLogError(kTag, "%s: no transfer handle", target.c_str());
        return {};
    }
    const std::vector<uint8_t> packet = GetAmf3Packet(target, nextResponseUri(), arguments);
    if (packet.empty()) {
        CCLogError(kTag, "%s: the request cannot be written", target.c_str());
        http->easy_cleanup(curl);
        return {};
    }
    curl_slist* headerList = http->slist_append(nullptr, kContentTypeHeader);
    ReceiveBuffer reply;
    const std::string url = resourceServer ? routing->getNowResourceServer() : routing->getNowWebServer();
    char errorText[CURL_ERROR_SIZE] = {0};

    http->easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    http->easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    http->easy_setopt(curl, CURLOPT_URL, url.c_str());
    http->easy_setopt(curl, CURLOPT_POST, 1L);
    // Keeps libcurl from using signals for time-outs, which is unsuitable when transfers run on
    // several threads.
    http->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer without copying, so packet must stay alive and unchanged until
    // easy_perform returns. The explicit size is needed because the body is binary: without it
    // libcurl would measure up to the first zero byte.
    http->easy_setopt(curl, CURLOPT_POSTFIELDS, packet.data());
    http->easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(packet.size()));
    http->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
    http->easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    http->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    http->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutMs));
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (url.rfind("https:", 0) == 0) {
        http->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        http->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caFilePath.empty()) http->easy_setopt(curl, CURLOPT_CAINFO, settings.caFilePath.c_str());
    }

    const CURLcode rc = http->easy_perform(curl);
    // Stays 0 when no response line arrived. It must be read before easy_cleanup, and the header
    // list must outlive the transfer because libcurl does not copy it.
    long status = 0;
    http->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    http->slist_free_all(headerList);
    http->easy_cleanup(curl);

    if (rc != CURLE_OK) {
        // errorText starts zeroed, so an empty first character means libcurl left no detail and
        // the generic text for the code is used.
        CCLogError(kTag, "%s to %s: %s", target.c_str(), url.c_str(), errorText[0] ? errorText : http->easy_strerror(rc));
        return {};
    }
    // Redirects are not followed, so a 302 ends here as well.
    if (status != 200) {
        CCLogError(kTag, "%s to %s: HTTP status %ld", target.c_str(), url.c_str(), status);
        return {};
    }
    std::vector<AMF3::amf_object_handle> headers, messages;
    // Passes used() and not capacity(): the zeroed tail of the buffer would otherwise count as
    // bytes after the last message and fail the decode.
    if (!DecodeAmfPacket(reply.data(), reply.used(), headers, messages)) {
        CCLogError(kTag, "%s: reply of %zu bytes refused", target.c_str(), reply.used());
        return {};
    }
    if (messages.empty()) {
        CCLogError(kTag, "%s: reply carries no message", target.c_str());
        return {};
    }
    return messages.front();
}
