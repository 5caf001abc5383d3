/*
 * Holds one constant table that pairs the bytes after ESC with PC key codes, and hands it out as a
 * read-only view. Several sequences may lead to the same key, since terminals differ: Home alone
 * has four. A caller walks the entries and compares the text itself.
 */
#include "terminal/key_table.h"

#include <array>

namespace trevo {

namespace {

using keys::Extended;
using keys::Function;
// Shortens the keypad rows, where a key stands for the character it types.
constexpr PcKey Plain(char c) {
  return keys::Char(c);
}

// The ESC itself is left out: ESC [15~ is stored as "[15~" and gives F5. The numbers have gaps, so
// 15 is F5 but 17 is F6, and 21 is F10 but 23 is F11. Letter case matters: "OP" is F1, "Op" the
// keypad's 0. No entry is the beginning of another, so a full match never needs a further byte to
// settle it; a new entry has to keep to that. The array's size follows from the list.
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
    EscapeSequence{"[23~", Function(11)},
    EscapeSequence{"[24~", Function(12)},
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

}  // namespace

// The span points at static storage and its texts at string literals, so it stays valid for the
// whole run.
std::span<const EscapeSequence> EscapeSequences() {
  return kSequences;
}

}  // namespace trevo
