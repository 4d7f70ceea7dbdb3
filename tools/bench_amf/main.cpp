// Decoding and encoding one large reply: the shape of the all-user-data reply (player, 500 owned youkai,
// parties, quest progress), wrapped in the remoting envelope as the server sends it.

#include "AMF3Codec.h"
#include "AmfFixtures.h"
#include "AmfPacket.h"
#include "CountingAllocator.h"
#include "DecodeHeapCounters.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds the JSON text by appending to one string. Every value comes from a loop index, so each
// call returns the same text and runs can be compared.
std::string allUserDataJson() {
    std::string j = R"({"code":10000,"message":"","time":1700000000.25,"value":{"player":{"name":"妖怪","status":1,)"
                    R"("level":87,"experience":12345,"stamina":80,"max_stamina":120,"money":1234567,"gem":42,)"
                    R"("free_gem":7,"max_character":500,"max_friend":50,"invitation_code":"ABCD1234","max_cost":230},)"
                    R"("character_data":[)";
    for (int i = 0; i < 500; ++i) {
        if (i) j += ',';
        // The moduli vary the records: i = 499 gives id "100499", character_id "1199", favorite 0,
        // level 5 and bonus 63. Character ids repeat from i = 300 on, while ids stay unique. The
        // bool from i % 7 == 0 is promoted to int, so favorite is written as 1 or 0.
        j += R"({"id":")" + std::to_string(100000 + i) + R"(","character_id":")" + std::to_string(1000 + i % 300) +
             R"(","status":0,"favorite":)" + std::to_string(i % 7 == 0) + R"(,"level":)" + std::to_string(1 + i % 99) +
             R"(,"experience":)" + std::to_string(i * 37) + R"(,"bond_level":)" + std::to_string(i % 10) +
             R"(,"bond_experience":)" + std::to_string(i * 3) + R"(,"skill_level":)" + std::to_string(1 + i % 10) +
             R"(,"bonus":)" + std::to_string(i % 109) + R"(,"skill_extension":[1,0,1],"created":1699999999.5})";
    }
    j += R"(],"party_data":[)";
    for (int p = 0; p < 7; ++p) {
        if (p) j += ',';
        // Both members exist in character_data: party 7 (p = 6) holds "100006" and "100016". Three
        // empty strings fill the list up to five.
        j += R"({"party_id":)" + std::to_string(p + 1) + R"(,"members":[")" + std::to_string(100000 + p) + R"(",")" +
             std::to_string(100010 + p) + R"(","","",""]})";
    }
    j += R"(],"quest_data":[)";
    for (int q = 0; q < 200; ++q) {
        if (q) j += ',';
        j += R"({"quest_detail_id":")" + std::to_string(5000 + q) + R"(","status":)" + std::to_string(q % 2) + "}";
    }
    // Closes the quest array, then "value", then the root object.
    j += "]}}";
    return j;
}


std::vector<uint8_t> replyBytes() {
    AmfPacket packet;
    packet.messages.push_back({"/0/onResult", "null", lvgateway::amf(allUserDataJson())});
    return packet.encode();
}

void BM_DecodeAllUserDataReply(benchmark::State& state) {
    // Encoded once before the loop, so building the reply is not timed.
    const std::vector<uint8_t> bytes = replyBytes();
    for (auto _ : state) {
        // A new packet each pass, so its construction and destruction count towards the decode
        // time.
        AmfPacket packet;
        bool ok = packet.decode(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    // Runs after the loop has ended, outside the timed part.
    lvalloc::countDecodeHeap(state, bytes);
}
BENCHMARK(BM_DecodeAllUserDataReply);

void BM_EncodeAllUserDataReply(benchmark::State& state) {
    AmfPacket packet;
    packet.messages.push_back({"/0/onResult", "null", lvgateway::amf(allUserDataJson())});
    // Kept outside the loop because the throughput needs it after the last buffer is gone; the
    // packet does not change between passes, so the last size serves for all.
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = packet.encode();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeAllUserDataReply);

}  // namespace

BENCHMARK_MAIN();
