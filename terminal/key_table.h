#pragma once
// The byte sequences terminals send for keys, and the PC keyboard's codes for them. Data only:
// the decoder that walks them lives in key_decoder.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "console/terminal_port.h"

namespace trevo {

// PC scan codes of the extended keys the terminals can report.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

// A sequence as it follows the ESC byte: "[A", "OP", "[11~", "[[A" ...
struct EscapeSequence {
  std::string_view after_escape;
  PcKey key;
};

std::span<const EscapeSequence> EscapeSequences();

// Alt with a letter or digit (a terminal sends ESC and the key): the PC's scan code for it.
std::optional<std::uint8_t> AltScanCode(std::uint8_t key);

}  // namespace trevo
