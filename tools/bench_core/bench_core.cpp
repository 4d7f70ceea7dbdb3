// Google Benchmark programs for the persistence base. Run: build/tools/bench_core/bench_core

#include "Blowfish.h"
#include "CCAutoreleasePool.h"
#include "ConfigInfo.h"
#include "OpenSslBlowfish.h"
#include "SOutil.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// 16 MiB, 16,777,216 bytes, is a whole number of Blowfish's 8-byte blocks, so no pass has a
// partial block at its end. The reported throughput uses this same constant, so the buffer must
// keep this length.
constexpr std::size_t kCipherBytes = 16u << 20;
const std::string kKey = "b3nchK3y";

// Built once, on the first call, from a fixed seed, so every cipher benchmark and every run gets
// the same bytes. Callers copy the string before they change it.
const std::string& randomData() {
    static const std::string data = [] {
        std::mt19937 rng(7);
        std::string s(kCipherBytes, '\0');
        for (char& c : s) c = static_cast<char>(rng());
        return s;
    }();
    return data;
}

void BM_BlowfishEncipher16MiB(benchmark::State& state) {
    // A private copy made before the timed loop, so neither generating nor copying the data
    // counts.
    std::string buffer = randomData();
    Blowfish bf;
    bf.Set_Passwd(kKey.c_str());
    for (auto _ : state) {
        // The buffer is not refilled between iterations: each pass works on what the last one
        // left. Blowfish does the same work whatever the bytes are.
        bf.Encrypt(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kCipherBytes);
}
BENCHMARK(BM_BlowfishEncipher16MiB)->Unit(benchmark::kMillisecond);

void BM_BlowfishDecipher16MiB(benchmark::State& state) {
    std::string buffer = randomData();
    Blowfish bf;
    bf.Set_Passwd(kKey.c_str());
    for (auto _ : state) {
        // The first pass decrypts random bytes rather than real ciphertext, which works because
        // any 8-byte block is valid input to the cipher.
        bf.Decrypt(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kCipherBytes);
}
BENCHMARK(BM_BlowfishDecipher16MiB)->Unit(benchmark::kMillisecond);

// The same data and key through OpenSSL (big-endian words; the word swap is not timed).
void BM_OpenSslBfEcbEncipher16MiB(benchmark::State& state) {
    std::string buffer = randomData();
    // An untimed trial call, which ends the benchmark before its loop if the cipher cannot be had.
    if (!bfref::ecb(buffer, kKey, true)) {
        state.SkipWithError("OpenSSL BF-ECB (legacy provider) is not available");
        return;
    }
    for (auto _ : state) {
        bfref::ecb(buffer, kKey, true);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kCipherBytes);
}
BENCHMARK(BM_OpenSslBfEcbEncipher16MiB)->Unit(benchmark::kMillisecond);

void BM_BlowfishKeySchedule(benchmark::State& state) {
    for (auto _ : state) {
        // A new object per pass, so construction and destruction are timed together with the key
        // setup.
        Blowfish bf;
        bf.Set_Passwd(kKey.c_str());
        benchmark::DoNotOptimize(&bf);
    }
}
BENCHMARK(BM_BlowfishKeySchedule);

// The result is autoreleased: a caller that drains the pool while still using it must retain it
// first. Keys differ per row, so row 3 is CONFIG_KEY_3 with the integer 21.
CCDictionary* largeDictionary(int rows) {
    CCDictionary* d = CCDictionary::create();
    for (int i = 0; i < rows; ++i) {
        ConfigInfo* row = ConfigInfo::create();
        const std::string key = "CONFIG_KEY_" + std::to_string(i);
        row->setconfig_key(key);
        row->setint_value(i * 7);
        row->setstring_value("a value of some length for row " + std::to_string(i));
        d->setObject(row, key);
    }
    return d;
}

void BM_SOutilWriteDictionary(benchmark::State& state) {
    CCDictionary* d = largeDictionary(static_cast<int>(state.range(0)));
    d->retain();
    std::size_t bytes = 0;
    for (auto _ : state) {
        ByteStream s;
        SOutil::serialize2SsDictionary<ConfigInfo>(s, d);
        // Overwritten, not summed, since each pass writes the same dictionary to a fresh stream;
        // the multiplication by iterations comes after the loop.
        bytes = s.size();
        benchmark::DoNotOptimize(s.str().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    d->release();
    CCPoolManager::sharedPoolManager()->finalize();
}
BENCHMARK(BM_SOutilWriteDictionary)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SOutilReadDictionary(benchmark::State& state) {
    ByteStream written;
    SOutil::serialize2SsDictionary<ConfigInfo>(written, largeDictionary(static_cast<int>(state.range(0))));
    // The source dictionary is needed only for the write above, so it goes before timing starts.
    CCPoolManager::sharedPoolManager()->finalize();
    for (auto _ : state) {
        ByteStream s(written.str());
        CCDictionary* d = SOutil::deserialize4SsDictionary<ConfigInfo>(s);
        benchmark::DoNotOptimize(d);
        // Freeing the rows just read is kept out of the timing, yet must happen each pass or they
        // would pile up in the pool.
        state.PauseTiming();
        CCPoolManager::sharedPoolManager()->finalize();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written.size()));
}
BENCHMARK(BM_SOutilReadDictionary)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
