// lv_gateway_server --deployment DIR [--player NAME] [--tls] | --fixtures DIR   [--build N] [--routing FILE]
//
// Serves the loopback gateway on 127.0.0.1 until interrupted.
// --tls: https, with the deployment's server certificate and key (DIR/tls/server.crt and server.key, made
// by tools/sample under the authority it packages as cert/cacert.crt); the routing text is then served
// over plain http on a second port ("routing on <address>").
// --deployment DIR: a deployment folder as tools/sample writes it, answered by DeploymentFolder
// (DeploymentFolder.h: numbered and plain reply files under DIR/replies, a named player's replies first,
// "$bytes" values, resource files), for the default player or the player NAME.
// --fixtures DIR: each call's reply is the JSON file DIR/<target>.json (for example
// DIR/SystemService.getServerStatus.json holding {"code":10000,"value":{"app_version":14},"time":1700000000})
// or a numbered DIR/<target>.<n>.json, read afresh on every call so fixtures can be edited while it runs.
// A target without a reply file answers HTTP 404, a reply file that is not JSON HTTP 500. The routing
// text is the file given with --routing, or one entry that sends both servers of build N (default 14)
// to this gateway.
// Prints "listening on <address>" once it accepts calls. Exit status: 0 after a signal, 1 when it cannot
// start, 2 for bad arguments or a routing file that cannot be read.

#include "CCFileUtils.h"
#include "DeploymentFolder.h"
#include "LoopbackGateway.h"

#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "lv_gateway_server: %s\nusage: lv_gateway_server --deployment DIR [--player NAME] [--tls] | "
                 "--fixtures DIR [--build N] [--routing FILE]\n",
                 why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fixtures, deployment, player, routingFile;
    int build = 14;
    bool tls = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--fixtures") {
            if (!value(fixtures)) return usage("--fixtures needs a folder");
        } else if (a == "--deployment") {
            if (!value(deployment)) return usage("--deployment needs a folder");
        } else if (a == "--player") {
            if (!value(player)) return usage("--player needs a name");
        } else if (a == "--tls") {
            tls = true;
        } else if (a == "--routing") {
            if (!value(routingFile)) return usage("--routing needs a file");
        } else if (a == "--build") {
            const bool given = value(v);
            const auto parsed = std::from_chars(v.data(), v.data() + v.size(), build);
            if (!given || v.empty() || parsed.ec != std::errc() || parsed.ptr != v.data() + v.size() ||
                build < 0)
                return usage("--build needs a whole number from 0 to " + std::to_string(INT_MAX) + ", not '" +
                             v + "'");
        } else {
            return usage("unknown argument '" + a + "'");
        }
    }
    if (fixtures.empty() == deployment.empty()) return usage("give one of --deployment DIR and --fixtures DIR");
    if (!player.empty() && deployment.empty()) return usage("--player needs --deployment");
    if (tls && deployment.empty()) return usage("--tls needs --deployment");
    const lvgateway::DeploymentFolder folder =
        deployment.empty() ? lvgateway::DeploymentFolder::fixtures(fixtures) : lvgateway::DeploymentFolder(deployment, player);
    std::string unusable;
    if (!folder.usable(&unusable)) return usage(unusable);
    std::optional<std::string> routingText;
    if (!routingFile.empty()) {
        std::string why;
        routingText = CCFileUtils::readWholeFile(routingFile, &why);
        if (!routingText) return usage("cannot read routing file '" + routingFile + "': " + why);
    }

    std::unique_ptr<lvgateway::LoopbackGateway> served;
    if (tls)
        served = std::make_unique<lvgateway::LoopbackGateway>(lvgateway::LoopbackGateway::TlsFiles{
            deployment + "/" + lvgateway::DeploymentFolder::kServerCertificatePath,
            deployment + "/" + lvgateway::DeploymentFolder::kServerKeyPath});
    else
        served = std::make_unique<lvgateway::LoopbackGateway>();
    lvgateway::LoopbackGateway& gateway = *served;
    if (!gateway.isRunning()) {
        std::fprintf(stderr, "lv_gateway_server: cannot start: %s\n", gateway.startError().c_str());
        return 1;
    }
    const std::string routing = routingText ? *routingText : gateway.routingTextFor(build);
    gateway.setRoutingText(routing);
    folder.serve(gateway);
    // The routing server is another host, checked against the system's store rather than the game's own
    // authority: with --tls it stays plain http, on a port of its own.
    std::unique_ptr<lvgateway::LoopbackGateway> router;
    if (tls) {
        router = std::make_unique<lvgateway::LoopbackGateway>();
        if (!router->isRunning()) {
            std::fprintf(stderr, "lv_gateway_server: cannot start the routing server: %s\n", router->startError().c_str());
            return 1;
        }
        router->setRoutingText(routing);
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("listening on %s\n", gateway.baseUrl().c_str());
    if (router) std::printf("routing on %s\n", router->baseUrl().c_str());
    std::fflush(stdout);
    // The signal may land on one of the server's own threads, which would leave a pause() here asleep for
    // ever; a short sleep sees the flag whichever thread took it.
    while (!g_stop) usleep(50 * 1000);
    return 0;
}
