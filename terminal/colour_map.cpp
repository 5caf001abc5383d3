#include "terminal/colour_map.h"

#include <array>

#include "console/text_page.h"

namespace trevo {

namespace {
// PC: black, blue, green, cyan, red, magenta, brown, light grey; ANSI swaps blue/red and
// cyan/brown.
constexpr std::array<short, 8> kAnsiOfPcBase = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundCount(Palette palette) {
  return palette == Palette::kSixteen ? 16 : 8;
}

// LightGray on Black must land on pair 0, the one pair curses does not let us define; the
// exclusive-or with 7 moves it there and keeps the numbering one to one.
short PairOf(short foreground, short background, Palette palette) {
  return static_cast<short>(background * ForegroundCount(palette) + (foreground ^ 7));
}
}  // namespace

Palette PaletteFor(int colours, int colour_pairs) {
  if (colours >= 16 && colour_pairs >= PairCount(Palette::kSixteen)) return Palette::kSixteen;
  if (colours >= 8 && colour_pairs >= PairCount(Palette::kEight)) return Palette::kEight;
  return Palette::kMonochrome;
}

short AnsiColourOf(int pc_colour) {
  const short base = kAnsiOfPcBase[static_cast<std::size_t>(pc_colour & 7)];
  return static_cast<short>((pc_colour & 8) != 0 ? base + 8 : base);
}

int PairCount(Palette palette) {
  switch (palette) {
    case Palette::kSixteen: return 16 * 8;
    case Palette::kEight: return 8 * 8;
    case Palette::kMonochrome: return 1;
  }
  return 1;
}

CursesLook LookFor(std::uint8_t attribute, Palette palette) {
  const int foreground = ForegroundOf(attribute);
  const int background = BackgroundOf(attribute);
  CursesLook look;
  look.blink = BlinkOf(attribute);
  switch (palette) {
    case Palette::kSixteen:
      look.foreground = AnsiColourOf(foreground);
      look.background = AnsiColourOf(background);
      break;
    case Palette::kEight:
      look.foreground = AnsiColourOf(foreground & 7);
      look.background = AnsiColourOf(background);
      look.bold = foreground >= 8;
      break;
    case Palette::kMonochrome:
      look.bold = foreground >= 8;
      // Of the eight backgrounds only LightGray is light; a reversed blue page would leave
      // the bars and the highlight nothing to stand out from.
      look.reverse = background == kLightGray;
      return look;
  }
  look.pair = PairOf(look.foreground, look.background, palette);
  return look;
}

}  // namespace trevo
