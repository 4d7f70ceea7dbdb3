// A player's whole data as one reply (the profile and a youkai box of N owned youkai in the server's
// own key shape), wrapped in the remoting envelope: decoding it, and filling the records from the
// decoded tree, measured apart at 100, 500 and 2,000 youkai so that growth can be read off.
//
// The asset download: 200 files of 50 KB from the loopback gateway, fetched by requestAsset on four
// threads and, side by side, by curl run as a child process with four parallel transfers posting the
// same request bodies. Compare the two bytes_per_second figures.
//
// The decode also reports the values it made and the heap it asked for per value (allocations and bytes,
// counted over one decode).

#include "AmfClient.h"
#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "AmfPacket.h"
#include "CCAutoreleasePool.h"
#include "CountingAllocator.h"
#include "DecodeHeapCounters.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "ReplyFields.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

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
    lvalloc::countDecodeHeap(state, bytes);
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

constexpr int kAssetFiles = 200;
constexpr std::size_t kAssetBytes = 50 * 1024;
constexpr int kAssetThreads = 4;
constexpr int kAssetVersion = 3;

constexpr const char* kAssetPrefix = "flash/a";

std::string assetPath(int i) {
    char path[32];
    std::snprintf(path, sizeof path, "%s%03d.bin", kAssetPrefix, i);
    return path;
}

// The gateway answering every file with its own 50 KB, and the curl configuration that asks for them.
class AssetServer {
public:
    AssetServer() {
        for (int i = 0; i < kAssetFiles; ++i) {
            AMF3::amf_object_handle reply = lvgateway::amf(R"({"code":10000})");
            AMF3::amf_object_handle file = AMF3::amf_object::Alloc();
            file->type = AMF3::DataType::ByteArray;
            file->name = "value";
            file->bytes.assign(kAssetBytes, static_cast<uint8_t>(i));
            reply->add_child(file);
            m_replies.push_back(reply);
        }
        m_env.gateway().on("ResourceService.getFile", [this](const lvgateway::GatewayCall& call) {
            const std::string path = call.arg(2);
            const std::size_t prefix = std::strlen(kAssetPrefix);
            const int i = path.compare(0, prefix, kAssetPrefix) == 0 ? std::atoi(path.c_str() + prefix) : -1;
            return i >= 0 && i < kAssetFiles ? lvgateway::GatewayReply(m_replies[i]) : lvgateway::GatewayReply();
        });
        m_env.loader();  // the transport, and the settings the download threads start from
        writeCurlConfig();
    }

    lvgateway::ServerApiEnvironment& env() { return m_env; }
    const std::string& curlConfig() const { return m_config; }
    const std::string& curlOutput() const { return m_output; }

private:
    // One section per file: the same body requestAsset posts, the same headers, the body thrown away
    // and its size written out so that the run can be checked.
    void writeCurlConfig() {
        const std::string url = m_env.gateway().baseUrl() + AmfClient::kGatewayPath;
        m_config = m_env.folder() + "/assets.curl";
        m_output = m_env.folder() + "/assets.sizes";
        std::ofstream config(m_config);
        for (int i = 0; i < kAssetFiles; ++i) {
            std::vector<argument> arguments(4);
            arguments[0].setArg(m_env.user()->getPlayerId());
            arguments[1].setArg(m_env.user()->getSession());
            arguments[2].setArg(assetPath(i));
            arguments[3].setArg(std::to_string(kAssetVersion));
            const std::vector<uint8_t> body = AmfClient::GetAmf3Packet("ResourceService.getFile", "/1", arguments);
            const std::string bodyFile = m_env.folder() + "/request" + std::to_string(i) + ".amf";
            std::ofstream(bodyFile, std::ios::binary).write(reinterpret_cast<const char*>(body.data()),
                                                            static_cast<std::streamsize>(body.size()));
            config << (i ? "next\n" : "") << "url = \"" << url << "\"\n"
                   << "header = \"" << AmfClient::kContentTypeHeader << "\"\n"
                   << "user-agent = \"" << AmfClient::kUserAgent << "\"\n"
                   << "data-binary = \"@" << bodyFile << "\"\n"
                   << "output = \"/dev/null\"\n"
                   << "write-out = \"%{size_download}\\n\"\n"
                   << "fail\n"
                   << "silent\n";
        }
    }

    lvgateway::ServerApiEnvironment m_env;
    std::vector<AMF3::amf_object_handle> m_replies;
    std::string m_config;
    std::string m_output;
};

std::unique_ptr<AssetServer> g_assets;

AssetServer& assets() {
    if (!g_assets) g_assets = std::make_unique<AssetServer>();
    return *g_assets;
}

void BM_AssetDownload_requestAsset(benchmark::State& state) {
    AssetServer& server = assets();
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<std::size_t> received{0};
        std::atomic<int> failed{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kAssetThreads; ++t)
            threads.emplace_back([&] {
                for (int i = next++; i < kAssetFiles; i = next++) {
                    AMF3::amf_object_handle file = AmfLoader::requestAsset(assetPath(i), kAssetVersion);
                    if (file.isnull() || file->bytes.size() != kAssetBytes)
                        ++failed;
                    else
                        received += file->bytes.size();
                }
            });
        for (std::thread& t : threads) t.join();
        state.PauseTiming();
        server.env().gateway().clearCalls();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError("a file did not arrive");
            return;
        }
        benchmark::DoNotOptimize(received.load());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kAssetFiles * kAssetBytes);
}
BENCHMARK(BM_AssetDownload_requestAsset)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// curl's exit status, or -1 when it could not be started.
int runCurl(const AssetServer& server) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, server.curlOutput().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words = {"curl", "--parallel", "--parallel-max", std::to_string(kAssetThreads),
                                      "--silent", "--show-error", "--config", server.curlConfig()};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "curl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The bytes curl says it downloaded, from its write-out lines.
std::size_t curlBytes(const AssetServer& server) {
    std::ifstream sizes(server.curlOutput());
    std::size_t total = 0, n = 0;
    while (sizes >> n) total += n;
    return total;
}

void BM_AssetDownload_curl(benchmark::State& state) {
    AssetServer& server = assets();
    for (auto _ : state) {
        const int rc = runCurl(server);
        state.PauseTiming();
        server.env().gateway().clearCalls();
        const std::size_t bytes = curlBytes(server);
        state.ResumeTiming();
        if (rc != 0 || bytes < kAssetFiles * kAssetBytes) {
            state.SkipWithError(rc == -1 ? "curl could not be run" : "curl did not fetch every file");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kAssetFiles * kAssetBytes);
}
BENCHMARK(BM_AssetDownload_curl)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_assets.reset();
    benchmark::Shutdown();
    return 0;
}
