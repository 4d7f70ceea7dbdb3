// A remoting packet from arbitrary bytes: the decode must fail cleanly or give a packet that, when it
// can be written, writes bytes that decode again.

#include "AmfPacket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AmfPacket packet;
    if (!packet.decode(data, size)) return 0;
    std::vector<uint8_t> again = packet.encode();
    AmfPacket reread;
    if (!again.empty() && !reread.decode(again.data(), again.size())) __builtin_trap();
    if (!again.empty() && reread.messages.size() != packet.messages.size()) __builtin_trap();
    return 0;
}
