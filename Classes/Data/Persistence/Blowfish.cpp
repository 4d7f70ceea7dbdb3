/*
 * Enciphers and deciphers buffers with Blowfish. Set_Passwd turns a key into the subkeys m_P and
 * the boxes m_S; after that Encrypt and Decrypt only read them, sending the buffer through
 * eachBlock and cipherBlocks to rounds, one body for both directions. The static encipher and
 * decipher wrap this as a whole job, on a schedule made for the call or on one kept by the
 * thread's innermost KeyScheduleScope.
 */
#include "Blowfish.h"

#include "BlowfishTables.h"

#include <cstring>

namespace {

constexpr int kRounds = 16;

inline Blowfish::Word loadLE(const unsigned char* p) {
    // Built byte by byte, so the result does not depend on the processor's byte order: bytes 01 02
    // 00 00 give 0x0201.
    return Blowfish::Word(p[0]) | Blowfish::Word(p[1]) << 8 | Blowfish::Word(p[2]) << 16 |
           Blowfish::Word(p[3]) << 24;
}

inline void storeLE(unsigned char* p, Blowfish::Word w) {
    p[0] = static_cast<unsigned char>(w);
    p[1] = static_cast<unsigned char>(w >> 8);
    p[2] = static_cast<unsigned char>(w >> 16);
    p[3] = static_cast<unsigned char>(w >> 24);
}

}  // namespace

Blowfish::Blowfish() { Reset(); }

// The key schedule is secret material: do not leave it in freed memory.
Blowfish::~Blowfish() {
    // The stores go through volatile because the compiler may drop plain ones to an object about
    // to die.
    volatile Word* p = m_P.data();
    for (std::size_t i = 0; i < m_P.size(); ++i) p[i] = 0;
    for (auto& box : m_S) {
        volatile Word* s = box.data();
        for (std::size_t i = 0; i < box.size(); ++i) s[i] = 0;
    }
}

void Blowfish::Reset() {
    using namespace blowfish_tables;
    // kInitial is one run of words, P first and then the four boxes: with 18 and 256 words, the
    // sizes of m_P and of a box, box 2 starts at word 530.
    std::memcpy(m_P.data(), kInitial, sizeof(Word) * kPWords);
    for (std::size_t i = 0; i < 4; ++i)
        std::memcpy(m_S[i].data(), kInitial + kPWords + kSBoxWords * i, sizeof(Word) * kSBoxWords);
}

void Blowfish::Set_Passwd(const char* key) {
    // The schedule XORs the key into whatever m_P holds, so without this a second key would be
    // mixed with the first.
    Reset();
    if (key && key[0] != '\0') Gen_Subkeys(key);
}

void Blowfish::Gen_Subkeys(const char* key) {
    const std::size_t length = key ? std::strlen(key) : 0;
    if (length == 0) return;
    std::size_t j = 0;
    for (auto& p : m_P) {
        Word data = 0;
        for (int k = 0; k < 4; ++k) {
            // A short key wraps round: "abc" packs a, b, c, a into the first word and b, c, a, b
            // into the second. The cast stops a byte above 0x7f from being sign-extended over the
            // bytes already packed.
            data = (data << 8) | static_cast<unsigned char>(key[j]);
            j = (j + 1) % length;
        }
        p ^= data;
    }
    // The pair runs on from one encipherment to the next and from P into the boxes, and each
    // result alters the tables used for the next, so the order is fixed. That takes 9 runs for P
    // and 512 for the boxes.
    Word left = 0, right = 0;
    for (std::size_t i = 0; i < m_P.size(); i += 2) {
        BF_En(&left, &right);
        m_P[i] = left;
        m_P[i + 1] = right;
    }
    for (auto& box : m_S) {
        for (std::size_t i = 0; i < box.size(); i += 2) {
            BF_En(&left, &right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

inline Blowfish::Word Blowfish::F(Word x) const {
    // The additions must wrap at 32 bits, which unsigned Word gives; mixing + and ^ makes the
    // order of the brackets matter.
    return ((m_S[0][x >> 24] + m_S[1][(x >> 16) & 0xff]) ^ m_S[2][(x >> 8) & 0xff]) + m_S[3][x & 0xff];
}

// The 16 rounds over `Lanes` independent blocks side by side. Deciphering runs the subkeys backwards.
// A block's rounds form one long chain of dependent table look-ups; with several blocks in flight the
// processor overlaps their chains instead of waiting on each look-up in turn.
// Packing the lanes into vector registers would turn every look-up into shuffles: GCC is told not to.
#if defined(__GNUC__) && !defined(__clang__)
#define LV_SCALAR_LANES __attribute__((optimize("no-tree-slp-vectorize", "no-tree-vectorize")))
#else
#define LV_SCALAR_LANES
#endif

template <bool Forward, std::size_t Lanes>
LV_SCALAR_LANES inline void Blowfish::rounds(Word* left, Word* right) const {
    Word l[Lanes], r[Lanes];
#pragma GCC unroll 8
    for (std::size_t k = 0; k < Lanes; ++k) {
        l[k] = left[k];
        r[k] = right[k];
    }
    // Two rounds per turn, with l and r trading roles instead of being swapped. The first turn
    // takes P[0] and P[1] forwards, P[17] and P[16] backwards; the last takes P[14] and P[15], or
    // P[3] and P[2].
    for (int i = 0; i < kRounds; i += 2) {
        const Word first = Forward ? m_P[i] : m_P[kRounds + 1 - i];
        const Word second = Forward ? m_P[i + 1] : m_P[kRounds - i];
#pragma GCC unroll 8
        for (std::size_t k = 0; k < Lanes; ++k) l[k] ^= first;
#pragma GCC unroll 8
        for (std::size_t k = 0; k < Lanes; ++k) r[k] ^= F(l[k]) ^ second;
#pragma GCC unroll 8
        for (std::size_t k = 0; k < Lanes; ++k) l[k] ^= F(r[k]);
    }
    const Word lastLeft = Forward ? m_P[kRounds] : m_P[1];
    const Word lastRight = Forward ? m_P[kRounds + 1] : m_P[0];
#pragma GCC unroll 8
    // The halves cross here, r into left and l into right, which is the exchange Blowfish ends
    // with. It also lets the same body, run with reversed subkeys, undo itself.
    for (std::size_t k = 0; k < Lanes; ++k) {
        left[k] = r[k] ^ lastRight;
        right[k] = l[k] ^ lastLeft;
    }
}

void Blowfish::BF_En(Word* left, Word* right) const { rounds<true, 1>(left, right); }

void Blowfish::BF_De(Word* left, Word* right) const { rounds<false, 1>(left, right); }

// `Lanes` consecutive 8-byte blocks in place, each two little-endian words (left then right).
template <bool Forward, std::size_t Lanes>
LV_SCALAR_LANES inline void Blowfish::cipherBlocks(unsigned char* at) const {
    Word l[Lanes], r[Lanes];
#pragma GCC unroll 8
    for (std::size_t k = 0; k < Lanes; ++k) {
        l[k] = loadLE(at + 8 * k);
        r[k] = loadLE(at + 8 * k + 4);
    }
    rounds<Forward, Lanes>(l, r);
#pragma GCC unroll 8
    for (std::size_t k = 0; k < Lanes; ++k) {
        storeLE(at + 8 * k, l[k]);
        storeLE(at + 8 * k + 4, r[k]);
    }
}

// Every block of the buffer, eight at a time while eight remain.
template <bool Forward>
void Blowfish::eachBlock(void* buffer, std::size_t size) const {
    // Checked before a byte is touched, so a buffer is never left half done, and the steps of 8
    // below end exactly at size.
    if (size % 8 != 0) return;
    constexpr std::size_t kLanes = 8;
    auto* p = static_cast<unsigned char*>(buffer);
    std::size_t i = 0;
    // Blocks do not depend on each other, so the grouping leaves the result unchanged. With 200
    // bytes this loop takes three steps up to 192 and the next one does the last 8.
    for (; size - i >= 8 * kLanes; i += 8 * kLanes) cipherBlocks<Forward, kLanes>(p + i);
    for (; i < size; i += 8) cipherBlocks<Forward, 1>(p + i);
}

void Blowfish::Encrypt(void* buffer, std::size_t size) const { eachBlock<true>(buffer, size); }

void Blowfish::Decrypt(void* buffer, std::size_t size) const { eachBlock<false>(buffer, size); }

namespace {
// One pointer per thread, so a job finds only scopes opened on its own thread and needs no lock.
thread_local Blowfish::KeyScheduleScope* innermostScope = nullptr;

void wipe(std::string& text) {
    volatile char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) p[i] = 0;
}
}  // namespace

// Scopes form a stack linked through m_outer, so they must end in reverse order on the thread that
// opened them.
Blowfish::KeyScheduleScope::KeyScheduleScope() : m_outer(innermostScope) { innermostScope = this; }

Blowfish::KeyScheduleScope::~KeyScheduleScope() {
    innermostScope = m_outer;
    // Only the keys are wiped by hand; each schedule is cleared by its Blowfish destructor when
    // m_schedules goes.
    for (auto& [key, schedule] : m_schedules) wipe(key);
}

const Blowfish& Blowfish::KeyScheduleScope::scheduleFor(const std::string& key) {
    // Only this scope's keys are searched: a nested scope makes its own schedule even if an outer
    // one has that key.
    for (const auto& [kept, schedule] : m_schedules)
        if (kept == key) return *schedule;
    auto schedule = std::make_unique<Blowfish>();
    schedule->Set_Passwd(key.c_str());
    m_schedules.emplace_back(key, std::move(schedule));
    return *m_schedules.back().second;
}

bool Blowfish::encipher(std::string& buffer, const std::string& key) {
    if (buffer.size() % 8 != 0) return false;
    // No Reset on this path: the schedule belongs to the scope and serves the next call under the
    // same key.
    if (innermostScope) {
        innermostScope->scheduleFor(key).Encrypt(buffer.data(), buffer.size());
        return true;
    }
    Blowfish bf;
    bf.Set_Passwd(key.c_str());
    bf.Encrypt(buffer.data(), buffer.size());
    bf.Reset();
    return true;
}

bool Blowfish::decipher(std::string& buffer, const std::string& key) {
    // The size never changes in either direction, so zero bytes a caller added as padding are
    // still at the end after deciphering.
    if (buffer.size() % 8 != 0) return false;
    if (innermostScope) {
        innermostScope->scheduleFor(key).Decrypt(buffer.data(), buffer.size());
        return true;
    }
    Blowfish bf;
    bf.Set_Passwd(key.c_str());
    bf.Decrypt(buffer.data(), buffer.size());
    bf.Reset();
    return true;
}
