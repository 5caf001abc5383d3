/*
 * Draws pages into a bare TextPage and reads rows and attributes back, with no file or terminal
 * needed. The expected columns follow from the lengths of the title prefix and the line range.
 */
#include "helpviewer/help_page.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp852.h"

namespace trevo::viewer {
namespace {

// Each line carries its own number from 1, so a row's text tells which line was drawn there.
ScreenLines NumberedLines(int count) {
  ScreenLines lines;
  for (int i = 1; i <= count; ++i) lines.push_back("linia " + std::to_string(i));
  return lines;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(DrawHelpPage, FramesThePageOfTextWithNameAndKeys) {
  const ScreenLines lines = NumberedLines(50);
  Pager pager(lines.size());
  pager.Apply(PagerCommand::kLineDown);
  TextPage page;
  DrawHelpPage(page, "nrser.txt", lines, pager);

  EXPECT_EQ(page.RowText(1, 1, 17), " Pomoc: nrser.txt");
  // The range takes columns 63 to 80; the two blanks before it belong to the bar.
  EXPECT_EQ(page.RowText(1, 61, 80), "  wiersze 2-24 z 50 ");
  EXPECT_EQ(Trimmed(page.RowText(2)), "linia 2");
  EXPECT_EQ(Trimmed(page.RowText(24)), "linia 24");
  EXPECT_EQ(Trimmed(page.RowText(25)),
            " PgDn/Spacja - dalej │ PgUp - wstecz │ ↑/↓ Home/End │ ESC/Q/ENTER - wyjście");
  for (int column : {1, 80}) {
    EXPECT_EQ(page.At(column, 1).attr, kBarAttribute);
    EXPECT_EQ(page.At(column, 25).attr, kBarAttribute);
    EXPECT_EQ(page.At(column, 2).attr, kTextAttribute);
  }
  EXPECT_FALSE(page.CursorVisible());
}

TEST(DrawHelpPage, ShortTextLeavesTheRestBlankAndShowsEveryByteAsItsGlyph) {
  // Bytes 7 and 8 are bell and backspace to a terminal but must show as glyphs here. The second
  // literal is split because a hex escape would take the "d" as one more digit.
  const ScreenLines lines = {"\x07\x08 \xA5",
                             "Zarz\xA5"
                             "d"};
  TextPage page;
  DrawHelpPage(page, "zarzady.txt", lines, Pager(lines.size()));
  EXPECT_EQ(page.RowText(2, 1, 4), "•◘ ą");
  EXPECT_EQ(page.RowText(3, 1, 6), "Zarząd");
  EXPECT_EQ(Trimmed(page.RowText(4)), "");
  EXPECT_EQ(page.RowText(1, 64, 80), " wiersze 1-2 z 2 ");
}

TEST(DrawFailurePage, TellsTheReasonInsteadOfText) {
  TextPage page;
  DrawFailurePage(page, "brak.txt", "Nie ma takiego pliku pomocy.");
  EXPECT_EQ(page.RowText(1, 1, 16), " Pomoc: brak.txt");
  // The two leading blanks are columns 1 and 2, as the message starts in column 3.
  EXPECT_EQ(Trimmed(page.RowText(3)), "  Nie ma takiego pliku pomocy.");
  EXPECT_EQ(Trimmed(page.RowText(5)), "  Naciśnij dowolny klawisz.");
  EXPECT_EQ(Trimmed(page.RowText(25)), " Dowolny klawisz - wyjście");
}

}  // namespace
}  // namespace trevo::viewer
