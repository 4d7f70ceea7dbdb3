#pragma once
// OpenSSL's BF-ECB as an independent reference for the game's Blowfish (tests and benchmarks only).
// OpenSSL 3 keeps Blowfish in its legacy provider, which is loaded on first use.

#include <string>

namespace bfref {

// Big-endian block reading, as in the published test vectors. False when OpenSSL cannot run BF-ECB
// (or the size is not a multiple of 8).
bool ecb(std::string& data, const std::string& key, bool encrypt);
// The game's reading: each 32-bit word byte-swapped before and after, so results match the game's files.
bool ecbLittleEndianWords(std::string& data, const std::string& key, bool encrypt);

}  // namespace bfref
