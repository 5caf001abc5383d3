/*
 * Writes a key as readable text for a test's failure message. PrintTo picks the printer by which
 * half of the key is zero: a zero code leads to PrintExtended, otherwise a zero scan leads to
 * PrintOrdinary. Both fall back to the bare number when they know no name, so some text is printed
 * for every key.
 */
#include "console/pc_keys.h"

#include <array>
#include <ostream>
#include <string_view>

namespace trevo {

namespace {

struct NamedScan {
  std::uint8_t scan;
  std::string_view name;
};
constexpr std::array kNamedScans = {
    NamedScan{scan::kHome, "Home"},   NamedScan{scan::kUp, "Up"},
    NamedScan{scan::kPageUp, "PgUp"}, NamedScan{scan::kLeft, "Left"},
    NamedScan{scan::kRight, "Right"}, NamedScan{scan::kEnd, "End"},
    NamedScan{scan::kDown, "Down"},   NamedScan{scan::kPageDown, "PgDn"},
    NamedScan{scan::kInsert, "Ins"},  NamedScan{scan::kDelete, "Del"},
    NamedScan{scan::kF11, "F11"},     NamedScan{scan::kF12, "F12"},
};

void PrintExtended(std::uint8_t scan_code, std::ostream& out) {
  if (scan_code >= scan::kF1 && scan_code <= scan::kF10) {
    out << 'F' << (scan_code - scan::kF1 + 1);
    return;
  }
  for (const NamedScan& named : kNamedScans) {
    if (named.scan == scan_code) {
      out << named.name;
      return;
    }
  }
  // Searches AltScanCode backwards, since the letters' scan codes are not in alphabetical order:
  // scan 48 matches at 'B' and prints "Alt+B".
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (AltScanCode(static_cast<std::uint8_t>(letter)) == scan_code) {
      out << "Alt+" << letter;
      return;
    }
  }
  if (scan_code >= scan::kAltOne && scan_code <= scan::kAltZero) {
    // Alt+0 comes after Alt+9, so the subtraction would give 10 for it; scan 121 gives 121 - 120 +
    // 1 = 2.
    out << "Alt+" << (scan_code == scan::kAltZero ? 0 : scan_code - scan::kAltOne + 1);
    return;
  }
  out << "scan " << int{scan_code};
}

void PrintOrdinary(std::uint8_t code, std::ostream& out) {
  switch (code) {
    case key_code::kCtrlC: out << "Ctrl+C"; return;
    case key_code::kBackspace: out << "Backspace"; return;
    case key_code::kEnter: out << "Enter"; return;
    case key_code::kEsc: out << "Esc"; return;
    case ' ': out << "Space"; return;
    default: break;
  }
  if (code > ' ' && code < 0x7F) {
    out << '\'' << static_cast<char>(code) << '\'';
    return;
  }
  // A std::uint8_t would be written as a character; int makes it digits.
  out << "code " << int{code};
}

}  // namespace

void PrintTo(const PcKey& key, std::ostream* out) {
  if (key.code == 0) {
    PrintExtended(key.scan, *out);
  } else if (key.scan == 0) {
    PrintOrdinary(key.code, *out);
  } else {
    // No keyboard reports both; only a test's own making can.
    *out << "{code " << int{key.code} << ", scan " << int{key.scan} << '}';
  }
}

}  // namespace trevo
