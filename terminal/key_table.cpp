#include "terminal/key_table.h"

#include <array>

namespace trevo {

namespace {

constexpr PcKey Extended(std::uint8_t scan_code) { return PcKey{0, scan_code}; }
constexpr PcKey Function(int number) {
  return Extended(static_cast<std::uint8_t>(scan::kF1 + number - 1));
}
constexpr PcKey Plain(char c) { return PcKey{static_cast<std::uint8_t>(c), 0}; }

constexpr std::array kSequences = {
    // Cursor keys: "[" in normal cursor mode, "O" in application cursor mode.
    EscapeSequence{"[A", Extended(scan::kUp)},
    EscapeSequence{"[B", Extended(scan::kDown)},
    EscapeSequence{"[C", Extended(scan::kRight)},
    EscapeSequence{"[D", Extended(scan::kLeft)},
    EscapeSequence{"OA", Extended(scan::kUp)},
    EscapeSequence{"OB", Extended(scan::kDown)},
    EscapeSequence{"OC", Extended(scan::kRight)},
    EscapeSequence{"OD", Extended(scan::kLeft)},
    // Home and End: xterm's letters, the vt220 and Linux console's numbers, rxvt's 7 and 8.
    EscapeSequence{"[H", Extended(scan::kHome)},
    EscapeSequence{"OH", Extended(scan::kHome)},
    EscapeSequence{"[1~", Extended(scan::kHome)},
    EscapeSequence{"[7~", Extended(scan::kHome)},
    EscapeSequence{"[F", Extended(scan::kEnd)},
    EscapeSequence{"OF", Extended(scan::kEnd)},
    EscapeSequence{"[4~", Extended(scan::kEnd)},
    EscapeSequence{"[8~", Extended(scan::kEnd)},
    EscapeSequence{"[2~", Extended(scan::kInsert)},
    EscapeSequence{"[3~", Extended(scan::kDelete)},
    EscapeSequence{"[5~", Extended(scan::kPageUp)},
    EscapeSequence{"[6~", Extended(scan::kPageDown)},
    // F1 to F4: xterm's SS3 form, the vt220 form, the Linux console's "[[" form (to F5).
    EscapeSequence{"OP", Function(1)},
    EscapeSequence{"OQ", Function(2)},
    EscapeSequence{"OR", Function(3)},
    EscapeSequence{"OS", Function(4)},
    EscapeSequence{"[11~", Function(1)},
    EscapeSequence{"[12~", Function(2)},
    EscapeSequence{"[13~", Function(3)},
    EscapeSequence{"[14~", Function(4)},
    EscapeSequence{"[[A", Function(1)},
    EscapeSequence{"[[B", Function(2)},
    EscapeSequence{"[[C", Function(3)},
    EscapeSequence{"[[D", Function(4)},
    EscapeSequence{"[[E", Function(5)},
    EscapeSequence{"[15~", Function(5)},
    EscapeSequence{"[17~", Function(6)},
    EscapeSequence{"[18~", Function(7)},
    EscapeSequence{"[19~", Function(8)},
    EscapeSequence{"[20~", Function(9)},
    EscapeSequence{"[21~", Function(10)},
    EscapeSequence{"[23~", Extended(scan::kF11)},
    EscapeSequence{"[24~", Extended(scan::kF12)},
    // The numeric keypad in application keypad mode sends its keys as SS3 sequences.
    EscapeSequence{"Op", Plain('0')},
    EscapeSequence{"Oq", Plain('1')},
    EscapeSequence{"Or", Plain('2')},
    EscapeSequence{"Os", Plain('3')},
    EscapeSequence{"Ot", Plain('4')},
    EscapeSequence{"Ou", Plain('5')},
    EscapeSequence{"Ov", Plain('6')},
    EscapeSequence{"Ow", Plain('7')},
    EscapeSequence{"Ox", Plain('8')},
    EscapeSequence{"Oy", Plain('9')},
    EscapeSequence{"On", Plain('.')},
    EscapeSequence{"Ok", Plain('+')},
    EscapeSequence{"Om", Plain('-')},
    EscapeSequence{"Oj", Plain('*')},
    EscapeSequence{"Oo", Plain('/')},
    EscapeSequence{"OM", Plain('\r')},
};

// Scan codes of the letter keys, a to z, as the PC keyboard numbers them row by row.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a to m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n to z
};
// Alt with 1 to 9 and 0 gives 120 to 129.
constexpr std::uint8_t kAltDigitOne = 120;

}  // namespace

std::span<const EscapeSequence> EscapeSequences() { return kSequences; }

std::optional<std::uint8_t> AltScanCode(std::uint8_t key) {
  if (key >= 'a' && key <= 'z') return kLetterScanCodes[static_cast<std::size_t>(key - 'a')];
  if (key >= 'A' && key <= 'Z') return kLetterScanCodes[static_cast<std::size_t>(key - 'A')];
  if (key >= '1' && key <= '9') return static_cast<std::uint8_t>(kAltDigitOne + (key - '1'));
  if (key == '0') return static_cast<std::uint8_t>(kAltDigitOne + 9);
  return std::nullopt;
}

}  // namespace trevo
