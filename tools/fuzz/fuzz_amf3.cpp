// One AMF3 value from arbitrary bytes: the decode must fail cleanly or give a tree that renders and,
// when the encoder can write it, writes bytes that decode again.

#include "AMF3Codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AMF3::decode_result r = AMF3::decode_bytes(data, size, false);
    if (!r.ok) return 0;
    if (r.consumed > size) __builtin_trap();
    (void)r.value.toString();
    std::vector<uint8_t> again = AMF3::encode_to_bytes(r.value);
    if (!again.empty() && !AMF3::decode_bytes(again.data(), again.size(), true).ok) __builtin_trap();
    return 0;
}
