// amf_seed_corpus OUTDIR: writes the fuzzers' seed corpora, OUTDIR/amf3/*.bin and OUTDIR/amfpacket/*.bin.
// The committed seeds under tests/fuzz/corpus/ are this program's output, beside inputs a fuzzer once
// failed on, kept as found; run it again after changing it.

#include "AMF3Codec.h"
#include "AmfFixtures.h"
#include "AmfPacket.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool writeSeed(const std::filesystem::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (name + ".bin"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Hand-written values for what the encoder never writes: references of every kind, traits, XML.
const std::pair<const char*, const char*> kHandWritten[] = {
    {"string-reference", "09 05 01 06 07 61 62 63 06 00"},
    {"traits-reference", "09 05 01 0A 13 03 50 03 78 04 01 0A 05 04 02"},
    {"object-reference", "09 05 01 0A 0B 01 03 6B 04 01 01 0A 02"},
    {"reference-in-spots-of-other-names", "0A 0B 01 03 61 0A 0B 01 03 6B 04 01 01 03 62 09 03 01 0A 02 03 63 0A 02 01"},
    {"self-reference", "09 03 01 09 00"},
    {"sealed-and-dynamic", "0A 1B 01 03 61 04 01 03 62 04 02 01"},
    {"assoc-array", "09 03 03 6B 04 01 01 06 03 64"},
    {"date-bytes-xml", "09 07 01 08 01 40 8F 40 00 00 00 00 00 0C 07 01 02 03 0B 09 3C 61 2F 3E"},
    {"u29-edges", "09 0B 01 04 7F 04 81 00 04 FF FF 7F 04 BF FF FF FF 04 FF FF FF FF"},
    // One text as class name, member name and value; one shape's traits inline twice, then named by the
    // second, then another shape.
    {"shared-texts", "09 09 01 0A 1B 03 50 03 78 06 00 02 04 01 01 0A 1B 03 50 03 78 06 02 01 0A 05 06 04 01"
                     " 0A 0B 01 00 06 00 01"},
};

const char* kReply =
    R"({"code":10000,"message":"","time":1700000000.5,"value":{"player":{"name":"妖怪","level":12,"gem":3},)"
    R"("character_data":[{"id":"1","character_id":"101","level":5},{"id":"2","character_id":"102","level":1}],)"
    R"("flags":[true,false,null]}})";

// Forty arrays, each holding the next one inline and again by reference: a few hundred bytes that once
// took the re-encoding of the fuzzer forever (2^40 arrays written out).
std::vector<uint8_t> sharedBranches() {
    constexpr int kLevels = 40;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < kLevels; ++i) bytes.insert(bytes.end(), {0x09, 0x05, 0x01});
    bytes.insert(bytes.end(), {0x09, 0x01, 0x01});
    for (int i = kLevels; i >= 1; --i) bytes.insert(bytes.end(), {0x09, static_cast<uint8_t>(i * 2)});
    return bytes;
}

// [[A, A × 999], the same again] with A a thousand nulls: three kilobytes that write out as four million
// nulls, each a node when read back.
std::vector<uint8_t> sharedNulls() {
    std::vector<uint8_t> bytes = {0x09, 0x05, 0x01, 0x09, 0x05, 0x01};  // the root (entry 0) and C (1)
    bytes.insert(bytes.end(), {0x09, 0x8F, 0x51, 0x01});               // B (2): 1000 elements
    bytes.insert(bytes.end(), {0x09, 0x8F, 0x51, 0x01});               // A (3): 1000 nulls
    bytes.insert(bytes.end(), 1000, 0x01);
    for (int i = 1; i < 1000; ++i) bytes.insert(bytes.end(), {0x09, 0x06});  // A again
    bytes.insert(bytes.end(), {0x09, 0x04});                                 // B again
    bytes.insert(bytes.end(), {0x09, 0x02});                                 // C again
    return bytes;
}

// Four values of 62 nested arrays, the innermost of each naming the value before it: were the depth a
// reference places not counted, one ownership chain 62 × 4 deep (a megabyte of these crashes on release).
std::vector<uint8_t> referenceChain() {
    constexpr int kLevels = 62;
    constexpr int kValues = 4;
    std::vector<uint8_t> bytes = {0x09, static_cast<uint8_t>(kValues * 2 + 1), 0x01};
    for (int v = 0; v < kValues; ++v) {
        for (int l = 0; l < kLevels; ++l) bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
        if (v == 0) {
            bytes.push_back(0x01);
            continue;
        }
        const int previous = 1 + (v - 1) * kLevels;  // object-table entry of the previous value's top
        bytes.insert(bytes.end(), {0x09, static_cast<uint8_t>(0x80 | (previous >> 6)),
                                   static_cast<uint8_t>((previous << 1) & 0x7F)});
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: amf_seed_corpus OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    bool ok = true;
    for (const auto& [name, hex] : kHandWritten) ok &= writeSeed(out / "amf3", name, lvgateway::hexBytes(hex));
    ok &= writeSeed(out / "amf3", "reply", AMF3::encode_to_bytes(lvgateway::amf(kReply)));
    ok &= writeSeed(out / "amf3", "shared-branches", sharedBranches());
    ok &= writeSeed(out / "amf3", "shared-nulls", sharedNulls());
    ok &= writeSeed(out / "amf3", "reference-chain", referenceChain());

    AmfPacket request;
    request.version = 3;
    request.messages.push_back({"SystemService.getServerStatus", "/0", lvgateway::amf(R"(["1","14"])")});
    ok &= writeSeed(out / "amfpacket", "request", request.encode());

    AmfPacket reply;
    reply.messages.push_back({"/0/onResult", "null", lvgateway::amf(kReply)});
    ok &= writeSeed(out / "amfpacket", "reply", reply.encode());

    AmfPacket withHeader = reply;
    withHeader.headers.push_back({"Credentials", true, lvgateway::amf(R"({"userid":"a","password":"b"})")});
    ok &= writeSeed(out / "amfpacket", "reply-with-header", withHeader.encode());
    if (!ok) {
        std::fprintf(stderr, "amf_seed_corpus: cannot write under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
