#pragma once
// The PC keyboard as the program knows it: one key as the keyboard BIOS reports it, and the
// codes of every key that the screens, the terminal's decoder and the tests name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace trevo {

// An ordinary key has its character code and scan 0; an extended key has code 0 and its scan
// code (59 F1, 72 Up, 80 Down ...).
struct PcKey {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};
// Test failures name the key ("Alt+B", "F1", "'5'") instead of two numbers.
void PrintTo(const PcKey& key, std::ostream* out);

// Character codes of the ordinary keys that act as controls.
namespace key_code {
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
}  // namespace key_code

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F2 to F10 follow: 60 to 68
inline constexpr std::uint8_t kF10 = 68;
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
inline constexpr std::uint8_t kAltOne = 120;  // Alt+2 to Alt+9 and Alt+0 follow: 121 to 129
inline constexpr std::uint8_t kAltZero = 129;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

// Scan codes of the letter keys, a to z, as the PC keyboard numbers them row by row.
inline constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a to m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n to z
};

// Alt with a letter (either case) or a digit: the scan code the PC gives that key.
constexpr std::optional<std::uint8_t> AltScanCode(std::uint8_t key) {
  if (key >= 'a' && key <= 'z') return kLetterScanCodes[static_cast<std::size_t>(key - 'a')];
  if (key >= 'A' && key <= 'Z') return kLetterScanCodes[static_cast<std::size_t>(key - 'A')];
  if (key >= '1' && key <= '9') return static_cast<std::uint8_t>(scan::kAltOne + (key - '1'));
  if (key == '0') return scan::kAltZero;
  return std::nullopt;
}

namespace keys {
constexpr PcKey Char(char c) {
  return PcKey{static_cast<std::uint8_t>(c), 0};
}
constexpr PcKey Extended(std::uint8_t scan_code) {
  return PcKey{0, scan_code};
}
constexpr PcKey Function(int number) {
  return Extended(
      static_cast<std::uint8_t>(number <= 10 ? scan::kF1 + number - 1 : scan::kF11 + number - 11));
}

inline constexpr PcKey kEnter{key_code::kEnter, 0};
inline constexpr PcKey kEsc{key_code::kEsc, 0};
inline constexpr PcKey kBackspace{key_code::kBackspace, 0};
inline constexpr PcKey kUp = Extended(scan::kUp);
inline constexpr PcKey kDown = Extended(scan::kDown);
inline constexpr PcKey kF1 = Extended(scan::kF1);
inline constexpr PcKey kAltB = Extended(*AltScanCode('b'));
inline constexpr PcKey kAltN = Extended(*AltScanCode('n'));
inline constexpr PcKey kAltM = Extended(*AltScanCode('m'));
}  // namespace keys

}  // namespace trevo
