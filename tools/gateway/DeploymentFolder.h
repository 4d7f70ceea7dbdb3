#pragma once
// Answers the loopback gateway's calls from a deployment folder (the one tools/sample writes):
//
//   replies/<target>.when-<A>.json  a call whose last argument is the text A (letters, digits, "-", "_";
//                                   at most 32), before any other file: a reply by what the call asks
//   replies/<target>.<n>.json   the n-th call of the target in this gateway run (counting from 1)
//   replies/<target>.json       every call of the target without a numbered file
//   replies/NAME/...            looked at first, the same way, when the folder serves the player NAME
//
// A reply file is one JSON value (AmfJson.h), normally the envelope {"code","message","value","time"}.
// An object {"$bytes": "PATH"} anywhere in it travels as an AMF3 byte array holding the deployment file
// PATH (relative to the folder). "ResourceService.getFile" (player id, session, path, version) without a
// reply file answers status 10000 with the bytes of resources/<path>, or status 10001 without value when
// the path is refused or names no file (the client reads that as "no file").
//
// Nothing outside the folder is ever read: a target, player name or path that is empty, absolute, or
// holds "..", "\" or NUL is refused, and so is one that leads out of the folder through a link; refusals
// are logged. No reply file: HTTP 404. A reply file that is not JSON, or one whose $bytes is refused or
// missing: HTTP 500, logged.
//
// Reply files are read afresh on every call, so they may be edited while the gateway runs. Calls arrive
// on the gateway's threads; the call counts are shared under a lock.

#include "LoopbackGateway.h"

#include <memory>
#include <string>

namespace lvgateway {

class DeploymentFolder {
public:
    // The game server's certificate and key in a deployment, for https (lv_gateway_server --tls).
    static constexpr const char* kServerCertificatePath = "tls/server.crt";
    static constexpr const char* kServerKeyPath = "tls/server.key";

    // The deployment at root, answering for the default player (player empty) or for a named one.
    explicit DeploymentFolder(const std::string& root, const std::string& player = {});
    // A folder of reply files (DIR/<target>.json and numbered ones), with no resources or players.
    static DeploymentFolder fixtures(const std::string& dir);

    // False, with the reason, when the root is no folder or the player name is refused.
    bool usable(std::string* why = nullptr) const;

    GatewayReply reply(const GatewayCall& call) const;
    // Makes this folder the gateway's fallback; the gateway keeps the folder's state alive, so this
    // object may go first.
    void serve(LoopbackGateway& gateway) const;

    // A relative path that stays inside a folder by its text: not empty, not absolute, no "..", "\" or NUL.
    static bool isSafeRelativePath(const std::string& path);

    static constexpr const char* kGetFileTarget = "ResourceService.getFile";

private:
    struct State;
    DeploymentFolder(const std::string& root, const std::string& replies, const std::string& player);
    std::shared_ptr<State> m_state;
};

}  // namespace lvgateway
