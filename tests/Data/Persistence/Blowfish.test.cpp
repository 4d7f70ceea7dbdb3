#include "Blowfish.h"

#include "OpenSslBlowfish.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

Blowfish::Word bigEndianWord(const std::string& b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<Blowfish::Word>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

std::string randomBytes(std::mt19937& rng, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// Published vectors (key, plain, cipher), read big-endian. Keys with a zero byte are left out: keys
// reach the cipher as zero-terminated text.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};
const Vector kVectors[] = {
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
};

TEST(Blowfish, blocksReadBigEndianMatchThePublishedVectors) {
    for (const auto& v : kVectors) {
        const std::string key = fromHex(v.key), plain = fromHex(v.plain);
        Blowfish bf;
        bf.Set_Passwd(key.c_str());
        Blowfish::Word l = bigEndianWord(plain, 0), r = bigEndianWord(plain, 4);
        bf.BF_En(&l, &r);
        char got[17];
        std::snprintf(got, sizeof got, "%08X%08X", l, r);
        EXPECT_EQ(std::string(got), v.cipher) << "key " << v.key;
        bf.BF_De(&l, &r);
        EXPECT_EQ(l, bigEndianWord(plain, 0));
        EXPECT_EQ(r, bigEndianWord(plain, 4));
    }
}

TEST(Blowfish, theReferenceAgreesWithThePublishedVectors) {
    // Guards the comparison below: the reference must itself be right.
    for (const auto& v : kVectors) {
        std::string data = fromHex(v.plain);
        ASSERT_TRUE(bfref::ecb(data, fromHex(v.key), true)) << "OpenSSL BF-ECB (legacy provider) unavailable";
        EXPECT_EQ(toHex(data), v.cipher);
    }
}

TEST(Blowfish, buffersMatchOpenSslWithSwappedWordsOnRandomDataAndKeys) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 40; ++round) {
        std::string key;
        std::size_t keyLength = 1 + rng() % 56;
        while (key.size() < keyLength) {
            char c = static_cast<char>(rng());
            if (c != '\0') key += c;
        }
        const std::string plain = randomBytes(rng, 8 * (1 + rng() % 64));
        std::string ours = plain;
        ASSERT_TRUE(Blowfish::encipher(ours, key));
        std::string theirs = plain;
        ASSERT_TRUE(bfref::ecbLittleEndianWords(theirs, key, true));
        ASSERT_EQ(toHex(ours), toHex(theirs)) << "key length " << keyLength;
        ASSERT_TRUE(Blowfish::decipher(ours, key));
        ASSERT_EQ(ours, plain);
    }
}

TEST(Blowfish, littleEndianWordsGiveADifferentResultFromTheBigEndianReading) {
    const std::string key = fromHex("0123456789ABCDEF");
    const std::string plain = fromHex("1111111122222222");
    std::string littleEndian = plain;
    Blowfish::encipher(littleEndian, key);
    std::string bigEndian = plain;
    ASSERT_TRUE(bfref::ecb(bigEndian, key, true));
    EXPECT_NE(littleEndian, bigEndian);
    std::string back = littleEndian;
    Blowfish::decipher(back, key);
    EXPECT_EQ(back, plain);
}

TEST(Blowfish, aSizeThatIsNotAMultipleOfEightIsLeftUnchanged) {
    struct Case { std::size_t size; bool changes; };
    const Case cases[] = {{0, false}, {7, false}, {12, false}, {8, true}, {16, true}};
    for (const auto& c : cases) {
        std::string buffer(c.size, 'x');
        Blowfish bf;
        bf.Set_Passwd("k3ys4fe!");
        bf.Encrypt(buffer.data(), buffer.size());
        EXPECT_EQ(buffer != std::string(c.size, 'x'), c.changes) << c.size;
        bf.Decrypt(buffer.data(), buffer.size());
        EXPECT_EQ(buffer, std::string(c.size, 'x')) << c.size;
    }
    std::string twelve(12, 'y');
    EXPECT_FALSE(Blowfish::encipher(twelve, "k3ys4fe!"));
    EXPECT_EQ(twelve, std::string(12, 'y'));
}

TEST(Blowfish, anEmptyKeyEnciphersWithTheInitialTables) {
    const std::string plain = "8 bytes!";
    Blowfish unkeyed;  // a fresh state holds the initial tables
    std::string expected = plain;
    unkeyed.Encrypt(expected.data(), expected.size());

    std::string withEmpty = plain;
    ASSERT_TRUE(Blowfish::encipher(withEmpty, ""));
    EXPECT_EQ(withEmpty, expected);
    EXPECT_NE(withEmpty, plain);

    Blowfish nullKey;
    nullKey.Set_Passwd("abc");
    nullKey.Set_Passwd(nullptr);  // resets, no schedule
    std::string again = plain;
    nullKey.Encrypt(again.data(), again.size());
    EXPECT_EQ(again, expected);

    std::string keyed = plain;
    Blowfish::encipher(keyed, "a");
    EXPECT_NE(keyed, expected);
}

}  // namespace
