/*
 * Checks the Blowfish cipher against published vectors, against OpenSSL on random input, and its
 * initial tables against pi computed here from scratch. Single blocks go through BF_En and BF_De
 * as two words; buffers go through Encrypt and Decrypt or the static encipher and decipher, which
 * read the words little-endian. The OpenSSL reference is itself held against the vectors, so a
 * mismatch can be traced to one side. Further tests cover odd sizes, missing keys and schedules
 * kept inside a KeyScheduleScope.
 */
#include "Blowfish.h"
#include "BlowfishTables.h"

#include "OpenSslBlowfish.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Takes two digits per byte, so a single digit left at the end is dropped. std::stoi throws on a
// pair that doesn't start with a hex digit.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The digits are upper case to match the cipher texts in kVectors. Looping with unsigned char
// matters: a negative char would give a negative index into digits.
std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Bytes 01 23 45 67 become 0x01234567. The cast through unsigned char stops a byte from 80 up from
// being sign-extended over the higher bytes. Four bytes must be present from `at` on.
Blowfish::Word bigEndianWord(const std::string& b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<Blowfish::Word>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Keeps the low byte of each draw. The standard fixes the output of mt19937, so a seed gives the
// same bytes on every platform and a failure can be repeated.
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

// BF_En and BF_De work in place on the two halves, so the second call turns the cipher words back
// into the plain ones. This leaves buffer byte order out of the check.
TEST(Blowfish, blocksReadBigEndianMatchThePublishedVectors) {
    for (const auto& v : kVectors) {
        const std::string key = fromHex(v.key), plain = fromHex(v.plain);
        Blowfish bf;
        bf.Set_Passwd(key.c_str());
        Blowfish::Word l = bigEndianWord(plain, 0), r = bigEndianWord(plain, 4);
        bf.BF_En(&l, &r);
        // Sixteen hex digits and the terminating zero.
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

// The plain text is 8 to 512 bytes long, whole blocks as the cipher requires, and the key 1 to 56
// bytes, the latter being Blowfish's limit of 448 bits.
TEST(Blowfish, buffersMatchOpenSslWithSwappedWordsOnRandomDataAndKeys) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 40; ++round) {
        std::string key;
        std::size_t keyLength = 1 + rng() % 56;
        while (key.size() < keyLength) {
            char c = static_cast<char>(rng());
            // The key is read up to its first zero byte, so zeros are drawn again. Otherwise the
            // two sides could work with keys of different length.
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

// Each half repeats one byte, 11111111 and 22222222, and reads the same in either byte order. The
// results therefore differ through the order in which the cipher words are written back.
// Deciphering with the same order still restores the text.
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

// There is no padding and no partial work: of 12 bytes not even the first 8 are changed. Encrypt
// and Decrypt skip such a buffer silently, while encipher reports it by returning false.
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
    // A real key is set first so that the null call has a schedule to wipe. If null merely left
    // the state alone, the result would be that of "abc" and the comparison would fail.
    nullKey.Set_Passwd("abc");
    nullKey.Set_Passwd(nullptr);  // resets, no schedule
    std::string again = plain;
    nullKey.Encrypt(again.data(), again.size());
    EXPECT_EQ(again, expected);

    std::string keyed = plain;
    // A one-letter key must already change the result, or the equalities above would prove nothing
    // about the key.
    Blowfish::encipher(keyed, "a");
    EXPECT_NE(keyed, expected);
}

// "d" and "datakey1" are prefixes of other keys in the list, so a kept schedule has to be matched
// on the whole key. The expected buffers are made before the scope opens, without its help.
TEST(Blowfish, insideAKeyScheduleScopeEveryKeyGivesWhatAFreshScheduleGives) {
    std::mt19937 rng(7);
    const std::string plain = randomBytes(rng, 64);
    const std::string keys[] = {"datakey1", "bttlkey2", "d", "datakey1x"};
    std::vector<std::string> fresh;
    for (const std::string& key : keys) {
        std::string buffer = plain;
        ASSERT_TRUE(Blowfish::encipher(buffer, key));
        fresh.push_back(buffer);
    }
    {
        const Blowfish::KeyScheduleScope scope;
        // Each key twice, interleaved, and once more in a nested scope: a kept schedule is never
        // another key's, and a key's second use deciphers its first.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < std::size(keys); ++i) {
                std::string buffer = plain;
                ASSERT_TRUE(Blowfish::encipher(buffer, keys[i]));
                EXPECT_EQ(toHex(buffer), toHex(fresh[i])) << keys[i] << " pass " << pass;
                ASSERT_TRUE(Blowfish::decipher(buffer, keys[i]));
                EXPECT_EQ(buffer, plain) << keys[i];
            }
        {
            // The inner scope ends before the outer one, and its closing must leave the outer
            // scope usable for the call that follows.
            const Blowfish::KeyScheduleScope nested;
            std::string buffer = fresh[1];
            ASSERT_TRUE(Blowfish::decipher(buffer, keys[1]));
            EXPECT_EQ(buffer, plain);
        }
        std::string odd(12, 'z');
        EXPECT_FALSE(Blowfish::decipher(odd, keys[0]));
        EXPECT_EQ(odd, std::string(12, 'z'));
    }
    // With both scopes closed, a key used inside them must still give its fresh result.
    std::string after = plain;
    ASSERT_TRUE(Blowfish::encipher(after, keys[2]));
    EXPECT_EQ(after, fresh[2]);
}

// pi in 32-bit fixed point by Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239); word 0 holds the
// integer part, a few guard words past the last one asked for absorb the truncation of every division.
class PiWords {
public:
    using Words = std::vector<std::uint32_t>;

    // Returns the first `count` words after the binary point. The integer word is checked to be 3
    // and then left out, as are the guard words at the end.
    static Words fraction(std::size_t count) {
        const std::size_t n = count + 4;
        Words a = arctanInverse(5, n), b = arctanInverse(239, n);
        multiply(a, 16);
        multiply(b, 4);
        subtract(a, b);
        EXPECT_EQ(a[0], 3u);
        return Words(a.begin() + 1, a.begin() + 1 + static_cast<std::ptrdiff_t>(count));
    }

private:
    // x /= d from word `from` on; false once nothing non-zero is left.
    static bool divide(Words& x, std::uint32_t d, std::size_t& from) {
        std::uint64_t rem = 0;
        for (std::size_t i = from; i < x.size(); ++i) {
            const std::uint64_t cur = (rem << 32) | x[i];
            x[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        while (from < x.size() && x[from] == 0) ++from;
        return from < x.size();
    }
    // Runs from the last, least significant word up; the sum of two words and a carry fits easily
    // in 64 bits. y needs at least as many words as x, and a carry out of word 0 is lost.
    static void add(Words& x, const Words& y) {
        std::uint64_t carry = 0;
        for (std::size_t i = x.size(); i-- > 0;) {
            const std::uint64_t s = std::uint64_t(x[i]) + y[i] + carry;
            x[i] = static_cast<std::uint32_t>(s);
            carry = s >> 32;
        }
    }
    // Needs signed 64-bit arithmetic to see a borrow: 0 - 1 gives -1, which is stored as
    // 0xffffffff with 1 borrowed from the next word up. x must not be smaller than y, or the
    // result wraps.
    static void subtract(Words& x, const Words& y) {
        std::int64_t borrow = 0;
        for (std::size_t i = x.size(); i-- > 0;) {
            const std::int64_t s = std::int64_t(x[i]) - y[i] - borrow;
            borrow = s < 0 ? 1 : 0;
            x[i] = static_cast<std::uint32_t>(s + (borrow << 32));
        }
    }
    // The product plus carry stays below 2^64. An overflow of word 0 would be lost, but the
    // callers here stay near 3.
    static void multiply(Words& x, std::uint32_t m) {
        std::uint64_t carry = 0;
        for (std::size_t i = x.size(); i-- > 0;) {
            const std::uint64_t p = std::uint64_t(x[i]) * m + carry;
            x[i] = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
    }
    // arctan(1/x) = sum over k of (-1)^k / ((2k+1) x^(2k+1)).
    static Words arctanInverse(std::uint32_t x, std::size_t n) {
        Words sum(n, 0), power(n, 0), term;
        power[0] = 1;
        std::size_t powerFrom = 0;
        divide(power, x, powerFrom);
        for (std::uint32_t k = 0;; ++k) {
            term = power;
            // The term gets its own start position. Sharing powerFrom would let the smaller term
            // push it past words of `power` that are not yet zero.
            std::size_t termFrom = powerFrom;
            divide(term, 2 * k + 1, termFrom);
            if (k % 2 == 0) add(sum, term); else subtract(sum, term);
            if (!divide(power, x * x, powerFrom)) break;
        }
        return sum;
    }
};

// The tables hold the fraction of pi as consecutive words, so one run of kWords digits covers them
// all, and the second check looks at word kPWords, just after the first kPWords words.
TEST(Blowfish, theInitialTablesAreTheHexadecimalDigitsOfPi) {
    using namespace blowfish_tables;
    const PiWords::Words digits = PiWords::fraction(kWords);
    // The first and last words as published beside the cipher: a check on the computation itself.
    EXPECT_EQ(digits.front(), 0x243f6a88u);
    EXPECT_EQ(digits[kPWords], 0xd1310ba6u);
    EXPECT_EQ(digits.back(), 0x3ac372e6u);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < kWords; ++i)
        if (kInitial[i] != digits[i]) {
            ADD_FAILURE() << "word " << i << ": table " << std::hex << kInitial[i] << ", pi " << digits[i];
            // Stops after five wrong words, since a shifted table would otherwise report nearly
            // every word.
            if (++wrong == 5) break;
        }
}

}  // namespace
