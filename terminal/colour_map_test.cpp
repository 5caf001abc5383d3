/*
 * Pins how PC text attributes turn into curses colours, bold, blink, reverse video and pair
 * numbers, with no terminal needed. The colour order and the choice of palette are checked by
 * themselves, then looks worked out by hand are compared field by field. Those cases leave the
 * pair number out, because what matters there is that no two colour combinations share one; the
 * last test shows this by going through all 256 attribute bytes.
 */
#include "terminal/colour_map.h"

#include <gtest/gtest.h>

#include <set>

#include "console/text_page.h"
#include "tests/support/case_name.h"

namespace trevo {
namespace {

// The lowest and the highest of the three base bits trade places: blue 1 becomes 4, cyan 3 becomes
// 6, while magenta 5 stays 5. The bright bit is added afterwards, so light blue 9 is 4 + 8 = 12.
TEST(ColourMap, PcOrderBecomesAnsiOrder) {
  // Black, blue, green, cyan, red, magenta, brown, light grey and their bright forms.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColourOf(pc), expected[pc]) << "PC colour " << pc;
}

// Colours and pairs must both suffice: 16 colours need 16 x 8 = 128 pairs and 8 colours need 64.
// The 8 and 64 case sits exactly on that limit, and 8 colours with only 8 pairs fall back to
// monochrome. A terminal without colours reports -1 for both.
TEST(ColourMap, PaletteFollowsTheTerminal) {
  EXPECT_EQ(PaletteFor(256, 65536), Palette::kSixteen);
  EXPECT_EQ(PaletteFor(16, 256), Palette::kSixteen);
  EXPECT_EQ(PaletteFor(8, 64), Palette::kEight);
  EXPECT_EQ(PaletteFor(256, 64), Palette::kEight);  // too few pairs for 16 x 8
  EXPECT_EQ(PaletteFor(-1, -1), Palette::kMonochrome);
  EXPECT_EQ(PaletteFor(8, 8), Palette::kMonochrome);
}

struct LookCase {
  const char* name;
  std::uint8_t attribute;
  Palette palette;
  // Initialised in the order pair, foreground, background, bold, blink, reverse.
  CursesLook look;  // pair left 0 here: checked apart
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookCase; without it a failure would print the raw bytes of the case.
void PrintTo(const LookCase& c, std::ostream* out) {
  *out << c.name;
}

class Looks : public ::testing::TestWithParam<LookCase> {};

// Each field has its own check, so that a failure names the one that differs. In monochrome the
// two colours keep their defaults, 7 and 0, whatever the attribute says.
TEST_P(Looks, ShowTheAttribute) {
  const LookCase& c = GetParam();
  CursesLook got = LookFor(c.attribute, c.palette);
  got.pair = 0;
  EXPECT_EQ(got.foreground, c.look.foreground);
  EXPECT_EQ(got.background, c.look.background);
  EXPECT_EQ(got.bold, c.look.bold);
  EXPECT_EQ(got.blink, c.look.blink);
  EXPECT_EQ(got.reverse, c.look.reverse);
}

// White on blue shows the difference between the palettes. With sixteen colours white 15 stays 15
// and blue 1 becomes 4; with eight, white is cut to 15 & 7 = 7 and its brightness moves to bold.
// In monochrome only bold is left, and reverse is set for a light grey background alone, so yellow
// on red stays normal video.
INSTANTIATE_TEST_SUITE_P(Palettes, Looks,
                         ::testing::Values(LookCase{"white_on_blue_16",
                                                    MakeAttribute(kWhite, kBlue),
                                                    Palette::kSixteen,
                                                    {0, 15, 4, false, false, false}},
                                           LookCase{"white_on_blue_8_uses_bold",
                                                    MakeAttribute(kWhite, kBlue),
                                                    Palette::kEight,
                                                    {0, 7, 4, true, false, false}},
                                           LookCase{"black_on_lightgray",
                                                    MakeAttribute(kBlack, kLightGray),
                                                    Palette::kEight,
                                                    {0, 0, 7, false, false, false}},
                                           LookCase{"light_green_verdict_8",
                                                    MakeAttribute(kLightGreen, kBlue),
                                                    Palette::kEight,
                                                    {0, 2, 4, true, false, false}},
                                           LookCase{"red_verdict_16",
                                                    MakeAttribute(kRed, kBlue),
                                                    Palette::kSixteen,
                                                    {0, 1, 4, false, false, false}},
                                           LookCase{"brown_is_ansi_yellow",
                                                    MakeAttribute(kBrown, kCyan),
                                                    Palette::kSixteen,
                                                    {0, 3, 6, false, false, false}},
                                           LookCase{"blink_kept",
                                                    MakeAttribute(kYellow, kRed, true),
                                                    Palette::kSixteen,
                                                    {0, 11, 1, false, true, false}},
                                           LookCase{"mono_light_background_reversed",
                                                    MakeAttribute(kBlack, kLightGray),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, false, false, true}},
                                           LookCase{"mono_bright_is_bold",
                                                    MakeAttribute(kWhite, kBlack),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, true, false, false}},
                                           // The blue page is normal video, so that the bars and
                                           // the highlight stand out of it.
                                           LookCase{"mono_blue_page_is_normal",
                                                    MakeAttribute(kWhite, kBlue),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, true, false, false}},
                                           LookCase{"mono_label_on_blue_is_plain",
                                                    MakeAttribute(kLightGray, kBlue),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, false, false, false}},
                                           LookCase{"mono_dark_backgrounds_are_normal",
                                                    MakeAttribute(kYellow, kRed, true),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, true, true, false}},
                                           LookCase{"mono_white_on_lightgray_reversed_bold",
                                                    MakeAttribute(kWhite, kLightGray),
                                                    Palette::kMonochrome,
                                                    {0, 7, 0, true, false, true}}),
                         testing::CaseName());

// Every foreground and background must get a pair of its own within the terminal's pairs,
// LightGray on Black on pair 0, the one curses keeps for itself.
TEST(ColourMap, PairsAreDistinctAndFit) {
  // Monochrome is left out: its looks all stay on pair 0.
  for (Palette palette : {Palette::kEight, Palette::kSixteen}) {
    std::set<std::pair<short, short>> colours_of_pair[256];
    // Blinking changes no colour, and with eight colours neither does brightness, so the same
    // combination comes up several times; the set keeps it once.
    for (int attribute = 0; attribute < 256; ++attribute) {
      const CursesLook look = LookFor(static_cast<std::uint8_t>(attribute), palette);
      ASSERT_GE(look.pair, 0);
      // Also keeps the index below within the array, since the larger palette has 128 pairs. White
      // on blue with sixteen colours gives 4 * 16 + (15 ^ 7) = 72.
      ASSERT_LT(look.pair, PairCount(palette));
      colours_of_pair[look.pair].insert({look.foreground, look.background});
    }
    // At most one, not exactly one: the slots from PairCount(palette) upwards stay empty.
    for (const auto& colours : colours_of_pair) EXPECT_LE(colours.size(), 1u);
    // Light grey is 7 and black 0, so the pair is 0 * 8 + (7 ^ 7) = 0, and likewise with a factor
    // of 16.
    EXPECT_EQ(LookFor(MakeAttribute(kLightGray, kBlack), palette).pair, 0);
  }
}

}  // namespace
}  // namespace trevo
