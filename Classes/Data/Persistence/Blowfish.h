#pragma once
// The block cipher of every enciphered local file: 64-bit blocks, 16 rounds, ECB, no padding.
//
// File format rule: a block of 8 bytes is two 32-bit words read little-endian (bytes 0-3 the left word,
// byte 0 least significant; bytes 4-7 the right word). This is not the big-endian reading of the
// published test vectors, and files written under one reading cannot be read under the other.
//
// A buffer whose size is not a multiple of 8 is left untouched: callers pad with zero bytes first.
// Use one object per job: set the key, run once, reset, so that no key schedule outlives its use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Blowfish {
public:
    using Word = std::uint32_t;

    Blowfish();
    ~Blowfish();
    Blowfish(const Blowfish&) = delete;
    Blowfish& operator=(const Blowfish&) = delete;

    // Loads the initial tables (the hexadecimal digits of pi), discarding any key.
    void Reset();
    // Resets, then runs the key schedule for a key of one character or more; an empty key (or null)
    // leaves the initial tables.
    void Set_Passwd(const char* key);
    // The standard schedule: key bytes (taken cyclically, as unsigned values) packed big-endian four at a
    // time and XORed into P, then the zero block enciphered repeatedly to replace P and the S-boxes.
    void Gen_Subkeys(const char* key);

    void BF_En(Word* left, Word* right) const;
    void BF_De(Word* left, Word* right) const;

    // In place over every 8-byte block; nothing at all when size is not a multiple of 8.
    void Encrypt(void* buffer, std::size_t size) const;
    void Decrypt(void* buffer, std::size_t size) const;

    // One whole job on a fresh state: reset, key, run, reset; inside a KeyScheduleScope on this thread,
    // on that scope's schedule of the key instead. False (buffer untouched) when the size is not a
    // multiple of 8.
    static bool encipher(std::string& buffer, const std::string& key);
    static bool decipher(std::string& buffer, const std::string& key);

    // While one lives, encipher and decipher on its thread keep one key schedule per key instead of
    // making one per call: a load that reads fifty files under one key pays for one schedule, not
    // fifty. The schedules (and the keys) are wiped when the scope ends; scopes nest.
    class KeyScheduleScope {
    public:
        KeyScheduleScope();
        ~KeyScheduleScope();
        KeyScheduleScope(const KeyScheduleScope&) = delete;
        KeyScheduleScope& operator=(const KeyScheduleScope&) = delete;

    private:
        friend class Blowfish;
        const Blowfish& scheduleFor(const std::string& key);

        KeyScheduleScope* m_outer;
        std::vector<std::pair<std::string, std::unique_ptr<Blowfish>>> m_schedules;
    };

private:
    Word F(Word x) const;
    template <bool Forward, std::size_t Lanes>
    void rounds(Word* left, Word* right) const;
    template <bool Forward, std::size_t Lanes>
    void cipherBlocks(unsigned char* at) const;
    template <bool Forward>
    void eachBlock(void* buffer, std::size_t size) const;

    std::array<Word, 18> m_P;
    std::array<std::array<Word, 256>, 4> m_S;
};
