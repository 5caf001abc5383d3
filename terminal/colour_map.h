#pragma once
// How a PC text attribute looks on a terminal with a given set of colours: a pure function, so
// that every terminal kind can be checked without one.
#include <cstdint>

namespace trevo {

enum class Palette {
  kMonochrome,  // no colours: reverse video stands in for the light background (LightGray)
  kEight,       // xterm, linux, screen: bright foregrounds through bold
  kSixteen,     // 16 or 256 colours: the PC's 16 colours directly
};

Palette PaletteFor(int colours, int colour_pairs);

// The ANSI colour number of a PC colour (0 to 15): the PC order swaps red and blue.
short AnsiColourOf(int pc_colour);

struct CursesLook {
  short pair = 0;
  short foreground = 7;  // ANSI colour numbers, as init_pair wants them
  short background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CursesLook&, const CursesLook&) = default;
};

CursesLook LookFor(std::uint8_t attribute, Palette palette);

// Colour pairs run from 0 to PairCount(palette) - 1; pair 0 is LightGray on Black, which is
// what curses reserves it for.
int PairCount(Palette palette);

}  // namespace trevo
