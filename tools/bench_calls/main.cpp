// A player's whole data as one reply (the profile and a youkai box of N owned youkai in the server's
// own key shape), wrapped in the remoting envelope: decoding it, and filling the records from the
// decoded tree, measured apart at 100, 500 and 2,000 youkai so that growth can be read off.

#include "AmfFixtures.h"
#include "AmfPacket.h"
#include "CCAutoreleasePool.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "ReplyFields.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string replyJson(int youkai) {
    std::string j = R"({"code":10000,"message":"","time":1711944000.25,"value":{"player":{"name":"妖怪使い",)"
                    R"("status":1,"level":87,"experience":12345,"stamina":80,"max_stamina":120,"money":1234567,)"
                    R"("gem":42,"free_gem":7,"max_character":2500,"max_friend":50,"invitation_code":"ABCD1234",)"
                    R"("max_cost":230,"main_house_level":4,"mst_store":{"1":{"available":1},"2":{"available":0}},)"
                    R"("mst_ranking_ids":["3","4"],"mst_exchange":{"1":2}},"character_data":{)";
    for (int i = 0; i < youkai; ++i) {
        const std::string card = std::to_string(100000 + i);
        if (i) j += ',';
        j += "\"" + card + R"(":{"id":")" + card + R"(","mst_character_id":")" + std::to_string(1000 + i % 300) +
             R"(","status":0,"favorite":)" + std::to_string(i % 7 == 0) + R"(,"level":)" + std::to_string(1 + i % 99) +
             R"(,"experience":)" + std::to_string(i * 37) + R"(,"bond_level":)" + std::to_string(i % 10) +
             R"(,"bond_experience":)" + std::to_string(i * 3) + R"(,"skill_level":)" + std::to_string(1 + i % 10) +
             R"(,"bonus_num":)" + std::to_string(i % 109) + R"(,"skill_extension_num":)" + std::to_string(i % 3) + "}";
    }
    return j + "}}}";
}

std::vector<uint8_t> replyBytes(int youkai) {
    AmfPacket packet;
    packet.messages.push_back({"/0/onResult", "null", lvgateway::amf(replyJson(youkai))});
    return packet.encode();
}

void BM_DecodeReply(benchmark::State& state) {
    const std::vector<uint8_t> bytes = replyBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AmfPacket packet;
        bool ok = packet.decode(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeReply)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FillRecords(benchmark::State& state) {
    const std::vector<uint8_t> bytes = replyBytes(static_cast<int>(state.range(0)));
    AmfPacket packet;
    if (!packet.decode(bytes.data(), bytes.size()) || packet.messages.empty()) {
        state.SkipWithError("the reply does not decode");
        return;
    }
    const AMF3::amf_object_handle value = lvreply::member(packet.messages[0].body, "value");
    for (auto _ : state) {
        PlayerInfo* player = PlayerInfo::create();
        lvreply::fill(player, lvreply::member(value, "player"), PlayerInfo::replyFields());
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        lvreply::fill(box, value, MyCharacterDictionary::replyFields());
        benchmark::DoNotOptimize(box->getMyCharacters());
        // The records are autoreleased, as on the main thread; the frame's pool drain is part of the cost.
        CCPoolManager::sharedPoolManager()->finalize();
    }
}
BENCHMARK(BM_FillRecords)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
