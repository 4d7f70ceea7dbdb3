#pragma once
// The cipher's initial tables: the first 1042 words of the fractional hexadecimal digits of pi, the 18
// P words first, then the four S-boxes of 256. They stand in the source so that no process spends its
// start computing them; the cipher's tests compute the digits anew and compare.

#include <cstddef>
#include <cstdint>

namespace blowfish_tables {

inline constexpr std::size_t kPWords = 18;
inline constexpr std::size_t kSBoxWords = 256;
inline constexpr std::size_t kWords = kPWords + 4 * kSBoxWords;

extern const std::uint32_t kInitial[kWords];

}  // namespace blowfish_tables
