#pragma once
// The won battle's digest as the server checks it, built from the rule itself: the SHA-1 (lower-case
// hex) of the ten labels cut 3 + 2 + 2 + 2 + 1 around the max damage, defeat point, log id and movement
// count.

#include <openssl/sha.h>

#include <cstdio>
#include <string>

namespace lvtest {

inline std::string winDigest(const std::string& labels, int maxDamage, int defeatPoint, const std::string& logId,
                             int movementCount) {
    const std::string text = labels.substr(0, 3) + std::to_string(maxDamage) + labels.substr(3, 2) +
                             std::to_string(defeatPoint) + labels.substr(5, 2) + logId + labels.substr(7, 2) +
                             std::to_string(movementCount) + labels.substr(9, 1);
    unsigned char md[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), md);
    std::string hex;
    for (unsigned char byte : md) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

}  // namespace lvtest
