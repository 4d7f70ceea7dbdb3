#pragma once
// The heap a reply's decode costs, as counters of a benchmark: the decode benchmarks share it so that
// their figures mean the same thing. Needs the counting allocator linked in (lv_alloc_counter).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AMF3.h"
#include "AmfPacket.h"
#include "CountingAllocator.h"

namespace lvalloc {

// Values in a decoded tree (a value reachable twice counts twice; these replies share nothing).
inline std::size_t valuesIn(const AMF3::amf_object_handle& root) {
    std::size_t n = 0;
    std::vector<const AMF3::amf_object*> work{root.get()};
    while (!work.empty()) {
        const AMF3::amf_object* node = work.back();
        work.pop_back();
        if (!node) continue;
        ++n;
        for (const auto& child : node->children) work.push_back(child.get());
    }
    return n;
}

// One more decode, counted: per decoded value, the heap it asks for on the way and what the tree holds
// once it is done.
inline void countDecodeHeap(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    AmfPacket packet;
    lvalloc::startCountingAllocations();
    const bool ok = packet.decode(bytes.data(), bytes.size());
    const double allocations = static_cast<double>(lvalloc::stopCountingAllocations());
    const double heapBytes = static_cast<double>(lvalloc::countedBytes());
    const double heldBytes = static_cast<double>(lvalloc::heldBytes());
    if (!ok || packet.messages.empty()) {
        state.SkipWithError("the reply does not decode");
        return;
    }
    const double values = static_cast<double>(valuesIn(packet.messages[0].body));
    state.counters["values"] = values;
    state.counters["allocs_per_value"] = allocations / values;
    state.counters["heap_bytes_per_value"] = heapBytes / values;
    state.counters["held_bytes_per_value"] = heldBytes / values;
}

}  // namespace lvalloc
