/*
 * Exercises the AMF client from the byte level up to encrypted HTTP. The first group of tests
 * calls static helpers with no network: requests are encoded and compared with literal hex, and
 * replies, good and damaged, are fed to the decoder. The second group sends real calls to a
 * loopback gateway, which records what arrived and can be told to misbehave. The last group makes
 * certificates in a temporary directory and checks which servers the client agrees to talk to.
 * Routing text, URL scheme and CA file are held outside the client, so tests that change them do
 * so before constructing it or queueing a request.
 */
#include "AmfClient.h"

#include "AMF3Codec.h"
#include "AmfFixtures.h"
#include "AmfPacket.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CallbackRecorder.h"
#include "GameManager.h"
#include "LoopbackGateway.h"
#include "ServerApiEnvironment.h"
#include "ServerObject.h"
#include "SorqelRouting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using AMF3::amf_object_handle;
using lvgateway::amf;
using lvgateway::GatewayCall;
using lvgateway::GatewayFault;
using lvgateway::hexBytes;
using lvgateway::LoopbackGateway;
using lvgateway::ServerApiEnvironment;
using lvgateway::toHex;

namespace {

// Builds one string argument per text, in order. Digits stay strings too: "14" goes out with the
// AMF3 string marker 06, not as an integer.
std::vector<argument> strings(std::initializer_list<const char*> texts) {
    std::vector<argument> out;
    for (const char* t : texts) {
        argument a;
        a.setArg(t);
        out.push_back(a);
    }
    return out;
}

// Encodes a reply with one message whose body is the given JSON as an AMF value. The tail is
// appended after encoding, so it lies outside the counts and lengths written in the packet, which
// is what makes it count as trailing bytes.
std::vector<uint8_t> replyWith(uint16_t version, const std::string& json, const std::string& tail = "") {
    AmfPacket p;
    p.version = version;
    p.messages.push_back({"/0/onResult", "null", amf(json)});
    std::vector<uint8_t> bytes = p.encode();
    std::vector<uint8_t> extra = hexBytes(tail);
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    return bytes;
}

// Reading the expected bytes: version 3, no headers, one message, a target of 0x1D = 29
// characters, the response URI "/0", then a body length of 0x0B = 11. The body is the 0x11 switch
// to AMF3, array marker 09, and 05, which is the count 2 shifted left with the low bit set. 01
// ends the empty named part, and the strings "1" and "14" follow, with lengths 03 and 05 coded in
// the same way.
TEST(AmfClientPacket, theServerStatusPacketOfAFirstCallIsLaidOutByteForByte) {
    std::vector<uint8_t> packet = AmfClient::GetAmf3Packet("SystemService.getServerStatus", "/0", strings({"1", "14"}));
    EXPECT_EQ("00 03 00 00 00 01 00 1D"
              " 53 79 73 74 65 6D 53 65 72 76 69 63 65 2E 67 65 74 53 65 72 76 65 72 53 74 61 74 75 73"
              " 00 02 2F 30 00 00 00 0B 11 09 05 01 06 03 31 06 05 31 34",
              toHex(packet));
}

// The list must stay nested as a single second argument; flattening it would turn the outer count
// from 2 (05) into 3 (07).
TEST(AmfClientPacket, aListArgumentTravelsAsOneArrayOfStrings) {
    std::vector<argument> args = strings({"a"});
    argument list;
    list.setArg(std::vector<std::string>{"x", "y"});
    args.push_back(list);
    std::vector<uint8_t> packet = AmfClient::GetAmf3Packet("S.m", "/1", args);
    // After the header, the target, the response URI and the 4-byte length: 0x11, then [ "a", [ "x", "y" ] ].
    EXPECT_EQ("11 09 05 01 06 03 61 09 05 01 06 03 78 06 03 79",
              toHex(std::vector<uint8_t>(packet.begin() + 19, packet.end())));
}

TEST(AmfClientPacket, aRequestBodyLargerThan16KiBIsSentWhole) {
    std::string big(40000, 'z');
    std::vector<argument> args;
    argument a;
    a.setArg(big);
    args.push_back(a);
    std::vector<uint8_t> packet = AmfClient::GetAmf3Packet("S.m", "/0", args);
    AmfPacket read;
    ASSERT_TRUE(read.decode(packet.data(), packet.size())) << read.error();
    // The body is the argument array, so the single argument is its first child. Comparing the
    // whole string catches both a cut and a corrupted copy.
    EXPECT_EQ(big, read.messages[0].body->children[0]->string_value);
}

// Capacity starts at 10240, as the zero-byte case shows, and grows by the larger of 10240 and the
// missing amount. With 10241 bytes the shortfall is 1, so it becomes 20480; fifty chunks of 1000
// need 50000 bytes and reach 51200 after four steps of 10240.
TEST(AmfClientPacket, theReceiveBufferGrowsByAtLeast10240AndByTheShortfallWhenLarger) {
    struct Case {
        std::vector<std::size_t> chunks;
        std::size_t capacity;
    } cases[] = {
        {{10240}, 10240},
        {{10241}, 20480},
        {{5000, 5000, 5000}, 20480},
        {std::vector<std::size_t>(50, 1000), 51200},
        {{30000}, 30000},           // shortfall 19760 > 10240
        {{10000, 25000}, 35000},    // shortfall 24760
        {{0}, 10240},
    };
    for (const auto& c : cases) {
        AmfClient::ReceiveBuffer buffer;
        std::string expected;
        char fill = 'a';
        for (std::size_t n : c.chunks) {
            // Each chunk gets a different fill character, so a chunk lost, repeated or put in the
            // wrong place when the buffer grows shows up in the comparison below.
            std::string chunk(n, fill++);
            buffer.append(chunk.data(), chunk.size());
            expected += chunk;
        }
        EXPECT_EQ(c.capacity, buffer.capacity()) << c.chunks.size() << " chunks";
        // Asserted rather than expected, because the memcmp that follows reads this many bytes
        // from the buffer.
        ASSERT_EQ(expected.size(), buffer.used());
        EXPECT_EQ(0, std::memcmp(expected.data(), buffer.data(), expected.size()));
    }
}

TEST(AmfClientPacket, repliesThatAreNotOneVersionZeroEnvelopeOfAmf3ValuesAreRefused) {
    const std::vector<uint8_t> good = replyWith(0, R"({"code":10000})");
    // The hand-written packets are otherwise framed normally, with target "a" and response "b".
    // Body 05 01 starts with a marker other than 0x11; 11 00 does switch to AMF3 but carries its
    // undefined marker. The shortened packet keeps its length field, which therefore promises one
    // byte more than is left.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"version 3", replyWith(3, R"({"code":10000})")},
        {"one byte after the last message", replyWith(0, R"({"code":10000})", "00")},
        {"a body that is not switched to AMF3", hexBytes("00 00 00 00 00 01 00 01 61 00 01 62 00 00 00 02 05 01")},
        {"an undefined body", hexBytes("00 00 00 00 00 01 00 01 61 00 01 62 00 00 00 02 11 00")},
        {"a body shorter than its length", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"a header without an AMF3 value", hexBytes("00 00 00 01 00 01 68 00 00 00 00 01 06 00 00")},
    };
    for (const auto& c : cases) {
        std::vector<amf_object_handle> headers, messages;
        EXPECT_FALSE(AmfClient::DecodeAmfPacket(c.bytes.data(), c.bytes.size(), headers, messages)) << c.name;
    }
    // The control: the reply from which several refused cases are derived is accepted when left
    // unchanged, so their refusal comes from the alteration.
    std::vector<amf_object_handle> headers, messages;
    ASSERT_TRUE(AmfClient::DecodeAmfPacket(good.data(), good.size(), headers, messages));
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(10000, messages[0]->get_child("code")->int_value);
}

// Framing still checks the 0x11 switch and the declared length of later bodies, but does not parse
// what follows. That is why 11 FF passes as a second message, while 05 01 and a length of 9 with
// only 2 bytes left fail the packet.
TEST(AmfClientPacket, onlyTheFirstMessageOfAReplyIsDecodedTheRestIsFramed) {
    const std::string header = "00 01 68 00 00 00 00 03 11 04 01";  // "h": AMF3 integer 1
    const std::string first = "00 01 61 00 01 62 00 00 00 03 11 04 05";
    struct Case {
        const char* name;
        std::string later;  // the second message
        bool accepted;
    } cases[] = {
        {"a later body the codec cannot read", "00 01 61 00 01 62 00 00 00 02 11 FF", true},
        {"a later body not switched to AMF3", "00 01 61 00 01 62 00 00 00 02 05 01", false},
        {"a later body longer than the packet", "00 01 61 00 01 62 00 00 00 09 11 01", false},
    };
    for (const auto& c : cases) {
        // Version 0, one header, the header itself, a count of two messages, then the messages.
        std::vector<uint8_t> bytes = hexBytes("00 00 00 01 " + header + " 00 02 " + first + " " + c.later);
        std::vector<amf_object_handle> headers, messages;
        ASSERT_EQ(c.accepted, AmfClient::DecodeAmfPacket(bytes.data(), bytes.size(), headers, messages)) << c.name;
        if (!c.accepted) continue;
        // The output keeps a slot for each message, with a null handle where the body was framed
        // only. Callers must check for null before using any entry after the first.
        ASSERT_EQ(2u, messages.size()) << c.name;
        ASSERT_FALSE(messages[0].isnull()) << c.name;
        EXPECT_EQ(5, messages[0]->int_value) << c.name;
        EXPECT_TRUE(messages[1].isnull()) << c.name;
        ASSERT_EQ(1u, headers.size()) << c.name;
        // The header holds a readable integer 1, yet its handle is null: headers are counted but
        // not decoded either.
        EXPECT_TRUE(headers[0].isnull()) << c.name;
    }
    // Asked for every body, the packet reader refuses the unreadable one.
    std::vector<uint8_t> bytes = hexBytes("00 00 00 00 00 02 " + first + " " + cases[0].later);
    AmfPacket packet;
    EXPECT_FALSE(packet.decode(bytes.data(), bytes.size()));
    // The error text separates a body the codec cannot read from a mere framing failure, which
    // would also return false.
    EXPECT_NE(std::string::npos, packet.error().find("bad marker")) << packet.error();
}

// A name containing a dot is matched as a whole, so "friendship" does not find
// "friendship.favorite", and "player" is not found from the body because it sits two levels down.
// Asking the found value for its own name gives back the same handle, though it has no such child.
// A null handle yields null instead of a crash.
TEST(AmfClientPacket, findNamedAmfObjMatchesWholeNamesOneLevelDeep) {
    amf_object_handle body = amf(R"({"value":{"player":{"level":3}},"friendship.favorite":1})");
    amf_object_handle value = AmfClient::FindNamedAmfObj(body, "value");
    ASSERT_FALSE(value.isnull());
    EXPECT_TRUE(AmfClient::FindNamedAmfObj(value, "value") == value);
    EXPECT_FALSE(AmfClient::FindNamedAmfObj(body, "friendship.favorite").isnull());
    EXPECT_TRUE(AmfClient::FindNamedAmfObj(body, "friendship").isnull());
    EXPECT_TRUE(AmfClient::FindNamedAmfObj(body, "player").isnull());
    EXPECT_TRUE(AmfClient::FindNamedAmfObj(amf_object_handle(), "value").isnull());
}

// ---- over HTTP on loopback ---------------------------------------------------------------------------------

class AmfClientTransport : public ::testing::Test {
protected:
    ServerApiEnvironment env{ServerApiEnvironment::Options{std::chrono::milliseconds(50), std::chrono::milliseconds(400)}};
};

TEST_F(AmfClientTransport, aCallPostsTheEnvelopeWithTheGameHeadersAndReturnsTheReplyValue) {
    // The second argument is spliced into the JSON without quotes, so the text "14" comes back as
    // the integer 14. This ties the reply value to what the gateway received.
    env.gateway().on("SystemService.getServerStatus", [](const GatewayCall& call) {
        return amf(R"({"code":10000,"value":{"app_version":)" + call.arg(1) + "}}");
    });
    AmfClient client;
    EXPECT_EQ("http://" + env.gateway().hostPart() + "Amfphp/index.php", SorqelRouting::getInstance()->getNowWebServer());
    for (int i = 0; i < 2; ++i) {
        amf_object_handle reply = client.send("SystemService.getServerStatus", strings({"1", "14"}), false);
        ASSERT_FALSE(reply.isnull());
        EXPECT_EQ(14, reply->get_child("value")->get_child("app_version")->int_value);
    }
    std::vector<GatewayCall> calls = env.gateway().callsTo("SystemService.getServerStatus");
    ASSERT_EQ(2u, calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ("POST", calls[i].httpMethod);
        EXPECT_EQ("/Amfphp/index.php", calls[i].path);
        EXPECT_EQ("Kestrel 0", calls[i].userAgent);
        EXPECT_EQ("application/x-amf", calls[i].contentType);
        EXPECT_EQ(3, calls[i].version);
        // The response URI carries a running number, "/0" then "/1" for the two sends. This and
        // the count of 2 checked at the end require the counter to stand at zero when the test
        // begins.
        EXPECT_EQ("/" + std::to_string(i), calls[i].responseUri);
        ASSERT_EQ(2u, calls[i].argCount());
        EXPECT_EQ("1", calls[i].arg(0));
        EXPECT_EQ("14", calls[i].arg(1));
    }
    EXPECT_EQ(2, AmfClient::getResponseCount());
}

TEST_F(AmfClientTransport, resourceCallsGoToTheResourceServerOfTheRoutingEntry) {
    env.gateway().setRoutingText("1,14," + env.gateway().hostPart() + env.gateway().baseUrl() + "res/;");
    env.gateway().onJson("ResourceService.getAssetList", R"({"code":10000})");
    AmfClient client;
    // The last argument is true here, unlike in the other sends, and the path asserted below has
    // the /res/ prefix that plain calls lack.
    ASSERT_FALSE(client.send("ResourceService.getAssetList", {}, true).isnull());
    ASSERT_EQ(1u, env.gateway().callsTo("ResourceService.getAssetList").size());
    EXPECT_EQ("/res/Amfphp/index.php", env.gateway().callsTo("ResourceService.getAssetList")[0].path);
}

TEST_F(AmfClientTransport, everyTransportFaultIsNoReply) {
    env.gateway().onJson("S.m", R"({"code":10000,"value":{"a":[1,2,3,4,5,6,7,8]}})");
    const GatewayFault faults[] = {GatewayFault::Http500,       GatewayFault::Garbage,   GatewayFault::Truncated,
                                   GatewayFault::Version3,      GatewayFault::TrailingBytes, GatewayFault::NoMessage,
                                   GatewayFault::DropConnection};
    // One client serves the whole loop, so anything a fault such as a dropped connection leaves
    // behind would break the following call.
    AmfClient client;
    for (GatewayFault f : faults) {
        // The count 1 limits the fault to a single request. Because that is enough to make send
        // return null, send itself does not try again; the repeat seen in the queued-request test
        // comes from the loader.
        env.gateway().inject("S.m", {f, 1});
        EXPECT_TRUE(client.send("S.m", {}, false).isnull()) << "fault " << static_cast<int>(f);
        // The next call, without the fault, gets through: the fault was the only reason.
        EXPECT_FALSE(client.send("S.m", {}, false).isnull()) << "after fault " << static_cast<int>(f);
    }
    // No handler at all: HTTP 404.
    EXPECT_TRUE(client.send("Unknown.call", {}, false).isnull());
}

TEST_F(AmfClientTransport, aReplySlowerThanTheTimeOutIsNoReply) {
    env.gateway().onJson("S.slow", R"({"code":10000})");
    env.gateway().inject("S.slow", {GatewayFault::Delay, 1, std::chrono::milliseconds(3000)});
    AmfClient client;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(client.send("S.slow", {}, false).isnull());
    // The bound lies below the 3000 ms delay, so passing means the client gave up by itself rather
    // than waiting for the late answer. The steady clock keeps system time changes out of the
    // measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

// ---- TLS ---------------------------------------------------------------------------------------------------

// A certificate authority and server certificates made with the openssl command line.
class TestCertificates {
public:
    TestCertificates() {
        ok = run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.crt"
                 " -days 2 -subj /CN=lumenvale-test-ca") &&
             serverCert("good", "IP:127.0.0.1") && serverCert("wronghost", "DNS:elsewhere.invalid") &&
             run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout stranger.key"
                 " -out stranger.crt -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    }
    std::string path(const std::string& name) const { return dir.str() + "/" + name; }
    LoopbackGateway::TlsFiles files(const std::string& name) const { return {path(name + ".crt"), path(name + ".key")}; }

    lvtest::TempDir dir;
    bool ok = false;

private:
    bool run(const std::string& command) {
        // The cd lets commands use bare file names. The parentheses make the redirection cover the
        // whole command, and >> keeps the output of earlier steps, so the log printed on failure
        // shows the full sequence. A non-zero status counts as failure.
        return std::system(("cd " + dir.str() + " && (" + command + ") >>openssl.log 2>&1").c_str()) == 0;
    }
    // Signed by the test authority.
    bool serverCert(const std::string& name, const std::string& altName) {
        // Three steps: write the alternative name to an extension file, create a key and signing
        // request, then sign it. The name is passed through -extfile at signing, since that is
        // where the certificate takes its extensions from here; the host check depends on it.
        return run("printf 'subjectAltName=" + altName + "\\n' > " + name + ".ext") &&
               run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + name + ".key -out " +
                   name + ".csr -subj /CN=" + name) &&
               run("openssl x509 -req -in " + name + ".csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 -out " + name +
                   ".crt -extfile " + name + ".ext");
    }
};

TEST_F(AmfClientTransport, httpsVerifiesThePeerAndItsHostAgainstTheCaFile) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok) << lvtest::readFile(certs.path("openssl.log"));
    GameManager::sharedGameManager()->setCaFilePath(certs.path("ca.crt"));
    AppConfig::shared().set(SorqelRouting::kGatewaySchemeKey, "https");
    struct Case {
        const char* certificate;
        bool accepted;
    } cases[] = {{"good", true}, {"stranger", false}, {"wronghost", false}};
    for (const auto& c : cases) {
        // A fresh gateway per certificate, declared after certs, so it is destroyed before the
        // object holding the directory of its key files.
        LoopbackGateway secure(certs.files(c.certificate));
        ASSERT_TRUE(secure.isRunning()) << secure.startError();
        secure.onJson("S.m", R"({"code":10000})");
        // The routing text comes from the plain version server and names the secure gateway.
        env.gateway().setRoutingText(secure.routingTextFor(AmfClient::kBuild));
        AmfClient client;
        EXPECT_EQ("https://" + secure.hostPart() + "Amfphp/index.php", SorqelRouting::getInstance()->getNowWebServer());
        EXPECT_EQ(c.accepted, !client.send("S.m", {}, false).isnull()) << c.certificate;
        // A rejected certificate must stop the exchange during the handshake: zero recorded calls
        // proves the request was not sent to an unverified server, beyond the reply merely being
        // dropped.
        EXPECT_EQ(c.accepted ? 1u : 0u, secure.callsTo("S.m").size()) << c.certificate;
    }
}

TEST_F(AmfClientTransport, aQueuedRequestKeepsTheCertificateBundleItWasQueuedWith) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok) << lvtest::readFile(certs.path("openssl.log"));
    AppConfig::shared().set(SorqelRouting::kGatewaySchemeKey, "https");
    LoopbackGateway secure(certs.files("good"));
    ASSERT_TRUE(secure.isRunning()) << secure.startError();
    secure.onJson("S.m", R"({"code":10000})");
    // The first attempt fails, so the worker connects again after the main thread has moved on.
    secure.inject("S.m", {GatewayFault::Http500, 1});
    env.gateway().setRoutingText(secure.routingTextFor(AmfClient::kBuild));
    GameManager* hub = GameManager::sharedGameManager();
    // Set before startRequest, because the bundle in force at queueing time is the one the request
    // has to keep through its retry.
    hub->setCaFilePath(certs.path("ca.crt"));
    CCRefPtr<lvtest::CallbackRecorder<>> receiver(lvtest::CallbackRecorder<>::create());
    env.loader()->startRequest("S.m", {}, &AmfLoader::endRequestGetNextSequnece, receiver.get(),
                               callfuncO_selector(lvtest::CallbackRecorder<>::onReply), false, false, 0);
    // A bundle that does not vouch for the server: the request queued before must not see it.
    hub->setCaFilePath(certs.path("stranger.crt"));
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > 0; }));
    EXPECT_NE(nullptr, receiver->as<ServerObject>());
    // The two calls are the attempt answered with HTTP 500 and the successful retry. Had the retry
    // picked up stranger.crt, its handshake would have failed and only one call would be recorded.
    EXPECT_EQ(2u, secure.callsTo("S.m").size());
}

}  // namespace
