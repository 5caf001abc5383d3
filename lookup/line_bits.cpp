#include "lookup/line_bits.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "lookup/text_file.h"

#if defined(__x86_64__)
#include <immintrin.h>
// Where the processor has 32-character compares, the searches use them, chosen as they run.
#define TREVO_WIDE_LANES 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trevo {

namespace {

constexpr std::size_t kWord = 64;

// The compares of 16 characters that every x86 processor has, and those of 32 that most have.
struct NarrowLanes {};
struct WideLanes {};

#if defined(__SSE2__)
// Bit i tells whether the character at + lane + i is one of `chars`, for 16 characters.
template <class... Chars>
std::uint64_t LaneBits(const char* at, std::size_t lane, Chars... chars) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + lane));
  __m128i hits = _mm_setzero_si128();
  ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(chars)))), ...);
  return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << lane;
}
#endif

// Bit i tells whether the character at + i is one of `chars`, for 64 characters.
template <class... Chars>
std::uint64_t BitsOf(NarrowLanes, const char* at, Chars... chars) {
  std::uint64_t bits = 0;
#if defined(__SSE2__)
#pragma GCC unroll 4
  for (std::size_t lane = 0; lane < kWord; lane += 16) bits |= LaneBits(at, lane, chars...);
#else
  for (std::size_t i = 0; i < kWord; ++i)
    if (((at[i] == chars) || ...)) bits |= std::uint64_t{1} << i;
#endif
  return bits;
}

#if defined(TREVO_WIDE_LANES)
template <class... Chars>
[[gnu::target("avx2")]] std::uint64_t BitsOf(WideLanes, const char* at, Chars... chars) {
  std::uint64_t bits = 0;
  for (std::size_t lane = 0; lane < kWord; lane += 32) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + lane));
    __m256i hits = _mm256_setzero_si256();
    ((hits = _mm256_or_si256(hits, _mm256_cmpeq_epi8(block, _mm256_set1_epi8(chars)))), ...);
    bits |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(hits))} << lane;
  }
  return bits;
}

bool HasWideLanes() {
  return FastestLanes() == Lanes::kWide;
}
#endif

// The set bits of a word: one instruction on a processor with the wide compares, which all have
// it, and without a call into the compiler's library on the others.
template <bool kWide>
std::size_t CountBits(std::uint64_t bits) {
  if constexpr (kWide) {
    return static_cast<std::size_t>(__builtin_popcountll(bits));
  } else {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::size_t>((bits * 0x0101010101010101u) >> 56);
  }
}

// Whether the characters at one of the bits of `firsts` begin with `key_start`; a few bits at
// most, each compared where it lies.
bool KeyMayStart(const char* at, std::uint64_t firsts, std::string_view key_start) {
  for (; firsts != 0; firsts &= firsts - 1) {
    const char* const start = at + __builtin_ctzll(firsts);
    std::size_t same = 1;
    while (same < key_start.size() && start[same] == key_start[same]) ++same;
    if (same == key_start.size()) return true;
  }
  return false;
}

template <bool kWide>
using LanesOf = std::conditional_t<kWide, WideLanes, NarrowLanes>;

}  // namespace

namespace {
bool g_narrow_lanes = false;
}  // namespace

Lanes FastestLanes() {
#if defined(TREVO_WIDE_LANES)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide && !g_narrow_lanes) return Lanes::kWide;
#endif
  return Lanes::kNarrow;
}

void UseNarrowLanes(bool narrow) {
  g_narrow_lanes = narrow;
}

template <bool kWide>
void LineStops::Load(std::size_t base) {
  base_ = base;
  // The last characters are looked at in a copy padded with characters that stop nothing.
  std::array<char, kWord> tail;
  const char* at = chars_.data() + base;
  if (chars_.size() - base < kWord) {
    tail.fill(0);
    std::copy(at, chars_.data() + chars_.size(), tail.begin());
    at = tail.data();
  }
  ends_ = BitsOf(LanesOf<kWide>{}, at, kCarriageReturn, kEndOfFileMark);
  semicolons_ = BitsOf(LanesOf<kWide>{}, at, ';');
}

template <bool kWide>
LineScan LineStops::NextIn(std::size_t semicolons_wanted) {
  std::size_t semicolons = 0;
  for (;;) {
    const std::uint64_t end = ends_ & (0 - ends_);  // its bit alone, if any
    const std::uint64_t before = end - 1;           // all bits when there is no end in the word
    // A record of a series file has a dozen fields.
    if (semicolons < semicolons_wanted) semicolons += CountBits<kWide>(semicolons_ & before);
    if (end != 0) {
      const std::uint64_t passed = end | before;
      ends_ &= ~passed;
      semicolons_ &= ~passed;
      return {base_ + static_cast<std::size_t>(__builtin_ctzll(end)), semicolons};
    }
    if (base_ + kWord >= chars_.size()) return {chars_.size(), semicolons};
    Load<kWide>(base_ + kWord);
  }
}

#if defined(TREVO_WIDE_LANES)
[[gnu::target("avx2"), gnu::flatten]] void LineStops::WideLoad(LineStops& stops, std::size_t base) {
  stops.Load<true>(base);
}

[[gnu::target("avx2,popcnt"), gnu::flatten]] LineScan LineStops::WideNext(
    LineStops& stops, std::size_t semicolons_wanted) {
  return stops.NextIn<true>(semicolons_wanted);
}
#endif

LineStops::LineStops(std::string_view chars, std::size_t from)
    : chars_(chars), wide_(FastestLanes() == Lanes::kWide) {
#if defined(TREVO_WIDE_LANES)
  if (wide_) {
    WideLoad(*this, from);
    return;
  }
#endif
  Load<false>(from);
}

LineScan LineStops::Next(std::size_t semicolons_wanted) {
#if defined(TREVO_WIDE_LANES)
  if (wide_) return WideNext(*this, semicolons_wanted);
#endif
  return NextIn<false>(semicolons_wanted);
}

// The ";" of each line are found as carries: adding a bit at the start of a line to the bits of
// the characters that are neither ";" nor CR carries it to the first one that is. Landing on a
// ";" starts the next round from the character after it; landing on a CR means the line has
// fewer ";" than wanted. Each round's carry out of a word goes into the next word.
namespace {

template <class Lanes>
WordPass PassRefusedWordsIn(Lanes lanes, std::string_view chars, std::size_t at,
                            std::string_view key_start, std::size_t semicolons) {
  constexpr std::size_t kRounds = 4;
  if (semicolons == 0 || semicolons > kRounds || key_start.empty()) return {at, chars.size()};
  std::array<std::uint64_t, kRounds> carries{1};  // `at` starts the first round
  std::uint64_t starts_line = 1;  // bits 0 and 1 of the next word that may start a line
  std::size_t line_start = at;
  std::size_t word = at;
  // The start of a line that may hold the key is looked at where it lies, so the word and the
  // key's start after it must be in the view.
  for (; word + kWord + key_start.size() <= chars.size(); word += kWord) {
    const char* const here = chars.data() + word;
    if (BitsOf(lanes, here, kEndOfFileMark) != 0) break;
    const std::uint64_t carriage_returns = BitsOf(lanes, here, kCarriageReturn);
    const std::uint64_t semicolons_here = BitsOf(lanes, here, ';');
    // One or two characters after a CR: a superset of the line starts, enough to refuse lines.
    const std::uint64_t after_line_ends =
        (carriage_returns << 1) | (carriage_returns << 2) | starts_line;
    if (KeyMayStart(here, BitsOf(lanes, here, key_start[0]) & after_line_ends, key_start)) break;
    const std::uint64_t stops = semicolons_here | carriage_returns;
    std::array<std::uint64_t, kRounds> next_carries{carriage_returns >> 63};
    std::uint64_t round_starts = (carriage_returns << 1) | carries[0];
    std::uint64_t short_lines = 0;
    for (std::size_t round = 0; round < semicolons; ++round) {
      std::uint64_t sum = 0;
      if (__builtin_add_overflow(~stops, round_starts, &sum)) next_carries[round] |= 1;
      const std::uint64_t landed = sum & stops;
      short_lines |= landed & carriage_returns;
      if (round + 1 == semicolons) break;
      const std::uint64_t landed_semicolons = landed & semicolons_here;
      round_starts = (landed_semicolons << 1) | carries[round + 1];
      next_carries[round + 1] |= landed_semicolons >> 63;
    }
    if (short_lines != 0) break;
    carries = next_carries;
    starts_line = (carriage_returns >> 62) | (carriage_returns >> 63);
    if (carriage_returns != 0) {
      line_start = word + kWord - static_cast<std::size_t>(__builtin_clzll(carriage_returns));
      if (chars[line_start] == kLineFeed) ++line_start;
    }
  }
  return {line_start, std::min(word + kWord, chars.size())};
}

#if defined(TREVO_WIDE_LANES)
[[gnu::target("avx2"), gnu::flatten]] WordPass WidePassRefusedWords(std::string_view chars,
                                                                    std::size_t at,
                                                                    std::string_view key_start,
                                                                    std::size_t semicolons) {
  return PassRefusedWordsIn(WideLanes{}, chars, at, key_start, semicolons);
}
#endif

}  // namespace

WordPass PassRefusedWords(std::string_view chars, std::size_t at, std::string_view key_start,
                          std::size_t semicolons) {
#if defined(TREVO_WIDE_LANES)
  if (HasWideLanes()) return WidePassRefusedWords(chars, at, key_start, semicolons);
#endif
  return PassRefusedWordsIn(NarrowLanes{}, chars, at, key_start, semicolons);
}

}  // namespace trevo
