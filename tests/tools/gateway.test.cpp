/*
 * Runs the gateway server as a real child process and checks its replies through the game's own
 * client. A test starts a GatewayProcess with command-line arguments, reads the first output line
 * to learn the address, and stores that address in the shared settings before the client sends
 * anything. Replies then travel over HTTP from fixture or deployment files written to a temporary
 * folder. The test of refused arguments makes no request and only waits for the child's exit
 * status.
 */
#include "AmfClient.h"
#include "AppConfig.h"
#include "ServerApiEnvironment.h"
#include "SorqelRouting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string serverPath() {
    const char* bin = std::getenv("LV_BINARY_DIR");
    // Without the variable the path is relative, so the tests must then be started from the build
    // folder.
    return std::string(bin ? bin : ".") + "/tools/gateway/lv_gateway_server";
}

// The command-line gateway as a child process; its first output line says where it listens.
class GatewayProcess {
public:
    explicit GatewayProcess(const std::vector<std::string>& args) {
        int out[2];
        // If no pipe can be made, m_pid stays -1 and m_out null, so firstLine returns an empty
        // string and the destructor does nothing.
        if (pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<char*> argv;
            std::string path = serverPath();
            argv.push_back(path.data());
            // execv wants pointers to writable characters, which the const arguments cannot give.
            // The copy and path must live until execv, since argv only points into them.
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            // Reached only when execv failed. _exit leaves without running the parent's exit
            // handlers or flushing its copied buffers, and 127 cannot be taken for the 2 that
            // refused arguments give.
            _exit(127);
        }
        // The parent has to give up its write end: while it stayed open, fgets would wait for ever
        // on a child that ended without printing a line.
        close(out[1]);
        m_out = fdopen(out[0], "r");
    }
    ~GatewayProcess() {
        // The test on m_pid matters because kill with -1 would signal every process the user may
        // signal. Waiting after the signal keeps the ended child from staying behind as a zombie.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out) fclose(m_out);
    }
    // Blocks until the child prints a line or closes its output, so it also serves as the wait for
    // the server to come up. An empty string means that no line came.
    std::string firstLine() {
        char line[512] = {0};
        if (!m_out || !fgets(line, sizeof line, m_out)) return {};
        std::string s = line;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // The exit status once it has ended by itself.
    int status() {
        int st = 0;
        waitpid(m_pid, &st, 0);
        // The child has been reaped and its number may be given to another process, so the
        // destructor must not signal it.
        m_pid = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
};

TEST(GatewayServer, servesRepliesFromJsonFixturesKeepingMemberOrder) {
    lvgateway::ServerApiEnvironment env;  // user defaults, hub and settings; its own gateway stays unused
    lvtest::TempDir fixtures;
    fixtures.write("SystemService.getServerStatus.json",
                   R"({"code":10000,"value":{"zeta":1,"alpha":"二","mid":[1.5,true,null]},"time":1700000000})");
    GatewayProcess server({"--fixtures", fixtures.str()});
    const std::string line = server.firstLine();
    ASSERT_EQ(0u, line.find("listening on http://127.0.0.1:")) << line;
    // Dropping "listening on " leaves the address alone. It has to be set before the first send,
    // or the calls would not reach the child.
    AppConfig::shared().set(AmfClient::kVersionServerKey, line.substr(std::string("listening on ").size()) + "version");

    AmfClient client;
    AMF3::amf_object_handle reply = client.send("SystemService.getServerStatus", {}, false);
    ASSERT_FALSE(reply.isnull());
    AMF3::amf_object_handle value = reply->get_child("value");
    ASSERT_EQ(3u, value->children.size());
    // In the fixture zeta stands before alpha, so a server that kept members in a sorted map would
    // fail here.
    EXPECT_EQ("zeta", value->children[0]->name);
    EXPECT_EQ("alpha", value->children[1]->name);
    EXPECT_EQ("二", value->children[1]->string_value);
    EXPECT_EQ(AMF3::DataType::Double, value->children[2]->children[0]->type);
    // Past 29 bits a JSON integer can only travel as a double.
    EXPECT_EQ(AMF3::DataType::Double, reply->get_child("time")->type);
    // An AMF3 integer is signed and has 29 bits, so it ends at 268435455, well below 1700000000.
    EXPECT_EQ(1700000000.0, reply->get_child("time")->number_value);
    // A target without a fixture, or one that tries to leave the folder, is no reply.
    EXPECT_TRUE(client.send("Missing.call", {}, false).isnull());
    EXPECT_TRUE(client.send("../SystemService.getServerStatus", {}, false).isnull());
}

TEST(GatewayServer, servesADeploymentForTheNamedPlayer) {
    lvgateway::ServerApiEnvironment env;
    lvtest::TempDir deployment;
    deployment.write("replies/SystemService.getServerStatus.json", R"({"code":10000,"value":{"app_version":14}})");
    deployment.write("replies/quester/SystemService.getServerStatus.1.json", R"({"code":10000,"value":{"app_version":15}})");
    GatewayProcess server({"--deployment", deployment.str(), "--player", "quester"});
    const std::string line = server.firstLine();
    ASSERT_EQ(0u, line.find("listening on http://127.0.0.1:")) << line;
    AppConfig::shared().set(AmfClient::kVersionServerKey, line.substr(std::string("listening on ").size()) + "version");

    AmfClient client;
    std::vector<int> versions;
    // The first call is answered by the player's own file numbered 1, giving 15. There is no file
    // numbered 2, so the second falls back to the shared reply, giving 14.
    for (int i = 0; i < 2; ++i) {
        AMF3::amf_object_handle reply = client.send("SystemService.getServerStatus", {}, false);
        ASSERT_FALSE(reply.isnull());
        versions.push_back(reply->get_child("value")->get_child("app_version")->int_value);
    }
    EXPECT_EQ((std::vector<int>{15, 14}), versions);
}

TEST(GatewayServer, badArgumentsExitWithStatusTwo) {
    // This folder exists, so the case with "../p" is refused for the player's name and not for a
    // missing deployment.
    lvtest::TempDir folder;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--fixtures"},
        {"--build", "x", "--fixtures", "."},
        {"--what"},
        {"--fixtures", ".", "--deployment", "."},
        {"--fixtures", ".", "--player", "p"},
        {"--deployment", folder.str() + "/none"},
        {"--deployment", folder.str(), "--player", "../p"},
    };
    for (const std::vector<std::string>& args : cases) {
        GatewayProcess server(args);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        // status waits for the child to end by itself, so this list may hold only arguments that
        // the server refuses; a server that started would keep the test waiting.
        EXPECT_EQ(2, server.status()) << (args.empty() ? "no arguments" : shown);
    }
}

}  // namespace
