// The gateway answering from a deployment folder, over real HTTP on 127.0.0.1.

#include "AmfClient.h"
#include "DeploymentFolder.h"
#include "LoopbackGateway.h"
#include "TestSupport.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using lvgateway::DeploymentFolder;
using lvgateway::LoopbackGateway;

struct Answer {
    long http = 0;
    AMF3::amf_object_handle reply;  // the envelope of a 200 answer

    int code() const { return reply.isnull() || !reply->has_child("code") ? -1 : reply->get_child("code")->int_value; }
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// One remote call as the game sends it, with the HTTP status seen.
Answer post(const LoopbackGateway& gateway, const std::string& target, const std::vector<std::string>& texts = {}) {
    std::vector<argument> arguments;
    for (const std::string& t : texts) {
        argument a;
        a.string = t;
        arguments.push_back(a);
    }
    const std::vector<uint8_t> packet = AmfClient::GetAmf3Packet(target, "/1", arguments);
    const std::string url = gateway.baseUrl() + "Amfphp/index.php";
    std::string body;
    Answer answer;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, packet.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(packet.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.http);
    curl_easy_cleanup(curl);
    std::vector<AMF3::amf_object_handle> headers, messages;
    if (answer.http == 200 &&
        AmfClient::DecodeAmfPacket(reinterpret_cast<const uint8_t*>(body.data()), body.size(), headers, messages) &&
        !messages.empty())
        answer.reply = messages[0];
    return answer;
}

std::string bytesOf(const AMF3::amf_object_handle& node) {
    if (node.isnull() || node->type != AMF3::DataType::ByteArray) return "(no byte array)";
    return std::string(node->bytes.begin(), node->bytes.end());
}

class DeploymentFolderTest : public ::testing::Test {
protected:
    void serve(const std::string& player = {}) {
        DeploymentFolder folder(dir.str(), player);
        ASSERT_TRUE(folder.usable());
        folder.serve(gateway);
    }
    lvtest::TempDir dir;
    LoopbackGateway gateway;
};

TEST_F(DeploymentFolderTest, numberedRepliesAnswerTheirCallThenThePlainFileAnswersEveryLaterOne) {
    dir.write("replies/Svc.a.1.json", R"({"code":1})");
    dir.write("replies/Svc.a.3.json", R"({"code":3})");
    dir.write("replies/Svc.a.json", R"({"code":9})");
    dir.write("replies/Svc.b.json", R"({"code":20})");
    serve();
    std::vector<int> codes;
    for (int i = 0; i < 5; ++i) codes.push_back(post(gateway, "Svc.a").code());
    // Each target counts its own calls.
    EXPECT_EQ(20, post(gateway, "Svc.b").code());
    EXPECT_EQ((std::vector<int>{1, 9, 3, 9, 9}), codes);
}

// A reply chosen by what the call asks (an asset list by the version sent) answers that call whatever its
// number; an argument that could not be a plain file name is never looked for.
TEST_F(DeploymentFolderTest, aReplyForTheLastArgumentComesBeforeNumberedAndPlainOnes) {
    dir.write("replies/Svc.list.when-7.json", R"({"code":70})");
    dir.write("replies/Svc.list.1.json", R"({"code":1})");
    dir.write("replies/Svc.list.json", R"({"code":9})");
    dir.write("replies/quester/Svc.list.when-0.json", R"({"code":100})");
    serve("quester");
    struct Case {
        std::vector<std::string> arguments;
        int code;
    } cases[] = {
        {{"player", "session", "3"}, 1},  {{"player", "session", "7"}, 70}, {{"player", "session", "0"}, 100},
        {{"player", "session", "3"}, 9},  {{"player", "session", "7"}, 70}, {{"player", "session", "../x"}, 9},
        {{}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(no arguments)" : c.arguments.back());
        EXPECT_EQ(c.code, post(gateway, "Svc.list", c.arguments).code());
    }
}

// A reply for what happened before: once the other call has been taken in the run, it answers every call,
// before a numbered one.
TEST_F(DeploymentFolderTest, aReplySinceAnotherCallAnswersOnceThatCallWasTaken) {
    dir.write("replies/Svc.status.json", R"({"code":1})");
    dir.write("replies/Svc.status.2.json", R"({"code":2})");
    dir.write("replies/quester/Svc.status.since-Svc.lose.json", R"({"code":30})");
    dir.write("replies/Svc.lose.json", R"({"code":3})");
    serve("quester");
    EXPECT_EQ(1, post(gateway, "Svc.status").code());
    EXPECT_EQ(3, post(gateway, "Svc.lose").code());
    EXPECT_EQ(30, post(gateway, "Svc.status").code());
    EXPECT_EQ(30, post(gateway, "Svc.status").code());
}

TEST_F(DeploymentFolderTest, aNamedPlayersRepliesComeFirstAndTheSamplePlayersFillTheRest) {
    dir.write("replies/Svc.a.json", R"({"code":1})");
    dir.write("replies/Svc.b.json", R"({"code":2})");
    dir.write("replies/quester/Svc.a.json", R"({"code":11})");
    dir.write("replies/quester/Svc.b.2.json", R"({"code":12})");
    serve("quester");
    EXPECT_EQ(11, post(gateway, "Svc.a").code());
    EXPECT_EQ(2, post(gateway, "Svc.b").code());
    EXPECT_EQ(12, post(gateway, "Svc.b").code());
    EXPECT_EQ(2, post(gateway, "Svc.b").code());

    std::string why;
    const DeploymentFolder outside(dir.str(), "../up");
    EXPECT_FALSE(outside.usable(&why));
    EXPECT_NE(std::string::npos, why.find("refused player name")) << why;
    LoopbackGateway other;
    outside.serve(other);
    EXPECT_EQ(500, post(other, "Svc.a").http) << "a refused player is never served";
    EXPECT_FALSE(DeploymentFolder(dir.str() + "/none").usable());
}

TEST_F(DeploymentFolderTest, aMissingReplyIs404AndABrokenOneOrARefusedTarget500) {
    dir.write("replies/Svc.broken.json", R"({"code":)");
    serve();
    lvtest::LogCapture log;
    EXPECT_EQ(404, post(gateway, "Svc.missing").http);
    EXPECT_EQ(500, post(gateway, "Svc.broken").http);
    EXPECT_TRUE(log.contains("Svc.broken.json")) << "the broken file is named in the log";
    EXPECT_EQ(500, post(gateway, "../replies/Svc.broken").http);
    EXPECT_TRUE(log.contains("refused call target")) << "the refusal is logged";
}

TEST_F(DeploymentFolderTest, aFixturesFolderAnswersFromItsOwnFilesWith404And500AsADeploymentDoes) {
    dir.write("Svc.a.json", R"({"code":5})");
    dir.write("Svc.a.2.json", R"({"code":6})");
    dir.write("Svc.broken.json", "not json");
    DeploymentFolder::fixtures(dir.str()).serve(gateway);
    EXPECT_EQ(5, post(gateway, "Svc.a").code());
    EXPECT_EQ(6, post(gateway, "Svc.a").code());
    EXPECT_EQ(404, post(gateway, "Svc.missing").http);
    EXPECT_EQ(500, post(gateway, "Svc.broken").http);
}

TEST_F(DeploymentFolderTest, aBytesValueTravelsAsAByteArrayOfTheFile) {
    const std::string bytes("PK\x03\x04\0\x01\xff binary", 14);
    dir.write("resources/filelist.zip", bytes);
    dir.write("replies/ResourceService.getList.json",
              R"({"code":10000,"value":{"$bytes":"resources/filelist.zip"},"time":1711944000})");
    dir.write("replies/Svc.nested.json", R"({"code":10000,"value":{"files":[{"$bytes":"resources/filelist.zip"}],"n":1}})");
    serve();
    Answer list = post(gateway, "ResourceService.getList");
    ASSERT_EQ(200, list.http);
    EXPECT_EQ(10000, list.code());
    EXPECT_EQ(bytes, bytesOf(list.reply->get_child("value")));
    Answer nested = post(gateway, "Svc.nested");
    ASSERT_EQ(200, nested.http);
    EXPECT_EQ(bytes, bytesOf(nested.reply->get_child("value")->get_child("files")->children.at(0)));
}

TEST_F(DeploymentFolderTest, aBytesPathThatLeavesTheFolderOrNamesNoFileIs500AndLogged) {
    lvtest::TempDir outside;
    const std::string secret = outside.write("secret.bin", "not for the gateway");
    std::filesystem::create_directories(dir.path() / "resources");
    std::filesystem::create_symlink(secret, dir.path() / "resources/link.bin");
    struct Case {
        const char* name;
        std::string path;  // as JSON text
    } cases[] = {
        {"parent", "../secret.bin"},     {"absolute", secret},          {"backslash", "resources\\\\x.bin"},
        {"nul", "resources/x\\u0000.bin"}, {"absent", "resources/none.bin"}, {"link out", "resources/link.bin"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        dir.write("replies/Svc.c" + std::to_string(i) + ".json",
                  R"({"code":10000,"value":{"$bytes":")" + cases[i].path + R"("}})");
    serve();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        lvtest::LogCapture log;
        EXPECT_EQ(500, post(gateway, "Svc.c" + std::to_string(i)).http);
        EXPECT_TRUE(log.contains("Svc.c" + std::to_string(i) + ".json"));
    }
}

TEST_F(DeploymentFolderTest, getFileAnswersAResourcesBytesOrNoFileForARefusedOrMissingPath) {
    const std::string picture("\x89PNG\r\n\x1a\n\0\0", 10);
    dir.write("resources/png/title.png", picture);
    lvtest::TempDir outside;
    outside.write("x", "outside");
    serve();
    Answer found = post(gateway, "ResourceService.getFile", {"p1", "s1", "png/title.png", "3"});
    ASSERT_EQ(200, found.http);
    EXPECT_EQ(10000, found.code());
    EXPECT_EQ(picture, bytesOf(found.reply->get_child("value")));

    const std::string outsideRelative = "../" + outside.path().filename().string() + "/x";
    for (const std::string& path : {outsideRelative, std::string("/etc/hostname"), std::string("png\\title.png"),
                                    std::string("png/title.png\0", 14), std::string("png/none.png"), std::string()}) {
        SCOPED_TRACE(path);
        Answer refused = post(gateway, "ResourceService.getFile", {"p1", "s1", path, "3"});
        ASSERT_EQ(200, refused.http);
        EXPECT_EQ(10001, refused.code());
        EXPECT_FALSE(refused.reply->has_child("value"));
    }
}

TEST_F(DeploymentFolderTest, aReplyFileForGetFileTakesPrecedence) {
    dir.write("resources/a.bin", "file");
    dir.write("replies/ResourceService.getFile.json", R"({"code":30003})");
    serve();
    EXPECT_EQ(30003, post(gateway, "ResourceService.getFile", {"p1", "s1", "a.bin", "1"}).code());
}

}  // namespace
