#pragma once
// The sample's own certificate authority and the game server's certificate for 127.0.0.1, so that the
// sample plays over https with the game's certificate check against a real handshake. Ed25519 keys made
// from the deployment's keys (and signatures over fixed dates), so the same keys give the same bytes and
// no key is built in.

#include <string>

#include "SampleDeployment.h"

namespace sample {

struct SampleTls {
    std::string authority;    // PEM: the authority's certificate (the game's packaged CA file)
    std::string certificate;  // PEM: the server's certificate for 127.0.0.1, signed by the authority
    std::string privateKey;   // PEM: the server's key
};

// Empty fields when OpenSSL refused a step.
SampleTls makeSampleTls(const SampleKeys& keys);

}  // namespace sample
