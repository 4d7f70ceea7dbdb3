#pragma once
// A stand-in for the game's remoting gateway on 127.0.0.1, for tests and local runs.
//
// It speaks what the real gateway speaks and nothing of the game's rules: GET on any path answers the
// routing text; POST to ".../Amfphp/index.php" decodes the remoting envelope and the AMF3 argument array,
// asks the handler registered for the call's target (or the fallback) for the reply value, and answers a
// version-0 envelope around it. Every request is recorded for assertions, and faults can be injected per
// call target.
//
// It listens on a port the system picks, so parallel tests never collide. Handlers run on the server's
// threads; they must not touch the game's main-thread state.

#include "AMF3.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lvgateway {

struct GatewayCall {
    std::string httpMethod;  // "GET" or "POST"
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string userAgent;
    std::string contentType;
    std::vector<uint8_t> body;
    // From the decoded envelope (empty when the body did not decode).
    uint16_t version = 0;
    std::string target;
    std::string responseUri;
    std::vector<AMF3::amf_object_handle> arguments;  // elements of the argument array

    // The text of string argument i; empty when there is no such argument or it is not a string.
    std::string arg(std::size_t i) const;
    std::size_t argCount() const { return arguments.size(); }
};

enum class GatewayFault {
    Delay,               // wait delay, then answer normally
    DropConnection,      // announce the whole reply, send a few bytes of it, close the connection
    Http500,             // a valid reply body under status 500
    Garbage,             // status 200, bytes that are no envelope
    Truncated,           // status 200, the first half of a valid reply
    Version3,            // a valid reply whose envelope says version 3
    TrailingBytes,       // a valid reply followed by one more byte
    NoMessage,           // a version-0 envelope that carries no message
    SessionExpired,      // the envelope {"code":30003} instead of asking the handler
};

// What a handler answers: a reply value (sent in a version-0 envelope), or an HTTP error status with a
// short reason. A null value with status 200 answers HTTP 500.
struct GatewayReply {
    GatewayReply() = default;
    GatewayReply(AMF3::amf_object_handle replyValue) : value(std::move(replyValue)) {}  // NOLINT: a reply is its value
    static GatewayReply error(int status, std::string reason) {
        GatewayReply r;
        r.httpStatus = status;
        r.why = std::move(reason);
        return r;
    }

    AMF3::amf_object_handle value;
    int httpStatus = 200;
    std::string why;
};

struct GatewayFaultSpec {
    GatewayFault kind = GatewayFault::Delay;
    int times = 1;  // how many of the next calls of the target it hits; -1 for all of them
    std::chrono::milliseconds delay{0};
};

class LoopbackGateway {
public:
    // The reply for a call: normally the envelope object {"code", "message", "value", "time"}. A null
    // handle answers HTTP 500; GatewayReply::error answers its own status.
    using Handler = std::function<GatewayReply(const GatewayCall&)>;

    struct TlsFiles {
        std::string certificateChain;  // PEM: the server certificate (and intermediates)
        std::string privateKey;        // PEM
    };

    LoopbackGateway();
    explicit LoopbackGateway(const TlsFiles& tls);
    ~LoopbackGateway();
    LoopbackGateway(const LoopbackGateway&) = delete;
    LoopbackGateway& operator=(const LoopbackGateway&) = delete;

    // False when the server could not start (bad TLS files, no socket); the reason is in startError().
    bool isRunning() const;
    const std::string& startError() const { return m_startError; }
    int port() const { return m_port; }
    // "http://127.0.0.1:PORT/" (or https).
    std::string baseUrl() const;
    // The address part the routing text names for the game server: "127.0.0.1:PORT/".
    std::string hostPart() const;
    // Where the routing text is served (any GET path serves it).
    std::string versionUrl() const { return baseUrl() + "version"; }
    // A routing text with one entry that sends both servers of `build` here.
    std::string routingTextFor(int build) const;

    void setRoutingText(const std::string& text);
    void on(const std::string& target, Handler handler);
    // A fixed reply written as JSON (see AmfJson.h); aborts on text that is not JSON.
    void onJson(const std::string& target, const std::string& replyJson);
    // Asked for targets without a handler of their own; without it they answer HTTP 404.
    void setFallback(Handler handler);
    // Faults for a call target; under kRoutingTarget, for the routing text's GET (Delay and Http500 apply).
    void inject(const std::string& target, GatewayFaultSpec fault);
    static constexpr const char* kRoutingTarget = "(routing text)";

    std::vector<GatewayCall> calls() const;
    std::vector<GatewayCall> callsTo(const std::string& target) const;
    std::size_t callCount() const;
    void clearCalls();
    // Waits until at least n calls were recorded; false on time-out.
    bool waitForCalls(std::size_t n, std::chrono::milliseconds timeout) const;

private:
    struct State;
    void start(bool tls, const TlsFiles& files);

    std::shared_ptr<State> m_state;
    int m_port = -1;
    bool m_tls = false;
    std::string m_startError;
};

}  // namespace lvgateway
