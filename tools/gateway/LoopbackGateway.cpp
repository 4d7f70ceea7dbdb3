/*
 * Runs an HTTP or HTTPS server on a background thread and answers GET with the routing text and
 * remoting POSTs with a handler's value. start() registers both routes, binds a port and launches
 * the thread; the destructor wakes sleeping requests, stops the server and joins. Each request is
 * recorded first, then a pending fault for its target is taken, then the reply is made and perhaps
 * spoiled. Tests and server threads meet in State, under its mutex.
 */
#include "LoopbackGateway.h"

#include "AmfFixtures.h"
#include "AmfPacket.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace lvgateway {

std::string GatewayCall::arg(std::size_t i) const {
    if (i >= arguments.size() || arguments[i].isnull() || arguments[i]->type != AMF3::DataType::String) return {};
    return arguments[i]->string_value;
}

// The mutex guards the fields declared below it. The server and thread are set up by start() and
// taken down by the destructor, outside that lock.
struct LoopbackGateway::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    mutable std::mutex mutex;
    // Signals both a newly recorded call and the shutdown, so waiters need a predicate to tell
    // which one happened.
    mutable std::condition_variable changed;
    bool stopping = false;
    std::string routingText;
    std::map<std::string, Handler> handlers;
    Handler fallback;
    // A queue for each target, used in the order of injection.
    std::map<std::string, std::vector<GatewayFaultSpec>> faults;
    std::vector<GatewayCall> calls;

    // The next fault that applies to target, used up by one; none when nothing is pending.
    bool takeFault(const std::string& target, GatewayFaultSpec& out) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = faults.find(target);
        if (it == faults.end() || it->second.empty()) return false;
        GatewayFaultSpec& f = it->second.front();
        out = f;
        // With times 2, the first call leaves 1 and the second reaches 0 and removes the entry,
        // letting the next in the queue apply. A value of -1 is not counted down, so that fault
        // stays in front and hides those injected after it.
        if (f.times > 0 && --f.times == 0) it->second.erase(it->second.begin());
        return true;
    }

    // Sleeps, but wakes at once when the gateway shuts down.
    void sleepFor(std::chrono::milliseconds d) {
        std::unique_lock<std::mutex> lock(mutex);
        // The wait releases the mutex, so other requests go on meanwhile. The predicate matters
        // because record() notifies the same condition; without it, another call would cut the
        // delay short.
        changed.wait_for(lock, d, [this] { return stopping; });
    }

    void record(GatewayCall call) {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(std::move(call));
        changed.notify_all();
    }
};

namespace {

// Fills the HTTP part; the envelope fields stay empty until the POST route has decoded the body.
// Repeated headers are all kept. The copied map compares names by exact case, whereas the two
// lookups below ignore case.
GatewayCall describe(const httplib::Request& req) {
    GatewayCall call;
    call.httpMethod = req.method;
    call.path = req.path;
    for (const auto& [k, v] : req.headers) call.headers.emplace(k, v);
    call.userAgent = req.get_header_value("User-Agent");
    call.contentType = req.get_header_value("Content-Type");
    call.body.assign(req.body.begin(), req.body.end());
    return call;
}

std::vector<uint8_t> replyPacket(const GatewayCall& call, const AMF3::amf_object_handle& value, uint16_t version) {
    AmfPacket packet;
    packet.version = version;
    // The client matches a reply to its call by this address: a response URI of /1 is answered to
    // /1/onResult.
    packet.messages.push_back({call.responseUri + "/onResult", "null", value});
    return packet.encode();
}

void sendBytes(httplib::Response& res, int status, const std::vector<uint8_t>& bytes) {
    res.status = status;
    res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
}

void sendText(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

}  // namespace

LoopbackGateway::LoopbackGateway() { start(false, {}); }

LoopbackGateway::LoopbackGateway(const TlsFiles& tls) { start(true, tls); }

void LoopbackGateway::start(bool tls, const TlsFiles& files) {
    m_tls = tls;
    // Comes before anything that can fail, because the destructor and the setters use m_state
    // without a check.
    m_state = std::make_shared<State>();
    // The routes live in the server that State owns, so a shared pointer in them would keep State
    // alive forever. The raw pointer holds because the destructor joins the server thread before
    // State is released.
    State* state = m_state.get();
    if (tls) {
        auto ssl = std::make_unique<httplib::SSLServer>(files.certificateChain.c_str(), files.privateKey.c_str());
        if (!ssl->is_valid()) {
            m_startError = "TLS files were refused: " + files.certificateChain + ", " + files.privateKey;
            return;
        }
        state->server = std::move(ssl);
    } else {
        state->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *state->server;
    // A reply goes out as a header write and a body write; with Nagle's algorithm the body would wait for
    // the client's delayed acknowledgement of the headers on every reused connection.
    server.set_tcp_nodelay(true);

    server.Get(R"(.*)", [state](const httplib::Request& req, httplib::Response& res) {
        // Routing requests are recorded too, with an empty target, so they add to callCount() and
        // waitForCalls().
        state->record(describe(req));
        GatewayFaultSpec fault;
        // Other kinds of fault are used up here without effect, and the text goes out normally.
        if (state->takeFault(kRoutingTarget, fault)) {
            if (fault.kind == GatewayFault::Delay) state->sleepFor(fault.delay);
            if (fault.kind == GatewayFault::Http500) {
                return sendText(res, 500, "routing fault");
            }
        }
        std::string text;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            text = state->routingText;
        }
        if (text.empty()) {
            return sendText(res, 404, "no routing text");
        }
        res.set_content(text, "text/plain");
    });

    server.Post(R"((.*/)?Amfphp/index\.php)", [state](const httplib::Request& req, httplib::Response& res) {
        GatewayCall call = describe(req);
        AmfPacket request;
        // The reply answers a single message, so a packet with none or several is refused. It is
        // still recorded, with an empty target.
        if (!request.decode(call.body.data(), call.body.size()) || request.messages.size() != 1) {
            state->record(call);
            return sendText(res, 400, "not a remoting request: " + request.error());
        }
        call.version = request.version;
        call.target = request.messages[0].target;
        call.responseUri = request.messages[0].response;
        const AMF3::amf_object_handle& args = request.messages[0].body;
        if (!args.isnull() && args->type == AMF3::DataType::Array) call.arguments = args->children;
        state->record(call);

        GatewayFaultSpec fault;
        // The fault is used up at this point, even if the call then ends in a 404 or a handler's
        // own error and the fault never shows.
        const bool faulty = state->takeFault(call.target, fault);
        if (faulty && fault.kind == GatewayFault::Delay) state->sleepFor(fault.delay);

        AMF3::amf_object_handle value;
        // Does not ask the handler, so this fault works for a target that has none.
        if (faulty && fault.kind == GatewayFault::SessionExpired) {
            value = amf(R"({"code":30003,"message":"session expired"})");
        } else {
            Handler handler;
            {
                // The handler is copied out under the lock and run after its release. Handlers may
                // therefore call on(), inject() or calls(), which take the same non-recursive
                // mutex.
                std::lock_guard<std::mutex> lock(state->mutex);
                auto it = state->handlers.find(call.target);
                handler = it != state->handlers.end() ? it->second : state->fallback;
            }
            if (!handler) {
                return sendText(res, 404, "no reply for " + call.target);
            }
            GatewayReply reply = handler(call);
            // An error status leaves here, before the faults that alter the reply body.
            if (reply.httpStatus != 200) return sendText(res, reply.httpStatus, reply.why);
            value = reply.value;
        }
        if (value.isnull()) {
            return sendText(res, 500, "the handler gave no reply");
        }
        std::vector<uint8_t> bytes = replyPacket(call, value, 0);
        if (!faulty) return sendBytes(res, 200, bytes);
        switch (fault.kind) {
        case GatewayFault::Delay:
        case GatewayFault::SessionExpired: return sendBytes(res, 200, bytes);
        case GatewayFault::Http500: return sendBytes(res, 500, bytes);
        case GatewayFault::Garbage: return sendBytes(res, 200, hexBytes("DE AD BE EF 00 00 00 01 02 03"));
        case GatewayFault::Truncated:
            // A body of 61 bytes is cut to 30. The length header is made from the shortened body,
            // so the HTTP response is complete and just the envelope inside is broken.
            bytes.resize(bytes.size() / 2);
            return sendBytes(res, 200, bytes);
        case GatewayFault::Version3: return sendBytes(res, 200, replyPacket(call, value, 3));
        case GatewayFault::TrailingBytes:
            bytes.push_back(0);
            return sendBytes(res, 200, bytes);
        case GatewayFault::NoMessage: return sendBytes(res, 200, AmfPacket().encode());
        case GatewayFault::DropConnection: {
            // The provider runs after this function has returned, so it must own the bytes itself.
            // For a reply of 120 bytes the header announces 120, 4 are written, and returning
            // false ends the connection.
            auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
            res.set_content_provider(shared->size(), "application/x-amf",
                                     [shared](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(reinterpret_cast<const char*>(shared->data()),
                                                    std::min<std::size_t>(4, shared->size()));
                                         return false;  // closes the connection mid-body
                                     });
            return;
        }
        }
    });

    // Binding happens before the thread starts, so the port is known and a failure can be reported
    // from the constructor.
    m_port = server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_startError = "no port on 127.0.0.1";
        return;
    }
    state->thread = std::thread([state] { state->server->listen_after_bind(); });
    // Waits at most about one second (500 times 2 ms), so that isRunning() is normally true once
    // the constructor returns.
    for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The order matters: join() waits for requests in progress, so delayed ones are woken first, or
// shutdown would last as long as their delay. After a failed start there may be no server, and the
// thread is not joinable.
LoopbackGateway::~LoopbackGateway() {
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stopping = true;
        m_state->changed.notify_all();
    }
    if (m_state->server) m_state->server->stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

bool LoopbackGateway::isRunning() const { return m_state->server && m_state->server->is_running(); }

std::string LoopbackGateway::baseUrl() const { return std::string(m_tls ? "https://" : "http://") + hostPart(); }

std::string LoopbackGateway::hostPart() const { return "127.0.0.1:" + std::to_string(m_port) + "/"; }

// For build 7 this gives "1,7,", the host part, the base URL directly behind it without a
// separator, and a semicolon. The text is only returned; it is served once passed to
// setRoutingText().
std::string LoopbackGateway::routingTextFor(int build) const {
    return "1," + std::to_string(build) + "," + hostPart() + baseUrl() + ";";
}

void LoopbackGateway::setRoutingText(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->routingText = text;
}

void LoopbackGateway::on(const std::string& target, Handler handler) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->handlers[target] = std::move(handler);
}

void LoopbackGateway::onJson(const std::string& target, const std::string& replyJson) {
    // Parsed once at registration, so bad text shows up here and not during a call. The same value
    // handle answers each call.
    AMF3::amf_object_handle value = amf(replyJson);
    on(target, [value](const GatewayCall&) { return value; });
}

void LoopbackGateway::setFallback(Handler handler) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->fallback = std::move(handler);
}

void LoopbackGateway::inject(const std::string& target, GatewayFaultSpec fault) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->faults[target].push_back(fault);
}

std::vector<GatewayCall> LoopbackGateway::calls() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->calls;
}

std::vector<GatewayCall> LoopbackGateway::callsTo(const std::string& target) const {
    std::vector<GatewayCall> out;
    // calls() takes the lock and returns a copy, so this method must not hold the mutex itself,
    // and the loop is unaffected by requests arriving meanwhile.
    for (auto& c : calls())
        if (c.target == target) out.push_back(c);
    return out;
}

std::size_t LoopbackGateway::callCount() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->calls.size();
}

// Handlers and pending faults stay; waitForCalls() counts from zero again.
void LoopbackGateway::clearCalls() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->calls.clear();
}

bool LoopbackGateway::waitForCalls(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // n is a total since the last clearing, not a number of further calls: with 3 recorded,
    // waiting for one more means passing 4. A call counts once it is recorded, which is before its
    // reply is sent.
    return m_state->changed.wait_for(lock, timeout, [&] { return m_state->calls.size() >= n; });
}

}  // namespace lvgateway
