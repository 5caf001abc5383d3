#include "terminal/page_painter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <optional>

#include "terminal/too_small_notice.h"

namespace trevo {

namespace {

void DefinePairs(Palette palette) {
  if (palette == Palette::kMonochrome) return;
  std::array<std::optional<CursesLook>, 256> looks;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const CursesLook look = LookFor(static_cast<std::uint8_t>(attribute), palette);
    looks[static_cast<std::size_t>(look.pair)] = look;
  }
  // Once each and in ascending order: curses' own table of pairs loses memory otherwise.
  for (std::size_t pair = 1; pair < looks.size(); ++pair)
    if (looks[pair]) init_pair(looks[pair]->pair, looks[pair]->foreground, looks[pair]->background);
}

attr_t AttributesOf(const CursesLook& look) {
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  return attributes;
}

void PutGlyph(int row, int column, wchar_t glyph, attr_t attributes, short pair) {
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attributes, pair, nullptr);
  // The last cell of the last row makes curses report that the cursor cannot move on; the
  // cell is written all the same.
  mvwadd_wch(stdscr, row, column, &shown);
}

}  // namespace

PagePainter::PagePainter(Palette palette, GlyphSet glyphs) : palette_(palette), glyphs_(glyphs) {
  DefinePairs(palette);
}

void PagePainter::Forget() {
  shown_.reset();
  notice_shown_ = false;
  clearok(curscr, TRUE);
}

void PagePainter::Paint(const TextPage& page, TerminalSize size) {
  if (size.HoldsPage()) {
    if (notice_shown_) {
      werase(stdscr);
      notice_shown_ = false;
      shown_.reset();
    }
    PaintCells(page, size.HiddenRows());
    PlaceCursor(page, size);
  } else {
    PaintNotice(size);
  }
  wrefresh(stdscr);
}

void PagePainter::PaintCells(const TextPage& page, int hidden_rows) {
  const PageCells& cells = page.Cells();
  for (int row = hidden_rows; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto index = static_cast<std::size_t>(row * kColumns + column);
      if (shown_ && (*shown_)[index] == cells[index]) continue;
      const CursesLook look = LookFor(cells[index].attr, palette_);
      PutGlyph(row - hidden_rows, column, GlyphOf(cells[index].ch, glyphs_), AttributesOf(look),
               look.pair);
    }
  }
  shown_ = cells;
}

// A cursor on a hidden row waits on the first shown one (only the closing page puts it there:
// home, on a blank screen).
void PagePainter::PlaceCursor(const TextPage& page, TerminalSize size) {
  wmove(stdscr, size.TerminalRowOf(page.CursorRow()), page.CursorColumn() - 1);
  curs_set(page.CursorVisible() ? 1 : 0);
}

void PagePainter::PaintNotice(TerminalSize size) {
  if (notice_shown_) return;
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  for (const NoticeLine& line : TooSmallNotice(size.columns, size.rows)) {
    int column = line.column;
    for (const char c : line.text)
      PutGlyph(line.row, column++, GlyphOf(static_cast<std::uint8_t>(c), glyphs_), A_NORMAL, 0);
  }
  curs_set(0);
  notice_shown_ = true;
  shown_.reset();
}

}  // namespace trevo
